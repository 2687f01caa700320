// Past days' puzzles, from the first of the daily ones to today, a month at a time, each day marked
// solved or not.
import { countsForDay } from './records.js';
import { dateName, isoDate, today } from './days.js';

const First = { year: 2026, month: 1 };

export function setUpArchive(records) {
  const dialog = document.getElementById('archive');
  const grid = document.getElementById('archive-days');
  const heading = document.getElementById('archive-month');
  const earlier = document.getElementById('archive-earlier');
  const later = document.getElementById('archive-later');
  let shown = null;

  const monthIndex = ({ year, month }) => year * 12 + month - 1;

  function draw() {
    const now = today();
    const { year, month } = shown;
    heading.textContent = new Date(Date.UTC(year, month - 1, 1))
      .toLocaleDateString('en-GB', { month: 'long', year: 'numeric', timeZone: 'UTC' });
    earlier.disabled = monthIndex(shown) <= monthIndex(First);
    later.disabled = monthIndex(shown) >= monthIndex(now);
    const days = [];
    // Weeks start on Monday, as the levels do.
    const lead = (new Date(Date.UTC(year, month - 1, 1)).getUTCDay() + 6) % 7;
    for (let i = 0; i < lead; i++) days.push(document.createElement('span'));
    const length = new Date(Date.UTC(year, month, 0)).getUTCDate();
    for (let day = 1; day <= length; day++) {
      const iso = isoDate(year, month, day);
      const result = records.results[`date=${iso}`];
      if (iso > now.iso) {
        const cell = document.createElement('span');
        cell.className = 'day later';
        cell.textContent = String(day);
        days.push(cell);
        continue;
      }
      const cell = document.createElement('a');
      cell.className = 'day';
      cell.href = `#date=${iso}`;
      if (iso === now.iso) cell.setAttribute('aria-current', 'date');
      cell.textContent = String(day);
      const solved = Boolean(result);
      cell.classList.toggle('solved', solved);
      cell.classList.toggle('on-the-day', solved && countsForDay(result));
      cell.setAttribute('aria-label', `${dateName(iso)}, ${solved ? 'solved' : 'not solved'}`);
      cell.addEventListener('click', () => dialog.close());
      days.push(cell);
    }
    grid.replaceChildren(...days);
  }

  function step(months) {
    const index = monthIndex(shown) + months;
    shown = { year: Math.floor(index / 12), month: (index % 12) + 1 };
    draw();
  }

  earlier.addEventListener('click', () => step(-1));
  later.addEventListener('click', () => step(1));
  document.getElementById('archive-close').addEventListener('click', () => dialog.close());
  document.getElementById('archive-button').addEventListener('click', () => {
    const now = today();
    shown = monthIndex(now) < monthIndex(First) ? { ...First } : { year: now.year, month: now.month };
    draw();
    dialog.showModal();
  });
}
