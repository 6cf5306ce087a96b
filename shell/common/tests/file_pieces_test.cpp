/*
 * Round-trips temporary files through the piecewise read and write calls. The sizes straddle a
 * piece of 32768 bytes, so the returned counts show that a short whole piece and a short remainder
 * are counted differently. One test also arms a write fault and disarms it before closing its
 * file.
 */
#include "shell/common/file_pieces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fault_injection.h"
#include "testsupport/test_folder.h"

namespace {

// The i / 251 term tells the pieces apart: i * 7 alone repeats every 256 bytes, so byte 32768
// would equal byte 0, whereas here they are 130 and 0 (as unsigned values).
std::string Pattern(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
  return bytes;
}

TEST(FilePieces, ReadsAndWritesBlocksLargerThanAPiece) {
  TestFolder folder;
  std::string data = Pattern(70000);
  FileHandle file = CreateNewFile(folder.File("big"));
  ASSERT_NE(file, kNoFile);
  EXPECT_EQ(WriteInPieces(file, data.data(), 70000), 70000);
  EXPECT_EQ(GetOpenFileSize(file), 70000);
  SeekFile(file, 100, kSeekStart);
  EXPECT_EQ(GetOpenFileSize(file), 70000);
  EXPECT_EQ(TellFile(file), 100) << "the position is restored";
  SeekFile(file, 0, kSeekStart);
  std::vector<char> back(70000);
  EXPECT_EQ(ReadInPieces(file, back.data(), 70000), 70000);
  EXPECT_EQ(std::string(back.data(), back.size()), data);
  CloseFile(file);
  EXPECT_TRUE(CanOpenFile(folder.File("big")));
  EXPECT_FALSE(CanOpenFile(folder.File("missing")));
}

TEST(FilePieces, AShortPieceStopsTheTransfer) {
  TestFolder folder;
  std::string data = Pattern(40000);
  ASSERT_TRUE(WriteWholeFile(folder.File("short"), data));
  FileHandle file = OpenExistingFile(folder.File("short"), kAccessReadWrite, kShareNone);
  ASSERT_NE(file, kNoFile);
  std::vector<char> back(70000);
  // The file holds 32768 + 7232 bytes. The second piece gets only 7232, which ends the read and is
  // left out of the count.
  EXPECT_EQ(ReadInPieces(file, back.data(), 70000), 32768) << "the second piece came short";
  SeekFile(file, 0, kSeekStart);
  EXPECT_EQ(ReadInPieces(file, back.data(), 65536), 32768) << "two whole pieces, no remainder";
  SeekFile(file, 0, kSeekStart);
  // Here the request is one piece plus a remainder of 7242, and a remainder adds whatever it got:
  // 32768 + 7232.
  EXPECT_EQ(ReadInPieces(file, back.data(), 40010), 40000) << "a short remainder counts";

  SeekFile(file, 0, kSeekStart);
  ArmFileFault(2, FaultMode::ShortWrite);
  EXPECT_EQ(WriteInPieces(file, back.data(), 70000), 32768);
  DisarmFileFault();
  CloseFile(file);
}

}  // namespace
