// A workload of inserts and removes on several chains runs once for every N at which the
// Nth file operation fails (or writes short). Every failure must be reported, must leave its
// chain as it was, and the work after it must go on; after reopening, the chains hold
// exactly what the successful operations stored, and no hole of the free-space map overlaps
// a stored record.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "store/engine/tests/chain_workload.h"

using namespace chain_workload;

namespace {

class ChainStoreFaultTest : public ItemFileTest {
 protected:
  // Runs the workload; with checks on, every result is compared with the model.
  void Run(const std::vector<Op>& ops, Model* models, bool check) {
    IdStore store;
    for (std::size_t i = 0; i < ops.size(); ++i) {
      const Op& op = ops[i];
      const Slot& slot = kSlots[op.slot];
      Model& model = models[op.slot];
      bool present = model.count(op.id) != 0;
      bool firedBefore = FileFaultFired();
      TestFixed fixed{op.id, op.id, 0};
      int result, expected;
      if (op.kind == OpKind::Remove) {
        result = store.RemoveFromDaySlot(slot.dayIndex, slot.field, &op.id);
        expected = present ? 1 : -1;
      } else {
        int mode = op.kind == OpKind::Insert ? kChainAllowEqual : kChainRefuseEqual;
        result = store.InsertIntoDaySlot(slot.dayIndex, slot.field, &fixed, op.text.data(),
                                         static_cast<std::int32_t>(op.text.size()), mode);
        expected = op.kind == OpKind::Insert ? 1 : present ? kChainEqualKeyRefused : 1;
      }
      bool failedHere = FileFaultFired() && !firedBefore;
      if (check) {
        ASSERT_EQ(result, failedHere ? -1 : expected) << "operation " << i;
        ASSERT_FALSE(store.ChainDamaged()) << "operation " << i;
      }
      if (result == 1 && op.kind == OpKind::Remove) model.erase(op.id);
      if (result == 1 && op.kind != OpKind::Remove) model[op.id] = op.text;
    }
  }

  void CheckStoredState(const std::string& databaseFolder, const Model* models) {
    CloseItemFile();
    ASSERT_EQ(OpenItemFile(databaseFolder), 1);
    std::vector<ChainItem> chains[kSlotCount];
    ASSERT_NO_FATAL_FAILURE(ReadChains(chains, MapPairs()));
    for (int s = 0; s < kSlotCount; ++s) ASSERT_EQ(chains[s], Expected(models[s])) << "slot " << s;
  }

  // Counts the file operations of the workload, then runs it once for every N, or for N in
  // even steps when that would take more than maxRuns runs.
  void Sweep(FaultMode mode, int opCount, int safeFlush, int maxRuns) {
    std::vector<Op> ops = MakeWorkload(opCount);
    SetSafeFlush(safeFlush);
    Model models[kSlotCount];
    ArmFileFault(1 << 30, mode);
    Run(ops, models, false);
    int total = FileFaultOperationCount();
    DisarmFileFault();
    ASSERT_GT(total, 0);
    int step = std::max(1, total / maxRuns);
    for (int nth = 1; nth <= total; nth += step) {
      TestFolder folder("sweep");
      CloseItemFile();
      ASSERT_EQ(OpenItemFile(folder.path()), 1);
      Model runModels[kSlotCount];
      ArmFileFault(nth, mode);
      Run(ops, runModels, true);
      ASSERT_TRUE(FileFaultFired()) << nth;
      DisarmFileFault();
      CheckStoredState(folder.path(), runModels);
      if (HasFatalFailure()) {
        ADD_FAILURE() << "with operation " << nth << " of " << total << " failing";
        return;
      }
      CloseItemFile();
    }
    ASSERT_EQ(OpenItemFile(folder_.path()), 1);
  }
};

// Safe flush off keeps the long sweeps fast; flush failures have their own short sweep.
TEST_F(ChainStoreFaultTest, EveryFailedOperationIsReportedAndLosesNothing) {
  Sweep(FaultMode::FailOperation, 300, 0, 300);
}

TEST_F(ChainStoreFaultTest, EveryShortWriteIsReportedAndLosesNothing) {
  Sweep(FaultMode::ShortWrite, 300, 0, 300);
}

TEST_F(ChainStoreFaultTest, FailedFlushesAreReportedAndUndone) {
  Sweep(FaultMode::FailOperation, 16, 1, 1000);
}

}  // namespace
