/*
 * Writes lines through File, each ended by CR LF whatever the platform, and commits them on Close.
 */
#include "zarnel/platform/TextFile.h"

namespace Platform {

void SaveLines(const std::string& FileName, std::span<const std::string> Lines) {
  TTextFileWriter writer(FileName);
  for (const auto& line : Lines) writer.WriteLine(line);
  writer.Close();
}

TTextFileWriter::TTextFileWriter(const std::string& FileName) : File(FileName) {}

TTextFileWriter::TTextFileWriter(int Descriptor, const std::string& Name)
    : File(Descriptor, Name) {}

void TTextFileWriter::WriteLine(std::string_view Line) {
  File.Write(Line);
  File.Write("\r\n");
}

void TTextFileWriter::Close() {
  if (Closed) return;
  File.Commit();
  // Set only once Commit has returned: if it throws, a later Close tries again.
  Closed = true;
}

}  // namespace Platform
