#!/usr/bin/python3
"""The browser build in headless Chromium with a phone's viewport and touch: it loads, reaches
the main screen, a touch on the collect button collects, a drag merges two animals, a reload
keeps the progress. Screenshots go to OUT_DIR and are checked; timings are printed.

usage: web_test.py URL OUT_DIR"""
import json
import os
import struct
import sys
import tempfile
import time
import zlib

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

WIDTH, HEIGHT, SCALE = 412, 915, 2.6
COLLECT = "MainWindow/Root/Bottom/btnCollect"


# Console lines and what the native build answers: the browser's numbers are read and written by
# its own charconv, which must agree to the digit.
SAME_AS_NATIVE = [
    ("fmt acnum 1234567", "1.23M"),
    ("fmt acnum 0.125", "0"),
    ("fmt acnumround 98765.4321", "99K"),
    ("fmt acnum 1.5e300", "1.5dr"),
    ("fmt acnum 999999.9", "1000K"),
    ("fmt time 3725", "62:05"),
    ("store-set WEB_CHECK float 0.1", "ok"),
    ("get store.WEB_CHECK", "0.10000000149011612"),
    ("store-set WEB_CHECK float 123456789.125", "ok"),
    ("get store.WEB_CHECK", "123456792"),
    ("store-set WEB_CHECK float 1e-7", "ok"),
    ("get store.WEB_CHECK", "1.0000000116860974e-07"),
]


class Failure(Exception):
    pass


def browser(profile):
    o = webdriver.ChromeOptions()
    o.binary_location = os.environ.get("CHROMIUM", "/usr/lib/chromium/chromium")
    for a in ("--headless=new", "--no-sandbox", "--disable-dev-shm-usage", "--enable-unsafe-swiftshader",
              "--use-angle=swiftshader", "--mute-audio", "--autoplay-policy=no-user-gesture-required",
              "--user-data-dir=" + profile):
        o.add_argument(a)
    o.add_experimental_option("mobileEmulation", {
        "deviceMetrics": {"width": WIDTH, "height": HEIGHT, "pixelRatio": SCALE, "touch": True}})
    o.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return webdriver.Chrome(service=Service(os.environ.get("CHROMEDRIVER", "/usr/bin/chromedriver")), options=o)


class Page:
    def __init__(self, driver):
        self.d = driver

    def js(self, script, *args):
        return self.d.execute_script(script, *args)

    def console(self, line):
        return self.js("return Module.barnstackConsole(arguments[0])", line)

    def get(self, name):
        return self.console("get " + name)

    def number(self, name):
        text = self.get(name)
        try:
            return float(text)
        except (TypeError, ValueError):
            raise Failure("get %s answered %r" % (name, text))

    def wait(self, what, test, seconds=20):
        end = time.time() + seconds
        while time.time() < end:
            value = test()
            if value:
                return value
            time.sleep(0.1)
        raise Failure("timed out waiting for " + what)

    def started(self):
        return self.js("return !!(window.Module && Module.barnstackReady)")

    def main_screen(self):
        if not self.started():
            return False
        windows = self.console("windows") or ""
        return "MainWindow" in windows and "LoadingWindow" not in windows

    def point(self, place):
        at = self.js("return Module.barnstackPagePoint(arguments[0])", place)
        if not at:
            raise Failure("no point on the page for " + place)
        if not (0 <= at["x"] <= WIDTH and 0 <= at["y"] <= HEIGHT):
            raise Failure("%s is off the page at %s" % (place, at))
        return at

    def touch(self, kind, at=None):
        points = [] if at is None else [{"x": at["x"], "y": at["y"], "id": 1}]
        self.d.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})
        time.sleep(0.05)  # a frame or more between the finger's steps, as a real finger gives

    def tap(self, place):
        at = self.point(place)
        self.touch("touchStart", at)
        self.touch("touchEnd")

    def drag(self, start, end, steps=8):
        a, b = self.point(start), self.point(end)
        self.touch("touchStart", a)
        for i in range(1, steps + 1):
            t = i / steps
            self.touch("touchMove", {"x": a["x"] + (b["x"] - a["x"]) * t, "y": a["y"] + (b["y"] - a["y"]) * t})
        self.touch("touchEnd")

    def expect(self, name, op, value):
        got = self.number(name)
        ok = {"==": got == value, ">=": got >= value, ">": got > value}[op]
        if not ok:
            raise Failure("expected %s %s %s, got %s" % (name, op, value, got))
        return got

    def screenshot(self, path):
        self.d.save_screenshot(path)
        check_png(path)


def check_png(path):
    """The screenshot has the phone's pixels and is a picture, not a blank or one-colour page."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise Failure(path + " is not a PNG")
    w, h = struct.unpack(">II", data[16:24])
    if (w, h) != (round(WIDTH * SCALE), round(HEIGHT * SCALE)):
        raise Failure("%s is %dx%d, not the phone's %dx%d" % (path, w, h, WIDTH * SCALE, HEIGHT * SCALE))
    chunks, i = [], 8
    while i < len(data):
        n, kind = struct.unpack(">I4s", data[i:i + 8])
        if kind == b"IDAT":
            chunks.append(data[i + 8:i + 8 + n])
        i += 12 + n
    raw = zlib.decompress(b"".join(chunks))
    if len(set(raw[j:j + 3] for j in range(1, len(raw), 4 * 97))) < 8:
        raise Failure(path + " is nearly one colour")


def run(url, out):
    os.makedirs(out, exist_ok=True)
    report = {}
    with tempfile.TemporaryDirectory() as profile:
        page = Page(browser(profile))
        try:
            start = time.time()
            page.d.get(url)
            page.wait("the main screen", page.main_screen, 60)
            report["load_to_main_screen_s"] = round(time.time() - start, 2)
            report["navigation_to_main_ms"] = page.js("return Math.round(performance.now())")
            page.screenshot(os.path.join(out, "web-main.png"))
            for line, native in SAME_AS_NATIVE:
                got = page.console(line)
                if got != native:
                    raise Failure("%r answered %r in the browser, %r natively" % (line, got, native))

            # A built first floor, as a player has after the first unlock.
            page.console("store-set FLOOR_LEVEL_1_1 int 1")
            page.console("restart")
            page.wait("the main screen after the restart", page.main_screen, 30)
            page.wait("a chicken in the first nest", lambda: page.get("nest.1.0.card") == "1")
            page.drag("nest:0", "floor:1")
            page.wait("the chicken on floor 1", lambda: page.get("store.FLOOR_CARD_ID_1_1") == "1", 5)

            page.wait("coin in the factory", lambda: page.number("factory.1.coin") >= 20)
            gold = page.number("gold")
            page.tap(COLLECT)
            page.wait("the coin collected", lambda: page.number("gold") > gold, 5)
            page.expect("factory.1.coin", "==", 0) if page.number("factory.1.coin") < 1 else None
            page.screenshot(os.path.join(out, "web-collect.png"))

            # Two chickens of card 1 in the nests; dragging one onto the other makes card 2.
            page.console("spawn-progress 12")
            page.console("spawn-progress 12")
            page.wait("two chickens", lambda: page.get("nest.1.0.card") == "1" and page.get("nest.1.1.card") == "1")
            page.drag("nest:0", "nest:1")
            page.wait("the merge", lambda: page.get("nest.1.1.card") == "2", 5)
            page.expect("nest.1.0.card", "==", 0)
            page.screenshot(os.path.join(out, "web-merge.png"))

            away(page)

            gold = page.number("gold")
            page.wait("the save in IndexedDB", lambda: page.js("return Module.barnstackSynced()"), 10)
            page.d.refresh()
            page.wait("the main screen after the reload", page.main_screen, 60)
            page.expect("gold", ">=", gold)
            page.expect("nest.1.1.card", "==", 2)
            page.expect("store.FLOOR_CARD_ID_1_1", "==", 1)
            page.screenshot(os.path.join(out, "web-reload.png"))
            report.update(busy_factory(page))
            page.screenshot(os.path.join(out, "web-busy.png"))
        except Exception:
            page.d.save_screenshot(os.path.join(out, "web-failed.png"))
            for e in page.d.get_log("browser")[-20:]:
                print("browser:", e["message"][:300], file=sys.stderr)
            raise
        finally:
            page.d.quit()
    return report


def set_hidden(page, hidden):
    """The page goes to the background (another tab, the phone's home screen) or back."""
    page.js("""Object.defineProperty(document, "hidden", {value: arguments[0], configurable: true});
        Object.defineProperty(document, "visibilityState", {value: arguments[0] ? "hidden" : "visible", configurable: true});
        document.dispatchEvent(new Event("visibilitychange"));""", hidden)


def away(page, seconds=6):
    """Hidden, the game stops, its save reaches IndexedDB at once, and on return the time away
    is paid (a tenth of the rate) within a frame or two."""
    rate = page.number("factory.1.income")
    syncs = page.js("return Module.barnstackSyncs")
    set_hidden(page, True)
    page.wait("the save copied on hiding", lambda: page.js("return Module.barnstackSyncs") > syncs
              and page.js("return Module.barnstackSynced()"), 5)
    coin = page.number("factory.1.coin")
    time.sleep(seconds)
    if page.number("factory.1.coin") != coin:
        raise Failure("the factory produced while the page was hidden")
    set_hidden(page, False)
    page.wait("frames again", lambda: page.number("factory.1.coin") != coin, 5)
    paid = page.number("factory.1.coin") - coin
    if paid < 0.1 * rate * (seconds - 1):
        raise Failure("%.1f s away at %s a second paid only %s" % (seconds, rate, paid))


def busy_factory(page):
    """Figures of the first factory with all ten floors built and producing: the median
    main-thread time of a frame and the median time between animation frames, in ms."""
    for k in range(1, 11):
        page.console("store-set FLOOR_LEVEL_%d_1 int 1" % k)
        page.console("store-set FLOOR_CARD_ID_%d_1 int %d" % (k, k))
    page.console("restart")
    page.wait("the main screen of the busy factory", page.main_screen, 30)
    time.sleep(8)  # goods on every belt
    interval = frame_interval(page)
    return {"busy_frame_ms": round(page.js("return Module._barnstack_frame_ms()"), 2),
            "busy_frame_interval_ms": round(interval, 2)}


def frame_interval(page):
    """Median time between animation frames over three seconds, in ms."""
    return page.d.execute_async_script("""
        var done = arguments[0], times = [], last = performance.now(), end = last + 3000;
        function tick(now) { times.push(now - last); last = now;
            if (now < end) requestAnimationFrame(tick);
            else { times.sort(function (a, b) { return a - b; }); done(times[times.length >> 1]); } }
        requestAnimationFrame(tick);""")


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        report = run(sys.argv[1], sys.argv[2])
    except Failure as e:
        print("web test FAILED:", e, file=sys.stderr)
        return 1
    print("web test passed:", json.dumps(report))
    return 0


if __name__ == "__main__":
    sys.exit(main())
