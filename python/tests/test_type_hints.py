"""The type hints name what the module has: every public class, function and method, no more."""
import ast
import pathlib
import unittest

import zarnel

STUB = pathlib.Path(__file__).resolve().parent.parent / "zarnel-stubs" / "__init__.pyi"


def public(names):
    return {name for name in names if not name.startswith("_") or name == "__version__"}


class TypeHints(unittest.TestCase):
    tree = ast.parse(STUB.read_text())

    def stub_class(self, name):
        return next(node for node in self.tree.body
                    if isinstance(node, ast.ClassDef) and node.name == name)

    def test_the_module_names(self):
        stubbed = set()
        for node in self.tree.body:
            if isinstance(node, ast.ClassDef):
                stubbed.add(node.name)
            elif isinstance(node, ast.AnnAssign):
                stubbed.add(node.target.id)
        self.assertEqual(public(stubbed), public(dir(zarnel)))

    def test_the_store_methods(self):
        stubbed = {node.name for node in self.stub_class("WordStore").body
                   if isinstance(node, ast.FunctionDef)}
        # What collections.abc.Set brings is typed by Set[str], which the stub derives from.
        own = {name for name, value in vars(zarnel.WordStore).items()
               if not name.startswith("_") and "_collections_abc" not in repr(value)}
        self.assertEqual(public(stubbed) - {"isdisjoint"}, own - {"isdisjoint"})

    def test_the_errors_attributes(self):
        self.assertIn("position", {node.target.id for node in self.stub_class("PatternError").body
                                   if isinstance(node, ast.AnnAssign)})


if __name__ == "__main__":
    unittest.main()
