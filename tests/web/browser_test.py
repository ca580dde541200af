#!/usr/bin/env python3
"""The game in a real browser: headless Chromium loads the built page from a server on
127.0.0.1 as a phone runs it (touch, and sound only after a gesture), a player taps PLAY
(the sound starts and is heard), drops chips by touch, hides the page (it saves and stands
still) and comes back to the pause, turns the music off; the page's hook shows the chips,
score and panels; a reload keeps the best score and the setting, and WATCH BEST plays the best
game to the line it was kept with and goes back to the start screen. A second tab of the game
offers PLAY HERE and, taking over, plays on from the store as the first left it, which stops
and writes no more. Replays go both ways: the
page's game, replayed by the desktop build, ends as it did in the page, and a desktop run's
replay, watched in the page (whole, and from late), ends with the desktop's closing line.
The page is installable, plays a second visit with its server stopped, and a new build's
service worker replaces the old one. On a phone held sideways and in a wide window the sides
continue the game's backdrop, the phone is asked to turn, and a dense screen's canvas has at
most two pixels per CSS pixel.
On a slow line the page shows its download's progress in a bar that rises to 100 %, and the
download comes compressed, within 3 MB.
A desktop run that ends a resumed game and presses SHARE on its summary, watched in the page,
offers the page's PNG to the share sheet, and where the browser shares no files downloads it.

Usage: browser_test.py PAGE_FOLDER --desktop TUMBRELIX [--screenshot PNG]
                       [--http-check CHECK_PAGE_FOLDER] [--ogg-check CHECK_PAGE_FOLDER]
With --http-check it also runs the engine's HTTP client in the browser against a local server;
with --ogg-check the engine's Ogg decoder on a sound that hides an hour.
Prints the page's frame times as one JSON line at the end.
"""
import argparse
import ast
import base64
import functools
import http.server
import json
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "web"))
sys.path.insert(0, os.path.dirname(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from devtools import Browser  # noqa: E402
from png_regions import read_png  # noqa: E402
from serve import PageHandler  # noqa: E402

# A phone's portrait page, in CSS pixels at twice the density.
WIDTH, HEIGHT = 405, 720
# Where a finger aims on the play area, as a share of the canvas: above the starting 2 of
# seed 3, so that the held 2 merges with it.
AIM_Y = 0.70
DROP_X = 0.5
MOST_DROPS = 12
# Where the drops after the first merge fall, as a share of the canvas's width.
MORE_DROPS = (0.3, 0.7, 0.45, 0.6)
# A desktop run to watch in the page: seven timed drops with merges.
TIMED_DROPS = os.path.join(os.path.dirname(__file__), "..", "e2e", "fixtures", "timed_drops.script")
DESKTOP_FRAMES, DESKTOP_SEED = 1500, 3

# A line that takes a few seconds for the page: latency in ms, bits a second.
LOADING_LINE = (150, 8_000_000)
MOST_PAGE_BYTES = 3_000_000
# The loading screen's percents as the page shows them.
RECORD_LOADING = """window.loadingShown = [];
new MutationObserver(function () {
  var percent = document.querySelector('#loading .percent');
  var last = window.loadingShown[window.loadingShown.length - 1];
  if (percent && percent.textContent !== last) window.loadingShown.push(percent.textContent);
}).observe(document, {subtree: true, childList: true, characterData: true});"""
# What decoding a sound may add to the page's memory, which grows by steps and never gives back:
# the sounds' 32 MiB bound, their vector's room when it doubles past half of it, and the
# decoder's own. Decoded whole and only then bounded, the hidden hour's samples alone come to
# 635 MB at the device's 44.1 kHz stereo.
MOST_SOUND_GROWTH = 128 << 20

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print(f"FAIL: {message}", file=sys.stderr)
    return condition


class CheckServer(PageHandler):
    """The HTTP client check's page, and the replies it asks for."""

    # path: (seconds before the reply, status, body)
    REPLIES = {"/ok": (0, 200, b"fine"), "/missing": (0, 404, b"no such thing"),
               "/big": (0, 200, b"x" * 100_000), "/slow": (2, 200, b"late")}

    def do_GET(self):
        if self.path not in self.REPLIES:
            return super().do_GET()
        delay, status, body = self.REPLIES[self.path]
        time.sleep(delay)
        self.send_response(status)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        try:
            self.wfile.write(body)
        except OSError:
            pass  # the client stopped listening


class ReplayServer(PageHandler):
    """The page, and the replays the test puts under /replays/; it notes what it did not have."""

    FILES = {}  # path: text
    MISSING = []

    def send_error(self, code, message=None, explain=None):
        if code == 404:
            self.MISSING.append(self.path)
        super().send_error(code, message, explain)

    def do_GET(self):
        if self.path not in self.FILES:
            return super().do_GET()
        body = self.FILES[self.path].encode()
        self.send_response(200)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


def start_server(folder, handler=PageHandler):
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(handler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/"


def report(page):
    return page.evaluate("window.tumbrelix && window.tumbrelix.report()")


def wait_for_panels(page, panels, timeout=60):
    wanted = json.dumps(json.dumps(panels, separators=(",", ":")))
    expression = ("(function(){var r = window.tumbrelix && window.tumbrelix.report();"
                  f" return r && JSON.stringify(r.panels) === {wanted} && r;}})()")
    return page.wait_for(expression, timeout, f"the panels {panels}")


def target_point(page, target):
    """Where an input script's target is, in the page's CSS pixels."""
    point = page.wait_for(f"window.tumbrelix.where({json.dumps(target)})", 10, target)
    rect = page.evaluate("(function(){var c = document.getElementById('canvas');"
                         " var r = c.getBoundingClientRect();"
                         " return [r.left, r.top, r.width / c.width, r.height / c.height];})()")
    return rect[0] + point[0] * rect[2], rect[1] + point[1] * rect[3]


def canvas_point(page, fraction):
    rect = page.evaluate("(function(){var r = document.getElementById('canvas')"
                         ".getBoundingClientRect(); return [r.left, r.top, r.width, r.height];})()")
    return rect[0] + fraction[0] * rect[2], rect[1] + fraction[1] * rect[3]


def error_lines(page):
    return [text for level, text in page.console if "[error]" in text or level == "exception"]


def play(page, url):
    # Vibration is recorded where a phone would buzz.
    page.before_each_load("window.vibrations = []; navigator.vibrate = function (pattern)"
                          " { window.vibrations.push(pattern); return true; };")
    page.goto(url)
    start = wait_for_panels(page, ["NatureInfoPanel"])
    check(start["best"] == 0, f"a first visit has no best score: {start}")
    canvas = page.evaluate("(function(){var c = document.getElementById('canvas');"
                           " return [c.width, c.height, devicePixelRatio];})()")
    check(canvas[0] == round(WIDTH * canvas[2]) and canvas[1] == round(HEIGHT * canvas[2]),
          f"the canvas fills the page in device pixels: {canvas}")

    # The panel's buttons take presses once it has come in.
    page.pause(1)
    check(sound_state(page) == "suspended", f"no sound before a gesture: {sound_state(page)}")
    listen(page)
    page.tap(*target_point(page, "NatureInfoPanel._btn"))
    playing = wait_for_panels(page, ["GameingPanel"], 20)
    page.wait_for("window.Module.SDL2.audioContext.state === 'running'", 10,
                  "the sound to run after the first tap")
    page.pause(1)
    first_chips = len(playing["chips"])
    state = playing
    for _ in range(MOST_DROPS):
        page.drag_touch(canvas_point(page, (DROP_X - 0.05, AIM_Y)), canvas_point(page, (DROP_X, AIM_Y)))
        page.pause(1.2)
        state = report(page)
        if state["score"] > 0:
            break
    check(len(state["chips"]) > 0 and state["chips"] != playing["chips"],
          f"a dropped chip lies in the container: {playing['chips']} -> {state['chips']}")
    check(state["score"] > 0 and state["best"] == state["score"],
          f"merges score and make the best score: {state}")
    check(state["panels"] == ["GameingPanel"], f"the game goes on: {state['panels']}")
    check(page.evaluate("window.vibrations.length") > 0, "a merge vibrates the phone")
    peak = page.evaluate("window.soundPeak")
    check(peak > 0.01, f"the game is heard after the tap: peak {peak}")
    check(not [text for level, text in page.console if level == "error"],
          f"no console.error while playing: {[t for l, t in page.console if l == 'error']}")
    info = [text for level, text in page.console if level == "info" and text.startswith("[info] ")]
    check(info, f"the game's information lines are console.info: {page.console[-5:]}")
    levels = [level for level, _ in page.console]
    print("the console while playing: " + ", ".join(
        f"{levels.count(level)} {level}" for level in ("info", "warning", "error")), file=sys.stderr)
    print(f"sound after the first tap: {sound_state(page)}, peak {peak:.3f}", file=sys.stderr)
    print(f"chips {first_chips} at the start, {len(state['chips'])} after the drops;"
          f" score {state['score']}", file=sys.stderr)
    return state


def sound_state(page):
    return page.evaluate("window.Module.SDL2 && window.Module.SDL2.audioContext.state")


def listen(page):
    """The loudest sample of the game's output from now on, in window.soundPeak."""
    page.evaluate("""(function () {
      var sdl = Module.SDL2, analyser = sdl.audioContext.createAnalyser();
      sdl.audio.scriptProcessorNode.connect(analyser);
      analyser.connect(sdl.audioContext.destination);
      var samples = new Float32Array(analyser.fftSize);
      window.soundPeak = 0;
      setInterval(function () {
        analyser.getFloatTimeDomainData(samples);
        for (var i = 0; i < samples.length; i++)
          window.soundPeak = Math.max(window.soundPeak, Math.abs(samples[i]));
      }, 20);
    })()""")


def set_hidden(page, hidden):
    """The page hidden or shown as a phone hides it when another app comes up."""
    page.evaluate(f"""(function () {{
      Object.defineProperty(document, 'hidden', {{configurable: true, get: () => {json.dumps(hidden)}}});
      Object.defineProperty(document, 'visibilityState',
        {{configurable: true, get: () => {json.dumps('hidden' if hidden else 'visible')}}});
      document.dispatchEvent(new Event('visibilitychange'));
    }})()""")


def ticks(page):
    return int(page.evaluate("window.tumbrelix.replay()").split("\ninput T")[1].split()[0])


def resting_line(page):
    """The closing line once nothing moves any more."""
    line = page.evaluate("window.tumbrelix.closingLine()")
    for _ in range(20):
        page.pause(0.5)
        line, last = page.evaluate("window.tumbrelix.closingLine()"), line
        if not parted(json.loads(line), json.loads(last)):
            return line
    check(False, f"the game comes to rest: {line}")
    return line


def picture(page, screenshot, suffix):
    if screenshot:
        page.screenshot(screenshot.replace(".png", f"-{suffix}.png"))


def hide_and_return(page, screenshot):
    """Hidden, the game is saved and stands still, writing nothing; seen again, it shows its
    pause."""
    resting_line(page)
    page.evaluate("(function () { var storage = Module.tumbrelixStorage, save = storage.save;"
                  " window.saves = 0; storage.save = function () { window.saves++; save(); }; })()")
    set_hidden(page, True)
    saved, frames, hidden_at = page.evaluate("window.saves"), report(page)["frames"], ticks(page)
    check(saved > 0, "hiding the page saves the game")
    check(sound_state(page) != "running", f"a hidden page is silent: {sound_state(page)}")
    page.pause(1.5)
    check(page.evaluate("window.saves") == saved, f"nothing is written while hidden: {saved} ->"
          f" {page.evaluate('window.saves')}")
    check(report(page)["frames"] == frames and ticks(page) == hidden_at,
          f"no frame or tick runs while hidden: {frames} -> {report(page)['frames']}")
    set_hidden(page, False)
    shown = wait_for_panels(page, ["GameingPanel", "SettingPanel"], 5)
    check(shown["frames"] > frames, "the page runs again once seen")
    print(f"hidden for 1.5 s at tick {hidden_at}: {saved} save(s) as it hid, none after;"
          f" shown, the setting panel", file=sys.stderr)
    picture(page, screenshot, "shown")
    page.tap(*target_point(page, "SettingPanel._close"))
    wait_for_panels(page, ["GameingPanel"], 20)


def watch_best(page, best_line, best, screenshot):
    """WATCH BEST plays the best game again, from its start to the closing line it was kept
    with, and then the start screen is back with the player's best score."""
    page.pause(1)
    page.tap(*target_point(page, "NatureInfoPanel._watch"))
    page.pause(1)
    picture(page, screenshot, "best")
    ended = page.wait_for("window.tumbrelix.replayEnd()", 120, "the best game's end")
    check(not parted(json.loads(ended), json.loads(best_line)),
          f"the best game watched ends as it was kept: {parted(json.loads(ended), json.loads(best_line))}")
    again = wait_for_panels(page, ["NatureInfoPanel"], 30)
    check(again["best"] == best, f"the player's best score is back after watching: {again}")
    check(not error_lines(page), f"no error lines while watching the best game: {error_lines(page)}")
    print(f"the best game watched: score {json.loads(ended)['score']} in"
          f" {json.loads(ended)['frames']} frames after its from", file=sys.stderr)


def turn_music_off(page):
    page.pause(1)
    page.tap(*target_point(page, "GameingPanel._setting"))
    wait_for_panels(page, ["GameingPanel", "SettingPanel"], 20)
    check(report(page)["settings"]["music"] is True, "music is on at first")
    page.tap(*target_point(page, "SettingPanel._audioToggle"))
    page.wait_for("window.tumbrelix.report().settings.music === false", 10, "the music to go off")
    page.tap(*target_point(page, "SettingPanel._close"))
    wait_for_panels(page, ["GameingPanel"], 20)


# name: (CSS width, height, device pixels per CSS pixel, touch, whether the turn hint shows)
SCREEN_SHAPES = {
    "landscape": (844, 390, 3, True, True),
    "wide": (1920, 1080, 1, False, False),
    "portrait": (390, 844, 3, True, False),
}
# The most device pixels per CSS pixel the canvas has.
MOST_DENSITY = 2
# Heights, as shares of the page, where the sides are compared with the canvas's edge.
EDGE_HEIGHTS = (0.1, 0.3, 0.5, 0.7, 0.9)
# How far from an edge, in CSS pixels, the colours each side of it are read.
EDGE_STEP = 4
# The most a colour channel may change across an edge, and the least light beside the game.
EDGE_CHANGE, SIDE_LIGHT = 30, 80


def edge_colours(page, rect, work):
    """Pairs of colours at the canvas's left and right edges, (outside, inside), from a picture
    of the page around each edge."""
    pairs = []
    for x, inward in ((rect["left"], 1), (rect["right"], -1)):
        clip = {"x": x - 2 * EDGE_STEP, "y": 0, "width": 4 * EDGE_STEP,
                "height": rect["bottom"], "scale": 1}
        data = page.call("Page.captureScreenshot", {"format": "png", "clip": clip})["data"]
        path = os.path.join(work, "edge.png")
        with open(path, "wb") as picture:
            picture.write(base64.b64decode(data))
        width, height, channels, rows = read_png(path)
        per_css = width / clip["width"]
        for share in EDGE_HEIGHTS:
            row = rows[min(height - 1, int(share * height))]
            colour = [tuple(row[int(column * per_css) * channels:][:3])
                      for column in (2 * EDGE_STEP - inward * EDGE_STEP,
                                     2 * EDGE_STEP + inward * EDGE_STEP)]
            pairs.append(colour)
    return pairs


def screen_shapes(browser, address, work, screenshot):
    """Beside the game the page is the game's backdrop, never black; a phone held sideways is
    asked to turn; a dense screen's canvas is capped, and a tap still lands on PLAY."""
    for name, (width, height, density, touch, hint) in SCREEN_SHAPES.items():
        page = browser.open_page()
        page.call("Emulation.setDeviceMetricsOverride",
                  {"width": width, "height": height, "deviceScaleFactor": density, "mobile": touch})
        page.call("Emulation.setTouchEmulationEnabled", {"enabled": touch, "maxTouchPoints": 5})
        page.goto(f"{address}index.html?seed=3")
        wait_for_panels(page, ["NatureInfoPanel"])
        shape = page.evaluate("""(function () {
          var c = document.getElementById('canvas'), r = c.getBoundingClientRect();
          var turn = document.getElementById('turn');
          return {backing: [c.width, c.height], rect: r.toJSON(),
                  turn: turn && turn.getBoundingClientRect().toJSON()};
        })()""")
        rect, turn = shape["rect"], shape["turn"] or {"width": 0, "height": 0}
        # Whole pixels, the fraction dropped as SDL drops it.
        wanted = [int(rect[side] * min(density, MOST_DENSITY)) for side in ("width", "height")]
        check(shape["backing"] == wanted, f"{name}: the canvas is {wanted} device pixels: {shape}")
        shown = turn["width"] > 0 and turn["height"] > 0
        check(shown == hint,
              f"{name}: the hint to turn the phone {'shows' if hint else 'hides'}: {turn}")
        check(not shown or turn["right"] <= rect["left"] + 0.5,
              f"{name}: the hint leaves the game clear: {shape}")
        if rect["width"] < width:
            parted_edges = [pair for pair in edge_colours(page, rect, work)
                            if sum(pair[0]) / 3 <= SIDE_LIGHT
                            or max(abs(a - b) for a, b in zip(*pair)) > EDGE_CHANGE]
            check(not parted_edges, f"{name}: the sides go on from the game's edges (side, game):"
                  f" {parted_edges}")
        picture(page, screenshot, name)
        page.pause(1)
        press = page.tap if touch else page.click
        press(*target_point(page, "NatureInfoPanel._btn"))
        wait_for_panels(page, ["GameingPanel"], 20)
        print(f"{name} {width}x{height} at {density}: canvas {shape['backing']}, hint {shown}",
              file=sys.stderr)
        page.call("Page.close")


def play_without_storage(browser, address):
    """A browser that refuses IndexedDB: one error line, and the game plays on."""
    page = browser.open_page()
    page.before_each_load("indexedDB.open = function () { throw new Error('storage refused'); };")
    page.goto(f"{address}index.html?seed=3")
    wait_for_panels(page, ["NatureInfoPanel"])
    page.pause(1)
    page.click(*target_point(page, "NatureInfoPanel._btn"))
    wait_for_panels(page, ["GameingPanel"], 20)
    page.drag_touch(canvas_point(page, (DROP_X - 0.05, AIM_Y)), canvas_point(page, (DROP_X, AIM_Y)))
    page.pause(1.5)
    errors = error_lines(page)
    check(len(errors) == 1 and "storage" in errors[0],
          f"a storage that cannot be used is one error line: {errors}")
    levels = [level for level, text in page.console if "[error]" in text]
    check(levels == ["error"], f"the error line is console.error: {levels}")
    check(report(page)["panels"] == ["GameingPanel"], "the game goes on without storage")
    page.call("Page.close")


ROOT = os.path.join(os.path.dirname(__file__), "..", "..")


def kept_caches(page):
    return page.evaluate("caches.keys()", settle=True)


def worker_version(folder):
    """The version and the files the page's service worker keeps, as the build wrote them."""
    with open(os.path.join(folder, "service-worker.js")) as worker:
        text = worker.read()
    version = text.split("var VERSION = '")[1].split("'")[0]
    files = ast.literal_eval(text.split("var FILES = ")[1].split(";")[0])
    return version, files


def wait_for_worker(page, state, timeout=60):
    """Until the page's registration has a worker in `state` (as the `active`, or `waiting`)."""
    slot = "waiting" if state == "installed" else "active"
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        got = page.evaluate("navigator.serviceWorker.getRegistration().then(function (r) {"
                            f" return r && r.{slot} && r.{slot}.state; }})", settle=True)
        if got == state:
            return True
        page.pause(0.2)
    return check(False, f"a {slot} service worker {state} within {timeout} s")


def installable(page, version):
    """Chromium would install the page, its worker keeps this build's files, and the answer
    to the persistent storage request is logged."""
    errors = page.call("Page.getInstallabilityErrors")["installabilityErrors"]
    check(errors == [], f"the page is installable: {errors}")
    manifest = page.call("Page.getAppManifest")
    check(not manifest.get("errors"), f"the manifest reads without errors: {manifest.get('errors')}")
    wait_for_worker(page, "activated")
    check(kept_caches(page) == [f"tumbrelix-{version}"], f"one cache, of this build: {kept_caches(page)}")
    page.pause(0.5)
    persist = [text for _, text in page.console if text.startswith("tumbrelix: persistent storage")]
    check(len(persist) == 1, f"the browser's answer to keeping the store is logged: {page.console}")
    print(f"installable: {errors}; kept as tumbrelix-{version}; {persist}", file=sys.stderr)


def refused(address):
    try:
        urllib.request.urlopen(address, timeout=5)
    except OSError:
        return True
    return False


def icon_picture(page, address, screenshot):
    """The icons as the installed page's manifest gives them, the maskable one cut as
    launchers cut it, and the favicon at its sizes; all come from the worker's cache."""
    page.goto(f"{address}manifest.webmanifest")
    page.wait_for("document.readyState === 'complete'", 10, "the manifest's page")
    page.evaluate("""(function () {
      var icons = JSON.parse(document.body.innerText).icons;
      var cell = 'display:inline-block;margin:8px;text-align:center;font:12px sans-serif;color:#eee';
      function shown(src, size, radius, label) {
        return '<div style="' + cell + '"><img src="' + src + '" style="width:' + size + 'px;height:'
          + size + 'px;border-radius:' + radius + '"><br>' + label + '</div>';
      }
      var html = '';
      icons.forEach(function (icon) {
        if (icon.purpose === 'maskable') {
          html += shown(icon.src, 170, '50%', 'maskable, circle');
          html += shown(icon.src, 170, '22%', 'maskable, rounded');
        } else {
          html += shown(icon.src, 170, '0', icon.sizes + ', ' + icon.purpose);
        }
      });
      [16, 32, 48].forEach(function (size) { html += shown('favicon.ico', size, '0', size + ' px'); });
      document.head.innerHTML = '<meta name="viewport" content="width=device-width">';
      document.body.style.cssText = 'margin:0;padding:8px;background:#1b2258';
      document.body.innerHTML = html;
    })()""")
    loaded = page.wait_for("Array.from(document.images).every(function (i) {"
                           " return i.complete; }) && document.images.length", 10, "the icons")
    sizes = page.evaluate("Array.from(document.images).map(function (i) { return i.naturalWidth; })")
    check(sizes[:4] == [192, 512, 512, 512] and all(sizes), f"every icon loads offline: {sizes}")
    if screenshot:
        page.screenshot(screenshot.replace(".png", "-icons.png"))
    return loaded


def page_text(page):
    # The whole document: a comment after </html> is outside documentElement.
    return page.evaluate("new XMLSerializer().serializeToString(document)")


def next_build(folder):
    """The page's folder as a new build leaves it: a changed page and its worker written
    again."""
    with open(os.path.join(folder, "index.html"), "a") as page:
        page.write("<!-- the next build -->\n")
    _, files = worker_version(folder)
    subprocess.run(["cmake", f"-DFOLDER={folder}", f"-DFILES={'|'.join(files)}",
                    f"-DTEMPLATE={os.path.join(ROOT, 'app', 'web', 'service-worker.js')}",
                    "-P", os.path.join(ROOT, "cmake", "ServiceWorker.cmake")], check=True)
    return worker_version(folder)[0]


def wait_until_closed(browser, address, timeout=10):
    """Until no tab shows a page from address."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        pages = [t for t in browser.call("Target.getTargets")["targetInfos"]
                 if t["type"] == "page" and t["url"].startswith(address)]
        if not pages:
            return
        time.sleep(0.1)
    check(False, f"the tabs of {address} close")


def offline_and_updated(browser, folder, work, screenshot):
    """Installable; a second visit with the server stopped reaches the start screen and plays;
    a new build's worker waits while a tab of the old one is open, then replaces it and deletes
    its cache."""
    copy = os.path.join(work, "page")
    shutil.copytree(folder, copy)
    version = worker_version(copy)[0]
    server, address = start_server(copy)
    page = phone_page(browser)
    page.goto(f"{address}index.html?seed=3")
    wait_for_panels(page, ["NatureInfoPanel"])
    installable(page, version)
    server.shutdown()
    server.server_close()
    check(refused(address), "the server is stopped")
    # Where an installed page starts (the manifest's start_url), and the page with options.
    for start in ("", "index.html?seed=3"):
        page.goto(f"{address}{start}")
        wait_for_panels(page, ["NatureInfoPanel"])
        check(page.evaluate("!!navigator.serviceWorker.controller"),
              f"the worker serves the visit to /{start}")
    page.pause(1)
    page.tap(*target_point(page, "NatureInfoPanel._btn"))
    wait_for_panels(page, ["GameingPanel"], 20)
    check(not error_lines(page), f"no error lines offline: {error_lines(page)}")
    print("offline: the second visit starts and plays", file=sys.stderr)
    icon_picture(page, address, screenshot)

    port = int(address.rsplit(":", 1)[1].strip("/"))
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", port), functools.partial(PageHandler, directory=copy))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    try:
        newer = next_build(copy)
        check(newer != version, f"a changed page is a new version: {version}")
        page.goto(f"{address}index.html?seed=3")
        wait_for_panels(page, ["NatureInfoPanel"])
        page.evaluate("navigator.serviceWorker.getRegistration().then(function (r) {"
                      " return r.update(); })", settle=True)
        wait_for_worker(page, "installed")
        check(sorted(kept_caches(page)) == sorted([f"tumbrelix-{version}", f"tumbrelix-{newer}"]),
              f"the old version serves while its tab is open: {kept_caches(page)}")
        check("the next build" not in page_text(page),
              "the open tab keeps its version")
        page.call("Page.close")
        wait_until_closed(browser, address)
        page = phone_page(browser)
        page.goto(f"{address}index.html?seed=3")
        wait_for_panels(page, ["NatureInfoPanel"])
        wait_for_worker(page, "activated")
        check(kept_caches(page) == [f"tumbrelix-{newer}"],
              f"the new version's cache alone is left: {kept_caches(page)}")
        check("the next build" in page_text(page),
              "a tab opened after the old ones closed has the new version")
        print(f"a new build: {version} -> {newer}, the old cache deleted", file=sys.stderr)
        page.call("Page.close")
    finally:
        server.shutdown()
        server.server_close()

def console_report(page, prefix, timeout):
    """The JSON of the first console line that starts with prefix, or None after timeout."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        page.pause(0.2)
        line = next((text for _, text in page.console if text.startswith(prefix)), None)
        if line is not None:
            return json.loads(line[len(prefix):])
    check(False, f"a console line {prefix!r}: {page.console[-5:]}")
    return None

def notice(page):
    """The kind of notice of another tab the page shows ('elsewhere', 'taking', 'lost'), or
    None."""
    return page.evaluate("(function(){var n = document.getElementById('elsewhere');"
                         " return n.hidden ? null : n.className;})()")


def play_here(page):
    point = page.evaluate("(function(){var r = document.getElementById('play-here')"
                          ".getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2];})()")
    page.tap(*point)


def count_writes(page):
    """From now on, window.writes counts the page's saves to IndexedDB."""
    page.evaluate("(function () { var syncfs = FS.syncfs; window.writes = 0;"
                  " FS.syncfs = function (populate) { if (!populate) window.writes++;"
                  " return syncfs.apply(FS, arguments); }; })()")


def two_tabs(browser, address, first, screenshot):
    """A second tab of the game says it is open elsewhere and starts nothing; its PLAY HERE
    takes the store: it reads the best score and the game in progress as the first tab left
    them, and the first says it lost the store and writes no more, whatever the player does
    there. PLAY HERE there takes it back. Both tabs are closed at the end, letting go of it."""
    # Resumed after WATCH BEST and played on: the watched game's engine left nothing behind
    # that a merge here could reach.
    first.tap(*target_point(first, "NatureInfoPanel._resume"))
    wait_for_panels(first, ["GameingPanel"], 20)
    for x in MORE_DROPS:
        first.drag_touch(canvas_point(first, (x - 0.05, AIM_Y)), canvas_point(first, (x, AIM_Y)))
        first.pause(0.9)
    resting_line(first)
    count_writes(first)
    second = phone_page(browser)
    second.goto(f"{address}index.html?seed=3")
    second.wait_for("document.getElementById('elsewhere') && !document.getElementById('elsewhere')"
                    ".hidden", 60, "the notice of the game open in another tab")
    second.pause(1)
    check(notice(second) == "elsewhere" and report(second) is None,
          f"a second tab only says the game is open elsewhere: {notice(second)}, {report(second)}")
    picture(second, screenshot, "elsewhere")

    before = first.evaluate("window.writes")
    play_here(second)
    first.wait_for("document.getElementById('elsewhere').className === 'lost'", 20,
                   "the first tab to say it lost the store")
    left = report(first)
    taken = wait_for_panels(second, ["NatureInfoPanel"], 60)
    written = first.evaluate("window.writes")
    check(written > before, "the tab that loses the store saves before it lets go")
    check(taken["best"] == left["best"] > 0, f"the best score is kept: {left['best']} -> {taken['best']}")
    check(notice(second) is None, f"the tab that took over shows no notice: {notice(second)}")
    second.pause(1)
    second.tap(*target_point(second, "NatureInfoPanel._resume"))
    resumed = wait_for_panels(second, ["GameingPanel"], 20)
    check(sorted(resumed["chips"]) == sorted(left["chips"]) and resumed["score"] == left["score"],
          f"the game the first tab played goes on in the second: {left['score']} {left['chips']}"
          f" -> {resumed['score']} {resumed['chips']}")

    set_hidden(first, True)
    set_hidden(first, False)
    # Input reaches only the tab in front.
    first.call("Page.bringToFront")
    first.drag_touch(canvas_point(first, (0.55, AIM_Y)), canvas_point(first, (0.6, AIM_Y)))
    first.pause(1.5)
    still = report(first)
    check(first.evaluate("window.writes") == written and still["frames"] == left["frames"],
          f"the tab that lost the store runs and writes no more: {written} ->"
          f" {first.evaluate('window.writes')} writes, {left['frames']} -> {still['frames']} frames")
    check(notice(first) == "lost" and sound_state(first) != "running",
          f"it says so and is silent: {notice(first)}, {sound_state(first)}")
    picture(first, screenshot, "lost")
    for page in (first, second):
        check(not error_lines(page), f"no error lines in two tabs: {error_lines(page)}")
    print(f"two tabs: the second took the store with best {taken['best']} and the game of"
          f" {len(left['chips'])} chips; the first wrote {written - before} time(s) as it let go,"
          f" none after",
          file=sys.stderr)

    play_here(first)
    second.wait_for("document.getElementById('elsewhere').className === 'lost'", 20,
                    "the second tab to say it lost the store")
    back = wait_for_panels(first, ["NatureInfoPanel"], 60)
    check(back["best"] == report(second)["best"], f"PLAY HERE takes the store back: {back}")
    for page in (first, second):
        page.call("Page.close")


def check_http_client(browser, folder):
    """The engine's HTTP client in the browser: replies, failures, a time-out, refused URLs."""
    server, address = start_server(folder, CheckServer)
    try:
        page = browser.open_page()
        page.goto(address)
        got = console_report(page, "http: ", 30)
        if got is None:
            return
        check(got["ok"] == {"ok": True, "status": 200, "bodyBytes": 4, "error": ""}, f"ok: {got['ok']}")
        check(got["missing"]["status"] == 404 and got["missing"]["error"] == "HTTP 404"
              and got["missing"]["bodyBytes"] == 13 and not got["missing"]["ok"], f"404: {got['missing']}")
        check(got["big"]["error"] == "reply body larger than 65536 bytes" and got["big"]["bodyBytes"] == 0,
              f"too big: {got['big']}")
        check(got["slow"]["error"] == "timed out after 300 ms", f"slow: {got['slow']}")
        check(got["scheme"]["error"].startswith('unsupported URL scheme "ftp"') and got["schemeId"] == 0,
              f"other scheme: {got['scheme']}")
        check(got["malformed"]["error"].startswith("malformed URL") and got["malformedId"] == 0,
              f"malformed: {got['malformed']}")
        page.pause(2.5)
        check("cancelledRan" not in got and "droppedRan" not in got, f"cancelled callbacks ran: {got}")
        check(got["pendingAfter"] == 0, f"nothing pending: {got}")
        check(not [t for level, t in page.console if level == "exception"], f"no exceptions: {page.console}")
        page.call("Page.close")
    finally:
        server.shutdown()


def check_ogg_bound(browser, folder):
    """The page's Ogg decoder gives up an hour of sound that claims a second at the bound,
    before the page's memory has grown past it, and decodes a short sound whole."""
    server, address = start_server(folder)
    try:
        page = browser.open_page()
        page.goto(address)
        got = console_report(page, "ogg: ", 300)
        if got is None:
            return
        print(f"ogg: {got}", file=sys.stderr)
        check(got["hiddenRefused"], f"the hidden hour is refused: {got}")
        check(got["heapAfter"] - got["heapBefore"] <= MOST_SOUND_GROWTH,
              f"the hidden hour grew the page's memory by at most {MOST_SOUND_GROWTH}: {got}")
        check(abs(got["toneSeconds"] - 3) < 0.05, f"a short sound decodes whole: {got}")
        page.call("Page.close")
    finally:
        server.shutdown()


def check_loading(browser, folder, screenshot):
    """On a slow line the page shows how much of the game has come, and the game comes
    compressed, within MOST_PAGE_BYTES. A first visit: from a server of its own, an address
    whose service worker has kept nothing yet."""
    server, address = start_server(folder)
    page = phone_page(browser)
    page.throttle(*LOADING_LINE)
    page.before_each_load(RECORD_LOADING)
    page.goto(f"{address}index.html?seed=3")
    if screenshot:
        page.wait_for("window.loadingShown.filter(function (p) { return parseInt(p) >= 30; })"
                      ".length", 60, "the bar at 30 %")
        page.screenshot(screenshot.replace(".png", "-loading.png"))
    wait_for_panels(page, ["NatureInfoPanel"], 120)
    percents = [int(text.rstrip("%")) for text in page.evaluate("window.loadingShown")]
    check(percents and percents == sorted(percents) and percents[-1] == 100 and
          len([p for p in percents if 0 < p < 100]) >= 5,
          f"the bar rises to 100 % through the download: {percents}")
    files = page.evaluate("performance.getEntriesByType('resource').map(function (e) {"
                          " return [e.name.split('/').pop(), e.encodedBodySize, e.decodedBodySize]; })")
    shown = {name: (sent, size) for name, sent, size in files if name.startswith("tumbrelix.")}
    check(sorted(shown) == ["tumbrelix.data", "tumbrelix.js", "tumbrelix.wasm"] and
          all(sent < size for sent, size in shown.values()),
          f"the program and its files come once each, compressed: {files}")
    sent = sum(sent for sent, _ in shown.values())
    check(sent <= MOST_PAGE_BYTES, f"the download is at most {MOST_PAGE_BYTES} bytes: {sent}")
    print(f"loading: {sent} bytes sent for {sum(size for _, size in shown.values())}; "
          f"percents shown {percents}", file=sys.stderr)
    page.call("Page.close")
    server.shutdown()
    server.server_close()


def desktop_line(binary, *arguments):
    """The desktop build's closing line of a headless run with these options."""
    done = subprocess.run([binary, "--headless", *arguments], capture_output=True, text=True,
                          timeout=300)
    lines = done.stdout.splitlines()
    check(done.returncode == 0 and lines, f"the desktop run {arguments}: {done.stderr.strip()}")
    return lines[-1] if lines else "{}"


def parted(got, wanted):
    """What two closing lines disagree on, their lengths aside."""
    return {key: (got.get(key), wanted.get(key)) for key in sorted(set(got) | set(wanted))
            if key != "frames" and got.get(key) != wanted.get(key)}


def replay_on_desktop(page, desktop, work):
    """The page's game, a few more drops on, replayed by the desktop build, ends as the page
    stands, chips in motion and all."""
    for x in MORE_DROPS:
        page.drag_touch(canvas_point(page, (x - 0.05, AIM_Y)), canvas_point(page, (x, AIM_Y)))
        page.pause(0.9)
    text, line = page.evaluate("[window.tumbrelix.replay(), window.tumbrelix.closingLine()]")
    path = os.path.join(work, "page.replay")
    with open(path, "w") as replay:
        replay.write(text)
    shown, replayed = json.loads(line), json.loads(desktop_line(desktop, "--replay", path))
    check(not parted(replayed, shown),
          f"the page's game replays on the desktop to its score, chips and places:"
          f" {parted(replayed, shown)}")
    check(len(shown["chips"]) > 5, f"the drops after the first lie in the container: {shown}")
    print(f"the page's game of {shown['frames']} frames and {len(text)} bytes of replay,"
          f" replayed on the desktop: score {replayed['score']}, {len(replayed['chips'])} chips",
          file=sys.stderr)


def phone_page(browser):
    page = browser.open_page()
    page.call("Emulation.setDeviceMetricsOverride",
              {"width": WIDTH, "height": HEIGHT, "deviceScaleFactor": 2, "mobile": True})
    page.call("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
    return page


def watch_desktop_run(browser, address, desktop, work, screenshot):
    """A desktop run's replay, watched in the page, ends with the desktop's closing line."""
    path = os.path.join(work, "desktop.replay")
    line = desktop_line(desktop, "--frames", str(DESKTOP_FRAMES), "--seed", str(DESKTOP_SEED),
                        "--store", os.path.join(work, "store.sqlite"), "--script", TIMED_DROPS,
                        "--record", path)
    with open(path) as replay:
        ReplayServer.FILES["/replays/desktop.replay"] = replay.read()
    page = phone_page(browser)
    page.goto(f"{address}index.html?replay=replays/desktop.replay")
    ended = page.wait_for("window.tumbrelix.replayEnd()", 120, "the watched replay's end")
    check(ended == line, f"the desktop's replay ends in the page as on the desktop:"
          f" {parted(json.loads(ended), json.loads(line))}\n  page:    {ended}\n  desktop: {line}")
    watched = json.loads(line)
    check(watched["score"] > 0, f"the desktop run merges: {line}")
    print(f"the desktop's run watched in the page: score {watched['score']},"
          f" {len(watched['chips'])} chips; frameMs {report(page)['frameMs']}", file=sys.stderr)
    size = page.evaluate("(function(){var c = document.getElementById('canvas');"
                         " return [c.width, c.height];})()")
    check(size == [720, 1280], f"the page draws the replay's screen: {size}")
    # The console's line may reach us a moment after the end the page reports.
    said = ("log", "replay ended: " + line)
    for _ in range(100):
        if said in page.console:
            break
        page.pause(0.1)
    check(said in page.console, "the page says the replay's end")
    check(not error_lines(page), f"no error lines while watching: {error_lines(page)}")
    if screenshot:
        page.screenshot(screenshot.replace(".png", "-replay.png"))
    page.call("Page.close")
    return path


def watch_from_late(browser, address, recorded, line):
    """A replay with a `from` skips to it at once and ends as the whole run does."""
    with open(recorded) as replay:
        text = replay.read()
    total = int(text.split("\ninput T")[1].split()[0])
    ReplayServer.FILES["/replays/late.replay"] = text.replace("\ninput ", f"\nfrom {total - 20}\ninput ", 1)
    page = phone_page(browser)
    page.goto(f"{address}index.html?replay=replays/late.replay")
    ended = page.wait_for("window.tumbrelix.replayEnd()", 60, "the late replay's end")
    frames = report(page)["frames"]
    check(ended == line, f"a replay watched from late ends as the whole run: {ended}")
    check(frames < DESKTOP_FRAMES / 4, f"the page skips to the replay's from: {frames} frames")
    page.call("Page.close")


# Stands in for the browser's share sheet, or takes it away; records what SHARE offers: the
# share sheet's files, or the link clicked to download, with each file's first bytes.
SHARE_WATCH = """
window.offered = [];
function tumbrelixOffered(kind, name, type, blob) {
  blob.arrayBuffer().then(function (bytes) {
    window.offered.push({kind: kind, name: name, type: type, size: blob.size,
                         head: Array.from(new Uint8Array(bytes.slice(0, 8)))});
  });
}
if (%s) {
  navigator.canShare = function (data) { return !!(data && data.files); };
  navigator.share = function (data) {
    data.files.forEach(function (f) { tumbrelixOffered('share', f.name, f.type, f); });
    return Promise.resolve();
  };
} else {
  navigator.canShare = undefined;
  navigator.share = undefined;
}
HTMLAnchorElement.prototype.click = function () {
  var link = this;
  fetch(link.href).then(function (r) { return r.blob(); }).then(function (blob) {
    tumbrelixOffered('download', link.download, blob.type, blob);
  });
};
"""
PNG_HEAD = [0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A]


def share_from_summary(browser, address, desktop, work):
    """A saved game with a chip about to end it on the line, its continue spent: resumed on the
    desktop, ended, SHARE pressed on the summary, and the run's replay watched in pages that
    share files and that do not."""
    store = os.path.join(work, "share.sqlite")
    desktop_line(desktop, "--frames", "400", "--seed", "3", "--store", store, "--script",
                 write(work, "drop.script", "290 tap NatureInfoPanel._btn\n300 tap PlayArea\n"))
    with sqlite3.connect(store) as db:
        (text,) = db.execute("SELECT value FROM entries WHERE key = 'SavedGameKey'").fetchone()
        game = json.loads(text)
        game["continueUsed"] = True
        game["chips"] = [{"value": 2, "x": -200, "y": 300, "angle": 0, "vx": 0, "vy": 0,
                          "spin": 0, "sinceDrop": None, "deadTime": 49}]
        db.execute("UPDATE entries SET value = ? WHERE key = 'SavedGameKey'", (json.dumps(game),))
    path = os.path.join(work, "share.replay")
    line = desktop_line(desktop, "--frames", "360", "--seed", "3", "--store", store, "--script",
                        write(work, "share.script", "290 tap NatureInfoPanel._resume\n"
                              "330 tap GameOverPanel._shareBtn\n"), "--record", path)
    check(json.loads(line)["panels"] == ["GameingPanel", "GameOverPanel"],
          f"the resumed game ends with its summary: {line}")
    score = json.loads(line)["score"]
    with open(path) as replay:
        ReplayServer.FILES["/replays/share.replay"] = replay.read()
    for sheet, kind in ((True, "share"), (False, "download")):
        page = phone_page(browser)
        page.before_each_load(SHARE_WATCH % ("true" if sheet else "false"))
        page.goto(f"{address}index.html?replay=replays/share.replay")
        offered = page.wait_for("window.offered && window.offered.length && window.offered", 120,
                                f"SHARE to offer a {kind}")
        got = offered[0] if offered else {}
        check(len(offered) == 1 and got.get("kind") == kind and
              got.get("name") == f"tumbrelix-{score}.png" and got.get("type") == "image/png" and
              got.get("head") == PNG_HEAD and got.get("size", 0) > 10000,
              f"SHARE in the page offers a {kind} of a PNG: {offered}")
        check(not error_lines(page), f"no error lines in the page's SHARE: {error_lines(page)}")
        print(f"SHARE in the page: a {kind} of {got.get('name')}, {got.get('size')} bytes",
              file=sys.stderr)
        page.call("Page.close")


def write(work, name, text):
    path = os.path.join(work, name)
    with open(path, "w") as file:
        file.write(text)
    return path


def with_line(key, value):
    """A replay's text with its line of `key` changed."""
    return lambda text: "\n".join(f"{key} {value}" if row.startswith(key + " ") else row
                                  for row in text.split("\n"))


# name on the server: (the text served from a good replay's, or None for none; what the one
# error line says)
REFUSED_REPLAYS = {
    "damaged.replay": (lambda text: "not a replay\n", "damaged replay"),
    "old.replay": (with_line("version", "0.0.1"), "recorded by version 0.0.1"),
    "goals.replay": (with_line("goals", "0123456789abcdef"), "another goal table"),
    "missing.replay": (None, "cannot fetch the replay"),
}


def refuse_replays(browser, address, recorded):
    """A replay that is damaged, of another version or not there is one line; no game starts."""
    with open(recorded) as replay:
        text = replay.read()
    for name, (served, says) in REFUSED_REPLAYS.items():
        if served:
            ReplayServer.FILES[f"/replays/{name}"] = served(text)
        page = phone_page(browser)
        page.goto(f"{address}index.html?replay=replays/{name}")
        page.wait_for("document.getElementById('message') === null || !!"
                      "document.getElementById('message').textContent.match(/replay/)", 30,
                      f"the page's answer to {name}")
        page.pause(1.5)
        errors = [line for level, line in page.console if level in ("error", "exception")]
        check(len(errors) == 1 and says in errors[0], f"{name} is one line that says {says!r}: {errors}")
        print(f"{name}: {errors}", file=sys.stderr)
        state = report(page)
        check(state is None or state["panels"] == [], f"no game starts with {name}: {state}")
        page.call("Page.close")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder")
    parser.add_argument("--screenshot")
    parser.add_argument("--http-check", help="the folder of the HTTP client's check page")
    parser.add_argument("--ogg-check", help="the folder of the Ogg decoder's check page")
    parser.add_argument("--desktop", required=True, help="the desktop build's tumbrelix")
    options = parser.parse_args()
    server, address = start_server(options.folder, ReplayServer)
    browser = Browser(width=WIDTH, height=HEIGHT)
    work = tempfile.TemporaryDirectory()
    try:
        page = phone_page(browser)
        try:
            run_on(page, address, options, work.name)
        except Exception:
            # What the page showed when it went wrong.
            if options.screenshot:
                page.screenshot(options.screenshot.replace(".png", "-failed.png"))
            print(f"the page's state: {report(page)}", file=sys.stderr)
            print("\n".join(f"{level}: {text}" for level, text in page.console[-20:]), file=sys.stderr)
            raise
        check(not ReplayServer.MISSING, f"the page asks for no file it does not have: {ReplayServer.MISSING}")
        recorded = watch_desktop_run(browser, address, options.desktop, work.name,
                                     options.screenshot)
        watch_from_late(browser, address, recorded, desktop_line(
            options.desktop, "--replay", recorded))
        refuse_replays(browser, address, recorded)
        screen_shapes(browser, address, work.name, options.screenshot)
        share_from_summary(browser, address, options.desktop, work.name)
        play_without_storage(browser, address)
        offline_and_updated(browser, options.folder, work.name, options.screenshot)
        check_loading(browser, options.folder, options.screenshot)
        if options.ogg_check:
            check_ogg_bound(browser, options.ogg_check)
        if options.http_check:
            check_http_client(browser, options.http_check)
    finally:
        browser.close()
        server.shutdown()
        work.cleanup()
    if failures:
        print(f"{len(failures)} check(s) failed", file=sys.stderr)
        return 1
    return 0


def run_on(page, address, options, work):
    """The player's visit, its game replayed on the desktop, its reload, a second tab, and the
    page's frame times printed."""
    play(page, f"{address}index.html?seed=3")
    replay_on_desktop(page, options.desktop, work)
    if options.screenshot:
        page.screenshot(options.screenshot)
    hide_and_return(page, options.screenshot)
    turn_music_off(page)
    best_line = resting_line(page)
    played = report(page)

    page.reload()
    time.sleep(0.5)
    again = wait_for_panels(page, ["NatureInfoPanel"])
    check(again["best"] == played["best"],
          f"a reload keeps the best score: {played['best']} -> {again['best']}")
    check(again["settings"]["music"] is False, "a reload keeps the music off")
    errors = error_lines(page)
    check(not errors, f"no error lines: {errors}")
    watch_best(page, best_line, played["best"], options.screenshot)
    two_tabs(page.browser, address, page, options.screenshot)
    print(json.dumps({"frameMs": played["frameMs"], "intervalMs": played["intervalMs"]}))


if __name__ == "__main__":
    sys.exit(main())
