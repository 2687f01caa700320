"""The cookbook's Python examples (docs/cookbook.md), run as they are written: each must run to
its end, its own assertions holding, and print something."""
import contextlib
import io
import pathlib
import re
import unittest

COOKBOOK = pathlib.Path(__file__).resolve().parents[2] / "docs" / "cookbook.md"


class Cookbook(unittest.TestCase):
    def test_every_python_example_runs(self):
        examples = re.findall(r"\n```python\n(.*?)\n```", COOKBOOK.read_text(), re.S)
        self.assertGreaterEqual(len(examples), 4)
        for number, example in enumerate(examples, 1):
            with self.subTest(example=number):
                printed = io.StringIO()
                with contextlib.redirect_stdout(printed):
                    exec(compile(example, f"cookbook example {number}", "exec"), {})
                self.assertNotEqual(printed.getvalue().strip(), "")


if __name__ == "__main__":
    unittest.main()
