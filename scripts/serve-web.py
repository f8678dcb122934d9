#!/usr/bin/python3
"""Serves the browser build as a phone app needs it: a file's pre-compressed .br or .gz twin
when the browser accepts that encoding (with Content-Encoding and Vary), the right types for
wasm and the manifest, and an ETag on every answer with "no-cache", since the file names carry
no version and the service worker keeps the offline copy. Loopback only unless --bind says
otherwise.

usage: serve-web.py [DIR] [--port N] [--bind ADDRESS]"""
import argparse
import email.utils
import http.server
import os
import sys

TYPES = {".wasm": "application/wasm", ".webmanifest": "application/manifest+json", ".js": "text/javascript",
         ".data": "application/octet-stream", ".html": "text/html; charset=utf-8", ".png": "image/png",
         ".otf": "font/otf"}
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted(header):
    """The encodings an Accept-Encoding header allows (q=0 refuses one)."""
    out = set()
    for part in (header or "").split(","):
        name, *params = [p.strip() for p in part.split(";")]
        q = next((p[2:] for p in params if p.startswith("q=")), "1")
        try:
            if name and float(q) > 0:
                out.add(name.lower())
        except ValueError:
            pass
    return out


class Handler(http.server.SimpleHTTPRequestHandler):
    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split("?", 1)[0].endswith("/"):
                return super().send_head()  # the redirect to DIR/
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404, "File not found")
            return None
        served, encoding = path, None
        allowed = accepted(self.headers.get("Accept-Encoding"))
        for name, suffix in ENCODINGS:
            if name in allowed and os.path.isfile(path + suffix):
                served, encoding = path + suffix, name
                break
        stat = os.stat(served)
        etag = '"%x-%x%s"' % (stat.st_mtime_ns, stat.st_size, "-" + encoding if encoding else "")
        if etag in [t.strip() for t in (self.headers.get("If-None-Match") or "").split(",")]:
            self.send_response(304)
            self.send_header("ETag", etag)
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return None
        f = open(served, "rb")
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(path)[1], self.guess_type(path)))
        self.send_header("Content-Length", str(stat.st_size))
        self.send_header("Last-Modified", email.utils.formatdate(stat.st_mtime, usegmt=True))
        self.send_header("ETag", etag)
        self.send_header("Vary", "Accept-Encoding")
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.end_headers()
        return f


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("dir", nargs="?", default="build/web", help="the folder to serve (build/web)")
    ap.add_argument("--port", type=int, default=8000)
    ap.add_argument("--bind", default="127.0.0.1", help="address to listen on (loopback by default)")
    args = ap.parse_args()
    if not os.path.isfile(os.path.join(args.dir, "index.html")):
        print("serve-web: no index.html in %s; run make web first" % args.dir, file=sys.stderr)
        return 1

    def handler(*a, **k):
        return Handler(*a, directory=args.dir, **k)

    server = http.server.ThreadingHTTPServer((args.bind, args.port), handler)
    print("serve-web: %s at http://%s:%d/" % (args.dir, args.bind, server.server_address[1]), flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
