// The section selection: counts and stamps by kind and index, the address filter rules, item
// texts that are too long to read, and stamps written back into stored records.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "address/address_records.h"
#include "exchange/print_data.h"
#include "exchange/section_selection.h"
#include "exchange/tests/exchange_fixture.h"
#include "store/engine/item_access.h"

class SectionSelectionTest : public ExchangeTest {
 protected:
  void SetUp() override {
    // The base fixture has to be set up first, since the group is looked up in its database.
    ExchangeTest::SetUp();
    ASSERT_TRUE(FindAddressGroupByName("", &group_));
  }
  // A contact of the first group; fields by slot.
  AddressRecord AddContact(std::initializer_list<std::pair<int, const char*>> fields,
                           DateRecord created = {10, 4, 2003}) {
    // Builds and stores one contact and returns it with its stamp, whose ids a later test uses to
    // find it again. The creation date is set after InitSyncStamp so that the initialisation
    // cannot replace it.
    AddressRecord record{};
    InitSyncStamp(&record.stamp);
    record.stamp.createdDate = created;
    // Groups are numbered from 1 in the record, one above the group's id.
    record.group = static_cast<std::uint8_t>(group_.id + 1);
    for (const auto& [slot, text] : fields)
      std::snprintf(record.fields[slot], kAddressFieldSize, "%s", text);
    EXPECT_EQ(InsertAddressIntoGroup(&record, record.group), 1);
    return record;
  }
  // Reads the contacts back through the selection by index, so the list shows its order as well as
  // its content. Slot 1 holds the name.
  std::vector<std::string> Names(SectionSelection& selection) {
    std::vector<std::string> names;
    for (int i = 0; i < selection.Count(kSelectAddresses); ++i) {
      AddressRecord record;
      EXPECT_EQ(selection.ReadAddress(i, &record, 0, nullptr), 1);
      names.emplace_back(record.fields[1]);
    }
    return names;
  }
  // Passes zeros for the date switch and the ids, so only the mode, field, text and group can
  // narrow the result.
  int LoadAddresses(SectionSelection& selection, int mode, const char* field, const char* text,
                    int groupFilter = 0, const char* group = nullptr) {
    selection.Load(kSelectAddresses, 0, groupFilter, mode, nullptr, nullptr, group, field, text, 0,
                   0, 0, 0);
    return selection.Count(kSelectAddresses);
  }
  AddressGroup group_;
};

TEST_F(SectionSelectionTest, CountsAndStampsAnswerOnlyForLoadedKindsAndIndexes) {
  AddContact({{1, "Ann Baker"}});
  AddAppointment(15, 4, 2003, 9, 0, "Dentist");
  AddTodo("Call the bank", 14, 16, 1);
  SectionSelection selection;
  // Before any load, known and unknown kinds alike count 0, and asking for a stamp gives null.
  for (int kind : {0, 1, 2, 3, 4, 5}) EXPECT_EQ(selection.Count(kind), 0) << kind;
  EXPECT_EQ(selection.GetStamp(kSelectAddresses, 0), nullptr);

  selection.Load(kSelectAllKinds, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
  EXPECT_EQ(selection.Count(kSelectAddresses), 1);
  EXPECT_EQ(selection.Count(kSelectCalendar), 1);
  EXPECT_EQ(selection.Count(kSelectTodo), 1);
  EXPECT_EQ(selection.Count(5), 0);
  // The indexes -1 and Count are the nearest ones outside the list on either side, and both must
  // give null.
  for (int kind : {1, 3, 4}) {
    EXPECT_NE(selection.GetStamp(kind, 0), nullptr);
    EXPECT_EQ(selection.GetStamp(kind, -1), nullptr);
    EXPECT_EQ(selection.GetStamp(kind, selection.Count(kind)), nullptr);
  }
  EXPECT_EQ(selection.GetStamp(5, 0), nullptr);

  selection.Load(kSelectAddresses, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0,
                 0);
  EXPECT_EQ(selection.Count(kSelectAddresses), 1);
  EXPECT_EQ(selection.Count(kSelectCalendar), 0) << "each load replaces every list";
  EXPECT_EQ(selection.Count(kSelectTodo), 0);
}

TEST_F(SectionSelectionTest, TheAddressFilterFollowsItsModes) {
  AddContact({{1, "Ann Baker"}, {3, "Leeds"}, {7, "ann@example.com"}});
  AddContact({{1, "Carl Dunn"}, {3, "York"}});
  // A contact with no fields, created outside April 2003: it tells the empty-field modes apart and
  // is the one the date range drops.
  AddContact({}, {1, 1, 2002});
  SectionSelection selection;

  struct Case {
    int mode;
    const char* field;
    const char* text;
    std::vector<std::string> names;
  };
  // Matching ignores case, so LEE finds Leeds. An unknown field name matches nobody, whereas an
  // empty search text over any field matches everyone. The empty mode without a field name wants a
  // contact whose fields are all empty. Results come sorted by name, so the blank contact is first
  // although it was added last.
  const Case cases[] = {
      {kMatchFieldContains, "(H) City", "LEE", {"Ann Baker"}},
      {kMatchFieldContains, "(H) Nowhere", "lee", {}},
      {kMatchAnyFieldContains, "", "EXAMPLE", {"Ann Baker"}},
      {kMatchAnyFieldContains, "", "", {"", "Ann Baker", "Carl Dunn"}},
      {kMatchFieldEmpty, "(H) E-mail", "", {"", "Carl Dunn"}},
      {kMatchFieldEmpty, "", "", {""}},
      {kMatchFieldFilled, "(H) E-mail", "", {"Ann Baker"}},
      {0, "", "", {"", "Ann Baker", "Carl Dunn"}},
  };
  for (const Case& c : cases) {
    LoadAddresses(selection, c.mode, c.field, c.text);
    EXPECT_EQ(Names(selection), c.names) << c.mode << " " << c.field << " " << c.text;
  }
  // An unknown group name selects nothing and does not fall back to all groups.
  EXPECT_EQ(LoadAddresses(selection, 0, "", "", 1, "No such group"), 0);
  EXPECT_EQ(LoadAddresses(selection, 0, "", "", 1, group_.name), 3);

  DateRecord from{1, 4, 2003}, to{30, 4, 2003};
  // The second argument turns the date range on. The two contacts with the default date, 10 April
  // 2003, fall inside it; the one from 2002 does not.
  selection.Load(kSelectAddresses, 1, 0, 0, &from, &to, nullptr, nullptr, nullptr, 0, 0, 0, 0);
  EXPECT_EQ(selection.Count(kSelectAddresses), 2) << "the stamp's creation date decides";
}

TEST_F(SectionSelectionTest, AnIdPairTakesOneContact) {
  AddContact({{1, "Ann Baker"}});
  AddressRecord carl = AddContact({{1, "Carl Dunn"}});
  SectionSelection selection;
  // The two halves of the record id alone pick the contact, with the date, group and field filters
  // left off.
  selection.Load(kSelectAddresses, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr,
                 carl.stamp.recordIdLow, carl.stamp.recordIdHigh, 0, 0);
  EXPECT_EQ(Names(selection), std::vector<std::string>{"Carl Dunn"});
  EXPECT_EQ(+selection.Addresses()[0].selected, 1);
  EXPECT_EQ(+selection.Addresses()[0].available, 0);
}

TEST_F(SectionSelectionTest, TextsOfSixtyFourThousandBytesAreNotRead) {
  AddTodo("Short", 14, 16, 1);
  // 63999 characters and the ending zero make a stored length of 64000, the first that is not
  // read.
  AddTodo(std::string(63999, 'x'), 14, 16, 1);
  SectionSelection selection;
  selection.Load(kSelectTodo, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
  ASSERT_EQ(selection.Count(kSelectTodo), 2);
  int read = 0;
  for (int i = 0; i < 2; ++i) {
    TodoRecord record;
    // A marker that shows whether the text was touched: the call still returns 1 and delivers the
    // record, but leaves the string alone when the text is too long.
    std::string text = "as set";
    ASSERT_EQ(selection.ReadTodo(i, &record, 1, &text, 0, nullptr), 1);
    // The loop does not assume which item comes first; the counter below proves that exactly one
    // text was read.
    if (text == "Short")
      ++read;
    else
      EXPECT_EQ(text, "as set") << "a stored length of 64000 is left unread";
  }
  EXPECT_EQ(read, 1);
  TodoRecord record;
  // With two items, index 2 is just past the end and gives 0.
  EXPECT_EQ(selection.ReadTodo(2, &record, 0, nullptr, 0, nullptr), 0);
}

TEST_F(SectionSelectionTest, StampsAreWrittenBackOnlyWhenAskedAndOnlyOverTheSameItem) {
  AddAppointment(15, 4, 2003, 9, 0, "Dentist");
  AddContact({{1, "Ann Baker"}});
  SectionSelection selection;
  selection.Load(kSelectAllKinds, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
  ASSERT_EQ(selection.Count(kSelectCalendar), 1);
  // A copy, so the change to it reaches the selection only through SetStamp.
  SyncStamp stamp = *selection.GetStamp(kSelectCalendar, 0);
  stamp.handheldId = 77;

  // With the last argument 0 the call changes the selection's stamp and leaves the stored record
  // alone, so reading the appointment again still shows 0.
  EXPECT_EQ(selection.SetStamp(kSelectCalendar, 0, stamp, 0), 1);
  AppointmentRecord stored;
  ASSERT_EQ(selection.ReadAppointment(0, &stored, 0, nullptr, 0, nullptr), 1);
  EXPECT_EQ(+stored.stamp.handheldId, 0) << "without write-back only the copy changes";
  EXPECT_EQ(+selection.GetStamp(kSelectCalendar, 0)->handheldId, 77);

  // With 1 the stamp also goes into the stored record, whose id still matches.
  EXPECT_EQ(selection.SetStamp(kSelectCalendar, 0, stamp, 1), 1);
  ASSERT_EQ(selection.ReadAppointment(0, &stored, 0, nullptr, 0, nullptr), 1);
  EXPECT_EQ(+stored.stamp.handheldId, 77);

  SyncStamp other = stamp;
  // The two ids are changed with different masks, so the new stamp's id matches neither the
  // original nor the record placed in the store below.
  other.recordIdLow ^= 0x55;
  stored.stamp.recordIdLow ^= 0x1234;  // another item now lives at that place
  // Writes straight to the item's position, past the selection, which still holds the old id. The
  // result is the number of bytes written.
  ASSERT_EQ(WriteItemRecord(&stored, selection.GetItem(kSelectCalendar, 0)->recordPosition,
                            sizeof stored),
            static_cast<std::int32_t>(sizeof stored));
  EXPECT_EQ(selection.SetStamp(kSelectCalendar, 0, other, 1), 0);

  // Contacts take the same write-back call, and reading the contact again confirms the stored
  // state. There is only one contact, so index 1 is refused.
  SyncStamp addressStamp = *selection.GetStamp(kSelectAddresses, 0);
  addressStamp.state = kSyncSynchronised;
  EXPECT_EQ(selection.SetStamp(kSelectAddresses, 0, addressStamp, 1), 1);
  AddressRecord contact;
  ASSERT_EQ(selection.ReadAddress(0, &contact, 0, nullptr), 1);
  EXPECT_EQ(+contact.stamp.state, +kSyncSynchronised);
  EXPECT_EQ(selection.SetStamp(kSelectAddresses, 1, addressStamp, 1), 0);
}
