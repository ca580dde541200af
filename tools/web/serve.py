#!/usr/bin/env python3
"""Serves the page's folder over HTTP and prints the address on its first line.

Loopback only unless --host names another address (to play on a phone on the same network).
Port 0 picks a free one. Every reply says not to cache, so a rebuilt page is loaded afresh.
The page, the program and its packed files go gzip-compressed to a browser that takes that.
"""
import argparse
import functools
import gzip
import http.server
import io
import os
import sys
import threading

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream"}
COMPRESSED_SUFFIXES = {".html", *TYPES}


class Compressed:
    """Files' gzip forms: the one the build made beside a file (FILE.gz, not older than it), or
    else one made here, once per version of the file."""

    def __init__(self):
        self._forms = {}  # path: (version, bytes)
        self._lock = threading.Lock()

    def of(self, path):
        made = path + ".gz"
        ready = os.path.isfile(made) and os.stat(made).st_mtime_ns >= os.stat(path).st_mtime_ns
        source = made if ready else path
        status = os.stat(source)
        version = (source, status.st_mtime_ns, status.st_size)
        with self._lock:
            known = self._forms.get(path)
            if known and known[0] == version:
                return known[1]
            with open(source, "rb") as file:
                data = file.read()
            if not ready:
                # No time in the header: one file, one compressed form.
                data = gzip.compress(data, compresslevel=9, mtime=0)
            self._forms[path] = (version, data)
            return data


COMPRESSED = Compressed()


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def send_head(self):
        path = self.translate_path(self.path)
        wanted = "gzip" in self.headers.get("Accept-Encoding", "")
        if not (wanted and os.path.splitext(path)[1] in COMPRESSED_SUFFIXES and os.path.isfile(path)):
            return super().send_head()
        data = COMPRESSED.of(path)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(data)))
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return io.BytesIO(data)

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--folder", required=True)
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8000)
    options = parser.parse_args()
    handler = functools.partial(PageHandler, directory=options.folder)
    server = http.server.ThreadingHTTPServer((options.host, options.port), handler)
    host, port = server.server_address[:2]
    print(f"http://{host}:{port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
