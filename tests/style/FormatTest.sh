#!/usr/bin/env bash
# Every C++ source of the project, no build folder's nor package's, as .clang-format lays it out.
#   FormatTest.sh CLANG-FORMAT SOURCE-DIR
set -euo pipefail
clang_format=$1
cd "$2"
mapfile -t sources < <(find . \( -name 'build*' -o -name node_modules -o -name .git \) -prune -o \
  -type f \( -name '*.cpp' -o -name '*.h' \) -print | sort)
"$clang_format" --dry-run --Werror "${sources[@]}"
echo "${#sources[@]} sources formatted"
