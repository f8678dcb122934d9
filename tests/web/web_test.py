#!/usr/bin/python3
"""The browser build in headless Chromium with a phone's viewport and touch, served by
scripts/serve-web.py from a copy of the build: it loads (its figures printed), reaches the main
screen with no error in the console, fetches the music after it and plays it, has its manifest
and icons and an offline copy, a touch on the collect button collects, a drag merges two
animals, a reload keeps the progress, so does a reload with the network off, a new version is
offered and taken, held sideways it keeps its column, and Chinese and Japanese fetch their faces
when chosen (Chinese kept across a reload, online and off). Then five cold loads on loopback,
one as a Japanese phone, and one each on a 10 and a 1.6 Mbit/s network. Screenshots go to
OUT_DIR and are checked.

usage: web_test.py WEB_DIR OUT_DIR"""
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

import phone_checks as phone
from phone_checks import Failure

HERE = os.path.dirname(os.path.abspath(__file__))
SERVER = os.path.join(HERE, "..", "..", "scripts", "serve-web.py")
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


def browser(profile, lang=None):
    o = webdriver.ChromeOptions()
    if lang:
        o.add_argument("--lang=" + lang)
        o.add_experimental_option("prefs", {"intl.accept_languages": lang})
    o.binary_location = os.environ.get("CHROMIUM", "/usr/lib/chromium/chromium")
    for a in ("--headless=new", "--no-sandbox", "--disable-dev-shm-usage", "--enable-unsafe-swiftshader",
              "--use-angle=swiftshader", "--mute-audio", "--user-data-dir=" + profile):
        o.add_argument(a)
    o.add_experimental_option("mobileEmulation", {
        "deviceMetrics": {"width": WIDTH, "height": HEIGHT, "pixelRatio": SCALE, "touch": True}})
    o.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return webdriver.Chrome(service=Service(os.environ.get("CHROMEDRIVER", "/usr/bin/chromedriver")), options=o)


class Page:
    scale = SCALE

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

    def wait_main_screen(self, seconds):
        """Milliseconds from the navigation to the frame that shows the main screen, watched from
        inside the page on every animation frame (polling through the driver adds its own
        fifth of a second)."""
        self.d.set_script_timeout(seconds)
        at = self.d.execute_async_script("""var done = arguments[0];
            function shown() {
                if (!(window.Module && Module.barnstackReady)) return false;
                var windows = Module.barnstackConsole("windows") || "";
                return windows.indexOf("MainWindow") >= 0 && windows.indexOf("LoadingWindow") < 0;
            }
            (function watch() { if (shown()) done(Math.round(performance.now())); else requestAnimationFrame(watch); })();""")
        if not self.main_screen():
            raise Failure("the main screen is not there at %s ms" % at)
        return at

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

    def screenshot(self, path, size=(WIDTH, HEIGHT)):
        self.d.save_screenshot(path)
        check_png(path, size)

    def sound(self):
        return self.js("var c = Module.SDL2 && Module.SDL2.audioContext; return c ? c.state : 'none'")


def check_png(path, size):
    """The screenshot has the phone's pixels and is a picture, not a blank or one-colour page."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise Failure(path + " is not a PNG")
    w, h = struct.unpack(">II", data[16:24])
    if (w, h) != (round(size[0] * SCALE), round(size[1] * SCALE)):
        raise Failure("%s is %dx%d, not the phone's %dx%d" % (path, w, h, size[0] * SCALE, size[1] * SCALE))
    chunks, i = [], 8
    while i < len(data):
        n, kind = struct.unpack(">I4s", data[i:i + 8])
        if kind == b"IDAT":
            chunks.append(data[i + 8:i + 8 + n])
        i += 12 + n
    raw = zlib.decompress(b"".join(chunks))
    if len(set(raw[j:j + 3] for j in range(1, len(raw), 4 * 97))) < 8:
        raise Failure(path + " is nearly one colour")


class Server:
    """scripts/serve-web.py on a free loopback port, serving a copy of the build that the
    update check can change."""

    def __init__(self, web_dir, tmp):
        self.site = os.path.join(tmp, "site")
        shutil.copytree(web_dir, self.site)
        self.log = open(os.path.join(tmp, "server.log"), "w+")
        self.proc = subprocess.Popen([sys.executable, SERVER, self.site, "--port", "0"], stdout=subprocess.PIPE,
                                     stderr=self.log, text=True)
        line = self.proc.stdout.readline()
        if "http://" not in line:
            raise Failure("serve-web.py did not start: %r" % line)
        self.url = line[line.index("http://"):].strip()

    def new_version(self):
        """A new build on the server: only the service worker's version differs."""
        path = os.path.join(self.site, "sw.js")
        with open(path) as f:
            text = f.read().replace('const VERSION = "', 'const VERSION = "next-', 1)
        with open(path, "w") as f:
            f.write(text)
        for twin in (".gz", ".br"):
            if os.path.exists(path + twin):
                os.remove(path + twin)

    def stop(self):
        self.proc.terminate()
        self.proc.wait(10)
        self.log.close()


def run(web_dir, out):
    os.makedirs(out, exist_ok=True)
    report = {}
    with tempfile.TemporaryDirectory() as tmp:
        server = Server(web_dir, tmp)
        try:
            report.update(play(server, os.path.join(tmp, "profile"), out))
            loads = [cold_load(server.url, os.path.join(tmp, "profile-loopback-%d" % i)) for i in range(COLD_LOADS)]
            report["cold_load_loopback_s"] = median_range(loads)
            report["cold_load_ja_device_s"] = cold_load(server.url, os.path.join(tmp, "profile-ja"), lang="ja", faces="JA")
            for name, mbit, rtt in phone.NETWORKS:
                report["cold_load_%s_s" % name] = cold_load(server.url, os.path.join(tmp, "profile-" + name), mbit, rtt)
            report["load_average"] = [round(x, 1) for x in os.getloadavg()]
        finally:
            server.stop()
    return report


SHOP_LABEL = "MainWindow/Root/Bottom/btnShop/label"


def play(server, profile, out):
    report = {}
    page = Page(browser(profile))
    try:
        start = time.time()
        page.d.get(server.url)
        report["navigation_to_main_ms"] = page.wait_main_screen(60)
        report["load_to_main_screen_s"] = round(time.time() - start, 2)
        report["load_steps_ms"] = phone.load_steps(page)
        report["download_kb"] = round(phone.downloaded_bytes(page, False) / 1024)
        music_arrives(page)
        report["music_after_main_kb"] = round(phone.downloaded_bytes(page, True) / 1024)
        page.wait("the loading window's fade", lambda: "LoadingWindow" not in page.get("fading"), 5)
        errors = phone.console_errors(page.d.get_log("browser"))
        if errors:
            raise Failure("errors in the console at start-up: %s" % errors)
        page.screenshot(os.path.join(out, "web-main.png"))
        report["icons"] = phone.manifest_and_icons(page)
        phone.wait_controlled(page)
        sound_before = page.sound()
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
        page.wait("the sound running after the first touch (%s before)" % sound_before,
                  lambda: page.sound() in ("running", "none"), 5)
        report["sound"] = "%s, then %s" % (sound_before, page.sound())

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
        reload_keeps_progress(page, out, "web-reload.png")
        phone.set_offline(page, True)
        reload_keeps_progress(page, out, "web-offline.png")
        phone.set_offline(page, False)
        new_version(page, server, out)
        report.update(busy_factory(page))
        page.screenshot(os.path.join(out, "web-busy.png"))
        phone.landscape(page, WIDTH, HEIGHT, lambda size: page.screenshot(os.path.join(out, "web-landscape.png"), size))
        languages(page, out)
        errors = phone.console_errors(page.d.get_log("browser"))
        if errors:
            raise Failure("errors in the console while playing: %s" % errors)
    except Exception:
        page.d.save_screenshot(os.path.join(out, "web-failed.png"))
        log = page.d.get_log("browser")
        for e in [e for e in log[:-20] if e.get("level") == "SEVERE"] + log[-20:]:
            print("browser:", e["message"][:300], file=sys.stderr)
        raise
    finally:
        page.d.quit()
    return report


def faces_in(page, code):
    page.wait("the %s font faces" % code, lambda: page.js("return Module.barnstackFacesIn.indexOf(arguments[0]) >= 0", code), 20)
    page.wait("the %s labels" % code, lambda: page.get("text." + SHOP_LABEL) != "SHOP", 5)


def languages(page, out):
    """Chinese and Japanese labels drawn in their own glyphs, fetched when the language is
    chosen: no character without a font. Chinese stays chosen across a reload, online and off,
    and its faces come back with it."""
    if page.js("return Module.barnstackFacesIn.length") != 0:
        raise Failure("font faces fetched for English: %s" % page.js("return Module.barnstackFacesIn"))
    for code in ("CN", "JA", "CN"):
        if page.console("setting language " + code) != "ok":
            raise Failure("the browser build does not ship %s (languages: %s)" % (code, page.console("languages")))
        faces_in(page, code)
        time.sleep(0.5)
        page.screenshot(os.path.join(out, "web-lang-%s.png" % code))
    page.expect("render.missingglyphs", "==", 0)
    for offline in (False, True):
        page.wait("the save in IndexedDB", lambda: page.js("return Module.barnstackSynced()"), 10)
        phone.set_offline(page, offline)
        page.d.refresh()
        page.wait("the main screen in Chinese after the reload", page.main_screen, 60)
        faces_in(page, "CN")
        page.wait("the loading window's fade", lambda: "LoadingWindow" not in page.get("fading"), 5)
        page.expect("render.missingglyphs", "==", 0)
    page.screenshot(os.path.join(out, "web-lang-CN-offline.png"))
    phone.set_offline(page, False)
    page.console("setting language EN")


def music_arrives(page):
    """The music comes after the main screen, and the world's piece starts once it is there."""
    page.wait("the music fetched after the main screen",
              lambda: page.js("return Module.barnstackArrived.length === Module.barnstackLater.length"), 30)
    page.wait("the farm's music playing", lambda: page.get("audio.piece") == "music_farm", 5)


def reload_keeps_progress(page, out, shot):
    gold = page.number("gold")
    page.wait("the save in IndexedDB", lambda: page.js("return Module.barnstackSynced()"), 10)
    page.d.refresh()
    page.wait("the main screen after the reload", page.main_screen, 60)
    page.expect("gold", ">=", gold)
    page.expect("nest.1.1.card", "==", 2)
    page.expect("store.FLOOR_CARD_ID_1_1", "==", 1)
    music_arrives(page)
    page.wait("the loading window's fade", lambda: "LoadingWindow" not in page.get("fading"), 5)
    page.screenshot(os.path.join(out, shot))


def new_version(page, server, out):
    """A new build on the server is fetched in the background and offered; a tap on "restart"
    saves, lets the new version take over and reloads into it with the progress kept."""
    server.new_version()
    page.js("navigator.serviceWorker.getRegistration().then(function (r) { r.update(); }); window.barnstackOld = true;")
    page.wait("the new version offered", lambda: page.js("return !document.getElementById('update').hidden"), 30)
    text = page.js("return document.getElementById('update').textContent").replace("\xa0", " ")
    if "A new version is ready — restart" not in text:
        raise Failure("the offer reads %r" % text)
    page.screenshot(os.path.join(out, "web-update.png"))
    page.wait("the save copied", lambda: page.js("return Module.barnstackSynced()"), 10)
    gold = page.number("gold")
    at = page.js("var r = document.getElementById('restart').getBoundingClientRect();"
                 "return {x: r.left + r.width / 2, y: r.top + r.height / 2}")
    page.touch("touchStart", at)
    page.touch("touchEnd")
    page.wait("the reload into the new version", lambda: page.js("return !window.barnstackOld") and page.main_screen(), 60)
    page.expect("gold", ">=", gold)
    caches = page.d.execute_async_script("caches.keys().then(arguments[0])")
    if not any(c.startswith("barnstack-next-") for c in caches) or len(caches) != 1:
        raise Failure("after the update the caches are %s" % caches)
    phone.wait_controlled(page)


COLD_LOADS = 5


def median_range(values):
    values = sorted(values)
    return {"median": values[len(values) // 2], "min": values[0], "max": values[-1]}


def cold_load(url, profile, mbit=None, rtt=0, lang=None, faces=None):
    """Seconds from the navigation to the main screen with an empty cache, on a throttled network
    when `mbit` is given; with `faces`, the device's language needs those CJK faces, which must
    be in when the main screen shows."""
    page = Page(browser(profile, lang))
    try:
        if mbit:
            phone.throttle(page.d, mbit, rtt)
        page.d.get(url)
        seconds = round(page.wait_main_screen(120) / 1000, 2)
        if faces:
            language = page.get("setting.language")
            if language != faces:
                raise Failure("a device in %s started in %s, not %s" % (lang, language, faces))
            if not page.js("return Module.barnstackFacesIn.indexOf(arguments[0]) >= 0", faces):
                raise Failure("the main screen came without the %s faces" % faces)
        return seconds
    finally:
        page.d.quit()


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
        if report["download_kb"] > 2560:
            print("web test: the download is %d KB, over its 2560 KB budget" % report["download_kb"], file=sys.stderr)
    except Failure as e:
        print("web test FAILED:", e, file=sys.stderr)
        return 1
    print("web test passed:", json.dumps(report))
    return 0


if __name__ == "__main__":
    sys.exit(main())
