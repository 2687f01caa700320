// Standard input, as the operand "-" and the system's names for it read it. A tool started with
// it closed (<&-) says so, rather than that /dev/stdin is missing, or reading a file that took its
// descriptor.
#pragma once

#include <string>

namespace ZarnelDic {

// Notes, first thing in main, whether standard input is closed; if it is, /dev/null takes its
// descriptor, so that no file the tool opens later is read in its place.
void NoteWhetherStandardInputIsClosed();

// The file name that reads Operand: "/dev/stdin" for "-", Operand itself otherwise. Throws
// std::runtime_error "standard input is closed" for "-", /dev/stdin, /dev/fd/0 or /proc/self/fd/0
// when the tool started with it closed.
std::string InputFileName(const std::string& Operand);

}  // namespace ZarnelDic
