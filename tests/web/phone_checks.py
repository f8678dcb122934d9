"""The checks of the browser build as a phone app: manifest and icons, the service worker and
the offline reload, the console at start-up, landscape, and the cold loads on slower networks."""
import time

MANIFEST_KEYS = {"name": "Barnstack", "short_name": "Barnstack", "display": "standalone",
                 "orientation": "portrait", "start_url": "./"}
# Phone networks for the cold-load figures: download in Mbit/s and round trip in ms.
NETWORKS = [("10mbit", 10, 40), ("1.6mbit", 1.6, 150)]


class Failure(Exception):
    pass


def manifest_and_icons(page):
    """The linked manifest has the app's fields, and every icon it or the page names loads at its size."""
    got = page.d.execute_async_script("""
        var done = arguments[0], link = document.querySelector("link[rel=manifest]");
        var touch = document.querySelector("link[rel=apple-touch-icon]");
        if (!link || !touch) return done({error: "the page links no manifest or no Apple touch icon"});
        function size(src) {
            return new Promise(function (ok) { var i = new Image();
                i.onload = function () { ok([src, i.naturalWidth, i.naturalHeight]); };
                i.onerror = function () { ok([src, 0, 0]); }; i.src = src; });
        }
        fetch(link.href).then(function (r) { return r.json(); }).then(function (m) {
            var base = new URL(link.href), icons = m.icons || [];
            Promise.all(icons.map(function (i) { return size(new URL(i.src, base).href); })
                .concat([size(touch.href)])).then(function (sizes) { done({manifest: m, sizes: sizes}); });
        }, function (e) { done({error: "the manifest does not parse: " + e}); });""")
    if "error" in got:
        raise Failure(got["error"])
    m = got["manifest"]
    for key, want in MANIFEST_KEYS.items():
        if m.get(key) != want:
            raise Failure("the manifest's %s is %r, not %r" % (key, m.get(key), want))
    if not (m.get("theme_color") and m.get("background_color")):
        raise Failure("the manifest lacks its theme or background colour")
    icons = m.get("icons", [])
    want = {("192x192", "any"), ("512x512", "any"), ("512x512", "maskable")}
    have = {(i.get("sizes"), i.get("purpose", "any")) for i in icons}
    if not want <= have:
        raise Failure("the manifest's icons %s lack %s" % (sorted(have), sorted(want - have)))
    declared = [i["sizes"] for i in icons] + ["180x180"]
    for (src, w, h), size in zip(got["sizes"], declared):
        if "%dx%d" % (w, h) != size:
            raise Failure("the icon %s is %dx%d, not %s" % (src, w, h, size))
    return len(got["sizes"])


def wait_controlled(page, seconds=20):
    """A service worker controls the page: its offline copy is complete."""
    page.wait("a service worker controlling the page",
              lambda: page.js("return !!(navigator.serviceWorker && navigator.serviceWorker.controller)"), seconds)


def set_offline(page, offline):
    page.d.execute_cdp_cmd("Network.enable", {})
    page.d.execute_cdp_cmd("Network.emulateNetworkConditions", {
        "offline": offline, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})


def console_errors(entries):
    """The error lines of the browser's console (its log drained by the call that read it)."""
    return [e["message"] for e in entries if e.get("level") == "SEVERE"]


def downloaded_bytes(page, later):
    """Bytes that came over the network for the page and its files (compressed, headers included):
    of the files fetched after the main screen when `later`, else of the others."""
    return page.js("""var later = arguments[0];
        var all = performance.getEntriesByType("navigation").concat(performance.getEntriesByType("resource"));
        return all.filter(function (e) { return (e.name.indexOf("/Sound/") >= 0) === later; })
            .reduce(function (n, e) { return n + (e.transferSize || 0); }, 0);""", later)


def load_steps(page):
    """When the page's steps happened, in ms from the navigation: its script ran, the game's main()
    ran (wasm and data in), the save was read, the game started, the main screen came."""
    return page.js("""var steps = {};
        performance.getEntriesByType("mark").forEach(function (m) {
            if (m.name.indexOf("barnstack-") === 0) steps[m.name.slice(10)] = Math.round(m.startTime); });
        return steps;""")


def landscape(page, width, height, shot):
    """Held sideways, the game keeps its 9:16 column in the middle, nothing drawn beside it;
    `shot(size)` takes the screenshot. Turned upright again at the end."""
    def turn(w, h, kind, angle):
        page.d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": w, "height": h, "deviceScaleFactor": page.scale, "mobile": True,
            "screenOrientation": {"type": kind, "angle": angle}})
    turn(height, width, "landscapePrimary", 90)
    try:
        rect = "var r = Module.canvas.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]"
        page.wait("the canvas in its column", lambda: page.js(rect)[2] < page.js(rect)[3], 5)
        time.sleep(0.5)  # frames drawn at the new size
        left, top, w, h = page.js(rect)
        if abs(w - h * 9 / 16) > 2 or abs(left + w / 2 - height / 2) > 2 or top != 0:
            raise Failure("the landscape column is at %s, not a centred 9:16 column" % [left, top, w, h])
        shot((height, width))
    finally:
        turn(width, height, "portraitPrimary", 0)


def throttle(driver, mbit, rtt_ms):
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
        "offline": False, "latency": rtt_ms, "downloadThroughput": mbit * 1e6 / 8, "uploadThroughput": 750e3 / 8})
