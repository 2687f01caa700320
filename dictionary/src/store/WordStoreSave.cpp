// Saving a word store in either form, with the replace that the game's saves use.
#include <new>

#include "StoreData.h"
#include "StoreErrors.h"
#include "zarnel/WordStore.h"
#include "zarnel/platform/FileError.h"
#include "zarnel/platform/FileNames.h"
#include "zarnel/platform/Strings.h"
#include "zarnel/platform/TextFile.h"

namespace Zarnel {

void TWordStore::Save(const std::string& FileName) const {
  const bool plainText = Platform::LowerCase(Platform::ExtractFileExt(FileName)) == ".txt";
  Save(FileName, plainText ? TForm::PlainText : TForm::Encoded);
}

void TWordStore::Save(const std::string& FileName, TForm Form) const {
  try {
    // The file is replaced only when Close has completed the new one.
    Platform::TTextFileWriter file(FileName);
    if (Form == TForm::PlainText) {
      for (const auto word : *this) file.WriteLine(word);
    } else {
      const UDict::TWordList& list = Data->List();
      for (UDict::TEntryReader reader(list, 0); reader.Position() < list.Count();)
        file.WriteLine(reader.Next());
    }
    file.Close();
  } catch (const Platform::EFileError& Error) {
    throw Detail::FileErrorOf(Error, FileName, EWordStoreError::TKind::NotWritable);
  } catch (const std::bad_alloc&) {
    throw Detail::OutOfMemoryError(FileName, "save");
  }
}

}  // namespace Zarnel
