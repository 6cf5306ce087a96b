#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fault_injection.h"
#include "platform/file_io.h"
#include "platform/file_view.h"
#include "platform/file_write_at.h"
#include "testsupport/test_folder.h"

namespace {

// Bytes that differ from block to block, so that a read from the wrong place shows.
std::vector<char> Block(std::int32_t length, char seed) {
  std::vector<char> bytes(static_cast<std::size_t>(length));
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(seed + i % 251);
  return bytes;
}

class FileReadViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    file = CreateNewFile(folder.File("view.bin"));
    ASSERT_NE(kNoFile, file);
  }
  void TearDown() override {
    view.Release();
    CloseFile(file);
    DisarmFileFault();
  }
  // Writes at the end of what the file holds, as a table appends its records.
  void Append(std::int32_t count, char seed) {
    std::vector<char> bytes = Block(count, seed);
    ASSERT_EQ(count, WriteFileBytesAt(file, length, bytes.data(), count));
    length += count;
  }
  std::string Read(std::int32_t position, std::int32_t count) {
    std::string bytes(static_cast<std::size_t>(count), '\0');
    std::int32_t got = view.ReadAt(file, length, position, bytes.data(), count);
    bytes.resize(got < 0 ? 0 : static_cast<std::size_t>(got));
    return bytes;
  }
  std::string Expected(std::int32_t count, char seed, std::int32_t from = 0) {
    std::vector<char> bytes = Block(from + count, seed);
    return std::string(bytes.begin() + from, bytes.end());
  }

  TestFolder folder{"view"};
  FileHandle file = kNoFile;
  std::int32_t length = 0;
  FileReadView view;
};

// The view follows the file as a table uses it: mapped once the file is large enough, written
// through while mapped, grown past and mapped anew only after a quarter's growth, and never
// trusted past the length its writer gives.
TEST_F(FileReadViewTest, ReadsAnswerAsTheFileDoesWhileItGrows) {
  Append(kMinViewedLength - 1, 'a');
  EXPECT_EQ(Expected(100, 'a', 500), Read(500, 100));
  EXPECT_EQ(0, view.ViewedLength()) << "a small file is read, not mapped";

  Append(1, 'z');
  EXPECT_EQ(Expected(100, 'a', 500), Read(500, 100));
  EXPECT_EQ(kMinViewedLength, view.ViewedLength());

  // A write inside the view shows at once.
  ASSERT_EQ(3, WriteFileBytesAt(file, 501, "XYZ", 3));
  EXPECT_EQ(Expected(1, 'a', 500) + "XYZ", Read(500, 4));

  // Growth of less than a quarter: the new bytes come from the file, the view stays.
  const std::int32_t viewed = length;
  Append(1000, 'q');
  EXPECT_EQ(Expected(1000, 'q'), Read(viewed, 1000));
  EXPECT_EQ(Expected(10, 'q'), Read(viewed, 10));
  EXPECT_EQ(viewed, view.ViewedLength());
  // A read across the view's end is whole.
  std::string across = Read(viewed - 1, 2);
  EXPECT_EQ(std::string("z") + Expected(1, 'q'), across);

  Append(viewed / 4, 'm');
  EXPECT_EQ(Expected(50, 'm', 7), Read(viewed + 1000 + 7, 50));
  EXPECT_EQ(length, view.ViewedLength()) << "mapped anew after a quarter's growth";

  // Past the writer's length the file answers, as a read at the end of a file does.
  EXPECT_EQ("", Read(length, 10));
  EXPECT_EQ(Expected(2, 'm', viewed / 4 - 2), Read(length - 2, 10));
  EXPECT_EQ("", Read(-1, 10));
}

TEST_F(FileReadViewTest, AReadFromTheViewCountsAndFailsAsAFileRead) {
  Append(kMinViewedLength, 'a');
  ASSERT_EQ(Expected(8, 'a'), Read(0, 8));
  ASSERT_EQ(kMinViewedLength, view.ViewedLength());
  ArmFileFault(2, FaultMode::FailOperation);
  char bytes[8];
  EXPECT_EQ(8, view.ReadAt(file, length, 8, bytes, 8));
  EXPECT_EQ(-1, view.ReadAt(file, length, 8, bytes, 8));
  EXPECT_TRUE(FileFaultFired());
  EXPECT_EQ(2, FileFaultOperationCount());
}

}  // namespace
