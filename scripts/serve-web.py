#!/usr/bin/env python3
"""Serves the site scripts/build-web.sh built, as a static host serves it.

    scripts/serve-web.py FOLDER PORT     (scripts/serve-web.sh starts it)

- Bound to 127.0.0.1: nothing outside the computer reaches it.
- A file kept compressed beside itself (NAME.br, NAME.gz, made by the build)
  is sent as it is to a browser that accepts that coding, with
  Content-Encoding and Vary: Accept-Encoding; nothing is compressed per
  request.
- Every answer carries a validator (ETag, Last-Modified) and asks the
  browser to check back before reusing it (the names carry no version: the
  service worker is what keeps the site for use without a network), and an
  unchanged file is answered 304 Not Modified.
- The site's Content-Security-Policy and the usual protective headers go
  with every answer, the module worker's and the service worker's included
  (a worker takes its policy from its own answer, not from the page).
- PORT 0 takes a free port; the line printed at start names the address.
"""

import email.utils
import http.server
import os
import sys
import urllib.parse

# The page's own policy (its <meta> holds the same, less what only a header
# can say): only the site's own scripts, the core's WebAssembly compiled from
# them, and nothing loaded from anywhere else. The Read view's frame shows the
# dungeon's own page from a blob: address, under this policy: its style sheet
# is allowed by its hash (tests/web/reading.test.mjs checks it).
CONTENT_SECURITY_POLICY = (
    "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; "
    "style-src 'self' 'sha256-BIT+BoJoxyDg12kpuyvgk/39j47A07SSFeNCTvq+wkk='; "
    "img-src 'self' blob: data:; connect-src 'self'; frame-src blob:; worker-src 'self'; manifest-src 'self'; "
    "object-src 'none'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'"
)

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".mdb": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".png": "image/png",
    ".svg": "image/svg+xml",
}

# The codings a browser may be sent, best first, and the ending of the file
# that holds each.
CODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted_codings(header):
    """The content codings an Accept-Encoding header allows (q above 0)."""
    accepted = set()
    for part in header.split(","):
        name, _, parameters = part.strip().partition(";")
        quality = 1.0
        for parameter in parameters.split(";"):
            key, _, value = parameter.strip().partition("=")
            if key == "q":
                try:
                    quality = float(value)
                except ValueError:
                    quality = 0.0
        if name and quality > 0:
            accepted.add(name.strip().lower())
    return accepted


class SiteHandler(http.server.BaseHTTPRequestHandler):
    server_version = "Mirvex"
    sys_version = ""
    protocol_version = "HTTP/1.1"

    def do_GET(self):
        self.answer(with_body=True)

    def do_HEAD(self):
        self.answer(with_body=False)

    def log_message(self, format, *args):
        pass

    def file_of(self, address):
        """The site's file an address names, or None: never a path outside."""
        path = urllib.parse.unquote(urllib.parse.urlsplit(address).path)
        if path.endswith("/"):
            path += "index.html"
        parts = [part for part in path.split("/") if part]
        if any(part in (".", "..") or "\0" in part for part in parts):
            return None
        file = os.path.realpath(os.path.join(self.server.site, *parts))
        if not file.startswith(self.server.site + os.sep) or not os.path.isfile(file):
            return None
        return file

    def answer(self, with_body):
        file = self.file_of(self.path)
        if file is None:
            self.send_error(404, "Not Found")
            return
        coding = None
        sent = file
        accepted = accepted_codings(self.headers.get("Accept-Encoding", ""))
        for name, ending in CODINGS:
            if name in accepted and os.path.isfile(file + ending):
                coding, sent = name, file + ending
                break
        status = os.stat(sent)
        tag = '"%x-%x-%s"' % (status.st_size, status.st_mtime_ns, coding or "identity")
        modified = email.utils.formatdate(status.st_mtime, usegmt=True)

        unchanged = False
        if "If-None-Match" in self.headers:
            unchanged = tag in [t.strip() for t in self.headers["If-None-Match"].split(",")]
        elif "If-Modified-Since" in self.headers:
            try:
                since = email.utils.parsedate_to_datetime(self.headers["If-Modified-Since"])
                unchanged = int(status.st_mtime) <= since.timestamp()
            except (TypeError, ValueError):
                unchanged = False

        self.send_response(304 if unchanged else 200)
        self.send_header("ETag", tag)
        self.send_header("Last-Modified", modified)
        # The service worker is looked at on every visit, so a new build is
        # found; everything else is checked back with its validator.
        if os.path.basename(file) == "sw.js":
            self.send_header("Cache-Control", "no-cache")
        else:
            self.send_header("Cache-Control", "public, max-age=0, must-revalidate")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Security-Policy", CONTENT_SECURITY_POLICY)
        self.send_header("X-Content-Type-Options", "nosniff")
        self.send_header("Referrer-Policy", "no-referrer")
        if unchanged:
            self.end_headers()
            return
        self.send_header("Content-Type", TYPES.get(os.path.splitext(file)[1], "application/octet-stream"))
        if coding:
            self.send_header("Content-Encoding", coding)
        self.send_header("Content-Length", str(status.st_size))
        self.end_headers()
        if with_body:
            with open(sent, "rb") as body:
                while block := body.read(1 << 16):
                    self.wfile.write(block)


def main():
    site, port = sys.argv[1], int(sys.argv[2])
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), SiteHandler)
    server.site = os.path.realpath(site)
    server.daemon_threads = True
    print("Mirvex in a browser: http://127.0.0.1:%d/ (Ctrl+C stops it)" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
