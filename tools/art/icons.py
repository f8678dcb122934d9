"""Interface icons: currencies, rewards, medals, boosts, research, CEOs, guides, shop, spin, HUD."""
from svg import *
import pictos as p
from animals import chicken
from world import coin, diamond


def place(s, draw, x, y, size, *args):
    """Draws a 128-box pictogram into the square at x, y of the given size."""
    s.begin("translate(%s %s) scale(%s)" % (num(x), num(y), num(size / 128.0)))
    draw(s, *args)
    s.end()


def plain(size, draw, *args, pad=6):
    s = Svg(size, size)
    s.shadow(size / 2, size - pad - 2, size * 0.36, size * 0.06)
    place(s, draw, pad, pad, size - 2 * pad, *args)
    return s


def on_disc(draw, face, dark, size=128, inner=0.62, *args):
    s = Svg(size, size)
    c = size / 2
    s.circle(c, c + 4, c - 4, fill=SHADOW, fill_opacity=0.22)
    s.circle(c, c, c - 4, fill=dark)
    s.circle(c, c - 3, c - 10, fill=s.linear([(0, mix(face, WHITE, 0.3)), (1, face)]))
    k = size * inner
    place(s, draw, c - k / 2, c - k / 2 - 2, k, *args)
    return s


# Currencies and rewards -----------------------------------------------------------------

def energy():
    return on_disc(p.lightning, ORANGE, ORANGE_DARK, 128, 0.7, "#FFF3A0")


def tip_button():
    s = Svg(112, 112)
    s.circle(56, 60, 52, fill=GOLD_DARK)
    s.circle(56, 56, 52, fill=WHITE)
    s.circle(56, 56, 46, fill=s.linear([(0, "#FFE98A"), (1, GOLD)]))
    s.text("!", 56, 56, 58, fill=WHITE, outline=INK, weight=0.28)
    return s


def balloon(cargo, colour):
    s = Svg(192, 224, pivot=(0.5, 0.5))
    s.path("M66 118 L80 160 M126 118 L112 160", stroke=INK, width=4)
    s.path("M96 8 C146 8 168 44 168 74 C168 106 130 124 100 128 L92 128 C62 124 24 106 24 74 C24 44 46 8 96 8 Z",
           fill=s.linear([(0, mix(colour, WHITE, 0.35)), (1, colour)]), stroke=INK, width=6)
    s.path("M96 10 C76 30 70 100 94 128 M96 10 C116 30 122 100 98 128", stroke=mix(colour, INK, 0.3), width=4)
    s.ellipse(62, 48, 12, 20, fill=WHITE, fill_opacity=0.5)
    s.rect(56, 150, 80, 66, 12, fill=WOOD, stroke=INK, width=6)
    place(s, cargo, 66, 136, 60)
    return s


def bonus_5b():
    s = Svg(160, 160)
    s.shadow(80, 148, 60, 8)
    place(s, p.magnet, 14, 30, 92)
    for x, y in ((118, 40), (132, 84), (110, 118)):
        s.circle(x, y, 16, fill=GOLD, stroke=INK, width=4)
        s.circle(x, y, 8, stroke=GOLD_DARK, width=3)
    return s


MEDALS = [("#E0995A", "#9C5A24")] * 3 + [("#E4E9EE", "#8C98A4")] * 3 + [(GOLD, GOLD_DARK)] * 3 + [
    ("#FF6A88", "#B0213F")]


def medal(n):
    face, dark = MEDALS[n - 1]
    s = Svg(128, 144)
    ribbon = [BLUE, RED, GREEN, PURPLE][(n - 1) // 3]
    s.polygon([(30, 0), (58, 0), (72, 60), (44, 60)], fill=ribbon, stroke=INK, width=5)
    s.polygon([(98, 0), (70, 0), (56, 60), (84, 60)], fill=mix(ribbon, INK, 0.2), stroke=INK, width=5)
    s.circle(64, 96, 46, fill=SHADOW, fill_opacity=0.2)
    s.circle(64, 92, 46, fill=dark, stroke=INK, width=5)
    s.circle(64, 90, 36, fill=s.linear([(0, mix(face, WHITE, 0.4)), (1, face)]))
    if n == 10:
        for x in (26, 102):
            s.polygon(star_points(x, 58, 12, 5), fill=GOLD, stroke=INK, width=3)
    s.text(str(n), 64, 90, 40 if n < 10 else 34, fill=WHITE, outline=INK)
    return s


def star(filled):
    s = Svg(64, 64)
    pts = star_points(32, 34, 30, 13)
    if filled:
        s.polygon(star_points(32, 37, 30, 13), fill=SHADOW, fill_opacity=0.2)
        s.polygon(pts, fill=s.linear([(0, "#FFE98A"), (1, GOLD)]), stroke=INK, width=4)
    else:
        s.polygon(pts, fill=INK, fill_opacity=0.25, stroke=INK, width=4)
    return s


# Boosts: the badge warms from green to red with the multiplier. It carries no number: the
# shop writes the multiplier on the plate under it.
BOOSTS = [2, 4, 5, 10, 20, 50, 100, 500, 1000]
BOOST_COLOURS = [GREEN, "#A7C83A", GOLD, ORANGE, "#F27A2A", RED, "#E0457B", PURPLE, "#6B43A6"]


def boost(i):
    face = BOOST_COLOURS[i]
    s = Svg(128, 128)
    s.rect(6, 10, 116, 116, 30, fill=SHADOW, fill_opacity=0.22)
    s.rect(6, 6, 116, 114, 30, fill=mix(face, INK, 0.35))
    s.rect(12, 10, 104, 102, 26, fill=s.linear([(0, mix(face, WHITE, 0.3)), (1, face)]))
    place(s, p.lightning, 18, 12, 92, GOLD)
    return s


def timewarp(hours):
    s = on_disc(p.hourglass, BLUE, BLUE_DARK, 128, 0.6)
    label = "%dh" % hours
    s.rect(30, 84, 68, 34, 17, fill=WHITE, stroke=INK, width=4)
    s.text(label, 64, 101, 20, fill=ORANGE, outline=INK)
    return s


# CEO portraits ----------------------------------------------------------------------------

def frame(draw):
    s = Svg(160, 160)
    s.circle(80, 84, 74, fill=SHADOW, fill_opacity=0.22)
    s.circle(80, 80, 74, fill=GOLD_DARK, stroke=INK, width=5)
    s.circle(80, 80, 64, fill=s.linear([(0, "#FFF7E0"), (1, "#F7D9A4")]))
    s.begin("translate(16 16)")
    draw(s)
    s.end()
    return s


def face(s, skin, x=64, y=66, r=34):
    s.circle(x, y, r, fill=skin, stroke=INK, width=5)
    s.circle(x - 12, y - 4, 5, fill=INK)
    s.circle(x + 12, y - 4, 5, fill=INK)
    s.path("M%g %g C%g %g %g %g %g %g" % (x - 10, y + 12, x - 4, y + 18, x + 4, y + 18, x + 10, y + 12),
           stroke=INK, width=4)
    s.circle(x - 20, y + 8, 6, fill=PINK, fill_opacity=0.7)
    s.circle(x + 20, y + 8, 6, fill=PINK, fill_opacity=0.7)


def hen(s, body=WHITE, glasses=True, comb=RED, big=False):
    s.path("M48 34 C46 %g 62 %g 64 30 C66 %g 84 %g 80 34" % (10 - big * 10, 8 - big * 10, 6 - big * 10, 10 - big * 10),
           fill=comb, stroke=INK, width=5)
    s.circle(64, 64, 34, fill=body, stroke=INK, width=5)
    s.polygon([(58, 70), (70, 70), (64, 86)], fill=ORANGE, stroke=INK, width=4)
    s.path("M62 86 C56 98 70 100 66 88", fill=RED, stroke=INK, width=3)
    s.circle(50, 58, 5, fill=INK)
    s.circle(78, 58, 5, fill=INK)
    if glasses:
        s.circle(50, 58, 11, stroke=INK, width=4)
        s.circle(78, 58, 11, stroke=INK, width=4)
        s.path("M61 58 L67 58", stroke=INK, width=4)


def bull(s, body="#B98F55", flower=False):
    s.path("M34 40 C20 28 22 14 30 12 M94 40 C108 28 106 14 98 12", stroke=INK, width=10)
    s.path("M34 40 C20 28 22 14 30 12 M94 40 C108 28 106 14 98 12", stroke="#FFF2D0", width=5)
    s.ellipse(28, 52, 14, 8, fill=body, stroke=INK, width=4)
    s.ellipse(100, 52, 14, 8, fill=body, stroke=INK, width=4)
    s.rect(36, 30, 56, 70, 26, fill=body, stroke=INK, width=5)
    s.rect(34, 72, 60, 36, 18, fill=PINK, stroke=INK, width=5)
    s.ellipse(54, 88, 4, 6, fill=INK)
    s.ellipse(74, 88, 4, 6, fill=INK)
    s.circle(52, 54, 5, fill=INK)
    s.circle(76, 54, 5, fill=INK)
    if flower:
        for i in range(5):
            a = math.radians(i * 72)
            s.circle(92 + 9 * math.cos(a), 32 + 9 * math.sin(a), 7, fill=PINK, stroke=INK, width=2)
        s.circle(92, 32, 5, fill=GOLD)
    else:
        s.polygon([(58, 108), (70, 108), (74, 124), (64, 128), (54, 124)], fill=RED, stroke=INK, width=4)


def ewe(s, wool=WHITE, horns=False, beard=False, pearls=False):
    if horns:
        s.path("M46 36 C30 20 18 36 30 46 M82 36 C98 20 110 36 98 46", stroke=INK, width=10)
        s.path("M46 36 C30 20 18 36 30 46 M82 36 C98 20 110 36 98 46", stroke=GREY, width=5)
    s.ellipse(30, 60, 14, 8, fill="#5A4636", stroke=INK, width=4)
    s.ellipse(98, 60, 14, 8, fill="#5A4636", stroke=INK, width=4)
    s.ellipse(64, 68, 28, 34, fill="#5A4636" if not horns else "#E8DCC8", stroke=INK, width=5)
    for x, y, r in ((46, 36, 14), (64, 30, 16), (82, 36, 14)):
        s.circle(x, y, r, fill=wool, stroke=INK, width=4)
    s.circle(54, 66, 5, fill=WHITE if not horns else INK)
    s.circle(74, 66, 5, fill=WHITE if not horns else INK)
    if beard:
        s.path("M56 98 L64 120 L72 98 Z", fill="#E8DCC8", stroke=INK, width=4)
    if pearls:
        for i in range(7):
            s.circle(40 + i * 8, 104 + abs(i - 3) * -2, 5, fill=WHITE, stroke=INK, width=2)


def goose(s):
    s.path("M64 124 L64 70", stroke=INK, width=30)
    s.path("M64 124 L64 70", stroke=GOLD, width=22)
    s.circle(64, 54, 26, fill=GOLD, stroke=INK, width=5)
    s.polygon([(80, 50), (108, 58), (80, 66)], fill=ORANGE, stroke=INK, width=4)
    s.circle(66, 48, 5, fill=INK)
    s.polygon(star_points(40, 28, 10, 4, 4), fill=WHITE, stroke=GOLD_DARK, width=2)


def shepherd(s):
    face(s, "#F5C9A0")
    s.ellipse(64, 36, 44, 10, fill=STRAW_DARK, stroke=INK, width=4)
    s.path("M40 36 C40 10 88 10 88 36 Z", fill=STRAW, stroke=INK, width=4)
    s.path("M106 120 L106 50 C106 36 122 36 122 50", stroke=WOOD_DARK, width=6)


def farmer_woman(s):
    s.path("M30 60 C30 24 98 24 98 60 L102 100 L26 100 Z", fill="#C0622E", stroke=INK, width=5)
    face(s, "#F5C9A0")
    s.path("M32 56 C40 30 88 30 96 56 C80 44 50 44 32 56 Z", fill="#C0622E", stroke=INK, width=4)
    s.path("M38 34 C50 20 78 20 90 34", stroke=RED, width=8)


def old_farmer(s):
    face(s, "#F0BE94")
    s.path("M36 76 C40 110 88 110 92 76 C84 90 44 90 36 76 Z", fill=WHITE, stroke=INK, width=4)
    s.path("M30 42 C30 20 98 20 98 42 Z", fill=GREEN_DARK, stroke=INK, width=5)
    s.rect(24, 38, 64, 10, 5, fill=GREEN_DARK, stroke=INK, width=4)


CEOS = {
    "ceo_henrietta": lambda s: hen(s),
    "ceo_bernard": lambda s: bull(s),
    "ceo_wilma": lambda s: ewe(s, pearls=True),
    "ceo_rex": lambda s: hen(s, "#F2A65A", False, RED, True),
    "ceo_daisy": lambda s: bull(s, WHITE, True),
    "ceo_sam": shepherd,
    "ceo_goatley": lambda s: ewe(s, "#E8DCC8", True, True),
    "ceo_goose": goose,
    "ceo_fern": farmer_woman,
    "ceo_oswald": old_farmer,
}

RESEARCH = {"research_price": p.price_tag, "research_revenue": p.stall, "research_belt": p.gear,
            "research_feed": p.sack, "research_dog": p.dog, "research_coffee": p.cup, "research_grant": p.scroll,
            "research_map": p.treasure_map, "research_piggy": p.piggy}
EPIC = {"golden_price": p.scales, "golden_grant": p.charter, "golden_horseshoe": p.horseshoe,
        "golden_hand": p.helping_hand, "epic_meadow": p.flower, "epic_creek": p.mill, "epic_frost": p.lantern,
        "epic_dunes": p.well}
GUIDES = {"guide_upgrade": p.up_arrow, "guide_mission": p.clipboard, "guide_research": p.flask,
          "guide_spin": p.wheel, "guide_achievement": p.trophy, "guide_shop": p.stall, "guide_golditem": p.golden_egg}
HUD = {"icon_mission": (128, p.clipboard), "icon_achievement": (128, p.trophy), "icon_shop": (128, p.stall),
       "icon_research": (128, p.flask), "icon_ceo": (128, p.briefcase), "icon_spin": (128, p.wheel),
       "icon_boost": (128, p.lightning), "icon_autocollect": (128, p.hand_coins), "icon_timewarp": (128, p.hourglass),
       "icon_ad": (96, p.clapper), "icon_plus": (64, p.plus), "icon_settings": (128, p.cog),
       "icon_arrow_left": (112, lambda s: p.arrow(s, False)), "icon_arrow_right": (112, p.arrow),
       "icon_portal": (128, p.swirl), "icon_check": (96, p.check), "icon_clock": (96, p.clock),
       "icon_gift": (128, p.gift), "icon_upgrade": (96, p.up_arrow), "icon_reset": (96, p.reset),
       "icon_hand": (128, p.pointing_hand)}


# Spin wheel --------------------------------------------------------------------------------

def spin_wheel_shadow():
    """Under the wheel, apart from it: the wheel turns, its shadow stays below."""
    s = Svg(640, 640)
    s.circle(320, 330, 312, fill=SHADOW, fill_opacity=0.22)
    return s


def spin_wheel():
    s = Svg(640, 640)
    s.circle(320, 320, 312, fill=GOLD_DARK, stroke=INK, width=8)
    s.circle(320, 320, 292, fill=GOLD)
    colours = ["#FFB347", CREAM, "#F47B62", CREAM, "#9BE05F", CREAM, "#6BC6F0", CREAM]
    for i in range(8):
        a0, a1 = math.radians(i * 45 - 90 - 22.5), math.radians(i * 45 - 90 + 22.5)
        s.path("M320 320 L%s %s A272 272 0 0 1 %s %s Z" % (
            num(320 + 272 * math.cos(a0)), num(320 + 272 * math.sin(a0)),
            num(320 + 272 * math.cos(a1)), num(320 + 272 * math.sin(a1))), fill=colours[i], stroke=INK, width=4)
    for i in range(16):
        a = math.radians(i * 22.5)
        s.circle(320 + 292 * math.cos(a), 320 + 292 * math.sin(a), 9, fill=WHITE, stroke=INK, width=3)
    return s


def spin_pointer():
    s = Svg(96, 128, pivot=(0.5, 0))
    s.path("M48 124 L12 40 C4 18 24 4 48 4 C72 4 92 18 84 40 Z", fill=RED, stroke=INK, width=6)
    s.circle(48, 38, 14, fill=WHITE, stroke=INK, width=4)
    return s


def spin_hub():
    s = Svg(160, 160)
    s.circle(80, 86, 70, fill=SHADOW, fill_opacity=0.25)
    s.circle(80, 80, 70, fill=GOLD_DARK, stroke=INK, width=6)
    s.circle(80, 76, 58, fill=s.linear([(0, "#FFF0A0"), (1, GOLD)]))
    s.polygon(star_points(80, 78, 34, 15), fill=WHITE, fill_opacity=0.85)
    return s


def app_icon(maskable=False):
    """The barn and its chicken on a meadow. The maskable one, for phones that cut their own
    shape, fills its square and keeps the drawing inside the middle circle every mask leaves."""
    s = Svg(256, 256)
    s.rect(0, 0, 256, 256, 0 if maskable else 56, fill=s.linear([(0, "#8FD3F7"), (1, "#E3F5FC")]))
    corner = "L256 256 L0 256 Z" if maskable else "L256 200 C256 232 232 256 200 256 L56 256 C24 256 0 232 0 200 Z"
    s.path("M0 190 C60 170 120 176 256 186 " + corner, fill=GREEN)
    if maskable:
        s.begin("translate(128 128) scale(0.8) translate(-128 -128)")
    s.rect(56, 110, 144, 110, 10, fill=RED, stroke=INK, width=8)
    s.polygon([(40, 118), (128, 40), (216, 118)], fill=RED_DARK, stroke=INK, width=8)
    s.rect(100, 150, 56, 70, 6, fill=WOOD, stroke=INK, width=6)
    s.path("M100 150 L156 220 M156 150 L100 220", stroke=WOOD_DARK, width=6)
    s.circle(128, 92, 18, fill=CREAM, stroke=INK, width=6)
    s.begin("translate(176 228) scale(0.42)")
    chicken(s, WHITE, "#D9CFC2")
    s.end()  # the head
    s.end()
    if maskable:
        s.end()
    return s


def page_icons():
    """The browser build's home-screen icons (rasterised by scripts/web-build.sh)."""
    return {"icon": app_icon(), "icon_maskable": app_icon(maskable=True)}


def sprites():
    out = {
        "app_icon": app_icon(),
        "coin_02": coin(96), "diamond_11": diamond(96), "coin_34": plain(160, p.coin_heap),
        "energy": energy(), "chest_16": plain(160, p.chest, pad=8),
        "Upgrade_Treasure": plain(160, p.chest, True, True, pad=8), "iconNews": plain(128, p.newspaper),
        "tip!03": tip_button(),
        "Bonus_1": balloon(p.magnet, BLUE), "Bonus_2": balloon(p.lightning, ORANGE),
        "Bonus_3": balloon(p.coin_heap, GREEN), "Bonus_5B": bonus_5b(),
        "star_on": star(True), "star_off": star(False),
        "spin_wheel": spin_wheel(), "spin_wheel_shadow": spin_wheel_shadow(), "spin_pointer": spin_pointer(), "spin_hub": spin_hub(),
    }
    for n in range(1, 11):
        out["ranking%d" % n] = medal(n)
    for i, mul in enumerate(BOOSTS):
        out["boost_x%d" % mul] = boost(i)
    for hours in (1, 4, 12, 24):
        out["timewarp_%dh" % hours] = timewarp(hours)
    for name, draw in CEOS.items():
        out[name] = frame(draw)
    for name, draw in RESEARCH.items():
        out[name] = on_disc(draw, GREEN, GREEN_DARK)
    for name, draw in EPIC.items():
        out[name] = on_disc(draw, PURPLE, PURPLE_DARK)
    for name, draw in GUIDES.items():
        out[name] = on_disc(draw, BLUE, BLUE_DARK)
    for name, (size, draw) in HUD.items():
        out[name] = plain(size, draw)
    return out
