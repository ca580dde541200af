#!/usr/bin/env python3
"""The page's download and the time to its start screen on a slow phone line, in headless
Chromium: every reply 150 ms late and at most 1.44 Mbit/s (DevTools' network emulation), from
a fresh profile each run. Prints one JSON line a run: the seconds to the first progress the
page shows and to the start screen, and the bytes the page's files took on the line.

With --plain the files go as they are, as the page's server sent them before it compressed
them; with --screenshot the loading screen is pictured at about 40 %.

Usage: bench/web_load_bench.py [PAGE_FOLDER] [--runs N] [--plain] [--screenshot PNG]
"""
import argparse
import functools
import http.server
import json
import os
import sys
import threading
import time

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
sys.path.insert(0, os.path.join(root, "tests", "web"))
sys.path.insert(0, os.path.join(root, "tools", "web"))
import browser_test as page_test  # noqa: E402
from devtools import Browser  # noqa: E402
from serve import PageHandler  # noqa: E402

LATENCY_MS = 150
BITS_PER_SECOND = 1_440_000


class PlainHandler(PageHandler):
    def send_head(self):
        return http.server.SimpleHTTPRequestHandler.send_head(self)


def progress_shown(page):
    return page.evaluate("(function(){var p = document.querySelector('#loading .percent');"
                         " return p ? parseInt(p.textContent) : null;})()")


def one_run(folder, handler, screenshot):
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(handler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    browser = Browser(width=page_test.WIDTH, height=page_test.HEIGHT)
    try:
        page = page_test.phone_page(browser)
        page.throttle(LATENCY_MS, BITS_PER_SECOND)
        start = time.monotonic()
        page.goto(f"http://127.0.0.1:{server.server_address[1]}/index.html?seed=3")
        first_progress = None
        while not page_test.report(page) or page_test.report(page)["panels"] != ["NatureInfoPanel"]:
            shown = progress_shown(page)
            if first_progress is None and shown:
                first_progress = time.monotonic() - start
            if screenshot and shown and shown >= 40:
                page.screenshot(screenshot)
                screenshot = None
            time.sleep(0.1)
        start_screen = time.monotonic() - start
        sent = page.evaluate("performance.getEntriesByType('navigation').concat("
                             "performance.getEntriesByType('resource')).reduce(function (sum, e)"
                             " { return sum + e.transferSize; }, 0)")
        return {"firstProgressS": first_progress and round(first_progress, 1),
                "startScreenS": round(start_screen, 1), "sentBytes": sent}
    finally:
        browser.close()
        server.shutdown()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", nargs="?", default=os.path.join(root, "build", "web"))
    parser.add_argument("--runs", type=int, default=1)
    parser.add_argument("--plain", action="store_true")
    parser.add_argument("--screenshot")
    options = parser.parse_args()
    handler = PlainHandler if options.plain else PageHandler
    for run in range(options.runs):
        figures = one_run(options.folder, handler, options.screenshot if run == 0 else None)
        print(json.dumps(figures), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
