// The records that the mail-client item reader fills, one item at a time, for the stores'
// converters. They pass between the reader library and the program in memory, so their layout
// is fixed byte for byte. Every byte of a record is written: fields the item does not supply
// are zero.
#pragma once

#include <cstddef>
#include <cstdint>

// The kinds of mail-client items, in the order the import reads them.
constexpr int kMailContacts = 1;
constexpr int kMailCalendar = 2;
constexpr int kMailTasks = 3;
constexpr int kMailNotes = 4;

// A text field holds at most 253 characters and ends with two NULs at least; a body field holds
// at most 10022 characters and likewise ends with two NULs.
constexpr int kMailSubjectSize = 255;
constexpr int kMailSubjectMaxText = 253;
constexpr int kMailBodySize = 10024;
constexpr int kMailBodyMaxText = 10022;

#pragma pack(push, 1)
struct MailAppointmentRecord {
  char subject[kMailSubjectSize];  // NUL-terminated
  std::int32_t year;
  std::int32_t month;
  std::int32_t day;
  std::int32_t startHour;  // hour, minute and AM/PM flag (1 AM, 2 PM)
  std::int32_t startMinute;
  std::int32_t startFlag;
  std::int32_t endHour;
  std::int32_t endMinute;
  std::int32_t endFlag;
  std::int32_t allDay;    // -1 yes, 0 no
  std::int32_t duration;  // minutes
  std::int32_t reminder;
  std::int32_t reminderMinutes;
  char body[kMailBodySize];  // NUL-terminated
};
#pragma pack(pop)
static_assert(offsetof(MailAppointmentRecord, year) == 255);
static_assert(offsetof(MailAppointmentRecord, month) == 259);
static_assert(offsetof(MailAppointmentRecord, day) == 263);
static_assert(offsetof(MailAppointmentRecord, startHour) == 267);
static_assert(offsetof(MailAppointmentRecord, startMinute) == 271);
static_assert(offsetof(MailAppointmentRecord, startFlag) == 275);
static_assert(offsetof(MailAppointmentRecord, endHour) == 279);
static_assert(offsetof(MailAppointmentRecord, endMinute) == 283);
static_assert(offsetof(MailAppointmentRecord, endFlag) == 287);
static_assert(offsetof(MailAppointmentRecord, allDay) == 291);
static_assert(offsetof(MailAppointmentRecord, duration) == 295);
static_assert(offsetof(MailAppointmentRecord, reminder) == 299);
static_assert(offsetof(MailAppointmentRecord, reminderMinutes) == 303);
static_assert(offsetof(MailAppointmentRecord, body) == 307);
static_assert(sizeof(MailAppointmentRecord) == 10331);

#pragma pack(push, 1)
struct MailTaskRecord {
  char subject[kMailSubjectSize];  // NUL-terminated
  std::int32_t startYear;
  std::int32_t startMonth;
  std::int32_t startDay;
  std::int32_t dueYear;
  std::int32_t dueMonth;
  std::int32_t dueDay;
  std::int32_t priority;         // the mail client's importance + 1
  std::int32_t percentComplete;  // 100 or more: complete
  std::int32_t completionYear;
  std::int32_t completionMonth;
  std::int32_t completionDay;
  char body[kMailBodySize];  // NUL-terminated
};
#pragma pack(pop)
static_assert(offsetof(MailTaskRecord, startYear) == 255);
static_assert(offsetof(MailTaskRecord, dueYear) == 267);
static_assert(offsetof(MailTaskRecord, priority) == 279);
static_assert(offsetof(MailTaskRecord, percentComplete) == 283);
static_assert(offsetof(MailTaskRecord, completionYear) == 287);
static_assert(offsetof(MailTaskRecord, completionDay) == 295);
static_assert(offsetof(MailTaskRecord, body) == 299);
static_assert(sizeof(MailTaskRecord) == 10323);

#pragma pack(push, 1)
struct MailNoteRecord {
  std::int32_t colour;  // the mail client's: 0 blue, 1 green, 2 pink, 3 yellow, 4 white
  std::int32_t year;    // of the last change
  std::int32_t month;
  std::int32_t day;
  char body[kMailBodySize];  // NUL-terminated
};
#pragma pack(pop)
static_assert(offsetof(MailNoteRecord, year) == 4);
static_assert(offsetof(MailNoteRecord, day) == 12);
static_assert(offsetof(MailNoteRecord, body) == 16);
static_assert(sizeof(MailNoteRecord) == 10040);

// A contact: 42 text slots of 255 bytes (constants below name them by their number), the
// notes, then the five parts of the other address.
constexpr int kMailContactSlotSize = 255;
constexpr int kMailContactSlotCount = 42;
enum MailContactSlot : int {
  kMailContactFirstSlot = 0,
  kMailContactFirstName = 1,
  kMailContactLastName = 3,
  kMailContactHomeStreet = 4,
  kMailContactHomeCity,
  kMailContactHomeState,
  kMailContactHomeZip,
  kMailContactHomeCountry,
  kMailContactHomeEmail,
  kMailContactHomePhone,
  kMailContactHomeFax,
  kMailContactHomeMobile,
  kMailContactHomeWeb,
  kMailContactFurtherSlot,
  kMailContactCompany,
  kMailContactWorkStreet,
  kMailContactWorkCity,
  kMailContactWorkState,
  kMailContactWorkZip,
  kMailContactWorkCountry,
  kMailContactWorkEmail,
  kMailContactWorkPhone,
  kMailContactWorkFax,
  kMailContactWorkMobile,
  kMailContactWorkWeb,
  kMailContactDepartment,
  kMailContactOffice,
  kMailContactProfession,
  kMailContactManagerName,
  kMailContactAssistantName,
  kMailContactAssistantPhone,
  kMailContactNickName,
  kMailContactSpouseName,
  kMailContactHomePhone2,
  kMailContactCarPhone,
  kMailContactPager,
  kMailContactOtherFax,
  kMailContactOtherPhone,
  kMailContactBirthday,
  kMailContactAnniversary,
  kMailContactWorkPhone2,
};
static_assert(kMailContactWorkPhone2 == kMailContactSlotCount - 1);

enum MailContactOtherAddress : int {
  kMailOtherStreet,
  kMailOtherCity,
  kMailOtherState,
  kMailOtherZip,
  kMailOtherCountry,
  kMailOtherAddressParts
};

#pragma pack(push, 1)
struct MailContactRecord {
  char slots[kMailContactSlotCount][kMailContactSlotSize];  // each NUL-terminated
  char notes[kMailBodySize];                                // NUL-terminated
  char otherAddress[kMailOtherAddressParts][kMailContactSlotSize];
};
#pragma pack(pop)
static_assert(offsetof(MailContactRecord, slots[kMailContactHomeStreet]) == 1020);
static_assert(offsetof(MailContactRecord, slots[kMailContactCompany]) == 3825);
static_assert(offsetof(MailContactRecord, slots[kMailContactWorkPhone2]) == 10455);
static_assert(offsetof(MailContactRecord, notes) == 10710);
static_assert(offsetof(MailContactRecord, otherAddress) == 20734);
static_assert(offsetof(MailContactRecord, otherAddress[kMailOtherCountry]) == 21754);
static_assert(sizeof(MailContactRecord) == 22009);

// The record size of a kind; 0 for any other value.
constexpr int MailRecordSize(int kind) {
  return kind == kMailContacts   ? static_cast<int>(sizeof(MailContactRecord))
         : kind == kMailCalendar ? static_cast<int>(sizeof(MailAppointmentRecord))
         : kind == kMailTasks    ? static_cast<int>(sizeof(MailTaskRecord))
         : kind == kMailNotes    ? static_cast<int>(sizeof(MailNoteRecord))
                                 : 0;
}
