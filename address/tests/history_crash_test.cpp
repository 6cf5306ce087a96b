// Crash sweep over the contact history "adrhistory.ah": entries added for two contacts, one
// deleted, the file compacted, another added and a contact's whole history deleted. After a
// crash at any file operation the next start finds every step that had ended, the step in
// flight whole or absent (entry by entry), the type table whole, and the history takes new
// entries again.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "address/contact_history.h"
#include "platform/file_io.h"
#include "store/engine/database_paths.h"
#include "store/engine/unique_ids.h"
#include "testsupport/crash_sweep.h"

namespace {

constexpr std::int32_t kAnn = 40, kBob = 41;
using Entries = std::set<std::pair<std::int32_t, std::string>>;

HistoryRecord Entry(const char* details) {
  HistoryRecord record{};
  std::strcpy(record.type, "Call completed");
  record.month = 4, record.day = 15, record.year = 2003, record.hour = 9, record.halfOfDay = 1;
  std::strcpy(record.details, details);
  return record;
}

// The live entries of both contacts as the next start reads them.
Entries ReadEntries() {
  Entries found;
  for (std::int32_t address : {kAnn, kBob}) {
    LoadAddressHistory(address);
    int count = 0;
    HistoryRecord* loaded = GetLoadedHistory(&count);
    for (int i = 0; i < count; ++i)
      found.emplace(std::int32_t{loaded[i].addressId}, loaded[i].details);
  }
  return found;
}

// The workload's steps, each with what the history holds once it has ended.
struct Step {
  bool (*run)();
  Entries after;
};

bool Insert(std::int32_t address, const char* details) {
  HistoryRecord record = Entry(details);
  return InsertHistoryRecord(&record, address) == 1;
}

bool DeleteEntry(const char* details) {
  LoadAddressHistory(kAnn);
  int count = 0;
  HistoryRecord* loaded = GetLoadedHistory(&count);
  for (int i = 0; i < count; ++i)
    if (std::strcmp(loaded[i].details, details) == 0)
      return DeleteHistoryRecord(loaded[i].uniqueId) == 1;
  return false;
}

const std::vector<Step>& Steps() {
  static const std::vector<Step> steps = {
      {[] { return Insert(kAnn, "one"); }, {{kAnn, "one"}}},
      {[] { return Insert(kBob, "two"); }, {{kAnn, "one"}, {kBob, "two"}}},
      {[] { return Insert(kAnn, "three"); }, {{kAnn, "one"}, {kBob, "two"}, {kAnn, "three"}}},
      {[] { return DeleteEntry("one"); }, {{kBob, "two"}, {kAnn, "three"}}},
      {[] { return CompactHistoryFile() == 2; }, {{kBob, "two"}, {kAnn, "three"}}},
      {[] { return Insert(kBob, "four"); }, {{kBob, "two"}, {kAnn, "three"}, {kBob, "four"}}},
      {[] { return DeleteAddressHistory(kBob) == 2; }, {{kAnn, "three"}}},
  };
  return steps;
}

int g_stepsEnded = 0;

class HistoryCrashTest : public ::testing::Test {
 protected:
  void TearDown() override {
    CloseHistory();
    SetDatabaseFolder("");
  }
};

TEST_F(HistoryCrashTest, EveryStepIsWholeOrAbsentAfterACrash) {
  auto run = [](const std::string& folder) {
    g_stepsEnded = 0;
    SetDatabaseFolder(folder);
    OpenUniqueIds(JoinPath(folder, "unique.fl"));
    if (CrashHappened() || InitHistory() != 1) return;
    for (const Step& step : Steps()) {
      bool ended = step.run();
      if (CrashHappened()) break;
      ASSERT_TRUE(ended) << "step " << g_stepsEnded + 1 << " failed without a crash";
      ++g_stepsEnded;
    }
    CloseHistory();
  };
  auto check = [](const std::string& folder, int) {
    CloseHistory();
    SetDatabaseFolder(folder);
    ASSERT_EQ(OpenUniqueIds(JoinPath(folder, "unique.fl")), 1);
    ASSERT_EQ(InitHistory(), 1);
    HistoryTypeSlot types[kHistoryTypeCount];
    EXPECT_EQ(ReadHistoryTypes(types), kHistoryDefaultTypeCount) << "the type table is whole";
    Entries found = ReadEntries();
    const Entries ended = g_stepsEnded == 0 ? Entries{} : Steps()[g_stepsEnded - 1].after;
    const Entries* inFlight =
        g_stepsEnded < static_cast<int>(Steps().size()) ? &Steps()[g_stepsEnded].after : nullptr;
    // Each entry of the step in flight is whole or absent (a contact's history is marked
    // deleted entry by entry).
    const Entries& next = inFlight ? *inFlight : ended;
    for (const auto& entry : found)
      EXPECT_TRUE(ended.count(entry) || next.count(entry)) << entry.second << " was never stored";
    for (const auto& entry : ended)
      EXPECT_TRUE(found.count(entry) || !next.count(entry))
          << entry.second << " is lost; " << g_stepsEnded << " steps had ended";
    // The history goes on: a new entry is stored and read back.
    ASSERT_TRUE(Insert(kAnn, "after"));
    EXPECT_EQ(ReadEntries().count({kAnn, "after"}), 1u);
  };
  CrashSweepResult result =
      SweepCrashes("contact history", 150, run, check, CrashModel::kProcessTornWrites);
  EXPECT_GE(result.crashPoints, 40);
  // With safe flushing on, as shipped, the history keeps its steps when the power goes.
  ASSERT_EQ(GetSafeFlush(), 1);
  result = SweepCrashes("contact history", 100, run, check, CrashModel::kPowerLoss);
  EXPECT_GE(result.crashPoints, 40);
}

}  // namespace
