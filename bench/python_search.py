"""The store's searches in Python against what a Python programmer writes without them: for
patterns, re.fullmatch over a list of the words; for anagrams and racks, a loop over every word
and a dict from sorted letters to words (its making timed apart). Prints one line a search:
search=... words=... agree=... store_us=... then the peers' best times in microseconds.

    python_search.py LIST     (with the module zarnel on PYTHONPATH)
"""
import collections
import itertools
import re
import string
import sys
import timeit

import zarnel


def best_us(call):
    return min(timeit.repeat(call, number=1, repeat=7)) * 1e6


def regex_of(pattern):
    return re.compile(pattern.replace("?", "[a-z]").replace("*", "[a-z]*"))


def made_of(word, held, blanks):
    left = collections.Counter(word)
    left.subtract(held)
    return sum(count for count in left.values() if count > 0) <= blanks


def loop(words, letters, whole, min_length):
    held = collections.Counter(letters.replace("?", ""))
    blanks = letters.count("?")
    return [word for word in words
            if (len(word) == len(letters) if whole else min_length <= len(word) <= len(letters))
            and made_of(word, held, blanks)]


def from_map(by_letters, letters, whole, min_length):
    kept = letters.replace("?", "")
    keys = set()
    for filling in itertools.product(string.ascii_lowercase, repeat=letters.count("?")):
        rack = sorted(kept + "".join(filling))
        sizes = [len(rack)] if whole else range(max(min_length, 1), len(rack) + 1)
        for size in sizes:
            keys.update("".join(choice) for choice in itertools.combinations(rack, size))
    return sorted(word for key in keys for word in by_letters.get(key, ()))


def main():
    store = zarnel.WordStore.load(sys.argv[1])
    words = list(store)
    for pattern in ["a?e?", "*tion", "s??r*"]:
        expression = regex_of(pattern)
        found = store.match(pattern)
        agree = found == [word for word in words if expression.fullmatch(word)]
        print(f"search=match {pattern} words={len(found)} agree={'yes' if agree else 'no'} "
              f"store_us={best_us(lambda: store.match(pattern)):.1f} "
              f"regex_us={best_us(lambda: [w for w in words if expression.fullmatch(w)]):.1f}")

    start = timeit.default_timer()
    by_letters = collections.defaultdict(list)
    for word in words:
        by_letters["".join(sorted(word))].append(word)
    build_ms = (timeit.default_timer() - start) * 1e3
    for name, letters, whole, min_length in [("anagrams stare", "stare", True, 0),
                                             ("anagrams aeinrs?", "aeinrs?", True, 0),
                                             ("from_rack aeinrst 2", "aeinrst", False, 2),
                                             ("from_rack aeinrs? 2", "aeinrs?", False, 2)]:
        search = (lambda: store.anagrams(letters)) if whole else (
            lambda: store.from_rack(letters, min_length))
        found = search()
        agree = found == loop(words, letters, whole, min_length) == from_map(
            by_letters, letters, whole, min_length)
        print(f"search={name} words={len(found)} agree={'yes' if agree else 'no'} "
              f"store_us={best_us(search):.1f} "
              f"loop_us={best_us(lambda: loop(words, letters, whole, min_length)):.1f} "
              f"map_us={best_us(lambda: from_map(by_letters, letters, whole, min_length)):.1f} "
              f"map_build_ms={build_ms:.1f}")


if __name__ == "__main__":
    main()
