#!/usr/bin/env python3
"""Writes the weapon and projectile sprites into assets/sprites.

The parts a weapon tints by rarity (frame, stack plates, trim, glow) are drawn
white or grey with the board's dark outline, so the tint gives the colour and the
outline stays dark; the turrets and projectiles carry each kind's own colours.
Run it after changing a shape: python3 tools/weapon_art.py
"""
import json
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), ".."))
SPRITES = os.path.join(ROOT, "assets", "sprites")
OUTLINE = "#0b2447"

SHADOW = """<filter id="s" x="-25%" y="-25%" width="150%" height="160%">
      <feGaussianBlur in="SourceAlpha" stdDeviation="{blur}"/>
      <feOffset dy="{dy}" result="b"/>
      <feFlood flood-color="#0b2447" flood-opacity="{alpha}"/>
      <feComposite in2="b" operator="in"/>
      <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>
    </filter>"""


def svg(w, h, body, defs="", shadow=None):
    if shadow:
        defs = SHADOW.format(blur=shadow[0], dy=shadow[1], alpha=shadow[2]) + defs
        body = f'<g filter="url(#s)">\n    {body}\n  </g>'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f"  <defs>\n    {defs}\n  </defs>\n  {body}\n</svg>\n")


def write(name, text):
    with open(os.path.join(SPRITES, name + ".svg"), "w") as f:
        f.write(text)


def pts(points):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


def regular(n, r, cx, cy, start=-90.0):
    return [(cx + r * math.cos(math.radians(start + 360.0 * i / n)),
             cy + r * math.sin(math.radians(start + 360.0 * i / n))) for i in range(n)]


def cog(r, cx, cy, teeth=8):
    out = []
    for i in range(teeth * 2):
        a0 = -90 + 360.0 * i / (teeth * 2)
        rr = r if i % 2 == 0 else r * 0.84
        for d in (-6, 6):
            a = math.radians(a0 + d)
            out.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return out


# The footprint of each kind: one silhouette for its frame and stack plates, so
# kinds differ at a glance even before the turret is seen.
def shape(kind, r, cx, cy):
    if kind == "boomber":
        return ("circle", r)
    if kind == "boomerang_bopper":
        return ("poly", regular(6, r * 1.06, cx, cy, start=0))
    if kind == "dagger_dancer":
        return ("poly", regular(4, r * 1.22, cx, cy, start=-90))
    if kind == "pebble_popper":
        return ("poly", regular(4, r * 1.2, cx, cy, start=-45))
    if kind == "shove_rocket":
        return ("poly", regular(5, r * 1.1, cx, cy, start=90))
    if kind == "storm_spitter":
        return ("poly", cog(r * 1.1, cx, cy))
    if kind == "sizzle_beam":
        return ("poly", regular(8, r * 1.05, cx, cy, start=-90 + 22.5))
    raise ValueError(kind)


def draw(kind, r, cx, cy, fill, stroke=OUTLINE, width=5, extra=""):
    kind_, data = shape(kind, r, cx, cy)
    if kind_ == "circle":
        return (f'<circle cx="{cx}" cy="{cy}" r="{data:.1f}" fill="{fill}" stroke="{stroke}" '
                f'stroke-width="{width}" {extra}/>')
    return (f'<polygon points="{pts(data)}" fill="{fill}" stroke="{stroke}" stroke-width="{width}" '
            f'stroke-linejoin="round" {extra}/>')


KINDS = ["boomber", "boomerang_bopper", "dagger_dancer", "pebble_popper", "shove_rocket", "storm_spitter",
         "sizzle_beam"]


def frame(kind):
    # The outer frame: the footprint drawn large with studs, tinted by the back colour.
    body = draw(kind, 47, 60, 60, "#ffffff", width=5)
    body += "\n    " + draw(kind, 41, 60, 60, "none", stroke="#000000", width=2.5, extra='stroke-opacity="0.25"')
    for x, y in regular(4, 44, 60, 60, start=-45):
        body += f'\n    <circle cx="{x:.1f}" cy="{y:.1f}" r="4" fill="#ffffff" stroke="{OUTLINE}" stroke-width="2.5"/>'
    return svg(120, 120, body, shadow=(3, 4, 0.4))


def plate(kind, shine):
    # One stack plate: the footprint's top face (centred on the canvas, so on the
    # object) over its own side band, so plates stacked 0.15 apart read as a
    # tower; tinted by the base colour.
    # Layers below the top show only their side band, so they are drawn lighter
    # and with a thinner outline than the plate a weapon stands on.
    edge = 4.5 if shine else 3
    side = draw(kind, 40, 50, 61, "#8e99a6" if shine else "#a9b3be", width=edge)
    top = draw(kind, 40, 50, 50, "url(#top)", width=edge)
    if shine:
        top += "\n    " + draw(kind, 36.5, 50, 50, "none", stroke="#ffffff", width=1.5, extra='stroke-opacity="0.7"')
    defs = ('<linearGradient id="top" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#dde3e9"/></linearGradient>')
    return svg(100, 120, side + "\n    " + top, defs=defs, shadow=(2, 2, 0.3))


def trim(kind):
    # The inline trim on the top plate: gems on the diagonals around the socket,
    # tinted by the inline colour.
    body = ""
    for x, y in regular(4, 31, 40, 40, start=-45):
        body += (f'<polygon points="{pts(regular(4, 6.5, x, y))}" fill="#ffffff" stroke="{OUTLINE}" '
                 f'stroke-width="2.5" stroke-linejoin="round"/>\n    ')
    return svg(80, 80, body)


def common_parts():
    # The seat the turret turns in and the empty track of the charge ring, dark
    # glazes over the plate so its rarity colour shows through.
    write("weapon_socket", svg(80, 80,
        f'<circle cx="40" cy="40" r="21" fill="#000000" fill-opacity="0.3"/>\n'
        f'  <circle cx="40" cy="40" r="31" fill="none" stroke="#000000" stroke-width="7" stroke-opacity="0.3"/>'))
    # The charge ring: drawn whole, the fill shader cuts it at the charge.
    write("weapon_fill_ring", svg(80, 80,
        '<circle cx="40" cy="40" r="31" fill="none" stroke="#ffffff" stroke-width="5"/>'))
    glow = ('<radialGradient id="g"><stop offset="0" stop-color="#ffffff" stop-opacity="0.9"/>'
            '<stop offset="0.5" stop-color="#ffffff" stop-opacity="0.45"/>'
            '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>')
    write("weapon_glow", svg(140, 140, '<circle cx="70" cy="70" r="70" fill="url(#g)"/>', defs=glow))
    write("weapon_merge_glow", svg(150, 150,
        '<circle cx="75" cy="75" r="62" fill="url(#g)"/>\n'
        '  <circle cx="75" cy="75" r="58" fill="none" stroke="#ffffff" stroke-width="8"/>', defs=glow))
    write("projectile_glow", svg(64, 64, '<circle cx="32" cy="32" r="32" fill="url(#g)"/>', defs=glow))
    write("fx_spark", svg(24, 24,
        '<polygon points="12,0 15,9 24,12 15,15 12,24 9,15 0,12 9,9" fill="#ffffff"/>'))
    write("fx_puff", svg(40, 40, '<circle cx="20" cy="20" r="18" fill="url(#g)"/>', defs=glow))


O = OUTLINE


def line(x1, y1, x2, y2, colour, width, cap="round"):
    return (f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{O}" stroke-width="{width + 6}" '
            f'stroke-linecap="{cap}"/><line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{colour}" '
            f'stroke-width="{width}" stroke-linecap="{cap}"/>')


# Turrets point up with their pivot at the centre of a 100 x 100 canvas.
TURRETS = {
    "boomber": f"""<path d="M31,50 L27,18 L73,18 L69,50 Z" fill="#5d6a7e" stroke="{O}" stroke-width="5" stroke-linejoin="round"/>
    <rect x="23" y="10" width="54" height="16" rx="5" fill="#F5B041" stroke="{O}" stroke-width="5"/>
    <ellipse cx="50" cy="13" rx="17" ry="4" fill="#1b2230"/>
    <circle cx="50" cy="55" r="22" fill="#4a5466" stroke="{O}" stroke-width="5"/>
    <rect x="30" y="34" width="40" height="7" fill="#F5B041" stroke="{O}" stroke-width="3"/>
    <circle cx="43" cy="50" r="6" fill="#ffffff" fill-opacity="0.35"/>""",
    "boomerang_bopper": f"""<circle cx="50" cy="56" r="18" fill="#1E8449" stroke="{O}" stroke-width="5"/>
    <path d="M22,44 Q50,0 78,44" fill="none" stroke="{O}" stroke-width="20" stroke-linecap="round"/>
    <path d="M22,44 Q50,0 78,44" fill="none" stroke="#82E0AA" stroke-width="12" stroke-linecap="round"/>
    <path d="M30,36 Q50,10 70,36" fill="none" stroke="#ffffff" stroke-width="3" stroke-opacity="0.7" stroke-linecap="round"/>
    <rect x="44" y="26" width="12" height="26" rx="4" fill="#2e4a3a" stroke="{O}" stroke-width="4"/>
    <circle cx="44" cy="52" r="5" fill="#ffffff" fill-opacity="0.35"/>""",
    "dagger_dancer": f"""<path d="M16,52 Q50,22 84,52" fill="none" stroke="{O}" stroke-width="12" stroke-linecap="round"/>
    <path d="M16,52 Q50,22 84,52" fill="none" stroke="#A9CCE3" stroke-width="6" stroke-linecap="round"/>
    <line x1="18" y1="52" x2="50" y2="60" stroke="#e8eef4" stroke-width="2"/><line x1="82" y1="52" x2="50" y2="60" stroke="#e8eef4" stroke-width="2"/>
    <circle cx="50" cy="58" r="14" fill="#5D6D7E" stroke="{O}" stroke-width="5"/>
    <polygon points="50,4 59,30 41,30" fill="#eef3f8" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>
    <line x1="50" y1="9" x2="50" y2="28" stroke="#b8c6d4" stroke-width="3"/>
    <rect x="36" y="29" width="28" height="8" rx="3" fill="#F4D03F" stroke="{O}" stroke-width="3.5"/>
    <rect x="45" y="36" width="10" height="16" rx="3" fill="#8a5a3c" stroke="{O}" stroke-width="3.5"/>""",
    "pebble_popper": f"""<rect x="41" y="10" width="18" height="42" rx="6" fill="#2E6DA4" stroke="{O}" stroke-width="5"/>
    <rect x="37" y="8" width="26" height="10" rx="4" fill="#7FB3D5" stroke="{O}" stroke-width="4"/>
    <circle cx="50" cy="58" r="19" fill="#7FB3D5" stroke="{O}" stroke-width="5"/>
    <circle cx="50" cy="58" r="8" fill="#2E6DA4" stroke="{O}" stroke-width="3"/>
    <rect x="44" y="22" width="4" height="24" rx="2" fill="#ffffff" fill-opacity="0.45"/>
    <circle cx="43" cy="52" r="5" fill="#ffffff" fill-opacity="0.4"/>""",
    "shove_rocket": f"""<rect x="30" y="26" width="40" height="34" rx="6" fill="#CA6F1E" stroke="{O}" stroke-width="5"/>
    <rect x="30" y="40" width="40" height="6" fill="#7b3f10"/>
    <rect x="42" y="14" width="16" height="36" rx="3" fill="#f4f6f8" stroke="{O}" stroke-width="4"/>
    <path d="M42,16 L50,2 L58,16 Z" fill="#e74c3c" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>
    <rect x="42" y="24" width="16" height="5" fill="#e74c3c"/>
    <path d="M42,40 L34,50 L42,50 Z M58,40 L66,50 L58,50 Z" fill="#e74c3c" stroke="{O}" stroke-width="3" stroke-linejoin="round"/>
    <circle cx="50" cy="66" r="12" fill="#7b3f10" stroke="{O}" stroke-width="4"/>""",
    "storm_spitter": f"""<rect x="31" y="8" width="11" height="36" rx="4" fill="#BB8FCE" stroke="{O}" stroke-width="4"/>
    <rect x="58" y="8" width="11" height="36" rx="4" fill="#BB8FCE" stroke="{O}" stroke-width="4"/>
    <rect x="44" y="4" width="12" height="40" rx="4" fill="#D7BDE2" stroke="{O}" stroke-width="4"/>
    <rect x="28" y="22" width="44" height="8" rx="3" fill="#6C3483" stroke="{O}" stroke-width="3.5"/>
    <circle cx="50" cy="58" r="22" fill="#6C3483" stroke="{O}" stroke-width="5"/>
    <circle cx="50" cy="58" r="11" fill="#BB8FCE" stroke="{O}" stroke-width="3.5"/>
    <circle cx="50" cy="58" r="4" fill="#2b1236"/>""",
    "sizzle_beam": f"""<path d="M34,54 L36,14 L44,14 L46,46" fill="#B03A2E" stroke="{O}" stroke-width="4.5" stroke-linejoin="round"/>
    <path d="M66,54 L64,14 L56,14 L54,46" fill="#B03A2E" stroke="{O}" stroke-width="4.5" stroke-linejoin="round"/>
    <circle cx="50" cy="58" r="20" fill="#7b241c" stroke="{O}" stroke-width="5"/>
    <circle cx="50" cy="58" r="12" fill="#F1948A" stroke="{O}" stroke-width="3"/>
    <circle cx="50" cy="26" r="13" fill="url(#lens)"/>
    <polygon points="50,14 57,26 50,38 43,26" fill="#ffe3dc" stroke="{O}" stroke-width="3.5" stroke-linejoin="round"/>
    <polygon points="50,18 53,26 50,30 47,26" fill="#ffffff"/>""",
}
TURRET_DEFS = {
    "sizzle_beam": ('<radialGradient id="lens"><stop offset="0" stop-color="#ffb3a7" stop-opacity="0.9"/>'
                    '<stop offset="1" stop-color="#ff6b57" stop-opacity="0"/></radialGradient>'),
}


# Projectiles point up; `accent` is the part coloured by the rarity in the
# per-rarity sprites.
def projectile_bomb(accent):
    return svg(56, 56, f"""<path d="M36,14 Q42,6 48,8" fill="none" stroke="{O}" stroke-width="4" stroke-linecap="round"/>
    <polygon points="48,2 51,7 56,8 51,10 48,15 46,10 41,8 46,7" fill="#FFD54F" stroke="{O}" stroke-width="1.5"/>
    <rect x="28" y="12" width="12" height="9" rx="2" transform="rotate(40 34 16)" fill="#5d6a7e" stroke="{O}" stroke-width="3"/>
    <circle cx="27" cy="32" r="17" fill="#2c3440" stroke="{O}" stroke-width="4"/>
    <path d="M12,34 Q27,42 42,34" fill="none" stroke="{accent}" stroke-width="5"/>
    <circle cx="21" cy="26" r="5" fill="#ffffff" fill-opacity="0.45"/>""", shadow=(1.5, 2, 0.35))


def projectile_boomerang(accent):
    return svg(60, 60, f"""<path d="M8,44 Q30,-2 52,44" fill="none" stroke="{O}" stroke-width="17" stroke-linecap="round"/>
    <path d="M8,44 Q30,-2 52,44" fill="none" stroke="#82E0AA" stroke-width="10" stroke-linecap="round"/>
    <path d="M19,28 Q30,12 41,28" fill="none" stroke="{accent}" stroke-width="5" stroke-linecap="round"/>""",
               shadow=(1.5, 2, 0.35))


def projectile_dagger(accent):
    return svg(28, 64, f"""<polygon points="14,2 22,36 6,36" fill="#eef3f8" stroke="{O}" stroke-width="3.5" stroke-linejoin="round"/>
    <line x1="14" y1="7" x2="14" y2="34" stroke="#b8c6d4" stroke-width="2.5"/>
    <rect x="3" y="35" width="22" height="7" rx="3" fill="{accent}" stroke="{O}" stroke-width="3"/>
    <rect x="10" y="41" width="8" height="15" rx="3" fill="#8a5a3c" stroke="{O}" stroke-width="3"/>
    <circle cx="14" cy="59" r="4" fill="{accent}" stroke="{O}" stroke-width="2.5"/>""", shadow=(1, 1.5, 0.35))


def projectile_rocket(accent):
    return svg(32, 70, f"""<path d="M10,52 Q16,70 22,52 Z" fill="#FFB74D"/>
    <path d="M12,52 Q16,63 20,52 Z" fill="#FFF3C4"/>
    <rect x="9" y="14" width="14" height="38" rx="3" fill="#f4f6f8" stroke="{O}" stroke-width="3.5"/>
    <path d="M9,16 L16,2 L23,16 Z" fill="{accent}" stroke="{O}" stroke-width="3.5" stroke-linejoin="round"/>
    <rect x="9" y="24" width="14" height="5" fill="{accent}"/>
    <path d="M9,40 L2,52 L9,52 Z M23,40 L30,52 L23,52 Z" fill="{accent}" stroke="{O}" stroke-width="3" stroke-linejoin="round"/>""",
               shadow=(1, 1.5, 0.35))


def projectile_pebble(accent):
    return svg(32, 32, f"""<path d="M6,17 Q5,7 15,5 Q26,4 27,15 Q28,26 16,27 Q6,27 6,17 Z" fill="#c9c2b8" stroke="{O}" stroke-width="3.5"/>
    <circle cx="16" cy="16" r="4.5" fill="{accent}"/>
    <circle cx="12" cy="11" r="3" fill="#ffffff" fill-opacity="0.6"/>""", shadow=(1, 1.5, 0.35))


def projectile_storm(accent):
    return svg(22, 22, f"""<circle cx="11" cy="11" r="7.5" fill="#D7BDE2" stroke="{O}" stroke-width="3"/>
    <circle cx="11" cy="11" r="3.5" fill="{accent}"/>""")


PROJECTILES = {
    "bomb": projectile_bomb,
    "boomerang": projectile_boomerang,
    "dagger": projectile_dagger,
    "shove_rocket": projectile_rocket,
    "pebble": projectile_pebble,
    "storm_pebble": projectile_storm,
}


def icon(kind):
    # The card's picture: the weapon seen from above, its turret on a plain plate.
    base = draw(kind, 50, 60, 62, "#eef2f6", width=5)
    turret = f'<g transform="translate(10 2)">{TURRETS[kind]}</g>'
    return svg(120, 120, base + "\n    " + turret, defs=TURRET_DEFS.get(kind, ""), shadow=(3, 4, 0.4))


def rarity_colours():
    folder = os.path.join(ROOT, "assets", "data", "rarity_data")
    out = {}
    for name in ["common", "uncommon", "rare", "epic", "legendary", "relic"]:
        with open(os.path.join(folder, name + ".json")) as f:
            out[name] = json.load(f)["baseColor"]
    return out


def main():
    common_parts()
    for kind in KINDS:
        write(f"weapon_{kind}_frame", frame(kind))
        write(f"weapon_{kind}_plate", plate(kind, shine=True))
        write(f"weapon_{kind}_layer", plate(kind, shine=False))
        write(f"weapon_{kind}_trim", trim(kind))
        write(f"weapon_{kind}_turret", svg(100, 100, TURRETS[kind], defs=TURRET_DEFS.get(kind, ""),
                                           shadow=(2, 3, 0.35)))
        write(f"card_{kind}", icon(kind))
    for name, make in PROJECTILES.items():
        for rarity, colour in rarity_colours().items():
            write(f"projectile_{name}_{rarity}", make(colour))


if __name__ == "__main__":
    main()
