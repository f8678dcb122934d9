#!/usr/bin/env python3
"""Writes the generated design tables of Barnstack: floor, product, units, world, map and achievement.

The numbers follow one curve each (cost rate and countdown per floor, product time per level),
so the 120 floors stay consistent when a curve is retuned. Run it from anywhere; it writes into
resources/refdata next to the hand-written tables.

    python3 tools/balance/gen_tables.py [--out DIR]
"""
import argparse
import os
import string

WORLDS = [  # key, display number, name
    (100, 1, "Sunny Meadow"),
    (101, 2, "Willow Creek"),
    (102, 3, "Frost Hollow"),
    (103, 4, "Golden Dunes"),
]
KINDS = [("Chicken", "Egg"), ("Cow", "Milk"), ("Sheep", "Wool")]
FACTORIES_PER_WORLD = 3
FLOORS = 10
MAX_LEVEL = 25

# Cost rate of every floor, by factory (rows) and position 1..10 (columns). It sets the floor's
# upgrade prices and the unlock price of the floor above it, and so how long a floor takes.
# Tuned on the no-advert curve with `barnstack simulate --bot greedy --ads both --sweep 8`
# (docs/balance/): floor 1 stays at 1 so the first upgrade comes within half a minute; floors
# 2-10 set when factory 2 opens (1-3 h without adverts); factories 2 and 3 set when world 2
# opens (12-48 h); later worlds keep the same steps, scaled with factories 2 and 3.
GRIND = [
    [1, 2, 2, 3, 4, 4, 6, 8, 10, 12],
    [56, 56, 65, 75, 84, 84, 94, 103, 112, 122],
    [131, 131, 140, 150, 159, 168, 187, 196, 206, 234],
    [94, 94, 103, 103, 112, 112, 122, 122, 131, 150],
    [150, 150, 159, 159, 168, 168, 178, 187, 196, 224],
    [224, 224, 234, 243, 252, 262, 271, 280, 290, 318],
    [187, 187, 196, 206, 215, 224, 234, 243, 252, 280],
    [280, 280, 299, 309, 318, 337, 346, 355, 374, 411],
    [411, 411, 430, 449, 468, 486, 505, 524, 542, 598],
    [374, 374, 393, 411, 430, 449, 468, 486, 505, 561],
    [561, 561, 589, 617, 645, 673, 701, 729, 757, 842],
    [842, 842, 879, 916, 954, 991, 1028, 1066, 1103, 1216],
]

# Unlock countdown in whole minutes, same layout. The first floor of a world's first factory is
# free and opens at once; the first floors of the first factory teach the loop without waiting.
UNLOCK_MINUTES = [
    [0, 0, 0, 0, 1, 2, 3, 5, 7, 10],
    [18, 12, 14, 17, 19, 23, 26, 29, 32, 35],
    [22, 16, 19, 22, 26, 29, 33, 37, 41, 45],
    [0, 16, 19, 22, 25, 28, 31, 34, 37, 40],
    [22, 18, 21, 25, 28, 31, 35, 38, 42, 45],
    [25, 20, 24, 28, 31, 35, 39, 42, 46, 50],
    [0, 20, 24, 28, 31, 35, 39, 42, 46, 50],
    [28, 22, 26, 30, 34, 38, 43, 47, 51, 55],
    [30, 24, 29, 33, 38, 42, 46, 51, 56, 60],
    [0, 22, 26, 30, 34, 38, 43, 47, 51, 55],
    [30, 24, 29, 33, 38, 42, 46, 51, 56, 60],
    [30, 24, 29, 33, 38, 42, 46, 51, 56, 60],
]

# Achievements of every world: (animal card, 0 for any; base goal; profit when claimed). Cards
# above 1 exist only in chicken factories, where animals merge. A claimed achievement's profit
# adds to the world's total, which multiplies every floor once it is above 1, so the first, easy
# goal of each world is the one that lifts the total over 1.
ACHIEVEMENTS = [
    (0, 100, 1.2),
    (1, 5000, 0.1),
    (2, 1000, 0.1),
    (3, 2000, 0.1),
    (0, 50000, 0.1),
    (5, 3000, 0.15),
    (0, 200000, 0.1),
    (8, 5000, 0.15),
]
# Goal factor per world: later worlds ask for more.
ACHIEVEMENT_DIFFICULTY = [1.0, 1.5, 2.0, 3.0]

# Seconds between two products at level 1 and at the top level.
PRODUCT_SECONDS_FIRST = 2.5
PRODUCT_SECONDS_LAST = 1.0
SPEED_CURVE = 3.0  # above 1: the early levels shorten the product time the most


def write(path, note, fields, rows):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(note + "\n")
        f.write("\t".join(fields) + "\n")
        for r in rows:
            f.write("\t".join(str(c) for c in r) + "\n")


def floor_rows():
    rows = []
    for f in range(len(GRIND)):
        kind, good = KINDS[f % FACTORIES_PER_WORLD]
        kind_no = f % FACTORIES_PER_WORLD + 1
        for p in range(FLOORS):
            floor_id = f * FLOORS + p + 1
            rows.append([floor_id, f + 1, GRIND[f][p], UNLOCK_MINUTES[f][p], kind, kind_no, good, kind_no])
    return rows


def speed(level):
    rest = (MAX_LEVEL - level) / (MAX_LEVEL - 1)
    seconds = PRODUCT_SECONDS_LAST + (PRODUCT_SECONDS_FIRST - PRODUCT_SECONDS_LAST) * rest ** SPEED_CURVE
    return round(2.0 / seconds, 3)  # a product takes 2 / Speed seconds


def unit_names():
    names = ["K", "M", "B", "T"]
    for first in string.ascii_lowercase:
        for second in string.ascii_lowercase:
            names.append(first + second)
    # 1000^102 is the last power of a thousand below the largest double; the loader never shows
    # the last row's text, so one row more than the powers in use.
    return names[:103]


def achievement_rows():
    rows = []
    for w, (key, _, _) in enumerate(WORLDS):
        for i, (card, goal, profit) in enumerate(ACHIEVEMENTS):
            difficulty = ACHIEVEMENT_DIFFICULTY[w]
            target = int(goal * difficulty)
            if card == 0:
                text = "Produce %s goods" % format(target, ",")
            elif card == 1:
                text = "Produce %s goods with level 1 animals" % format(target, ",")
            else:
                text = "Lay %s eggs with level %d hens" % (format(target, ","), card)
            rows.append([(w + 1) * 100 + i + 1, key, "Product", text, card, goal, profit, difficulty])
    return rows


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(here, "..", "..", "resources", "refdata"))
    out = ap.parse_args().out
    os.makedirs(out, exist_ok=True)
    write(os.path.join(out, "floor.txt"),
          "floor key\tfactory id\tcost rate\tunlock minutes\tanimal\tproduct model\tgoods\tmodel anchor",
          ["FloorID", "Factory", "GrindRate", "UnlockTime", "FactoryType", "ProductID", "ProductType", "TipModel"],
          floor_rows())
    write(os.path.join(out, "product.txt"),
          "floor level\tspeed (a product every 2/Speed seconds)",
          ["Lv", "Speed"], [[lv, speed(lv)] for lv in range(1, MAX_LEVEL + 1)])
    write(os.path.join(out, "units.txt"),
          "divisions by 1000 minus one\tsuffix",
          ["UnitsID", "Part"], list(enumerate(unit_names())))
    worlds = []
    for i, (key, number, name) in enumerate(WORLDS):
        first = i * FACTORIES_PER_WORLD + 1
        worlds.append([key, number, name, first, first + FACTORIES_PER_WORLD - 1])
    write(os.path.join(out, "world.txt"),
          "world key\tworld number\tworld name\tfirst factory\tlast factory",
          ["Index", "WorldID", "MapName", "StartFactory", "EndFactory"], worlds)
    maps = []
    for f in range(len(GRIND)):
        w, k = divmod(f, FACTORIES_PER_WORLD)
        maps.append([f + 1, "Factory_%d_%d" % (w + 1, k + 1), "true", KINDS[k][0]])
    write(os.path.join(out, "achievement.txt"),
          "achievement\tworld\tcounts\ttext\tanimal card (0: any)\tbase goal\tprofit when claimed\tgoal factor",
          ["Index", "WorldID", "AchievementType", "Desc", "ProductID", "Condition", "Profit", "Difficulty"],
          achievement_rows())
    write(os.path.join(out, "map.txt"),
          "factory id\tfactory template\tshow spawn area\tanimal",
          ["Index", "MapName", "ShowZoo", "FactoryType"], maps)


if __name__ == "__main__":
    main()
