#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fault_injection.h"
#include "platform/file_io.h"
#include "platform/file_read_at.h"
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

// Run with each page read through the file first (as where a fault of the view reads around
// it) and with the view copied from at once.
class FileReadViewTest : public ::testing::TestWithParam<bool> {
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
  FileReadView view{GetParam()};
};

// The view follows the file as a table uses it: mapped once the file is large enough, written
// through while mapped, grown past and mapped anew only after a quarter's growth, and never
// trusted past the length its writer gives.
TEST_P(FileReadViewTest, ReadsAnswerAsTheFileDoesWhileItGrows) {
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

TEST_P(FileReadViewTest, AReadFromTheViewCountsAndFailsAsAFileRead) {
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

// A decoy file holds other bytes at the same places: a read handed the decoy's handle answers
// from the view when it copies, and from the decoy when it goes to the file.
TEST_P(FileReadViewTest, PagesReadThroughTheFileAnswerFromTheViewAfter) {
  Append(64 * kMinViewedLength, 'a');
  FileHandle decoy = CreateNewFile(folder.File("decoy.bin"));
  ASSERT_NE(kNoFile, decoy);
  std::vector<char> other = Block(2 * length, 'd');
  ASSERT_EQ(2 * length, WriteFileBytesAt(decoy, 0, other.data(), 2 * length));
  auto source = [&](std::int32_t position, std::int32_t count) -> std::string {
    std::string got(static_cast<std::size_t>(count), '\0');
    std::string inFile = got;
    if (view.ReadAt(decoy, length, position, got.data(), count) != count) return "failed";
    if (ReadFileBytesAt(file, position, inFile.data(), count) != count) return "failed";
    if (got == inFile) return "view";
    return got == std::string(&other[position], &other[position + count]) ? "file" : "neither";
  };
  const std::string first = GetParam() ? "file" : "view";
  struct Case {
    std::int32_t position;
    std::int32_t count;
    std::string from;
  };
  auto check = [&](const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      EXPECT_EQ(c.from, source(c.position, c.count)) << c.position << " +" << c.count;
    }
  };

  ASSERT_EQ(Expected(10, 'a', 100), Read(100, 10));
  ASSERT_EQ(length, view.ViewedLength());
  check({
      {200, 10, "view"},               // the page read above
      {kViewPageSize - 6, 10, first},  // its next page not yet
      {kViewPageSize - 6, 10, "view"},
      {3 * kViewPageSize - 5, 10, first},  // one of two pages not yet
      {3 * kViewPageSize, 10, "view"},
      {0, 0, "view"},
  });

  // A run not yet read is one read of the file, and marks all its pages.
  const std::int32_t run = 5 * kViewPageSize;
  ArmFileFault(1000, FaultMode::FailOperation);
  EXPECT_EQ(first, source(run, kMinPrefetchedRead));
  EXPECT_EQ(2, FileFaultOperationCount()) << "the view's read and the check's";
  DisarmFileFault();
  check({
      {run + kMinPrefetchedRead - 100, 100, "view"},
      {run + kMinPrefetchedRead - 100, 200, first},  // a page past the run
  });

  // A write shows in the view as in the file.
  ASSERT_EQ(3, WriteFileBytesAt(file, 150, "XYZ", 3));
  EXPECT_EQ(Expected(2, 'a', 148) + "XYZ", Read(148, 5));
  check({{148, 8, "view"}});

  // A new map of the grown file keeps the pages read; the new pages are read first.
  const std::int32_t viewed = length;
  Append(viewed / 4, 'g');
  ASSERT_EQ(Expected(10, 'g', 10), Read(viewed + 10, 10));
  ASSERT_EQ(length, view.ViewedLength());
  check({
      {100, 10, "view"},
      {viewed + 2 * kViewPageSize, 10, first},
      {viewed + 2 * kViewPageSize, 10, "view"},
  });

  // A sixteenth of the view read through the file is a walk: the view answers at once after it.
  const std::int32_t walk = 100 * kViewPageSize;
  EXPECT_EQ(first, source(walk, view.PagesToWalk() * kViewPageSize));
  check(
      {{walk + view.PagesToWalk() * kViewPageSize, 10, "view"}, {300 * kViewPageSize, 10, "view"}});

  // Released, the view forgets them.
  view.Release();
  ASSERT_EQ(Expected(10, 'g', viewed / 4 - 10), Read(length - 10, 10));  // maps the file anew
  check({{100, 10, first}, {100, 10, "view"}});
  CloseFile(decoy);
}

INSTANTIATE_TEST_SUITE_P(FirstReads, FileReadViewTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "ThroughTheFile" : "FromTheView";
                         });

}  // namespace
