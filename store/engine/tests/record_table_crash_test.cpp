// Crash sweep over a record table with two indexes: inserts, deletes and updates, with the
// table closed and opened again now and then. After a crash at any file operation the table
// must open with every change that was reported done, none that failed, every record whole
// and reached once through each index; a second crash while it recovers (an index being
// rebuilt) must lose nothing either.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>

#include "platform/file_io.h"
#include "store/engine/record_table.h"
#include "testsupport/crash_sweep.h"

namespace {

#pragma pack(push, 1)
struct Item {
  std::int32_t id;        // index 1, unique
  char name[16];          // index 2, equal names allowed
  std::int32_t version;   // how often the record was rewritten
  std::uint8_t body[40];  // a pattern of id and version, so that a torn record shows
};
#pragma pack(pop)
static_assert(sizeof(Item) == 64);
static_assert(offsetof(Item, name) == 4);

Item MakeItem(std::int32_t id, std::int32_t version) {
  Item item{};
  item.id = id;
  std::snprintf(item.name, sizeof item.name, "n%d", (id * 7 + version) % 13);
  item.version = version;
  for (std::size_t i = 0; i < sizeof item.body; ++i)
    item.body[i] = static_cast<std::uint8_t>(id * 31 + version * 17 + static_cast<int>(i));
  return item;
}

using Model = std::map<std::int32_t, std::int32_t>;  // id -> version

struct Step {
  enum Kind { Insert, Delete, Update, Reopen } kind;
  std::int32_t id;
};

// About 240 steps: ids inserted in mixed order, deletes and updates of stored ones, the table
// closed and opened again every 40 steps.
std::vector<Step> MakeSteps() {
  std::vector<Step> steps;
  std::vector<std::int32_t> live;
  std::uint32_t seed = 77;
  auto next = [&seed](std::uint32_t range) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % range;
  };
  for (int i = 1; i <= 240; ++i) {
    std::uint32_t pick = next(10);
    if (i % 40 == 0) {
      steps.push_back({Step::Reopen, 0});
    } else if (pick < 2 && live.size() > 4) {
      std::size_t at = next(static_cast<std::uint32_t>(live.size()));
      steps.push_back({Step::Delete, live[at]});
      live.erase(live.begin() + static_cast<std::ptrdiff_t>(at));
    } else if (pick < 4 && !live.empty()) {
      steps.push_back({Step::Update, live[next(static_cast<std::uint32_t>(live.size()))]});
    } else {
      std::int32_t id = static_cast<std::int32_t>(i * 37 % 1009);
      steps.push_back({Step::Insert, id});
      live.push_back(id);
    }
  }
  return steps;
}

// trustIndexes as after a clean close: the index files are read on demand and marked open by
// the first change.
bool OpenTable(RecordTable& table, const std::string& folder, bool trustIndexes = false) {
  if (table.Open(JoinPath(folder, "items.fl"), sizeof(Item)) != 0) return false;
  table.TrustIndexFiles(trustIndexes);
  return table.AddIndex(1, JoinPath(folder, "items.i1"), 0, 4, CompareKeyInt, 1) == 0 &&
         table.AddIndex(2, JoinPath(folder, "items.i2"), 4, 16, CompareKeyText, 0) == 0;
}

// Applies one step to the table; true when it was reported done.
bool Apply(RecordTable& table, const Step& step, Model& model) {
  int result = -1;
  if (step.kind == Step::Insert) {
    Item item = MakeItem(step.id, 0);
    table.SelectIndex(1);
    result = table.Insert(&item, 1);
    if (result == 0) model[step.id] = 0;
  } else if (step.kind == Step::Delete) {
    Item key = MakeItem(step.id, 0);
    table.SelectIndex(1);
    result = table.Delete(&key);
    if (result == 0) model.erase(step.id);
  } else {
    Item old = MakeItem(step.id, 0);
    Item fresh = MakeItem(step.id, model[step.id] + 1);
    table.SelectIndex(1);  // the new name moves the record in index 2
    result = table.Update(&old, &fresh, 0);
    if (result == 0) model[step.id] = fresh.version;
  }
  return result == 0;
}

// The table as the ids it holds, each record read whole through both indexes; fails the test
// on a torn record or a record reached twice.
Model ReadBack(RecordTable& table) {
  Model found;
  std::set<std::int32_t> numbers;
  Item item{};
  EXPECT_EQ(table.SelectIndex(1), 0);
  for (int r = table.First(&item); r == 0; r = table.Next() >= 0 ? table.ReadCurrent(&item) : -1) {
    Item expected = MakeItem(item.id, item.version);
    EXPECT_EQ(std::memcmp(&item, &expected, sizeof item), 0) << "record " << item.id << " torn";
    EXPECT_TRUE(numbers.insert(table.CurrentRecordNumber()).second)
        << "record number " << table.CurrentRecordNumber() << " reached twice";
    EXPECT_TRUE(found.emplace(item.id, item.version).second) << "id " << item.id << " twice";
  }
  std::set<std::int32_t> byName;
  EXPECT_EQ(table.SelectIndex(2), 0);
  for (int r = table.First(&item); r == 0; r = table.Next() >= 0 ? table.ReadCurrent(&item) : -1) {
    EXPECT_TRUE(byName.insert(table.CurrentRecordNumber()).second);
    EXPECT_EQ(found.count(item.id), 1u) << "index 2 reaches id " << item.id;
  }
  EXPECT_EQ(byName, numbers) << "both indexes reach the same records";
  return found;
}

class RecordTableCrashTest : public ::testing::Test {
 protected:
  void SetUp() override { previousFlush_ = SetSafeFlush(0); }
  void TearDown() override { SetSafeFlush(previousFlush_); }
  int previousFlush_ = 1;
};

TEST_F(RecordTableCrashTest, ARestartFindsEveryReportedChangeAndNothingTorn) {
  const std::vector<Step> steps = MakeSteps();
  // What the last run reported done, and the same with the step the crash cut short done whole.
  Model done, whole;
  auto run = [&](const std::string& folder) {
    done.clear();
    whole.clear();
    auto table = std::make_unique<RecordTable>();
    if (!OpenTable(*table, folder)) return;  // the crash came while opening
    for (const Step& step : steps) {
      whole = done;
      if (step.kind == Step::Insert) whole[step.id] = 0;
      if (step.kind == Step::Delete) whole.erase(step.id);
      if (step.kind == Step::Update) ++whole[step.id];
      if (step.kind == Step::Reopen) {
        const bool clean = table->Close();
        if (CrashHappened() || !OpenTable(*table, folder, clean)) return;
        continue;
      }
      bool ok = Apply(*table, step, done);
      if (CrashHappened()) return;
      EXPECT_TRUE(ok) << "a step failed without a crash";
    }
  };
  auto check = [&](const std::string& folder, int nth) {
    // A second crash part-way through the first restart, at a point that varies with N.
    RunWithCrashAt(1 + nth * 13 % 40, [&] {
      RecordTable table;
      if (OpenTable(table, folder)) {
        Item item = MakeItem(5000, 0);
        table.SelectIndex(1);
        table.Insert(&item, 1);
      }
    });
    RecordTable table;
    ASSERT_TRUE(OpenTable(table, folder));
    Model found = ReadBack(table);
    found.erase(5000);  // the insert cut short by the second crash may go either way
    EXPECT_TRUE(found == done || found == whole)
        << found.size() << " records found, " << done.size() << " reported stored";
    // The table goes on working: new records take numbers no stored record holds.
    for (std::int32_t id = 6000; id < 6020; ++id) {
      Item item = MakeItem(id, 0);
      table.SelectIndex(1);
      ASSERT_EQ(table.Insert(&item, 1), 0);
      found[id] = 0;
    }
    table.Close();
    ASSERT_TRUE(OpenTable(table, folder));
    Model again = ReadBack(table);
    again.erase(5000);
    EXPECT_EQ(again, found);
  };
  CrashSweepResult result = SweepCrashes("record table", 220, run, check);
  EXPECT_GE(result.crashPoints, 40);
}

}  // namespace
