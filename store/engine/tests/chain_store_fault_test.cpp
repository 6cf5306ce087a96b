// A workload of inserts and removes on several chains runs once for every N at which the
// Nth file operation fails (or writes short). Every failure must be reported, must leave its
// chain as it was, and the work after it must go on; after reopening, the chains hold
// exactly what the successful operations stored, and no hole of the free-space map overlaps
// a stored record.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "store/engine/tests/item_file_fixture.h"

namespace {

struct Slot {
  int dayIndex;
  DayField field;
};
constexpr Slot kSlots[] = {{100, DayField::Calendar},
                           {100, DayField::Special},
                           {2562 - 1, DayField::Todo},
                           {15371, DayField::Planner}};
constexpr int kSlotCount = 4;

enum class OpKind { Insert, InsertRefused, Remove };
struct Op {
  OpKind kind;
  int slot;
  std::int32_t id;
  std::string text;
};

// A fixed pseudo-random list: ids in mixed order (records go first, last and between),
// texts of 0 to 40 bytes (holes of many sizes), removes of earlier inserts, and inserts of
// an id that is stored already, refused.
std::vector<Op> MakeWorkload(int count) {
  std::uint32_t seed = 2024;
  auto next = [&seed](std::uint32_t range) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % range;
  };
  std::vector<Op> ops;
  std::vector<std::pair<int, std::int32_t>> live;
  for (int i = 0; i < count; ++i) {
    std::uint32_t pick = next(10);
    if (pick == 0 && !live.empty()) {
      auto [slot, id] = live[next(static_cast<std::uint32_t>(live.size()))];
      ops.push_back({OpKind::InsertRefused, slot, id, "again"});
    } else if (pick <= 3 && live.size() > 3) {
      std::size_t at = next(static_cast<std::uint32_t>(live.size()));
      ops.push_back({OpKind::Remove, live[at].first, live[at].second, ""});
      live.erase(live.begin() + static_cast<std::ptrdiff_t>(at));
    } else {
      int slot = static_cast<int>(next(kSlotCount));
      std::int32_t id = static_cast<std::int32_t>((i + 1) * 7919 % 10007);
      std::string text(next(41), static_cast<char>('a' + i % 26));
      ops.push_back({OpKind::Insert, slot, id, text});
      live.push_back({slot, id});
    }
  }
  return ops;
}

using Model = std::map<std::int32_t, std::string, std::greater<>>;  // chain order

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
    IdStore store;
    std::vector<std::pair<std::int32_t, std::int32_t>> extents;  // records and holes
    for (int s = 0; s < kSlotCount; ++s) {
      std::vector<ChainItem> items = WalkChain(store, DayHead(kSlots[s].dayIndex, kSlots[s].field));
      ASSERT_FALSE(store.ChainDamaged()) << "slot " << s;
      std::vector<ChainItem> expected;
      for (const auto& [id, text] : models[s]) expected.push_back({id, text, 0});
      ASSERT_EQ(items, expected) << "slot " << s;
      for (const ChainItem& item : items)
        extents.push_back({item.position, 8 + 12 + static_cast<std::int32_t>(item.text.size())});
    }
    std::int32_t end = GetFileLength(ItemFileHandle());
    for (const FreeMapPair& pair : MapPairs())
      if (pair.size != 0) extents.push_back({pair.position, pair.size});
    std::sort(extents.begin(), extents.end());
    std::int32_t reached = kFirstChainPosition;
    for (const auto& [position, size] : extents) {
      ASSERT_GE(position, reached) << "a record or hole overlaps another at " << position;
      reached = position + size;
    }
    ASSERT_LE(reached, end);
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
