// The browser's site data as the page keeps its records in it. Where the browser blocks site data
// (reaching localStorage throws) the records live in memory for the visit alone; a write that the
// browser refuses (a full storage) answers false, for the page to say so.
function reachStorage() {
  try {
    const storage = window.localStorage;
    storage.getItem('zarnel.muted');
    return storage;
  } catch (error) {
    return null;
  }
}

export function openStorage() {
  const storage = reachStorage();
  const memory = new Map();
  return {
    kept: storage !== null,
    read(key) {
      if (!storage) return memory.has(key) ? memory.get(key) : null;
      try {
        return storage.getItem(key);
      } catch (error) {
        return null;
      }
    },
    write(key, text) {
      if (!storage) {
        memory.set(key, text);
        return true;
      }
      try {
        storage.setItem(key, text);
        return true;
      } catch (error) {
        return false;
      }
    },
    remove(key) {
      memory.delete(key);
      try {
        if (storage) storage.removeItem(key);
      } catch (error) {
        // Nothing is left to lose.
      }
    },
  };
}
