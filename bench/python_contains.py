"""Python's `in` on a zarnel.WordStore against `in` on a set of the same words, in alternating
passes over the same sought words (half listed, half a letter off). Prints store_ns=... set_ns=...
per membership test, the loop's own cost included in both.

    python_contains.py LIST     (with the module zarnel on PYTHONPATH)
"""
import random
import sys
import timeit

import zarnel


def main():
    store = zarnel.WordStore.load(sys.argv[1])
    words = list(store)
    listed = set(words)
    engine = random.Random(2024)
    sought = []
    while len(sought) < 1 << 16:
        word = words[engine.randrange(len(words))]
        if len(sought) % 2:
            word = word[:-1] + chr(ord("a") + engine.randrange(26))
            if word in listed:
                continue
        sought.append(word)

    def in_store():
        for word in sought:
            word in store

    def in_set():
        for word in sought:
            word in listed

    store_best = set_best = float("inf")
    for _ in range(7):
        store_best = min(store_best, timeit.timeit(in_store, number=3))
        set_best = min(set_best, timeit.timeit(in_set, number=3))
    calls = 3 * len(sought)
    print(f"store_ns={store_best / calls * 1e9:.1f} set_ns={set_best / calls * 1e9:.1f}")


if __name__ == "__main__":
    main()
