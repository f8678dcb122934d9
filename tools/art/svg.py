"""A tiny SVG writer for the game's sprites.

Only what SDL2_image's loader (nanosvg) draws well: paths, rects, circles, ellipses,
polygons, linear and radial gradients and opacity. No filters, text, masks or CSS.
"""
import math
import re

# The one warm palette of the game.
INK = "#5C3A1E"          # outlines: warm dark brown
INK_SOFT = "#8B5A2B"
SHADOW = "#3B2412"
CREAM = "#FFF4DC"
CREAM_DARK = "#F0D9AE"
WHITE = "#FFFFFF"
ORANGE = "#F59A23"
ORANGE_DARK = "#C76B0A"
GREEN = "#6BBF3B"
GREEN_DARK = "#3E8E22"
BLUE = "#3FA7E0"
BLUE_DARK = "#1F6FA8"
RED = "#E8503A"
RED_DARK = "#A8321F"
GOLD = "#FFC93C"
GOLD_DARK = "#D98E0B"
GREY = "#BDB4A8"
GREY_DARK = "#857B70"
PURPLE = "#9B6BD6"
PURPLE_DARK = "#6B43A6"
PINK = "#F7A8B8"
WOOD = "#C98A4B"
WOOD_DARK = "#8E5A2C"
STRAW = "#F2C867"
STRAW_DARK = "#C9952F"


def mix(a, b, t):
    """Blend two #RRGGBB colours; t = 0 gives a, 1 gives b."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02X" % round(x + (y - x) * t) for x, y in zip(ca, cb))


def num(v):
    text = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def _style(fill=None, stroke=None, width=None, opacity=None, cap=None, fill_opacity=None):
    out = []
    out.append('fill="%s"' % (fill if fill else "none"))
    if fill_opacity is not None:
        out.append('fill-opacity="%s"' % num(fill_opacity))
    if stroke:
        out.append('stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (stroke, num(width or 4)))
        out.append('stroke-linecap="%s"' % (cap or "round"))
    if opacity is not None:
        out.append('opacity="%s"' % num(opacity))
    return " ".join(out)


class Svg:
    """One sprite: a document of width x height pixels, y down as SVG draws it."""

    def __init__(self, width, height, pivot=None, border=None):
        self.width, self.height = width, height
        self.pivot, self.border = pivot, border
        self.defs, self.body = [], []
        self._ids = 0
        self._depth = 0

    # Gradients return the fill value to use ("url(#gN)").
    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        self._ids += 1
        gid = "g%d" % self._ids
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>' % (
            gid, _pc(x1), _pc(y1), _pc(x2), _pc(y2), _stops(stops)))
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5):
        self._ids += 1
        gid = "g%d" % self._ids
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" fx="%s" fy="%s" r="%s">%s</radialGradient>' % (
            gid, _pc(cx), _pc(cy), _pc(cx), _pc(cy), _pc(r), _stops(stops)))
        return "url(#%s)" % gid

    def rect(self, x, y, w, h, r=0, **style):
        rr = ' rx="%s"' % num(min(r, w / 2, h / 2)) if r else ""
        self.body.append('<rect x="%s" y="%s" width="%s" height="%s"%s %s/>' % (
            num(x), num(y), num(w), num(h), rr, _style(**style)))

    def circle(self, cx, cy, r, **style):
        self.body.append('<circle cx="%s" cy="%s" r="%s" %s/>' % (num(cx), num(cy), num(r), _style(**style)))

    def ellipse(self, cx, cy, rx, ry, **style):
        self.body.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (
            num(cx), num(cy), num(rx), num(ry), _style(**style)))

    def path(self, d, **style):
        self.body.append('<path d="%s" %s/>' % (d, _style(**style)))

    def polygon(self, points, **style):
        pts = " ".join("%s,%s" % (num(x), num(y)) for x, y in points)
        self.body.append('<polygon points="%s" %s/>' % (pts, _style(**style)))

    def begin(self, transform):
        """Starts a group drawn through an SVG transform (translate, scale, rotate)."""
        self.body.append('<g transform="%s">' % transform)
        self._depth += 1

    def end(self):
        self.body.append("</g>")
        self._depth -= 1

    def shadow(self, cx, cy, rx, ry, strength=0.22):
        """A soft ground shadow: three stacked translucent ellipses."""
        for k, a in ((1.0, strength * 0.35), (0.8, strength * 0.35), (0.6, strength * 0.5)):
            self.ellipse(cx, cy, rx * k, ry * k, fill=SHADOW, fill_opacity=a)

    def text(self, s, cx, cy, height, fill=WHITE, outline=INK, weight=0.22):
        """Bold text drawn as stroked glyph paths, centred on (cx, cy)."""
        d, w = glyph_paths(s, height)
        x0, y0 = cx - w / 2, cy - height / 2
        moved = _offset(d, x0, y0)
        sw = height * weight
        if outline:
            self.path(moved, stroke=outline, width=sw + height * 0.16)
        self.path(moved, stroke=fill, width=sw)

    def write(self, path):
        if self._depth != 0:
            raise ValueError("%s: %d group(s) left open" % (path, self._depth))
        attrs = 'xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s"' % (
            num(self.width), num(self.height), num(self.width), num(self.height))
        if self.pivot:
            attrs += ' data-pivot="%s %s"' % (num(self.pivot[0]), num(self.pivot[1]))
        if self.border:
            attrs += ' data-border="%s"' % " ".join(num(v) for v in self.border)
        lines = ["<svg %s>" % attrs]
        if self.defs:
            lines.append("<defs>" + "".join(self.defs) + "</defs>")
        lines += self.body
        lines.append("</svg>")
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")


def _pc(fraction):
    # Gradient geometry as percentages of the shape's box: nanosvg reads bare numbers as pixels.
    return num(fraction * 100) + "%"


def _stops(stops):
    out = []
    for offset, colour, *alpha in stops:
        op = ' stop-opacity="%s"' % num(alpha[0]) if alpha else ""
        out.append('<stop offset="%s" stop-color="%s"%s/>' % (num(offset), colour, op))
    return "".join(out)


# Stroke glyphs on a grid 16 units tall (y down): path in glyph units and advance width.
GLYPHS = {
    "0": ("M5 0 C9 0 10 4 10 8 C10 12 9 16 5 16 C1 16 0 12 0 8 C0 4 1 0 5 0 Z", 10),
    "1": ("M1.5 3.5 L5.5 0 L5.5 16", 7),
    "2": ("M0.5 4 C0.5 1.2 2.6 0 5 0 C7.8 0 9.8 1.8 9.8 4.5 C9.8 7.8 6 10.5 0.5 16 L10 16", 10),
    "3": ("M0.6 2 C1.8 0.6 3.4 0 5 0 C7.9 0 9.5 1.8 9.5 4 C9.5 6.4 7.6 7.7 4.6 7.7 "
          "C8 7.7 10 9.4 10 12 C10 14.5 8 16 5 16 C3 16 1.3 15.3 0 14", 10),
    "4": ("M7.5 16 L7.5 0 L0 11 L10 11", 10),
    "5": ("M9.5 0 L1.6 0 L0.8 7 C2 6.3 3.5 6 5 6 C8 6 10 8 10 11 C10 14 8 16 5 16 C3 16 1.3 15.3 0 14", 10),
    "6": ("M8.6 1 C7.6 0.3 6.4 0 5 0 C1.5 0 0 4 0 9 C0 13.5 2 16 5 16 C8 16 10 14 10 11 "
          "C10 8 8 6.3 5 6.3 C2.5 6.3 0.6 7.8 0 10", 10),
    "7": ("M0 0 L10 0 L3.5 16", 10),
    "8": ("M5 7.5 C2 7.5 0.8 6 0.8 3.8 C0.8 1.5 2.6 0 5 0 C7.4 0 9.2 1.5 9.2 3.8 C9.2 6 8 7.5 5 7.5 "
          "C1.8 7.5 0 9.3 0 11.8 C0 14.3 2 16 5 16 C8 16 10 14.3 10 11.8 C10 9.3 8.2 7.5 5 7.5 Z", 10),
    "9": ("M1.4 15 C2.4 15.7 3.6 16 5 16 C8.5 16 10 12 10 7 C10 2.5 8 0 5 0 C2 0 0 2 0 5 "
          "C0 8 2 9.7 5 9.7 C7.5 9.7 9.4 8.2 10 6", 10),
    "x": ("M0.5 6.5 L8.5 16 M8.5 6.5 L0.5 16", 9),
    "h": ("M0 0 L0 16 M0 10.5 C1 7.8 2.6 6.5 4.6 6.5 C7 6.5 8.2 8 8.2 10.5 L8.2 16", 8.2),
    "!": ("M1.5 0 L1.5 10 M1.5 15.6 L1.5 16", 3),
    "+": ("M0 8 L10 8 M5 3 L5 13", 10),
}
_GAP = 3.6


def glyph_paths(s, height):
    """The path of string s at the given cap height, from x = 0, and its width in pixels."""
    scale = height / 16.0
    parts, x = [], 0.0
    for i, ch in enumerate(s):
        d, adv = GLYPHS[ch]
        parts.append(_transform(d, x, 0, scale))
        x += adv + (_GAP if i + 1 < len(s) else 0)
    return " ".join(parts), x * scale


def _transform(d, dx, dy, scale):
    out, is_x = [], True
    for tok in re.findall(r"[A-Za-z]|-?[0-9.]+", d):
        if tok.isalpha():
            out.append(tok)
            is_x = True
            continue
        v = float(tok)
        out.append(num((v + dx) * scale if is_x else (v + dy) * scale))
        is_x = not is_x
    return " ".join(out)


def _offset(d, dx, dy):
    out, is_x = [], True
    for tok in re.findall(r"[A-Za-z]|-?[0-9.]+", d):
        if tok.isalpha():
            out.append(tok)
            is_x = True
            continue
        v = float(tok)
        out.append(num(v + dx if is_x else v + dy))
        is_x = not is_x
    return " ".join(out)


def star_points(cx, cy, r_out, r_in, n=5, rotate=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rotate + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts
