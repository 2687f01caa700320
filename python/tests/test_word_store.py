"""The zarnel module as a Python programmer uses it: making stores, asking them, errors, saving."""
import errno
import os
import pathlib
import subprocess
import sys
import tempfile
import textwrap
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


class ErrorsOfTheKindPythonGives(unittest.TestCase):
    """Each failure raises the exception a Python programmer catches for it elsewhere."""

    def test_a_nul_in_a_path_is_refused_as_open_refuses_it(self):
        store = zarnel.WordStore.from_words(["cat"])
        with tempfile.TemporaryDirectory() as folder:
            victim = os.path.join(folder, "victim")
            with open(victim, "w") as file:
                file.write("dog\n")
            calls = {
                "load str": lambda: zarnel.WordStore.load(victim + "\x00.dic"),
                "load bytes": lambda: zarnel.WordStore.load(os.fsencode(victim) + b"\x00.dic"),
                "save": lambda: store.save(victim + "\x00.txt"),
                "save plain": lambda: store.save(victim + "\x00", True),
            }
            for name, call in calls.items():
                with self.subTest(name):
                    with self.assertRaisesRegex(ValueError, "^embedded null byte$"):
                        call()
            with open(victim) as file:
                self.assertEqual(file.read(), "dog\n")

    def test_saving_onto_a_folder_is_an_is_a_directory_error(self):
        store = zarnel.WordStore.from_words(["cat"])
        with tempfile.TemporaryDirectory() as folder:
            for path in [".", folder, folder + "/", pathlib.Path(folder)]:
                with self.subTest(path=path):
                    with self.assertRaises(IsADirectoryError) as raised:
                        store.save(path)
                    self.assertIsInstance(raised.exception, zarnel.WordStoreFileError)
                    self.assertEqual(raised.exception.errno, errno.EISDIR)
                    self.assertEqual(raised.exception.kind, "not_writable")

    def test_file_errors_are_the_os_error_subclass_of_their_errno(self):
        with tempfile.TemporaryDirectory() as folder:
            with self.assertRaises(FileNotFoundError):
                zarnel.WordStore.load(os.path.join(folder, "none"))
            with self.assertRaises(IsADirectoryError):
                zarnel.WordStore.load(folder)

    def test_an_item_that_is_no_word_is_a_type_error_naming_it(self):
        for words, named in [([1], r"word 0 is int, not str: 1"),
                             (["cat", None], r"word 1 is NoneType, not str: None"),
                             (("dog", "cat", 2.5), r"word 2 is float, not str: 2\.5")]:
            with self.subTest(words=words):
                with self.assertRaisesRegex(TypeError, named):
                    zarnel.WordStore.from_words(words)

    def test_running_out_of_memory_is_a_memory_error(self):
        # In a child, whose address space is capped just above what it holds before the store.
        script = textwrap.dedent("""
            import resource, zarnel
            data = b"".join(bytes(chr(97 + i % 26) + chr(97 + i // 26 % 26) + chr(97 + i // 676 % 26)
                                  + chr(97 + i // 17576), "ascii") + b"\\n" for i in range(400000))
            with open("/proc/self/statm") as statm:
                held = int(statm.read().split()[0]) * resource.getpagesize()
            resource.setrlimit(resource.RLIMIT_AS, (held + (4 << 20), resource.RLIM_INFINITY))
            try:
                zarnel.WordStore.from_bytes(data)
            except MemoryError as error:
                print(type(error).__name__, isinstance(error, zarnel.WordStoreError), error.kind)
        """)
        run = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True,
                             env=dict(os.environ, PYTHONPATH=os.pathsep.join(sys.path)))
        self.assertEqual(run.stdout.strip(), "WordStoreMemoryError True out_of_memory", run.stderr)


if __name__ == "__main__":
    unittest.main()
