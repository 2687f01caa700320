// The page draws the board that the compiled game gives and forwards the player's clicks, taps and
// keys to it; every rule (selecting, placing, taking back, the word check, the puzzle of a date, the
// dates that are open) is the game's. What stays here: drawing, sound, the link, and the records.
import { openStorage } from './storage.js';
import { openRecords, streaks } from './records.js';
import { clockText, today } from './days.js';
import { typingFor } from './typing.js';
import { setUpHelp } from './help.js';
import { setUpResults } from './results.js';
import { setUpArchive } from './archive.js';
import { watchForUpdates } from './updates.js';

const WordCount = 10;
const MuteKey = 'zarnel.muted';

const wordsList = document.getElementById('words');
const lettersList = document.getElementById('letters');
const board = document.getElementById('board');
const status = document.getElementById('status');
const notice = document.getElementById('notice');
const title = document.getElementById('title');
const muteButton = document.getElementById('mute');

// The game made by the page's first script, with the word list loaded.
const start = window.zarnelStart;

const storage = openStorage();
const records = openRecords(storage);
let game = null;
let shown = null;
const active = { words: 0, letters: 0 };
// The puzzle on screen as the records know it: its link, the letters placed (line to row), the
// seconds played before this visit's clock and the letters refused.
const play = { link: '', placed: {}, seconds: 0, since: null, refused: 0, done: false, moved: false };

// Lines of text in the live region; a text equal to the last one is changed by an invisible
// space, so that a screen reader says it again.
let lastSaid = '';
function say(lines) {
  let text = lines.filter(Boolean).join('\n');
  if (text && text === lastSaid) text += '\u00a0';
  lastSaid = text;
  status.replaceChildren(...lines.filter(Boolean).map((line, index) => {
    const part = document.createElement('span');
    part.className = index ? 'line' : 'line first';
    part.textContent = index ? `\n${line}` : line;
    return part;
  }));
  if (text.endsWith('\u00a0')) status.append('\u00a0');
}

// Notes about the records (blocked, unreadable, not saved) stay apart from the game's messages.
function note(text) {
  notice.textContent = text;
  notice.hidden = !text;
}

function draw(state = shown) {
  shown = state;
  for (let i = 0; i < WordCount; i++) {
    const word = wordsList.children[i];
    word.textContent = state.lines[i].word;
    const marker = document.createElement('span');
    marker.className = 'marker';
    marker.setAttribute('aria-hidden', 'true');
    marker.textContent = '<==';
    marker.hidden = !state.lines[i].marked;
    word.append(marker);
    word.setAttribute('aria-selected', String(i === state.selectedLine));
    word.classList.toggle('active', i === active.words);
    const cell = lettersList.children[i];
    const letter = state.letters[i];
    cell.textContent = letter;
    if (letter) cell.removeAttribute('aria-label');
    else cell.setAttribute('aria-label', 'used');
    cell.setAttribute('aria-selected', String(i === active.letters));
    cell.classList.toggle('active', i === active.letters);
  }
  wordsList.setAttribute('aria-activedescendant', `w${active.words}`);
  lettersList.setAttribute('aria-activedescendant', `l${active.letters}`);
}

const typing = typingFor(() => shown);

let audio = null;
function beep() {
  if (storage.read(MuteKey) === '1') return;
  try {
    audio = audio || new AudioContext();
    const tone = audio.createOscillator();
    const gain = audio.createGain();
    tone.frequency.value = 440;
    gain.gain.setValueAtTime(0.15, audio.currentTime);
    gain.gain.exponentialRampToValueAtTime(0.001, audio.currentTime + 0.15);
    tone.connect(gain).connect(audio.destination);
    tone.start();
    tone.stop(audio.currentTime + 0.15);
  } catch (error) {
    // A browser without sound still shows the cue.
  }
}

function shake(row) {
  const cell = lettersList.children[row];
  cell.classList.remove('refused');
  void cell.offsetWidth;  // restarts the animation on a second refusal
  cell.classList.add('refused');
  setTimeout(() => cell.classList.remove('refused'), 400);
  beep();
}

const seconds = () => play.seconds + (play.since === null ? 0 : (performance.now() - play.since) / 1000);
const lettersLeft = (state) => state.letters.filter(Boolean).length;
const leftText = (count) => `${count} ${count === 1 ? 'letter' : 'letters'} left.`;

// A puzzle only looked at is not one played.
function saveProgress() {
  if (!play.link || !(play.moved || play.link in records.progress)) return;
  const kept = records.saveProgress(play.link, {
    placed: play.placed, selected: shown.selectedLine, seconds: Math.round(seconds()), refused: play.refused,
  });
  if (!kept && storage.kept) note('Progress could not be saved: the browser\'s storage for this site is full.');
}

function pauseClock() {
  play.seconds = seconds();
  play.since = null;
}

function resumeClock() {
  if (!play.done && play.since === null) play.since = performance.now();
}

const result = () => records.results[play.link];

// The final message, the time and the streak, each a sentence of its own.
function sayFinished(message) {
  const solved = result();
  const lines = [...message.split('\r'), `Solved in ${clockText(solved ? solved.seconds : seconds())}.`];
  if (game.puzzleDate()) {
    const { current } = streaks(records.results, today().iso);
    lines.push(`Current streak: ${current} ${current === 1 ? 'day' : 'days'}.`);
  }
  say(lines);
  status.scrollIntoView({ block: 'nearest' });
}

function finished(message) {
  pauseClock();
  play.done = true;
  if (play.link && !result()) {
    const level = game.title().split(', ').pop();
    const kept = records.saveResult(play.link, {
      seconds: Math.round(play.seconds), refused: play.refused, date: game.puzzleDate(), on: today().iso,
      atDateLevel: game.atDateLevel(), level: ['easy', 'medium', 'hard'].includes(level) ? level : '',
    });
    if (!kept && storage.kept) note('This result could not be saved: the browser\'s storage for this site is full.');
  }
  sayFinished(message);
  results.solved();
}

// What the move changed on the board, in the records and in the live region: the board, and the
// beep or message the rules gave with it, come in one state.
function show(state, row) {
  play.moved = true;
  const before = shown;
  for (let line = 0; line < WordCount; line++) {
    const word = state.lines[line].word;
    if (word === before.lines[line].word) continue;
    if (word.endsWith('_')) delete play.placed[line];
    else play.placed[line] = row;
  }
  if (state.refused) play.refused++;
  if (!state.solved && play.done) {
    play.done = false;
    resumeClock();
  }
  saveProgress();
  draw(state);
  if (state.refused) {
    shake(row);
    say([`${state.lines[state.selectedLine].word.slice(0, 3)}${before.letters[row]} is not a word.`]);
  } else if (state.message && state.solved) {
    finished(state.message);
  } else if (state.message) {
    say([state.message]);
  } else {
    const changed = state.lines.findIndex((line, index) => line.word !== before.lines[index].word);
    if (changed < 0) say([]);
    else if (state.lines[changed].word.endsWith('_')) {
      const back = before.lines[changed].word.slice(3);
      say([`${state.lines[changed].word.slice(0, 3)}: ${back} taken back, ${leftText(lettersLeft(state))}`]);
    } else say([`${state.lines[changed].word}: ${leftText(lettersLeft(state))}`]);
  }
}

// Moves made while the word list is still on its way wait for it, in order: the game judges no
// placement before it can tell that the board on screen came from that list.
let held = [];
function whenJudged(move) {
  if (held) held.push(move);
  else move();
}

function selectLine(line) {
  whenJudged(() => {
    active.words = line;
    show(game.selectLine(line));
    typing.selected(shown.selectedLine);
  });
}

function placeLetter(row) {
  whenJudged(() => {
    active.letters = row;
    show(game.placeLetter(row), row);
    typing.selected(shown.selectedLine);
  });
}

// A puzzle just opened: its board as the records left it, replayed through the game's own moves.
function opened(fault) {
  active.words = 0;
  active.letters = 0;
  typing.clear();
  title.textContent = game.title();
  play.link = game.link();
  const kept = records.progress[play.link];
  play.placed = {};
  play.refused = kept && Number.isFinite(kept.refused) ? kept.refused : 0;
  play.seconds = kept && Number.isFinite(kept.seconds) ? kept.seconds : 0;
  play.since = null;
  play.done = false;
  play.moved = false;
  let message = '';
  if (kept && kept.placed && typeof kept.placed === 'object') {
    for (const [line, row] of Object.entries(kept.placed)) {
      game.selectLine(Number(line));
      const placed = game.placeLetter(Number(row));
      message = placed.message || message;
      if (!placed.lines[line].word.endsWith('_')) play.placed[line] = Number(row);
    }
    const selected = Number(kept.selected);
    if (selected >= 0 && selected < WordCount && game.state().lines[selected].word.endsWith('_')) {
      game.selectLine(selected);
    }
  }
  draw(game.state());
  if (shown.solved) {
    play.done = true;
    sayFinished(message);
  } else {
    say([fault]);
    resumeClock();
  }
  results.opened();
}

// A year's dated answers (days/YYYY.txt), fetched once and given to the game before it opens a
// date of that year. Without them, offline or past the years the site has, the game makes the
// same puzzle from 1 January, only more slowly.
const datedYears = start.days;
const givenYears = new Set();
async function giveDatedYear(year) {
  if (!Number.isInteger(year) || year < 1) return;
  if (!datedYears.has(year)) {
    datedYears.set(year, fetch(`days/${year}.txt`)
      .then((response) => (response.ok ? response.arrayBuffer() : null))
      .then((buffer) => (buffer ? new Uint8Array(buffer) : null), () => null));
  }
  const bytes = await datedYears.get(year);
  if (bytes !== null && !givenYears.has(year)) {
    game.addDatedYear(year, bytes);
    givenYears.add(year);
  }
}

// The link's fragment names the puzzle: #date=YYYY-MM-DD, #seed=N or #printed; none is today's.
// &level=easy|medium|hard (or #level=... alone, for today) asks for another level than the
// date's weekday gives, or than a seed's medium. A link that opens nothing leaves today's puzzle
// under the reason.
async function openFromLink() {
  if (play.link) saveProgress();
  const now = today();
  game.setToday(now.year, now.month, now.day);
  const wanted = new URLSearchParams(location.hash.slice(1));
  const level = wanted.get('level') || '';
  const asked = /^\d{4}-/.test(wanted.get('date') || '') ? Number(wanted.get('date').slice(0, 4)) : now.year;
  await giveDatedYear(asked);
  if (asked !== now.year) await giveDatedYear(now.year);
  let fault = '';
  if (wanted.has('date')) fault = game.openDate(wanted.get('date'), level);
  else if (wanted.has('seed')) fault = game.openSeed(wanted.get('seed'), level);
  else if (wanted.has('printed')) game.openPrinted();
  else fault = game.openDate(now.iso, level);
  if (fault && (wanted.has('date') || wanted.has('seed'))) game.openToday();
  opened(fault);
}

async function openFile(file) {
  const fault = game.openFile(new Uint8Array(await file.arrayBuffer()), file.name);
  if (fault) {
    say([fault]);
    return;
  }
  history.replaceState(null, '', location.pathname + location.search);
  opened('');
}

function onKey(event, list, key, act) {
  const moves = { ArrowUp: -1, ArrowLeft: -1, ArrowDown: 1, ArrowRight: 1, PageUp: -WordCount, PageDown: WordCount };
  if (event.key in moves || event.key === 'Home' || event.key === 'End') {
    if (event.key === 'Home') active[key] = 0;
    else if (event.key === 'End') active[key] = WordCount - 1;
    else active[key] = Math.min(WordCount - 1, Math.max(0, active[key] + moves[event.key]));
    draw();
    list.children[active[key]].scrollIntoView({ block: 'nearest' });
  } else if (event.key === 'Enter' || event.key === ' ') {
    act(active[key]);
  } else {
    return;
  }
  event.preventDefault();
}

// A letter typed anywhere on the page but in a dialog or with a modifier plays.
function onTyped(event) {
  if (event.ctrlKey || event.metaKey || event.altKey || event.defaultPrevented) return;
  if (event.target.closest && event.target.closest('dialog[open], input')) return;
  if (event.key === 'Escape') typing.clear();
  if (!/^[a-z]$/i.test(event.key)) return;
  event.preventDefault();
  whenJudged(() => {
    const asked = typing.letter(event.key);
    if ('select' in asked) {
      active.words = asked.select;
      if (asked.select !== shown.selectedLine) show(game.selectLine(asked.select));
      else draw();
    } else if ('place' in asked) {
      placeLetter(asked.place);
    } else {
      say([`There is no ${asked.missing} left to place.`]);
    }
  });
}

function onClick(event, list, act) {
  const option = event.target.closest('[role="option"]');
  if (!option) return;
  // Focus for the keys that may follow, without the keyboard's ring on the row just tapped.
  list.focus({ preventScroll: true, focusVisible: false });
  act(Number(option.dataset.index));
}

function showMute() {
  muteButton.setAttribute('aria-pressed', String(storage.read(MuteKey) === '1'));
}

function listen() {
  wordsList.addEventListener('click', (event) => onClick(event, wordsList, selectLine));
  lettersList.addEventListener('click', (event) => onClick(event, lettersList, placeLetter));
  wordsList.addEventListener('keydown', (event) => onKey(event, wordsList, 'words', selectLine));
  lettersList.addEventListener('keydown', (event) => onKey(event, lettersList, 'letters', placeLetter));
  document.addEventListener('keydown', onTyped);
  document.getElementById('file').addEventListener('change', (event) => {
    if (event.target.files.length) openFile(event.target.files[0]);
    event.target.value = '';
  });
  document.addEventListener('dragover', (event) => {
    event.preventDefault();
    document.body.classList.add('dropping');
  });
  document.addEventListener('dragleave', () => document.body.classList.remove('dropping'));
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    document.body.classList.remove('dropping');
    if (event.dataTransfer.files.length) openFile(event.dataTransfer.files[0]);
  });
  muteButton.addEventListener('click', () => {
    storage.write(MuteKey, storage.read(MuteKey) === '1' ? '0' : '1');
    showMute();
  });
  // Mute set in another tab holds here too.
  window.addEventListener('storage', (event) => {
    if (event.key === MuteKey) showMute();
  });
  window.addEventListener('hashchange', openFromLink);
  document.addEventListener('visibilitychange', () => {
    if (document.hidden) {
      pauseClock();
      saveProgress();
    } else {
      resumeClock();
    }
  });
  window.addEventListener('pagehide', saveProgress);
}

const results = setUpResults({
  records, status: () => ({ game, play }),
});
setUpHelp(storage);
setUpArchive(records);
showMute();
if (!storage.kept) note('This browser keeps no site data for this page: you can play, but progress and results are not kept.');
else if (records.notes.length) note(records.notes.join(' '));
// The board of the link's date from its year's dated answers alone, while the word list still
// loads: for a date of this year at its weekday's level, whose answers the page's first script
// asked for, and a board with nothing kept, since a kept one is replayed by placements, which
// wait for the list.
async function openBeforeTheWordList() {
  const wanted = new URLSearchParams(location.hash.slice(1));
  if (wanted.has('seed') || wanted.has('printed') || wanted.has('level')) return false;
  const now = today();
  const date = wanted.get('date') || now.iso;
  const year = /^\d{4}-/.test(date) ? Number(date.slice(0, 4)) : NaN;
  if (!datedYears.has(year)) return false;
  game.setToday(now.year, now.month, now.day);
  await giveDatedYear(year);
  if (!game.openDatedBoard(date)) return false;
  if (game.link() in records.progress) {
    game.openPrinted();
    return false;
  }
  opened('');
  return true;
}

async function begin() {
  game = await start.game;
  listen();
  const early = await openBeforeTheWordList();
  if (early) {
    board.removeAttribute('aria-busy');
    performance.mark('zarnel-playable');
  }
  const bytes = await start.dic;
  // Loading the word list and making a puzzle are tasks of their own, so that neither holds a
  // slow phone's page for long.
  await new Promise((resume) => setTimeout(resume));
  game.loadWordList(bytes);
  // The board shown is checked against the list's own puzzle of its date in a task of its own.
  if (early) await new Promise((resume) => setTimeout(resume));
  const stands = game.checkDatedBoard();
  performance.mark('zarnel-judged');
  const waiting = held;
  held = null;
  // Moves on a board that gave way were made on another puzzle: they are dropped.
  if (early && stands) waiting.forEach((move) => move());
  else await openFromLink();
  if (game.fault()) say([game.fault()]);
  board.removeAttribute('aria-busy');
  if (!early) performance.mark('zarnel-playable');
  document.body.dataset.playable = 'true';
  watchForUpdates();
}

begin().catch((error) => say([`Zarnel could not start: ${error.message}`]));
