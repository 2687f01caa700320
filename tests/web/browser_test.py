"""The web edition in headless Chromium: play by mouse and by keyboard, the puzzles of a date and a
seed against zarnel-dic generate, a broken file, offline play, small screens, both colour schemes,
an axe-core audit, and the page's weight and time to a playable board, printed.

  browser_test.py --site DIR --tool ZARNEL_DIC --word-list LIST --axe AXE_MIN_JS [unittest args]
"""
import argparse
import datetime
import itertools
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from browser import Browser, Site, text_contrasts
import serve  # noqa: E402  (browser puts web/ on the path)

OPTIONS = None
LOAD_ROUNDS = 5
PAGE_WEIGHT_LIMIT = 600 * 1000


def tool(*arguments, cwd=None):
    """zarnel-dic's output, its error stream and its exit code."""
    done = subprocess.run([OPTIONS.tool, *arguments], capture_output=True, text=True, cwd=cwd)
    return done.stdout, done.stderr, done.returncode


def puzzle_of(text):
    """The beginnings and letters of a puzzle file's text."""
    keys = dict(re.findall(r'^(\w+)=(.*?)\r?$', text, re.M))
    return keys['Title'], keys['Words'].split(' '), keys['Letters']


def solution_of(puzzle_file_text, folder):
    """The one solution zarnel-dic finds for the puzzle, its ten words in the beginnings' order."""
    path = os.path.join(folder, 'solve.puzzle')
    with open(path, 'w', newline='') as file:
        file.write(puzzle_file_text)
    out, err, code = tool('puzzle', OPTIONS.full_dic, path)
    if code != 0:
        raise AssertionError(err)
    lines = out.splitlines()
    assert lines[-1] == '1 solution', out
    return lines[0].split(' ')


def known_words():
    """The words the word list holds as its loader takes them: the runs of letters of its
    lower-cased lines."""
    with open(OPTIONS.word_list, 'rb') as file:
        return {word.decode().upper() for word in re.findall(rb'[a-z]+', file.read().lower())}


def setUpModule():
    global SITE, BROWSER, PRINTED_SOLUTION, WORDS
    SITE = Site(OPTIONS.site)
    BROWSER = Browser()
    WORDS = known_words()
    out, _, _ = tool('puzzle', OPTIONS.full_dic)
    PRINTED_SOLUTION = out.splitlines()[0].split(' ')


def tearDownModule():
    BROWSER.quit()
    SITE.stop()
    shutil.rmtree(SITE.folder, ignore_errors=True)


class PlayTest(unittest.TestCase):
    def setUp(self):
        BROWSER.emulate(1280, 900, 'light')
        BROWSER.open(SITE.url('#printed'), fresh=True)

    def test_printed_puzzle_played_by_clicks_to_its_final_message(self):
        words, letters, _ = BROWSER.board()
        self.assertEqual(words, ['AHE_', 'BEE_', 'CHU_', 'DOR_', 'GAV_', 'KIT_', 'MIN_', 'REA_',
                                 'SIG_', 'TEA_'])
        for line, word in enumerate(PRINTED_SOLUTION):
            BROWSER.option('words', line).click()
            self.assertEqual(BROWSER.board()[2], line)
            BROWSER.option('letters', letters.index(word[3])).click()
            self.assertEqual(BROWSER.board()[0][line], word)
        words, letters, _ = BROWSER.board()
        self.assertEqual(words, PRINTED_SOLUTION)
        self.assertEqual(letters, [''] * 10)
        self.assertIn('You did it!\nCongratulations!!', BROWSER.status())
        self.assertIn('Solved in', BROWSER.status())

    def test_printed_puzzle_played_by_keyboard_alone(self):
        letters = BROWSER.board()[1]
        BROWSER.keys(Keys.TAB)
        self.assertEqual(BROWSER.focused_id(), 'words')
        word_at = 0
        letter_at = 0
        for line, word in enumerate(PRINTED_SOLUTION):
            BROWSER.keys(*([Keys.ARROW_DOWN] * (line - word_at)), Keys.ENTER)
            word_at = line
            self.assertEqual(BROWSER.board()[2], line)
            BROWSER.keys(Keys.TAB)
            self.assertEqual(BROWSER.focused_id(), 'letters')
            row = letters.index(word[3])
            step = Keys.ARROW_DOWN if row > letter_at else Keys.ARROW_UP
            BROWSER.keys(*([step] * abs(row - letter_at)), ' ' if line % 2 else Keys.ENTER)
            letter_at = row
            self.assertEqual(BROWSER.board()[0][line], word)
            BROWSER.back_tab()
            self.assertEqual(BROWSER.focused_id(), 'words')
        self.assertEqual(BROWSER.board()[0], PRINTED_SOLUTION)
        self.assertIn('You did it!\nCongratulations!!', BROWSER.status())
        # Enter on a completed word takes its letter back, to its own cell.
        BROWSER.keys(Keys.HOME, Keys.ENTER)
        words, shown, selected = BROWSER.board()
        self.assertEqual((words[0], selected), ('AHE_', 0))
        self.assertEqual(shown[letters.index(PRINTED_SOLUTION[0][3])], PRINTED_SOLUTION[0][3])

    def test_refused_letters_leave_the_board_as_it_was(self):
        _, letters, _ = BROWSER.board()
        refused = 0
        for line in (0, 4, 9):
            BROWSER.option('words', line).click()
            for row, letter in enumerate(letters):
                beginning = BROWSER.board()[0][line][:3]
                if beginning + letter in WORDS or beginning + letter == 'DORK':
                    continue
                before = BROWSER.board()
                BROWSER.option('letters', row).click()
                self.assertEqual(BROWSER.board(), before, beginning + letter)
                self.assertTrue(BROWSER.run('return document.getElementById("l%d")'
                                            '.classList.contains("refused")' % row))
                self.assertNotIn('You did it', BROWSER.status())
                refused += 1
        self.assertGreater(refused, 10)
        self.assertEqual(BROWSER.run('return document.querySelectorAll("dialog[open]").length'), 0)

    def test_take_back_returns_each_letter_to_its_own_cell(self):
        _, letters, _ = BROWSER.board()
        placed = [3, 5, 9]
        for line in placed:
            BROWSER.option('words', line).click()
            BROWSER.option('letters', letters.index(PRINTED_SOLUTION[line][3])).click()
        for line in reversed(placed):
            BROWSER.option('words', line).click()
            words, shown, selected = BROWSER.board()
            self.assertEqual((words[line], selected), (PRINTED_SOLUTION[line][:3] + '_', line))
            self.assertIn('<==', BROWSER.option('words', line).text)
        self.assertEqual(shown, letters)

    def test_plays_by_touch_on_a_phone_sized_screen(self):
        BROWSER.emulate(360, 640, 'light')
        BROWSER.driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled',
                                       {'enabled': True, 'maxTouchPoints': 1})
        try:
            BROWSER.open(SITE.url('#printed'))
            letters = BROWSER.board()[1]
            for line in (3, 0):
                for list_id, index in (('words', line),
                                       ('letters', letters.index(PRINTED_SOLUTION[line][3]))):
                    BROWSER.tap(BROWSER.option(list_id, index))
                self.assertEqual(BROWSER.board()[0][line], PRINTED_SOLUTION[line])
        finally:
            BROWSER.driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': False})

    def test_refusal_sounds_unless_muted_and_the_choice_stays(self):
        counting = ('window.tones = 0; const start = OscillatorNode.prototype.start;'
                    'OscillatorNode.prototype.start = function (...a) { window.tones++;'
                    ' return start.apply(this, a); };')
        refused_row = next(row for row, letter in enumerate(BROWSER.board()[1])
                           if 'AHE' + letter not in WORDS)
        BROWSER.run(counting)
        for muted, tones in ((False, 1), (True, 0)):
            with self.subTest(muted=muted):
                BROWSER.option('letters', refused_row).click()
                self.assertEqual(BROWSER.run('return window.tones'), tones)
                BROWSER.driver.find_element(By.ID, 'mute').click()
                BROWSER.open(SITE.url('#printed'))
                BROWSER.run(counting)
                self.assertEqual(BROWSER.driver.find_element(By.ID, 'mute')
                                 .get_attribute('aria-pressed'), str(not muted).lower())

    def test_each_move_is_one_call_into_the_game(self):
        # Every method of the game's classes counted, from the module's first use on.
        counting = BROWSER.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {
            'source': '''
                window.gameCalls = [];
                let factory;
                Object.defineProperty(window, 'ZarnelModule', {configurable: true,
                  get: () => factory,
                  set: (made) => { factory = (options) => made(options).then((module) => {
                    for (const kind of [module.Session, module.Game]) {
                      for (const name of Object.getOwnPropertyNames(kind.prototype)) {
                        const method = kind.prototype[name];
                        if (name === 'constructor' || typeof method !== 'function') continue;
                        kind.prototype[name] = function (...args) {
                          window.gameCalls.push(name);
                          return method.apply(this, args);
                        };
                      }
                    }
                    return module;
                  }); }});'''})
        try:
            BROWSER.open(SITE.url('#printed'))
            letters = BROWSER.board()[1]
            self.assertIn('openPrinted', BROWSER.run('return window.gameCalls'))
            moves = [('words', 3), ('letters', letters.index('K')), ('letters', 0),
                     ('words', 3), ('words', 10 - 1)]
            for list_id, index in moves:
                with self.subTest(move=(list_id, index)):
                    BROWSER.run('window.gameCalls = []')
                    BROWSER.option(list_id, index).click()
                    expected = 'selectLine' if list_id == 'words' else 'placeLetter'
                    self.assertEqual(BROWSER.run('return window.gameCalls'), [expected])
            # Moving the keyboard's focus draws again from the state already given.
            BROWSER.run('window.gameCalls = []')
            BROWSER.keys(Keys.ARROW_UP, Keys.ARROW_UP)
            self.assertEqual(BROWSER.run('return window.gameCalls'), [])
            self.assertEqual(BROWSER.board()[0][3], 'DOR_')
        finally:
            BROWSER.driver.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument', counting)

    def test_share_names_the_puzzle_on_screen(self):
        for fragment in ('seed=42', 'date=2026-01-02', 'date=2026-01-02&level=easy',
                         'seed=42&level=hard', 'printed'):
            BROWSER.open(SITE.url('#' + fragment))
            BROWSER.driver.find_element(By.ID, 'share').click()
            shared = lambda: BROWSER.run('return document.getElementById("shared").textContent')
            WebDriverWait(BROWSER.driver, 5).until(lambda driver: shared())
            self.assertTrue(shared().endswith(SITE.url('#' + fragment)), shared())


class PuzzlesTest(unittest.TestCase):
    def setUp(self):
        BROWSER.emulate(1280, 900, 'light')
        BROWSER.forget(SITE.url())

    def assert_page_shows(self, fragment, arguments):
        out, err, code = tool('generate', *arguments, OPTIONS.full_dic)
        self.assertEqual(code, 0, err)
        title, beginnings, letters = puzzle_of(out)
        BROWSER.open(SITE.url(fragment))
        words, shown, _ = BROWSER.board()
        self.assertEqual(words, [beginning + '_' for beginning in beginnings], fragment)
        self.assertEqual(''.join(shown), letters, fragment)
        self.assertEqual(BROWSER.run('return document.getElementById("title").textContent'), title)
        return out

    def test_todays_and_other_puzzles_equal_zarnel_dic_generate(self):
        today = datetime.date.today().isoformat()
        cases = [('', ['--date', today]), ('#date=2026-01-02', ['--date', '2026-01-02']),
                 ('#date=2024-02-29', ['--date', '2024-02-29']), ('#seed=42', ['--seed', '42']),
                 ('#seed=18446744073709551615', ['--seed', '18446744073709551615']),
                 # A level asked for, against the date's own (2026-01-02 is a Friday: hard).
                 ('#level=easy', ['--date', today, '--level', 'easy']),
                 ('#date=2026-01-02&level=easy', ['--date', '2026-01-02', '--level', 'easy']),
                 ('#date=2026-01-02&level=medium', ['--date', '2026-01-02', '--level', 'medium']),
                 ('#date=2026-01-05&level=hard', ['--date', '2026-01-05', '--level', 'hard']),
                 ('#seed=42&level=easy', ['--seed', '42', '--level', 'easy'])]
        for fragment, arguments in cases:
            with self.subTest(fragment=fragment):
                self.assert_page_shows(fragment, arguments)

    def test_solving_todays_puzzle_records_the_date_and_the_streak(self):
        BROWSER.open(SITE.url(), fresh=True)
        today = datetime.date.today()
        yesterday = (today - datetime.timedelta(days=1)).isoformat()
        BROWSER.run('localStorage.setItem("zarnel.solved", JSON.stringify({[arguments[0]]: 61}))',
                    yesterday)
        out = self.assert_page_shows('', ['--date', today.isoformat()])
        folder = tempfile.mkdtemp()
        solution = solution_of(out, folder)
        shutil.rmtree(folder)
        letters = BROWSER.board()[1]
        for line, word in enumerate(solution):
            BROWSER.option('words', line).click()
            BROWSER.option('letters', letters.index(word[3])).click()
        self.assertIn('Congratulations!!', BROWSER.status())
        self.assertIn('Current streak: 2 days', BROWSER.status())
        solved = BROWSER.run('return JSON.parse(localStorage.getItem("zarnel.solved"))')
        self.assertEqual(sorted(solved), ['date=' + yesterday, 'date=' + today.isoformat()])

    def test_a_word_list_that_cannot_be_loaded_is_named_and_leaves_dork(self):
        broken = Site(OPTIONS.site)
        try:
            with open(os.path.join(broken.folder, 'Full.Dic'), 'w') as file:
                file.write('cat\ndog\n')
            os.remove(os.path.join(broken.folder, 'Full.Dic.gz'))
            BROWSER.open(broken.url('#printed'))
            self.assertEqual(BROWSER.status(),
                             'The word list received is not in the encoded form (8 bytes)')
            # As the desktop's game without a word list: DORK alone is taken.
            for line, row, word in ((0, 3, 'AHE_'), (3, 5, 'DORK')):
                BROWSER.option('words', line).click()
                BROWSER.option('letters', row).click()
                self.assertEqual(BROWSER.board()[0][line], word)
        finally:
            broken.stop()
            shutil.rmtree(broken.folder, ignore_errors=True)
            serve.Handler.on_body = SITE.count

    def test_refused_puzzle_files_show_the_desktops_message(self):
        folder = tempfile.mkdtemp()
        good = '[Puzzle]\r\nTitle=Mine\r\nWords=AHE BEE CHU DOR GAV KIT MIN REA SIG TEA\r\n' \
               'Letters=DEFGHKLMNX\r\n'
        broken = {
            'short.puzzle': good.replace('Words=AHE BEE', 'Words=AHE'),
            'order.puzzle': good.replace('DEFGH', 'EDFGH'),
            'keyless.puzzle': '[Puzzle]\r\nTitle=Mine\r\n',
            'binary.puzzle': '\x00\x01\x02',
        }
        try:
            BROWSER.open(SITE.url('#seed=42'))
            before = BROWSER.board()
            for name, text in broken.items():
                with self.subTest(file=name):
                    with open(os.path.join(folder, name), 'w', newline='') as file:
                        file.write(text)
                    _, err, code = tool('puzzle', OPTIONS.full_dic, name, cwd=folder)
                    self.assertNotEqual(code, 0)
                    expected = err.strip().removeprefix('zarnel-dic: ')
                    BROWSER.driver.find_element(By.ID, 'file').send_keys(os.path.join(folder, name))
                    WebDriverWait(BROWSER.driver, 5).until(lambda driver: BROWSER.status())
                    self.assertEqual(BROWSER.status(), expected)
                    self.assertEqual(BROWSER.board(), before)
            # Dropped onto the page, the same file gives the same message.
            BROWSER.run('''
                const drop = new DragEvent('drop', {dataTransfer: new DataTransfer(), bubbles: true});
                drop.dataTransfer.items.add(new File([arguments[0]], 'short.puzzle'));
                document.getElementById('status').textContent = '';
                document.body.dispatchEvent(drop);''', broken['short.puzzle'])
            WebDriverWait(BROWSER.driver, 5).until(lambda driver: BROWSER.status())
            _, err, _ = tool('puzzle', OPTIONS.full_dic, 'short.puzzle', cwd=folder)
            self.assertEqual(BROWSER.status(), err.strip().removeprefix('zarnel-dic: '))
            with open(os.path.join(folder, 'good.puzzle'), 'w', newline='') as file:
                file.write(good.replace('Title=Mine', 'Title=Mine to play'))
            BROWSER.driver.find_element(By.ID, 'file').send_keys(os.path.join(folder, 'good.puzzle'))
            WebDriverWait(BROWSER.driver, 5).until(lambda driver: BROWSER.run(
                'return document.getElementById("title").textContent') == 'Mine to play')
            self.assertEqual(BROWSER.board()[0][0], 'AHE_')
        finally:
            shutil.rmtree(folder)


class LooksTest(unittest.TestCase):
    def test_360_pixels_wide_has_no_horizontal_scroll_and_tall_controls(self):
        for width, height in ((360, 640), (1280, 900)):
            with self.subTest(width=width):
                BROWSER.emulate(width, height, 'light')
                BROWSER.open(SITE.url('#printed'), fresh=True)
                overflow = BROWSER.run('return document.documentElement.scrollWidth - '
                                       'document.documentElement.clientWidth')
                self.assertLessEqual(overflow, 0)
                heights = BROWSER.run('''return [...document.querySelectorAll(
                    '[role=option], button, label.button')].filter((e) => e.getClientRects().length)
                    .map((e) => [e.id || e.textContent, e.getBoundingClientRect().height,
                                 e.getBoundingClientRect().right]);''')
                self.assertEqual(len(heights), 26)
                for name, control_height, right in heights:
                    self.assertGreaterEqual(control_height, 44, name)
                    self.assertLessEqual(right, width, name)

    def test_both_colour_schemes_have_readable_text(self):
        for scheme, opener in itertools.product(('light', 'dark'),
                                                (None, 'help-button', 'stats', 'archive-button')):
            with self.subTest(scheme=scheme, dialog=opener):
                BROWSER.emulate(1280, 900, scheme)
                BROWSER.open(SITE.url('#printed'), fresh=True)
                BROWSER.option('words', 3).click()
                BROWSER.option('letters', 2).click()
                if opener:
                    BROWSER.driver.find_element(By.ID, opener).click()
                contrasts = text_contrasts(BROWSER)
                self.assertGreater(len(contrasts), 20)
                print('%s scheme, %s: lowest text contrast %.2f:1' %
                      (scheme, opener or 'the board', min(ratio for _, ratio in contrasts)))
                for name, ratio in contrasts:
                    self.assertGreaterEqual(ratio, 4.5, name)

    def test_light_scheme_keeps_the_desktop_design_colours(self):
        BROWSER.emulate(1280, 900, 'light')
        BROWSER.open(SITE.url('#printed'), fresh=True)
        colours = BROWSER.run('''return ['words', 'letters'].map((id) =>
            getComputedStyle(document.getElementById(id)).backgroundColor).concat(
            getComputedStyle(document.querySelector('.description')).backgroundColor);''')
        self.assertEqual(colours, ['rgb(216, 254, 249)'] * 2 + ['rgb(255, 255, 234)'])

    def test_axe_core_finds_no_serious_violation(self):
        with open(OPTIONS.axe) as file:
            axe = file.read()
        # The board, then each dialog open over it.
        for scheme, opener in itertools.product(('light', 'dark'),
                                                (None, 'help-button', 'stats', 'archive-button')):
            with self.subTest(scheme=scheme, dialog=opener):
                BROWSER.emulate(1280, 900, scheme)
                BROWSER.open(SITE.url('#printed'), fresh=True)
                BROWSER.option('words', 3).click()
                if opener:
                    BROWSER.driver.find_element(By.ID, opener).click()
                BROWSER.run(axe)
                violations = BROWSER.driver.execute_async_script(
                    'const done = arguments[arguments.length - 1];'
                    'axe.run(document).then((r) => done(r.violations.map((v) => '
                    '[v.id, v.impact, v.nodes.map((n) => n.target.join(" "))])));')
                serious = [v for v in violations if v[1] in ('serious', 'critical')]
                self.assertEqual(serious, [])

    def test_manifest_icons_are_pictures_of_their_sizes(self):
        BROWSER.emulate(1280, 900, 'light')
        BROWSER.open(SITE.url('#printed'), fresh=True)
        # Each icon as the browser decodes it: its size, and whether its corner is opaque (a
        # maskable icon fills its square; the others keep the rounded shape's transparent corner).
        icons = BROWSER.driver.execute_async_script('''
            const done = arguments[arguments.length - 1];
            fetch('manifest.webmanifest').then((r) => r.json()).then((manifest) =>
              Promise.all(manifest.icons.map(async (icon) => {
                const image = new Image();
                image.src = icon.src;
                await image.decode();
                const canvas = document.createElement('canvas');
                canvas.width = canvas.height = 512;
                const context = canvas.getContext('2d');
                context.drawImage(image, 0, 0, 512, 512);
                return [icon.src, icon.type, icon.sizes, icon.purpose,
                        `${image.naturalWidth}x${image.naturalHeight}`,
                        context.getImageData(1, 1, 1, 1).data[3]];
              }))).then(done, (error) => done(String(error)));''')
        self.assertIsInstance(icons, list, icons)
        pngs = {(sizes, purpose) for _, kind, sizes, purpose, _, _ in icons if kind == 'image/png'}
        self.assertLessEqual({('192x192', 'any'), ('512x512', 'any'), ('512x512', 'maskable')}, pngs)
        for src, kind, sizes, purpose, natural, corner in icons:
            with self.subTest(icon=src):
                if kind == 'image/png':
                    self.assertEqual(natural, sizes)
                self.assertEqual(corner, 255 if purpose == 'maskable' else 0)

    def test_accessible_names_and_roles(self):
        BROWSER.emulate(1280, 900, 'light')
        BROWSER.open(SITE.url('#printed'), fresh=True)
        BROWSER.option('words', 3).click()
        BROWSER.option('letters', 5).click()
        roles = BROWSER.run('''const d = (id) => document.getElementById(id);
            return [d('words').getAttribute('role'), d('words').getAttribute('aria-label'),
                    d('letters').getAttribute('role'), d('letters').getAttribute('aria-label'),
                    d('status').getAttribute('role'),
                    document.querySelectorAll('#words [role=option][aria-selected=true]').length,
                    document.querySelectorAll('#letters [role=option]').length];''')
        self.assertEqual(roles, ['listbox', 'Word beginnings', 'listbox', 'Letters', 'status', 1, 10])
        self.assertEqual(BROWSER.option('words', 3).text, 'DORK')
        self.assertEqual(BROWSER.option('letters', 5).text, '')


class OfflineAndLoadTest(unittest.TestCase):
    def test_offline_reload_plays(self):
        BROWSER.emulate(1280, 900, 'light')
        BROWSER.open(SITE.url('#printed'), fresh=True)
        BROWSER.driver.execute_async_script(
            'const done = arguments[arguments.length - 1];'
            'navigator.serviceWorker.ready.then(() => done(true));')
        # Today's page, under the worker: this year's dated answers are kept once fetched.
        BROWSER.open(SITE.url())
        kept = 'days/%d.txt' % datetime.date.today().year
        self.assertTrue(BROWSER.driver.execute_async_script(
            'const done = arguments[arguments.length - 1];'
            'caches.keys().then((names) => Promise.all(names.map((name) => caches.open(name)'
            '.then((cache) => cache.match(arguments[0])))))'
            '.then((found) => done(found.some(Boolean)));', kept), kept)
        SITE.stop()
        try:
            for fragment in ('#printed', '#seed=42', ''):
                BROWSER.open(SITE.url(fragment))
                self.assertEqual(len(BROWSER.board()[0]), 10)
            BROWSER.open(SITE.url('#printed'))
            BROWSER.option('words', 3).click()
            BROWSER.option('letters', 5).click()
            self.assertEqual(BROWSER.board()[0][3], 'DORK')
        finally:
            SITE.start(SITE.port)

    def test_page_weight_and_time_to_a_playable_board(self):
        # A browser of its own: nothing cached, no service worker yet.
        fresh = Browser()
        try:
            SITE.take_count()
            fresh.open(SITE.url())
            fresh.driver.execute_async_script(
                'const done = arguments[arguments.length - 1];'
                'navigator.serviceWorker.ready.then(() => done(true));')
            # The worker's copies of what the page fetched are revalidated, not fetched again.
            WebDriverWait(fresh.driver, 30).until(lambda driver: driver.execute_async_script(
                'const done = arguments[arguments.length - 1];'
                'caches.keys().then((k) => k.length ? caches.open(k[0]) : null)'
                '.then((c) => c ? c.keys() : []).then((r) => done(r.length >= 9));'))
            sent = SITE.take_count()
            total = sum(sent.values())
            print('First visit: %d bytes transferred (%.1f KB) in %d responses; largest: %s' % (
                total, total / 1000, len(sent),
                ', '.join('%s %d' % item for item in sorted(sent.items(), key=lambda i: -i[1])[:4])))
            self.assertLessEqual(total, PAGE_WEIGHT_LIMIT)
            self.assertGreater(sent.get('/Full.Dic', 0), 100000)
        finally:
            fresh.quit()
        # Each load as a first one: no HTTP cache, no service worker.
        timing = Browser()
        try:
            timing.driver.execute_cdp_cmd('Network.enable', {})
            timing.driver.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': True})
            timing.driver.execute_cdp_cmd('Network.setBypassServiceWorker', {'bypass': True})
            # On this machine's loopback, then on a link of 10 Mbit/s with 40 ms round trips.
            for name, link in (('loopback', None), ('10 Mbit/s, 40 ms', (10e6 / 8, 40))):
                if link:
                    timing.driver.execute_cdp_cmd('Network.emulateNetworkConditions', {
                        'offline': False, 'latency': link[1], 'downloadThroughput': link[0],
                        'uploadThroughput': link[0]})
                times = {'index.html': [], 'index.html#printed': [], 'baseline.html': []}
                # Where today's load goes: the bytes all here, the module usable, the board
                # playable, the word list in and placements judged.
                steps = {'fetched': [], 'zarnel-module': [], 'zarnel-playable': [], 'zarnel-judged': []}
                for _ in range(LOAD_ROUNDS):
                    for page in times:
                        timing.open(SITE.url(page))
                        marks = timing.run('''const marks = {};
                            for (const e of performance.getEntriesByType('mark')) marks[e.name] = e.startTime;
                            marks.fetched = Math.max(...performance.getEntriesByType('resource')
                                .filter((e) => /[.](wasm|Dic|txt)$/.test(e.name)).map((e) => e.responseEnd));
                            return marks;''')
                        times[page].append(marks['zarnel-playable'])
                        if page == 'index.html':
                            for step in steps:
                                steps[step].append(marks[step])
                today, printed, baseline = (statistics.median(times[p]) for p in times)
                print('%s: navigation to a playable board %.0f ms for today\'s puzzle, %.0f ms for '
                      'the printed one (medians of %d); a page fetching the same bytes %.0f ms; '
                      'ratios %.2f and %.2f (at most 1.5 asked)' % (
                          name, today, printed, LOAD_ROUNDS, baseline, today / baseline,
                          printed / baseline))
                fetched, module, playable, judged = (statistics.median(steps[s]) for s in steps)
                print('%s, today\'s puzzle: the module and word list fetched at %.0f ms, the module '
                      'usable at %.0f, the board playable at %.0f, placements judged from %.0f' % (
                          name, fetched, module, playable, judged))
        finally:
            timing.quit()


def main():
    global OPTIONS
    parser = argparse.ArgumentParser()
    parser.add_argument('--site', required=True)
    parser.add_argument('--tool', required=True)
    parser.add_argument('--word-list', required=True)
    parser.add_argument('--axe', required=True)
    OPTIONS, rest = parser.parse_known_args()
    OPTIONS.tool = os.path.abspath(OPTIONS.tool)
    OPTIONS.full_dic = os.path.join(os.path.abspath(OPTIONS.site), 'Full.Dic')
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)


if __name__ == '__main__':
    main()
