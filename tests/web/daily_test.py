"""The web edition as a daily game in headless Chromium: records kept, broken or out of reach,
streaks, stats and share, play by typing, what the live region says, a steady board, the page's
clock past 2038, updates, offline icons and the page without JavaScript.

  daily_test.py --site DIR --tool ZARNEL_DIC [unittest args]
"""
import argparse
import datetime
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import unittest

from selenium.common.exceptions import WebDriverException
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

from browser import Browser, Site
import serve

OPTIONS = None
TODAY = datetime.date.today()


def tool(*arguments):
    done = subprocess.run([OPTIONS.tool, *arguments], capture_output=True, text=True)
    if done.returncode != 0:
        raise AssertionError(done.stderr)
    return done.stdout


def solution(*generate_arguments):
    """The ten words that solve the puzzle zarnel-dic generates with the arguments, in the
    beginnings' order; none for the printed puzzle."""
    if not generate_arguments:
        return tool('puzzle', OPTIONS.full_dic).splitlines()[0].split(' ')
    folder = tempfile.mkdtemp()
    try:
        path = os.path.join(folder, 'day.puzzle')
        with open(path, 'w', newline='') as file:
            file.write(tool('generate', *generate_arguments, OPTIONS.full_dic))
        return tool('puzzle', OPTIONS.full_dic, path).splitlines()[0].split(' ')
    finally:
        shutil.rmtree(folder)


def setUpModule():
    global SITE, BROWSER, PRINTED
    SITE = Site(OPTIONS.site)
    BROWSER = Browser()
    PRINTED = solution()


def tearDownModule():
    BROWSER.quit()
    SITE.stop()
    shutil.rmtree(SITE.folder, ignore_errors=True)


def status():
    return BROWSER.status()


def text_of(element_id):
    return BROWSER.run('return document.getElementById(arguments[0]).textContent', element_id)


def stored(key):
    return BROWSER.run('return localStorage.getItem(arguments[0])', key)


def store(records):
    """Sets the page's records, for the next page loaded to read."""
    for key, value in records.items():
        BROWSER.run('localStorage.setItem(arguments[0], arguments[1])', key, value)


def type_words(words):
    BROWSER.keys(*''.join(words).lower())


class Injected:
    """A script run before the page's own on every page loaded while it holds."""

    def __init__(self, source):
        self.source = source

    def __enter__(self):
        self.script = BROWSER.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument',
                                                     {'source': self.source})

    def __exit__(self, *error):
        BROWSER.driver.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument',
                                       {'identifier': self.script['identifier']})


def clock_at(iso_time):
    """The page's clock set to an instant; performance.now keeps running."""
    return Injected('''(() => {
        const Real = Date;
        const offset = Real.parse(%s) - Real.now();
        class Shifted extends Real {
          constructor(...parts) { if (parts.length) super(...parts); else super(Real.now() + offset); }
          static now() { return Real.now() + offset; }
        }
        window.Date = Shifted;
      })();''' % json.dumps(iso_time))


class HeldWordList:
    """While it holds, the test server sends Full.Dic only once released."""

    def __init__(self):
        self.gate = threading.Event()

    def __enter__(self):
        self.counting = serve.Handler.on_body

        def hold(path, size):
            if path.startswith('/Full.Dic'):
                self.gate.wait(30)
            self.counting(path, size)
        serve.Handler.on_body = hold
        return self

    def release(self):
        self.gate.set()

    def __exit__(self, *error):
        self.gate.set()
        serve.Handler.on_body = self.counting


def foreign_site():
    """A copy of the site whose year's dated answers give today another day's answers, as a file
    of another word list would another puzzle: only the word list can tell. With those answers."""
    site = Site(OPTIONS.site)
    path = os.path.join(site.folder, 'days', '%d.txt' % TODAY.year)
    with open(path) as file:
        text = file.read()
    other = TODAY + datetime.timedelta(days=1 if TODAY.month < 12 or TODAY.day < 31 else -1)
    answers = re.search('^%s (.*)$' % other.isoformat(), text, re.M).group(1)
    text = re.sub('^%s .*$' % TODAY.isoformat(), TODAY.isoformat() + ' ' + answers, text,
                  flags=re.M)
    with open(path, 'w', newline='') as file:
        file.write(text)
    os.remove(path + '.gz')
    return site, answers.split(' ')


class RecordsTest(unittest.TestCase):
    def setUp(self):
        BROWSER.emulate(1280, 900, 'light')
        BROWSER.forget(SITE.url())

    def test_blocked_site_data_still_plays_and_says_so_once(self):
        blocked = Injected('''Object.defineProperty(window, 'localStorage', {get() {
            throw new DOMException('The operation is insecure.', 'SecurityError'); }});''')
        with blocked:
            BROWSER.open(SITE.url('#printed'))
            said = text_of('notice')
            self.assertIn('progress and results are not kept', said)
            # Nothing keeps that the help was read.
            self.assertTrue(BROWSER.run('return document.getElementById("help").open'))
            BROWSER.keys('\ue00c')
            type_words(PRINTED)
            self.assertIn('You did it!\nCongratulations!!', status())
            self.assertEqual(text_of('notice'), said)

    def test_broken_records_are_set_aside_and_the_result_kept(self):
        words = solution('--date', '2026-01-05')
        for broken in ('5', '"text"', 'true', '[]', 'null', '{"date=2026-01', '[{"seconds": 3}]'):
            with self.subTest(record=broken):
                BROWSER.open(SITE.url('#printed'), fresh=True)
                store({'zarnel.solved': broken})
                BROWSER.open(SITE.url('#date=2026-01-05'))
                self.assertIn('kept aside as zarnel.solved.unreadable-', text_of('notice'))
                type_words(words)
                self.assertIn('You did it!', status())
                aside = BROWSER.run('return Object.keys(localStorage).filter((key) => '
                                    'key.startsWith("zarnel.solved.unreadable-"))')
                self.assertEqual([stored(key) for key in aside], [broken])
                self.assertEqual(list(json.loads(stored('zarnel.solved'))), ['date=2026-01-05'])

    def test_a_full_storage_still_congratulates_and_says_the_result_was_not_saved(self):
        full = Injected('''Storage.prototype.setItem = function () {
            throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };''')
        with full:
            BROWSER.open(SITE.url('#date=2026-01-05'))
            type_words(solution('--date', '2026-01-05'))
            self.assertIn('You did it!\nCongratulations!!', status())
            self.assertEqual(text_of('notice'),
                             'This result could not be saved: the browser\'s storage for this site '
                             'is full.')

    def test_a_reload_restores_the_half_played_board_its_time_and_refusals(self):
        BROWSER.open(SITE.url('#printed'))
        type_words(PRINTED[:4])
        BROWSER.keys('g', 'a', 'v', 'x')  # GAVX is refused
        board = BROWSER.board()
        BROWSER.open(SITE.url('#seed=1'))
        saved = json.loads(stored('zarnel.progress'))['printed']
        self.assertEqual(saved['refused'], 1)
        # As if five minutes had been played before the reload.
        saved['seconds'] = 300
        store({'zarnel.progress': json.dumps({'printed': saved})})
        BROWSER.open(SITE.url('#printed'))
        self.assertEqual(BROWSER.board(), board)
        self.assertEqual(BROWSER.board()[0][:5], PRINTED[:4] + ['GAV_'])
        type_words(PRINTED[4:])
        result = json.loads(stored('zarnel.solved'))['printed']
        self.assertIn(result['seconds'], (300, 301, 302))
        self.assertEqual(result['refused'], 1)

    def test_a_solved_date_reopens_solved_with_its_time(self):
        words = solution('--date', '2026-01-05')
        BROWSER.open(SITE.url('#date=2026-01-05'))
        type_words(words)
        finished = status()
        self.assertRegex(finished, r'Solved in \d+:\d\d\.')
        BROWSER.open(SITE.url('#printed'))
        BROWSER.open(SITE.url('#date=2026-01-05'))
        self.assertEqual(BROWSER.board()[0], words)
        self.assertEqual(status(), finished)

    def test_many_records_keep_solving_quick_and_the_streak_counts_them(self):
        first = TODAY - datetime.timedelta(days=20000)
        legacy = {(first + datetime.timedelta(days=n)).isoformat(): 60 for n in range(20000)}
        BROWSER.open(SITE.url('#printed'), fresh=True)
        store({'zarnel.solved': json.dumps(legacy)})
        BROWSER.open(SITE.url())
        type_words(solution('--date', TODAY.isoformat()))
        WebDriverWait(BROWSER.driver, 20).until(lambda driver: 'Current streak' in status())
        self.assertIn('Current streak: 20001 days.', status())
        took = BROWSER.run('''return Promise.all([import('./storage.js'), import('./records.js')])
            .then(([storage, records]) => {
              const start = performance.now();
              const kept = records.openRecords(storage.openStorage());
              const read = performance.now();
              records.streaks(kept.results, arguments[0]);
              const counted = performance.now();
              records.figures(kept, arguments[0]);
              return [read - start, counted - read, performance.now() - counted]; });''',
                           TODAY.isoformat())
        print('20,001 records: read in %.1f ms, the streaks counted in %.1f ms, the stats panel\'s '
              'figures in %.1f ms' % tuple(took))


class DaysTest(unittest.TestCase):
    def setUp(self):
        BROWSER.emulate(1280, 900, 'light')
        BROWSER.forget(SITE.url())

    def test_todays_puzzle_follows_the_pages_clock_past_2038(self):
        BROWSER.driver.execute_cdp_cmd('Emulation.setTimezoneOverride', {'timezoneId': 'UTC'})
        try:
            for instant, title in (('2038-01-19T03:14:08Z', 'Puzzle of 19 January 2038, easy'),
                                   ('2100-03-01T12:00:00Z', 'Puzzle of 1 March 2100, easy'),
                                   ('9999-12-31T23:59:00Z', 'Puzzle of 31 December 9999, hard')):
                with self.subTest(clock=instant), clock_at(instant):
                    BROWSER.open(SITE.url())
                    self.assertEqual(text_of('title'), title)
                    self.assertEqual(status(), '')
        finally:
            BROWSER.driver.execute_cdp_cmd('Emulation.setTimezoneOverride', {'timezoneId': ''})

    def test_each_year_takes_its_own_dated_answers_and_gives_the_tools_puzzle(self):
        # New Year's Day, then a past day of the year before, as the archive opens it.
        new_year = datetime.date(TODAY.year + 1, 1, 1)
        past = datetime.date(TODAY.year, 3, 1)
        with clock_at(new_year.isoformat() + 'T09:00:00'):
            for fragment, date in (('', new_year), ('#date=' + past.isoformat(), past)):
                with self.subTest(date=date):
                    BROWSER.open(SITE.url(fragment))
                    fetched = BROWSER.run('return performance.getEntriesByType("resource")'
                                          '.map((entry) => new URL(entry.name).pathname)')
                    self.assertIn('/days/%d.txt' % date.year, fetched)
                    made = tool('generate', OPTIONS.full_dic, '--date', date.isoformat())
                    beginnings = re.search(r'^Words=(.*)$', made, re.M).group(1).split()
                    letters = re.search(r'^Letters=(.*)$', made, re.M).group(1).strip()
                    words, shown, _ = BROWSER.board()
                    self.assertEqual(words, [beginning + '_' for beginning in beginnings])
                    self.assertEqual(''.join(shown), letters)

    def test_todays_board_plays_before_the_word_list_and_a_foreign_file_judges_nothing(self):
        words = solution('--date', TODAY.isoformat())
        foreign, foreign_words = foreign_site()
        serve.Handler.on_body = SITE.count
        # Every load from the server, for it to hold the word list back.
        for command in (('Network.enable', {}), ('Network.setCacheDisabled', {'cacheDisabled': True}),
                        ('Network.setBypassServiceWorker', {'bypass': True})):
            BROWSER.driver.execute_cdp_cmd(*command)
        try:
            for site, answers in ((SITE, words), (foreign, foreign_words)):
                with self.subTest(foreign=site is foreign), HeldWordList() as held:
                    BROWSER.forget(site.url())
                    BROWSER.driver.get(site.url())
                    WebDriverWait(BROWSER.driver, 30).until(lambda driver: BROWSER.run(
                        'return performance.getEntriesByName("zarnel-playable").length'))
                    shown, letters, _ = BROWSER.board()
                    self.assertEqual(shown, [word[:3] + '_' for word in answers])
                    self.assertIsNone(BROWSER.run('return document.body.dataset.playable'))
                    # The first two answers placed while Full.Dic is held: nothing is judged yet.
                    for line in (0, 1):
                        BROWSER.option('words', line).click()
                        BROWSER.option('letters', letters.index(answers[line][3])).click()
                    self.assertEqual(BROWSER.board()[0], shown)
                    self.assertEqual(status(), '')
                    held.release()
                    WebDriverWait(BROWSER.driver, 30).until(
                        lambda driver: BROWSER.run('return document.body.dataset.playable'))
                    after, letters, _ = BROWSER.board()
                    if site is SITE:
                        # Judged by the word list once it is here, in the order made.
                        self.assertEqual(after, words[:2] + shown[2:])
                        self.assertIn(words[1] + ': 8 letters left.', status())
                    else:
                        # The foreign board gave way to the word list's own puzzle, the moves made
                        # on it dropped; the list judges from then on.
                        self.assertEqual(after, [word[:3] + '_' for word in words])
                        BROWSER.option('words', 0).click()
                        BROWSER.option('letters', letters.index(words[0][3])).click()
                        self.assertEqual(BROWSER.board()[0][0], words[0])
        finally:
            BROWSER.driver.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': False})
            BROWSER.driver.execute_cdp_cmd('Network.setBypassServiceWorker', {'bypass': False})
            foreign.stop()
            shutil.rmtree(foreign.folder, ignore_errors=True)
            serve.Handler.on_body = SITE.count

    def test_a_link_that_opens_nothing_says_why_and_leaves_todays_puzzle(self):
        tomorrow = TODAY + datetime.timedelta(days=1)
        later = 'This puzzle opens on %d %s %d' % (tomorrow.day, tomorrow.strftime('%B'),
                                                   tomorrow.year)
        todays = 'Puzzle of %d %s %d' % (TODAY.day, TODAY.strftime('%B'), TODAY.year)
        for fragment, reason in (('date=' + tomorrow.isoformat(), later),
                                 ('date=2026-13-01', '2026-13-01: there is no month 13'),
                                 ('date=2024-02-30', '2024-02-30: February 2024 has 29 days')):
            with self.subTest(fragment=fragment):
                BROWSER.open(SITE.url('#' + fragment))
                self.assertEqual(status(), reason)
                self.assertTrue(text_of('title').startswith(todays), text_of('title'))
                BROWSER.driver.find_element(By.ID, 'share').click()
                WebDriverWait(BROWSER.driver, 5).until(lambda driver: text_of('shared'))
                self.assertTrue(text_of('shared').endswith('#date=' + TODAY.isoformat()))

    def streaks(self, results):
        return BROWSER.run('''return import('./records.js').then((records) => {
            const found = records.streaks(arguments[0], arguments[1]);
            return [found.current, found.longest]; });''', results, TODAY.isoformat())

    def test_the_streak_counts_days_solved_on_their_day_at_their_level(self):
        BROWSER.open(SITE.url('#printed'))
        day = lambda back: (TODAY - datetime.timedelta(days=back)).isoformat()

        def on_day(back, solved_on=None, at_level=True):
            return {'seconds': 60, 'refused': 0, 'date': day(back), 'on': solved_on or day(back),
                    'atDateLevel': at_level}
        cases = [
            ('solved today and the two days before', [on_day(0), on_day(1), on_day(2)], (3, 3)),
            ('today still open', [on_day(1), on_day(2)], (2, 2)),
            ('yesterday missed', [on_day(0), on_day(2), on_day(3)], (1, 2)),
            ('yesterday solved later, today', [on_day(0), on_day(1, day(0)), on_day(2)], (1, 1)),
            ('the easy one of a hard day', [on_day(0), on_day(1, at_level=False), on_day(2)],
             (1, 1)),
            ('a run long ago', [on_day(0)] + [on_day(n) for n in range(10, 15)], (1, 5)),
            ('nothing', [], (0, 0)),
        ]
        for name, days, expected in cases:
            with self.subTest(case=name):
                results = {'date=%s&n=%d' % (d['date'], n): d for n, d in enumerate(days)}
                self.assertEqual(tuple(self.streaks(results)), expected)

    def test_the_stats_panel_after_three_days_solved(self):
        BROWSER.open(SITE.url('#printed'), fresh=True)
        days = [(TODAY - datetime.timedelta(days=n)).isoformat() for n in (2, 1)]
        results = {'date=' + day: {'seconds': seconds, 'refused': 0, 'date': day, 'on': day,
                                   'atDateLevel': True, 'level': 'easy'}
                   for day, seconds in zip(days, (250, 75))}
        store({'zarnel.solved': json.dumps(results)})
        BROWSER.open(SITE.url())
        type_words(solution('--date', TODAY.isoformat()))
        BROWSER.driver.find_element(By.ID, 'stats').click()
        figures = BROWSER.run('''return [...document.querySelectorAll('#stats-body dt')]
            .map((term) => [term.textContent, term.nextElementSibling.textContent]);''')
        today_time = json.loads(stored('zarnel.solved'))['date=' + TODAY.isoformat()]['seconds']
        self.assertEqual(dict(figures), {
            'Played': '3', 'Solved': '3', 'Current streak': '3 days', 'Longest streak': '3 days',
            'Today\'s time': '%d:%02d' % divmod(today_time, 60),
            'Best time': '%d:%02d' % divmod(min(today_time, 75), 60)})
        spans = BROWSER.run('return [...document.querySelectorAll(".spans li")]'
                            '.map((item) => item.textContent)')
        self.assertEqual(sum(int(span.split(': ')[1]) for span in spans), 3)
        self.assertIn('2 to 5 min: 1', spans)
        self.assertRegex(text_of('countdown'), r'^The next day\'s puzzle opens in \d+:\d\d:\d\d\.$')
        BROWSER.keys('\ue00c')  # Escape
        self.assertFalse(BROWSER.run('return document.getElementById("stats-panel").open'))

    def test_the_archive_marks_past_days_and_opens_them(self):
        BROWSER.open(SITE.url('#printed'), fresh=True)
        words = solution('--date', '2026-01-05')
        BROWSER.open(SITE.url('#date=2026-01-05'))
        type_words(words)
        BROWSER.driver.find_element(By.ID, 'archive-button').click()
        months = 0
        while BROWSER.run('return !document.getElementById("archive-earlier").disabled'):
            BROWSER.driver.find_element(By.ID, 'archive-earlier').click()
            months += 1
        self.assertEqual(months, (TODAY.year - 2026) * 12 + TODAY.month - 1)
        self.assertEqual(text_of('archive-month'), 'January 2026')
        labels = BROWSER.run('return [...document.querySelectorAll("#archive-days a")]'
                             '.map((day) => day.getAttribute("aria-label"))')
        self.assertEqual(len(labels), 31)
        self.assertEqual([label for label in labels if label.endswith(', solved')],
                         ['5 January 2026, solved'])
        BROWSER.driver.find_element(By.CSS_SELECTOR, '#archive-days a[href="#date=2026-01-09"]').click()
        WebDriverWait(BROWSER.driver, 10).until(
            lambda driver: text_of('title').startswith('Puzzle of 9 January 2026'))
        self.assertFalse(BROWSER.run('return document.getElementById("archive").open'))


class ShareAndTypingTest(unittest.TestCase):
    def setUp(self):
        BROWSER.emulate(1280, 900, 'light')
        BROWSER.forget(SITE.url())

    def test_the_shared_result_gives_no_answer_and_its_link_opens_the_puzzle(self):
        words = solution('--date', '2026-01-09', '--level', 'easy')
        BROWSER.open(SITE.url('#date=2026-01-09&level=easy'))
        type_words(words)
        finished = status()
        self.assertIn('You did it!', finished)
        BROWSER.driver.find_element(By.ID, 'share').click()
        WebDriverWait(BROWSER.driver, 5).until(lambda driver: text_of('shared'))
        text = text_of('shared').split(': ', 1)[1]
        result = json.loads(stored('zarnel.solved'))['date=2026-01-09&level=easy']
        first, link = text.split('\n')
        self.assertEqual(first, 'Zarnel, 9 January 2026, easy: solved in %d:%02d with %d refused %s'
                         % (*divmod(result['seconds'], 60), result['refused'],
                            'letter' if result['refused'] == 1 else 'letters'))
        for word in words:
            self.assertNotIn(word, text.upper())
        self.assertEqual(status(), finished)
        # Where the browser has a share sheet, the same text goes to it.
        BROWSER.run('navigator.share = (data) => { window.sheet = data; return Promise.resolve(); }')
        BROWSER.driver.find_element(By.ID, 'share').click()
        WebDriverWait(BROWSER.driver, 5).until(lambda driver: text_of('shared') == 'Shared.')
        self.assertEqual(BROWSER.run('return window.sheet.text'), text)
        BROWSER.open(SITE.url('#printed'), fresh=True)
        BROWSER.open(link)
        self.assertEqual([word[:3] for word in BROWSER.board()[0]], [word[:3] for word in words])
        self.assertEqual(text_of('title'), 'Puzzle of 9 January 2026, easy')

    def test_typing_plays_the_printed_puzzle_and_the_live_region_says_each_move(self):
        BROWSER.open(SITE.url('#printed'))
        BROWSER.run('''window.said = [];
            new MutationObserver(() => said.push(document.getElementById('status').textContent))
              .observe(document.getElementById('status'), {childList: true, subtree: true,
                                                           characterData: true});''')
        said = lambda: [text.strip() for text in BROWSER.run('return window.said') if text]
        type_words(PRINTED[:1])
        self.assertEqual(said()[-1], '%s: 9 letters left.' % PRINTED[0])
        # B selects BEE_; X twice is refused twice, each said.
        BROWSER.keys('b', 'x')
        BROWSER.keys('x')
        self.assertEqual(said()[-2:], ['BEEX is not a word.'] * 2)
        self.assertEqual(len(set(BROWSER.run('return window.said')[-2:])), 2)
        BROWSER.option('words', 0).click()
        self.assertEqual(said()[-1], 'AHE: %s taken back, 10 letters left.' % PRINTED[0][3])
        type_words(PRINTED)
        self.assertEqual(BROWSER.board()[0], PRINTED)
        lines = BROWSER.run('return [...document.querySelectorAll("#status .line")]'
                            '.map((line) => line.textContent.trim())')
        self.assertEqual(lines[:2], ['You did it!', 'Congratulations!!'])
        self.assertRegex(lines[2], r'^Solved in \d+:\d\d\.$')
        self.assertRegex(status(), r'^You did it!\nCongratulations!!\nSolved in ')


class LayoutTest(unittest.TestCase):
    def layout_shift(self, url):
        """The page's layout shift while it loads over a phone's link, which paints the page well
        before the module and the word list are in."""
        driver = BROWSER.driver
        driver.get('about:blank')
        driver.execute_cdp_cmd('Network.enable', {})
        driver.execute_cdp_cmd('Network.setBypassServiceWorker', {'bypass': True})
        driver.execute_cdp_cmd('Network.emulateNetworkConditions', {
            'offline': False, 'latency': 150, 'downloadThroughput': 1.6e6 / 8,
            'uploadThroughput': 0.75e6 / 8})
        try:
            driver.get(url)
            WebDriverWait(driver, 60).until(
                lambda driver: driver.execute_script('return document.body.dataset.playable'))
        finally:
            driver.execute_cdp_cmd('Network.emulateNetworkConditions', {
                'offline': False, 'latency': 0, 'downloadThroughput': -1, 'uploadThroughput': -1})
            driver.execute_cdp_cmd('Network.setBypassServiceWorker', {'bypass': False})
        return driver.execute_async_script('''
            const done = arguments[arguments.length - 1];
            let shift = 0;
            new PerformanceObserver((list) => {
              for (const entry of list.getEntries()) if (!entry.hadRecentInput) shift += entry.value;
            }).observe({type: 'layout-shift', buffered: true});
            setTimeout(() => done(shift), 500);''')

    def test_the_board_stays_put_from_first_paint_and_on_selection(self):
        # The rows are in the page as it comes, not made by its script.
        with open(os.path.join(SITE.folder, 'index.html')) as file:
            html = file.read()
        for list_id, prefix in (('words', 'w'), ('letters', 'l')):
            rows = re.search(r'<div id="%s"[^>]*>(.*?)</div>\s*</div>' % list_id, html, re.S)
            found = re.findall(r'<div id="%s(\d)" class="option" role="option"' % prefix,
                               rows.group(1) if rows else '')
            self.assertEqual(found, [str(n) for n in range(10)], list_id)
        # At 360 px the printed puzzle's title takes two lines, and today's one.
        for width, height, fragment in ((360, 640, '#printed'), (412, 823, ''), (1280, 800, '')):
            with self.subTest(width=width, fragment=fragment):
                BROWSER.emulate(width, height, 'light')
                BROWSER.forget(SITE.url())
                shift = self.layout_shift(SITE.url(fragment))
                print('%d px%s: cumulative layout shift %.3f, playable at %.0f ms' % (
                    width, fragment and ' ' + fragment, shift, BROWSER.run(
                        'return performance.getEntriesByName("zarnel-playable")[0].startTime')))
                self.assertLess(shift, 0.05)
                box = 'return ["board", "words", "letters"].map((id) => JSON.stringify(' \
                      'document.getElementById(id).getBoundingClientRect()))'
                before = BROWSER.run(box)
                for line in (0, 4, 9):
                    BROWSER.option('words', line).click()
                    self.assertEqual(BROWSER.run(box), before, line)

    def test_the_final_message_is_seen_whole_on_a_small_screen(self):
        for width, height in ((360, 640), (320, 400)):  # the second as 640x800 at 200% zoom
            with self.subTest(width=width):
                BROWSER.emulate(width, height, 'light')
                BROWSER.open(SITE.url('#printed'), fresh=True)
                type_words(PRINTED)
                box = BROWSER.run('const r = document.getElementById("status")'
                                  '.getBoundingClientRect(); return [r.top, r.bottom, innerHeight];')
                self.assertIn('Congratulations', status())
                self.assertGreaterEqual(box[0], 0)
                self.assertLessEqual(box[1], box[2])

    def test_a_tap_leaves_no_focus_ring_and_mute_shows_its_state(self):
        BROWSER.emulate(360, 640, 'light')
        BROWSER.driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled',
                                       {'enabled': True, 'maxTouchPoints': 1})
        try:
            BROWSER.open(SITE.url('#printed'), fresh=True)
            BROWSER.tap(BROWSER.option('words', 3))
            BROWSER.tap(BROWSER.option('letters', 5))
            self.assertEqual(BROWSER.board()[0][3], 'DORK')
            ring = lambda row: BROWSER.run('return getComputedStyle(document.getElementById('
                                           'arguments[0])).borderColor', 'l%d' % row)
            self.assertEqual(ring(5), ring(4))
        finally:
            BROWSER.driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': False})
        BROWSER.emulate(1280, 900, 'light')
        mute = BROWSER.driver.find_element(By.ID, 'mute')
        look = lambda: BROWSER.run('const s = getComputedStyle(arguments[0]);'
                                   'return [s.backgroundColor, s.textDecorationLine];', mute)
        unmuted = look()
        mute.click()
        self.assertEqual(mute.get_attribute('aria-pressed'), 'true')
        self.assertNotEqual(look(), unmuted)
        # Another tab of the page follows.
        first = BROWSER.driver.current_window_handle
        BROWSER.driver.switch_to.new_window('tab')
        try:
            BROWSER.open(SITE.url('#printed'))
            other = BROWSER.driver.find_element(By.ID, 'mute')
            self.assertEqual(other.get_attribute('aria-pressed'), 'true')
            BROWSER.driver.switch_to.window(first)
            mute.click()
            BROWSER.driver.switch_to.window(BROWSER.driver.window_handles[-1])
            WebDriverWait(BROWSER.driver, 5).until(
                lambda driver: other.get_attribute('aria-pressed') == 'false')
            BROWSER.driver.close()
        finally:
            BROWSER.driver.switch_to.window(first)

    def test_the_first_visit_opens_the_help_which_escape_closes(self):
        BROWSER.first_visit()
        try:
            for touch, verb in ((False, 'Click'), (True, 'Tap')):
                with self.subTest(touch=touch):
                    BROWSER.driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled',
                                                   {'enabled': touch, 'maxTouchPoints': 1})
                    BROWSER.emulate(360 if touch else 1280, 640 if touch else 900, 'light')
                    BROWSER.open(SITE.url('#printed'), fresh=True)
                    self.assertTrue(BROWSER.run('return document.getElementById("help").open'))
                    help_text = text_of('help')
                    self.assertIn(verb + ' a beginning, then a letter', help_text)
                    self.assertIn('DOR_ takes K', ' '.join(help_text.split()))
                    BROWSER.keys('\ue00c')
                    self.assertFalse(BROWSER.run('return document.getElementById("help").open'))
                    BROWSER.open(SITE.url('#printed'))
                    self.assertFalse(BROWSER.run('return document.getElementById("help").open'))
                    BROWSER.driver.find_element(By.ID, 'help-button').click()
                    self.assertTrue(BROWSER.run('return document.getElementById("help").open'))
        finally:
            BROWSER.driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': False})
            BROWSER.returning()

    def test_without_javascript_the_page_says_it_needs_it(self):
        BROWSER.driver.execute_cdp_cmd('Emulation.setScriptExecutionDisabled', {'value': True})
        try:
            BROWSER.driver.get('about:blank')
            BROWSER.driver.get(SITE.url())
            shown = BROWSER.driver.find_element(By.TAG_NAME, 'body').text
            self.assertIn('Zarnel needs JavaScript to play', shown)
            self.assertNotIn('Loading the puzzle', shown)
        finally:
            BROWSER.driver.execute_cdp_cmd('Emulation.setScriptExecutionDisabled', {'value': False})


class UpdatesTest(unittest.TestCase):
    def worker_ready(self, browser):
        browser.driver.execute_async_script(
            'const done = arguments[arguments.length - 1];'
            'navigator.serviceWorker.ready.then(() => done(true));')

    def serves_the_new_build(self, browser):
        return browser.driver.execute_async_script('''
            const done = arguments[arguments.length - 1];
            fetch('app.js').then((r) => r.text()).then((t) => done(t.includes('another build')));''')

    def test_icons_play_offline_and_a_new_build_is_offered_whole(self):
        site = Site(OPTIONS.site)
        browser = Browser()
        try:
            browser.open(site.url('#printed'))
            self.worker_ready(browser)
            site.stop()
            browser.open(site.url('#printed'))
            icons = browser.driver.execute_async_script('''
                const done = arguments[arguments.length - 1];
                Promise.all(['icon-192.png', 'icon-512.png', 'icon-maskable-512.png', 'icon.svg']
                  .map((name) => fetch(name).then((r) => r.ok ? r.blob() : null)
                    .then((b) => b && b.size, () => null))).then(done);''')
            self.assertTrue(all(icons), icons)
            site.start(site.port)
            # A second build: another page, another worker version.
            with open(os.path.join(site.folder, 'app.js'), 'a') as file:
                file.write('\n// another build\n')
            os.remove(os.path.join(site.folder, 'app.js.gz'))
            worker = os.path.join(site.folder, 'sw.js')
            with open(worker) as file:
                text = re.sub(r"const Version = '([^']*)'", r"const Version = '\1-next'", file.read())
            with open(worker, 'w') as file:
                file.write(text)
            os.remove(worker + '.gz')
            browser.open(site.url('#printed'))
            WebDriverWait(browser.driver, 20).until(lambda driver: driver.execute_script(
                'return !document.getElementById("update").hidden'))
            self.assertIn('A new version is ready', browser.run(
                'return document.getElementById("update").textContent'))
            # Until the player reloads, the old files are the ones served.
            self.assertFalse(self.serves_the_new_build(browser))
            browser.run('window.beforeReload = true')
            browser.driver.find_element(By.ID, 'update-reload').click()
            WebDriverWait(browser.driver, 20, ignored_exceptions=[WebDriverException]).until(
                lambda driver: driver.execute_script(
                    'return !window.beforeReload && document.body.dataset.playable === "true"'))
            self.assertTrue(self.serves_the_new_build(browser))
            self.assertTrue(browser.run('return document.getElementById("update").hidden'))
        finally:
            browser.quit()
            site.stop()
            shutil.rmtree(site.folder, ignore_errors=True)


def main():
    global OPTIONS
    parser = argparse.ArgumentParser()
    parser.add_argument('--site', required=True)
    parser.add_argument('--tool', required=True)
    OPTIONS, rest = parser.parse_known_args()
    OPTIONS.tool = os.path.abspath(OPTIONS.tool)
    OPTIONS.full_dic = os.path.join(os.path.abspath(OPTIONS.site), 'Full.Dic')
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)


if __name__ == '__main__':
    main()
