"""A headless Chromium driven through its DevTools protocol over a pipe (no sockets, no extra
packages): start it, open a page, evaluate script, send touches and clicks, take pictures."""
import base64
import json
import os
import queue
import shutil
import subprocess
import tempfile
import threading
import time

CHROMIUM_FLAGS = [
    "--headless=new",
    "--remote-debugging-pipe",
    # WebGL through the software renderer, on machines without a GPU.
    "--use-angle=swiftshader",
    "--enable-unsafe-swiftshader",
    "--ignore-gpu-blocklist",
    # Nothing but the page talks to the network.
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--disable-default-apps",
    "--disable-extensions",
    "--no-first-run",
    "--no-default-browser-check",
    # Sound runs as on a phone: only after a gesture, and unheard.
    "--mute-audio",
]


class DevToolsError(RuntimeError):
    pass


class Browser:
    """One Chromium process with a fresh profile folder of its own."""

    def __init__(self, binary="/usr/bin/chromium", width=405, height=720):
        self.profile = tempfile.mkdtemp(prefix="tumbrelix-chromium-")
        commands_read, self._commands = os.pipe()
        self._replies, replies_write = os.pipe()

        def give_pipes():
            os.dup2(commands_read, 3)
            os.dup2(replies_write, 4)

        flags = CHROMIUM_FLAGS + [f"--user-data-dir={self.profile}", f"--window-size={width},{height}"]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")
        self.process = subprocess.Popen(
            [binary, *flags, "about:blank"], preexec_fn=give_pipes, pass_fds=(3, 4),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(commands_read)
        os.close(replies_write)
        self._next_id = 0
        self._waiting = {}
        self._lock = threading.Lock()
        # Each page's events, by its session; those of the browser under None.
        self._events = {}
        self._trace = []
        self._trace_done = threading.Event()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        buffer = b""
        while True:
            chunk = os.read(self._replies, 1 << 16)
            if not chunk:
                break
            buffer += chunk
            while b"\0" in buffer:
                message, buffer = buffer.split(b"\0", 1)
                self._dispatch(json.loads(message))
        with self._lock:
            for box in self._waiting.values():
                box.put({"error": {"message": "the browser closed"}})

    def _dispatch(self, message):
        method = message.get("method")
        if method == "Tracing.dataCollected":
            self._trace.extend(message["params"]["value"])
        elif method == "Tracing.tracingComplete":
            self._trace_done.set()
        elif "id" in message:
            with self._lock:
                box = self._waiting.pop(message["id"], None)
            if box:
                box.put(message)
        else:
            self.events(message.get("sessionId")).put(message)

    def events(self, session):
        with self._lock:
            return self._events.setdefault(session, queue.Queue())

    def call(self, method, params=None, session=None, timeout=30):
        with self._lock:
            self._next_id += 1
            message_id = self._next_id
            box = queue.Queue()
            self._waiting[message_id] = box
        message = {"id": message_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        os.write(self._commands, json.dumps(message).encode() + b"\0")
        try:
            reply = box.get(timeout=timeout)
        except queue.Empty:
            raise DevToolsError(f"{method}: no reply in {timeout} s")
        if "error" in reply:
            raise DevToolsError(f"{method}: {reply['error'].get('message')}")
        return reply.get("result", {})

    def start_tracing(self, categories):
        """Records trace events of every process until stop_tracing."""
        self._trace = []
        self._trace_done.clear()
        self.call("Tracing.start", {"transferMode": "ReportEvents",
                                    "traceConfig": {"includedCategories": categories}})

    def stop_tracing(self, timeout=120):
        """The events recorded since start_tracing, as the trace format's dictionaries."""
        self.call("Tracing.end")
        if not self._trace_done.wait(timeout):
            raise DevToolsError(f"the trace did not end in {timeout} s")
        return self._trace

    def open_page(self):
        target = self.call("Target.createTarget", {"url": "about:blank"})["targetId"]
        session = self.call("Target.attachToTarget", {"targetId": target, "flatten": True})
        return Page(self, session["sessionId"])

    def close(self):
        try:
            self.call("Browser.close", timeout=5)
        except DevToolsError:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self._commands)
        shutil.rmtree(self.profile, ignore_errors=True)


class Page:
    """A tab: its console lines are kept in `console` as (level, text)."""

    def __init__(self, browser, session):
        self.browser = browser
        self.session = session
        self.console = []
        for domain in ("Page", "Runtime"):
            self.call(f"{domain}.enable")

    def call(self, method, params=None, timeout=30):
        return self.browser.call(method, params, self.session, timeout)

    def take_events(self):
        while True:
            try:
                event = self.browser.events(self.session).get_nowait()
            except queue.Empty:
                return
            if event["method"] == "Runtime.consoleAPICalled":
                params = event["params"]
                text = " ".join(str(arg.get("value", arg.get("description", ""))) for arg in params["args"])
                self.console.append((params["type"], text))
            elif event["method"] == "Runtime.exceptionThrown":
                details = event["params"]["exceptionDetails"]
                text = details.get("exception", {}).get("description") or details.get("text")
                self.console.append(("exception", text))

    def throttle(self, latency_ms, bits_per_second):
        """Every reply late by latency_ms and no faster than bits_per_second, as a slow line."""
        self.call("Network.enable")
        self.call("Network.emulateNetworkConditions",
                  {"offline": False, "latency": latency_ms, "downloadThroughput": bits_per_second / 8,
                   "uploadThroughput": bits_per_second / 8})

    def before_each_load(self, script):
        self.call("Page.addScriptToEvaluateOnNewDocument", {"source": script})

    def goto(self, url):
        self.call("Page.navigate", {"url": url})

    def reload(self):
        self.call("Page.reload", {"ignoreCache": True})

    def evaluate(self, expression, settle=False):
        """The expression's value; with settle, what the promise it gives settles to."""
        result = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": settle})
        if "exceptionDetails" in result:
            raise DevToolsError(f"{expression}: {result['exceptionDetails'].get('text')}")
        return result["result"].get("value")

    def wait_for(self, expression, timeout=60, what=None):
        """The first truthy value of the expression, polled. One that throws counts as not yet:
        a page still starting (a slow machine) throws from what it has not made yet."""
        deadline = time.monotonic() + timeout
        failure = None
        while time.monotonic() < deadline:
            self.take_events()
            try:
                value = self.evaluate(expression)
            except DevToolsError as error:
                value, failure = None, error
            if value:
                return value
            time.sleep(0.1)
        raise DevToolsError(f"waited {timeout} s for {what or expression}" +
                            (f" (last: {failure})" if failure else ""))

    def pause(self, seconds):
        time.sleep(seconds)
        self.take_events()

    def click(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent",
                      {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})
            time.sleep(0.05)

    def tap(self, x, y):
        self.call("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        time.sleep(0.05)
        self.call("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def drag_touch(self, start, end, steps=5):
        """A finger down at start, moving to end, lifted there."""
        self.call("Input.dispatchTouchEvent",
                  {"type": "touchStart", "touchPoints": [{"x": start[0], "y": start[1]}]})
        for step in range(1, steps + 1):
            time.sleep(0.03)
            x = start[0] + (end[0] - start[0]) * step / steps
            y = start[1] + (end[1] - start[1]) * step / steps
            self.call("Input.dispatchTouchEvent",
                      {"type": "touchMove", "touchPoints": [{"x": x, "y": y}]})
        time.sleep(0.03)
        self.call("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", {"format": "png"})["data"]
        with open(path, "wb") as picture:
            picture.write(base64.b64decode(data))
