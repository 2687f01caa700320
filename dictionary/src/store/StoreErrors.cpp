/*
 * Words the store's errors and maps platform file faults onto its kinds. FileErrorOf takes its
 * kind from the caller, who can get it from ReadingKindOf for a fault met in reading.
 */
#include "StoreErrors.h"

#include <cerrno>

namespace Zarnel::Detail {

using TKind = EWordStoreError::TKind;

std::string ListName(const std::string& FileName) {
  return FileName.empty() ? "word list in memory" : "word list " + FileName;
}

EWordStoreError OutOfMemoryError(const std::string& FileName, std::string_view Doing) {
  return EWordStoreError(TKind::OutOfMemory, FileName,
                         "Not enough memory to " + std::string(Doing) + " " + ListName(FileName),
                         std::make_error_code(std::errc::not_enough_memory));
}

EWordStoreError FileErrorOf(const Platform::EFileError& Error, const std::string& FileName,
                            TKind Kind) {
  std::error_code system;
  // With an error number of 0 the code stays default-made, which tests as no error; the exception
  // still carries its kind and text.
  if (Error.ErrorNumber() != 0)
    system = std::error_code(Error.ErrorNumber(), std::generic_category());
  // Comes second so that running out of memory replaces whatever errno was set above.
  if (Error.Fault() == Platform::TFileFault::OutOfMemory)
    system = std::make_error_code(std::errc::not_enough_memory);
  return EWordStoreError(Kind, FileName, Error.what(), system);
}

TKind ReadingKindOf(Platform::TFileFault Fault) {
  switch (Fault) {
    case Platform::TFileFault::Missing:
      return TKind::NotFound;
    case Platform::TFileFault::TooLarge:
      return TKind::TooLarge;
    case Platform::TFileFault::OutOfMemory:
      return TKind::OutOfMemory;
    case Platform::TFileFault::Unwritable:
      return TKind::NotWritable;
    case Platform::TFileFault::Unreadable:
    case Platform::TFileFault::Other:
      break;
  }
  // Unreadable and Other have no closer kind and end here.
  return TKind::NotReadable;
}

}  // namespace Zarnel::Detail
