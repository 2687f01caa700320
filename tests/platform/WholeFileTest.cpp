// Files read whole: a FIFO or a device is refused at once or read as a stream to a limit, and a
// regular file over the caller's limit is refused before it is read.
#include "zarnel/platform/WholeFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "FifoWriter.h"
#include "TempFolder.h"
#include "zarnel/platform/FileError.h"

namespace PlatformTests {
namespace {

using Platform::TReadRules;
using Platform::TSpecialFiles;

constexpr TReadRules Refusing{.SpecialFiles = TSpecialFiles::Refuse};
constexpr TReadRules Streaming{.SpecialFiles = TSpecialFiles::ReadAsStream};

std::string ErrorOf(const std::string& FileName, const TReadRules& Rules) {
  try {
    Platform::ReadWholeFile(FileName, Rules);
  } catch (const Platform::EFileError& error) {
    return error.what();
  }
  return "no error";
}

TEST(ReadWholeFile, AFifoOrADeviceIsRefusedWithoutWaitingForIt) {
  TTempFolder folder;
  const std::string fifo = folder / "fifo";
  ASSERT_TRUE(MakeFifo(fifo));
  const std::string zeroLink = folder / "zero";
  std::filesystem::create_symlink("/dev/zero", zeroLink);
  // Ready to write, so that a reader waiting in open would get an empty file instead of hanging.
  const TFifoWriter writer(fifo, "");
  EXPECT_EQ(ErrorOf(fifo, Refusing),
            "Cannot read file " + fifo + ": it is a FIFO, not a regular file");
  EXPECT_FALSE(writer.Opened());
  EXPECT_EQ(ErrorOf(zeroLink, Refusing),
            "Cannot read file " + zeroLink + ": it is a character device, not a regular file");
  EXPECT_EQ(ErrorOf("/dev/null", Refusing),
            "Cannot read file /dev/null: it is a character device, not a regular file");
}

TEST(ReadWholeFile, AFifoIsReadAsAStreamToItsEnd) {
  TTempFolder folder;
  const std::string fifo = folder / "fifo";
  ASSERT_TRUE(MakeFifo(fifo));
  std::string bytes;
  for (int i = 0; i < 300000; ++i) bytes.push_back(static_cast<char>('a' + i % 26));
  const TFifoWriter writer(fifo, bytes);
  EXPECT_EQ(Platform::ReadWholeFile(fifo, Streaming), bytes);
  EXPECT_EQ(Platform::ReadWholeFile("/dev/null", Streaming), "");
}

TEST(ReadWholeFile, IntoABufferGivesTheSameBytesWithRoomForOneMore) {
  TTempFolder folder;
  std::string bytes;
  for (int i = 0; i < 300000; ++i) bytes.push_back(static_cast<char>(i % 251));
  WriteBytes(folder / "file", bytes);
  const Platform::TByteBuffer read = Platform::ReadWholeFileBuffer(folder / "file", Refusing);
  EXPECT_EQ(read.View(), bytes);
  // The read that found the end used the one byte more.
  EXPECT_EQ(read.Capacity(), bytes.size() + 1);
  const std::string fifo = folder / "fifo";
  ASSERT_TRUE(MakeFifo(fifo));
  const TFifoWriter writer(fifo, bytes);
  EXPECT_EQ(Platform::ReadWholeFileBuffer(fifo, Streaming).View(), bytes);
  EXPECT_THROW(Platform::ReadWholeFileBuffer(folder / "missing", Refusing), Platform::EFileError);
}

TEST(ReadWholeFile, AStreamIsReadUpToItsLimit) {
  TTempFolder folder;
  const std::string fifo = folder / "fifo";
  ASSERT_TRUE(MakeFifo(fifo));
  const TReadRules rules{.SpecialFiles = TSpecialFiles::ReadAsStream, .MaxBytes = 1 << 20};
  {
    const TFifoWriter writer(fifo, std::string(1 << 20, 'a'));
    EXPECT_EQ(Platform::ReadWholeFile(fifo, rules).size(), std::size_t{1} << 20);
  }
  EXPECT_EQ(ErrorOf("/dev/zero", rules),
            "Cannot read file /dev/zero: more than 1 MiB, the most read from a file that is not "
            "regular");
}

TEST(ReadWholeFile, ARegularFileOverTheLimitIsRefusedBeforeItIsRead) {
  TTempFolder folder;
  const TReadRules rules{.MaxBytes = 1000};
  WriteBytes(folder / "fits", std::string(1000, 'a'));
  EXPECT_EQ(Platform::ReadWholeFile(folder / "fits", rules), std::string(1000, 'a'));
  // Sparse: its size is all that is looked at.
  std::filesystem::resize_file(folder / "fits", 1001);
  EXPECT_EQ(ErrorOf(folder / "fits", rules), "Cannot read file " + folder / "fits" +
                                                 ": larger than 1000 bytes, the most read from it");
}

}  // namespace
}  // namespace PlatformTests
