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

Usage: browser_test.py PAGE_FOLDER --desktop TUMBRELIX [--screenshot PNG]
                       [--http-check CHECK_PAGE_FOLDER]
With --http-check it also runs the engine's HTTP client in the browser against a local server.
Prints the page's frame times as one JSON line at the end.
"""
import argparse
import functools
import http.server
import json
import os
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "web"))
sys.path.insert(0, os.path.dirname(__file__))
from devtools import Browser  # noqa: E402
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
    """The page, and the replays the test puts under /replays/."""

    FILES = {}  # path: text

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
    # Resumed and not played on: a merge in a game resumed after WATCH BEST can fault in the
    # chip pool, a fault apart from the tabs.
    first.tap(*target_point(first, "NatureInfoPanel._resume"))
    wait_for_panels(first, ["GameingPanel"], 20)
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
        line = None
        deadline = time.monotonic() + 30
        while line is None and time.monotonic() < deadline:
            page.pause(0.2)
            line = next((text for _, text in page.console if text.startswith("http: ")), None)
        if not check(line is not None, f"the HTTP check reports: {page.console[-5:]}"):
            return
        got = json.loads(line[len("http: "):])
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
        recorded = watch_desktop_run(browser, address, options.desktop, work.name,
                                     options.screenshot)
        watch_from_late(browser, address, recorded, desktop_line(
            options.desktop, "--replay", recorded))
        refuse_replays(browser, address, recorded)
        play_without_storage(browser, address)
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
