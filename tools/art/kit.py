"""The shared interface kit: frames, bars, buttons, tabs, badges."""
from svg import *


def panel():
    s = Svg(192, 192, border=(56, 56, 56, 56))
    s.rect(4, 10, 184, 180, 44, fill=SHADOW, fill_opacity=0.22)
    s.rect(4, 4, 184, 180, 44, fill=INK_SOFT)
    s.rect(12, 12, 168, 164, 36, fill=s.linear([(0, "#FFF9EA"), (1, CREAM)]))
    s.rect(12, 150, 168, 26, 13, fill=CREAM_DARK, fill_opacity=0.6)
    return s


def panel_title():
    s = Svg(256, 112, border=(48, 40, 48, 40))
    s.rect(0, 14, 256, 96, 34, fill=SHADOW, fill_opacity=0.2)
    s.rect(0, 8, 256, 96, 34, fill=ORANGE_DARK)
    s.rect(0, 0, 256, 92, 34, fill=s.linear([(0, "#FFB347"), (1, ORANGE)]))
    s.rect(24, 10, 208, 18, 9, fill=WHITE, fill_opacity=0.3)
    return s


def button(face, dark):
    s = Svg(160, 112, border=(44, 44, 44, 44))
    s.rect(2, 14, 156, 96, 34, fill=SHADOW, fill_opacity=0.25)
    s.rect(2, 10, 156, 96, 34, fill=dark)
    s.rect(2, 2, 156, 92, 34, fill=s.linear([(0, mix(face, WHITE, 0.25)), (1, face)]))
    s.rect(22, 12, 116, 20, 10, fill=WHITE, fill_opacity=0.35)
    return s


def btn_close():
    s = Svg(96, 96)
    s.circle(48, 53, 42, fill=SHADOW, fill_opacity=0.25)
    s.circle(48, 50, 42, fill=RED_DARK)
    s.circle(48, 46, 40, fill=WHITE)
    s.circle(48, 46, 34, fill=s.linear([(0, "#F47B62"), (1, RED)]))
    s.path("M34 32 L62 60 M62 32 L34 60", stroke=RED_DARK, width=15)
    s.path("M34 32 L62 60 M62 32 L34 60", stroke=WHITE, width=10)
    return s


def badge():
    s = Svg(64, 64, border=(30, 30, 30, 30))
    s.rect(2, 4, 60, 60, 30, fill=SHADOW, fill_opacity=0.25)
    s.rect(2, 2, 60, 58, 29, fill=WHITE)
    s.rect(6, 6, 52, 50, 25, fill=s.linear([(0, "#F47B62"), (1, RED)]))
    return s


def bar_bg():
    s = Svg(96, 40, border=(20, 20, 20, 20))
    s.rect(0, 0, 96, 40, 20, fill=INK)
    s.rect(4, 4, 88, 32, 16, fill="#7A5233")
    s.rect(4, 4, 88, 10, 5, fill=SHADOW, fill_opacity=0.3)
    return s


def bar_fill():
    s = Svg(96, 40, border=(20, 20, 20, 20))
    s.rect(0, 0, 96, 40, 20, fill=GREEN_DARK)
    s.rect(0, 0, 96, 34, 17, fill=s.linear([(0, "#9BE05F"), (1, GREEN)]))
    s.rect(12, 6, 72, 8, 4, fill=WHITE, fill_opacity=0.45)
    return s


def row_bg():
    s = Svg(192, 128, border=(40, 40, 40, 40))
    s.rect(2, 8, 188, 118, 30, fill=SHADOW, fill_opacity=0.18)
    s.rect(2, 2, 188, 118, 30, fill=CREAM_DARK)
    s.rect(6, 6, 180, 106, 26, fill="#FFFBF0")
    return s


def tab(face, dark):
    s = Svg(192, 96, border=(40, 32, 40, 32))
    top = "M0 96 L0 32 C0 14 14 0 32 0 L160 0 C178 0 192 14 192 32 L192 96 Z"
    s.path(top, fill=dark)
    inner = "M6 96 L6 34 C6 19 18 6 33 6 L159 6 C174 6 186 19 186 34 L186 96 Z"
    s.path(inner, fill=s.linear([(0, mix(face, WHITE, 0.3)), (1, face)]))
    s.rect(26, 14, 140, 14, 7, fill=WHITE, fill_opacity=0.3)
    return s


def icon_lock():
    s = Svg(96, 96)
    s.shadow(48, 88, 32, 6)
    s.path("M28 44 L28 32 C28 12 68 12 68 32 L68 44", stroke=INK, width=16)
    s.path("M28 44 L28 32 C28 12 68 12 68 32 L68 44", stroke=GREY, width=9)
    s.rect(16, 40, 64, 46, 12, fill=INK)
    s.rect(20, 44, 56, 38, 9, fill=s.linear([(0, "#FFE07A"), (1, GOLD_DARK)]))
    s.circle(48, 58, 6, fill=INK)
    s.rect(45, 60, 6, 14, 3, fill=INK)
    return s


def white():
    s = Svg(16, 16, border=(4, 4, 4, 4))
    s.rect(0, 0, 16, 16, fill=WHITE)
    return s


def sprites():
    return {
        "panel": panel(),
        "panel_title": panel_title(),
        "btn_green": button(GREEN, GREEN_DARK),
        "btn_orange": button(ORANGE, ORANGE_DARK),
        "btn_blue": button(BLUE, BLUE_DARK),
        "btn_grey": button(GREY, GREY_DARK),
        "btn_close": btn_close(),
        "badge": badge(),
        "bar_bg": bar_bg(),
        "bar_fill": bar_fill(),
        "row_bg": row_bg(),
        "tab_on": tab(ORANGE, ORANGE_DARK),
        "tab_off": tab("#D9BE93", "#A88B62"),
        "icon_lock": icon_lock(),
        "white": white(),
    }
