// An output that is one of the command's inputs: refused before anything is read or written, as
// cp refuses to copy a file onto itself, since the input would be lost with the first byte saved.
#pragma once

#include <initializer_list>
#include <string>

namespace ZarnelDic {

// Throws std::runtime_error "'IN' and 'OUT' are the same file" + Advice when Output names
// the same regular file (same device and inode, through links, hard links and /dev/stdout too) as
// one of Inputs. An operand "-" is standard input among Inputs, standard output as Output.
// Anything but a regular file (a terminal, a FIFO, /dev/null) may be both.
void RefuseOutputOverInput(const std::string& Output, std::initializer_list<std::string> Inputs,
                           const std::string& Advice = {});

}  // namespace ZarnelDic
