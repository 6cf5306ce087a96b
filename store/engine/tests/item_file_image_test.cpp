// Chain walks read the item file's image in memory; the file on the disk is the truth. Random
// inserts and removes on several chains, some of them failing or writing short, and reopens:
// after every step the walks must find what a plain record-by-record walk over the file's
// bytes finds, and no byte the image holds may differ from the file.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "store/engine/item_file_image.h"
#include "store/engine/tests/chain_workload.h"

using namespace chain_workload;

namespace {

// The chain from the day entry's head, read straight from the file's bytes.
std::vector<ChainItem> PlainWalk(const std::string& file, const Slot& slot) {
  std::vector<ChainItem> items;
  auto int32At = [&](std::size_t at) {
    std::int32_t value;
    std::memcpy(&value, file.data() + at, sizeof value);
    return value;
  };
  std::size_t entry = static_cast<std::size_t>(slot.dayIndex) * kDayIndexEntrySize;
  std::int32_t position = int32At(entry + static_cast<std::size_t>(slot.field));
  while (position != kNoChain && items.size() < 1000) {
    auto at = static_cast<std::size_t>(position);
    std::int32_t next = int32At(at);
    std::int32_t textLength = int32At(at + 4);
    std::size_t textAt = at + 8 + sizeof(TestFixed);
    if (textLength < 0 || textAt + static_cast<std::size_t>(textLength) > file.size()) break;
    items.push_back(
        {int32At(at + 8), file.substr(textAt, static_cast<std::size_t>(textLength)), position});
    position = next;
  }
  return items;
}

class ItemFileImageTest : public ItemFileTest {
 protected:
  // The walks first, so that they read pages in the order the work left them; the whole image
  // only now and then, as reading it brings every page in.
  void ExpectImageAgreesWithFile(int step, bool wholeImage) {
    std::string file = ReadWholeFile(ItemPath());
    IdStore store;
    for (const Slot& slot : kSlots) {
      ASSERT_EQ(WalkChain(store, DayHead(slot.dayIndex, slot.field)), PlainWalk(file, slot))
          << "step " << step << " day " << slot.dayIndex;
      ASSERT_FALSE(store.ChainDamaged()) << step;
    }
    FileHandle handle = ItemFileHandle();
    std::int64_t length = ItemFileImageLength(handle);
    ASSERT_GE(length, kFirstChainPosition) << step;
    ASSERT_LE(length, static_cast<std::int64_t>(file.size())) << step;
    if (!wholeImage) return;
    std::string image(static_cast<std::size_t>(length), '\0');
    ASSERT_EQ(ReadItemFileImage(handle, 0, image.data(), static_cast<std::int32_t>(length)), 1);
    ASSERT_TRUE(image == file.substr(0, image.size())) << "step " << step;
  }
};

TEST_F(ItemFileImageTest, WalksFindWhatTheFileHoldsThroughFailuresAndReopens) {
  SetSafeFlush(0);
  std::mt19937 random(68);
  std::vector<Op> ops = MakeWorkload(400);
  IdStore store;
  for (std::size_t i = 0; i < ops.size(); ++i) {
    const Op& op = ops[i];
    const Slot& slot = kSlots[op.slot];
    // One step in five fails one of its first file operations or writes short.
    if (random() % 5 == 0)
      ArmFileFault(1 + static_cast<int>(random() % 4),
                   random() % 2 ? FaultMode::FailOperation : FaultMode::ShortWrite);
    TestFixed fixed{op.id, op.id, 0};
    if (op.kind == OpKind::Remove)
      store.RemoveFromDaySlot(slot.dayIndex, slot.field, &op.id);
    else
      store.InsertIntoDaySlot(slot.dayIndex, slot.field, &fixed, op.text.data(),
                              static_cast<std::int32_t>(op.text.size()), kChainRefuseEqual);
    DisarmFileFault();
    ASSERT_NO_FATAL_FAILURE(ExpectImageAgreesWithFile(static_cast<int>(i), i % 8 == 7));
    if (i % 100 == 99) {
      ASSERT_NO_FATAL_FAILURE(Reopen());
      store.Attach();
    }
  }
}

}  // namespace
