// Crash sweep over writing a report file over the last one: the file carries the report and
// the last parameters and font, so after a crash at any step (half a write landing, or the
// power going) the file at its name is the old report or the new one, byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "platform/file_io.h"
#include "store/engine/fixed_text.h"
#include "store/sections/report_file.h"
#include "testsupport/crash_sweep.h"
#include "testsupport/test_folder.h"

namespace {

// Writes a report of rows lines; false when the writer failed.
bool WriteReport(const std::string& path, const char* title, int rows) {
  ReportFile report;
  if (!report.Create(path)) return false;
  for (int i = 0; i < rows; ++i)
    if (!report.WriteRow(std::string(title) + "\t" + std::to_string(i) + "\r\n")) return false;
  ReportHeader header{};
  header.kind = 5234;
  CopyFixedText(header.title, title);
  header.rowCount = rows;
  return report.Finish(header) == kReportWritten;
}

std::string ReportPath(const std::string& folder) {
  return JoinPath(folder, "toremind.rpt");
}

TEST(ReportFileCrashTest, ACrashWhileWritingLeavesTheOldReportOrTheNewOne) {
  std::string before, after;
  {
    TestFolder folder{"report"};
    ASSERT_TRUE(WriteReport(ReportPath(folder.path()), "OLD", 3));
    before = ReadWholeFile(ReportPath(folder.path()));
    ASSERT_TRUE(WriteReport(ReportPath(folder.path()), "NEW", 40));
    after = ReadWholeFile(ReportPath(folder.path()));
    ASSERT_NE(before, after);
  }
  auto prepare = [](const std::string& folder) {
    ASSERT_TRUE(WriteReport(ReportPath(folder), "OLD", 3));
  };
  auto run = [](const std::string& folder) { WriteReport(ReportPath(folder), "NEW", 40); };
  auto check = [&](const std::string& folder, int) {
    const std::string found = ReadWholeFile(ReportPath(folder));
    EXPECT_TRUE(found == before || found == after) << found.size() << " bytes";
    // The next report is written over what the crash left.
    ASSERT_TRUE(WriteReport(ReportPath(folder), "NEXT", 2));
  };
  for (CrashModel model : {CrashModel::kProcessTornWrites, CrashModel::kPowerLoss}) {
    const int flushBefore = SetSafeFlush(1);  // as shipped
    EXPECT_GE(SweepCrashes("report file", 60, run, check, model, prepare).crashPoints, 40);
    SetSafeFlush(flushBefore);
  }
}

}  // namespace
