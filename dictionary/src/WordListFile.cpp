/*
 * Reads word list files whole, under one shared setting for special files that refuses them until
 * changed and affects later reads only.
 */
#include "dictionary/WordListFile.h"

namespace UDict {

namespace {

Platform::TSpecialFiles WordListSpecialFiles = Platform::TSpecialFiles::Refuse;

}  // namespace

void SetWordListSpecialFiles(Platform::TSpecialFiles SpecialFiles) {
  WordListSpecialFiles = SpecialFiles;
}

std::string ReadWordListFile(const std::string& FileName) {
  return Platform::ReadWholeFile(FileName, {.SpecialFiles = WordListSpecialFiles});
}

}  // namespace UDict
