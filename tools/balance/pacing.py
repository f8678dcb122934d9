#!/usr/bin/env python3
"""Barnstack pacing estimate: plays the floor economy with an active, sensible player.

Reads the shipped design tables (resources/refdata) and replays the cost, gain, speed and
unlock-time formulas of the floor economy event by event (no frame loop), so a whole game of
hundreds of hours takes a fraction of a second. The player always buys the option that pays
for itself soonest counting the wait to afford it, collects continuously and never skips a
countdown. Prints when each pacing milestone is reached.

    python3 tools/balance/pacing.py [--resources DIR] [--double-pay] [--floors]

Two players are compared: one who only builds floors, and one who also takes the side systems
an active player uses: the free first CEO, research of the current world as soon as it costs
less than a minute of income, and every achievement of the current world as its goal is met.

--double-pay  a timed unlock charges its price again when the countdown ends
--floors      prints the time of every floor unlock
"""
import argparse
import math
import os
import struct
import sys


def read_table(path):
    """Rows of a tab-separated design table: line 1 notes, line 2 names, rows after."""
    with open(path, encoding="utf-8") as f:
        lines = [ln for ln in f.read().split("\n") if ln != ""]
    fields = [c.strip() for c in lines[1].split("\t")]
    rows = []
    for ln in lines[2:]:
        if not ln.strip():
            continue
        cells = ln.split("\t")
        rows.append({k: (cells[i].strip() if i < len(cells) else "") for i, k in enumerate(fields)})
    return rows


class Tables:
    def __init__(self, folder):
        def t(name):
            path = os.path.join(folder, name + ".txt")
            return read_table(path) if os.path.exists(path) else []
        self.floors = {int(r["FloorID"]): r for r in t("floor")}
        self.speed = {int(r["Lv"]): float(r["Speed"]) for r in t("product")}
        self.worlds = [r for r in t("world")]
        self.upgrades = t("upgrade")
        self.achievements = t("achievement")
        self.ceos = t("ceo")
        self.skills = {int(r["Index"]): r for r in t("ceoskill")}


class Bonus:
    """Outside multipliers the floors read; all neutral in a plain game."""

    def __init__(self):
        self.price = 0.0      # research ProductPrice
        self.revenue = 0.0    # research Revenue, floors 1-3 of a factory
        self.profits = 0.0    # CEO Profits
        self.up1 = 0.0        # CEO UpgradePrice1
        self.up2 = 0.0        # CEO UpgradePrice2
        self.ftime = 0.0      # CEO FactorTime
        self.time = 0.0       # CEO FloorTime
        self.achieve = 1.0    # world achievement profit (max with 1)
        self.research_cost = 0.0


class Game:
    def __init__(self, tb, double_pay=False, bonus=False):
        self.tb = tb
        self.double_pay = double_pay
        self.use_bonus = bonus
        self.b = Bonus()
        self.level = {n: 0 for n in tb.floors}
        self.waiting = {}
        self.cash = 0.0
        self.t = 0.0
        self.world_i = 0
        self.events = {}
        self.research_lv = {}
        self.products = 0.0

    # floor formulas -------------------------------------------------------------------------
    def pos(self, n):
        return (n - 1) % 10 + 1

    def speed(self, lv):
        return self.tb.speed.get(lv, 0.55)

    def gain(self, n, lv):
        if lv < 1:
            return 0.0
        g = 10.0 ** (n - 1) * (10 + 7 * (lv - 1)) * (1 + self.b.profits) * 2
        g *= 1 + self.b.price
        if self.pos(n) <= 3:
            g *= 1 + self.b.revenue
        return g * self.b.achieve

    def income(self, n, lv):
        return 0.0 if lv < 1 else self.gain(n, lv) * self.speed(lv) / 2.0

    def grind(self, n):
        return int(self.tb.floors[n]["GrindRate"])

    def upgrade_cost(self, n):
        lv = self.level[n]
        ceo = self.b.up1 if self.pos(n) <= 5 else self.b.up2
        return 10.0 ** n * 4.0 * self.grind(n) * 3.0 * lv * (1 + ceo)

    def unlock_cost(self, n):
        w = self.world()
        if n == 1 or (n % 10 == 1 and int(self.tb.floors[n]["Factory"]) == int(w["StartFactory"])):
            return 0.0
        if n - 1 not in self.tb.floors:
            return 0.0
        return 10.0 ** (n + 1) * 2 * (1 + 3 * self.grind(n - 1))

    def unlock_minutes(self, n):
        ceo = self.b.ftime if n % 10 == 1 else self.b.time
        return float(int(float(self.tb.floors[n]["UnlockTime"]))) * (1 + ceo)

    # world --------------------------------------------------------------------------------
    def world(self):
        return self.tb.worlds[self.world_i]

    def world_floors(self):
        w = self.world()
        lo, hi = int(w["StartFactory"]), int(w["EndFactory"])
        return [n for n, r in self.tb.floors.items() if lo <= int(r["Factory"]) <= hi]

    def total_income(self):
        return sum(self.income(n, self.level[n]) for n in self.world_floors())

    def world_complete(self):
        return all(self.level[n] > 0 for n in self.world_floors())

    # choices ------------------------------------------------------------------------------
    def options(self):
        """(cost, income gain, action) for every upgrade and every next unlock."""
        out = []
        floors = self.world_floors()
        for n in floors:
            lv = self.level[n]
            if 1 <= lv < 25:
                d = self.income(n, lv + 1) - self.income(n, lv)
                out.append((self.upgrade_cost(n), d, ("up", n)))
        for f in sorted({int(self.tb.floors[n]["Factory"]) for n in floors}):
            fl = [n for n in floors if int(self.tb.floors[n]["Factory"]) == f]
            if f > int(self.world()["StartFactory"]) and self.level[fl[0] - 10] < 1:
                continue  # the factory before must be open to move on
            nxt = next((n for n in fl if self.level[n] < 1), None)
            if nxt is None or nxt in self.waiting:
                continue
            out.append((self.unlock_cost(nxt), self.income(nxt, 1), ("unlock", nxt)))
        return out

    def pass_time(self, dt):
        inc = self.total_income()
        self.cash += inc * dt
        self.products += dt * sum(
            self.speed(self.level[n]) / 2.0 for n in self.world_floors() if self.level[n] > 0)
        self.t += dt

    def finish_unlock(self, n):
        if self.double_pay:
            c = self.unlock_cost(n)
            inc = self.total_income()
            if self.cash < c:
                self.pass_time((c - self.cash) / inc)
            self.cash -= c
        del self.waiting[n]
        self.level[n] = 1
        self.mark(n)

    def mark(self, n):
        self.events.setdefault(("floor", n), self.t)
        if n % 10 == 1:
            self.events.setdefault(("factory", int(self.tb.floors[n]["Factory"])), self.t)

    def step(self):
        if self.world_complete() and self.world_i + 1 < len(self.tb.worlds):
            self.events[("world", int(self.tb.worlds[self.world_i + 1]["Index"]))] = self.t
            self.world_i += 1
            self.products = 0.0
            first = min(self.world_floors())
            self.level[first] = 1  # free first floor of the new world
            self.mark(first)
            return True
        if self.use_bonus:
            self.apply_bonus()
        inc = self.total_income()
        opts = self.options()
        if not opts and not self.waiting:
            return False

        def score(o):
            c, d, _ = o
            return max(0.0, c - self.cash) / inc + (c / d if d > 0 else math.inf)
        best = min(opts, key=score) if opts else None
        wait = max(0.0, (best[0] - self.cash) / inc) if best else math.inf
        if self.waiting:
            n, done = min(self.waiting.items(), key=lambda kv: kv[1])
            if done - self.t <= wait:
                self.pass_time(max(0.0, done - self.t))
                self.finish_unlock(n)
                return True
        self.pass_time(wait)
        c, _, (kind, n) = best
        self.cash -= c
        if kind == "up":
            self.level[n] += 1
            if n == 1 and self.level[n] == 2:
                self.events[("first upgrade",)] = self.t
        else:
            minutes = self.unlock_minutes(n)
            if minutes > 0:
                self.waiting[n] = self.t + minutes * 60
            else:
                self.level[n] = 1
                self.mark(n)
        return True

    # side systems ---------------------------------------------------------------------------
    def apply_bonus(self):
        """First CEO hired free at once; research bought when it costs under a minute of income;
        every achievement of the current world claimed as its goal is met."""
        if not hasattr(self, "_ceo"):
            self._ceo = True
            ceo = self.tb.ceos[0]
            for k in ceo["Skills"].split(","):
                s = self.tb.skills.get(int(k))
                if s:
                    self.add_skill(s["CEOSkillType"], float(s["Add"]))
        inc = self.total_income()
        wid = int(self.world()["Index"])
        start = int(self.world()["StartFactory"])
        # research and achievements count only in their own world
        self.b.price = self.b.revenue = self.b.research_cost = 0.0
        mine = [r for r in self.tb.upgrades if r["UpgradeType"] == "Common" and int(r["WorldID"]) == wid]
        for r in mine:
            key = int(r["Index"])
            lv = self.research_lv.get(key, 0)
            while lv < int(r["Max"]):
                cost = research_cost(r, lv, start, self.b.research_cost)
                if cost > inc * 60 or cost > self.cash:
                    break
                self.cash -= cost
                lv += 1
            self.research_lv[key] = lv
            self.add_research(r["ProfitType"], float(r["Profit"]) * lv)
        total = 0.0
        for r in self.tb.achievements:
            goal = int(float(r["Condition"]) * float(r["Difficulty"]))
            if int(r["WorldID"]) == wid and goal <= self.world_products() * card_share(int(r["ProductID"])):
                total += float(r["Profit"])
        self.b.achieve = max(1.0, total)

    def world_products(self):
        return self.products

    def add_skill(self, kind, v):
        attr = {"Profits": "profits", "UpgradePrice1": "up1", "UpgradePrice2": "up2",
                "FactorTime": "ftime", "FloorTime": "time"}.get(kind)
        if attr:
            setattr(self.b, attr, getattr(self.b, attr) + v)

    def add_research(self, kind, v):
        attr = {"ProductPrice": "price", "Revenue": "revenue", "ResearchCost": "research_cost"}.get(kind)
        if attr:
            setattr(self.b, attr, getattr(self.b, attr) + v)


def card_share(card):
    """Rough share of a world's products made by floors holding one animal card: cows and sheep
    never merge and keep card 1, the chicken factory spreads its ten floors over several cards."""
    if card == 0:
        return 1.0
    return 0.7 if card == 1 else 0.1


def research_cost(r, lv, start_factory, discount):
    f32 = lambda x: struct.unpack("f", struct.pack("f", x))[0]
    g = f32(2 * f32(f32((lv + 1) * f32(0.43)) * float(r["GrindRate"])))
    w = int(g)
    frac = f32(math.fmod(g, 1.0))
    s = 10.0 ** (10 * (start_factory - 1))
    return 10.0 ** w * (s * int(r["BaseCost"])) * (1 + frac) * (1 - discount)


def fmt(sec):
    if sec < 120:
        return "%.0f s" % sec
    if sec < 7200:
        return "%.1f min" % (sec / 60)
    return "%.1f h" % (sec / 3600)


def play(tables, double_pay, bonus, hours):
    g = Game(tables, double_pay, bonus)
    g.t = 5.0  # the tutorial drag of the first animal onto floor 1
    g.level[1] = 1
    g.mark(1)
    while g.t < hours * 3600 and g.step():
        pass
    return g.events


MILESTONES = [("first upgrade", ("first upgrade",), "within 30 s"),
              ("floor 2", ("floor", 2), "within 5 min"),
              ("second factory", ("factory", 2), "1-2 h"),
              ("second world", ("world", 101), "8-20 h"),
              ("third world", ("world", 102), "-"),
              ("fourth world", ("world", 103), "-")]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--resources", default=os.path.join(here, "..", "..", "resources", "refdata"))
    ap.add_argument("--double-pay", action="store_true")
    ap.add_argument("--floors", action="store_true")
    ap.add_argument("--hours", type=float, default=2000)
    a = ap.parse_args()
    tables = Tables(a.resources)
    plain = play(tables, a.double_pay, False, a.hours)
    bonus = play(tables, a.double_pay, True, a.hours)
    show = lambda ev, key: fmt(ev[key]) if key in ev else "never"
    last = ("floor", max(tables.floors))
    print("%-15s %-11s %-11s %s" % ("milestone", "floors only", "all bonuses", "aim"))
    for name, key, aim in MILESTONES + [("last floor", last, "-")]:
        print("%-15s %-11s %-11s %s" % (name, show(plain, key), show(bonus, key), aim))
    if a.floors:
        for n in sorted(tables.floors):
            print("floor %3d       %-11s %s" % (n, show(plain, ("floor", n)), show(bonus, ("floor", n))))
    return 0


if __name__ == "__main__":
    sys.exit(main())
