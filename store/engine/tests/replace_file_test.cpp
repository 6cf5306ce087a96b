#include "store/engine/replace_file.h"

#include <gtest/gtest.h>

#include "platform/fault_injection.h"
#include "platform/file_io.h"
#include "testsupport/crash_sweep.h"
#include "testsupport/test_folder.h"

namespace {

const std::string kOld = "the old contents";
const std::string kNew = "the new contents, longer than the old";

bool Replace(const std::string& path) {
  return ReplaceFileContents(path, kNew.data(), static_cast<std::int32_t>(kNew.size()));
}

// Each file operation of a replacement fails once in turn: the answer tells the truth, a
// failure leaves the old file whole and no temporary file behind.
TEST(ReplaceFileContents, AnyFailedStepKeepsTheOldFileWhole) {
  int failures = 0;
  bool fired = true;
  for (int nth = 1; fired; ++nth) {
    TestFolder folder;
    std::string path = folder.File("data.bin");
    ASSERT_TRUE(WriteWholeFile(path, kOld));
    ArmFileFault(nth, FaultMode::FailOperation);
    bool replaced = Replace(path);
    fired = FileFaultFired();
    DisarmFileFault();
    EXPECT_EQ(ReadWholeFile(path), replaced ? kNew : kOld) << "failing operation " << nth;
    EXPECT_FALSE(NameExists(path + ".new")) << "failing operation " << nth;
    failures += replaced ? 0 : 1;
  }
  EXPECT_GE(failures, 5) << "create, write, flush, close and rename each fail once";
}

TEST(ReplaceFileContents, ACrashLeavesTheOldFileOrTheNewOneWhole) {
  CrashSweepResult result = SweepCrashes(
      "file replacement", 100,
      [](const std::string& folder) {
        std::string path = JoinPath(folder, "data.bin");
        if (!WriteWholeFile(path, kOld)) return;
        Replace(path);
      },
      [](const std::string& folder, int) {
        std::string found = ReadWholeFile(JoinPath(folder, "data.bin"));
        if (found.empty()) return;  // the crash came before the old file was written
        EXPECT_TRUE(found == kOld || found == kNew) << found;
      });
  EXPECT_GE(result.crashPoints, 5);
}

}  // namespace
