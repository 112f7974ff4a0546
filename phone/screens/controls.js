import { button, el, mascot } from '../lib/dom.js';
import { text } from '../lib/texts.js';
import { releaseAll } from '../lib/touch.js';
import { AllAtOnceType, Msg, WidgetType } from '../protocol.js';
import { BallWidget } from '../widgets/ball.js';
import { GyroscopeWidget } from '../widgets/gyroscope.js';
import { HorizonWidget } from '../widgets/horizon.js';
import { SlideWidget } from '../widgets/slide.js';
import { SpinWidget } from '../widgets/spin.js';
import { TapWidget } from '../widgets/tap.js';
import { MARKS } from '../widgets/widget.js';
import { Screen } from './screen.js';

const WIDGETS = {
    [WidgetType.Slide]: SlideWidget,
    [WidgetType.Tap]: TapWidget,
    [WidgetType.Spin]: SpinWidget,
    [WidgetType.Gyroscope]: GyroscopeWidget,
    [WidgetType.AccelBall]: BallWidget,
    [WidgetType.AccelHorizon]: HorizonWidget,
};

/** Every sprite that the pad may show, widgets, marks and shoulder buttons, for the page to fetch as it opens. */
export const PAD_SPRITES = [
    ...['tap', 'pull', 'coil', 'wheel', 'dial', 'shake', 'turn_left', 'turn_right', 'eye', 'fast', 'pause'],
    ...MARKS.map((mark) => `sprites/ui/marks/${mark}`),
];

/** The game pad: a widget for each of the player's roles, and three shoulder buttons. */
export class ControlsScreen extends Screen {
    #roles = null;
    #widgets = [];
    // The game speeds up only while every player holds Faster, which a player holding it alone would not guess.
    #hurryHint = el('p', 'hurry-hint', text('PHONE_FASTER_ALL'));

    constructor(app) {
        super(app, 'controls');
        const showTraps = (status) => {
            for (const { controlIndex } of this.#roles) {
                app.send(Msg.ShowPlayerIndicators, { controlID: controlIndex, status });
            }
        };
        this.#hurryHint.hidden = true;
        const hurry = (status) => {
            this.#hurryHint.hidden = !status;
            app.send(Msg.AllAtOnce, { type: AllAtOnceType.TimeFaster, status });
        };
        this.tools = [
            button({ action: 'show-traps', sprite: 'eye', term: 'PHONE_MY_TRAPS', look: 'shoulder', hold: showTraps }),
            button({ action: 'fast-forward', sprite: 'fast', term: 'PHONE_FASTER', look: 'shoulder', hold: hurry }),
            this.sender({ action: 'pause', sprite: 'pause', term: 'PHONE_PAUSE', look: 'round' }, Msg.TogglePause),
        ];
    }

    update({ roles }) {
        if (JSON.stringify(roles) === JSON.stringify(this.#roles)) return;
        releaseAll();
        this.#closeWidgets();
        this.#roles = roles;
        this.#widgets = [];
        roles.forEach(({ controlIndex, widgetType }, place) => {
            if (!(widgetType in WIDGETS)) return;
            const widget = new WIDGETS[widgetType](this.app, controlIndex);
            widget.mark(place);
            this.#widgets.push(widget);
        });
        const panels = this.#widgets.map((widget) => widget.element);
        this.element.replaceChildren(...(panels.length > 0 ? panels : [idlePanel()]), this.#hurryHint);
    }

    close() {
        this.#closeWidgets();
        super.close();
    }

    #closeWidgets() {
        for (const widget of this.#widgets) widget.close();
    }
}

function idlePanel() {
    return el('div', 'stage', el('div', 'art', mascot('happy')), el('p', 'caption', text('PHONE_NO_TRAPS')));
}
