#!/usr/bin/env python3
"""Lays screenshots out on one contact sheet, each under its label.

    python3 tools/screenshots/sheet.py OUT.png SHOT.png... [--columns 5] [--width 270]

A shot's label comes from its file name: "03_0m50_a_second_hen" reads "0:50  a second hen"
(the leading number orders the shots and is dropped). Needs rsvg-convert (librsvg2-bin).
"""
import argparse
import base64
import html
import os
import re
import struct
import subprocess

LABEL = 44


def label_of(path):
    words = os.path.splitext(os.path.basename(path))[0].split("_")[1:]
    time = re.fullmatch(r"(\d+)m(\d\d)", words[0]) if words else None
    if time:
        return "%s:%s  %s" % (time.group(1), time.group(2), " ".join(words[1:]))
    return " ".join(words)


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("out")
    parser.add_argument("shots", nargs="+")
    parser.add_argument("--columns", type=int, default=5)
    parser.add_argument("--width", type=float, default=270)
    args = parser.parse_args()
    shots = sorted(args.shots)
    w0, h0 = png_size(shots[0])
    w, h = args.width, args.width * h0 / w0
    rows = (len(shots) + args.columns - 1) // args.columns
    parts = []
    for i, shot in enumerate(shots):
        x, y = (i % args.columns) * w, (i // args.columns) * (h + LABEL)
        data = base64.b64encode(open(shot, "rb").read()).decode()
        parts.append('<text x="%g" y="%g" font-family="DejaVu Sans, sans-serif" font-size="18" font-weight="bold" '
                     'fill="#3B2412">%s</text>' % (x + 10, y + LABEL - 14, html.escape(label_of(shot))))
        parts.append('<image x="%g" y="%g" width="%g" height="%g" href="data:image/png;base64,%s"/>'
                     % (x, y + LABEL, w, h, data))
    size = (args.columns * w, rows * (h + LABEL))
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g"><rect width="100%%" height="100%%" '
           'fill="#FFF4DC"/>%s</svg>' % (size + ("".join(parts),)))
    subprocess.run(["rsvg-convert", "-o", args.out], input=svg.encode(), check=True)


if __name__ == "__main__":
    main()
