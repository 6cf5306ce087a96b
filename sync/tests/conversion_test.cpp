// Record conversion between the stores and the device form: times in a pinned zone, names,
// address maps, priorities, and the store operations of a merge's results.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "address/store/address_sync.h"
#include "links/recycle_bin.h"
#include "store/engine/intent_journal.h"
#include "store/engine/section_codes.h"
#include "store/sections/calendar_sync.h"
#include "store/sections/recurrence_series.h"
#include "store/sections/todo_operations.h"
#include "sync/address_field_map.h"
#include "sync/desktop_apply.h"
#include "sync/record_conversion.h"
#include "sync/sync_markers.h"
#include "sync/sync_times.h"
#include "sync/tests/sync_fixture.h"

namespace {

// Builds the index entry that ApplyToDesktop takes beside the record. The stamp is read from the
// exchange record itself, and the device id is copied from it so that the two agree. Fields not
// set here stay zero, the attributes among them.
HandheldIndexEntry EntryOf(const std::vector<char>& exchange) {
  HandheldIndexEntry entry{};
  entry.status = kEntrySelected;
  entry.stamp = ExchangeStamp(exchange.data());
  entry.deviceId = entry.stamp.handheldId;
  return entry;
}

// A device record received as new, converted into an exchange record.
template <typename Device>
std::vector<char> Received(int section, const Device& device) {
  // Zero-filled and sized for the section, because ConvertToDesktop writes into a buffer the
  // caller supplies.
  std::vector<char> exchange(static_cast<std::size_t>(ExchangeRecordSize(section)));
  // The last argument is 1 for a record new to the desktop. The contact test passes 0 instead,
  // after putting an existing stamp into the buffer.
  ConvertToDesktop(kDevicePalm, section, &device, exchange.data(), 1);
  return exchange;
}

// The exchange records of a section's file.
template <typename Device>
std::vector<std::pair<SyncStamp, Device>> ReadExchange(int section) {
  std::string bytes = ReadWholeFile(HandheldFilePath(HandheldFile::kExchange, section));
  std::vector<std::pair<SyncStamp, Device>> records;
  // An exchange record is a stamp directly followed by the device record, so the file is read in
  // steps of both sizes together.
  std::size_t size = sizeof(SyncStamp) + sizeof(Device);
  // The condition stops before a partial record, so leftover bytes at the end are ignored, and an
  // empty file gives an empty list.
  for (std::size_t at = 0; at + size <= bytes.size(); at += size) {
    std::pair<SyncStamp, Device> record;
    // Copied byte by byte because an offset into the string need not be aligned for either type.
    std::memcpy(&record.first, bytes.data() + at, sizeof(SyncStamp));
    std::memcpy(&record.second, bytes.data() + at + sizeof(SyncStamp), sizeof(Device));
    records.push_back(record);
  }
  return records;
}

// Makes an appointment with its alarm lead at -1 and all other unset fields zero. Start and end
// are taken as given, even in the wrong order, which one test relies on. Text too long for the
// record is cut and still terminated.
PocketAppointmentRecord DeviceAppointment(std::int32_t id, std::int32_t start, std::int32_t end,
                                          const char* text) {
  PocketAppointmentRecord device{};
  device.head.deviceId = id;
  device.start = start;
  device.end = end;
  std::snprintf(device.text, sizeof device.text, "%s", text);
  device.alarmLead = -1;
  return device;
}

}  // namespace

TEST_F(SyncDatabaseTest, DeviceTimesAreLocalTimesOfThePinnedZone) {
  struct Case {
    int year, month, day, hour, minute, flag;
    std::int32_t seconds;
  } cases[] = {
      {2003, 1, 15, 2, 30, kPm, 1042659000},  // standard time, UTC - 5
      {2003, 7, 15, 2, 30, kPm, 1058293800},  // daylight saving, UTC - 4
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DateTimeToTime(c.year, c.month, c.day, c.hour, c.minute, c.flag), c.seconds);
    DateRecord date;
    ClockTime time;
    EXPECT_EQ(TimeToDateTime(c.seconds, &date, &time), 0);
    // The unary plus passes a plain promoted value instead of a reference to the member, so small
    // integers also print as numbers when a check fails.
    EXPECT_EQ(+date.day, c.day);
    EXPECT_EQ(+date.month, c.month);
    EXPECT_EQ(+date.year, c.year);
    EXPECT_EQ(time, (ClockTime{2, 30, kPm}));
  }
  // 10:00 is four and a half hours before the 14:30 of the first row: 1042659000 - 16200 =
  // 1042642800.
  EXPECT_EQ(DateToTime(2003, 1, 15), 1042642800) << "a date alone is 10:00 in the morning";

  DateRecord date;
  ClockTime time;
  // 31 December counts as no date only in years after 2030. 2031 therefore gives -1 and today,
  // which is in April 2003 for this test, while 2030 below is read as a real date.
  EXPECT_EQ(TimeToDateTime(DateToTime(2031, 12, 31), &date, &time), -1) << "means no date";
  EXPECT_EQ(+date.year, 2003) << "today instead";
  EXPECT_EQ(+date.month, 4);
  EXPECT_EQ(TimeToDateTime(DateToTime(2030, 12, 31), &date, &time), 0);
  EXPECT_EQ(+date.year, 2030);
  // Minute 58 is lowered to 55 only for the slot lookup; the time handed back keeps its 58
  // minutes.
  EXPECT_EQ(TimeToDateTime(DateTimeToTime(2003, 5, 1, 9, 58, kAm), &date, &time), 0);
  EXPECT_EQ(time, (ClockTime{9, 58, kAm})) << "the minutes of a last slot stay";
}

// Each name goes to the device form and back through the same field map. The last column is the
// normalised result, not always the input: "Lee,Ann " returns as "Lee, Ann", and ", Tobin" returns
// without its comma because the last name is empty.
TEST(AddressNames, SplitForTheDeviceAndJoinedAgain) {
  // The address book files people "Last, First"; a name without a comma has no first name.
  struct Case {
    const char* name;
    const char* last;
    const char* first;
    const char* back;
  } cases[] = {
      {"Bennett, Claire", "Bennett", "Claire", "Bennett, Claire"},
      {"Henderson, Jim and Liz", "Henderson", "Jim and Liz", "Henderson, Jim and Liz"},
      {"Lee,Ann ", "Lee", "Ann", "Lee, Ann"},
      {"City Cabs", "City Cabs", "", "City Cabs"},
      {"Anna Maria Lindqvist", "Anna Maria Lindqvist", "", "Anna Maria Lindqvist"},
      {", Tobin", "", "Tobin", "Tobin"},
      {"", "", "", ""},
  };
  AddressFieldMap map;
  BuildAddressFieldMap(kDevicePalm, 0, &map);
  for (const Case& c : cases) {
    AddressRecord address{};
    std::strcpy(address.fields[1], c.name);
    PocketContactRecord device{};
    // Pair 0 of the map is the name, which fills two device fields: index 0 gets the last name and
    // index 1 the first.
    CopyAddressField(kDevicePalm, kToDevice, map, 0, &address, &device);
    EXPECT_STREQ(device.names[0], c.last) << c.name;
    EXPECT_STREQ(device.names[1], c.first) << c.name;
    // A fresh record, so nothing of the original name can survive and hide a failed copy.
    AddressRecord back{};
    CopyAddressField(kDevicePalm, kToDesktop, map, 0, &back, &device);
    EXPECT_STREQ(back.fields[1], c.back);
  }
  // A name of 100 characters followed by "tail" must end up 79 characters long, so neither setting
  // nor appending may run past that length.
  AddressRecord record{};
  SetAddressName(&record, std::string(100, 'n').c_str());
  AppendAddressName(&record, "tail");
  EXPECT_EQ(std::strlen(record.fields[1]), 79u);
}

// A first line of 20 characters is kept whole, while a longer one keeps 17 and gets three dots, 20
// in all. Both "\r\n" and a lone "\n" end the line. An empty first line gives "Untitled" even when
// text follows it.
TEST(NoteTitles, FirstLineCutWithDots) {
  struct Case {
    const char* text;
    const char* title;
  } cases[] = {
      {"Twenty-five characters!!\r\nmore", "Twenty-five chara..."},
      {"Exactly twenty chars\nx", "Exactly twenty chars"},
      {"\r\nsecond line", "Untitled"},
  };
  for (const Case& c : cases) {
    char title[kNoteTitleSize];
    MakeNoteTitle(c.text, title);
    EXPECT_STREQ(title, c.title);
  }
}

TEST_F(SyncDatabaseTest, AddressMapsPairByPair) {
  // Desktop field label and slot of each pair, as address group 0 names the fields.
  struct Pair {
    const char* label;
    int slot;
  };
  // Order matters in these tables: row i is compared with map pair first + i. Slot 1 is in none of
  // them.
  const Pair palmHome[] = {
      {"(G) Name", 0},
      {"(W) Job Title", 2},
      {"(W) Company", 3},
      {"(W) Phone", 4},
      {"(H) Phone", 5},
      {"(H) Fax", 6},
      {"(H) Mobile", 7},
      {"(H) E-mail", 8},
      {"(H) Street Address", 9},
      {"(H) City", 10},
      {"(H) State/Province", 11},
      {"(H) Zip/Postal Code", 12},
      {"(H) Country", 13},
      {"(H) Web", 14},
      {"(W) Fax", 15},
      {"(W) E-mail", 16},
      {"(W) Mobile", 17},
  };
  // Lists pairs 5 to 16 only. Against the table above, home and work change places: slot 6 holds
  // the work fax here, and the home fax moves to slot 15.
  const Pair palmWorkChanged[] = {
      {"(W) Fax", 6},
      {"(W) Mobile", 7},
      {"(W) E-mail", 8},
      {"(W) Street Address", 9},
      {"(W) City", 10},
      {"(W) State/Province", 11},
      {"(W) Zip/Postal Code", 12},
      {"(W) Country", 13},
      {"(W) Web", 14},
      {"(H) Fax", 15},
      {"(H) E-mail", 16},
      {"(H) Mobile", 17},
  };
  // The same slot number means something else on this device: slot 4 is the work e-mail here but
  // the work phone on a Palm.
  const Pair pocket[] = {
      {"(G) Name", 0},
      {"(G) Title", 2},
      {"(W) Company", 3},
      {"(H) Street Address", 9},
      {"(H) City", 10},
      {"(H) State/Province", 11},
      {"(H) Zip/Postal Code", 12},
      {"(H) Country", 13},
      {"(W) E-mail", 4},
      {"(W) Phone", 5},
      {"(W) Fax", 6},
      {"(W) Mobile", 7},
      {"(W) Web", 8},
      {"(H) Phone", 14},
      {"(H) Fax", 15},
      {"(H) E-mail", 16},
      {"(H) Web", 17},
      {"(W) Job Title", 18},
      {"(W) Street Address", 19},
      {"(W) City", 20},
      {"(W) State/Province", 21},
      {"(W) Zip/Postal Code", 22},
      {"(W) Country", 23},
      {"(H) Mobile", 24},
  };
  // Compares count rows starting at pair first, then requires every pair from total up to the
  // map's end to be unused, marked by field -1.
  auto check = [](int kind, int variant, const Pair* pairs, int first, int count, int total) {
    AddressFieldMap map;
    BuildAddressFieldMap(kind, variant, &map);
    for (int i = 0; i < count; ++i) {
      std::string label;
      // A failed ASSERT leaves only this lambda, so the remaining check calls still run.
      ASSERT_TRUE(GetAddressFieldLabel(map, first + i, &label)) << first + i;
      EXPECT_EQ(label, pairs[i].label) << "kind " << kind << " pair " << first + i;
      EXPECT_EQ(+map.pairs[first + i].slot, pairs[i].slot) << "kind " << kind << " pair " << i;
    }
    for (int i = total; i < kAddressMapPairs; ++i)
      EXPECT_EQ(+map.pairs[i].field, -1) << "kind " << kind << " pair " << i;
  };
  check(kDevicePalm, 1, palmHome, 0, 17, 17);
  // Starts at pair 5 with 12 rows, which reaches the total of 17.
  check(kDevicePalm, 0, palmWorkChanged, 5, 12, 17);
  check(kDevicePocketPc, 0, pocket, 0, 24, 24);

  PocketContactRecord device{};
  // The last Palm slot in the tables is 17, so 18 gives null, and a caller must test for that
  // before using the pointer. The Pocket PC accepts slots up to 24.
  EXPECT_EQ(GetDeviceSlot(kDevicePalm, 18, &device), nullptr);
  EXPECT_EQ(GetDeviceSlot(kDevicePocketPc, 24, &device), device.extra[6]);
  EXPECT_EQ(GetDeviceSlot(kDevicePocketPc, 4, &device), device.labelled[0].text);
}

TEST_F(SyncDatabaseTest, TodoPrioritiesOnEachDevice) {
  struct Case {
    // Desktop priorities are fitted to the device's range: 9 becomes 5 on a Palm and 3 on a Pocket
    // PC, 0 becomes 1, and values that fit pass unchanged.
    int kind, desktop, device;
  } cases[] = {
      {kDevicePalm, 9, 5},     {kDevicePalm, 0, 1},     {kDevicePalm, 4, 4},
      {kDevicePocketPc, 9, 3}, {kDevicePocketPc, 2, 2},
  };
  for (const Case& c : cases) {
    TodoRecord todo{};
    todo.priority = static_cast<std::int8_t>(c.desktop);
    todo.startYear = todo.endYear = 2003;
    todo.startMonth = todo.endMonth = 4;
    todo.startDay = todo.endDay = 20;
    todo.linkField = -1;
    InitSyncStamp(&todo.stamp);
    ASSERT_EQ(AddTodoFromSync(todo, "a task", nullptr, 0), 1);
    ASSERT_EQ(ConvertDesktopToDevice(c.kind, kHandheldTodo), ExchangeRecordSize(kHandheldTodo));
    auto records = ReadExchange<PocketTaskRecord>(kHandheldTodo);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(+records[0].second.priority, c.device) << c.kind << " " << c.desktop;
    // The due date is the to-do's end date, sent as 10:00 in the morning of that day.
    EXPECT_EQ(+records[0].second.due, DateToTime(2003, 4, 20));
    // Emptying the store keeps the next round's exchange file at one record, as the size check
    // above requires.
    ASSERT_EQ(DeleteTodoFromSync(0), 1);
  }

  // A device priority of 0 comes back as 1; a due date of 31 December 2031 is no date.
  PocketTaskRecord task{};
  task.head.deviceId = 31;
  task.priority = 0;
  task.due = DateToTime(2031, 12, 31);
  std::strcpy(task.text, "from the handheld");
  std::vector<char> exchange = Received(kHandheldTodo, task);
  // The stored result is checked instead of the exchange record, so conversion and store operation
  // are tested together.
  ASSERT_EQ(ApplyToDesktop(kDevicePalm, kHandheldTodo, EntryOf(exchange), exchange.data(),
                           kApplyAdd, DefaultSyncFilter(kHandheldTodo)),
            1);
  TodoRecord stored;
  // Looks the record up by handheld id 31, with -1 given for both halves of the record id.
  ASSERT_EQ(FindTodoForSync(31, -1, -1, &stored, nullptr), 1);
  EXPECT_EQ(+stored.priority, 1);
  EXPECT_EQ(+stored.endYear, 2003) << "today";
  EXPECT_EQ(+stored.startDay, +stored.endDay) << "a Palm to-do starts on its due date";
}

TEST_F(SyncDatabaseTest, DeviceAppointmentsKeepTheirTimes) {
  // 6:00 to 7:00 in the morning, before the working day (8 AM to 6 PM).
  PocketAppointmentRecord early = DeviceAppointment(51, DateTimeToTime(2003, 4, 16, 6, 0, kAm),
                                                    DateTimeToTime(2003, 4, 16, 7, 0, kAm), "Run");
  early.alarmOn = 1;
  // A lead of 75 is more than the calendar keeps; it is expected back as 59.
  early.alarmLead = 75;
  PocketAppointmentRecord backwards = DeviceAppointment(
      52, DateTimeToTime(2003, 4, 16, 3, 0, kPm), DateTimeToTime(2003, 4, 16, 2, 0, kPm), "Odd");
  // Both records are added before either is checked, so each must be found by its own device id.
  for (const auto& device : {early, backwards}) {
    std::vector<char> exchange = Received(kHandheldCalendar, device);
    ASSERT_EQ(ApplyToDesktop(kDevicePalm, kHandheldCalendar, EntryOf(exchange), exchange.data(),
                             kApplyAdd, DefaultSyncFilter(kHandheldCalendar)),
              1);
  }
  AppointmentRecord stored;
  ASSERT_EQ(CalendarStore::FindById(51, -1, -1, &stored, nullptr), 1);
  // The times must come back exactly, not moved into the working day.
  EXPECT_EQ(stored.start, (ClockTime{6, 0, kAm}));
  EXPECT_EQ(stored.end, (ClockTime{7, 0, kAm}));
  EXPECT_EQ(+stored.day, 16);
  EXPECT_EQ(+stored.alarmLead, 59);
  EXPECT_EQ(+stored.alarmKind, 7);
  EXPECT_EQ(+stored.stamp.handheldId, 51);
  // A record that arrives from the device is already in step with it, so it is stored as
  // synchronised.
  EXPECT_EQ(+stored.stamp.state, kSyncSynchronised);
  ASSERT_EQ(CalendarStore::FindById(52, -1, -1, &stored, nullptr), 1);
  // Start 15:00 and end 14:00 are 900 and 840 minutes; the end becomes 905, which is 3:05 PM.
  EXPECT_EQ(stored.end, (ClockTime{3, 5, kPm})) << "an end before the start moves after it";
}

// A series deleted on the device goes as the user's own delete of it: whole into the bin, every
// occurrence gone, and not logged back to the device.
TEST_F(SyncDatabaseTest, ASeriesDeletedOnTheDeviceGoesWholeIntoTheBin) {
  CalendarDayList list;
  ASSERT_GE(list.Init(2003, 4, 16), 0);
  // Slots are five minutes long, twelve to the hour, so 9 * 12 is 9:00 AM.
  AppointmentItem series = MakeEmptyItem(9 * 12);
  series.end = {10, 0, kAm};
  series.rule = kNoRecurrence;
  series.rule.kind = kRecurDaily;
  series.rule.interval = 1;
  series.rule.weekends = 1;
  // A daily rule over 16, 17 and 18 April gives three occurrences.
  series.rule.firstDay = 16, series.rule.lastDay = 18;
  series.rule.firstMonth = series.rule.lastMonth = 4;
  series.rule.firstYear = series.rule.lastYear = 2003;
  InitSyncStamp(&series.stamp);
  // Set before the expansion, because the later delete and the final lookup both go by this id.
  series.stamp.handheldId = 61;
  ASSERT_EQ(ExpandRecurrence(list, &series, "Course", 7), 1);
  std::vector<BinRecord> bin;
  ReadBinRecords(&bin);
  // Counted beforehand so that the check below measures only what this delete adds.
  const std::size_t binned = bin.size();

  // The text "x" differs from the stored "Course", so the delete has to find the series by its id
  // 61.
  std::vector<char> exchange =
      Received(kHandheldCalendar, DeviceAppointment(61, DateTimeToTime(2003, 4, 16, 9, 0, kAm),
                                                    DateTimeToTime(2003, 4, 16, 10, 0, kAm), "x"));
  ASSERT_EQ(ApplyToDesktop(kDevicePalm, kHandheldCalendar, EntryOf(exchange), exchange.data(),
                           kApplyDelete, DefaultSyncFilter(kHandheldCalendar)),
            1);
  EXPECT_EQ(CalendarStore::FindById(61, -1, -1, nullptr, nullptr), 0) << "no occurrence is left";
  ReadBinRecords(&bin);
  // One more bin record, not three: the occurrences go in together as one series.
  EXPECT_EQ(bin.size(), binned + 1);
  // A logged deletion would be sent to the device in the next exchange, although the device made
  // it.
  EXPECT_EQ(ReadWholeFile(MakeDatabasePath("pda_cal.del")), "");
  // No intent journal may remain once the delete has finished.
  EXPECT_FALSE(NameExists(MakeDatabasePath(kIntentJournalName)));
  list.FreeBuffer();
}

TEST_F(SyncDatabaseTest, StoreOperationsOfTheMergeOnContacts) {
  PocketContactRecord contact{};
  contact.head.deviceId = 7;
  std::strcpy(contact.names[1], "Ilse");
  std::strcpy(contact.names[0], "van Dorn");
  std::strcpy(contact.labelled[0].text, "555-0100");
  std::strcpy(contact.note, "met in Ghent");
  std::vector<char> exchange = Received(kHandheldAddressBook, contact);
  SyncFilterRecord filter = DefaultSyncFilter(kHandheldAddressBook);
  ASSERT_EQ(ApplyToDesktop(kDevicePalm, kHandheldAddressBook, EntryOf(exchange), exchange.data(),
                           kApplyAdd, filter),
            1);
  AddressRecord stored;
  ASSERT_EQ(FindAddressForSync(7, -1, -1, &stored), 1);
  // The device keeps the name in two parts; the store joins them as "Last, First".
  EXPECT_STREQ(stored.fields[1], "van Dorn, Ilse");
  EXPECT_STREQ(stored.fields[20], "555-0100");
  EXPECT_EQ(+stored.group, 2) << "the filter's group for new records";

  // A desktop-only field survives a replacement from the device.
  std::strcpy(stored.fields[30], "desktop only");
  // Writes a value to field 30 that the device record does not carry, so the replacement below has
  // something it could lose.
  ASSERT_EQ(UpdateAddressFromSync(&stored, "met in Ghent", 7), 1);
  std::strcpy(contact.labelled[0].text, "555-0199");
  std::vector<char> changed(exchange.size());
  // The buffer takes the stored record's stamp before the conversion, so the change applies to
  // that record and not to a new one.
  SetExchangeStamp(changed.data(), stored.stamp);
  ConvertToDesktop(kDevicePalm, kHandheldAddressBook, &contact, changed.data(), 0);
  ASSERT_EQ(ApplyToDesktop(kDevicePalm, kHandheldAddressBook, EntryOf(changed), changed.data(),
                           kApplyReplace, filter),
            1);
  ASSERT_EQ(FindAddressForSync(7, -1, -1, &stored), 1);
  EXPECT_STREQ(stored.fields[20], "555-0199");
  EXPECT_STREQ(stored.fields[30], "desktop only");
  // The record id must still be the one from the first exchange: a replacement edits the record in
  // place of creating another.
  EXPECT_EQ(GetRecordId(stored.stamp), GetRecordId(ExchangeStamp(exchange.data())));

  // Deleted on the device: deleted here.
  ASSERT_EQ(ApplyToDesktop(kDevicePalm, kHandheldAddressBook, EntryOf(changed), changed.data(),
                           kApplyDelete, filter),
            1);
  EXPECT_EQ(FindAddressForSync(7, -1, -1, nullptr), 0);
}

TEST_F(SyncDatabaseTest, ExchangeFileCarriesStoredRecordsAndDesktopDeletions) {
  TodoRecord todo{};
  todo.priority = 3;
  todo.startYear = todo.endYear = 2003;
  todo.startMonth = todo.endMonth = 4;
  todo.startDay = todo.endDay = 18;
  todo.linkField = -1;
  InitSyncStamp(&todo.stamp);
  ASSERT_EQ(AddTodoFromSync(todo, "paired", "its note", 0), 1);
  // Pairs the stored record with device id 88, using the record id already in the local stamp.
  ASSERT_EQ(SetTodoHandheldId(todo.stamp.recordIdLow, todo.stamp.recordIdHigh, 88), 1);
  TodoRecord stored;
  ASSERT_EQ(FindTodoForSync(88, -1, -1, &stored, nullptr), 1);
  // The edited mark has to be written back to the store, because the conversion below reads the
  // stored records and not this copy.
  SetSyncStampState(&stored.stamp, kStampEdited);
  ASSERT_EQ(UpdateTodoFromSync(stored, "paired, edited", "its note", 88), 1);
  // A deletion is logged as a stamp alone; handheld id 90 is what names the record to the device.
  SyncStamp gone{};
  gone.handheldId = 90;
  ASSERT_EQ(LogDeletedSyncRecord(kSectionTodo, gone), 1);

  // The result is the size of one record, although the file then holds two.
  ASSERT_EQ(ConvertDesktopToDevice(kDevicePocketPc, kHandheldTodo),
            ExchangeRecordSize(kHandheldTodo));
  auto records = ReadExchange<PocketTaskRecord>(kHandheldTodo);
  ASSERT_EQ(records.size(), 2u);
  // Stored records come first and logged deletions after them, so index 0 is the edited to-do and
  // index 1 the deleted one.
  EXPECT_EQ(+records[0].second.head.deviceId, 88);
  EXPECT_EQ(+records[0].second.head.attributes, kAttrChanged);
  // The device record carries the low half of the desktop record id, which ties it back to its
  // source.
  EXPECT_EQ(+records[0].second.head.desktopKeyLow, +todo.stamp.recordIdLow);
  EXPECT_STREQ(records[0].second.text, "paired, edited");
  EXPECT_STREQ(records[0].second.note, "its note");
  EXPECT_EQ(+records[1].first.state, kSyncDeletedHere);
  EXPECT_EQ(+records[1].second.head.attributes, kAttrDeleted);

  // Loaded as the desktop set, the stamps give the entries.
  SyncInfoRecord info{};
  // Reads the same exchange file back as the desktop side of a merge. The edited state must appear
  // as kAttrChanged and the logged deletion as kAttrDeleted, each with the device id from its
  // stamp.
  HandheldRecordSet set(kDesktopSet, kHandheldTodo, ExchangeRecordSize(kHandheldTodo), info);
  ASSERT_EQ(set.Load(), 0);
  HandheldIndexEntry entry;
  ASSERT_EQ(set.GetEntry(0, &entry), 1);
  EXPECT_EQ(+entry.deviceId, 88);
  EXPECT_EQ(+entry.attributes, kAttrChanged);
  ASSERT_EQ(set.GetEntry(1, &entry), 1);
  EXPECT_EQ(+entry.deviceId, 90);
  EXPECT_EQ(+entry.attributes, kAttrDeleted);
}
