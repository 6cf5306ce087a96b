// The records that the mail-client item reader fills, one item at a time, for the stores'
// converters. They pass between the reader library and the program in memory, so their layout
// is fixed byte for byte.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kMailSubjectSize = 255;
constexpr int kMailBodySize = 10022;

#pragma pack(push, 1)
struct MailAppointmentRecord {
  char subject[kMailSubjectSize];  // NUL-terminated unless it fills the field
  std::int32_t year;
  std::int32_t month;
  std::int32_t day;
  std::int32_t startHour;  // hour, minute and AM/PM flag (1 AM, 2 PM)
  std::int32_t startMinute;
  std::int32_t startFlag;
  std::int32_t endHour;
  std::int32_t endMinute;
  std::int32_t endFlag;
  std::int32_t allDay;
  std::int32_t reserved295;
  std::int32_t reminder;
  std::int32_t reminderMinutes;
  char body[kMailBodySize];  // NUL-terminated unless it fills the field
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
static_assert(offsetof(MailAppointmentRecord, reminder) == 299);
static_assert(offsetof(MailAppointmentRecord, reminderMinutes) == 303);
static_assert(offsetof(MailAppointmentRecord, body) == 307);
