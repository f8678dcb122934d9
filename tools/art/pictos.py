"""Pictograms drawn in a 128 x 128 box; icons place them on discs, badges and buttons."""
from svg import *


def lightning(s, fill=GOLD):
    s.polygon([(74, 8), (30, 70), (60, 70), (48, 120), (98, 50), (66, 50), (82, 8)], fill=fill, stroke=INK, width=6)
    s.polygon([(72, 16), (42, 62), (56, 62)], fill=WHITE, fill_opacity=0.5)


def flask(s):
    s.path("M50 12 L78 12 M54 12 L54 50 L22 104 C18 112 22 118 30 118 L98 118 C106 118 110 112 106 104 L74 50 L74 12",
           fill=WHITE, stroke=INK, width=6)
    s.path("M38 78 L90 78 L104 104 C107 110 104 114 98 114 L30 114 C24 114 21 110 24 104 Z", fill=GREEN)
    s.circle(56, 96, 6, fill=WHITE, fill_opacity=0.7)
    s.circle(72, 86, 4, fill=WHITE, fill_opacity=0.7)


def clipboard(s):
    s.rect(20, 16, 88, 106, 12, fill=WOOD, stroke=INK, width=6)
    s.rect(30, 28, 68, 86, 6, fill=WHITE)
    s.rect(44, 8, 40, 20, 8, fill=GREY, stroke=INK, width=5)
    for y in (48, 72, 96):
        s.path("M38 %g L44 %g L54 %g" % (y, y + 6, y - 6), stroke=GREEN_DARK, width=5)
        s.path("M62 %g L88 %g" % (y, y), stroke=GREY_DARK, width=5)


def trophy(s):
    s.path("M34 26 C10 26 12 62 40 64 M94 26 C118 26 116 62 88 64", stroke=INK, width=8)
    s.path("M34 26 C10 26 12 62 40 64 M94 26 C118 26 116 62 88 64", stroke=GOLD, width=4)
    s.path("M30 14 L98 14 L96 40 C94 66 80 78 64 78 C48 78 34 66 32 40 Z", fill=GOLD, stroke=INK, width=6)
    s.rect(56, 76, 16, 18, fill=GOLD_DARK, stroke=INK, width=5)
    s.rect(36, 92, 56, 24, 6, fill=WOOD, stroke=INK, width=6)
    s.polygon(star_points(64, 40, 16, 7), fill=WHITE, fill_opacity=0.8)


def stall(s):
    s.rect(22, 56, 84, 60, 6, fill=WOOD, stroke=INK, width=6)
    s.rect(36, 72, 56, 44, 4, fill=CREAM)
    s.path("M12 56 L24 20 L104 20 L116 56 Z", fill=WHITE, stroke=INK, width=6)
    for x in (24, 56, 88):
        s.path("M%g 20 L%g 20 L%g 56 L%g 56 Z" % (x, x + 16, x + 20, x + 4), fill=RED)
    s.path("M12 56 C20 68 30 68 38 56 C46 68 56 68 64 56 C72 68 82 68 90 56 C98 68 108 68 116 56",
           fill=RED, stroke=INK, width=5)


def briefcase(s):
    s.rect(44, 16, 40, 26, 10, stroke=INK, width=8)
    s.rect(14, 36, 100, 78, 14, fill=WOOD_DARK, stroke=INK, width=6)
    s.rect(14, 36, 100, 36, 14, fill=WOOD)
    s.rect(54, 62, 20, 18, 4, fill=GOLD, stroke=INK, width=4)


def wheel(s, n=8):
    s.circle(64, 64, 54, fill=GOLD, stroke=INK, width=6)
    colours = [RED, CREAM, ORANGE, CREAM, GREEN, CREAM, BLUE, CREAM]
    for i in range(n):
        a0, a1 = math.radians(i * 360 / n - 90), math.radians((i + 1) * 360 / n - 90)
        s.path("M64 64 L%g %g A46 46 0 0 1 %g %g Z" % (64 + 46 * math.cos(a0), 64 + 46 * math.sin(a0),
                                                       64 + 46 * math.cos(a1), 64 + 46 * math.sin(a1)),
               fill=colours[i % len(colours)])
    s.circle(64, 64, 12, fill=GOLD, stroke=INK, width=5)
    s.polygon([(52, 2), (76, 2), (64, 22)], fill=RED, stroke=INK, width=4)


def hand_coins(s):
    for x, y in ((44, 30), (70, 22), (88, 42)):
        s.circle(x, y, 16, fill=GOLD, stroke=INK, width=5)
    s.path("M10 78 C30 70 48 72 60 80 L88 80 C96 80 96 92 88 92 L62 92 M60 80 C80 78 104 62 114 70 "
           "C120 76 110 86 100 94 C86 106 66 114 46 110 L10 104 Z", fill="#FFD2A8", stroke=INK, width=6)


def hourglass(s, sand=GOLD):
    s.rect(24, 8, 80, 14, 6, fill=WOOD, stroke=INK, width=5)
    s.rect(24, 106, 80, 14, 6, fill=WOOD, stroke=INK, width=5)
    s.path("M34 22 L94 22 C94 48 70 56 70 64 C70 72 94 80 94 106 L34 106 C34 80 58 72 58 64 C58 56 34 48 34 22 Z",
           fill="#DFF3FC", stroke=INK, width=5)
    s.path("M44 36 L84 36 C80 48 66 54 64 60 C62 54 48 48 44 36 Z", fill=sand)
    s.path("M40 102 C44 86 56 82 64 80 C72 82 84 86 88 102 Z", fill=sand)


def clapper(s):
    s.rect(12, 46, 104, 70, 10, fill=INK)
    s.polygon([(12, 24), (108, 8), (112, 30), (16, 46)], fill=WHITE, stroke=INK, width=5)
    for x in (30, 58, 86):
        s.polygon([(x, 20), (x + 14, 18), (x + 4, 40), (x - 10, 42)], fill=INK)
    s.polygon([(52, 62), (52, 102), (86, 82)], fill=WHITE)


def plus(s):
    s.circle(64, 68, 56, fill=GREEN_DARK)
    s.circle(64, 62, 56, fill=GREEN, stroke=INK, width=6)
    s.path("M64 34 L64 90 M36 62 L92 62", stroke=WHITE, width=16)


def cog(s):
    pts = []
    for i in range(16):
        r = 56 if i % 2 == 0 else 44
        a = math.radians(i * 22.5)
        pts.append((64 + r * math.cos(a), 64 + r * math.sin(a)))
    s.polygon(pts, fill=GREY, stroke=INK, width=6)
    s.circle(64, 64, 18, fill=CREAM, stroke=INK, width=6)


def arrow(s, right=True):
    s.circle(64, 70, 56, fill=ORANGE_DARK)
    s.circle(64, 64, 56, fill=ORANGE, stroke=INK, width=6)
    pts = [(36, 52), (66, 52), (66, 34), (96, 64), (66, 94), (66, 76), (36, 76)]
    if not right:
        pts = [(128 - x, y) for x, y in pts]
    s.polygon(pts, fill=WHITE, stroke=INK, width=5)


def swirl(s):
    s.circle(64, 64, 56, fill=s.radial([(0, "#F3E4FF"), (1, PURPLE)]), stroke=INK, width=6)
    s.path("M64 64 C64 56 76 56 76 66 C76 80 54 82 50 66 C44 46 72 36 86 50 C100 64 94 92 70 98 "
           "C44 104 24 86 28 60", stroke=WHITE, width=8)


def check(s):
    s.circle(64, 68, 56, fill=GREEN_DARK)
    s.circle(64, 62, 56, fill=GREEN, stroke=INK, width=6)
    s.path("M36 64 L56 84 L94 42", stroke=WHITE, width=16)


def clock(s):
    s.path("M24 26 L40 12 M104 26 L88 12", stroke=INK, width=12)
    s.circle(64, 68, 50, fill=RED, stroke=INK, width=6)
    s.circle(64, 68, 38, fill=WHITE)
    s.path("M64 68 L64 42 M64 68 L84 78", stroke=INK, width=7)
    s.path("M40 118 L48 106 M88 118 L80 106", stroke=INK, width=8)


def gift(s):
    s.rect(16, 54, 96, 64, 8, fill=RED, stroke=INK, width=6)
    s.rect(10, 38, 108, 24, 8, fill="#F47B62", stroke=INK, width=6)
    s.rect(56, 38, 16, 80, fill=GOLD, stroke=INK, width=4)
    s.path("M64 38 C40 6 20 26 40 38 Z M64 38 C88 6 108 26 88 38 Z", fill=GOLD, stroke=INK, width=5)


def up_arrow(s, fill=GREEN):
    s.polygon([(64, 10), (114, 64), (84, 64), (84, 118), (44, 118), (44, 64), (14, 64)], fill=fill, stroke=INK,
              width=6)
    s.polygon([(64, 22), (96, 56), (76, 56)], fill=WHITE, fill_opacity=0.45)


def reset(s):
    s.path("M100 64 C100 92 82 110 64 110 C40 110 22 92 22 64 C22 38 42 20 66 20", stroke=INK, width=18)
    s.path("M100 64 C100 92 82 110 64 110 C40 110 22 92 22 64 C22 38 42 20 66 20", stroke=ORANGE, width=10)
    s.polygon([(60, 2), (92, 22), (60, 40)], fill=ORANGE, stroke=INK, width=5)
    s.polygon(star_points(64, 66, 22, 10), fill=GOLD, stroke=INK, width=4)


def pointing_hand(s):
    s.path("M52 10 C60 6 68 10 68 20 L68 56 L96 56 C110 56 112 70 104 76 C112 80 110 94 100 96 C106 102 102 114 90 114 "
           "L54 116 C36 116 26 104 26 88 L26 66 C26 58 34 54 40 58 L40 20 C40 14 46 10 52 10 Z",
           fill="#FFD2A8", stroke=INK, width=6)
    s.path("M68 76 L98 76 M68 96 L94 96", stroke=INK, width=4)


def newspaper(s):
    s.rect(14, 20, 100, 90, 8, fill=WHITE, stroke=INK, width=6)
    s.rect(96, 30, 22, 80, 6, fill=CREAM_DARK, stroke=INK, width=5)
    s.rect(26, 32, 64, 16, 4, fill=INK)
    s.rect(26, 58, 28, 36, 4, fill=BLUE)
    for y in (60, 72, 84, 96):
        s.path("M62 %g L88 %g" % (y, y), stroke=GREY_DARK, width=5)


def chest(s, open_=False, eggs=False):
    s.shadow(64, 116, 54, 8)
    s.rect(12, 56, 104, 58, 10, fill=WOOD, stroke=INK, width=6)
    if open_:
        s.path("M16 58 L24 22 L104 22 L112 58 Z", fill=WOOD_DARK, stroke=INK, width=6)
        if eggs:
            for x, y in ((40, 52), (64, 44), (88, 52), (52, 60), (78, 60)):
                s.ellipse(x, y, 13, 16, fill=GOLD, stroke=INK, width=4)
                s.ellipse(x - 4, y - 6, 3, 5, fill=WHITE, fill_opacity=0.8)
    else:
        s.path("M12 58 L12 44 C12 24 28 14 64 14 C100 14 116 24 116 44 L116 58 Z", fill=WOOD_DARK, stroke=INK, width=6)
    s.rect(12, 54, 104, 12, fill=GOLD, stroke=INK, width=4)
    for x in (30, 98):
        s.rect(x - 6, 14 if not open_ else 56, 12, 100 - (0 if not open_ else 42), fill=GOLD, stroke=INK, width=4)
    s.rect(54, 58, 20, 24, 5, fill=GOLD, stroke=INK, width=4)
    s.circle(64, 68, 4, fill=INK)


def coin_heap(s):
    for x, y in ((24, 100), (48, 104), (72, 104), (96, 100), (36, 86), (60, 88), (84, 86), (48, 70), (72, 70),
                 (60, 54)):
        s.ellipse(x, y, 22, 12, fill=GOLD_DARK, stroke=INK, width=4)
        s.ellipse(x, y - 3, 18, 8, fill=GOLD)
    s.circle(88, 44, 22, fill=GOLD, stroke=INK, width=5)
    s.circle(88, 44, 13, stroke=GOLD_DARK, width=4)


def magnet(s):
    s.path("M24 24 L24 64 C24 90 42 108 64 108 C86 108 104 90 104 64 L104 24", stroke=INK, width=34, cap="butt")
    s.path("M24 24 L24 64 C24 90 42 108 64 108 C86 108 104 90 104 64 L104 24", stroke=RED, width=24, cap="butt")
    s.rect(10, 12, 28, 26, 4, fill="#E6E6E6", stroke=INK, width=5)
    s.rect(90, 12, 28, 26, 4, fill="#E6E6E6", stroke=INK, width=5)


def price_tag(s):
    s.path("M60 12 L112 12 L112 64 L60 116 L12 68 Z", fill=GOLD, stroke=INK, width=6)
    s.circle(92, 32, 8, fill=CREAM, stroke=INK, width=4)
    s.text("+", 60, 66, 34, fill=WHITE, outline=INK)


def gear(s):
    cog(s)
    s.rect(20, 96, 88, 20, 10, fill=WOOD_DARK, stroke=INK, width=5)


def sack(s):
    s.path("M44 30 C30 50 14 70 14 90 C14 112 34 120 64 120 C94 120 114 112 114 90 C114 70 98 50 84 30 Z",
           fill="#D9B27A", stroke=INK, width=6)
    s.path("M40 30 L88 30 L80 14 L48 14 Z", fill="#C89A5E", stroke=INK, width=5)
    s.path("M40 30 L88 30", stroke=RED, width=8)
    for x, y in ((48, 80), (64, 74), (80, 82), (58, 96), (74, 98)):
        s.ellipse(x, y, 6, 4, fill=STRAW)


def dog(s):
    s.ellipse(30, 56, 16, 30, fill=WOOD_DARK, stroke=INK, width=5)
    s.ellipse(98, 56, 16, 30, fill=WOOD_DARK, stroke=INK, width=5)
    s.circle(64, 64, 42, fill=WOOD, stroke=INK, width=6)
    s.ellipse(64, 86, 24, 18, fill=CREAM, stroke=INK, width=4)
    s.ellipse(64, 78, 10, 7, fill=INK)
    s.circle(48, 56, 6, fill=INK)
    s.circle(80, 56, 6, fill=INK)
    s.path("M58 96 C62 104 66 104 70 96", stroke=INK, width=4)


def cup(s):
    s.path("M92 58 C118 58 118 94 90 92", stroke=INK, width=10)
    s.path("M20 44 L100 44 L94 104 C92 114 84 118 76 118 L44 118 C36 118 28 114 26 104 Z", fill=RED, stroke=INK,
           width=6)
    s.ellipse(60, 46, 38, 8, fill="#6B3E1E")
    for x in (44, 62, 80):
        s.path("M%g 32 C%g 24 %g 18 %g 10" % (x, x - 6, x + 6, x), stroke=GREY, width=5)


def scroll(s, seal=RED):
    s.rect(22, 18, 84, 94, 8, fill=CREAM, stroke=INK, width=6)
    s.rect(14, 10, 100, 18, 9, fill=CREAM_DARK, stroke=INK, width=5)
    s.rect(14, 102, 100, 18, 9, fill=CREAM_DARK, stroke=INK, width=5)
    for y in (42, 56, 70):
        s.path("M36 %g L92 %g" % (y, y), stroke=GREY_DARK, width=4)
    s.circle(84, 90, 14, fill=seal, stroke=INK, width=4)


def treasure_map(s):
    s.polygon([(10, 24), (44, 12), (84, 24), (118, 12), (118, 104), (84, 116), (44, 104), (10, 116)], fill=CREAM,
              stroke=INK, width=6)
    s.path("M44 12 L44 104 M84 24 L84 116", stroke=CREAM_DARK, width=4)
    s.path("M24 92 C40 70 56 96 70 70 C78 56 88 52 96 46", stroke=RED, width=4)
    s.path("M88 34 L104 50 M104 34 L88 50", stroke=RED, width=7)


def piggy(s):
    s.ellipse(60, 70, 48, 38, fill=PINK, stroke=INK, width=6)
    s.polygon([(34, 40), (42, 18), (56, 36)], fill=PINK, stroke=INK, width=5)
    s.rect(34, 96, 16, 22, 5, fill=PINK, stroke=INK, width=5)
    s.rect(70, 96, 16, 22, 5, fill=PINK, stroke=INK, width=5)
    s.ellipse(108, 72, 12, 16, fill="#F58FA5", stroke=INK, width=5)
    s.circle(84, 56, 5, fill=INK)
    s.rect(48, 34, 26, 8, 4, fill=INK)
    s.circle(60, 16, 12, fill=GOLD, stroke=INK, width=4)


def scales(s):
    s.path("M64 16 L64 104 M24 34 L104 34", stroke=INK, width=8)
    s.path("M64 16 L64 104 M24 34 L104 34", stroke=GOLD, width=4)
    for x in (24, 104):
        s.path("M%g 34 L%g 70 M%g 34 L%g 70" % (x, x - 18, x, x + 18), stroke=INK, width=3)
        s.path("M%g 70 C%g 88 %g 88 %g 70 Z" % (x - 22, x - 14, x + 14, x + 22), fill=GOLD, stroke=INK, width=5)
    s.rect(36, 104, 56, 14, 6, fill=GOLD_DARK, stroke=INK, width=5)
    s.circle(64, 16, 8, fill=GOLD, stroke=INK, width=4)


def horseshoe(s):
    s.path("M30 110 L24 60 C20 30 40 14 64 14 C88 14 108 30 104 60 L98 110", stroke=INK, width=30)
    s.path("M30 110 L24 60 C20 30 40 14 64 14 C88 14 108 30 104 60 L98 110", stroke=GOLD, width=20)
    for x, y in ((26, 84), (24, 54), (38, 28), (102, 84), (104, 54), (90, 28)):
        s.circle(x, y, 3.5, fill=INK)


def helping_hand(s):
    hand_coins(s)


def flower(s):
    s.path("M64 70 L64 122", stroke=GREEN_DARK, width=8)
    s.ellipse(44, 100, 16, 8, fill=GREEN, stroke=INK, width=4)
    for i in range(6):
        a = math.radians(i * 60)
        s.circle(64 + 24 * math.cos(a), 50 + 24 * math.sin(a), 16, fill=PINK, stroke=INK, width=4)
    s.circle(64, 50, 14, fill=GOLD, stroke=INK, width=4)


def mill(s):
    s.rect(30, 46, 56, 72, 6, fill=WOOD, stroke=INK, width=6)
    s.polygon([(24, 48), (58, 18), (92, 48)], fill=RED, stroke=INK, width=6)
    s.circle(92, 84, 30, fill=WOOD_DARK, stroke=INK, width=6)
    for i in range(8):
        a = math.radians(i * 45)
        s.path("M92 84 L%g %g" % (92 + 28 * math.cos(a), 84 + 28 * math.sin(a)), stroke=INK, width=4)
    s.path("M4 118 C30 108 60 124 124 112", stroke=BLUE, width=8)


def lantern(s):
    s.path("M48 22 C48 8 80 8 80 22", stroke=INK, width=6)
    s.rect(38, 22, 52, 12, 4, fill=GREY_DARK, stroke=INK, width=5)
    s.rect(34, 34, 60, 70, 12, fill="#FFE89A", stroke=INK, width=6)
    s.ellipse(64, 70, 14, 22, fill=ORANGE)
    s.ellipse(64, 76, 7, 12, fill=WHITE)
    s.rect(38, 104, 52, 14, 4, fill=GREY_DARK, stroke=INK, width=5)
    s.path("M34 52 L94 52 M34 86 L94 86", stroke=GREY_DARK, width=4)


def well(s):
    s.rect(24, 70, 80, 46, 8, fill=GREY, stroke=INK, width=6)
    s.path("M24 86 L104 86 M52 70 L52 86 M80 86 L80 116", stroke=GREY_DARK, width=4)
    s.path("M30 70 L30 30 M98 70 L98 30", stroke=INK, width=8)
    s.polygon([(14, 34), (64, 6), (114, 34)], fill=WOOD_DARK, stroke=INK, width=6)
    s.rect(54, 40, 20, 20, 4, fill=WOOD, stroke=INK, width=4)
    s.path("M64 30 L64 40", stroke=INK, width=3)


def golden_egg(s):
    s.path("M64 10 C92 10 106 62 106 80 C106 104 88 118 64 118 C40 118 22 104 22 80 C22 62 36 10 64 10 Z",
           fill=s.linear([(0, "#FFF0A0"), (1, GOLD_DARK)], 0.2, 0, 0.8, 1), stroke=INK, width=6)
    s.ellipse(48, 42, 8, 14, fill=WHITE, fill_opacity=0.8)
    s.polygon(star_points(92, 24, 12, 4, 4), fill=WHITE, stroke=GOLD_DARK, width=2)


def charter(s):
    scroll(s, GOLD)
    s.polygon([(30, 110), (38, 126), (44, 110)], fill=RED)
