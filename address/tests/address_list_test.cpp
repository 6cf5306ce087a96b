#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "address/address_delete.h"
#include "address/address_list.h"
#include "address/address_records.h"
#include "address/address_sort_setting.h"
#include "address/tests/address_fixture.h"
#include "app/database/database.h"
#include "platform/profile.h"
#include "shell/common/result_tables.h"
#include "store/engine/database_paths.h"
#include "testsupport/test_folder.h"

namespace {

class AddressListTest : public AddressBookTest {
 protected:
  // Ten contacts "Name0".."Name9", listed in that order.
  void AddTen() {
    for (int i = 9; i >= 0; --i) added_.insert(added_.begin(), Add("Name" + std::to_string(i)));
    ASSERT_EQ(AddressResultList().count, 10);
  }
  std::vector<AddressRecord> added_;
};

TEST_F(AddressListTest, OpenListsEveryGroupInNameOrder) {
  Add("carol", 3);
  Add("Bob", 1);
  Add("alice", 2);
  CloseBook();
  OpenBook();
  const ResultList& list = GetAddressList();
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{"alice", "Bob", "carol"}));
  EXPECT_EQ(list.top, 0);
  EXPECT_EQ(list.selected, -1);
}

// The list's table starts at a fixed size; a book with more contacts than it holds is still
// listed whole, in every group and after a reopen (the ids and groups then read in one pass).
TEST_F(AddressListTest, EveryContactIsListedWhenTheBookOutgrowsTheTable) {
  ResultList& list = AddressResultList();
  FreeResultLists();
  list.entries = new ResultListEntry[3]();
  list.capacity = 3;
  for (int i = 0; i < 8; ++i) Add("Name" + std::to_string(i), static_cast<std::uint8_t>(1 + i % 2));
  const std::vector<std::string> all = {"Name0", "Name1", "Name2", "Name3",
                                        "Name4", "Name5", "Name6", "Name7"};
  EXPECT_EQ(ListedNames(), all);
  CloseBook();
  OpenBook();
  EXPECT_EQ(ListedNames(), all);
  SetAddressGroupFilter(2);
  ReloadAddressList();
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Name1", "Name3", "Name5", "Name7"}));
  EXPECT_GE(list.capacity, 8);
  AddressRecord first;
  ASSERT_EQ(ReadAddressRecord(&first, list.entries[0].position), 0);
  EXPECT_EQ(list.entries[0].id, first.uniqueId);
}

TEST_F(AddressListTest, CardsPerPageOutsideThreeToFifteenIsSixAndWrittenBack) {
  const std::string settings = GetDataFilePaths().userSettings;
  for (const char* stored : {"", "2", "16", "3", "15"}) {
    CloseBook();
    if (*stored) {
      WriteProfileText(settings, "Address", "NmInBuffer", stored);
    } else {
      DeleteProfileKey(settings, "Address", "NmInBuffer");
    }
    OpenBook();
    int expected = std::string(stored) == "3" ? 3 : std::string(stored) == "15" ? 15 : 6;
    EXPECT_EQ(GetAddressPageSize(), expected) << stored;
    CloseBook();
    EXPECT_EQ(ReadProfileInt(settings, "Address", "NmInBuffer", -1), expected) << stored;
    OpenBook();
  }
}

TEST_F(AddressListTest, SelectionShowsItsWholePageScrollingToDoesNot) {
  AddTen();
  ResultList& list = AddressResultList();
  ASSERT_EQ(GetAddressPageSize(), 6);
  EXPECT_EQ(SelectAddressInList(added_[7]), 1);
  EXPECT_EQ(list.top, 6);
  EXPECT_EQ(list.selected, 7);
  EXPECT_EQ(ScrollAddressListTo(added_[7]), 1);
  EXPECT_EQ(list.top, 7);
  EXPECT_EQ(list.selected, 7);

  AddressRecord stranger = added_[0];
  stranger.uniqueId = 999;
  EXPECT_EQ(SelectAddressInList(stranger), -1);
  EXPECT_EQ(ScrollAddressListTo(stranger), 0);
  EXPECT_EQ(list.selected, 7);

  AddressRecord read;
  ASSERT_EQ(ReadSelectedAddress(&read), 1);
  EXPECT_STREQ(read.fields[1], "Name7");
  ASSERT_EQ(ReadTopAddress(&read), 1);
  EXPECT_STREQ(read.fields[1], "Name7");
  list.selected = -1;
  EXPECT_EQ(ReadSelectedAddress(&read), 0);
  EXPECT_EQ(GetSelectedAddress(&read), -1);
}

TEST_F(AddressListTest, SelectionMovesStayInsideTheListAndDragThePage) {
  AddTen();
  ResultList& list = AddressResultList();
  list.selected = 5;
  EXPECT_EQ(MoveAddressSelectionDown(1), 1);
  EXPECT_EQ(list.selected, 6);
  EXPECT_EQ(list.top, 1);  // the page follows by one row
  list.selected = 9;
  EXPECT_EQ(MoveAddressSelectionDown(1), 1);
  EXPECT_EQ(list.selected, 9);
  list.top = 3;
  list.selected = 3;
  EXPECT_EQ(MoveAddressSelectionUp(1), 1);
  EXPECT_EQ(list.selected, 2);
  EXPECT_EQ(list.top, 2);
  EXPECT_EQ(MoveAddressSelectionUp(5), 1);
  EXPECT_EQ(list.selected, 0);

  list.top = 8;
  EXPECT_EQ(ScrollAddressListDown(5), 1);
  EXPECT_EQ(list.top, 9);
  EXPECT_EQ(ScrollAddressListDown(1), 0);
  EXPECT_EQ(ScrollAddressListUp(20), 1);
  EXPECT_EQ(list.top, 0);
  EXPECT_EQ(ScrollAddressListUp(1), 0);
}

// Records every callback as "card <name> <top>" or "light <name> <top> <state> <mode>".
std::vector<std::string> g_drawn;
void DrawCard(void*, const CardRect& card, const AddressRecord& record) {
  g_drawn.push_back("card " + std::string(record.fields[1]) + " " + std::to_string(card.top));
}
void DrawLight(void*, const CardRect& card, const AddressRecord& record, int state, int mode) {
  g_drawn.push_back("light " + std::string(record.fields[1]) + " " + std::to_string(card.top) +
                    " " + std::to_string(state) + " " + std::to_string(mode));
}

TEST_F(AddressListTest, ShownCardsAndHighlightFollowTheTopRow) {
  AddTen();
  ResultList& list = AddressResultList();
  list.top = 6;
  list.selected = 8;
  g_drawn.clear();
  EXPECT_EQ(ForEachShownCard(nullptr, 0, 10, 200, 550, DrawCard, DrawLight), 1);
  // 540 pixels for 6 cards: 90 each; only four rows are left from row 6.
  EXPECT_EQ(g_drawn, (std::vector<std::string>{"card Name6 10", "card Name7 100", "card Name8 190",
                                               "light Name8 190 1 1", "card Name9 280"}));
}

TEST_F(AddressListTest, HitTestFindsCardsAndTheirMarks) {
  AddTen();
  AddressRecord linked = added_[1];
  linked.linkField = 4;
  ASSERT_EQ(WriteAddressRecord(linked), 0);
  AddressRecord pictured = added_[2];
  std::snprintf(pictured.picture, sizeof pictured.picture, "%s", "face.bmp");
  ASSERT_EQ(WriteAddressRecord(pictured), 0);
  ResultList& list = AddressResultList();
  list.selected = -1;

  // Cards 90 pixels high from y = 0; card k spans k * 90 .. (k + 1) * 90.
  const struct {
    int x, y, answer;
    const char* name;
  } cases[] = {
      {190, 95, 3, "Name1"},        // link mark of the linked card
      {190, 5, 2, "Name0"},         // same place on an unlinked card
      {185, 95, 2, "Name1"},        // not right of right - 15
      {10, 180 + 20, 25, "Name2"},  // picture mark
      {3, 180 + 20, 2, "Name2"},    // left edge of the mark is excluded
      {10, 20, 2, "Name0"},         // no picture, no mark
      {200, 540, 2, "Name5"},       // bounds included
  };
  for (const auto& c : cases) {
    AddressRecord hit{};
    EXPECT_EQ(HitTestAddressCards(nullptr, &hit, 0, 0, 200, 540, c.x, c.y, nullptr, 1), c.answer)
        << c.x << "," << c.y;
    EXPECT_STREQ(hit.fields[1], c.name);
  }
  AddressRecord hit{};
  EXPECT_EQ(HitTestAddressCards(nullptr, &hit, 0, 0, 200, 540, 201, 5, nullptr, 0), -1);
  EXPECT_EQ(list.selected, -1);  // keep selection: nothing changed

  g_drawn.clear();
  EXPECT_EQ(HitTestAddressCards(nullptr, &hit, 0, 0, 200, 540, 10, 100, DrawLight, 0), 2);
  EXPECT_EQ(list.selected, 1);
  EXPECT_EQ(HitTestAddressCards(nullptr, &hit, 0, 0, 200, 540, 10, 300, DrawLight, 0), 2);
  EXPECT_EQ(list.selected, 3);
  ClearAddressSelection(nullptr, DrawLight);
  EXPECT_EQ(list.selected, -1);
  EXPECT_EQ(g_drawn, (std::vector<std::string>{"light Name1 90 1 2", "light Name1 90 2 2",
                                               "light Name3 270 1 2", "light Name3 270 2 2"}));
}

TEST_F(AddressListTest, FindAndSelectByTheSortField) {
  AddTen();
  AddressRecord company = added_[4];
  SetField(&company, 13, "Zenith");
  AddressResultList().selected = 4;
  ASSERT_EQ(UpdateSelectedAddress(&company), 1);

  ResultList& list = AddressResultList();
  EXPECT_EQ(FindAndSelectAddress("name5", nullptr), 1);  // case-insensitive key
  EXPECT_EQ(list.selected, 5);
  EXPECT_EQ(FindAndSelectAddress("Name45", nullptr), 1);  // the next greater key
  EXPECT_EQ(list.selected, 5);
  EXPECT_EQ(FindAndSelectAddress("Zz", nullptr), -1);
  EXPECT_EQ(list.selected, -1);  // the list was rebuilt

  SetAddressSortIndex(7);  // Company
  ReloadAddressList();
  EXPECT_EQ(FindAndSelectAddress("Zen", nullptr), 1);
  AddressRecord read;
  ASSERT_EQ(ReadSelectedAddress(&read), 1);
  EXPECT_STREQ(read.fields[1], "Name4");
  EXPECT_EQ(FindAndSelectAddress(nullptr, &company), 1);
  EXPECT_EQ(list.selected, 9);  // the only company sorts after nine empty ones
}

TEST_F(AddressListTest, SortIndexWithoutAnIndexIsName) {
  Add("b");
  Add("a");
  for (int bad : {0, 1, 12, 255}) {
    SetAddressSortIndex(static_cast<std::uint8_t>(bad));
    EXPECT_EQ(TheAddressBase().sortIndex, 2) << bad;
    EXPECT_EQ(ReloadAddressList(), 2) << bad;
  }
  const std::string settings = GetDataFilePaths().userSettings;
  const struct {
    const char* stored;
    int read;
  } cases[] = {{nullptr, 2}, {"0", 2}, {"1", 2}, {"12", 2}, {"x", 2}, {"7", 7}, {"11", 11}};
  for (const auto& c : cases) {
    if (c.stored) {
      WriteProfileText(settings, "Address", "Sort", c.stored);
    } else {
      DeleteProfileKey(settings, "Address", "Sort");
    }
    EXPECT_EQ(ReadAddressSortSetting(), c.read) << (c.stored ? c.stored : "missing");
  }
  WriteAddressSortSetting(40);
  EXPECT_EQ(ReadProfileInt(settings, "Address", "Sort", -1), 2);
}

// A contact stored in the shown group is put into the built list instead of the list being
// made again: after any run of stores, deletes, filter and sort changes and reopens the list
// is the one a rebuild from the index gives. Few distinct names, so equal keys meet.
TEST_F(AddressListTest, StoredContactsTakeThePlaceARebuildGivesThem) {
  std::mt19937 random(5);
  auto listed = [] {
    const ResultList& list = GetAddressList();
    std::vector<std::pair<std::int32_t, std::int32_t>> rows;
    for (std::int32_t row = 0; row < list.count; ++row) {
      const ResultListEntry entry = list.entries[row];  // packed: copied before use
      rows.emplace_back(entry.id, entry.position);
    }
    return rows;
  };
  const std::uint8_t filters[] = {1, 2, 3, kAllAddressGroups};
  std::vector<AddressRecord> stored;
  for (int step = 0; step < 400; ++step) {
    int what = static_cast<int>(random() % 20);
    if (what == 0) {
      CloseBook();
      OpenBook();
    } else if (what == 1) {
      SetAddressGroupFilter(filters[random() % 4]);
    } else if (what == 2) {
      SetAddressSortIndex(static_cast<std::uint8_t>(2 + random() % 3));
    } else if (what < 6 && !stored.empty()) {
      std::size_t victim = random() % stored.size();
      ASSERT_EQ(DeleteStoredAddress(stored[victim]), 1);
      stored.erase(stored.begin() + static_cast<std::ptrdiff_t>(victim));
      if (what == 3) ReloadAddressList();  // else the next store finds the list stale
    } else {
      AddressRecord record{};
      SetField(&record, 1, "N" + std::to_string(random() % 12));
      SetField(&record, 2, "S" + std::to_string(random() % 5));
      if (what % 2 == 0) {
        ASSERT_EQ(InsertAddress(&record, 1), 1);
      } else {
        ASSERT_EQ(InsertAddressIntoGroup(&record, filters[random() % 3]), 1);
      }
      stored.push_back(record);
      auto kept = listed();
      ReloadAddressList();
      ASSERT_EQ(kept, listed()) << "step " << step;
    }
  }
}

// The list counts as current (a contact shown again is not listed anew) only while a rebuild
// would give the same list: a store puts the contact into it; a write, a delete, another group or
// sort, a reload put off or a reopen leave it to be rebuilt.
TEST_F(AddressListTest, TheListIsCurrentOnlyWhileARebuildGivesTheSame) {
  AddTen();
  auto listed = [] {
    const ResultList& list = GetAddressList();
    std::vector<std::int32_t> ids;
    for (std::int32_t row = 0; row < list.count; ++row) {
      const std::int32_t id = list.entries[row].id;  // packed: copied before use
      ids.push_back(id);
    }
    return ids;
  };
  ReloadAddressList();
  EXPECT_TRUE(AddressListIsCurrent());
  AddressRecord record{};
  SetField(&record, 1, "Name45");
  ASSERT_EQ(InsertAddressIntoGroup(&record, 1), 1);
  EXPECT_TRUE(AddressListIsCurrent());
  const std::vector<std::int32_t> kept = listed();
  ReloadAddressList();
  EXPECT_EQ(kept, listed());
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"record written", [this] { ASSERT_EQ(WriteAddressRecord(added_[3]), 0); }},
      {"record deleted", [this] { ASSERT_EQ(DeleteStoredAddress(added_[4]), 1); }},
      {"another group", [] { SetAddressGroupFilter(2); }},
      {"another sort", [] { SetAddressSortIndex(3); }},
      {"reopened",
       [this] {
         CloseBook();
         OpenBook();
       }},
  };
  for (const auto& [name, change] : changes) {
    SetAddressGroupFilter(kAllAddressGroups);
    SetAddressSortIndex(2);
    ReloadAddressList();
    ASSERT_TRUE(AddressListIsCurrent()) << name;
    change();
    EXPECT_FALSE(AddressListIsCurrent()) << name;
  }
  ReloadAddressList();
  {
    AddressListReloadBatch batch;
    AddressRecord more{};
    SetField(&more, 1, "Name46");
    ASSERT_EQ(InsertAddressIntoGroup(&more, 1), 1);
    EXPECT_FALSE(AddressListIsCurrent());
  }
  EXPECT_TRUE(AddressListIsCurrent());
}

// A reopen takes the index pages the close kept: after any run of stores, deletes and group
// moves, every group's list after a reopen is the one of an open that reads everything afresh,
// also when a contact's group was changed in the file behind the book's back (the file keeps
// its size, and under Wine its time stamp too).
TEST_F(AddressListTest, ListsAfterAReopenAreThoseOfAFreshRead) {
  std::mt19937 random(9);
  std::vector<AddressRecord> stored;
  auto lists = [] {
    std::vector<std::vector<std::pair<std::int32_t, std::int32_t>>> all;
    for (std::uint8_t filter :
         {std::uint8_t{1}, std::uint8_t{2}, std::uint8_t{3}, kAllAddressGroups}) {
      SetAddressGroupFilter(filter);
      ReloadAddressList();
      const ResultList& list = GetAddressList();
      all.emplace_back();
      for (std::int32_t row = 0; row < list.count; ++row) {
        const ResultListEntry entry = list.entries[row];  // packed: copied before use
        all.back().emplace_back(entry.id, entry.position);
      }
    }
    return all;
  };
  for (int round = 0; round < 12; ++round) {
    for (int step = 0; step < 15; ++step) {
      const int what = static_cast<int>(random() % 4);
      if (what == 0 && !stored.empty()) {
        std::size_t victim = random() % stored.size();
        ASSERT_EQ(DeleteStoredAddress(stored[victim]), 1);
        stored.erase(stored.begin() + static_cast<std::ptrdiff_t>(victim));
      } else if (what == 1 && !stored.empty()) {
        AddressRecord& moved = stored[random() % stored.size()];
        moved.group = static_cast<std::uint8_t>(1 + random() % 3);
        ASSERT_EQ(WriteAddressRecord(moved), 0);
      } else {
        stored.push_back(
            Add("N" + std::to_string(random() % 9), static_cast<std::uint8_t>(1 + random() % 3)));
      }
    }
    lists();  // every group read before the close
    CloseBook();
    if (round % 4 == 3 && !stored.empty()) {
      const std::string file = GetDataFilePaths().addressTable;
      std::string bytes = ReadWholeFile(file);
      AddressRecord& moved = stored[random() % stored.size()];
      moved.group = static_cast<std::uint8_t>(moved.group % 3 + 1);
      bytes[static_cast<std::size_t>(moved.recordNumber - 1) * sizeof(AddressRecord) +
            offsetof(AddressRecord, group)] = static_cast<char>(moved.group);
      ASSERT_TRUE(WriteWholeFile(file, bytes));
    }
    OpenBook();
    const auto kept = lists();
    CloseBook();
    ForgetClosedAddressBase();
    OpenBook();
    ASSERT_EQ(kept, lists()) << "round " << round;
  }
}

}  // namespace
