// The device tables: properties of the device into the exchange records, and the records'
// property lists for the device.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "connectors/hanvik/pocket_tables.h"

namespace {

// The desktop's code page as the tests see it: Latin-1, a byte per character.
const TextCodec kLatin1 = {[](const char16_t* text, char* field, std::size_t size) {
                             std::size_t i = 0;
                             // The loop stops one short of `size` so that the terminating zero
                             // still fits: a field of 256 bytes takes at most 255 characters. A
                             // character past 255 has no Latin-1 byte and becomes '?'.
                             for (; text[i] && i + 1 < size; ++i)
                               field[i] = text[i] < 256 ? static_cast<char>(text[i]) : '?';
                             field[i] = '\0';
                           },
                           [](const char* text, std::size_t count) {
                             std::u16string device;
                             // `count` includes the zero, as `size` does above, so a count of 1
                             // gives an empty text.
                             for (std::size_t i = 0; text[i] && i + 1 < count; ++i)
                               device += static_cast<char16_t>(static_cast<unsigned char>(text[i]));
                             // The step through unsigned char keeps accented letters whole: where
                             // char is signed, the byte 0xEB would otherwise widen to 0xFFEB
                             // instead of 0x00EB.
                             return device;
                           }};

// Fills just the value member that belongs to `type`, so that a test reads back what the device
// would have set; a boolean travels in the 32-bit member. For a type not listed here the value
// stays zero.
DevicePropValue Number(std::uint16_t id, std::uint16_t type, std::int64_t value) {
  DevicePropValue p{};
  p.propId = DevicePropId(id, type);
  if (type == kDeviceInt16) p.value.int16 = static_cast<std::int16_t>(value);
  if (type == kDeviceUInt16) p.value.uint16 = static_cast<std::uint16_t>(value);
  if (type == kDeviceInt32 || type == kDeviceBool) p.value.int32 = static_cast<std::int32_t>(value);
  if (type == kDeviceUInt32) p.value.uint32 = static_cast<std::uint32_t>(value);
  return p;
}

// Goes through SecondsToDeviceTime, so the tests that use it rest on that conversion, which
// NumbersAndTimesConvertByTheirType checks against a fixed number.
DevicePropValue Time(std::uint16_t id, std::int32_t seconds) {
  DevicePropValue p{};
  p.propId = DevicePropId(id, kDeviceFileTime);
  p.value.fileTime = SecondsToDeviceTime(seconds);
  return p;
}

// The property points into the caller's string and copies nothing: the string has to outlive the
// property and stay unchanged while it is in use.
DevicePropValue Text(std::uint16_t id, std::u16string* text) {
  DevicePropValue p{};
  p.propId = DevicePropId(id, kDeviceText);
  p.value.text = text->data();
  return p;
}

// The size is the string's own, without its terminating zero, and zeros inside the string count.
// As with Text, the bytes stay the caller's.
DevicePropValue Blob(std::string* bytes) {
  DevicePropValue p{};
  p.propId = DevicePropId(0x0017, kDeviceBlob);
  p.value.blob.size = static_cast<std::uint32_t>(bytes->size());
  p.value.blob.bytes = reinterpret_cast<std::uint8_t*>(bytes->data());
  return p;
}

// The cast is unchecked: `Record` must be the record type of the section the table was made for.
template <typename Record>
Record& RecordOf(PocketTable& table) {
  return *static_cast<Record*>(table.Record());
}

std::vector<std::uint32_t> Ids(const std::vector<DevicePropValue>& list) {
  std::vector<std::uint32_t> ids;
  for (const DevicePropValue& p : list) ids.push_back(p.propId);
  return ids;
}

// Compares id and type together, because one id can stand for two properties: 0x410F is a task's
// completed flag as a 16-bit number and its completion date as a time. The pointer leads into
// `list` and is good until the list is built again; null when there is no such property.
const DevicePropValue* Find(const std::vector<DevicePropValue>& list, std::uint16_t id,
                            std::uint16_t type) {
  for (const DevicePropValue& p : list)
    if (p.propId == DevicePropId(id, type)) return &p;
  return nullptr;
}

// A missing property gives "(none)" and not an empty text, so that a test can tell a text that was
// not sent from one sent empty to clear the device's.
std::u16string Device(const DevicePropValue* p) {
  return p && p->value.text ? std::u16string(p->value.text) : u"(none)";
}

constexpr std::int32_t kApril15 = 1050400800;  // 2003-04-15 10:00 UTC

TEST(PocketTables, NumbersAndTimesConvertByTheirType) {
  struct Case {
    DevicePropValue property;
    std::int64_t expected;
  } cases[] = {
      {Number(1, kDeviceInt16, -2), -2},
      {Number(1, kDeviceUInt16, 0xFFFF), 65535},
      {Number(1, kDeviceInt32, -70000), -70000},
      {Number(1, kDeviceUInt32, 0xFFFFFFFF), 4294967295LL},
      {Number(1, kDeviceBool, 1), 1},
  };
  for (const Case& c : cases) EXPECT_EQ(DeviceNumber(c.property), c.expected) << c.property.propId;
  // -2.7 tells truncation from the other ways to a whole number: rounding or flooring would both
  // give -3.
  DevicePropValue real{};
  real.propId = DevicePropId(1, kDeviceDouble);
  real.value.real = -2.7;
  EXPECT_EQ(DeviceNumber(real), -2);

  EXPECT_EQ(DeviceTimeToSeconds(SecondsToDeviceTime(kApril15)), kApril15);
  // Device times count steps of 100 nanoseconds from 1601; this is the start of 1970 on that
  // scale, 11644473600 seconds times 10000000.
  EXPECT_EQ(SecondsToDeviceTime(0), 116444736000000000ULL);
  EXPECT_EQ(DeviceTimeToSeconds(0), 0) << "a time before 1970 is none";
  EXPECT_EQ(DeviceTimeToSeconds(~0ULL), 0) << "a time past the records' range is none";
}

TEST(PocketTables, OnlyTheThreeSyncedSectionsHaveATable) {
  EXPECT_EQ(MakePocketTable(kHandheldNotes, kLatin1), nullptr);
  EXPECT_EQ(MakePocketTable(7, kLatin1), nullptr);
  auto table = MakePocketTable(kHandheldTodo, kLatin1);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->RecordSize(), sizeof(PocketTaskRecord));
  // The mark is there on a new table already, with no call of ClearRecord by its user.
  EXPECT_EQ(std::int32_t{table->Head().deviceReserved}, -1);
  // 0x0037 is an id the task table does know as a text, so the refusal comes from the type 99
  // alone.
  DevicePropValue unknown{};
  unknown.propId = DevicePropId(0x0037, 99);
  EXPECT_FALSE(table->Dispatch(unknown));
}

TEST(PocketTables, DeviceTaskFillsItsRecord) {
  auto table = MakePocketTable(kHandheldTodo, kLatin1);
  std::u16string text = u"Call the garage";
  std::string note = "Ask for the winter tyres";
  // The same id 0x410F comes twice, as a number and as a time, and neither may overwrite the
  // other's field. The properties point at `text` and `note`, which therefore are declared outside
  // the loop.
  for (const DevicePropValue& p :
       {Text(0x0037, &text), Blob(&note), Number(0x0026, kDeviceInt32, 2), Time(0x4105, kApril15),
        Number(0x410F, kDeviceInt16, 1), Time(0x410F, kApril15 + 60),
        Time(0x4104, kApril15 - 86400)})
    EXPECT_TRUE(table->Dispatch(p));
  const auto& task = RecordOf<PocketTaskRecord>(*table);
  EXPECT_STREQ(task.text, "Call the garage");
  EXPECT_STREQ(task.note, "Ask for the winter tyres");
  EXPECT_EQ(std::int32_t{task.priority}, 2);
  EXPECT_EQ(std::int32_t{task.due}, kApril15);
  EXPECT_EQ(std::int32_t{task.completed}, 1) << "0x410F as a number is the completed flag";
  EXPECT_EQ(std::int32_t{task.completion}, kApril15 + 60)
      << "0x410F as a time is the completion date";
  EXPECT_EQ(std::int32_t{task.startDate}, kApril15 - 86400);
}

TEST(PocketTables, AppointmentEndFollowsStartAndDurationInEitherOrder) {
  for (const bool durationFirst : {false, true}) {
    // A fresh table for each order, so that no start or duration of the previous round can help to
    // make up the end.
    auto table = MakePocketTable(kHandheldCalendar, kLatin1);
    const DevicePropValue start = Time(0x420D, kApril15);
    const DevicePropValue duration = Number(0x4213, kDeviceInt32, 90);
    // Whichever of the two comes second has to complete the end. The duration is in minutes and
    // the times in seconds: 90 minutes put the end 5400 seconds after the start.
    table->Dispatch(durationFirst ? duration : start);
    table->Dispatch(durationFirst ? start : duration);
    const auto& appointment = RecordOf<PocketAppointmentRecord>(*table);
    EXPECT_EQ(std::int32_t{appointment.start}, kApril15);
    EXPECT_EQ(std::int32_t{appointment.end}, kApril15 + 90 * 60) << durationFirst;
    EXPECT_EQ(std::int32_t{appointment.duration}, 90);
  }
}

TEST(PocketTables, NoteBlobRule) {
  // The lengths stand on both sides of the limit of 4999 bytes: 4999 pass whole, 5000 lose one.
  // The blobs with a zero inside need their explicit length 5, as a string made from the plain
  // literal would end at "ab". In the "pwi" case the mark follows two other bytes, so it counts
  // even when it is not at the very start.
  struct Case {
    int section;
    std::string blob;
    std::string expected;
  } cases[] = {
      {kHandheldAddressBook, std::string(4999, 'n'), std::string(4999, 'n')},
      {kHandheldAddressBook, std::string(5000, 'n'), std::string(4999, 'n')},
      {kHandheldAddressBook, std::string("ab\0cd", 5), "ab"},  // whole, the field ends at 0
      {kHandheldCalendar, std::string("ab\0cd", 5), "ab"},
      {kHandheldTodo, std::string(6000, 't'), std::string(4999, 't')},
      {kHandheldTodo, std::string("\x01\x02pwi-device-note", 17), ""},
      {kHandheldTodo, "", ""},
  };
  // Not a const reference, since Blob takes a pointer to a string it may hand on as writable
  // bytes.
  for (Case& c : cases) {
    auto table = MakePocketTable(c.section, kLatin1);
    table->Dispatch(Blob(&c.blob));
    const char* note =
        c.section == kHandheldAddressBook ? RecordOf<PocketContactRecord>(*table).note
        : c.section == kHandheldCalendar  ? RecordOf<PocketAppointmentRecord>(*table).note
                                          : RecordOf<PocketTaskRecord>(*table).note;
    // strnlen keeps the read inside the field even if a note came without its zero. It also ends
    // at the first zero, so bytes a contact's note holds after that are not compared.
    EXPECT_EQ(std::string(note, strnlen(note, kDeviceNoteSize)), c.expected)
        << c.section << " blob of " << c.blob.size();
  }
}

TEST(PocketTables, AppointmentForTheDevice) {
  // A `deviceId` of 5 makes the record an update, 0 makes it new on the device. The timed cases
  // get their minutes from end less start: 5400 / 60 = 90 and 3600 / 60 = 60. The all-day case
  // would give 120 that way but has to send 1.
  struct Case {
    std::int32_t allDay, alarmOn, end;
    std::int32_t deviceId;
    std::int32_t expectedAllDay, expectedDuration;
    bool leadSent, newMarks;
  } cases[] = {
      {1, 0, kApril15 + 7200, 5, 1, 1, false, false},  // all-day: duration 1 whatever the end
      {0, 1, kApril15 + 5400, 5, 2, 90, true, false},  // timed with an alarm
      {0, 0, kApril15 + 3600, 0, 2, 60, false, true},  // new on the device
  };
  for (const Case& c : cases) {
    auto table = MakePocketTable(kHandheldCalendar, kLatin1);
    auto& appointment = RecordOf<PocketAppointmentRecord>(*table);
    appointment.head.deviceId = c.deviceId;
    appointment.start = kApril15;
    appointment.end = c.end;
    appointment.allDay = c.allDay;
    appointment.alarmOn = c.alarmOn;
    // The lead is set in every case, so whether 0x4501 is sent depends on `alarmOn` and not on the
    // lead being zero.
    appointment.alarmLead = 15;
    std::strcpy(appointment.text, "Dentist");
    std::vector<DevicePropValue> list;
    ASSERT_TRUE(table->BuildDeviceProperties(&list));
    EXPECT_EQ(Device(Find(list, 0x0037, kDeviceText)), u"Dentist");
    // An empty note goes with an update only, as an empty blob that clears the device's.
    const DevicePropValue* note = Find(list, 0x0017, kDeviceBlob);
    ASSERT_EQ(note != nullptr, !c.newMarks);
    if (note) {
      EXPECT_EQ(note->value.blob.size, 0u);
    }
    // 0x4215 is 1 for an all-day appointment and 2 for a timed one, not the record's 1 and 0.
    EXPECT_EQ(Find(list, 0x4215, kDeviceInt32)->value.int32, c.expectedAllDay);
    EXPECT_EQ(Find(list, 0x4213, kDeviceInt32)->value.int32, c.expectedDuration);
    EXPECT_EQ(Find(list, 0x420D, kDeviceFileTime)->value.fileTime, SecondsToDeviceTime(kApril15));
    EXPECT_EQ(Find(list, 0x4503, kDeviceInt16)->value.int16, c.alarmOn);
    EXPECT_EQ(Find(list, 0x4501, kDeviceInt32) != nullptr, c.leadSent);
    EXPECT_EQ(Find(list, 0x000F, kDeviceInt16) != nullptr, c.newMarks);
    EXPECT_EQ(Find(list, 0x4509, kDeviceText) != nullptr, c.newMarks);
  }
}

TEST(PocketTables, TaskForTheDevice) {
  auto table = MakePocketTable(kHandheldTodo, kLatin1);
  auto& task = RecordOf<PocketTaskRecord>(*table);
  std::strcpy(task.text, "Pay the rent");
  std::strcpy(task.note, "Before noon");
  task.priority = 3;
  // 65537, a value too wide for the 16-bit property, to show that only its low half is sent.
  task.completed = 0x10001;
  std::vector<DevicePropValue> list;
  ASSERT_TRUE(table->BuildDeviceProperties(&list));
  // No due date, completion or start: none of them is sent; a new task gets the device's own.
  EXPECT_EQ(Ids(list),
            (std::vector<std::uint32_t>{
                DevicePropId(0x0037, 31), DevicePropId(0x0017, 65), DevicePropId(0x0026, 3),
                DevicePropId(0x410F, 2), DevicePropId(0x4126, 2), DevicePropId(0x4503, 2),
                DevicePropId(0x0003, 2), DevicePropId(0x0004, 2), DevicePropId(0x0005, 2),
                DevicePropId(0x4501, 3), DevicePropId(0x450A, 3), DevicePropId(0x4509, 31)}));
  EXPECT_EQ(list[1].value.blob.size, 11u) << "the note without its zero";
  EXPECT_EQ(list[3].value.int16, 1) << "the low 16 bits of completed";
  // The fixed indexes here rest on the order compared just above; entry 10 is 0x450A.
  EXPECT_EQ(list[10].value.int32, 13);

  // An update: a date it holds goes as it is, a date it has none of takes the device's off.
  task.head.deviceId = 77;
  task.due = kApril15;
  // The same vector serves again: a build replaces what the list held, or the 12 entries of the
  // first one would still be counted below.
  ASSERT_TRUE(table->BuildDeviceProperties(&list));
  // The 12 of the new task, less the 8 from 0x4126 on that only a new one gets, plus the 3 dates.
  EXPECT_EQ(list.size(), 7u);
  const DevicePropValue* due = Find(list, 0x4105, kDeviceFileTime);
  EXPECT_EQ(due->value.fileTime, SecondsToDeviceTime(kApril15));
  EXPECT_EQ(due->flags, 0);
  // The lookup by time type matters for 0x410F, whose 16-bit completed flag is in the list as
  // well.
  for (const std::uint16_t none : {0x410F, 0x4104}) {
    const DevicePropValue* cleared = Find(list, none, kDeviceFileTime);
    ASSERT_NE(cleared, nullptr) << none;
    EXPECT_EQ(cleared->flags, kDevicePropDelete) << none;
  }
  // The date was sent by the build before; the removal follows from what the record holds now,
  // with no memory of earlier builds.
  task.due = 0;
  ASSERT_TRUE(table->BuildDeviceProperties(&list));
  EXPECT_EQ(Find(list, 0x4105, kDeviceFileTime)->flags, kDevicePropDelete);
}

TEST(PocketTables, ContactFileAsAndOrder) {
  // Slots 0 and 1 are joined with a comma only when both are filled, and one alone stands without
  // it. Slot 3 counts only when both are empty, and "Unnamed" when all three are.
  struct Case {
    const char *slot0, *slot1, *slot3;
    std::u16string fileAs;
  } cases[] = {
      {"Smith", "Harriet", "", u"Smith, Harriet"},
      {"Smith", "", "Acme", u"Smith"},
      {"", "Harriet", "Acme", u"Harriet"},
      {"", "", "Acme", u"Acme"},
      {"", "", "", u"Unnamed"},
  };
  for (const Case& c : cases) {
    auto table = MakePocketTable(kHandheldAddressBook, kLatin1);
    auto& contact = RecordOf<PocketContactRecord>(*table);
    std::strcpy(contact.names[0], c.slot0);
    std::strcpy(contact.names[1], c.slot1);
    std::strcpy(contact.names[3], c.slot3);
    std::vector<DevicePropValue> list;
    ASSERT_TRUE(table->BuildDeviceProperties(&list));
    EXPECT_EQ(list.back().propId, DevicePropId(0x4013, kDeviceText));
    EXPECT_EQ(Device(&list.back()), c.fileAs);
  }

  // Every slot set: the device's order, the note after slot 12, 27 properties in all.
  auto table = MakePocketTable(kHandheldAddressBook, kLatin1);
  auto& contact = RecordOf<PocketContactRecord>(*table);
  for (auto* slot : {contact.names[0], contact.names[1], contact.names[2], contact.names[3]})
    std::strcpy(slot, "x");
  for (auto& slot : contact.labelled) std::strcpy(slot.text, "x");
  for (auto* slot : contact.address) std::strcpy(slot, "x");
  for (auto* slot : contact.custom) std::strcpy(slot, "x");
  for (auto* slot : contact.extra) std::strcpy(slot, "x");
  std::strcpy(contact.note, "note");
  std::vector<DevicePropValue> list;
  ASSERT_TRUE(table->BuildDeviceProperties(&list));
  std::vector<std::uint16_t> ids;
  // Ids without their types are enough here, since no id occurs twice in a contact's list.
  for (const DevicePropValue& p : list) ids.push_back(p.id());
  EXPECT_EQ(ids, (std::vector<std::uint16_t>{0x3A11, 0x3A06, 0x4023, 0x3A16, 0x4083, 0x3A08, 0x3A24,
                                             0x3A1C, 0x4008, 0x4040, 0x4041, 0x4044, 0x4042, 0x4043,
                                             0x0017, 0x3A09, 0x3A25, 0x4093, 0x40A3, 0x4045, 0x4046,
                                             0x4049, 0x4047, 0x4048, 0x3A17, 0x3A2F, 0x4013}));
  // One less than the 27 properties of the full record, so the last one no longer fits and the
  // build reports it.
  EXPECT_FALSE(table->BuildDeviceProperties(&list, 26)) << "past the capacity";
}

TEST(PocketTables, AnUpdateSendsEveryTextSoThatAClearedOneIsCleared) {
  auto table = MakePocketTable(kHandheldAddressBook, kLatin1);
  auto& contact = RecordOf<PocketContactRecord>(*table);
  std::strcpy(contact.names[0], "Bennett");
  std::vector<DevicePropValue> list;
  ASSERT_TRUE(table->BuildDeviceProperties(&list));
  EXPECT_EQ(list.size(), 2u) << "new on the device: the name and its file-as only";

  // Any id other than 0 turns the same record into an update; nothing else in it changes, yet the
  // list grows from 2 to 27.
  contact.head.deviceId = 12289;
  ASSERT_TRUE(table->BuildDeviceProperties(&list));
  ASSERT_EQ(list.size(), 27u);
  EXPECT_EQ(Device(Find(list, 0x3A11, kDeviceText)), u"Bennett");
  EXPECT_EQ(Device(Find(list, 0x3A08, kDeviceText)), u"") << "the home phone, cleared";
  EXPECT_EQ(Find(list, 0x0017, kDeviceBlob)->value.blob.size, 0u) << "the note, cleared";

  // A second table, while `table` stays alive: the texts a list points to belong to the table that
  // built it.
  auto todo = MakePocketTable(kHandheldTodo, kLatin1);
  RecordOf<PocketTaskRecord>(*todo).head.deviceId = 5;
  ASSERT_TRUE(todo->BuildDeviceProperties(&list));
  EXPECT_EQ(Device(Find(list, 0x0037, kDeviceText)), u"");
  EXPECT_EQ(Find(list, 0x0017, kDeviceBlob)->value.blob.size, 0u);
}

TEST(PocketTables, TextsKeepTheirAccentsAndLimits) {
  auto table = MakePocketTable(kHandheldAddressBook, kLatin1);
  std::u16string name = u"Zo\u00EB Caf\u00E9";
  // Longer than its slot on purpose: of 300 characters, 255 and the zero fit into 256 bytes.
  std::u16string company(300, u'c');
  std::u16string city = u"M\u00FCnchen";
  for (const DevicePropValue& p :
       {Text(0x3A11, &name), Text(0x3A16, &company), Text(0x4041, &city)})
    table->Dispatch(p);
  auto& contact = RecordOf<PocketContactRecord>(*table);
  EXPECT_STREQ(contact.names[0], "Zo\xEB Caf\xE9") << "one byte per accented letter";
  EXPECT_EQ(std::strlen(contact.names[3]), 255u) << "a slot reads at most 256 bytes";
  EXPECT_STREQ(contact.address[1], "M\xFCnchen");
  std::vector<DevicePropValue> list;
  // The way back through the codec: 0xEB in the record has to become U+00EB again, so that a
  // synced name does not change on the device.
  ASSERT_TRUE(table->BuildDeviceProperties(&list));
  EXPECT_EQ(Device(Find(list, 0x3A11, kDeviceText)), name);
  EXPECT_EQ(Device(Find(list, 0x4041, kDeviceText)), city);
  // Slot 1 is empty, so the name stands alone; the long company in slot 3 plays no part while slot
  // 0 is filled.
  EXPECT_EQ(Device(&list.back()), u"Zo\u00EB Caf\u00E9") << "file as";
}

}  // namespace
