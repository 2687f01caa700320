// What the page keeps of the player's games: each puzzle's board in play and each solved puzzle's
// result, keyed by the puzzle's link, and the streaks and figures drawn from the results.
import { dayNumber } from './days.js';

export const SolvedKey = 'zarnel.solved';
export const ProgressKey = 'zarnel.progress';
const Legacy = /^\d{4}-\d{2}-\d{2}$/;

// A record is one JSON object. Anything else is set aside under a key of its own, for nothing to
// be lost, and a new record starts; notes receive what the player should hear of it.
function readRecord(storage, key, notes) {
  const text = storage.read(key);
  if (text === null) return {};
  let value = null;
  try {
    value = JSON.parse(text);
  } catch (error) {
    // Read as broken below.
  }
  if (value && typeof value === 'object' && !Array.isArray(value)) return value;
  const aside = `${key}.unreadable-${Date.now()}`;
  if (storage.write(aside, text)) {
    storage.remove(key);
    notes.push(`Earlier records could not be read: they are kept aside as ${aside}, and new ones start here.`);
  } else {
    notes.push('Earlier records could not be read, and no new ones can be saved beside them.');
  }
  return {};
}

// Older pages kept the seconds of each date solved, under the date itself.
function normalResults(record) {
  const results = {};
  for (const [key, entry] of Object.entries(record)) {
    if (Legacy.test(key) && Number.isFinite(entry)) {
      results[`date=${key}`] = { seconds: entry, refused: 0, date: key, on: key, atDateLevel: true };
    } else if (entry && typeof entry === 'object' && Number.isFinite(entry.seconds)) {
      results[key] = entry;
    }
  }
  return results;
}

export function openRecords(storage) {
  const notes = [];
  const results = normalResults(readRecord(storage, SolvedKey, notes));
  const progress = readRecord(storage, ProgressKey, notes);
  // Another tab may have saved since this one read: its entries are kept.
  const save = (key, link, entry) => {
    const read = readRecord(storage, key, notes);
    const current = key === SolvedKey ? normalResults(read) : read;
    current[link] = entry;
    return storage.write(key, JSON.stringify(current));
  };
  return {
    notes,
    results,
    progress,
    // Each answers whether the browser kept it.
    saveResult(link, result) {
      results[link] = result;
      return save(SolvedKey, link, result);
    },
    saveProgress(link, board) {
      progress[link] = board;
      return save(ProgressKey, link, board);
    },
  };
}

// A day counts when its own puzzle, at its weekday's level, was solved on that day.
export const countsForDay = (result) => Boolean(result.date && result.atDateLevel && result.on === result.date);

// The current streak runs to today, or to yesterday while today is still open; each run of days
// is walked once from its first day, so many records cost no more than reading them.
export function streaks(results, todayIso) {
  const days = new Set();
  for (const result of Object.values(results)) {
    if (countsForDay(result)) days.add(dayNumber(result.date));
  }
  let longest = 0;
  for (const day of days) {
    if (days.has(day - 1)) continue;
    let length = 1;
    while (days.has(day + length)) length++;
    longest = Math.max(longest, length);
  }
  let day = dayNumber(todayIso);
  if (!days.has(day)) day -= 1;
  let current = 0;
  while (days.has(day - current)) current++;
  return { current, longest };
}

const Buckets = [[60, 'under 1 min'], [120, '1 to 2 min'], [300, '2 to 5 min'], [600, '5 to 10 min'],
  [Infinity, '10 min or more']];

// Puzzles played and solved, solving times (best, and how many fall in each span), and the same
// per level.
export function figures(records, todayIso) {
  const results = Object.values(records.results);
  const played = new Set([...Object.keys(records.progress), ...Object.keys(records.results)]).size;
  const levels = {};
  for (const result of results) {
    const level = levels[result.level || 'other'] ||= { solved: 0, best: Infinity };
    level.solved++;
    level.best = Math.min(level.best, result.seconds);
  }
  const spans = Buckets.map(([limit, name]) => ({ name, count: 0, limit }));
  for (const result of results) spans.find((span) => result.seconds < span.limit).count++;
  const today = records.results[`date=${todayIso}`];
  return {
    played,
    solved: results.length,
    best: results.reduce((best, result) => (best === null || result.seconds < best ? result.seconds : best), null),
    today: today ? today.seconds : null,
    spans,
    levels,
    ...streaks(records.results, todayIso),
  };
}
