// The word store's errors as one place words them: every load and save names its list the same
// way and gives the platform's file errors the same kinds.
#pragma once

#include <string>
#include <string_view>

#include "zarnel/WordStore.h"
#include "zarnel/platform/FileError.h"

namespace Zarnel::Detail {

// "word list FILE", or "word list in memory" for an empty FileName.
std::string ListName(const std::string& FileName);

// Memory ran out while Doing ("load", "save") the list of FileName.
EWordStoreError OutOfMemoryError(const std::string& FileName, std::string_view Doing);

// The platform's error about FileName as a store's error of that Kind, with its text and errno.
EWordStoreError FileErrorOf(const Platform::EFileError& Error, const std::string& FileName,
                            EWordStoreError::TKind Kind);

// The kind of a fault met while a list is read.
EWordStoreError::TKind ReadingKindOf(Platform::TFileFault Fault);

}  // namespace Zarnel::Detail
