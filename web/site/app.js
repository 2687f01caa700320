// The page draws the board that the compiled game gives and forwards the player's clicks and keys
// to it; every rule (selecting, placing, taking back, the word check, the puzzle of a date) is the
// game's. What stays here: drawing, sound, the link, and the record of solved dates.
'use strict';

(() => {
  const WordCount = 10;
  const SolvedKey = 'zarnel.solved';
  const MuteKey = 'zarnel.muted';

  const wordsList = document.getElementById('words');
  const lettersList = document.getElementById('letters');
  const board = document.getElementById('board');
  const status = document.getElementById('status');
  const title = document.getElementById('title');
  const muteButton = document.getElementById('mute');

  // The module compiled by the page's first script is instantiated here, with the loader's imports.
  const start = window.zarnelStart;
  const instantiateWasm = (imports, receive) => {
    start.module.then((module) => WebAssembly.instantiate(module, imports)
      .then((instance) => receive(instance, module)))
      .catch((error) => say(`Zarnel could not start: ${error.message}`));
    return {};
  };
  const loading = Promise.all([ZarnelModule({ instantiateWasm }).then((module) => {
    performance.mark('zarnel-module');
    return module;
  }), start.dic]);

  let game = null;
  let zarnel = null;
  let openedAt = 0;
  let recorded = false;
  const active = { words: 0, letters: 0 };

  function say(text, stats) {
    status.textContent = text.replace(/\r/g, '\n');
    if (stats) {
      const line = document.createElement('span');
      line.className = 'stats';
      line.textContent = stats;
      status.append(line);
    }
  }

  function makeOptions(list, prefix) {
    for (let i = 0; i < WordCount; i++) {
      const option = document.createElement('div');
      option.id = `${prefix}${i}`;
      option.className = 'option';
      option.setAttribute('role', 'option');
      option.dataset.index = String(i);
      list.append(option);
    }
  }

  // The board as the last move or opening left it, drawn again as the keys move the focus.
  let shown = null;

  function draw(state = shown) {
    shown = state;
    for (let i = 0; i < WordCount; i++) {
      const line = state.lines[i];
      const word = wordsList.children[i];
      word.textContent = line.word;
      if (line.marked) {
        const marker = document.createElement('span');
        marker.className = 'marker';
        marker.setAttribute('aria-hidden', 'true');
        marker.textContent = '<==';
        word.append(marker);
      }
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

  let audio = null;
  function beep() {
    if (localStorage.getItem(MuteKey) === '1') return;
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

  function refused(row) {
    const cell = lettersList.children[row];
    cell.classList.remove('refused');
    void cell.offsetWidth;  // restarts the animation on a second refusal
    cell.classList.add('refused');
    setTimeout(() => cell.classList.remove('refused'), 400);
    say('Not a word.');
    beep();
  }

  function readSolved() {
    try {
      return JSON.parse(localStorage.getItem(SolvedKey)) || {};
    } catch (error) {
      return {};
    }
  }

  const dayNumber = (iso) => Date.UTC(+iso.slice(0, 4), +iso.slice(5, 7) - 1, +iso.slice(8, 10)) / 86400000;

  // Days solved one after another up to today, or up to yesterday while today is still open.
  function streak(solved) {
    let day = dayNumber(zarnel.today());
    const has = (number) => Object.keys(solved).some((date) => dayNumber(date) === number);
    if (!has(day)) day -= 1;
    let count = 0;
    while (has(day - count)) count++;
    return count;
  }

  const duration = (seconds) => {
    const minutes = Math.floor(seconds / 60);
    return minutes ? `${minutes} min ${seconds % 60} s` : `${seconds} s`;
  };

  function finished(message) {
    const seconds = Math.max(0, Math.round((performance.now() - openedAt) / 1000));
    const date = game.puzzleDate();
    const solved = readSolved();
    if (date && !recorded && !(date in solved)) {
      solved[date] = seconds;
      localStorage.setItem(SolvedKey, JSON.stringify(solved));
    }
    recorded = true;
    let stats = `Solved in ${duration(date && date in solved ? solved[date] : seconds)}.`;
    if (date) {
      const days = streak(solved);
      stats += ` Dates solved: ${Object.keys(solved).length}. Current streak: ${days} ${days === 1 ? 'day' : 'days'}.`;
    }
    say(message, stats);
  }

  // One move's state: the board, and the beep or message the rules gave with it.
  function show(state, row) {
    if (state.refused) refused(row);
    else if (state.message && state.solved) finished(state.message);
    else say(state.message);
    draw(state);
  }

  function selectLine(line) {
    active.words = line;
    show(game.selectLine(line));
  }

  function placeLetter(row) {
    active.letters = row;
    show(game.placeLetter(row), row);
  }

  function opened(fault) {
    openedAt = performance.now();
    recorded = false;
    active.words = 0;
    active.letters = 0;
    say(fault);
    draw(game.state());
    title.textContent = game.title();
  }

  // The link's fragment names the puzzle: #date=YYYY-MM-DD, #seed=N or #printed; none is today's.
  // &level=easy|medium|hard (or #level=... alone, for today) asks for another level than the
  // date's weekday gives, or than a seed's medium.
  function openFromLink() {
    const wanted = new URLSearchParams(location.hash.slice(1));
    const level = wanted.get('level') || '';
    if (wanted.has('date')) opened(game.openDate(wanted.get('date'), level));
    else if (wanted.has('seed')) opened(game.openSeed(wanted.get('seed'), level));
    else if (wanted.has('printed')) {
      game.openPrinted();
      opened('');
    } else if (level) opened(game.openDate(zarnel.today(), level));
    else opened(game.openToday());
  }

  async function openFile(file) {
    const fault = game.openFile(new Uint8Array(await file.arrayBuffer()), file.name);
    if (fault) {
      say(fault);
      return;
    }
    history.replaceState(null, '', location.pathname + location.search);
    opened('');
  }

  function share() {
    const link = game.link();
    if (!link) {
      say('A puzzle opened from a file has no link: send the file itself.');
      return;
    }
    const url = `${location.origin}${location.pathname}#${link}`;
    const copied = navigator.clipboard ? navigator.clipboard.writeText(url) : Promise.reject();
    copied.then(() => say(`Link copied: ${url}`), () => say(`Link to share: ${url}`));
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

  function onClick(event, list, act) {
    const option = event.target.closest('[role="option"]');
    if (!option) return;
    list.focus({ preventScroll: true });
    act(Number(option.dataset.index));
  }

  function listen() {
    wordsList.addEventListener('click', (event) => onClick(event, wordsList, selectLine));
    lettersList.addEventListener('click', (event) => onClick(event, lettersList, placeLetter));
    wordsList.addEventListener('keydown', (event) => onKey(event, wordsList, 'words', selectLine));
    lettersList.addEventListener('keydown', (event) => onKey(event, lettersList, 'letters', placeLetter));
    document.getElementById('share').addEventListener('click', share);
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
      const muted = localStorage.getItem(MuteKey) !== '1';
      localStorage.setItem(MuteKey, muted ? '1' : '0');
      muteButton.setAttribute('aria-pressed', String(muted));
    });
    window.addEventListener('hashchange', openFromLink);
  }

  makeOptions(wordsList, 'w');
  makeOptions(lettersList, 'l');
  muteButton.setAttribute('aria-pressed', String(localStorage.getItem(MuteKey) === '1'));
  loading.then(([module, dic]) => {
    zarnel = module;
    game = new module.Game(dic);
    performance.mark('zarnel-words');
    listen();
    openFromLink();
    if (game.fault()) say(game.fault());
    board.removeAttribute('aria-busy');
    performance.mark('zarnel-playable');
    document.body.dataset.playable = 'true';
    if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');
  }, (error) => {
    say(`Zarnel could not start: ${error.message}`);
  });
})();
