#!/usr/bin/env python3
"""Writes every generated sprite of the game under resources/Atlas/<atlas>/<name>.svg, and the
browser build's home-screen icons under src/app/web/icons/.

Python 3 standard library only. Run from anywhere: python3 tools/art/make_art.py
The game reads only the written files; commit them with the generator.
With --check it writes nothing and fails when a committed file differs from what it would write.
"""
import argparse
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # keep the source tree clean when the tests run the check

import animals  # noqa: E402
import goods  # noqa: E402
import icons  # noqa: E402
import kit  # noqa: E402
import world  # noqa: E402

ROOT = os.path.join(HERE, "..", "..")


def families():
    """Each folder under the project's root and what draws its files."""
    return {
        "resources/Atlas/UI": [kit.sprites, icons.sprites],
        "resources/Atlas/Animals": [animals.sprites],
        "resources/Atlas/Goods": [goods.sprites],
        "resources/Atlas/World": [world.sprites],
        "resources/Atlas/Fx": [world.fx],
        "src/app/web/icons": [icons.page_icons],
    }


def generate(root):
    names = []
    for place, makers in families().items():
        folder = os.path.join(root, place)
        os.makedirs(folder, exist_ok=True)
        for make in makers:
            for name, sprite in make().items():
                sprite.write(os.path.join(folder, name + ".svg"))
                names.append(os.path.join(place, name + ".svg"))
    return names


def check(root):
    with tempfile.TemporaryDirectory() as fresh:
        stale = []
        for name in generate(fresh):
            committed = os.path.join(root, name)
            with open(os.path.join(fresh, name), "rb") as f:
                want = f.read()
            if not os.path.exists(committed) or open(committed, "rb").read() != want:
                stale.append(name)
    for name in stale:
        print("out of date: " + name)
    if stale:
        print("run python3 tools/art/make_art.py and commit the result")
    return 1 if stale else 0


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true", help="compare with the committed files instead of writing")
    root = os.path.normpath(ROOT)
    if ap.parse_args().check:
        sys.exit(check(root))
    names = generate(root)
    print("wrote %d sprites under %s" % (len(names), root))


if __name__ == "__main__":
    main()
