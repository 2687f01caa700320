"""The Python module zarnel: the word store's library compiled into one extension, with its type
hints as a stub package beside it. The version is the project's, from CMakeLists.txt."""
import pathlib
import re

from pybind11.setup_helpers import ParallelCompile, Pybind11Extension, build_ext
from setuptools import setup

HERE = pathlib.Path(__file__).resolve().parent
VERSION = re.search(r"project\(Zarnel VERSION (\S+)", (HERE / "CMakeLists.txt").read_text())[1]
# The parts of the library that the word store is made of, without the game's own dictionary.
STORE_FOLDERS = ["format", "index", "store", "search"]


def sources():
    files = sorted(str(path.relative_to(HERE)) for path in (HERE / "python").glob("*.cpp"))
    for folder in STORE_FOLDERS:
        files += sorted(str(path.relative_to(HERE))
                        for path in (HERE / "dictionary/src" / folder).glob("*.cpp"))
    return files + sorted(str(path.relative_to(HERE))
                          for path in (HERE / "platform/core/src").glob("*.cpp"))


ParallelCompile("ZARNEL_BUILD_JOBS", default=4).install()
setup(
    name="zarnel",
    version=VERSION,
    description="Word lists as immutable, thread-safe word stores, with pattern, anagram and "
                "rack searches",
    license="MIT",
    python_requires=">=3.9",
    ext_modules=[Pybind11Extension(
        "zarnel",
        sources(),
        include_dirs=["dictionary/include", "dictionary/src", "platform/core/include",
                      "platform/core/src"] + [f"dictionary/src/{f}" for f in STORE_FOLDERS],
        define_macros=[("ZARNEL_VERSION", f'"{VERSION}"')],
        cxx_std=20,
    )],
    packages=["zarnel-stubs"],
    package_dir={"zarnel-stubs": "python/zarnel-stubs"},
    package_data={"zarnel-stubs": ["__init__.pyi"]},
    cmdclass={"build_ext": build_ext},
    zip_safe=False,
)
