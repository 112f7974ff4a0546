/*
 * Builds one control for each usable control id among the level's traps, gives controls to devices
 * and sends incoming input to the right one. Init has to run first: it fills playerControls, from
 * which TakeControls enters controls in playerControlsMap under the same index. Input is looked up
 * only in that map, so a control that nobody holds receives none. EndLevel stops the listening and
 * empties the map.
 */
#include "traps/controls/LevelControls.h"

#include "controllers/PlayerColors.h"
#include "controllers/ServerInputManager.h"
#include "engine/scene/Scenes.h"
#include "frontend/help/Tutorials.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/substates/FinishingGameSubstate.h"
#include "level/substates/GameSubstates.h"
#include "traps/Trap.h"
#include "traps/World3D.h"
#include "traps/controls/WidgetControls.h"

namespace {

/// Null for a widget type that no phone can show.
const TypeInfo* ControlKindFor(WidgetType type)
{
    switch (type) {
    case WidgetType::Slide: return &TypeOf<SlideControl>();
    case WidgetType::Tap: return &TypeOf<TapControl>();
    case WidgetType::Spin: return &TypeOf<SpinControl>();
    case WidgetType::Gyroscope: return &TypeOf<AccelerometerControl>();
    case WidgetType::AccelBall:
    case WidgetType::AccelHorizon: return &TypeOf<AccelControl>();
    case WidgetType::SwipeDirection: return &TypeOf<SwipeControl>();
    case WidgetType::Unassigned: break;
    }
    return nullptr;
}

}  // namespace

void LevelControls::Describe(Fields<LevelControls>& fields)
{
    fields.Add("levelCommon", &LevelControls::levelCommon);
    fields.Add("_playerColors", &LevelControls::_playerColors);
}

void LevelControls::Init()
{
    CreateControls();
    // Whatever is subscribed here has to be undone in StopListening, or the hub would keep
    // handlers bound to a destroyed object.
    ServerInputManager& hub = *ServerInputManager::instance;
    hub.onSpringManipulatedEvent.Subscribe(this, &LevelControls::OnSpringManipulated);
    hub.onTapChangedEvent.Subscribe(this, &LevelControls::OnTapChanged);
    hub.onWheelSpunEvent.Subscribe(this, &LevelControls::OnWheelSpun);
    hub.onAccelGyroChangedEvent.Subscribe(this, &LevelControls::OnAccelerometerMoved);
    hub.onAccelGyroTurnedEvent.Subscribe(this, &LevelControls::OnAccelerometerTurned);
    hub.onAccelGyroAngularVelocityChangedEvent.Subscribe(this, &LevelControls::OnAccelerometerAngularVelocityChanged);
    hub.onShowPlayerIndicators.Subscribe(this, &LevelControls::OnShowPlayerIndicators);
}

void LevelControls::TakeControls(DeviceConnection& deviceConnection, int qty)
{

    for (int index = 0; index < std::ssize(playerControls) && qty > 0; ++index) {
        // emplace fails for an index that is already held, so only free controls use up qty. With
        // controls 0 to 3, 0 held and a qty of 2, the device gets 1 and 2. If too few are free, it
        // gets fewer.
        if (!playerControlsMap.emplace(index, playerControls[index]).second)
            continue;
        --qty;
        PlayerControl& control = *playerControls[index];
        PlayerGameRole role;
        role.controlIndex = static_cast<std::int16_t>(index);
        role.widgetType = control.type;
        deviceConnection.AddRole(role);

        ApplyColors(control, deviceConnection.playerIndex);
    }
}

void LevelControls::ApplyColors(PlayerControl& control, int playerIndex) const
{
    if (!_playerColors) {
        Log::Warning("[LevelControls] There are no player colours for {}", control.name());
        return;
    }
    const int entry = playerIndex + 1;  // the first is nobody's
    // at throws when a list is too short, so each of the four needs an entry for this player:
    // player 2 uses entry 3. SetColors has to come last, since it reads these fields.
    control.trapMaterial = _playerColors->_trapMaterials.at(entry);
    control.trapLighterMaterial = _playerColors->_trapLighterMaterials.at(entry);
    control.trapDarkerMaterial = _playerColors->_trapDarkerMaterials.at(entry);
    control.trapEffectMaterial = _playerColors->_trapEffectMaterials.at(entry);
    control.SetColors();
}

void LevelControls::CreatePlayerIndicators()
{
    std::vector<Ref<Trap>> all = Scenes::Find<World3D>()->traps;
    // Nobody works a pipe and its like, so its badge would stay blank.
    std::erase_if(all, [](const Ref<Trap>& trap) { return !trap->IsTrapEnabled(); });
    std::vector<Ref<Trap>> withOwnIndicator = all;
    // Two traps that name each other share one badge: the first visited strikes out the second,
    // which is then no longer listed and so cannot strike out the first. The loop runs over all
    // because the other list shrinks meanwhile.
    for (const Ref<Trap>& trap : all)
        if (std::count(withOwnIndicator.begin(), withOwnIndicator.end(), trap) > 0)
            std::erase(withOwnIndicator, trap->firstCombinedTrap());
    for (const Ref<Trap>& trap : withOwnIndicator)
        trap->CreatePlayerIndicator();
}

void LevelControls::Pause()
{
    // This goes round ControlFor, so the badges are hidden even while input is being dropped.
    for (const auto& [index, control] : playerControlsMap)
        control->HidePlayerIndicators();
}

void LevelControls::EndLevel()
{
    StopListening();
    playerControlsMap.clear();
}

bool LevelControls::MustProcessInput() const
{
    // A tutorial card takes the phones' touches for itself: the traps stay as the level has them.
    return !Tutorials::shown && !LevelCommon::gameState()->gameSubstates->IsInState<FinishingGameSubstate>();
}

void LevelControls::OnTapChanged(const MsgEvtTapChanged& data)
{
    Route(&PlayerControl::OnTapChanged, data);
}

void LevelControls::OnWheelSpun(const MsgEvtWheelSpun& data)
{
    Route(&PlayerControl::OnWheelSpun, data);
}

void LevelControls::OnSpringManipulated(const MsgEvtSpringManipulated& data)
{
    Route(&PlayerControl::OnSpringManipulated, data);
}

void LevelControls::OnAccelerometerMoved(const MsgEvtAccelGyroChanged& data)
{
    Route(&PlayerControl::OnAccelerometerMoved, data);
}

void LevelControls::OnAccelerometerTurned(const MsgEvtAccelGyroTurned& data)
{
    Route(&PlayerControl::OnAccelerometerTurned, data);
}

void LevelControls::OnAccelerometerAngularVelocityChanged(const MsgEvtAccelGyroAngularVelocityChanged& data)
{
    Route(&PlayerControl::OnAccelerometerAngularVelocityChanged, data);
}

void LevelControls::OnShowPlayerIndicators(const DevicePtr& /*deviceConnection*/, int controlID, bool bShow)
{
    // ControlFor applies MustProcessInput here too, so while input is blocked a request to hide is
    // dropped just like one to show.
    if (const auto control = ControlFor(controlID))
        bShow ? control->ShowPlayerIndicators() : control->HidePlayerIndicators();
}

void LevelControls::CreateControls()
{
    std::map<int, Ref<PlayerControl>> byId;
    for (const Ref<Trap>& trap : Scenes::FindAll<Trap>()) {
        if (!trap->IsTrapEnabled())
            continue;
        // This has to come before byId is indexed: indexing creates an entry, and AddToControl
        // dereferences what ControlKindFor returns.
        if (trap->_controlId < 0 || !ControlKindFor(trap->_controlType)) {
            Log::Warning("[LevelControls] Trap {} needs a widget type and a control id of 0 or more",
                         trap->object().path());
            continue;
        }
        AddToControl(*trap, byId[trap->_controlId]);
    }

    playerControls.clear();
    for (const auto& [id, control] : byId) {
        // The map is sorted by id and gaps close up: ids 2, 5 and 9 become indices 0, 1 and 2. The
        // size is read before push_back, so it is the place that this control is about to take.
        for (const Ref<Trap>& trap : control->traps)
            trap->controlIndex = static_cast<int>(playerControls.size());
        playerControls.push_back(control);
    }
}

void LevelControls::AddToControl(Trap& trap, Ref<PlayerControl>& control)
{
    // The reference points at the slot in byId, so the assignment below fills the map. The first
    // trap found with an id thereby fixes the type for the rest.
    if (!control) {
        const auto holder = SceneObject::Create("PlayerControl " + std::to_string(trap._controlId), object());
        control = static_cast<PlayerControl&>(holder->AddComponent(*ControlKindFor(trap._controlType)));
        control->type = trap._controlType;
    }
    // The widget type is compared, not the component class: AccelBall and AccelHorizon both use
    // AccelControl, yet cannot share an id. A trap turned away here gets no control index from
    // CreateControls.
    if (control->type == trap._controlType) {
        control->traps.push_back(trap);
    } else {
        Log::Warning("Control Id {} has already type {} but new trap {} is type {}", trap._controlId,
                     EnumName(control->type), trap.name(), EnumName(trap._type));
    }
}

void LevelControls::StopListening()
{
    // Both EndLevel and OnDestroyed come through here, so this can run twice, and the hub may be
    // null by then.
    const Ref<ServerInputManager> hub = ServerInputManager::instance;
    if (!hub)
        return;
    hub->ForgetTrapInputHandlers(this);
    hub->onShowPlayerIndicators.UnsubscribeAll(this);
}

template <class Record>
void LevelControls::Route(void (PlayerControl::*handler)(const Record&), const Record& data) const
{
    if (const auto control = ControlFor(data.controlIndex))
        ((*control).*handler)(data);
}

Ref<PlayerControl> LevelControls::ControlFor(int controlIndex) const
{
    const auto found = playerControlsMap.find(controlIndex);
    // An index that nobody holds and a moment when input is blocked both give null, which the
    // callers take as nothing to do.
    return found != playerControlsMap.end() && MustProcessInput() ? found->second : nullptr;
}
