#!/usr/bin/env python3
"""Renders sprites of an atlas to one PNG to look at them at phone size.

    python3 tools/art/contact_sheet.py UI out.png [--scale 0.5] [--filter PREFIX]

Needs rsvg-convert (librsvg2-bin). Sliced sprites are also shown stretched through their
nine-slice borders, the way the game draws panels and buttons.
"""
import argparse
import html
import os
import re
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
ATLAS = os.path.normpath(os.path.join(HERE, "..", "..", "resources", "Atlas"))


def root_attrs(path):
    head = open(path, encoding="utf-8").read(600)
    get = lambda k: (re.search(r'\s%s="([^"]*)"' % k, head) or [None, None])[1]
    w, h = float(get("width")), float(get("height"))
    border = [float(v) for v in get("data-border").split()] if get("data-border") else None
    return w, h, border


_copies = [0]


def inline(path, x, y, w, h, view=None):
    """The sprite's drawing as a nested <svg> placed at x, y, w, h (ids made unique)."""
    text = open(path, encoding="utf-8").read()
    body = text[text.index(">", text.index("<svg")) + 1:text.rindex("</svg>")]
    _copies[0] += 1
    body = body.replace('id="g', 'id="c%d_g' % _copies[0]).replace("url(#g", "url(#c%d_g" % _copies[0])
    vw, vh = root_attrs(path)[:2]
    box = view or (0, 0, vw, vh)
    return ('<svg x="%g" y="%g" width="%g" height="%g" viewBox="%g %g %g %g" preserveAspectRatio="none">%s</svg>'
            % ((x, y, w, h) + tuple(box) + (body,)))


def sliced(href, w, h, border, x, y, tw, th):
    """Nine <svg> windows onto the sprite, each stretched into its cell."""
    l, b, r, t = border
    xs, txs = [0, l, w - r, w], [0, l, tw - r, tw]
    ys, tys = [0, t, h - b, h], [0, t, th - b, th]
    out = []
    for i in range(3):
        for j in range(3):
            sw, sh = xs[i + 1] - xs[i], ys[j + 1] - ys[j]
            dw, dh = txs[i + 1] - txs[i], tys[j + 1] - tys[j]
            if sw <= 0 or sh <= 0 or dw <= 0 or dh <= 0:
                continue
            out.append(inline(href, x + txs[i], y + tys[j], dw, dh, (xs[i], ys[j], sw, sh)))
    return "".join(out)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("atlas")
    ap.add_argument("out")
    ap.add_argument("--scale", type=float, default=0.5)
    ap.add_argument("--filter", default="")
    ap.add_argument("--columns", type=int, default=8)
    ap.add_argument("--background", default="#7FB5D9")
    a = ap.parse_args()
    folder = os.path.join(ATLAS, a.atlas)
    natural = lambda n: [int(t) if t.isdigit() else t for t in re.split(r"(\d+)", n)]
    names = sorted((n[:-4] for n in os.listdir(folder) if n.endswith(".svg") and n.startswith(a.filter)), key=natural)
    cells, x, y, row_h, width = [], 10, 10, 0, 0
    max_w = 0
    for n in names:
        w, h, border = root_attrs(os.path.join(folder, n + ".svg"))
        max_w = max(max_w, w * a.scale)
    cell_w = max(max_w, 120) + 16
    for k, n in enumerate(names):
        path = os.path.join(folder, n + ".svg")
        w, h, border = root_attrs(path)
        href = path
        sw, sh = w * a.scale, h * a.scale
        if k and k % a.columns == 0:
            x, y, row_h = 10, y + row_h + 34, 0
        cells.append(inline(path, x, y, sw, sh))
        extra = 0
        if border:
            cells.append('<g transform="translate(0,%g) scale(%g)">%s</g>' % (
                0, a.scale, sliced(href, w, h, border, x / a.scale, (y + sh + 8) / a.scale, w * 2.2, h * 1.3)))
            extra = h * 1.3 * a.scale + 8
        cells.append('<text x="%g" y="%g" font-family="DejaVu Sans" font-size="13">%s</text>' % (
            x, y + sh + extra + 16, html.escape(n)))
        row_h = max(row_h, sh + extra)
        x += max(cell_w, (w * 2.2 * a.scale + 16) if border else 0)
        width = max(width, x)
    height = y + row_h + 40
    doc = ('<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g">'
           '<rect width="100%%" height="100%%" fill="%s"/>%s</svg>') % (width + 10, height, a.background,
                                                                       "".join(cells))
    subprocess.run(["rsvg-convert", "-o", a.out], input=doc.encode(), check=True)


if __name__ == "__main__":
    main()
