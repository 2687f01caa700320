"""What a Python programmer expects of a store beyond lookups: searches, set behaviour, copies,
and the argument types the standard library takes."""
import collections.abc
import concurrent.futures
import copy
import itertools
import os
import pathlib
import pickle
import random
import re
import tempfile
import unittest

import zarnel

WORDS = ["area", "arena", "aster", "cat", "cats", "nation", "rates", "stare", "station", "tears"]


def random_words(count, seed):
    engine = random.Random(seed)
    words = set()
    while len(words) < count:
        words.add("".join(engine.choice("aeinrstcdlo") for _ in range(engine.randint(1, 8))))
    return sorted(words)


class Searches(unittest.TestCase):
    words = random_words(3000, 4)
    store = zarnel.WordStore(words)

    def test_match_finds_what_a_regular_expression_finds_in_every_word(self):
        patterns = ["?", "a*", "*e", "*st*", "s??r*", "[st]?[^e]*", "[a-d]??", "R*S", "", "a?e?",
                    "*", "?*?*?", "[aeiou][^aeiou]*"]
        for pattern in patterns:
            expression = re.compile(pattern.lower().replace("?", "[a-z]").replace("*", "[a-z]*"))
            with self.subTest(pattern):
                self.assertEqual(self.store.match(pattern),
                                 [word for word in self.words if expression.fullmatch(word)])

    def test_anagrams_and_racks_agree_with_sorted_letters(self):
        def fillings(letters):
            blanks = letters.count("?")
            kept = letters.replace("?", "")
            for filled in itertools.product("abcdefghijklmnopqrstuvwxyz", repeat=blanks):
                yield sorted(kept + "".join(filled))

        def within(word, rack):
            left = list(rack)
            for letter in word:
                if letter not in left:
                    return False
                left.remove(letter)
            return True

        for letters in ["stare", "aei?", "tsar", "??", "nodes", "c"]:
            racks = list(fillings(letters))
            with self.subTest(letters):
                self.assertEqual(self.store.anagrams(letters),
                                 [w for w in self.words if sorted(w) in racks])
                self.assertEqual(self.store.from_rack(letters, min_length=2),
                                 [w for w in self.words
                                  if len(w) >= 2 and any(within(w, rack) for rack in racks)])

    def test_bad_patterns_and_letters_name_the_position(self):
        for call, position in [(lambda: self.store.match("ab[c"), 2),
                               (lambda: self.store.match("a1"), 1),
                               (lambda: self.store.anagrams("ab*"), 2),
                               (lambda: self.store.from_rack("x-y"), 1)]:
            with self.assertRaises(zarnel.PatternError) as raised:
                call()
            self.assertIsInstance(raised.exception, ValueError)
            self.assertEqual(raised.exception.position, position)
            self.assertIn(f"position {position + 1}", str(raised.exception))

    def test_threads_search_one_store_at_once(self):
        asks = [("match", "s*"), ("anagrams", "tsar"), ("from_rack", "aeinrst"), ("match", "?a?e")]
        expected = [getattr(self.store, name)(argument) for name, argument in asks]
        with concurrent.futures.ThreadPoolExecutor(8) as pool:
            for _ in range(5):
                found = list(pool.map(lambda ask: getattr(self.store, ask[0])(ask[1]), asks * 4))
                self.assertEqual(found, expected * 4)

    def test_prefixes_and_counts_under_a_prefix(self):
        store = zarnel.WordStore(WORDS)
        self.assertEqual(store.prefixes("Cats"), ["cat", "cats"])
        self.assertEqual(store.prefixes("c"), [])
        for prefix in ["", "a", "ar", "st", "x", "STA"]:
            with self.subTest(prefix):
                self.assertEqual(store.count_with_prefix(prefix), len(list(store.with_prefix(prefix))))


class ActingAsASet(unittest.TestCase):
    store = zarnel.WordStore(WORDS)

    def test_it_is_a_set_by_contents(self):
        self.assertIsInstance(self.store, collections.abc.Set)
        self.assertEqual(self.store, set(WORDS))
        self.assertEqual(set(WORDS), self.store)
        self.assertEqual(self.store, zarnel.WordStore.from_words(reversed(WORDS)))
        self.assertNotEqual(self.store, zarnel.WordStore(WORDS[1:]))
        self.assertNotEqual(self.store, WORDS)
        self.assertEqual(hash(self.store), hash(zarnel.WordStore(WORDS)))
        self.assertLess(zarnel.WordStore(["cat"]), self.store)
        self.assertTrue(self.store.isdisjoint({"dog"}))

    def test_set_operations_make_stores(self):
        other = zarnel.WordStore(["cat", "dog"])
        for result, expected in [(self.store & other, {"cat"}), (other - self.store, {"dog"}),
                                 (self.store | other, set(WORDS) | {"dog"}),
                                 (self.store ^ other, (set(WORDS) | {"dog"}) - {"cat"})]:
            self.assertIsInstance(result, zarnel.WordStore)
            self.assertEqual(set(result), expected)

    def test_bytes_words_are_members_as_with_prefix_finds_them(self):
        for word in [b"cat", bytearray(b"CATS"), memoryview(b"stare")]:
            with self.subTest(word=bytes(word)):
                self.assertIn(word, self.store)
                self.assertIn(bytes(word).lower().decode(), list(self.store.with_prefix(word[:2])))
        self.assertNotIn(b"ca", self.store)

    def test_membership_asks_the_store_asked_after_others_went(self):
        for i in range(200):
            word = "w" + chr(97 + i % 26) + chr(97 + i // 26)
            store = zarnel.WordStore([word])
            self.assertIn(word, store)
            self.assertNotIn("wzz", store)
            del store

    def test_repr_shows_the_size_and_first_words(self):
        self.assertEqual(repr(zarnel.WordStore()), "<zarnel.WordStore of 0 words>")
        self.assertEqual(repr(zarnel.WordStore(["cat"])), "<zarnel.WordStore of 1 word: 'cat'>")
        self.assertEqual(repr(self.store),
                         "<zarnel.WordStore of 10 words: 'area', 'arena', 'aster', ...>")


class CopiesAndArguments(unittest.TestCase):
    encoded = b"\xc0cat\n\xa3s\n\x80dog\n"

    def test_pickle_and_copy_keep_words_and_attributes(self):
        store = zarnel.WordStore.from_bytes(self.encoded)
        for made in [pickle.loads(pickle.dumps(store)), copy.copy(store), copy.deepcopy(store),
                     zarnel.WordStore.from_bytes(store.to_bytes())]:
            self.assertEqual(list(made), ["cat", "cats", "dog"])
            self.assertEqual([made.find(w) for w in made], [store.find(w) for w in store])
        self.assertEqual(zarnel.WordStore.from_bytes(store.to_bytes(plain_text=True)), store)
        self.assertEqual(store.to_bytes(plain_text=True), b"cat\r\ncats\r\ndog\r\n")

    def test_paths_as_open_takes_them(self):
        store = zarnel.WordStore(WORDS)
        with tempfile.TemporaryDirectory() as folder:
            for path in [pathlib.Path(folder) / "a.dic", os.path.join(folder, "b.txt"),
                         os.fsencode(os.path.join(folder, "c.dic"))]:
                with self.subTest(path=path):
                    store.save(path)
                    self.assertEqual(zarnel.WordStore.load(path), store)

    def test_text_and_bytes_like_sources(self):
        for made in [zarnel.WordStore.from_text("Cat, dog!"), zarnel.WordStore.from_bytes(b"cat dog"),
                     zarnel.WordStore.from_bytes(bytearray(b"dog\ncat")),
                     zarnel.WordStore.from_bytes(memoryview(b"xcat dog")[1:]),
                     zarnel.WordStore.from_words([b"cat", bytearray(b"dog")])]:
            self.assertEqual(list(made), ["cat", "dog"])

    def test_version_is_the_projects(self):
        self.assertRegex(zarnel.__version__, r"^\d+\.\d+\.\d+$")


if __name__ == "__main__":
    unittest.main()
