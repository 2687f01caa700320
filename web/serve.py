"""Serves the web edition's folder on 127.0.0.1, as a static host would.

A file with a gzipped twin (NAME.gz, which the build writes) is sent compressed to a browser that
accepts gzip; every file is revalidated by its date, so a service worker's copy after a first visit
costs a 304, not the bytes again.
"""
import argparse
import email.utils
import functools
import http.server
import os
import sys
import urllib.parse

TYPES = {
    '.wasm': 'application/wasm',
    '.js': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.html': 'text/html; charset=utf-8',
    '.webmanifest': 'application/manifest+json',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
    '.txt': 'text/plain; charset=utf-8',
    '.Dic': 'application/octet-stream',
}


def accepts_gzip(header):
    """Whether an Accept-Encoding header takes gzip: named with a weight above 0, or left to a "*"
    above 0."""
    weights = {}
    for item in header.split(','):
        coding, _, parameters = item.partition(';')
        weight = 1.0
        name, _, value = parameters.strip().partition('=')
        if name.strip().lower() == 'q':
            try:
                weight = float(value)
            except ValueError:
                weight = 0.0
        weights[coding.strip().lower()] = weight
    return weights.get('gzip', weights.get('x-gzip', weights.get('*', 0.0))) > 0


class Handler(http.server.SimpleHTTPRequestHandler):
    # Called with the bytes of each response's body; the tests count what a visit transfers.
    on_body = None

    def guess_type(self, path):
        return TYPES.get(os.path.splitext(path)[1], super().guess_type(path))

    def end_headers(self):
        self.send_header('Cache-Control', 'no-cache')
        super().end_headers()

    def send_head(self):
        # No file name holds a NUL; the file system's calls would raise on it.
        if '\0' in urllib.parse.unquote(self.path):
            self.send_error(400, 'A path holds no NUL')
            return None
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split('?')[0].endswith('/'):
                return super().send_head()
            path = os.path.join(path, 'index.html')
        if not os.path.isfile(path):
            return super().send_head()
        zipped = path + '.gz'
        accepted = accepts_gzip(self.headers.get('Accept-Encoding', ''))
        send_zipped = os.path.isfile(zipped) and accepted
        source = zipped if send_zipped else path
        stat = os.stat(source)
        since = self.headers.get('If-Modified-Since')
        if since:
            try:
                if int(stat.st_mtime) <= email.utils.parsedate_to_datetime(since).timestamp():
                    self.send_response(304)
                    self.end_headers()
                    return None
            except (TypeError, ValueError):
                pass
        body = open(source, 'rb')
        self.send_response(200)
        self.send_header('Content-Type', self.guess_type(path))
        self.send_header('Content-Length', str(stat.st_size))
        self.send_header('Last-Modified', self.date_time_string(int(stat.st_mtime)))
        if os.path.isfile(zipped):
            self.send_header('Vary', 'Accept-Encoding')
        if send_zipped:
            self.send_header('Content-Encoding', 'gzip')
        self.end_headers()
        return body

    def copyfile(self, source, outputfile):
        data = source.read()
        if Handler.on_body:
            Handler.on_body(self.path, len(data))
        outputfile.write(data)

    def log_message(self, format, *args):
        if not Handler.on_body:
            super().log_message(format, *args)


def make_server(folder, port):
    """A server of the folder on 127.0.0.1:port (0 picks a free port), not yet serving."""
    handler = functools.partial(Handler, directory=folder)
    return http.server.ThreadingHTTPServer(('127.0.0.1', port), handler)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('folder')
    parser.add_argument('port', nargs='?', type=int, default=8000)
    arguments = parser.parse_args()
    try:
        server = make_server(arguments.folder, arguments.port)
    except (OSError, OverflowError) as error:
        reason = error.strerror if isinstance(error, OSError) and error.strerror else \
            'a port is a number from 0 to 65535'
        print(f'serve.py: port {arguments.port} cannot be used: {reason}', file=sys.stderr)
        return 1
    print(f'Serving {arguments.folder} at http://127.0.0.1:{server.server_address[1]}/', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        return 0
    return 0


if __name__ == '__main__':
    sys.exit(main())
