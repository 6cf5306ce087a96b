/*
 * Exercises chains of records in the item file: inserts, removals, searches and walks, including
 * stale places and damaged links. The fixture's store_ is attached each time the file is opened,
 * and all tests build their chains through Add, whose head is a local variable, or AddToDay, whose
 * head lives in a day slot. Ids descend along a chain. A successful insert makes the new record
 * current, so tests ask for CurrentRecordOffset before the next call moves it. Results are judged
 * by walking the chain, by the raw bytes of the file and by the pairs of the free-space map.
 */
#include <gtest/gtest.h>

#include "store/engine/tests/item_file_fixture.h"

namespace {

constexpr int kDay = 3000;

class ChainStoreTest : public ItemFileTest {
 protected:
  void SetUp() override {
    ItemFileTest::SetUp();
    store_.Attach();
  }
  // Tests use this rather than Reopen alone, so that store_ is attached to the newly opened file
  // before its next call.
  void ReopenStore() {
    Reopen();
    store_.Attach();
  }
  // Insert may change *head, so one variable must be passed on from call to call. The value is id
  // * 10, which lets a test tell a fully read fixed part from one where only the id was filled in.
  // The text goes in by length, so zero bytes inside it are stored too.
  int Add(std::int32_t* head, std::int32_t id, const std::string& text,
          int mode = kChainAllowEqual) {
    TestFixed fixed{id, id * 10, 0};
    return store_.Insert(head, &fixed, text.data(), static_cast<std::int32_t>(text.size()), mode);
  }
  // Here the store finds and updates the head itself, through the day and field; a test reads it
  // back with DayHead.
  int AddToDay(std::int32_t id, const std::string& text) {
    TestFixed fixed{id, id * 10, 0};
    return store_.InsertIntoDaySlot(kDay, DayField::Todo, &fixed, text.data(),
                                    static_cast<std::int32_t>(text.size()), kChainAllowEqual);
  }
  std::vector<std::int32_t> Ids(std::int32_t head) {
    std::vector<std::int32_t> ids;
    for (const ChainItem& item : WalkChain(store_, head)) ids.push_back(item.id);
    return ids;
  }

  IdStore store_;
};

TEST_F(ChainStoreTest, InsertKeepsTheStoreOrderAndWritesTheHeadThrough) {
  ASSERT_EQ(AddToDay(7, "seven"), 1);
  EXPECT_EQ(DayHead(kDay, DayField::Todo), kFirstChainPosition) << "first record at the end";
  EXPECT_EQ(store_.CurrentRecordOffset(), kFirstChainPosition);
  ASSERT_EQ(AddToDay(9, "nine"), 1);
  // Kept now, because inserting 8 makes that record current.
  std::int32_t nine = store_.CurrentRecordOffset();
  ASSERT_EQ(AddToDay(8, "eight"), 1);

  EXPECT_EQ(DayHead(kDay, DayField::Todo), nine) << "a record ordering first becomes the head";
  std::string item = ReadWholeFile(ItemPath());
  std::int32_t stored;
  std::memcpy(&stored, item.data() + kDay * 29 + 13, 4);
  EXPECT_EQ(stored, nine) << "written through";
  // After reopening, the order 9, 8, 7 has to come from what was stored: 9 went in front of 7, and
  // 8 between them.
  ReopenStore();
  std::vector<ChainItem> expected = {{9, "nine", 0}, {8, "eight", 0}, {7, "seven", 0}};
  EXPECT_EQ(WalkChain(store_, DayHead(kDay, DayField::Todo)), expected);
}

TEST_F(ChainStoreTest, EqualKeysGoInFrontOrAreRefusedWithNothingWritten) {
  std::int32_t head = kNoChain;
  ASSERT_EQ(Add(&head, 9, "nine"), 1);
  ASSERT_EQ(Add(&head, 5, "first"), 1);
  // The second 5 must land in front of the first one, so it is also the record a later refusal
  // stops at.
  ASSERT_EQ(Add(&head, 5, "second"), 1);
  std::int32_t second = store_.CurrentRecordOffset();
  ASSERT_EQ(Add(&head, 3, "three"), 1);
  std::vector<ChainItem> expected = {
      {9, "nine", 0}, {5, "second", 0}, {5, "first", 0}, {3, "three", 0}};
  EXPECT_EQ(WalkChain(store_, head), expected);

  std::string itemBefore = ReadWholeFile(ItemPath());
  std::vector<FreeMapPair> mapBefore = MapPairs();
  std::int32_t headBefore = head;
  // The order matters: 9 comes last, which leaves the head record current for the offset check
  // after the loop.
  for (std::int32_t id : {5, 9}) {
    EXPECT_EQ(Add(&head, id, "refused", kChainRefuseEqual), kChainEqualKeyRefused);
    TestFixed current;
    ASSERT_EQ(store_.ReadCurrentFixed(&current), 1);
    // The unary plus hands the macro a value instead of a reference to the field.
    EXPECT_EQ(+current.id, id) << "the equal record is current";
  }
  EXPECT_EQ(store_.CurrentRecordOffset(), headBefore);
  Add(&head, 5, "refused", kChainRefuseEqual);
  EXPECT_EQ(store_.CurrentRecordOffset(), second);
  EXPECT_EQ(head, headBefore);
  // Compared inside EXPECT_TRUE so that a failure does not print the whole file.
  EXPECT_TRUE(ReadWholeFile(ItemPath()) == itemBefore);
  EXPECT_EQ(MapPairs(), mapBefore);
}

TEST_F(ChainStoreTest, RemoveUnlinksAndGivesTheWholeRecordBack) {
  std::int32_t head = kNoChain;
  ASSERT_EQ(Add(&head, 4, "0123456789"), 1);
  // Removal resets head, so the position is saved here for the checks on the hole.
  std::int32_t only = head;
  std::int32_t key = 99;
  ASSERT_EQ(store_.Remove(&head, &key), -1) << "no equal record";
  key = 4;
  ASSERT_EQ(store_.Remove(&head, &key), 1);
  EXPECT_EQ(head, kNoChain);
  EXPECT_EQ(store_.LastRemovedOffset(), only);
  std::vector<FreeMapPair> holes = MapPairs();
  // The hole covers the whole record: 8 bytes for the next field and text length, 12 for the fixed
  // part and 10 of text, 30 in all.
  EXPECT_EQ(holes[0], (FreeMapPair{8 + 12 + 10, only}));
  EXPECT_EQ(store_.Remove(&head, &key), -1) << "empty chain";
  // Ten bytes of text again make a record of 30 bytes, an exact fit for the hole.
  ASSERT_EQ(Add(&head, 6, "abcdefghij"), 1);
  EXPECT_EQ(head, only) << "an equal-sized record takes the hole whole";

  ASSERT_EQ(AddToDay(9, "nine"), 1);
  std::int32_t nine = store_.CurrentRecordOffset();
  ASSERT_EQ(AddToDay(8, "eight"), 1);
  ASSERT_EQ(AddToDay(7, "seven"), 1);
  key = 8;
  ASSERT_EQ(store_.RemoveFromDaySlot(kDay, DayField::Todo, &key), 1);
  EXPECT_EQ(store_.CurrentRecordOffset(), nine) << "the predecessor becomes current";
  EXPECT_EQ(Ids(DayHead(kDay, DayField::Todo)), (std::vector<std::int32_t>{9, 7}));
  // Removing the first record has to move the stored head on to 7, which the reopened file then
  // confirms.
  key = 9;
  ASSERT_EQ(store_.RemoveFromDaySlot(kDay, DayField::Todo, &key), 1);
  ReopenStore();
  EXPECT_EQ(Ids(DayHead(kDay, DayField::Todo)), (std::vector<std::int32_t>{7}));
}

TEST_F(ChainStoreTest, ReadsWalkFindAndTextCounts) {
  std::int32_t head = kNoChain;
  // The explicit length keeps the final zero byte in the stored text, so it can later be compared
  // as a C string.
  ASSERT_EQ(Add(&head, 2, std::string("two\0", 4)), 1);
  ASSERT_EQ(Add(&head, 1, std::string("one!\0", 5)), 1);  // the last record of the file

  TestFixed fixed{-7, -7, -7};
  EXPECT_EQ(store_.ReadFirst(kNoChain, &fixed, nullptr, kReadWholeText), -1);
  EXPECT_EQ(+fixed.id, -7) << "position -1 touches nothing";

  // The buffer is prefilled with ten # marks, so each expected text also shows which bytes must
  // stay untouched. A whole read copies the 5 stored bytes and leaves five marks, while a count of
  // 3 cuts the text to "one".
  struct Case {
    std::int32_t count;
    std::string text;
  } cases[] = {
      {kReadWholeText, std::string("one!\0", 5) + "#####"},
      {kReadNoText, "##########"},
      {3, "one#######"},
      {10, std::string("one!\0\0\0\0\0\0", 10)},  // more than the text: the rest is zeroed
  };
  // Id 1 was added last, so it is current, and it also ends the chain, which is why ReadNext below
  // must return -1.
  std::int32_t one = store_.CurrentRecordOffset();
  for (const Case& c : cases) {
    std::string text(10, '#');
    ASSERT_EQ(store_.ReadFirst(one, &fixed, text.data(), c.count), 1) << c.count;
    EXPECT_EQ(+fixed.id, 1);
    EXPECT_EQ(text, c.text) << c.count;
    EXPECT_EQ(store_.ReadNext(&fixed, nullptr, kReadNoText), -1) << "after the last record";
  }

  // Only the id serves as the key; the 0 in value must be replaced by the stored 2 * 10.
  TestFixed key{2, 0, 0};
  char text[8] = {};
  ASSERT_EQ(store_.Find(head, &key, text, sizeof text), 1);
  EXPECT_EQ(+key.value, 20) << "the whole fixed part is read";
  EXPECT_STREQ(text, "two");
  std::int32_t two = store_.CurrentRecordOffset();
  key.id = 5;
  EXPECT_EQ(store_.Find(head, &key, text, sizeof text), -1);

  // A fixed part rewritten in place at the record's position + 8.
  TestFixed changed{2, 99, 1};
  ASSERT_EQ(positioned_io::WriteAt(ItemFileHandle(), two + 8, &changed, sizeof changed), 1);
  ASSERT_EQ(store_.ReadFirst(two, &fixed, nullptr, kReadNoText), 1);
  EXPECT_EQ(+fixed.value, 99);
}

// Each case breaks the last of a chain of three records (or the head) the way a damaged file
// would; every walk must end with an error, and nothing may be written.
TEST_F(ChainStoreTest, DamagedChainsEndTheWalkWithAnError) {
  struct Case {
    const char* name;
    std::int32_t offset;  // 0 the next field, 4 the text length, -1 the head
    std::int32_t value;   // -2 for the record's own position, -3 for the head's
  } cases[] = {
      {"loop onto itself", 0, -2},        {"loop to the head", 0, -3},
      {"next past the end", 0, 1 << 30},  {"next into the day index", 0, 1000},
      {"text past the end", 4, 1 << 30},  {"negative text length", 4, -5},
      {"head past the end", -1, 1 << 30},
  };
  for (const Case& c : cases) {
    std::int32_t head = kNoChain;
    // Every case starts a new chain 3, 2, 1 from an empty head, so damage from earlier cases stays
    // in the file but out of reach.
    for (std::int32_t id : {3, 2, 1}) ASSERT_EQ(Add(&head, id, "abc"), 1);
    std::int32_t last = store_.CurrentRecordOffset();
    // Resolves the placeholders, since positions are known only after the inserts: -2 becomes the
    // position of record 1 and -3 that of record 3.
    std::int32_t value = c.value == -2 ? last : c.value == -3 ? head : c.value;
    // A negative offset damages only the local head; otherwise four bytes of the last record are
    // overwritten in the file.
    if (c.offset < 0)
      head = value;
    else
      ASSERT_EQ(positioned_io::WriteAt(ItemFileHandle(), last + c.offset, &value, 4), 1);

    // Taken after the damage is done, so a difference later can come only from the calls under
    // test.
    std::string itemBefore = ReadWholeFile(ItemPath());
    std::vector<FreeMapPair> mapBefore = MapPairs();
    int result = 0;
    TestFixed fixed;
    int reads = 0;
    // The limit of 100 turns an undetected loop into a failed check instead of a test that never
    // ends.
    for (result = store_.ReadFirst(head, &fixed, nullptr, kReadNoText); result == 1 && reads < 100;
         result = store_.ReadNext(&fixed, nullptr, kReadNoText))
      ++reads;
    EXPECT_EQ(result, -1) << c.name;
    EXPECT_TRUE(store_.ChainDamaged()) << c.name;
    EXPECT_LT(reads, 100) << c.name;

    std::int32_t key = 0;  // orders after every record: each walk goes to the damage
    std::int32_t headBefore = head;
    EXPECT_EQ(Add(&head, 0, "new"), -1) << c.name;
    EXPECT_TRUE(store_.ChainDamaged()) << c.name;
    EXPECT_EQ(store_.Remove(&head, &key), -1) << c.name;
    EXPECT_TRUE(store_.ChainDamaged()) << c.name;
    TestFixed find{0, 0, 0};
    EXPECT_EQ(store_.Find(head, &find, nullptr, kReadNoText), -1) << c.name;
    EXPECT_TRUE(store_.ChainDamaged()) << c.name;
    EXPECT_EQ(head, headBefore);
    EXPECT_TRUE(ReadWholeFile(ItemPath()) == itemBefore) << c.name;
    EXPECT_EQ(MapPairs(), mapBefore) << c.name;

    // Id 3 is the first record, so the search ends before the broken last one. With a damaged head
    // no record can be reached, hence -1.
    TestFixed first{3, 0, 0};
    EXPECT_EQ(store_.Find(head, &first, nullptr, kReadNoText), c.offset < 0 ? -1 : 1)
        << "records before the damage are still found";
  }
}

// A walk reads records out of blocks of the file; a write made while it runs (through any
// store, or a field rewritten in place) must be seen by the records read after it.
TEST_F(ChainStoreTest, AWalkSeesWritesMadeWhileItRuns) {
  std::int32_t head = kNoChain;
  // Ascending ids each go in front, so the chain runs from 40 down to 1 and items[2] is id 38.
  for (std::int32_t id = 1; id <= 40; ++id) ASSERT_EQ(Add(&head, id, "text of a record"), 1);
  std::vector<ChainItem> items = WalkChain(store_, head);
  ASSERT_EQ(items.size(), 40u);
  TestFixed fixed;
  ASSERT_EQ(store_.ReadFirst(head, &fixed, nullptr, kReadNoText), 1);
  // The walk now stands on items[1], so the change below hits the very record that is read next,
  // which may already be in the block held.
  ASSERT_EQ(store_.ReadNext(&fixed, nullptr, kReadNoText), 1);
  TestFixed changed{items[2].id, 777, 0};
  ASSERT_EQ(
      positioned_io::WriteAt(ItemFileHandle(), items[2].position + 8, &changed, sizeof changed), 1);
  ASSERT_EQ(store_.ReadNext(&fixed, nullptr, kReadNoText), 1);
  EXPECT_EQ(fixed.value, 777);
  std::int32_t cut = kNoChain;  // the fourth record now ends the chain
  // The next field is the first of the record, so writing at its position replaces the link.
  ASSERT_EQ(positioned_io::WriteAt(ItemFileHandle(), items[3].position, &cut, sizeof cut), 1);
  ASSERT_EQ(store_.ReadNext(&fixed, nullptr, kReadNoText), 1);
  EXPECT_EQ(store_.ReadNext(&fixed, nullptr, kReadNoText), -1);
  // ReadNext gives -1 for damage as well; this tells a regular end from it.
  EXPECT_TRUE(store_.ReachedChainEnd());
}

// Inserts and removes at a place an index names, with the place checked against the file.
TEST_F(ChainStoreTest, InsertAndRemoveAtAKnownPlaceCheckTheLinkFirst) {
  for (std::int32_t id : {9, 5, 1}) ASSERT_EQ(AddToDay(id, "x"), 1);
  std::vector<ChainItem> items = WalkChain(store_, DayHead(kDay, DayField::Todo));
  ASSERT_EQ(items.size(), 3u);
  const std::int32_t nine = items[0].position, five = items[1].position, one = items[2].position;
  TestFixed seven{7, 70, 0}, ten{10, 100, 0}, zero{0, 0, 0};
  // Names the place by its two neighbours. kNoChain as previous means in front of the head, and as
  // next it means after the last record.
  auto between = [&](std::int32_t previous, std::int32_t next, const TestFixed& fixed) {
    return store_.InsertIntoDaySlotBetween(kDay, DayField::Todo, previous, next, &fixed, "y", 1);
  };
  std::string before = ReadWholeFile(ItemPath());
  EXPECT_EQ(between(nine, one, seven), kChainPlaceMoved) << "nine leads to five, not to one";
  EXPECT_EQ(between(kNoChain, five, ten), kChainPlaceMoved) << "the head is nine";
  // A stale but readable place gives kChainPlaceMoved, whereas an impossible position gives -1 and
  // marks the chain damaged.
  EXPECT_EQ(between(1 << 30, five, seven), -1) << "a place outside the file is damage";
  EXPECT_TRUE(store_.ChainDamaged());
  std::int32_t key = 5;
  // Removal names the predecessor and the record itself. It is refused if the predecessor leads
  // elsewhere, as here, or if the record's key differs, as in the next call.
  EXPECT_EQ(store_.RemoveFromDaySlotAt(kDay, DayField::Todo, nine, one, &key), kChainPlaceMoved);
  EXPECT_EQ(store_.RemoveFromDaySlotAt(kDay, DayField::Todo, nine, five, &zero.id),
            kChainPlaceMoved)
      << "the record there has another key";
  EXPECT_TRUE(ReadWholeFile(ItemPath()) == before) << "nothing written";

  // The three inserts cover the middle, the front and the end, turning 9, 5, 1 into 10, 9, 7, 5,
  // 1, 0.
  EXPECT_EQ(between(nine, five, seven), 1);
  EXPECT_EQ(between(kNoChain, nine, ten), 1);
  EXPECT_EQ(DayHead(kDay, DayField::Todo), store_.CurrentRecordOffset());
  EXPECT_EQ(between(one, kNoChain, zero), 1);
  EXPECT_EQ(store_.RemoveFromDaySlotAt(kDay, DayField::Todo, nine, kNoChain, &key), -1);
  EXPECT_EQ(
      store_.RemoveFromDaySlotAt(kDay, DayField::Todo, store_.CurrentRecordOffset(), five, &key),
      kChainPlaceMoved);
  std::vector<std::int32_t> ids;
  for (const ChainItem& item : WalkChain(store_, DayHead(kDay, DayField::Todo)))
    ids.push_back(item.id);
  EXPECT_EQ(ids, (std::vector<std::int32_t>{10, 9, 7, 5, 1, 0}));
  // Since 7 was inserted, it and no longer 9 leads to 5, so its position is looked up as the third
  // record of the chain.
  std::int32_t sevenAt = WalkChain(store_, DayHead(kDay, DayField::Todo))[2].position;
  EXPECT_EQ(store_.RemoveFromDaySlotAt(kDay, DayField::Todo, sevenAt, five, &key), 1);
  ids.clear();
  for (const ChainItem& item : WalkChain(store_, DayHead(kDay, DayField::Todo)))
    ids.push_back(item.id);
  EXPECT_EQ(ids, (std::vector<std::int32_t>{10, 9, 7, 1, 0}));
}

}  // namespace
