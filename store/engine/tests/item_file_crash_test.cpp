// Crash sweep over the item file: its creation, then inserts and removes on four chains with
// the file closed and opened again now and then. After a crash at any file operation (and a
// second one while the next start opens the file and stores a record) the chains hold what
// was reported stored, each record whole and on one chain only, no hole of the free-space
// map overlaps a record, and new records go on landing in free space.
#include <gtest/gtest.h>

#include "store/engine/tests/chain_workload.h"
#include "testsupport/crash_sweep.h"

using namespace chain_workload;

namespace {

class ItemFileCrashTest : public ItemFileTest {
 protected:
  // Applies one operation; the model follows what was reported done.
  static void Apply(IdStore& store, const Op& op, Model& model) {
    const Slot& slot = kSlots[op.slot];
    if (op.kind == OpKind::Remove) {
      if (store.RemoveFromDaySlot(slot.dayIndex, slot.field, &op.id) == 1) model.erase(op.id);
      return;
    }
    TestFixed fixed{op.id, op.id, 0};
    int mode = op.kind == OpKind::Insert ? kChainAllowEqual : kChainRefuseEqual;
    if (store.InsertIntoDaySlot(slot.dayIndex, slot.field, &fixed, op.text.data(),
                                static_cast<std::int32_t>(op.text.size()), mode) == 1)
      model[op.id] = op.text;
  }
};

TEST_F(ItemFileCrashTest, ARestartFindsEveryReportedRecordOnceAndWhole) {
  CloseItemFile();
  const int previousFlush = SetSafeFlush(0);
  const std::vector<Op> ops = MakeWorkload(240);
  // What was reported stored, and the same with the step the crash cut short done in full.
  Model done[kSlotCount], whole[kSlotCount];
  auto run = [&](const std::string& folder) {
    for (Model& model : done) model.clear();
    for (Model& model : whole) model.clear();
    OpenItemFile(folder);
    IdStore store;
    for (std::size_t i = 0; i < ops.size() && !CrashHappened(); ++i) {
      std::copy(std::begin(done), std::end(done), std::begin(whole));
      Model& wholeModel = whole[ops[i].slot];
      if (ops[i].kind == OpKind::Remove) wholeModel.erase(ops[i].id);
      if (ops[i].kind == OpKind::Insert) wholeModel[ops[i].id] = ops[i].text;
      if (ops[i].kind == OpKind::InsertRefused) wholeModel.emplace(ops[i].id, ops[i].text);
      if (i % 80 == 79) {
        CloseItemFile();
        OpenItemFile(folder);
        store.Attach();
      }
      Apply(store, ops[i], done[ops[i].slot]);
    }
  };
  auto check = [&](const std::string& folder, int nth) {
    CloseItemFile();  // what the crashed run held is dropped
    const std::string restartText = "restart";
    RunWithCrashAt(1 + nth * 13 % 40, [&] {
      OpenItemFile(folder);
      IdStore store;
      TestFixed fixed{-7, 0, 0};
      store.InsertIntoDaySlot(kSlots[0].dayIndex, kSlots[0].field, &fixed, restartText.data(),
                              static_cast<std::int32_t>(restartText.size()), kChainAllowEqual);
    });
    CloseItemFile();
    ASSERT_EQ(OpenItemFile(folder), 1);
    EXPECT_EQ(DayHead(kVersionStampDaySlot, DayField::Special), kCurrentDataVersion);
    std::vector<ChainItem> chains[kSlotCount];
    ASSERT_NO_FATAL_FAILURE(ReadChains(chains, MapPairs()));
    if (!chains[0].empty() && chains[0].back().id == -7) chains[0].pop_back();
    for (int s = 0; s < kSlotCount; ++s) {
      EXPECT_TRUE(chains[s] == Expected(done[s]) || chains[s] == Expected(whole[s]))
          << "slot " << s << ": " << chains[s].size() << " records, " << done[s].size()
          << " reported stored; found " << ::testing::PrintToString(chains[s]) << " expected "
          << ::testing::PrintToString(Expected(done[s])) << " or "
          << ::testing::PrintToString(Expected(whole[s]));
    }
    // Work goes on in the recovered file: new records never overlap stored ones.
    IdStore store;
    for (std::int32_t id = 20000; id < 20030; ++id) {
      TestFixed fixed{id, id, 0};
      std::string text(static_cast<std::size_t>(id % 37), 'r');
      ASSERT_EQ(store.InsertIntoDaySlot(kSlots[id % kSlotCount].dayIndex,
                                        kSlots[id % kSlotCount].field, &fixed, text.data(),
                                        static_cast<std::int32_t>(text.size()), kChainAllowEqual),
                1);
    }
    ASSERT_NO_FATAL_FAILURE(ReadChains(chains, MapPairs()));
    CloseItemFile();
  };
  CrashSweepResult result = SweepCrashes("item file and chains", 220, run, check);
  EXPECT_GE(result.crashPoints, 40);
  SetSafeFlush(previousFlush);
  ASSERT_EQ(OpenItemFile(folder_.path()), 1);
}

}  // namespace
