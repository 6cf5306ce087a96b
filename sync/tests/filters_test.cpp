// The sync settings file and the filters that pick the desktop records of a run.
#include <gtest/gtest.h>

#include <cstring>

#include "address/address_groups.h"
#include "sync/handheld_record_set.h"
#include "sync/record_conversion.h"
#include "sync/sync_filter_settings.h"
#include "sync/sync_times.h"
#include "sync/tests/sync_fixture.h"

namespace {

// Lays out one exchange record as raw bytes, the stamp first and the device record straight after
// it, so that several results joined with + form a whole exchange file. The stamp's handheldId is
// copied from the record's own head, which keeps the two in agreement.
template <typename Device>
std::string ExchangeBytes(std::uint8_t state, const Device& device, std::uint8_t created = 1) {
  SyncStamp stamp{};
  stamp.state = state;
  stamp.created = created;
  stamp.handheldId = device.head.deviceId;
  std::string bytes(reinterpret_cast<const char*>(&stamp), sizeof stamp);
  bytes.append(reinterpret_cast<const char*>(&device), sizeof device);
  return bytes;
}

// The statuses the section's filter gives the records of its exchange file.
std::vector<int> Filtered(int section, const std::string& bytes) {
  // The file has to be on disk before Load, and the peer kind is set before ApplyFilter runs. The
  // statuses come back in index order; in the expectations below 1 is a record that goes along and
  // 2 one that is left out.
  EXPECT_TRUE(WriteWholeFile(HandheldFilePath(HandheldFile::kExchange, section), bytes));
  SyncInfoRecord info{};
  HandheldRecordSet set(kDesktopSet, section, ExchangeRecordSize(section), info);
  set.SetPeerKind(kDevicePalm);
  EXPECT_EQ(set.Load(), 0);
  EXPECT_EQ(set.ApplyFilter(), 1);
  std::vector<int> statuses;
  HandheldIndexEntry entry;
  for (int i = 0; set.GetEntry(i, &entry) == 1; ++i) statuses.push_back(entry.status);
  return statuses;
}

PocketContactRecord Contact(const char* first, const char* last, std::int32_t category) {
  PocketContactRecord contact{};
  // Slot 1 takes the first name and slot 0 the last name.
  std::strcpy(contact.names[1], first);
  std::strcpy(contact.names[0], last);
  contact.category = category;
  return contact;
}

PocketAppointmentRecord Appointment(int year, int month, int day, std::int32_t holiday,
                                    const char* text) {
  PocketAppointmentRecord appointment{};
  appointment.start = DateTimeToTime(year, month, day, 9, 0, kAm);
  appointment.end = appointment.start;
  appointment.holidayMark = holiday;
  std::strcpy(appointment.text, text);
  return appointment;
}

}  // namespace

TEST_F(SyncDatabaseTest, SettingsDefaultsAndDateRanges) {
  std::string path = MakeDatabasePath("pda_settings.pda");
  // A null record asks for no result: the call is here only to create the file.
  LoadSyncFilterSettings(1, nullptr);
  ASSERT_EQ(ReadWholeFile(path).size(), 3236u) << "made with the defaults";

  struct Case {
    int section;
    int startDay, startMonth, startYear;
  } cases[] = {
      {1, 15, 12, 2002},  // calendar: four months back
      {3, 15, 12, 2002},  // to-do: the same
      {0, 1, 4, 2003},    // address book: two weeks
      {2, 1, 1, 1994},    // notes: no limit
  };
  // The expected starts count back from 15 April 2003: four months give 15 December 2002, two
  // weeks give 1 April. The unary plus promotes the fields to int, so a failure prints numbers
  // even for character-sized fields.
  for (const Case& c : cases) {
    SyncFilterRecord record;
    LoadSyncFilterSettings(c.section, &record);
    DateRecord start, end;
    GetSyncDateRange(record, &start, &end);
    EXPECT_EQ(+start.day, c.startDay) << c.section;
    EXPECT_EQ(+start.month, c.startMonth) << c.section;
    EXPECT_EQ(+start.year, c.startYear) << c.section;
    EXPECT_EQ(+end.year, 2035) << c.section;
  }

  SyncFilterRecord todo;
  LoadSyncFilterSettings(3, &todo);
  todo.pastCount = 3;
  todo.pastUnit = kRangeWeeks;
  todo.futureCount = 10;
  todo.futureUnit = kRangeDays;
  std::strcpy(todo.searchText, "kept");
  ASSERT_EQ(SaveSyncFilterSettings(3, todo), 1);
  SyncFilterRecord again;
  LoadSyncFilterSettings(3, &again);
  // Compares every byte of the record, including what follows the end of its texts.
  EXPECT_EQ(std::memcmp(&again, &todo, sizeof todo), 0);
  DateRecord start, end;
  GetSyncDateRange(again, &start, &end);
  // Three weeks back are 3 * 7 = 21 days, and ten days ahead of the 15th is the 25th.
  EXPECT_EQ(GetDateDayIndex(DateRecord{15, 4, 2003}) - GetDateDayIndex(start), 21);
  EXPECT_EQ(+end.day, 25);
  SyncFilterRecord calendar;
  LoadSyncFilterSettings(1, &calendar);
  EXPECT_EQ(+calendar.pastCount, 4) << "the other sections stay";

  // A short file keeps the defaults for what it lacks.
  ASSERT_TRUE(WriteWholeFile(path, ReadWholeFile(path).substr(0, 809 + 20)));
  // 3236 bytes are four times 809, so the cut at 829 leaves one whole block and 20 bytes of the
  // next.
  LoadSyncFilterSettings(1, &calendar);
  EXPECT_EQ(+calendar.pastCount, 4);
  EXPECT_EQ(+calendar.pastUnit, kRangeMonths);
}

TEST_F(SyncDatabaseTest, AddressFilterGroupsAndSearch) {
  AddressGroup friends;
  ASSERT_EQ(GetAddressGroup(0, &friends), 1);
  // A contact's category is the group's id plus one, so friendsNumber + 1 below puts Carl outside
  // this group.
  int friendsNumber = friends.id + 1;
  std::string bytes = ExchangeBytes(kSyncNew, Contact("Ada", "Byron", friendsNumber)) +
                      ExchangeBytes(kSyncChanged, Contact("Carl", "Dane", friendsNumber + 1)) +
                      ExchangeBytes(kSyncDeletedHere, PocketContactRecord{}) +
                      ExchangeBytes(kSyncNew, Contact("Ada", "Other", friendsNumber), 0);

  // This is a local copy; Filtered sees a change to it only after SaveSyncFilterSettings.
  SyncFilterRecord filter = DefaultSyncFilter(0);
  EXPECT_EQ(Filtered(0, bytes), (std::vector<int>{1, 1, 1, 2})) << "never offered: created 0";

  filter.groupOnly = 1;
  std::strcpy(filter.groupName, "No such group");
  ASSERT_EQ(SaveSyncFilterSettings(0, filter), 1);
  // A group name that matches nothing does not narrow the selection: Carl still goes along.
  EXPECT_EQ(Filtered(0, bytes), (std::vector<int>{1, 1, 1, 2})) << "an unknown group";

  std::snprintf(filter.groupName, sizeof filter.groupName, "%s", friends.name);
  ASSERT_EQ(SaveSyncFilterSettings(0, filter), 1);
  EXPECT_EQ(Filtered(0, bytes), (std::vector<int>{1, 2, 1, 2}))
      << "a desktop deletion goes along whatever its group";

  // Group filtering is switched off so that the search alone decides. "ADA B" ignores case and
  // runs across the first and last name: it finds Ada Byron but not Carl Dane, while the empty
  // deleted record still goes along.
  filter.groupOnly = 0;
  std::strcpy(filter.searchField, "(G) Name");
  std::strcpy(filter.searchText, "ADA B");
  ASSERT_EQ(SaveSyncFilterSettings(0, filter), 1);
  EXPECT_EQ(Filtered(0, bytes), (std::vector<int>{1, 2, 1, 2}));
}

TEST_F(SyncDatabaseTest, CalendarFilterRangeHolidaysAndText) {
  std::string bytes = ExchangeBytes(kSyncNew, Appointment(2003, 4, 20, 0, "Dentist")) +
                      ExchangeBytes(kSyncNew, Appointment(2002, 11, 1, 0, "Long ago")) +
                      ExchangeBytes(kSyncNew, Appointment(2003, 5, 1, 2, "Labour Day")) +
                      ExchangeBytes(kSyncDeletedHere, Appointment(1995, 1, 1, 2, ""));
  // With the defaults, 1 November 2002 lies before the range's start of 15 December 2002, and
  // Labour Day is left out for its holiday mark. The deletion passes in spite of its 1995 date and
  // its mark.
  EXPECT_EQ(Filtered(1, bytes), (std::vector<int>{1, 2, 2, 1}));
  SyncFilterRecord filter = DefaultSyncFilter(1);
  filter.syncHolidays = 1;
  std::strcpy(filter.searchText, "DAY");
  ASSERT_EQ(SaveSyncFilterSettings(1, filter), 1);
  // Labour Day now passes, as holidays are allowed and "DAY" matches in any case. Dentist lacks
  // the text, and the deletion passes with an empty one.
  EXPECT_EQ(Filtered(1, bytes), (std::vector<int>{2, 2, 1, 1}));
}
