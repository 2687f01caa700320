// Play by typing words: a beginning's first letters select it, and the letter after its three
// places that letter on it. A letter that starts no open beginning goes to the selected one; once
// a beginning is selected, a letter still left goes to it.
export function typingFor(state) {
  let typed = '';
  const open = (line) => state().lines[line].word.endsWith('_');
  const beginning = (line) => state().lines[line].word.slice(0, 3);

  function matching(start) {
    const { lines, selectedLine } = state();
    if (open(selectedLine) && beginning(selectedLine).startsWith(start)) return selectedLine;
    return lines.findIndex((line, index) => open(index) && beginning(index).startsWith(start));
  }

  return {
    // After a click, Enter or a letter placed or refused: the selected beginning, while open,
    // counts as typed.
    selected(line) {
      typed = open(line) ? beginning(line) : '';
    },
    clear() {
      typed = '';
    },
    // What the letter asks for: { select: line }, { place: row }, or { missing: letter }.
    letter(key) {
      const letter = key.toUpperCase();
      // A beginning selected and a letter that is not left: the start of another word.
      if (typed.length === 3 && !state().letters.includes(letter)) typed = '';
      if (typed.length < 3) {
        for (const start of new Set([typed + letter, letter])) {
          const line = matching(start);
          if (line >= 0) {
            typed = start;
            return { select: line };
          }
        }
      }
      typed = '';
      const row = state().letters.indexOf(letter);
      return row >= 0 ? { place: row } : { missing: letter };
    },
  };
}
