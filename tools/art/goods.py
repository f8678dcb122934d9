"""Goods per product model: Egg_N, Milk_N, Wool_N for cards 1..32.

Each kind keeps its silhouette (oval egg, bottle, ball of yarn) so the three read apart on a
belt; the card raises the colour within groups of eight and each group adds a decoration.
"""
from svg import *
from animals import CARDS

SIZE = 96
BASE_Y = 86  # pivot 0.5 0.1

EGG = ["#FFFDF6", "#F5E3C4", "#E9C08E", "#FFD7B0", "#FFB8A3", "#F9C2DA", "#D9C6F5", "#BFE4FA"]
MILK = ["#FFFFFF", "#FFF3D1", "#FFE98C", "#FFD2A8", "#FFB3C1", "#F5A9D0", "#D4B8F5", "#B9E0FA"]
YARN = ["#FFFFFF", "#FFE9B8", "#F2B35E", "#FF9F7A", "#F2607A", "#D95BB0", "#9C6FE0", "#4FA8E8"]
TRIM = [RED, ORANGE, GREEN, BLUE, PURPLE, "#E0457B", "#2FB5A8", GOLD_DARK]


def grade(card):
    tier = (card - 1) // 8
    shade = (card - 1) % 8
    scale = 0.8 + 0.2 * (card - 1) / (CARDS - 1)
    return tier, shade, scale


def start(card):
    tier, shade, scale = grade(card)
    s = Svg(SIZE, SIZE, pivot=(0.5, 0.1))
    s.shadow(SIZE / 2, BASE_Y, 30 * scale, 6 * scale)
    s.begin("translate(%g %g) scale(%s)" % (SIZE / 2, BASE_Y, num(scale)))
    return s, tier, shade


def sparkles(s, points):
    for x, y, r in points:
        s.polygon(star_points(x, y, r, r * 0.35, 4, -90), fill=WHITE, stroke=GOLD_DARK, width=1.5)


def egg(card):
    s, tier, shade = start(card)
    colour = "#FFD447" if tier == 3 else EGG[shade]
    outline = "M0 -84 C22 -84 34 -48 34 -28 C34 -8 20 0 0 0 C-20 0 -34 -8 -34 -28 C-34 -48 -22 -84 0 -84 Z"
    s.path(outline, fill=s.linear([(0, mix(colour, WHITE, 0.5)), (1, colour)], 0.2, 0, 0.8, 1), stroke=INK, width=4)
    if tier >= 1:
        for x, y, r in ((-12, -56, 4), (10, -64, 3), (14, -36, 4.5), (-18, -28, 3.5), (2, -20, 3)):
            s.circle(x, y, r, fill=mix(colour, INK, 0.45), fill_opacity=0.7)
    if tier >= 2:
        s.path("M-33 -40 L-22 -48 L-11 -40 L0 -48 L11 -40 L22 -48 L33 -40", stroke=TRIM[shade], width=6)
    s.ellipse(-12, -60, 7, 12, fill=WHITE, fill_opacity=0.6)
    if tier == 3:
        sparkles(s, ((22, -72, 9), (-26, -18, 6)))
    s.end()
    return s


def milk(card):
    s, tier, shade = start(card)
    glass = "#FFE27A" if tier == 3 else "#E6F4FA"
    body = "M-16 -78 L16 -78 L16 -64 C28 -54 30 -44 30 -34 L30 -8 C30 -3 26 0 20 0 L-20 0 C-26 0 -30 -3 -30 -8 L-30 -34 C-30 -44 -28 -54 -16 -64 Z"
    s.path(body, fill=glass, stroke=INK, width=4)
    s.path("M-27 -40 L27 -40 L27 -8 C27 -5 24 -3 20 -3 L-20 -3 C-24 -3 -27 -5 -27 -8 Z", fill=MILK[shade])
    s.rect(-19, -90, 38, 14, 5, fill=TRIM[shade] if tier else "#C9C2B8", stroke=INK, width=4)
    if tier >= 1:
        s.rect(-22, -32, 44, 20, 6, fill=WHITE, stroke=INK, width=3)
        s.circle(0, -22, 6, fill=TRIM[shade])
    if tier >= 2:
        s.path("M-30 -46 C-10 -52 10 -52 30 -46", stroke=TRIM[shade], width=5)
    s.rect(-24, -62, 6, 22, 3, fill=WHITE, fill_opacity=0.7)
    if tier == 3:
        sparkles(s, ((26, -74, 9), (-28, -14, 6)))
    s.end()
    return s


def wool(card):
    s, tier, shade = start(card)
    colour = "#FFD447" if tier == 3 else YARN[shade]
    dark = mix(colour, INK, 0.35)
    s.path("M26 -14 C40 -8 44 0 30 0", stroke=dark, width=4)
    s.circle(0, -36, 34, fill=colour, stroke=INK, width=4)
    for d in ("M-30 -48 C-10 -30 10 -20 28 -20", "M-24 -62 C-4 -46 16 -36 33 -38", "M-6 -70 C8 -60 22 -54 30 -52",
              "M-33 -30 C-18 -14 -2 -6 14 -4"):
        s.path(d, stroke=dark, width=3)
    if tier >= 1:
        s.path("M-40 -80 L16 -4 M-26 -84 L28 -10", stroke=WOOD_DARK, width=5)
        s.circle(-40, -80, 5, fill=TRIM[shade], stroke=INK, width=2)
        s.circle(-26, -84, 5, fill=TRIM[shade], stroke=INK, width=2)
    if tier >= 2:
        s.path("M-33 -40 C-10 -32 10 -32 33 -40", stroke=TRIM[shade], width=6)
    s.ellipse(-12, -54, 8, 6, fill=WHITE, fill_opacity=0.55)
    if tier == 3:
        sparkles(s, ((28, -70, 9), (-30, -10, 6)))
    s.end()
    return s


def sprites():
    out = {}
    for card in range(1, CARDS + 1):
        out["Egg_%d" % card] = egg(card)
        out["Milk_%d" % card] = milk(card)
        out["Wool_%d" % card] = wool(card)
    return out
