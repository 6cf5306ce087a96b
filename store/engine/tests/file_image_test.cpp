// The item file's image in memory against the file itself: random inserts and removes on a
// few chains, writes in place, writes through another handle (as another program makes them)
// and reopenings; after every step the image holds exactly the file's bytes, and each chain
// walked through the store (from the image) is the chain read straight from those bytes.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

#include "store/engine/file_image.h"
#include "store/engine/tests/item_file_fixture.h"

namespace {

// The chain from head, following the links in the file's bytes.
std::vector<ChainItem> ChainInBytes(const std::string& bytes, std::int32_t head) {
  std::vector<ChainItem> items;
  for (std::int32_t at = head; at != kNoChain && items.size() < 10000;) {
    ChainRecordHeader header;
    TestFixed fixed;
    std::memcpy(&header, bytes.data() + at, sizeof header);
    std::memcpy(&fixed, bytes.data() + at + 8, sizeof fixed);
    items.push_back({fixed.id, bytes.substr(at + 8 + sizeof fixed, header.textLength), at});
    at = header.next;
  }
  return items;
}

class FileImageTest : public ItemFileTest {};

TEST_F(FileImageTest, TheImageHoldsTheFileThroughRandomWritesAndReopening) {
  constexpr int kDays[] = {3, 40, 41, 900};
  std::mt19937 random(11);
  std::map<int, std::vector<std::int32_t>> stored;  // ids by day
  IdStore store;
  for (int step = 0; step < 700; ++step) {
    int day = kDays[random() % 4];
    std::vector<std::int32_t>& ids = stored[day];
    int kind = static_cast<int>(random() % 20);
    if (kind < 10 || ids.empty()) {
      std::int32_t id = static_cast<std::int32_t>(random() % 100000);
      TestFixed fixed{id, step, 0};
      std::string text(random() % 60, static_cast<char>('a' + step % 26));
      ASSERT_EQ(store.InsertIntoDaySlot(day, DayField::Todo, &fixed, text.data(),
                                        static_cast<std::int32_t>(text.size()), kChainAllowEqual),
                1);
      ids.push_back(id);
    } else if (kind < 15) {
      std::size_t which = random() % ids.size();
      ASSERT_EQ(store.RemoveFromDaySlot(day, DayField::Todo, &ids[which]), 1);
      ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(which));
    } else {
      std::vector<ChainItem> chain = WalkChain(store, DayHead(day, DayField::Todo));
      std::int32_t value = -step;
      std::int32_t at = chain[random() % chain.size()].position + 8 + 4;
      if (kind < 18) {  // in place, through the store's own handle
        ASSERT_EQ(positioned_io::WriteAt(ItemFileHandle(), at, &value, sizeof value), 1);
      } else {  // through a handle of its own, lengthening the file as another program may
        FileHandle other = OpenExistingFile(ItemPath(), kAccessReadWrite, kShareReadWrite);
        ASSERT_NE(other, kNoFile);
        std::int32_t end = GetFileLength(other);
        char tail[24] = {};
        EXPECT_EQ(positioned_io::WriteAt(other, at, &value, sizeof value), 1);
        EXPECT_EQ(positioned_io::WriteAt(other, end, tail, sizeof tail), 1);
        CloseFile(other);
      }
    }
    if (step % 97 == 96) {
      ASSERT_NO_FATAL_FAILURE(Reopen());
      store.Attach();
    }

    ASSERT_EQ(CheckFileImage(ItemFileHandle()), 1) << "step " << step;
    std::string bytes = ReadWholeFile(ItemPath());
    const std::uint8_t* image =
        FileImageBytes(ItemFileHandle(), 0, static_cast<std::int32_t>(bytes.size()));
    ASSERT_NE(image, nullptr) << "step " << step;
    ASSERT_EQ(std::memcmp(image, bytes.data(), bytes.size()), 0) << "step " << step;
    ASSERT_EQ(FileImageBytes(ItemFileHandle(), 0, static_cast<std::int32_t>(bytes.size()) + 1),
              nullptr);
    for (int d : kDays) {
      std::int32_t head = DayHead(d, DayField::Todo);
      std::vector<ChainItem> walked = WalkChain(store, head);
      ASSERT_EQ(walked, ChainInBytes(bytes, head)) << "step " << step << ", day " << d;
      ASSERT_EQ(walked.size(), stored[d].size()) << "step " << step << ", day " << d;
    }
  }
}

}  // namespace
