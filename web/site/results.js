// After solving: the figures of the player's records in a panel, the time to the next day's
// puzzle, and a result to share that gives no answer away.
import { figures } from './records.js';
import { clockText, dateName, today, untilTomorrow } from './days.js';

const panel = document.getElementById('stats-panel');
const body = document.getElementById('stats-body');
const countdown = document.getElementById('countdown');
const shared = document.getElementById('shared');

const plural = (count, one, many) => `${count} ${count === 1 ? one : many}`;

function row(list, name, value) {
  const term = document.createElement('dt');
  term.textContent = name;
  const detail = document.createElement('dd');
  detail.textContent = value;
  list.append(term, detail);
}

function drawFigures(records) {
  const shown = figures(records, today().iso);
  const list = document.createElement('dl');
  list.className = 'figures';
  row(list, 'Played', String(shown.played));
  row(list, 'Solved', String(shown.solved));
  row(list, 'Current streak', plural(shown.current, 'day', 'days'));
  row(list, 'Longest streak', plural(shown.longest, 'day', 'days'));
  row(list, 'Today\'s time', shown.today === null ? 'not solved yet' : clockText(shown.today));
  row(list, 'Best time', shown.best === null ? 'none yet' : clockText(shown.best));
  const heading = document.createElement('h3');
  heading.textContent = 'Solving times';
  const spans = document.createElement('ul');
  spans.className = 'spans';
  const most = Math.max(1, ...shown.spans.map((span) => span.count));
  for (const span of shown.spans) {
    const item = document.createElement('li');
    const bar = document.createElement('span');
    bar.className = 'bar';
    bar.style.width = `${Math.round((span.count / most) * 100)}%`;
    bar.setAttribute('aria-hidden', 'true');
    item.append(`${span.name}: ${span.count}`, bar);
    spans.append(item);
  }
  const parts = [list, heading, spans];
  const levels = Object.entries(shown.levels).filter(([level]) => level !== 'other');
  if (levels.length > 1) {
    const levelHeading = document.createElement('h3');
    levelHeading.textContent = 'By level';
    const byLevel = document.createElement('ul');
    byLevel.className = 'levels';
    for (const [level, figure] of levels) {
      const item = document.createElement('li');
      item.textContent = `${level}: ${figure.solved} solved, best ${clockText(figure.best)}`;
      byLevel.append(item);
    }
    parts.push(levelHeading, byLevel);
  }
  body.replaceChildren(...parts);
}

function tick() {
  countdown.textContent = `The next day's puzzle opens in ${clockText(untilTomorrow() / 1000)}.`;
}

// "Zarnel, 26 December 2026, hard: solved in 3:12 with 2 refused letters", and the link.
export function shareText(game, result, url) {
  const date = game.puzzleDate();
  const name = date ? `${dateName(date)}, ${game.title().split(', ').pop()}` : game.title();
  const outcome = result
    ? `: solved in ${clockText(result.seconds)} with ${plural(result.refused, 'refused letter', 'refused letters')}`
    : '';
  return `Zarnel, ${name}${outcome}\n${url}`;
}

export function setUpResults({ records, status }) {
  let timer = null;
  panel.addEventListener('close', () => clearInterval(timer));
  function open() {
    drawFigures(records);
    tick();
    clearInterval(timer);
    timer = setInterval(tick, 1000);
    panel.showModal();
  }
  document.getElementById('stats').addEventListener('click', open);
  document.getElementById('stats-close').addEventListener('click', () => panel.close());

  document.getElementById('share').addEventListener('click', () => {
    const { game, play } = status();
    const link = game.link();
    if (!link) {
      shared.textContent = 'A puzzle opened from a file has no link: send the file itself.';
      return;
    }
    const url = `${location.origin}${location.pathname}#${link}`;
    const text = shareText(game, records.results[play.link], url);
    const copy = () => (navigator.clipboard ? navigator.clipboard.writeText(text) : Promise.reject())
      .then(() => { shared.textContent = `Copied: ${text}`; },
        () => { shared.textContent = `To share: ${text}`; });
    // A share sheet the player closed shares nothing, and copies nothing either.
    if (navigator.share) {
      navigator.share({ text }).then(() => { shared.textContent = 'Shared.'; },
        (error) => (error.name === 'AbortError' ? null : copy()));
    } else {
      copy();
    }
  });

  return {
    opened() {
      shared.textContent = '';
    },
    solved() {
      document.getElementById('stats').classList.add('ready');
    },
  };
}
