// Shared set-up of the item file tests: a database folder with "organiz.fl" and
// "organiz.emp" open in the global day index and free-space map, fatal errors thrown.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/fatal.h"
#include "platform/fault_injection.h"
#include "platform/file_io.h"
#include "store/engine/chain_store.h"
#include "store/engine/heap_free_map.h"
#include "store/engine/item_file.h"
#include "store/engine/positioned_io.h"
#include "testsupport/test_folder.h"

class ItemFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(OpenItemFile(folder_.path()), 1); }
  void TearDown() override {
    DisarmFileFault();
    SetSafeFlush(1);
    CloseItemFile();
  }

  std::string ItemPath() const { return folder_.File("organiz.fl"); }
  std::string MapPath() const { return folder_.File("organiz.emp"); }

  // Appends bytes to the item file so that holes can be given back inside it.
  void GrowItemFile(std::int32_t bytes) {
    std::vector<char> filler(static_cast<size_t>(bytes), 'x');
    std::int32_t end = GetFileLength(ItemFileHandle());
    ASSERT_EQ(positioned_io::WriteAt(ItemFileHandle(), end, filler.data(), bytes), 1);
  }

  // The pairs of the free-space map file (the map is closed around the read: it is held
  // without sharing).
  std::vector<FreeMapPair> MapPairs() {
    HeapFreeMap& map = TheHeapFreeMap();
    std::string name = map.FileName();
    map.Close();
    std::string bytes = ReadWholeFile(name);
    map.Open(ItemFileHandle(), name);
    std::vector<FreeMapPair> pairs(bytes.size() / sizeof(FreeMapPair));
    if (!pairs.empty()) std::memcpy(pairs.data(), bytes.data(), pairs.size() * sizeof pairs[0]);
    return pairs;
  }

  void WriteMapPairs(const std::vector<FreeMapPair>& pairs) {
    HeapFreeMap& map = TheHeapFreeMap();
    map.Close();
    std::string bytes(reinterpret_cast<const char*>(pairs.data()), pairs.size() * sizeof pairs[0]);
    ASSERT_TRUE(WriteWholeFile(MapPath(), bytes));
    map.Open(ItemFileHandle(), MapPath());
  }

  void Reopen() {
    CloseItemFile();
    ASSERT_EQ(OpenItemFile(folder_.path()), 1);
  }

  TestFolder folder_{"itemfile"};
  ScopedHooks<FatalExitHooks> fatal_{kFatalExitThrows};
};

// A store of the shape most sections use: a 4-byte id as key, chained from the highest id to
// the lowest, and a few more bytes of fixed part.
#pragma pack(push, 1)
struct TestFixed {
  std::int32_t id;
  std::int32_t value;
  std::int32_t flags;
};
#pragma pack(pop)

class IdStore : public ChainStore {
 public:
  IdStore() { Attach(); }
  // On the item file that is open now.
  void Attach() { RecordSetInit(ItemFileHandle(), 4, sizeof(TestFixed)); }
  int Compare(const void* storedKey, const void* otherKey) override {
    return CompareIdsHighestFirst(storedKey, otherKey);
  }
};

// The records of a chain as (id, text) in chain order; stops at the end or on an error.
struct ChainItem {
  std::int32_t id;
  std::string text;
  std::int32_t position;
  bool operator==(const ChainItem& other) const { return id == other.id && text == other.text; }
};

inline std::vector<ChainItem> WalkChain(ChainStore& store, std::int32_t head) {
  std::vector<ChainItem> items;
  TestFixed fixed;
  for (int r = store.ReadFirst(head, &fixed, nullptr, kReadNoText); r == 1;
       r = store.ReadNext(&fixed, nullptr, kReadNoText)) {
    std::int32_t position = store.CurrentRecordOffset();
    ChainRecordHeader header;
    store.ReadRecord(position, &header, nullptr, nullptr, kReadNoText);
    std::string text(static_cast<size_t>(header.textLength), '\0');
    store.ReadRecord(position, &header, nullptr, text.data(), kReadWholeText);
    items.push_back({fixed.id, text, position});
  }
  return items;
}

inline std::int32_t DayHead(int dayIndex, DayField field) {
  DayIndexEntry entry;
  TheDayIndexTable().GetEntry(&entry, dayIndex);
  return GetDayField(entry, field);
}

inline void PrintTo(const ChainItem& item, std::ostream* out) {
  *out << item.id << ":\"" << item.text << "\"@" << item.position;
}
