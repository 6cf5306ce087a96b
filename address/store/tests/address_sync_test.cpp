// Selecting contacts for the mail merge and the handheld, the program-wide search, and the
// handheld's operations on contacts.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "address/store/address_queries.h"
#include "address/store/address_sync.h"
#include "address/store/tests/address_store_fixture.h"
#include "store/engine/section_codes.h"
#include "store/sections/attached_note_store.h"

namespace {

std::vector<std::int32_t> Numbers(const std::vector<AddressSelectionItem>& items) {
  std::vector<std::int32_t> numbers;
  for (const AddressSelectionItem& item : items) numbers.push_back(std::int32_t{item.recordNumber});
  return numbers;
}

// Taking the array by reference keeps its size known, so sizeof is the full buffer and a longer
// text is cut and still terminated.
void SetText(char (&field)[kSelectionTextSize], const std::string& text) {
  std::snprintf(field, sizeof field, "%s", text.c_str());
}

}  // namespace

class AddressQueryTest : public AddressStoreTest {
 protected:
  // The base set-up opens the database and has to run first. The contacts differ on purpose: Adams
  // and Cole share a city across two groups, and only Adams has a phone.
  void SetUp() override {
    AddressStoreTest::SetUp();
    adams_ = Add({{1, "Adams"}, {3, "Paris"}, {8, "555"}});
    baker_ = Add({{1, "Baker"}, {3, "Lyon"}});
    cole_ = Add({{1, "Cole"}, {3, "Paris"}}, 2);
  }
  AddressRecord adams_, baker_, cole_;
};

TEST_F(AddressQueryTest, QueryByModesDatesAndPending) {
  struct Case {
    // 1 keeps the query to the named group, 0 takes in all groups.
    int oneGroup;
    int mode;
    const char* field;
    const char* text;
    // Record numbers in the order the query must return them, not just as a set.
    std::vector<std::int32_t> expected;
  };
  const std::string city = "(H) City";
  // The first two rows use "PAR" and "par" against "Paris", so case must not matter. An empty text
  // matches every contact, while an empty or unknown field name matches none. Mode 0 applies no
  // text test at all.
  std::vector<Case> cases = {
      {1, kMatchFieldContains, "(H) City", "PAR", {adams_.recordNumber}},
      {0, kMatchFieldContains, "(H) City", "par", {adams_.recordNumber, cole_.recordNumber}},
      {1, kMatchAnyFieldContains, "", "55", {adams_.recordNumber}},
      {1, kMatchAnyFieldContains, "", "", {adams_.recordNumber, baker_.recordNumber}},
      {1, kMatchFieldEmpty, "(H) Phone", "", {baker_.recordNumber}},
      {1, kMatchFieldEmpty, "", "", {}},
      {1, kMatchFieldFilled, "(H) Phone", "", {adams_.recordNumber}},
      {1, kMatchFieldContains, "No such field", "a", {}},
      {1, 0, "", "", {adams_.recordNumber, baker_.recordNumber}},
  };
  for (const Case& c : cases) {
    SelectionFilter filter;
    filter.groupFilter = c.oneGroup;
    // The name is filled in even when the query covers all groups. The second case still expects
    // Cole from group 2, so the name must then be ignored.
    SetText(filter.groupName, GroupName(1));
    filter.matchMode = c.mode;
    SetText(filter.fieldName, c.field);
    SetText(filter.searchText, c.text);
    std::vector<AddressSelectionItem> items;
    // Set anew before each query, so a query that left its own filter or index behind would show
    // up in the check after it.
    SetTableState();
    // The answer is 1 even for cases that select nothing; 0 is kept for a group name that is not
    // in use, as checked below.
    EXPECT_EQ(QueryAddresses(filter, &items, 100, 0, 0, 0), 1);
    ExpectTableAsBefore();
    EXPECT_EQ(Numbers(items), c.expected) << c.mode << " " << c.field << " " << c.text;
  }
  SelectionFilter nobody;
  nobody.groupFilter = 1;
  SetText(nobody.groupName, "Nobody");
  std::vector<AddressSelectionItem> none;
  EXPECT_EQ(QueryAddresses(nobody, &none, 100, 0, 0, 0), 0);

  // A full selection ends the walk; an id ends it at its contact.
  std::vector<AddressSelectionItem> all;
  // Three contacts are stored, so a limit of 2 has to cut the walk short.
  QueryAddresses(SelectionFilter{}, &all, 2, 0, 0, 0);
  EXPECT_EQ(all.size(), 2u);
  std::vector<AddressSelectionItem> one;
  QueryAddresses(SelectionFilter{}, &one, 100, baker_.stamp.recordIdLow, baker_.stamp.recordIdHigh,
                 0);
  EXPECT_EQ(Numbers(one), std::vector<std::int32_t>{baker_.recordNumber});
  // A contact asked for by its id comes back already selected.
  EXPECT_EQ(+one[0].selected, 1);

  // Creation dates and pending contacts.
  AddressRecord old = adams_;
  // The copy has the record number of Adams, so writing it changes the stored contact. Adams is
  // now the one contact dated 2001 and marked synchronised, which serves both queries below.
  old.stamp.createdDate = {1, 1, 2001};
  old.stamp.state = kSyncSynchronised;
  ASSERT_EQ(WriteAddressRecord(old), 0);
  SelectionFilter dated;
  dated.dateFilter = 1;
  dated.from = {1, 1, 2000};
  // Dates are given as day, month, year; the range covers 2000 and 2001, and the other two
  // contacts keep the dates they were added with.
  dated.to = {31, 12, 2001};
  std::vector<AddressSelectionItem> datedItems;
  QueryAddresses(dated, &datedItems, 100, 0, 0, 0);
  EXPECT_EQ(Numbers(datedItems), std::vector<std::int32_t>{adams_.recordNumber});
  std::vector<AddressSelectionItem> pending;
  // The last argument limits the result to contacts still to be synchronised, which leaves Adams
  // out.
  QueryAddresses(SelectionFilter{}, &pending, 100, 0, 0, 1);
  EXPECT_EQ(Numbers(pending), (std::vector<std::int32_t>{baker_.recordNumber, cole_.recordNumber}));
}

TEST_F(AddressQueryTest, SearchReportsEachContactOnce) {
  std::vector<std::string> lines;
  SetTableState();
  // The search crosses groups and ignores case. Each line holds the record number, the unique id
  // and the name.
  EXPECT_EQ(SearchAddresses("PARIS", [&](const char* line) { lines.push_back(line); }), 1);
  ExpectTableAsBefore();
  EXPECT_EQ(
      lines,
      (std::vector<std::string>{
          std::to_string(adams_.recordNumber) + " " + std::to_string(adams_.uniqueId) + " Adams",
          std::to_string(cole_.recordNumber) + " " + std::to_string(cole_.uniqueId) + " Cole"}));
  lines.clear();
  // Cole has no "a" in the name and is found through "Paris".
  SearchAddresses("a", [&](const char* line) { lines.push_back(line); });
  EXPECT_EQ(lines.size(), 3u);  // Adams holds "a" in two fields
}

using AddressSyncTest = AddressStoreTest;

TEST_F(AddressSyncTest, AddFindAndDelete) {
  AddressRecord record{};
  InitSyncStamp(&record.stamp);
  CopyFixedText(record.fields[1], "Handheld");
  CopyFixedText(record.picture, "C:\\face.bmp");
  record.stamp.handheldId = 77;
  SetTableState();
  // The group comes from the last argument, and the picture path set above must be gone from the
  // record afterwards.
  EXPECT_EQ(AddAddressFromSync(&record, "a note", 77, 2), 1);
  ExpectTableAsBefore();
  EXPECT_EQ(+record.group, 2);
  EXPECT_EQ(+record.picture[0], '\0');
  AddressRecord again = record;
  // Handheld id 77 is already stored, so a second contact with it is refused.
  EXPECT_EQ(AddAddressFromSync(&again, nullptr, 77, 2), 0);
  // Handheld id 0 is never a duplicate; a free group record gives group 1.
  AddressRecord fresh{};
  InitSyncStamp(&fresh.stamp);
  CopyFixedText(fresh.fields[1], "Fresh");
  EXPECT_EQ(AddAddressFromSync(&fresh, nullptr, 0, 5), 1);
  EXPECT_EQ(+fresh.group, 1);
  EXPECT_EQ(AddAddressFromSync(&fresh, nullptr, 0, 4), 1);
  EXPECT_EQ(+fresh.group, 4);

  AddressRecord found{};
  EXPECT_EQ(FindAddressForSync(77, -1, -1, &found), 1);
  EXPECT_EQ(+found.uniqueId, record.uniqueId);
  // No contact was given handheld id 1, so the match must come from the record id pair. The result
  // pointer may be null when only the answer matters.
  EXPECT_EQ(FindAddressForSync(1, record.stamp.recordIdLow, record.stamp.recordIdHigh, nullptr), 1);
  // Two contacts were added with handheld id 0, yet asking for 0 finds neither.
  EXPECT_EQ(FindAddressForSync(0, -1, -1, &found), 0);
  EXPECT_EQ(FindAddressForSync(-1, -1, -1, &found), 0);

  // Gives the contact a link before it is deleted. The hooks must then report the links first and
  // the history second, both with its unique id.
  found.linkField = 5;
  ASSERT_EQ(WriteAddressRecord(found), 0);
  EXPECT_EQ(DeleteAddressFromSync(77), 1);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"links " + std::to_string(record.uniqueId),
                                               "history " + std::to_string(record.uniqueId)}));
  EXPECT_EQ(FindAddressForSync(77, -1, -1, nullptr), 0);
  std::string note;
  // The note stored along with the contact has to go with it.
  EXPECT_FALSE(GetAttachedNote(static_cast<std::uint32_t>(record.stamp.recordIdLow),
                               record.stamp.recordIdHigh, &note));
  EXPECT_EQ(DeleteAddressFromSync(77), 0);
}

TEST_F(AddressSyncTest, UpdatesKeepIdentityInPlaceOrReindexed) {
  AddressRecord stored = Add({{1, "Adams"}, {3, "Paris"}, {8, "555"}}, 2);
  stored.stamp.handheldId = 9;
  stored.linkField = 4;
  CopyFixedText(stored.picture, "face.bmp");
  ASSERT_EQ(WriteAddressRecord(stored), 0);
  // The first round keeps the city and changes only the phone; the second also changes the city,
  // which is a key of an index.
  for (const char* city : {"Paris", "Lyon"}) {
    AddressRecord incoming{};
    // Apart from the stamp, the incoming record carries three fields and zeros. The unique id,
    // link, group and picture read back below can therefore only have been kept from the stored
    // contact.
    incoming.stamp = stored.stamp;
    CopyFixedText(incoming.fields[1], "Adams");
    CopyFixedText(incoming.fields[3], city);
    // 556 and 557 both differ from the stored 555, so each round has something to write.
    CopyFixedText(incoming.fields[8], city[0] == 'P' ? "556" : "557");
    EXPECT_EQ(UpdateAddressFromSync(&incoming, "synced note", 9), 1);
    AddressRecord now{};
    ASSERT_EQ(FindAddressForSync(9, -1, -1, &now), 1);
    EXPECT_EQ(+now.uniqueId, stored.uniqueId);
    EXPECT_EQ(+now.recordNumber, stored.recordNumber);
    EXPECT_EQ(+now.linkField, 4);
    EXPECT_EQ(+now.group, 2);
    EXPECT_EQ(FieldOf(now, 3), city);
    EXPECT_STREQ(now.picture, "face.bmp");
  }
  // The city index found the new key.
  AddressWalkScope walk;
  // Index 4 sorts by the city, which is field 3.
  ASSERT_TRUE(walk.Choose(kAllAddressGroups, 4));
  AddressRecord key{};
  CopyFixedText(key.fields[3], "Lyon");
  // The record serves as the search key and is then overwritten with the contact found, which is
  // why the name can be read from it.
  ASSERT_EQ(FindFirstInGroup(&key), 1);
  EXPECT_EQ(FieldOf(key, 1), "Adams");
  EXPECT_EQ(UpdateAddressFromSync(&key, nullptr, 12345), 0);
}

TEST_F(AddressSyncTest, UpdateBySyncIdAndMarks) {
  AddressRecord stored = Add({{1, "Baker"}});
  AddressRecord incoming = stored;
  // The stored contact has no handheld id. This one must not be taken over by the update: 0 is
  // expected below, although the phone does change.
  incoming.stamp.handheldId = 31;
  CopyFixedText(incoming.fields[8], "777");
  EXPECT_EQ(UpdateAddressBySyncId(stored.stamp.recordIdLow, stored.stamp.recordIdHigh, &incoming,
                                  nullptr),
            1);
  AddressRecord now{};
  // Handheld id 1 belongs to nobody here, so the lookup goes by the record id pair.
  ASSERT_EQ(FindAddressForSync(1, stored.stamp.recordIdLow, stored.stamp.recordIdHigh, &now), 1);
  EXPECT_EQ(+now.stamp.handheldId, 0);
  EXPECT_EQ(+now.stamp.state, kSyncSynchronised);
  EXPECT_EQ(+now.stamp.archived, 1);
  EXPECT_EQ(FieldOf(now, 8), "777");

  EXPECT_EQ(SetAddressHandheldId(stored.stamp.recordIdLow, stored.stamp.recordIdHigh, 55), 1);
  EXPECT_EQ(FindAddressForSync(55, -1, -1, &now), 1);
  // No contact has the record id 1, 2, so marking it and giving it a handheld id both answer 0.
  EXPECT_EQ(MarkAddressSynced(1, 2), 0);
  EXPECT_EQ(SetAddressHandheldId(1, 2, 5), 0);

  AddressRecord fresh = Add({{1, "Fresh"}});
  AddressRecord changed = Add({{1, "Changed"}});
  changed.stamp.state = kSyncChanged;
  ASSERT_EQ(WriteAddressRecord(changed), 0);
  // Only a synchronised contact turns into a changed one. A new contact stays new, and a changed
  // one stays as it is.
  MarkAllAddressesChanged();
  std::vector<int> states;
  for (const AddressRecord* r : {&stored, &fresh, &changed}) {
    ASSERT_EQ(FindAddressForSync(1, r->stamp.recordIdLow, r->stamp.recordIdHigh, &now), 1);
    states.push_back(now.stamp.state);
  }
  EXPECT_EQ(states, (std::vector<int>{kSyncChanged, kSyncNew, kSyncChanged}));
  EXPECT_EQ(MarkAddressSynced(fresh.stamp.recordIdLow, fresh.stamp.recordIdHigh), 1);
  ASSERT_EQ(FindAddressForSync(1, fresh.stamp.recordIdLow, fresh.stamp.recordIdHigh, &now), 1);
  EXPECT_EQ(+now.stamp.state, kSyncSynchronised);
}

TEST_F(AddressSyncTest, AttachedNoteTextFollowsTheText) {
  AddressRecord record = Add({{1, "Adams"}});
  auto low = static_cast<std::uint32_t>(record.stamp.recordIdLow);
  std::int32_t high = record.stamp.recordIdHigh;
  std::string note;
  SetAttachedNoteText(kSectionAddressBook, low, high, "first");
  ASSERT_TRUE(GetAttachedNote(low, high, &note));
  std::int32_t position = FindAttachedNote(low, high);
  // The position is compared because the text alone could not tell an untouched note from one
  // stored again.
  SetAttachedNoteText(kSectionAddressBook, low, high, "first");
  EXPECT_EQ(FindAttachedNote(low, high), position);  // equal: left as stored
  SetAttachedNoteText(kSectionAddressBook, low, high, "second");
  ASSERT_TRUE(GetAttachedNote(low, high, &note));
  EXPECT_STREQ(note.c_str(), "second");
  // A null text removes the note.
  SetAttachedNoteText(kSectionAddressBook, low, high, nullptr);
  EXPECT_FALSE(GetAttachedNote(low, high, &note));
}
