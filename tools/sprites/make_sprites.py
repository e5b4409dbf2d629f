#!/usr/bin/env python3
"""Writes the board's picture families into resources/Sprites from the palette.

Boats and dinosaurs come in many colours of one drawing each; this script draws every colour
from resources/Sprites/palette.json so that a designer changes a colour in one place, and sets
the match bar's icons (slots/) from those pictures and the board's special boats. Pictures
that exist once (icons, props, panels) are plain SVG files in resources/Sprites and are not
touched here. Run it again after changing the palette or a drawing below:

    python3 tools/sprites/make_sprites.py
"""
import json
import os
import re

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "Sprites")

# Colour of each boat layer, by size, family and colour index (the level maps' layer names).
LAYERS = {
    ("small", 1): ["LightOrange", "LightGreen", "Yellow", "Blue", "DarkPink", "LightPurple"],
    ("small", 2): ["Orange", "Red", "Pink", "DarkPurple", "LightPink", "Green"],
    ("medium", 1): ["Blue", "LightGreen", "LightPink", "Yellow", "DarkOrange", "LightOrange"],
    ("medium", 2): ["DarkPurple", "DarkPink", "DarkOrange", "DarkRed", "LightYellow", "DarkBlue"],
    ("big", 1): ["DarkPurple", "Orange", "LightBlue", "DarkGreen", "Blue", "DarkPink"],
    ("big", 2): ["LightPink", "Brown", "Pink", "LightRed", "LightGreen", "Purple"],
}
LENGTHS = {"small": 120, "medium": 180, "big": 240}
INK = "#23324a"
BOMB_CARRIER = "#9aa3ad"  # the dinosaur that carries a bomb: no colour of the palette


def rgb(h):
    h = h.lstrip("#")
    return [int(h[i:i + 2], 16) for i in (0, 2, 4)]


def hexc(c):
    return "#" + "".join("%02x" % max(0, min(255, round(v))) for v in c)


def mix(a, b, t):
    a, b = rgb(a), rgb(b)
    return hexc([a[i] + (b[i] - a[i]) * t for i in range(3)])


def light(c, t):
    return mix(c, "#ffffff", t)


def dark(c, t):
    return mix(c, "#101830", t)


def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + (f"<defs>\n{defs}</defs>\n" if defs else "") + body + "</svg>\n")


def hgrad(gid, x0, x1, stops):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{x0}" y1="0" x2="{x1}" y2="0">{s}</linearGradient>\n'


def vgrad(gid, y0, y1, stops):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="0" y1="{y0}" x2="0" y2="{y1}">{s}</linearGradient>\n'


def write(name, text):
    with open(os.path.join(ROOT, name + ".svg"), "w") as f:
        f.write(text)


# ---- boats, seen from above, bow up -------------------------------------------------------

def hull_path(L, inset=0.0, round_stern=False):
    i = inset
    top = 3 + i * 1.3
    if round_stern:
        return (f"M50,{top} C{78 - i},{8 + i} {97 - i},{34 + i} {97 - i},{62 + i} L{97 - i},{L - 50} "
                f"C{97 - i},{L - 18 - i} {76 - i},{L - 3 - i} 50,{L - 3 - i} C{24 + i},{L - 3 - i} {3 + i},{L - 18 - i} "
                f"{3 + i},{L - 50} L{3 + i},{62 + i} C{3 + i},{34 + i} {22 + i},{8 + i} 50,{top} Z")
    return (f"M50,{top} C{78 - i},{8 + i} {97 - i},{34 + i} {97 - i},{62 + i} L{97 - i},{L - 14 - i} "
            f"Q{97 - i},{L - 3 - i} {86 - i},{L - 3 - i} L{14 + i},{L - 3 - i} Q{3 + i},{L - 3 - i} {3 + i},{L - 14 - i} "
            f"L{3 + i},{62 + i} C{3 + i},{34 + i} {22 + i},{8 + i} 50,{top} Z")


def boat(size, family, colour):
    L = LENGTHS[size]
    c = colour
    defs = hgrad("hull", 0, 100, [(0, dark(c, 0.22)), (0.3, c), (0.55, light(c, 0.18)), (1, dark(c, 0.28))])
    defs += vgrad("deck", 10, L, [(0, light(c, 0.62)), (1, light(c, 0.45))])
    defs += vgrad("roof", 0, L, [(0, "#ffffff"), (1, "#dfe6ee")])
    b = []
    second = family == 2
    b.append(f'<path d="{hull_path(L, 0, second)}" fill="url(#hull)" stroke="{dark(c, 0.5)}" stroke-width="4" stroke-linejoin="round"/>\n')
    if second:
        # A white band round the gunwale and a darker deck: the second family reads apart at once.
        b.append(f'<path d="{hull_path(L, 7, True)}" fill="#ffffff"/>\n')
        b.append(f'<path d="{hull_path(L, 12, True)}" fill="{dark(c, 0.12)}"/>\n')
        for y in range(40, L - 20, 16):
            b.append(f'<rect x="22" y="{y}" width="56" height="2" fill="{dark(c, 0.25)}" opacity="0.5"/>\n')
    else:
        b.append(f'<path d="{hull_path(L, 9)}" fill="url(#deck)"/>\n')
        for x in (30, 50, 70):
            b.append(f'<rect x="{x - 1}" y="34" width="2" height="{L - 50}" fill="{light(c, 0.3)}" opacity="0.7"/>\n')
    # Deck furniture grows with the size.
    if size == "small":
        y = L * 0.55
        b.append(f'<rect x="24" y="{y}" width="52" height="18" rx="8" fill="url(#roof)" stroke="{INK}" stroke-width="2.5"/>\n')
        b.append(f'<path d="M26,{y - 14} Q50,{y - 32} 74,{y - 14}" fill="none" stroke="#9fdcff" stroke-width="7" stroke-linecap="round"/>\n')
        b.append(f'<path d="M26,{y - 14} Q50,{y - 32} 74,{y - 14}" fill="none" stroke="{INK}" stroke-width="1.5" stroke-linecap="round" opacity="0.6"/>\n')
    elif size == "medium":
        y = L * 0.38
        b.append(f'<rect x="22" y="{y}" width="56" height="{L * 0.36}" rx="12" fill="url(#roof)" stroke="{INK}" stroke-width="3"/>\n')
        b.append(f'<rect x="28" y="{y + 6}" width="44" height="14" rx="6" fill="#7fcdf5" stroke="{INK}" stroke-width="1.5"/>\n')
        b.append(f'<rect x="30" y="{y + 8}" width="14" height="4" rx="2" fill="#ffffff" opacity="0.8"/>\n')
        b.append(f'<circle cx="50" cy="{L - 26}" r="8" fill="{dark(c, 0.35)}" stroke="{INK}" stroke-width="2"/>\n')
    else:
        y = L * 0.3
        b.append(f'<rect x="18" y="{y}" width="64" height="{L * 0.42}" rx="14" fill="url(#roof)" stroke="{INK}" stroke-width="3"/>\n')
        b.append(f'<rect x="28" y="{y + 12}" width="44" height="{L * 0.2}" rx="10" fill="{light(c, 0.2)}" stroke="{INK}" stroke-width="2"/>\n')
        b.append(f'<rect x="26" y="{y + 5}" width="48" height="12" rx="5" fill="#7fcdf5" stroke="{INK}" stroke-width="1.5"/>\n')
        b.append(f'<circle cx="50" cy="{L - 30}" r="12" fill="none" stroke="#ff5a4a" stroke-width="6"/>\n')
        b.append(f'<circle cx="50" cy="{L - 30}" r="12" fill="none" stroke="#ffffff" stroke-width="6" stroke-dasharray="6 6.6"/>\n')
    # Gloss along the left side.
    b.append(f'<path d="M14,66 C14,42 26,20 44,12" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.55"/>\n')
    return svg(100, L, "".join(b), defs)


# ---- match-bar icons, built from the board pictures ------------------------------------------

def embed(name, prefix):
    """The drawing of another picture of this folder: (defs, body, width, height), its ids
    prefixed so that several can share one file."""
    for folder, _, files in os.walk(ROOT):
        if name + ".svg" in files:
            with open(os.path.join(folder, name + ".svg")) as f:
                text = f.read()
            break
    else:
        raise SystemExit(f"no picture {name}.svg")
    w, h = (float(v) for v in re.search(r'width="([\d.]+)" height="([\d.]+)"', text).groups())
    inner = text[text.index(">", text.index("<svg")) + 1:text.rindex("</svg>")]
    inner = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', inner)
    inner = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}{m.group(1)})", inner)
    defs = ""
    if "<defs>" in inner:
        a, b = inner.index("<defs>"), inner.index("</defs>")
        defs, inner = inner[a + 6:b], inner[:a] + inner[b + 7:]
    return defs, inner, w, h


def placed(body, cx, cy, scale, angle=0, w=0, h=0):
    """A drawing of size w x h centred at (cx, cy), scaled and turned about its centre."""
    return (f'<g transform="translate({cx},{cy}) rotate({angle}) scale({scale}) translate({-w / 2},{-h / 2})">\n'
            f"{body}</g>\n")


PIPS = {"small": 1, "medium": 2, "big": 3}
ICON = 130


def pips(count):
    """Dots under an icon, one per size step: a pair needs the same size."""
    out, r, gap = [], 6.5, 19
    x0 = ICON / 2 - (count - 1) * gap / 2
    for i in range(count):
        out.append(f'<circle cx="{x0 + i * gap}" cy="{ICON - 11}" r="{r + 2.5}" fill="{INK}"/>\n')
        out.append(f'<circle cx="{x0 + i * gap}" cy="{ICON - 11}" r="{r}" fill="#ffffff"/>\n')
    return "".join(out)


def boat_icon(name, size, count=None, extra=("", "")):
    """A boat picture lying bow to the right, longer for a bigger size; the special boats pair
    with nothing and get no size dots."""
    defs, body, w, h = embed(name, "b")
    length = {"small": 62, "medium": 88, "big": 112}[size]
    scale = length / h
    out = placed(body, ICON / 2, 54, scale, 90, w, h) + extra[1]
    return svg(ICON, ICON, out + pips(PIPS[size] if count is None else count), defs + extra[0])


def dino_icon(name, size, extra=""):
    defs, body, w, h = embed(name, "d")
    scale = {"small": 0.42, "medium": 0.52, "big": 0.6}[size]
    out = placed(body, ICON / 2, 56 - (0.6 - scale) * 40, scale, 0, w, h) + extra
    return svg(ICON, ICON, out + pips(PIPS[size]), defs)


def bar_icons():
    os.makedirs(os.path.join(ROOT, "slots"), exist_ok=True)
    for (size, family), names in LAYERS.items():
        for i, name in enumerate(names):
            n = i + (6 if family == 2 else 0)
            write(f"slots/slot_boat_{size}_{n}", boat_icon(f"boat_{size}_{family}_{name}", size))
            write(f"slots/slot_dino_{size}_{n}", dino_icon(f"dino_{size}_{family}_{name}", size))
    write("slots/slot_pirate", boat_icon("boat_pirate", "medium", 0))
    write("slots/slot_jeep", boat_icon("car_jeep", "medium", 0))
    bdefs, bomb, bw, bh = embed("bomb", "x")
    write("slots/slot_boom_boat", boat_icon("boat_bomb", "medium", 0, (bdefs, placed(bomb, ICON / 2 - 6, 52, 0.5, 0, bw, bh))))
    defs, body, w, h = embed("dino_medium_default", "d")
    out = placed(body, ICON / 2, 60, 0.5, 0, w, h) + placed(bomb, ICON / 2 - 8, 46, 0.42, 0, bw, bh)
    write("slots/slot_boom_dino", svg(ICON, ICON, out, defs + bdefs))


# ---- dinosaurs, standing figures -----------------------------------------------------------

def eye(x, y, r):
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff" stroke="{INK}" stroke-width="2.5"/>\n'
            f'<circle cx="{x + r * 0.25}" cy="{y + r * 0.1}" r="{r * 0.55}" fill="{INK}"/>\n'
            f'<circle cx="{x + r * 0.45}" cy="{y - r * 0.2}" r="{r * 0.2}" fill="#ffffff"/>\n')


def spots(c, points):
    return "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{dark(c, 0.3)}" opacity="0.75"/>\n' for x, y, r in points)


def dino(size, family, colour, back):
    c = colour
    ol = dark(c, 0.55)
    defs = vgrad("skin", 20, 190, [(0, light(c, 0.22)), (0.6, c), (1, dark(c, 0.2))])
    b = [f'<ellipse cx="100" cy="188" rx="70" ry="9" fill="#0a2030" opacity="0.25"/>\n']
    st = f'stroke="{ol}" stroke-width="4" stroke-linejoin="round"'
    if size == "small":
        # A round little raptor: big head, short tail.
        b.append(f'<path d="M62,130 C30,128 14,112 8,96 C28,108 46,110 66,106 Z" fill="url(#skin)" {st}/>\n')
        for x in (76, 108):
            b.append(f'<rect x="{x}" y="150" width="18" height="34" rx="8" fill="{dark(c, 0.15)}" {st}/>\n')
        b.append(f'<ellipse cx="94" cy="128" rx="48" ry="42" fill="url(#skin)" {st}/>\n')
        if back:
            b.append(f'<path d="M58,104 Q94,84 132,104" fill="none" stroke="{dark(c, 0.3)}" stroke-width="7" stroke-linecap="round"/>\n')
            b.append(f'<circle cx="128" cy="70" r="32" fill="url(#skin)" {st}/>\n')
            b.append(f'<path d="M112,46 l6,-12 l6,10 l8,-10 l4,14" fill="{dark(c, 0.25)}" {st}/>\n')
        else:
            b.append(f'<ellipse cx="104" cy="142" rx="28" ry="22" fill="{light(c, 0.55)}"/>\n')
            b.append(f'<circle cx="136" cy="72" r="34" fill="url(#skin)" {st}/>\n')
            b.append(eye(146, 64, 11))
            b.append(f'<path d="M150,90 Q160,94 168,86" fill="none" stroke="{ol}" stroke-width="3.5" stroke-linecap="round"/>\n')
            b.append(f'<circle cx="160" cy="74" r="2.5" fill="{ol}"/>\n')
            b.append(f'<path d="M118,124 q12,4 14,-8" fill="none" {st}/>\n')
        if family == 2:
            b.append(spots(c, [(72, 118, 7), (92, 102, 6), (112, 112, 5), (80, 142, 5)]))
    elif size == "medium":
        # A horned one with a frill: wide and low.
        b.append(f'<path d="M44,132 C22,132 8,124 2,112 C20,116 32,114 48,110 Z" fill="url(#skin)" {st}/>\n')
        for x in (48, 74, 112, 136):
            b.append(f'<rect x="{x}" y="146" width="20" height="38" rx="8" fill="{dark(c, 0.15)}" {st}/>\n')
        b.append(f'<ellipse cx="94" cy="128" rx="62" ry="38" fill="url(#skin)" {st}/>\n')
        if back:
            for x in (58, 80, 102, 124):
                b.append(f'<path d="M{x},96 l10,-20 l10,20 Z" fill="{light(c, 0.5)}" {st}/>\n')
            b.append(f'<path d="M134,112 C136,70 184,66 186,104 C176,118 150,122 134,112 Z" fill="{dark(c, 0.2)}" {st}/>\n')
        else:
            b.append(f'<ellipse cx="98" cy="144" rx="40" ry="16" fill="{light(c, 0.5)}"/>\n')
            b.append(f'<path d="M132,70 C150,40 190,52 186,88 C172,96 150,98 136,96 Z" fill="{dark(c, 0.2)}" {st}/>\n')
            b.append(f'<ellipse cx="160" cy="106" rx="30" ry="24" fill="url(#skin)" {st}/>\n')
            b.append(f'<path d="M170,84 L192,62 L180,92 Z" fill="#fff4dc" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>\n')
            b.append(f'<path d="M184,108 L200,100 L188,116 Z" fill="#fff4dc" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>\n')
            b.append(eye(162, 98, 9))
            b.append(f'<path d="M168,120 Q178,124 186,118" fill="none" stroke="{ol}" stroke-width="3" stroke-linecap="round"/>\n')
        if family == 2:
            b.append(spots(c, [(60, 120, 8), (86, 106, 7), (112, 116, 8), (76, 138, 6), (126, 134, 5)]))
    else:
        # A long neck: tallest of the three.
        b.append(f'<path d="M50,140 C26,146 8,136 2,118 C22,126 36,124 54,116 Z" fill="url(#skin)" {st}/>\n')
        for x in (56, 80, 112, 134):
            b.append(f'<rect x="{x}" y="146" width="20" height="40" rx="8" fill="{dark(c, 0.15)}" {st}/>\n')
        b.append(f'<ellipse cx="96" cy="130" rx="56" ry="34" fill="url(#skin)" {st}/>\n')
        b.append(f'<path d="M120,112 C142,90 134,52 150,28 L172,30 C160,56 168,98 146,128 Z" fill="url(#skin)" {st}/>\n')
        if back:
            b.append(f'<path d="M62,104 Q96,90 128,104" fill="none" stroke="{dark(c, 0.3)}" stroke-width="7" stroke-linecap="round"/>\n')
            b.append(f'<ellipse cx="160" cy="26" rx="18" ry="14" fill="url(#skin)" {st}/>\n')
        else:
            b.append(f'<ellipse cx="96" cy="146" rx="36" ry="12" fill="{light(c, 0.5)}"/>\n')
            b.append(f'<ellipse cx="168" cy="28" rx="24" ry="16" fill="url(#skin)" {st}/>\n')
            b.append(eye(172, 22, 7))
            b.append(f'<path d="M178,36 Q186,38 190,32" fill="none" stroke="{ol}" stroke-width="3" stroke-linecap="round"/>\n')
        if family == 2:
            b.append(spots(c, [(70, 122, 7), (94, 108, 8), (118, 122, 6), (84, 138, 5), (146, 74, 5)]))
    return svg(200, 200, "".join(b), defs)


def figure(size, back):
    """The figure file for one size and view: one sprite part named by the skin."""
    skins = {}  # "default" is the bomb carrier's
    for family in (1, 2):
        for name in LAYERS[(size, family)]:
            skins[f"{family}_{name}"] = "#ffffff"
    view = "_back" if back else ""
    return {
        "size": 1,
        "skins": {"default": "#ffffff", **skins},
        "defaultSkin": "default",
        "parts": [{"shape": "sprite", "sprite": f"dino_{size}_{{skin}}{view}", "x": 0, "y": 0.1, "w": 1, "h": 1}],
        "animations": {
            "idle2": {"duration": 1.2, "bob": 0.02, "pulse": 0.02},
            "idle3": {"duration": 2.0, "swing": 8, "bob": 0.05, "events": [{"name": "roar", "time": 0.5}]},
            "run": {"duration": 0.4, "bob": 0.05, "swing": 4,
                    "events": [{"name": "step", "time": 0.1}, {"name": "step", "time": 0.3}]},
            "hit": {"duration": 0.5, "swing": 18, "pulse": -0.1},
            "pop_up": {"duration": 0.4, "scaleFrom": 0, "scaleTo": 1},
            "pop_down": {"duration": 0.4, "scaleFrom": 1, "scaleTo": 0.6},
        },
    }


def main():
    with open(os.path.join(ROOT, "palette.json")) as f:
        palette = json.load(f)
    for sub in ("boats", "dinos"):
        os.makedirs(os.path.join(ROOT, sub), exist_ok=True)
    figures = os.path.join(ROOT, "..", "Figures")
    for (size, family), names in LAYERS.items():
        for name in names:
            write(f"boats/boat_{size}_{family}_{name}", boat(size, family, palette[name]))
            write(f"dinos/dino_{size}_{family}_{name}", dino(size, family, palette[name], False))
            write(f"dinos/dino_{size}_{family}_{name}_back", dino(size, family, palette[name], True))
    for size in LENGTHS:
        write(f"dinos/dino_{size}_default", dino(size, 1, BOMB_CARRIER, False))
        write(f"dinos/dino_{size}_default_back", dino(size, 1, BOMB_CARRIER, True))
        for back in (False, True):
            name = f"dino_{size}" + ("_back" if back else "")
            with open(os.path.join(figures, name + ".json"), "w") as f:
                json.dump(figure(size, back), f, indent=2)
                f.write("\n")
    bar_icons()


if __name__ == "__main__":
    main()
