"""The factory scene: backdrops, floor rooms, belts, collector, nests, portal; and effects."""
from svg import *

# Backdrop per world: sky top, sky bottom, far hills, near hills, accent.
WORLDS = {
    100: ("#8FD3F7", "#E3F5FC", "#9ED67A", "#6BBF3B", "#FFE07A"),  # Sunny Meadow
    101: ("#86C9E8", "#DDF1F2", "#7CC7A8", "#3E9E7E", "#7FD0E8"),  # Willow Creek
    102: ("#A9C8EE", "#F1F6FC", "#DDE8F4", "#B7CCE4", "#FFFFFF"),  # Frost Hollow
    103: ("#F7B668", "#FDE7C2", "#F2C27A", "#E09A4A", "#FFF1B0"),  # Golden Dunes
}


def sky(world):
    top, bottom, far, near, accent = WORLDS[world]
    s = Svg(1080, 1920)
    s.rect(0, 0, 1080, 1920, fill=s.linear([(0, top), (1, bottom)]))
    s.circle(860, 260, 150, fill=s.radial([(0, "#FFF6C8", 0.9), (1, "#FFF6C8", 0)]))
    s.circle(860, 260, 80, fill="#FFE38A" if world != 102 else "#FFFFFF")
    for cx, cy, k in ((220, 320, 1.0), (640, 520, 0.8), (300, 760, 0.7)):
        for dx, dy, r in ((-60, 10, 50), (0, -20, 70), (70, 5, 55), (20, 30, 50)):
            s.circle(cx + dx * k, cy + dy * k, r * k, fill=WHITE, fill_opacity=0.85)
    s.path("M0 1300 C200 1180 380 1220 560 1280 C760 1180 920 1190 1080 1260 L1080 1920 L0 1920 Z", fill=far)
    s.path("M0 1480 C240 1390 460 1420 640 1470 C820 1400 960 1410 1080 1450 L1080 1920 L0 1920 Z", fill=near)
    if world == 101:
        s.path("M0 1700 C300 1640 700 1760 1080 1680 L1080 1760 C700 1840 300 1720 0 1780 Z", fill=accent)
    if world == 102:
        for x, y in ((120, 200), (400, 120), (980, 540), (180, 980), (700, 900), (520, 1160), (900, 1100)):
            s.circle(x, y, 10, fill=WHITE, fill_opacity=0.9)
    if world == 103:
        s.path("M100 1480 L130 1380 L160 1480 Z M880 1450 L905 1370 L930 1450 Z", fill="#B9782E")
    if world == 100:
        for x, y in ((120, 1620), (260, 1700), (820, 1640), (960, 1740), (540, 1760)):
            s.circle(x, y, 12, fill=accent)
            s.circle(x, y, 5, fill=ORANGE)
    return s


ROOMS = {"chicken": ("#F6D58A", "#D9A94E"), "cow": ("#E9866A", "#B8543A"), "sheep": ("#A9C9E6", "#6E97BF")}


ROOM_WIDTH = 790  # the two columns of rooms leave the chute between them in view


def floor_room(kind, variant):
    wall, plank = ROOMS[kind]
    if variant == 2:
        wall, plank = mix(wall, INK, 0.08), mix(plank, INK, 0.08)
    w, mid = ROOM_WIDTH, ROOM_WIDTH / 2
    s = Svg(w, 240, pivot=(0.5, 0))
    s.rect(0, 0, w, 240, 18, fill=INK)
    s.rect(8, 8, w - 16, 200, 12, fill=s.linear([(0, mix(wall, WHITE, 0.2)), (1, wall)]))
    for x in range(8, w - 8, 74):
        s.path("M%g 10 L%g 206" % (x, x), stroke=plank, width=3, opacity=0.6)
    s.rect(mid - 70, 36, 140, 88, 14, fill=INK)
    s.rect(mid - 62, 44, 124, 72, 9, fill="#CDEBFA")
    s.path("M%g 44 L%g 116 M%g 80 L%g 80" % (mid, mid, mid - 62, mid + 62), stroke=INK, width=6)
    s.rect(8, 188, w - 16, 44, 8, fill=STRAW_DARK)
    s.rect(8, 188, w - 16, 14, 6, fill=STRAW)
    for x in range(30, w - 20, 46):
        s.path("M%g 214 L%g 200" % (x, x + 10), stroke=STRAW, width=4)
    s.rect(0, 0, 28, 240, 10, fill=WOOD_DARK)
    s.rect(w - 28, 0, 28, 240, 10, fill=WOOD_DARK)
    s.rect(0, 0, w, 16, 8, fill=WOOD_DARK)
    return s


CHUTE_SLATS = 12


def chute():
    # One stretch of the wooden trough the goods roll down, seen from the camera: two rails
    # and a bed of slats; stretches laid end to end join seamlessly.
    w, h = 120, 255
    s = Svg(w, h, pivot=(0.5, 0))
    s.rect(14, 0, w - 28, h, fill=s.linear([(0, "#B98A5A"), (0.5, "#D6A874"), (1, "#B98A5A")], 0, 0, 1, 0))
    step = h / CHUTE_SLATS
    for k in range(CHUTE_SLATS):
        s.rect(14, k * step + step - 4, w - 28, 4, fill=WOOD_DARK, fill_opacity=0.55)
    for x in (0, w - 16):
        s.rect(x, 0, 16, h, fill=WOOD_DARK)
        s.rect(x + 4, 0, 8, h, fill=WOOD)
        s.path("M%g 0 L%g %g M%g 0 L%g %g" % (x + 1.5, x + 1.5, h, x + 14.5, x + 14.5, h), stroke=INK, width=3)
    return s


def floor_locked():
    s = Svg(900, 240, pivot=(0.5, 0))
    s.rect(0, 0, 900, 240, 18, fill=INK)
    s.rect(8, 8, 884, 224, 12, fill="#8A6A4E")
    for y in range(20, 230, 44):
        s.rect(16, y, 868, 34, 8, fill="#A8825F")
    s.path("M60 40 L840 200 M60 200 L840 40", stroke=WOOD_DARK, width=30)
    s.path("M60 40 L840 200 M60 200 L840 40", stroke=WOOD, width=20)
    for x in range(0, 900, 60):
        s.polygon([(x, 0), (x + 30, 0), (x + 14, 16), (x - 16, 16)], fill=GOLD)
    return s


def roof():
    s = Svg(960, 200, pivot=(0.5, 0))
    s.path("M40 196 L200 20 L760 20 L920 196 Z", fill=RED_DARK, stroke=INK, width=8)
    s.path("M70 180 L214 34 L746 34 L890 180 Z", fill=s.linear([(0, "#F07A5C"), (1, RED)]))
    for y in range(60, 180, 36):
        s.path("M%g %g L%g %g" % (200 - (y - 20) * 0.9, y, 760 + (y - 20) * 0.9, y), stroke=RED_DARK, width=4)
    s.rect(0, 176, 960, 24, 12, fill=CREAM, stroke=INK, width=6)
    s.circle(480, 90, 40, fill=CREAM, stroke=INK, width=6)
    s.path("M452 62 L508 118 M508 62 L452 118", stroke=WOOD_DARK, width=8)
    return s


def ground():
    s = Svg(1080, 160, pivot=(0.5, 1))
    s.rect(0, 30, 1080, 130, fill="#9B6A3C")
    s.path("M0 20 C180 0 360 36 540 16 C720 0 900 30 1080 12 L1080 70 L0 70 Z", fill=GREEN)
    s.rect(0, 60, 1080, 14, fill=GREEN_DARK)
    for x in range(40, 1080, 160):
        s.ellipse(x, 110, 22, 10, fill="#7D5230")
    return s


BELTS = [  # surface, rim, roller
    ("#8E6A4A", WOOD_DARK, WOOD),
    ("#5E8FC9", BLUE_DARK, "#BFD8EE"),
    ("#8C939B", "#5B6168", "#D5DADF"),
    ("#B98A3E", "#7D5A22", "#F0C46A"),
    ("#F2B92E", GOLD_DARK, "#FFF0A8"),
]


def belt(stage):
    surface, rim, roller = BELTS[stage]
    s = Svg(480, 64, pivot=(0.5, 0.5), border=(48, 0, 48, 0))
    s.rect(0, 10, 480, 48, 24, fill=SHADOW, fill_opacity=0.2)
    s.rect(0, 4, 480, 48, 24, fill=rim, stroke=INK, width=5)
    s.rect(10, 12, 460, 18, 9, fill=surface)
    for x in range(60, 430, 40):
        s.path("M%g 14 L%g 28" % (x, x - 8), stroke=rim, width=4)
    for cx in (28, 452):
        s.circle(cx, 30, 20, fill=roller, stroke=INK, width=5)
        s.circle(cx, 30, 6, fill=INK)
    if stage >= 3:
        for x in (120, 240, 360):
            s.circle(x, 42, 5, fill="#FFF0A8", stroke=INK, width=2)
    return s


def collector():
    s = Svg(240, 180, pivot=(0.5, 0))
    s.shadow(120, 172, 110, 10)
    s.path("M10 20 L230 20 L190 70 L50 70 Z", fill=GREY, stroke=INK, width=6)
    s.path("M24 28 L216 28 L186 62 L54 62 Z", fill="#8F867B")
    s.rect(30, 68, 180, 104, 14, fill=WOOD, stroke=INK, width=6)
    for y in (96, 126):
        s.rect(30, y, 180, 8, fill=WOOD_DARK)
    s.path("M30 68 L210 172 M210 68 L30 172", stroke=WOOD_DARK, width=6, opacity=0.6)
    return s


def nest(active):
    s = Svg(200, 120, pivot=(0.5, 0.2))
    if active:
        s.ellipse(100, 70, 100, 50, fill=s.radial([(0.5, "#FFF3A0", 0.9), (1, "#FFF3A0", 0)]))
    s.shadow(100, 100, 90, 14)
    s.ellipse(100, 74, 84, 30, fill=STRAW_DARK, stroke=INK, width=6)
    s.ellipse(100, 66, 66, 16, fill="#8E6326")
    for x in range(30, 180, 18):
        s.path("M%g 78 C%g 60 %g 60 %g 90" % (x, x + 10, x + 20, x + 26), stroke=STRAW, width=4)
    if active:
        s.ellipse(100, 74, 84, 30, stroke="#FFE04A", width=5)
    return s


def nest_egg():
    s = Svg(96, 112, pivot=(0.5, 0.1))
    s.shadow(48, 100, 30, 6)
    s.path("M48 6 C74 6 86 50 86 68 C86 90 70 102 48 102 C26 102 10 90 10 68 C10 50 22 6 48 6 Z",
           fill=s.linear([(0, "#FFFDF6"), (1, "#F0DDBE")], 0.2, 0, 0.8, 1), stroke=INK, width=5)
    for x, y, r in ((34, 40, 7), (60, 34, 5), (64, 66, 8), (30, 74, 6)):
        s.circle(x, y, r, fill="#7CC7E8")
    s.path("M20 58 L32 50 L42 60 L54 48 L64 58 L76 50", stroke=INK, width=4)
    s.ellipse(32, 28, 6, 10, fill=WHITE, fill_opacity=0.7)
    return s


def nest_bar(fill):
    s = Svg(160, 28, border=(14, 14, 14, 14))
    if fill:
        s.rect(0, 0, 160, 28, 14, fill=GOLD_DARK)
        s.rect(0, 0, 160, 23, 12, fill=s.linear([(0, "#FFE98A"), (1, GOLD)]))
        s.rect(10, 4, 140, 6, 3, fill=WHITE, fill_opacity=0.5)
    else:
        s.rect(0, 0, 160, 28, 14, fill=INK)
        s.rect(3, 3, 154, 22, 11, fill="#7A5233")
    return s


def spawn_area():
    s = Svg(1000, 300, pivot=(0.5, 0))
    s.rect(0, 40, 1000, 260, 40, fill=s.linear([(0, "#A6DA7E"), (1, "#7CC653")]))
    for x in range(30, 1000, 120):
        s.rect(x, 0, 24, 90, 8, fill=WOOD, stroke=INK, width=5)
    s.rect(10, 22, 980, 18, 8, fill=WOOD, stroke=INK, width=5)
    s.rect(10, 58, 980, 18, 8, fill=WOOD, stroke=INK, width=5)
    for x, y in ((120, 200), (380, 250), (640, 190), (880, 240)):
        s.path("M%g %g L%g %g M%g %g L%g %g" % (x, y, x - 8, y - 16, x, y, x + 8, y - 18),
               stroke=GREEN_DARK, width=4)
    return s


def portal():
    s = Svg(320, 400, pivot=(0.5, 0))
    s.shadow(160, 388, 140, 12)
    s.path("M30 390 L30 160 C30 60 290 60 290 160 L290 390 Z", fill=s.linear([(0, "#B08CE8"), (1, PURPLE_DARK)]),
           stroke=INK, width=8)
    s.path("M62 390 L62 170 C62 96 258 96 258 170 L258 390 Z",
           fill=s.radial([(0, "#FFF6FF"), (0.45, "#D6B4FF"), (1, "#6B43A6")], 0.5, 0.55, 0.6))
    for r, a in ((70, 0.5), (44, 0.6)):
        s.path("M160 %g C%g %g %g %g %g %g" % (250 - r, 160 + r, 250 - r, 160 + r, 250 + r, 160 - r * 0.4, 250 + r),
               stroke=WHITE, width=6, opacity=a)
    for x, y in ((40, 150), (280, 150), (160, 70)):
        s.polygon(star_points(x, y, 16, 6, 4), fill=GOLD, stroke=INK, width=3)
    return s


def shadow():
    s = Svg(160, 48)
    s.shadow(80, 24, 78, 22, 0.35)
    return s


def sprites():
    out = {"sky_%d" % w: sky(w) for w in WORLDS}
    for kind in ROOMS:
        for variant in (1, 2):
            out["floor_%s_%d" % (kind, variant)] = floor_room(kind, variant)
    out.update({
        "floor_locked": floor_locked(), "roof": roof(), "ground": ground(), "collector": collector(),
        "chute": chute(),
        "nest": nest(False), "nest_active": nest(True), "nest_egg": nest_egg(),
        "nest_bar_bg": nest_bar(False), "nest_bar_fill": nest_bar(True), "spawn_area": spawn_area(),
        "portal": portal(), "shadow": shadow(),
    })
    for stage in range(len(BELTS)):
        out["belt_stage_%d" % stage] = belt(stage)
    return out


# Effects -------------------------------------------------------------------------------

def coin(size, edge=False):
    s = Svg(size, size)
    c, r = size / 2, size / 2 - 2
    if edge:
        s.rect(c - r * 0.28, 2, r * 0.56, size - 4, r * 0.28, fill=GOLD_DARK, stroke=INK, width=size / 20)
        s.rect(c - r * 0.1, 6, r * 0.2, size - 12, r * 0.1, fill=GOLD)
        return s
    s.circle(c, c, r, fill=GOLD_DARK, stroke=INK, width=size / 24)
    s.circle(c, c - size * 0.03, r * 0.86, fill=s.linear([(0, "#FFE98A"), (1, GOLD)]))
    s.circle(c, c, r * 0.6, stroke=GOLD_DARK, width=size / 16)
    s.rect(c - size * 0.06, c - r * 0.38, size * 0.12, r * 0.76, size * 0.06, fill=GOLD_DARK)
    s.ellipse(c - r * 0.4, c - r * 0.45, r * 0.18, r * 0.12, fill=WHITE, fill_opacity=0.8)
    return s


def diamond(size):
    s = Svg(size, size)
    k = size / 96.0
    pts = lambda p: [(x * k, y * k) for x, y in p]
    s.polygon(pts([(24, 14), (72, 14), (92, 38), (48, 88), (4, 38)]), fill=BLUE_DARK, stroke=INK, width=4 * k)
    s.polygon(pts([(26, 18), (70, 18), (86, 38), (10, 38)]), fill="#9DE3FF")
    s.polygon(pts([(10, 40), (86, 40), (48, 84)]), fill=s.linear([(0, "#6BD0FF"), (1, BLUE)]))
    s.polygon(pts([(30, 40), (66, 40), (48, 84)]), fill="#B8ECFF", fill_opacity=0.6)
    s.polygon(pts([(30, 20), (40, 20), (32, 34), (20, 34)]), fill=WHITE, fill_opacity=0.85)
    return s


def sparkle():
    s = Svg(128, 128)
    s.circle(64, 64, 60, fill=s.radial([(0, "#FFF7C0", 0.9), (1, "#FFF7C0", 0)]))
    s.polygon(star_points(64, 64, 58, 12, 4), fill=WHITE, stroke=GOLD, width=3)
    s.polygon(star_points(64, 64, 32, 8, 4, -45), fill="#FFF3A0")
    return s


def small_star():
    s = Svg(32, 32)
    s.polygon(star_points(16, 16, 15, 6, 5), fill=GOLD, stroke=INK, width=2)
    return s


def puff():
    s = Svg(96, 96)
    for x, y, r in ((30, 56, 22), (50, 40, 26), (68, 58, 20), (48, 64, 22)):
        s.circle(x, y, r, fill=WHITE, fill_opacity=0.9)
    s.circle(44, 38, 8, fill=WHITE)
    return s


def glow():
    s = Svg(128, 128)
    s.circle(64, 64, 64, fill=s.radial([(0, "#FFF3B0", 0.95), (0.5, "#FFD45A", 0.5), (1, "#FFB020", 0)]))
    return s


def fx():
    return {"coin": coin(64), "coin_side": coin(64, True), "diamond": diamond(64), "earn_coin": coin(48),
            "sparkle": sparkle(), "star": small_star(), "puff": puff(), "glow": glow()}
