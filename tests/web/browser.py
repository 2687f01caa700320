"""What the browser test drives: the built site served on a free port, counting what it sends,
and headless Chromium with a profile of its own.
"""
import os
import shutil
import sys
import tempfile
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'web'))
import serve  # noqa: E402


class Site:
    """A copy of the built site with a baseline page, served on a free port, counting the bytes of
    every response's body."""

    def __init__(self, site):
        self.folder = tempfile.mkdtemp(prefix='zarnel-site-')
        shutil.copytree(site, self.folder, dirs_exist_ok=True)
        self.write_baseline()
        self.sent = {}
        self.lock = threading.Lock()
        serve.Handler.on_body = self.count
        self.start()

    def write_baseline(self):
        # The same bytes as a first visit fetches, with nothing run: the page's floor. This year's
        # dated answers are among them where the site has them.
        files = ['style.css', 'zarnel-web.js', 'app.js', 'zarnel-web.wasm', 'Full.Dic']
        script = ('Promise.all([...%r, `days/${new Date().getFullYear()}.txt`]'
                  '.map((name) => fetch(name).then((r) => r.arrayBuffer())))'
                  '.then(() => { performance.mark("zarnel-playable"); '
                  'document.body.dataset.playable = "true"; });') % files
        with open(os.path.join(self.folder, 'baseline.html'), 'w') as file:
            file.write('<!doctype html><html lang="en"><head><meta charset="utf-8"><title>Baseline'
                       '</title></head><body><script>%s</script></body></html>' % script)

    def start(self, port=0):
        self.server = serve.make_server(self.folder, port)
        self.port = self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def stop(self):
        self.server.shutdown()
        self.server.server_close()

    def count(self, path, size):
        with self.lock:
            self.sent[path] = self.sent.get(path, 0) + size

    def take_count(self):
        with self.lock:
            sent, self.sent = self.sent, {}
        return sent

    def url(self, page=''):
        return 'http://127.0.0.1:%d/%s' % (self.port, page)


class Browser:
    """Headless Chromium with a profile of its own, as on a machine without a network."""

    def __init__(self):
        self.profile = tempfile.mkdtemp(prefix='zarnel-chromium-')
        options = webdriver.ChromeOptions()
        options.binary_location = '/usr/bin/chromium'
        flags = ['--headless=new', '--disable-gpu', '--disable-background-networking',
                 '--disable-component-update', '--disable-sync', '--no-first-run',
                 '--user-data-dir=' + self.profile, '--window-size=1280,900']
        if os.geteuid() == 0:
            flags.append('--no-sandbox')
        for flag in flags:
            options.add_argument(flag)
        self.driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
        self.returning()

    def returning(self):
        """Every page from now on as a returning player's, whose first visit's help was read."""
        self.seen_help = self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {
            'source': 'try { localStorage.setItem("zarnel.helped", "1"); } catch (error) {}'})

    def first_visit(self):
        """Pages from now on as a player's who never closed the help."""
        self.driver.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument',
                                    {'identifier': self.seen_help['identifier']})

    def quit(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

    def forget(self, url):
        """Drops what the page keeps for the origin of url: its records and settings. The page is
        left first, as it saves its board when it goes."""
        if not self.driver.current_url.startswith('about:'):
            self.driver.get('about:blank')
        origin = '/'.join(url.split('/')[:3])
        self.driver.execute_cdp_cmd('Storage.clearDataForOrigin',
                                    {'origin': origin, 'storageTypes': 'local_storage'})

    def open(self, url, fresh=False):
        """Loads the page at url until its board is playable; fresh, with no records kept."""
        # Through a blank page, so that a change of the fragment alone loads the page anew.
        self.driver.get('about:blank')
        if fresh:
            self.forget(url)
        self.driver.get(url)
        WebDriverWait(self.driver, 30).until(
            lambda driver: driver.execute_script('return document.body.dataset.playable'))

    def run(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def board(self):
        """The beginnings' texts, the letters' texts, and the index of the selected beginning."""
        return self.run('''
            const texts = (id) => [...document.querySelectorAll(`#${id} [role=option]`)]
                .map((option) => option.firstChild ? option.firstChild.textContent : '');
            const words = [...document.querySelectorAll('#words [role=option]')];
            return [texts('words'), texts('letters'),
                    words.findIndex((option) => option.getAttribute('aria-selected') === 'true')];''')

    def status(self):
        return self.run('return document.getElementById("status").textContent')

    def option(self, list_id, index):
        return self.driver.find_elements(By.CSS_SELECTOR, '#%s [role=option]' % list_id)[index]

    def keys(self, *keys):
        webdriver.ActionChains(self.driver).send_keys(*keys).perform()

    def tap(self, element):
        """A finger's touch on the middle of the element, as a phone's screen sends it."""
        self.run('arguments[0].scrollIntoView({block: "center"})', element)
        box = self.run('const r = arguments[0].getBoundingClientRect();'
                       'return [r.left + r.width / 2, r.top + r.height / 2];', element)
        point = [{'x': box[0], 'y': box[1]}]
        self.driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchStart',
                                                                 'touchPoints': point})
        self.driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchEnd',
                                                                 'touchPoints': []})

    def back_tab(self):
        webdriver.ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB) \
            .key_up(Keys.SHIFT).perform()

    def focused_id(self):
        return self.run('return document.activeElement.id')

    def emulate(self, width=None, height=None, scheme=None):
        if width:
            self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
                'width': width, 'height': height, 'deviceScaleFactor': 1, 'mobile': width < 600})
        if scheme:
            self.driver.execute_cdp_cmd('Emulation.setEmulatedMedia', {
                'features': [{'name': 'prefers-color-scheme', 'value': scheme}]})


def text_contrasts(browser):
    """Every element with text of its own: its text colour's contrast with the background behind
    it, as WCAG measures it."""
    return browser.run('''
        const channel = (c) => { c /= 255; return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4; };
        const luminance = ([r, g, b]) => 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
        const rgba = (text) => text.match(/[\\d.]+/g).map(Number);
        const blend = (top, under) => { const a = top.length > 3 ? top[3] : 1;
            return [0, 1, 2].map((i) => top[i] * a + under[i] * (1 - a)); };
        const background = (element) => {
            const layers = [];
            for (let e = element; e; e = e.parentElement) layers.push(rgba(getComputedStyle(e).backgroundColor));
            let colour = [255, 255, 255];
            for (const layer of layers.reverse()) colour = blend(layer, colour);
            return colour;
        };
        const results = [];
        for (const element of document.querySelectorAll('body *')) {
            const own = [...element.childNodes].some((node) => node.nodeType === 3 && node.textContent.trim());
            if (!own || !element.getClientRects().length) continue;
            const under = background(element);
            const text = blend(rgba(getComputedStyle(element).color), under);
            const [light, dark] = [luminance(text), luminance(under)].sort((a, b) => b - a);
            results.push([element.id || element.className || element.tagName, (light + 0.05) / (dark + 0.05)]);
        }
        return results;''')
