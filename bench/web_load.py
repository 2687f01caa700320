"""Measures the web edition's load as a phone sees it: time to a playable board for today's puzzle
against a baseline page that fetches the same bytes, both on loopback with no cache; the longest
task at 4x CPU throttling; and Lighthouse's mobile performance and accessibility scores.

  web_load.py SITE_FOLDER LIGHTHOUSE_BIN [ROUNDS]
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'web'))
from browser import Browser, Site  # noqa: E402


def playable_at(browser, url):
    """When the board took moves, and when its placements were judged (the word list in); the
    second is the first for a page that has no board before its word list."""
    browser.open(url)
    return browser.run("""const at = (name) => performance.getEntriesByName(name).map((e) => e.startTime);
        const playable = at('zarnel-playable')[0];
        return [playable, at('zarnel-judged')[0] || playable];""")


def longest_task(browser, url):
    """The longest main-thread task from navigation to a playable board, at 4x CPU throttling."""
    browser.driver.execute_cdp_cmd('Emulation.setCPUThrottlingRate', {'rate': 4})
    try:
        browser.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': '''
            window.zarnelTasks = [];
            new PerformanceObserver((list) => { for (const e of list.getEntries())
              zarnelTasks.push(e.duration); }).observe({type: 'longtask', buffered: true});'''})
        browser.open(url)
        return max([0] + browser.run('return window.zarnelTasks'))
    finally:
        browser.driver.execute_cdp_cmd('Emulation.setCPUThrottlingRate', {'rate': 1})


def lighthouse(tool, url):
    with tempfile.TemporaryDirectory() as profile:
        done = subprocess.run([tool, url, '--output=json', '--quiet',
                               '--only-categories=performance,accessibility',
                               '--chrome-flags=--headless=new --no-sandbox --user-data-dir=' + profile],
                              capture_output=True, text=True, env={**os.environ,
                                                                   'CHROME_PATH': '/usr/bin/chromium'})
    if done.returncode != 0:
        raise SystemExit('lighthouse failed: ' + done.stderr.strip().splitlines()[-1])
    report = json.loads(done.stdout)
    return {name: category['score'] for name, category in report['categories'].items()}


def main():
    site_folder, tool = sys.argv[1], sys.argv[2]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 7
    site = Site(site_folder)
    browser = Browser()
    try:
        for command in (('Network.enable', {}), ('Network.setCacheDisabled', {'cacheDisabled': True}),
                        ('Network.setBypassServiceWorker', {'bypass': True})):
            browser.driver.execute_cdp_cmd(*command)
        times = {'index.html': [], 'index.html#printed': [], 'baseline.html': []}
        for _ in range(rounds):
            for page in times:
                times[page].append(playable_at(browser, site.url(page)))
        today, printed, baseline = (statistics.median(at[0] for at in times[page]) for page in times)
        judged = statistics.median(at[1] for at in times['index.html'])
        print('web_today_ms=%.0f web_printed_ms=%.0f web_baseline_ms=%.0f web_today_ratio=%.2f '
              'web_printed_ratio=%.2f (medians of %d, loopback; at most 1.3 asked)' % (
                  today, printed, baseline, today / baseline, printed / baseline, rounds))
        print('web_today_judged_ms=%.0f web_today_judged_ratio=%.2f (today\'s placements judged: '
              'the word list in)' % (judged, judged / baseline))
        print('web_longest_task_ms=%.0f (today\'s puzzle at 4x CPU throttling; at most 200 asked)'
              % longest_task(browser, site.url()))
    finally:
        browser.quit()
    try:
        scores = lighthouse(tool, site.url())
        print('lighthouse_mobile_performance=%.2f lighthouse_accessibility=%.2f '
              '(at least 0.9 and 1.0 asked)' % (scores['performance'], scores['accessibility']))
    finally:
        site.stop()


if __name__ == '__main__':
    main()
