#!/usr/bin/env python3
"""Frame times of the page in headless Chromium with a busy container: the game is started,
chips are dropped across the container until it holds about 30, then the page's figures over
its last 600 frames are printed as one JSON line: those of the container left to itself, and
under "play" those of the last 600 frames of dropping (merges, saves and their copies to
IndexedDB).

Usage: bench/web_frame_bench.py [PAGE_FOLDER]   (default build/web, made by tools/web.sh)
"""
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


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "build", "web")
    server, address = page_test.start_server(folder)
    browser = Browser(width=page_test.WIDTH, height=page_test.HEIGHT)
    try:
        page = browser.open_page()
        page.call("Emulation.setDeviceMetricsOverride", {"width": page_test.WIDTH,
                  "height": page_test.HEIGHT, "deviceScaleFactor": 2, "mobile": True})
        page.call("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        page.goto(f"{address}index.html?seed=5")
        page_test.wait_for_panels(page, ["NatureInfoPanel"])
        page.pause(1)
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
        page.pause(1)
        start = page_test.report(page)["frames"]
        while page_test.report(page)["frames"] < start + 600:
            time.sleep(1)
        state = page_test.report(page)
        print(json.dumps({"chips": len(state["chips"]), "panels": state["panels"],
                          "frameMs": state["frameMs"], "intervalMs": state["intervalMs"],
                          "play": {"frameMs": play["frameMs"], "intervalMs": play["intervalMs"]}}))
    finally:
        browser.close()
        server.shutdown()
    return 0


if __name__ == "__main__":
    sys.exit(main())
