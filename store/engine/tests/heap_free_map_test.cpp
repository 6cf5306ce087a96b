/*
 * Exercises the free-space map of the item file: holes are given back with SetEmptyPos, looked up
 * with GetNextEmptyPos and taken with GetEmptyPos, and the pairs that result are read back from
 * the map file itself. Where the order of the pairs matters, a test first writes a whole page of
 * them, since searches go through the map in that order. The later tests cover growth by a page,
 * damaged pairs, trace lines and file operations that fail.
 */
#include <gtest/gtest.h>

#include "store/engine/tests/item_file_fixture.h"

namespace {

constexpr std::int32_t P = kFirstChainPosition;  // the first position of the chain area

class HeapFreeMapTest : public ItemFileTest {
 protected:
  void SetUp() override {
    ItemFileTest::SetUp();
    // SetEmptyPos refuses a range past the end of the item file; the furthest hole used below ends
    // at P + 7010, inside these 8192 bytes.
    GrowItemFile(8192);
  }
  // The non-empty pairs, in map order.
  std::vector<FreeMapPair> Holes() {
    std::vector<FreeMapPair> holes;
    for (const FreeMapPair& pair : MapPairs())
      if (pair.size != 0) holes.push_back(pair);
    return holes;
  }
};

TEST(HeapFreeMapName, ReplacesTheExtensionOfTheFileName) {
  HeapFreeMap map;
  std::string name = "C:\\db\\organiz.fl";
  ASSERT_NE(map.MakeName(&name), nullptr);
  EXPECT_EQ(name, "C:\\db\\organiz.emp");
  EXPECT_EQ(map.FileName(), "C:\\db\\organiz.emp");
  // The only dot here belongs to the folder, so there is no extension to replace: the result is
  // null and the name stays as it was.
  name = "/tmp/a.b/organiz";
  EXPECT_EQ(map.MakeName(&name), nullptr);
  EXPECT_EQ(name, "/tmp/a.b/organiz");
}

// The exact fit wins even behind a larger hole: 100 passes over the 120 and takes the second pair.
// For 50 nothing fits exactly, so the front of the 120 goes and 70 bytes stay at P + 1050. 121
// fits nowhere and gets the end of the file, with both holes untouched.
TEST_F(HeapFreeMapTest, ExactFitThenFrontOfFirstLargerHoleThenEndOfFile) {
  const std::int32_t end = GetFileLength(ItemFileHandle());
  const FreeMapPair first{120, P + 1000}, second{100, P + 2000};
  struct Case {
    std::int32_t ask;
    std::int32_t position;
    std::vector<FreeMapPair> after;
  } cases[] = {
      {100, second.position, {first}},
      {50, first.position, {{70, first.position + 50}, second}},
      {120, first.position, {second}},
      {121, end, {first, second}},
  };
  for (const Case& c : cases) {
    // An empty page for every case, so that the two holes land in its first two pairs in this
    // order.
    WriteMapPairs(std::vector<FreeMapPair>(256, FreeMapPair{0, 0}));
    ASSERT_EQ(SetEmptyPos(first.position, first.size), 1);
    ASSERT_EQ(SetEmptyPos(second.position, second.size), 1);
    EXPECT_EQ(GetNextEmptyPos(c.ask), c.position) << c.ask;
    EXPECT_EQ(GetNextEmptyPos(c.ask), c.position) << "the look-ahead changes nothing";
    EXPECT_EQ(GetEmptyPos(c.ask), c.position) << c.ask;
    EXPECT_EQ(Holes(), c.after) << c.ask;
  }
  EXPECT_EQ(GetEmptyPos(0), -1);
}

TEST_F(HeapFreeMapTest, GivenBackSpaceJoinsOneNeighbour) {
  struct Case {
    const char* name;
    std::vector<FreeMapPair> before;
    FreeMapPair freed;
    std::vector<FreeMapPair> after;
  } cases[] = {
      {"after a hole", {{100, P}}, {50, P + 100}, {{150, P}}},
      {"before a hole", {{100, P + 100}}, {50, P + 50}, {{150, P + 50}}},
      {"between two: the first found only",
       {{100, P}, {100, P + 150}},
       {50, P + 100},
       {{150, P}, {100, P + 150}}},
      {"between two, later hole found first",
       {{100, P + 150}, {100, P}},
       {50, P + 100},
       {{150, P + 100}, {100, P}}},
      {"apart from every hole", {{100, P}}, {50, P + 200}, {{100, P}, {50, P + 200}}},
      {"nothing for size 0", {{100, P}}, {0, P + 100}, {{100, P}}},
  };
  for (const Case& c : cases) {
    std::vector<FreeMapPair> page(256, FreeMapPair{0, 0});
    // The place in the page decides which neighbour is found first, and only that one is joined;
    // the other stays a pair of its own even though it now touches the grown hole.
    std::copy(c.before.begin(), c.before.end(), page.begin());
    WriteMapPairs(page);
    EXPECT_EQ(SetEmptyPos(c.freed.position, c.freed.size), 1) << c.name;
    EXPECT_EQ(Holes(), c.after) << c.name;
  }
  // These 8 bytes end exactly at P, but a hole may not start before it.
  EXPECT_EQ(SetEmptyPos(P - 8, 8), -1) << "inside the day index";
  EXPECT_EQ(SetEmptyPos(GetFileLength(ItemFileHandle()) - 4, 8), -1) << "past the end";
}

TEST_F(HeapFreeMapTest, FullPageAppendsANewPageAndTakenPairsAreReused) {
  // Holes of 10 bytes at every 20 leave gaps, so none join and the 256 pairs of the page are all
  // used up.
  for (int i = 0; i < 256; ++i) ASSERT_EQ(SetEmptyPos(P + i * 20, 10), 1);
  EXPECT_EQ(MapPairs().size(), 256u);
  ASSERT_EQ(SetEmptyPos(P + 6000, 10), 1);
  std::vector<FreeMapPair> pairs = MapPairs();
  ASSERT_EQ(pairs.size(), 512u);
  EXPECT_EQ(pairs[256], (FreeMapPair{10, P + 6000}));
  for (int i = 257; i < 512; ++i) EXPECT_EQ(pairs[i].size, 0) << i;

  EXPECT_EQ(GetEmptyPos(10), P) << "the first exact fit";
  ASSERT_EQ(SetEmptyPos(P + 7000, 10), 1);
  EXPECT_EQ(MapPairs()[0], (FreeMapPair{10, P + 7000})) << "the emptied pair is taken first";
}

// Pairs of a damaged map that point outside the chain area are never handed out.
TEST_F(HeapFreeMapTest, DamagedPairsArePassedOver) {
  const std::int32_t end = GetFileLength(ItemFileHandle());
  std::vector<FreeMapPair> page(256, FreeMapPair{0, 0});
  page[0] = {100, 1000};      // inside the day index
  page[1] = {100, end - 50};  // past the end of the item file
  page[2] = {-100, P + 100};  // negative size
  page[3] = {100, P + 500};
  WriteMapPairs(page);
  EXPECT_EQ(GetEmptyPos(100), P + 500);
  // The one usable pair went to the call before, so this one falls through to the end of the file.
  EXPECT_EQ(GetEmptyPos(100), end);
}

TEST_F(HeapFreeMapTest, TraceLines) {
  // Static, so that the lambda can reach it without a capture.
  static std::vector<std::string> lines;
  lines.clear();
  HeapTraceSink previous = SetHeapTraceSink([](const char* line) { lines.push_back(line); });
  const std::int32_t end = GetFileLength(ItemFileHandle());
  SetEmptyPos(P + 8, 40);
  GetNextEmptyPos(40);
  GetEmptyPos(40);
  GetEmptyPos(40);
  SetHeapTraceSink(previous);
  GetEmptyPos(40);  // discarded again
  char endLine[200];
  std::snprintf(endLine, sizeof endLine,
                "//---------------END FILE ------------//\r\nGetEmptyPos(): poz=%ld, "
                "size=40\r\n//---------------END FILE ------------//",
                static_cast<long>(end));
  // P + 8 is 445796. The second GetEmptyPos finds the hole gone, and its end-of-file message
  // arrives as a single line with the breaks inside it.
  std::vector<std::string> expected = {"SetEmptyPos(): poz=445796, size=40",
                                       "GetNextEmptyPos(): poz=445796, size=40",
                                       "GetEmptyPos(): poz=445796, size=40", endLine};
  EXPECT_EQ(lines, expected);
}

// A failed read or write of the map leaves it as it was.
TEST_F(HeapFreeMapTest, FailedPageWriteLeavesTheMapAsItWas) {
  ASSERT_EQ(SetEmptyPos(P, 100), 1);
  const std::vector<FreeMapPair> before = MapPairs();
  for (FaultMode mode : {FaultMode::FailOperation, FaultMode::ShortWrite}) {
    // Fails the first file operation, then the second and so on, until a call finishes before the
    // fault is reached.
    for (int nth = 1;; ++nth) {
      ArmFileFault(nth, mode);
      std::int32_t taken = GetEmptyPos(60);
      bool fired = FileFaultFired();
      // Disarmed before MapPairs, which uses files too.
      DisarmFileFault();
      if (!fired) {
        ASSERT_EQ(taken, P);
        // The 60 bytes rejoin the 40 left at P + 60, which restores the pair of 100 for the next
        // loop.
        ASSERT_EQ(SetEmptyPos(P, 60), 1);
        break;
      }
      EXPECT_EQ(taken, -1) << nth;
      EXPECT_EQ(MapPairs(), before) << nth;
    }
    for (int nth = 1;; ++nth) {
      ArmFileFault(nth, mode);
      int result = SetEmptyPos(P + 200, 100);
      bool fired = FileFaultFired();
      DisarmFileFault();
      if (!fired) break;
      EXPECT_EQ(result, -1) << nth;
      EXPECT_EQ(MapPairs(), before) << nth;
    }
    // The last SetEmptyPos succeeded and added a hole; the next mode must start from the same map.
    WriteMapPairs(before);
  }
}

}  // namespace
