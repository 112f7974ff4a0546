#!/usr/bin/env python3
"""Draws the Zuplets' face atlases into content/creatures/faces.

An atlas is four by four moods, numbered in reading order as in MOODS; the face animator picks them by number.
The picture is a mask: red becomes the palette's skin colour, green its mouth colour and blue its inner mouth
colour, while white and black stay as they are. Add a row to STYLES for a new face, then run this file.
"""

from dataclasses import dataclass
from pathlib import Path

SKIN, TONGUE, THROAT, BLUSH, IRIS = "#ff0000", "#00ff00", "#0000ff", "#738c00", "#0040c0"
INK, WHITE, LID = "#0a0a22", "#ffffff", "#c81e19"


@dataclass
class Style:
    eye: tuple = (14, 16)  # half width and half height
    spread: float = 18  # from the middle to each eye; 0 gives a single eye
    pupil: float = 0.77  # share of the eye; 1 gives a button eye with no white
    iris: bool = False
    lashes: bool = False
    lids: float = 0  # how far the upper lids droop, 0 to 1
    brows: bool = False
    freckles: bool = False
    smile: str = "arc"  # arc, cat or grin
    teeth: str = ""  # buck or fangs


STYLES = {
    "light_a": Style(eye=(14, 17), pupil=0.82, iris=True, lashes=True),
    "light_b": Style(eye=(10, 13), spread=20, pupil=1, smile="cat"),
    "dark_a": Style(eye=(22, 20), spread=0, pupil=0.7, iris=True, teeth="fangs"),
    "dark_b": Style(eye=(15, 15), lids=0.25, teeth="fangs"),
    "heat_a": Style(eye=(14, 15), brows=True, smile="grin"),
    "heat_b": Style(eye=(13, 16), spread=16, iris=True, pupil=0.8, freckles=True, teeth="fangs"),
    "cold_a": Style(eye=(11, 12), spread=21, pupil=1, teeth="buck"),
    "cold_b": Style(eye=(15, 16), pupil=0.82, iris=True, lashes=True, smile="cat"),
    "move_a": Style(eye=(15, 17), spread=17, smile="grin", freckles=True),
    "move_b": Style(eye=(14, 15), spread=19, pupil=0.79, brows=True, teeth="buck"),
    "still_a": Style(eye=(14, 15), spread=19, pupil=0.79, lids=0.32, smile="cat"),
    "still_b": Style(eye=(10, 14), spread=17, pupil=1, freckles=True, lashes=True),
}

# name, left eye, right eye, mouth, where the pupils look
MOODS = [
    ("content", "open", "open", "smile", (0, 0)),
    ("blink", "shut", "shut", "smile", (0, 0)),
    ("look left", "open", "open", "smile", (-1, -0.2)),
    ("look right", "open", "open", "smile", (1, -0.2)),
    ("happy", "open", "open", "laugh", (0, -0.3)),
    ("joy", "arch", "arch", "laugh", (0, 0)),
    ("surprised", "wide", "wide", "oh", (0, 0)),
    ("scared", "wide", "wide", "scream", (0, 0.5)),
    ("ouch", "squeezed", "squeezed", "wobble", (0, 0)),
    ("dizzy", "spiral", "spiral_back", "wobble", (0, 0)),
    ("dizzy again", "spiral_back", "spiral", "oh", (0, 0)),
    ("sad", "worried", "worried", "frown", (0, 0.6)),
    ("crying", "tears", "tears", "scream", (0, 0)),
    ("knocked out", "cross", "cross", "tongue", (0, 0)),
    ("asleep", "shut", "shut", "oh", (0, 0)),
    ("wink", "open", "arch", "laugh", (0, 0)),
]

EYE_Y, MOUTH_Y = -9, 15


def oval(x, y, rx, ry, fill, outline=0):
    edge = f' stroke="{INK}" stroke-width="{outline}"' if outline else ""
    return f'<ellipse cx="{x:.3g}" cy="{y:.3g}" rx="{rx:.3g}" ry="{ry:.3g}" fill="{fill}"{edge}/>'


def path(steps, *numbers, fill="none", width=3.2, color=INK):
    data = steps.format(*(f"{n:.3g}" for n in numbers))
    edge = f' stroke="{color}" stroke-width="{width}"' if width else ""
    return f'<path d="{data}" fill="{fill}"{edge}/>'


def open_eye(style, x, side, look, wide):
    rx, ry = style.eye
    button = style.pupil == 1 and not wide
    if wide:
        rx, ry = max(rx, 13) * 1.05, max(ry, 15) * 1.08
    size = 0.36 if wide else style.pupil
    travel = 3 if button else rx * (1 - size) * 0.8
    # Pupils sit a little towards the nose, which reads as friendly attention.
    px = x + (look[0] or (0 if button else -side * 0.35)) * travel
    py = EYE_Y + look[1] * travel
    pw, ph = rx * size, ry * size
    parts = [] if button else [oval(x, EYE_Y, rx, ry, WHITE, 1.3)]
    if style.iris and not wide:
        parts += [oval(px, py, pw, ph, IRIS), oval(px, py - 0.6, pw * 0.72, ph * 0.72, INK)]
    else:
        parts.append(oval(px, py, pw, ph, INK))
    parts.append(oval(px - pw * 0.32, py - ph * 0.38, pw * 0.38, pw * 0.38, WHITE))
    parts.append(oval(px + pw * 0.38, py + ph * 0.42, pw * 0.17, pw * 0.17, WHITE))
    if style.lids and not wide:
        drop = 1 - 2 * style.lids
        half = rx * (1 - drop * drop) ** 0.5
        parts.append(path("M{} {}A{} {} 0 0 1 {} {}Z", x - half, EYE_Y - ry * drop, rx, ry, x + half,
                          EYE_Y - ry * drop, fill=LID, width=2))
    if style.lashes:
        for out, up in ((0.72, 0.72), (0.93, 0.36)):
            parts.append(path("M{} {}l{} {}", x + side * rx * out, EYE_Y - ry * up, side * 5 * out, -5 * up - 1,
                              width=2.4))
    if style.brows and not wide:
        parts.append(path("M{} {}q6 -4 12 0", x - 6, EYE_Y - ry - 5, width=3))
    return parts


def eye(style, kind, x, side, look):
    w = max(style.eye[0], 12) * 0.8
    if kind in ("open", "wide"):
        return open_eye(style, x, side, look, kind == "wide")
    if kind == "worried":
        brow = path("M{} {}l{} 5", x - side * 6, EYE_Y - style.eye[1] - 7, side * 15)
        return open_eye(Style(style.eye, pupil=max(style.pupil, 0.86)), x, side, look, False) + [brow]
    if kind == "shut":
        return [path("M{} {}q{} 9 {} 0", x - w, EYE_Y + 3, w, 2 * w, width=3.8)]
    if kind == "arch":
        return [path("M{} {}q{} -19 {} 0", x - w, EYE_Y + 4, w, 2 * w, width=4.4)]
    if kind == "cross":
        return [path("M{} {}l16 16m0 -16l-16 16", x - 8, EYE_Y - 8, width=4.4)]
    if kind.startswith("spiral"):
        turn = 1 if kind == "spiral" else -1
        coil = path("M{} {}a2 2 0 0 1 {} 0a4.5 4.5 0 0 1 {} 0a7 7 0 0 1 {} 0a9 9 0 0 1 {} 0", x - turn, EYE_Y,
                    4 * turn, -9 * turn, 14 * turn, -18 * turn, width=2.2)
        return [oval(x, EYE_Y, 14, 14, WHITE, 1.8), coil]
    squeezed = [path("M{} {}l{} 8l{} 7", x + side * w, EYE_Y - 8, -side * w * 1.7, side * w * 1.7, width=4.2)]
    if kind == "tears":
        squeezed.append(path("M{} {}q-9 13 0 14q9 -1 0 -14Z", x + side * (w + 1), EYE_Y + 11, fill=WHITE, width=1.4))
    return squeezed


def teeth(style, y):
    if style.teeth == "buck":
        return [path("M-5 {}v5q0 1.5 1.5 1.5h7q1.5 0 1.5 -1.5v-5Zm5 0v6", y, fill=WHITE, width=1.3)]
    if style.teeth == "fangs":
        return [path("M{} {}l2.6 6.5l2.6 -6.5Z", x, y - 1, fill=WHITE, width=1.2) for x in (-8.4, 3.2)]
    return []


def open_mouth(style, w, depth):
    y = MOUTH_Y - 1
    lips = path("M{} {}q{} 2 {} 0c0 {} {} {} {} 0Z", -w, y, w, 2 * w, depth * 1.33, -2 * w, depth * 1.33, -2 * w,
                fill=THROAT, width=2.2)
    return [lips, oval(0, y + depth * 0.72, w * 0.52, depth * 0.22, TONGUE)] + teeth(style, y + 1.2)


def mouth(style, kind):
    y = MOUTH_Y
    if kind == "laugh":
        return open_mouth(style, 13, 16)
    if kind == "oh":
        return [oval(0, y + 6, 5, 6, THROAT, 2.2)]
    if kind == "scream":
        return [path("M-12 {}c0 -22 24 -22 24 0q-12 3 -24 0Z", y + 14, fill=THROAT, width=2.2),
                oval(0, y + 11, 6.5, 3.2, TONGUE)]
    if kind == "wobble":
        return [path("M-12 {}q3 -6 6 0t6 0t6 0t6 0", y + 5)]
    if kind == "frown":
        return [path("M-9 {}q9 -10 18 0", y + 9)]
    if kind == "tongue":
        return [path("M-1 {}v5c0 7 10 7 10 0v-5Z", y + 3, fill=TONGUE, width=1.8), path("M-11 {}h22", y + 3)]
    if style.smile == "grin":
        return open_mouth(style, 10, 10)
    if style.smile == "cat":
        return [path("M-11 {}q5.5 9 11 0q5.5 9 11 0", y, width=3)]
    return teeth(style, y + 4) + [path("M-11 {}q11 10 22 0", y)]


def face(style, mood):
    _, left, right, lips, look = mood
    parts = []
    for side in (-1, 1):
        parts.append(oval(side * 28, 14, 8, 5.2, BLUSH))
        if style.freckles:
            parts += [oval(side * x, y, 1.1, 1.1, THROAT) for x, y in ((24, 13), (28, 16), (32, 12.5))]
    if style.spread:
        parts += eye(style, left, -style.spread, -1, look) + eye(style, right, style.spread, 1, look)
    else:
        parts += eye(style, right, 0, 0.001 if right in ("open", "wide") else 1, look)
    return parts + mouth(style, lips)


def atlas(style):
    lines = ['<svg xmlns="http://www.w3.org/2000/svg" width="768" height="768" viewBox="0 0 400 400">',
             "<!-- Drawn by tools/draw_faces.py. -->", f'<rect width="400" height="400" fill="{SKIN}"/>']
    for index, mood in enumerate(MOODS):
        x, y = 50 + index % 4 * 100, 50 + index // 4 * 100
        lines.append(f'<g id="{mood[0].replace(" ", "_")}" transform="translate({x} {y})" stroke-linecap="round" '
                     'stroke-linejoin="round">')
        lines += ["  " + part for part in face(style, mood)] + ["</g>"]
    return "\n".join(lines + ["</svg>", ""])


if __name__ == "__main__":
    folder = Path(__file__).resolve().parent.parent / "content" / "creatures" / "faces"
    for name, style in STYLES.items():
        (folder / f"{name}.svg").write_text(atlas(style))
