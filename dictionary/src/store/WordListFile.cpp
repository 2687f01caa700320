/*
 * Reads a word list file whole into a buffer, refusing special files unless
 * SetWordListSpecialFiles has changed the one setting all reads share.
 */
#include "zarnel/dictionary/WordListFile.h"

namespace UDict {

namespace {

Platform::TSpecialFiles WordListSpecialFiles = Platform::TSpecialFiles::Refuse;

}  // namespace

void SetWordListSpecialFiles(Platform::TSpecialFiles SpecialFiles) {
  WordListSpecialFiles = SpecialFiles;
}

Platform::TByteBuffer ReadWordListFile(const std::string& FileName) {
  return Platform::ReadWholeFileBuffer(FileName, {.SpecialFiles = WordListSpecialFiles});
}

}  // namespace UDict
