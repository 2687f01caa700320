"""The zarnel module as a Python programmer uses it: making stores, asking them, errors, saving."""
import errno
import os
import tempfile
import threading
import unittest

import zarnel

ENCODED = b"\xc0cat\n\xa3s\n\x80dog\n\x90zebra\n"
WORDS = ["cat", "cats", "dog", "zebra"]


class MakingStores(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.folder.cleanup()

    def write(self, name, data):
        path = os.path.join(self.folder.name, name)
        with open(path, "wb") as file:
            file.write(data)
        return path

    def test_every_source_gives_the_same_words(self):
        sources = {
            "encoded file": lambda: zarnel.WordStore.load(self.write("list.dic", ENCODED)),
            "plain file": lambda: zarnel.WordStore.load(self.write("list.txt", b"Zebra, cat\r\ndog cats\n")),
            "bytes": lambda: zarnel.WordStore.from_bytes(ENCODED),
            "words": lambda: zarnel.WordStore.from_words(iter(["dog", "Cat", "ZEBRA", "cats", "cat"])),
        }
        for name, make in sources.items():
            with self.subTest(name):
                store = make()
                self.assertEqual(list(store), WORDS)
                self.assertEqual(len(store), 4)
        self.assertEqual(list(zarnel.WordStore()), [])

    def test_file_errors_are_os_errors_with_errno_and_file_name(self):
        cases = [
            (os.path.join(self.folder.name, "none"), errno.ENOENT, "not_found"),
            (self.folder.name, errno.EISDIR, "not_readable"),
        ]
        for path, number, kind in cases:
            with self.subTest(path):
                with self.assertRaises(zarnel.WordStoreError) as raised:
                    zarnel.WordStore.load(path)
                self.assertIsInstance(raised.exception, OSError)
                self.assertEqual(raised.exception.errno, number)
                self.assertEqual(raised.exception.filename, path)
                self.assertEqual(raised.exception.kind, kind)

    def test_bad_entries_and_words_are_value_errors(self):
        makers = [
            lambda: zarnel.WordStore.from_bytes(b"\x80cat\n\x82b\n"),
            lambda: zarnel.WordStore.load(self.write("bad.dic", ENCODED + b"dog\n")),
            lambda: zarnel.WordStore.from_words(["cat", "don't"]),
            lambda: zarnel.WordStore.from_words([""]),
        ]
        for make in makers:
            with self.assertRaises(ValueError) as raised:
                make()
            self.assertIsInstance(raised.exception, zarnel.WordStoreError)
            self.assertEqual(raised.exception.kind, "bad_entry")


class AskingStores(unittest.TestCase):
    store = zarnel.WordStore.from_bytes(ENCODED)

    def test_membership_ignores_ascii_case_only(self):
        for word, held in [("cat", True), ("CATS", True), ("Zebra", True), ("ca", False),
                           ("zebras", False), ("", False), ("c\u00e4t", False), (3, False)]:
            with self.subTest(word):
                self.assertEqual(word in self.store, held)

    def test_find_gives_the_attributes(self):
        self.assertEqual(self.store.find("cat"), (True, False, False))
        self.assertEqual(self.store.find("Cats"), (False, True, False))
        self.assertEqual(self.store.find("zebra"), (False, False, True))
        self.assertIsNone(self.store.find("cow"))

    def test_ranges(self):
        self.assertEqual(list(self.store.with_prefix("ca")), ["cat", "cats"])
        self.assertEqual(list(self.store.with_prefix("Z")), ["zebra"])
        self.assertEqual(list(self.store.with_prefix("x")), [])
        self.assertEqual(list(self.store.words("a", "d", 3, 3)), ["cat", "dog"])
        self.assertEqual(list(self.store.words("d", "a", 1, 9)), [])
        self.assertEqual(self.store.longest_length, 5)

    def test_an_iterator_keeps_its_store_alive(self):
        words = iter(zarnel.WordStore.from_words(["x", "y"]).with_prefix(""))
        self.assertEqual(list(words), ["x", "y"])

    def test_threads_share_a_store(self):
        store = zarnel.WordStore.from_words(f"w{chr(97 + i % 26)}{chr(97 + i // 26 % 26)}" for i in range(676))
        failures = []

        def ask():
            for _ in range(20):
                if len(list(store)) != 676 or "wzz" not in store:
                    failures.append(1)

        threads = [threading.Thread(target=ask) for _ in range(8)]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        self.assertEqual(failures, [])


class SavingStores(unittest.TestCase):
    def test_both_forms_load_back(self):
        store = zarnel.WordStore.from_bytes(ENCODED)
        with tempfile.TemporaryDirectory() as folder:
            for name, plain_text in [("a.dic", None), ("b.txt", None), ("c", True), ("d.txt", False)]:
                with self.subTest(name):
                    path = os.path.join(folder, name)
                    store.save(path, plain_text)
                    loaded = zarnel.WordStore.load(path)
                    self.assertEqual(list(loaded), WORDS)
                    encoded = plain_text is False or (plain_text is None and name.endswith(".dic"))
                    self.assertEqual(loaded.find("cat"), (encoded, False, False))

    def test_an_unwritable_place_is_an_os_error(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "none", "list.dic")
            with self.assertRaises(OSError) as raised:
                zarnel.WordStore.from_words(["cat"]).save(path)
            self.assertEqual(raised.exception.errno, errno.ENOENT)
            self.assertEqual(raised.exception.kind, "not_writable")


if __name__ == "__main__":
    unittest.main()
