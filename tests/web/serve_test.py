"""web/serve.py as clients use it: which Accept-Encoding headers get the gzipped twin, a path with
a NUL, and ports it cannot listen on.
"""
import http.client
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import unittest

SERVE = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'web', 'serve.py')
sys.path.insert(0, os.path.dirname(SERVE))
import serve  # noqa: E402


class ServedFolderTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix='zarnel-serve-')
        with open(os.path.join(cls.folder, 'index.html'), 'w') as file:
            file.write('<!doctype html><title>Zarnel</title>\n')
        subprocess.run(['gzip', '-k', os.path.join(cls.folder, 'index.html')], check=True)
        serve.Handler.on_body = lambda path, size: None
        cls.server = serve.make_server(cls.folder, 0)
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()
        cls.server.server_close()
        serve.Handler.on_body = None
        shutil.rmtree(cls.folder)

    def get(self, path, headers=None):
        connection = http.client.HTTPConnection('127.0.0.1', self.server.server_address[1])
        try:
            connection.request('GET', path, headers=headers or {})
            response = connection.getresponse()
            return response.status, response.getheader('Content-Encoding'), response.read()
        finally:
            connection.close()

    def test_gzip_only_where_the_header_accepts_it(self):
        cases = [('gzip', 'gzip'), ('gzip, deflate, br', 'gzip'), ('gzip;q=0.5', 'gzip'),
                 ('GZIP; q=1.0', 'gzip'), ('*', 'gzip'), ('deflate, *;q=0.1', 'gzip'),
                 ('gzip;q=0', None), ('gzip; q=0.000', None), ('notgzip', None),
                 ('x-notgzip, br', None), ('*;q=0', None), ('gzip;q=0, *', None),
                 ('deflate', None), ('', None)]
        for header, encoding in cases:
            with self.subTest(header=header):
                status, sent, body = self.get('/index.html', {'Accept-Encoding': header})
                self.assertEqual((status, sent), (200, encoding))
                self.assertEqual(body.startswith(b'\x1f\x8b'), encoding == 'gzip')

    def test_a_nul_in_the_path_is_a_bad_request(self):
        for path in ('/index.html%00.png', '/%00', '/index.html%00'):
            with self.subTest(path=path):
                self.assertEqual(self.get(path)[0], 400)
        self.assertEqual(self.get('/index.html')[0], 200)


class PortTest(unittest.TestCase):
    def run_server(self, port):
        done = subprocess.run([sys.executable, SERVE, tempfile.gettempdir(), str(port)],
                              capture_output=True, text=True, timeout=30)
        return done.returncode, done.stderr

    def test_a_port_that_cannot_be_used_is_one_line(self):
        taken = socket.socket()
        taken.bind(('127.0.0.1', 0))
        taken.listen()
        try:
            cases = [(taken.getsockname()[1], 'Address already in use'),
                     (65536, 'a port is a number from 0 to 65535'),
                     (-1, 'a port is a number from 0 to 65535')]
            for port, reason in cases:
                with self.subTest(port=port):
                    code, err = self.run_server(port)
                    self.assertEqual(code, 1)
                    self.assertEqual(err, 'serve.py: port %d cannot be used: %s\n' % (port, reason))
        finally:
            taken.close()


if __name__ == '__main__':
    unittest.main(verbosity=2)
