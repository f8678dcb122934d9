"""Animal models per card: Chicken_N, Cow_N, Sheep_N for cards 1..32.

A higher card is "more": the colour walks a warm ramp within each group of eight, the
animal grows with every card, and every group of eight adds an accessory.
"""
from svg import *

CARDS = 32
SIZE = 256
FEET_Y = 230  # pivot 0.5 0.1

# Body colour and its shade, per position in the group of eight.
RAMP = [
    ("#FFFFFF", "#D9CFC2"), ("#FFF0C8", "#D8BE86"), ("#EDC894", "#B98F55"), ("#FFC49A", "#D88E5C"),
    ("#FF9E84", "#D06A50"), ("#F7A3C8", "#C4628F"), ("#C9A9F2", "#8E6CC0"), ("#9FD5F5", "#5E9CC8"),
]


def look(card):
    tier = (card - 1) // 8
    body, shade = RAMP[(card - 1) % 8]
    scale = 0.7 + 0.22 * (card - 1) / (CARDS - 1)
    return tier, body, shade, scale


def legs(s, xs, top, colour, width=9):
    for x in xs:
        s.path("M%g %g L%g 0" % (x, top, x), stroke=colour, width=width)


def eye(s, x, y, r=7):
    s.circle(x, y, r, fill=INK)
    s.circle(x + r * 0.35, y - r * 0.35, r * 0.35, fill=WHITE)


def head(s, nod, x, y):
    """Opens the group of the head, bowed by nod degrees about the neck; animal() closes it."""
    s.begin("rotate(%s %s %s)" % (num(nod), num(x), num(y)))


def chicken(s, body, shade, nod=0):
    legs(s, (-22, 18), -30, ORANGE_DARK, 8)
    s.path("M-30 0 L-14 0 M10 0 L26 0", stroke=ORANGE_DARK, width=7)
    # tail feathers
    s.path("M-62 -80 C-92 -120 -88 -150 -70 -156 C-66 -130 -52 -112 -40 -104 Z", fill=shade, stroke=INK, width=5)
    s.path("M-58 -84 C-80 -110 -72 -130 -60 -134 C-58 -116 -48 -104 -40 -100 Z", fill=body)
    s.ellipse(-6, -70, 62, 50, fill=body, stroke=INK, width=6)
    s.ellipse(-4, -52, 48, 26, fill=shade, fill_opacity=0.35)
    # wing
    s.path("M-40 -78 C-20 -100 20 -92 22 -66 C6 -50 -26 -50 -40 -78 Z", fill=shade, stroke=INK, width=5)
    head(s, nod, 20, -96)
    s.circle(40, -126, 32, fill=body, stroke=INK, width=6)
    s.ellipse(20, -96, 26, 16, fill=body)
    s.path("M24 -156 C22 -176 38 -178 40 -162 C42 -180 60 -178 56 -160 C66 -168 76 -158 66 -150 Z",
           fill=RED, stroke=INK, width=5)
    s.path("M68 -128 L92 -120 L68 -110 Z", fill=ORANGE, stroke=INK, width=4)
    s.path("M66 -110 C72 -96 60 -90 56 -100 Z", fill=RED, stroke=INK, width=4)
    eye(s, 50, -132)


def cow(s, body, shade, nod=0):
    legs(s, (-50, -26, 28, 52), -40, INK, 16)
    legs(s, (-50, -26, 28, 52), -40, shade, 9)
    s.path("M-78 -96 C-100 -90 -104 -60 -96 -44", stroke=INK, width=6)
    s.circle(-96, -42, 7, fill=INK)
    s.rect(-82, -128, 150, 92, 40, fill=body, stroke=INK, width=6)
    s.path("M-60 -124 C-30 -124 -40 -92 -62 -96 C-78 -98 -76 -120 -60 -124 Z", fill=INK, fill_opacity=0.85)
    s.path("M10 -80 C34 -86 40 -58 20 -52 C0 -48 -8 -76 10 -80 Z", fill=INK, fill_opacity=0.85)
    s.ellipse(-10, -44, 22, 10, fill=PINK, stroke=INK, width=4)
    head(s, nod, 50, -110)
    s.path("M46 -160 C40 -178 52 -186 56 -172", stroke=INK, width=12)
    s.path("M46 -160 C40 -178 52 -186 56 -172", stroke="#FFF2D0", width=6)
    s.path("M102 -160 C108 -178 96 -186 92 -172", stroke=INK, width=12)
    s.path("M102 -160 C108 -178 96 -186 92 -172", stroke="#FFF2D0", width=6)
    s.ellipse(34, -150, 20, 11, fill=shade, stroke=INK, width=5)
    s.ellipse(114, -150, 20, 11, fill=shade, stroke=INK, width=5)
    s.rect(44, -172, 60, 82, 28, fill=body, stroke=INK, width=6)
    s.rect(40, -124, 68, 42, 20, fill=PINK, stroke=INK, width=5)
    s.ellipse(62, -104, 5, 7, fill=INK)
    s.ellipse(86, -104, 5, 7, fill=INK)
    eye(s, 60, -146, 6)
    eye(s, 88, -146, 6)


def sheep(s, body, shade, nod=0):
    legs(s, (-44, -18, 22, 48), -34, INK, 12)
    puffs = [(-60, -70, 30), (-30, -96, 34), (8, -100, 34), (40, -84, 30), (44, -54, 28), (10, -44, 32),
             (-28, -44, 32), (-62, -46, 26)]
    for x, y, r in puffs:
        s.circle(x, y, r + 6, fill=INK)
    for x, y, r in puffs:
        s.circle(x, y, r, fill=body)
    s.circle(-8, -72, 40, fill=body)
    for x, y, r in puffs[:4]:
        s.circle(x - r * 0.25, y - r * 0.3, r * 0.35, fill=WHITE, fill_opacity=0.5)
    head(s, nod, 62, -96)
    s.ellipse(58, -110, 16, 9, fill=INK)
    s.ellipse(112, -110, 16, 9, fill=INK)
    s.ellipse(85, -100, 28, 34, fill="#5A4636", stroke=INK, width=5)
    for x, y, r in ((68, -134, 14), (85, -140, 16), (102, -134, 14)):
        s.circle(x, y, r, fill=body, stroke=INK, width=4)
    eye(s, 74, -104, 6)
    eye(s, 96, -104, 6)
    s.path("M80 -82 C84 -78 88 -78 92 -82", stroke=PINK, width=4)


# Accessory anchors (head top and neck) per kind, in the unscaled drawing.
HEADS = {"Chicken": (40, -158, 22, -96), "Cow": (74, -172, 74, -88), "Sheep": (85, -150, 85, -70)}


def bow(s, x, y, colour):
    s.path("M%g %g L%g %g L%g %g Z M%g %g L%g %g L%g %g Z" % (
        x, y, x - 26, y - 16, x - 26, y + 16, x, y, x + 26, y - 16, x + 26, y + 16), fill=colour, stroke=INK, width=5)
    s.circle(x, y, 8, fill=colour, stroke=INK, width=4)


def hat(s, x, y, band):
    s.ellipse(x, y, 46, 12, fill=STRAW_DARK, stroke=INK, width=5)
    s.path("M%g %g C%g %g %g %g %g %g Z" % (x - 28, y, x - 28, y - 44, x + 28, y - 44, x + 28, y),
           fill=STRAW, stroke=INK, width=5)
    s.path("M%g %g C%g %g %g %g %g %g" % (x - 27, y - 10, x - 10, y - 16, x + 10, y - 16, x + 27, y - 10),
           stroke=band, width=8, cap="butt")


def crown(s, x, y, gem):
    pts = [(x - 34, y), (x - 38, y - 40), (x - 18, y - 22), (x, y - 50), (x + 18, y - 22), (x + 38, y - 40), (x + 34, y)]
    s.polygon(pts, fill=s.linear([(0, "#FFE98A"), (1, GOLD_DARK)]), stroke=INK, width=5)
    s.circle(x, y - 12, 7, fill=gem, stroke=INK, width=3)
    for dx in (-38, 0, 38):
        s.circle(x + dx, y - (50 if dx == 0 else 40), 5, fill=GOLD, stroke=INK, width=3)


ACCENT = [RED, ORANGE, GREEN, BLUE, PURPLE, "#E0457B", "#2FB5A8", GOLD_DARK]


def accessory(s, kind, tier, card):
    hx, hy, nx, ny = HEADS[kind]
    accent = ACCENT[(card - 1) % 8]
    if tier == 1:
        bow(s, nx, ny, accent)
    elif tier == 2:
        hat(s, hx, hy + 6, accent)
    elif tier == 3:
        s.circle(hx, hy - 20, 46, fill=s.radial([(0, "#FFF3B0", 0.9), (1, "#FFF3B0", 0)]))
        crown(s, hx, hy + 4, accent)


def number_badge(s, card, scale):
    x, y = SIZE / 2 - 86 * scale - 8, FEET_Y - 24
    s.circle(x, y + 3, 24, fill=SHADOW, fill_opacity=0.25)
    s.circle(x, y, 24, fill=INK)
    s.circle(x, y, 20, fill=GOLD if card > 24 else ORANGE)
    s.text(str(card), x, y, 20 if card < 10 else 17, fill=INK if card > 24 else WHITE, outline=None, weight=0.26)


DRAW = {"Chicken": chicken, "Cow": cow, "Sheep": sheep}


# Degrees the head bows in the eating pose.
NODS = {"Chicken": 58, "Cow": 36, "Sheep": 38}
# How far left of the centre each drawing sits, so a bowed, crowned head stays inside.
SHIFT = {"Chicken": 14, "Cow": 24, "Sheep": 30}


def animal(kind, card, eating=False):
    tier, body, shade, scale = look(card)
    s = Svg(SIZE, SIZE, pivot=(0.5, 0.1))
    s.shadow(SIZE / 2, FEET_Y, 100 * scale, 16 * scale)
    s.begin("translate(%g %g) scale(%s)" % (SIZE / 2 - SHIFT[kind] * scale, FEET_Y, num(scale)))
    DRAW[kind](s, body, shade, NODS[kind] if eating else 0)
    accessory(s, kind, tier, card)
    s.end()  # the head
    s.end()
    number_badge(s, card, scale)
    return s


def sprites():
    out = {}
    for kind in DRAW:
        for card in range(1, CARDS + 1):
            out["%s_%d" % (kind, card)] = animal(kind, card)
            out["%s_%d_eat" % (kind, card)] = animal(kind, card, eating=True)
    return out
