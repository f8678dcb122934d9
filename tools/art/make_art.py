#!/usr/bin/env python3
"""Writes every generated sprite of the game under resources/Atlas/<atlas>/<name>.svg.

Python 3 standard library only. Run from anywhere: python3 tools/art/make_art.py
The game reads only the written files; commit them with the generator.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import animals  # noqa: E402
import goods  # noqa: E402
import icons  # noqa: E402
import kit  # noqa: E402
import world  # noqa: E402

ATLAS = os.path.join(HERE, "..", "..", "resources", "Atlas")


def families():
    return {
        "UI": [kit.sprites, icons.sprites],
        "Animals": [animals.sprites],
        "Goods": [goods.sprites],
        "World": [world.sprites],
        "Fx": [world.fx],
    }


def main():
    count = 0
    for atlas, makers in families().items():
        folder = os.path.normpath(os.path.join(ATLAS, atlas))
        os.makedirs(folder, exist_ok=True)
        for make in makers:
            for name, sprite in make().items():
                sprite.write(os.path.join(folder, name + ".svg"))
                count += 1
    print("wrote %d sprites under %s" % (count, os.path.normpath(ATLAS)))


if __name__ == "__main__":
    main()
