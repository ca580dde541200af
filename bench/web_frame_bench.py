#!/usr/bin/env python3
"""Frame times of the page in headless Chromium with a busy container: the game is started,
chips are dropped across the container until it holds about 30, then the page's figures over
its last 600 frames are printed as one JSON line: those of the container left to itself, and
under "play" those of the last 600 frames of dropping (merges, saves and their copies to
IndexedDB).

With --trace a DevTools trace is recorded too, and "trace" gives for each window the animation
frames' time in the browser's own account: `wallMs`, and `threadMs`, the time the page's thread
ran on a CPU; `waited` counts the frames over 2 ms that ran for less than half their time
(their thread was descheduled by a busy machine, or waited for the GPU process).

The page is a phone's, 405x720 CSS pixels at twice the density unless --size and --density
say otherwise (a 390x844 phone at three times: --size 390x844 --density 3).

Usage: bench/web_frame_bench.py [PAGE_FOLDER] [--trace] [--size WxH] [--density N]
       (default build/web, by tools/web.sh)
"""
import argparse
import collections
import json
import os
import sys
import time

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
sys.path.insert(0, os.path.join(root, "tests", "web"))
import browser_test as page_test  # noqa: E402
from devtools import Browser  # noqa: E402

COLUMNS = [0.15, 0.3, 0.45, 0.6, 0.75, 0.9]
MOST_DROPS = 60
WANTED_CHIPS = 30


TRACE_CATEGORIES = ["devtools.timeline", "blink.user_timing"]
WINDOW = 600
WAITED_FROM_MS = 2


def figures(values):
    values = sorted(values)
    return {"median": values[len(values) // 2], "p99": values[min(len(values) - 1, len(values) * 99 // 100)]}


def trace_figures(events, marks):
    """Wall and thread time of the WINDOW animation frames before each named mark."""
    frames_by_thread = collections.defaultdict(list)
    for event in events:
        if event.get("name") == "FireAnimationFrame" and event.get("ph") == "X":
            frames_by_thread[(event["pid"], event["tid"])].append(event)
    frames = sorted(max(frames_by_thread.values(), key=len), key=lambda event: event["ts"])
    at = {event["name"]: event["ts"] for event in events if event.get("name") in marks}
    result = {}
    for mark in marks:
        window = [frame for frame in frames if frame["ts"] < at[mark]][-WINDOW:]
        wall = [frame["dur"] / 1000 for frame in window]
        thread = [frame.get("tdur", 0) / 1000 for frame in window]
        result[mark] = {"wallMs": figures(wall), "threadMs": figures(thread),
                        "waited": sum(w > WAITED_FROM_MS and t < w / 2 for w, t in zip(wall, thread))}
    return result


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder", nargs="?", default=os.path.join(root, "build", "web"))
    parser.add_argument("--trace", action="store_true")
    parser.add_argument("--size", default=f"{page_test.WIDTH}x{page_test.HEIGHT}",
                        help="the page in CSS pixels")
    parser.add_argument("--density", type=float, default=2, help="device pixels per CSS pixel")
    options = parser.parse_args()
    width, height = (int(side) for side in options.size.split("x"))
    server, address = page_test.start_server(options.folder)
    browser = Browser(width=width, height=height)
    try:
        page = browser.open_page()
        page.call("Emulation.setDeviceMetricsOverride", {"width": width, "height": height,
                  "deviceScaleFactor": options.density, "mobile": True})
        page.call("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        page.goto(f"{address}index.html?seed=5")
        page_test.wait_for_panels(page, ["NatureInfoPanel"])
        page.pause(1)
        if options.trace:
            browser.start_tracing(TRACE_CATEGORIES)
        page.click(*page_test.target_point(page, "NatureInfoPanel._btn"))
        page_test.wait_for_panels(page, ["GameingPanel"], 20)
        page.pause(1)
        for drop in range(MOST_DROPS):
            x = COLUMNS[drop % len(COLUMNS)]
            y = page_test.AIM_Y
            page.drag_touch(page_test.canvas_point(page, (x - 0.02, y)), page_test.canvas_point(page, (x, y)))
            page.pause(0.9)
            state = page_test.report(page)
            if len(state["chips"]) >= WANTED_CHIPS or state["panels"] != ["GameingPanel"]:
                break
        play = page_test.report(page)
        page.evaluate("performance.mark('play')")
        page.pause(1)
        start = page_test.report(page)["frames"]
        while page_test.report(page)["frames"] < start + WINDOW:
            time.sleep(1)
        state = page_test.report(page)
        page.evaluate("performance.mark('idle')")
        canvas = page.evaluate("(function(){var c = document.getElementById('canvas');"
                               " return [c.width, c.height];})()")
        figures_line = {"canvas": canvas, "chips": len(state["chips"]), "panels": state["panels"],
                        "frameMs": state["frameMs"], "intervalMs": state["intervalMs"],
                        "play": {"frameMs": play["frameMs"], "intervalMs": play["intervalMs"]}}
        if options.trace:
            figures_line["trace"] = trace_figures(browser.stop_tracing(), ["play", "idle"])
        print(json.dumps(figures_line))
    finally:
        browser.close()
        server.shutdown()
    return 0


if __name__ == "__main__":
    sys.exit(main())
