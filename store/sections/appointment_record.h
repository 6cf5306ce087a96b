// Appointments as stored and as held in memory. An appointment is stored in the item file as a
// chain record whose 96-byte fixed part is an AppointmentRecord, followed by its NUL-terminated
// text; all appointments of one day form that day's calendar chain. The calendar works on the
// expanded AppointmentItem, which carries the text and the record's file position but no date:
// an item belongs to the day of the list that holds it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "store/engine/sync_stamp.h"

// A time of day: hour 0..11 (12 o'clock is hour 0), minute and an AM/PM flag (1 AM, 2 PM).
#pragma pack(push, 1)
struct ClockTime {
  std::int8_t hour;
  std::int8_t minute;
  std::int8_t flag;
  bool operator==(const ClockTime&) const = default;
};
#pragma pack(pop)
static_assert(sizeof(ClockTime) == 3);

// How an appointment repeats. Kind 255 marks one that does not.
enum RecurrenceKind : std::uint8_t {
  kRecurDaily = 1,
  kRecurWeekly = 2,
  kRecurMonthlyOnDates = 3,
  kRecurMonthlyOnWeekdays = 4,
  kRecurYearly = 5,
  kRecurMonthlyOnDatesAndLastDay = 6,
  kRecurNone = 255,
};

#pragma pack(push, 1)
struct RecurrenceRule {
  std::uint8_t kind;
  std::uint8_t weekends;  // 1 included, 255 left out
  std::uint8_t interval;  // every N days, weeks, months or years
  std::uint8_t firstDay;
  std::uint8_t firstMonth;
  std::int16_t firstYear;
  std::uint8_t lastDay;
  std::uint8_t lastMonth;
  std::int16_t lastYear;
  std::int32_t dayMask;          // bit n - 1 for day (or weekday, or week slot) n
  std::int16_t lastWeekdayMask;  // bit n - 1: the last weekday n of the month
  bool operator==(const RecurrenceRule&) const = default;
};
#pragma pack(pop)
static_assert(sizeof(RecurrenceRule) == 17);
static_assert(offsetof(RecurrenceRule, firstYear) == 5);
static_assert(offsetof(RecurrenceRule, lastYear) == 9);
static_assert(offsetof(RecurrenceRule, dayMask) == 11);
static_assert(offsetof(RecurrenceRule, lastWeekdayMask) == 15);

// The rule of an appointment that does not recur.
inline constexpr RecurrenceRule kNoRecurrence{kRecurNone, 255, 0, 255, 255, -1, 255, 255, -1, 0, 0};

// All-day kinds: 0 timed, 1 an all-day event, 2 and above a holiday (its country code).
constexpr std::int32_t kTimedAppointment = 0;
constexpr std::int32_t kAllDayEvent = 1;
constexpr std::int32_t kFirstHolidayKind = 2;

constexpr std::uint8_t kNoAlarm = 255;
constexpr std::uint8_t kDefaultAlarmLead = 30;
constexpr std::int32_t kNoSeries = -1;
constexpr std::int32_t kNoLinks = -1;
constexpr std::int32_t kNoRecordPosition = -1;

#pragma pack(push, 1)
struct AppointmentRecord {
  ClockTime start;
  std::int32_t allDayKind;
  std::int32_t uniqueId;
  std::uint8_t alarmKind;  // 255 none, else the alarm sound to play
  std::uint8_t alarmLead;  // minutes before the start
  std::int32_t day;
  std::int32_t month;
  std::int32_t year;
  ClockTime end;
  std::int32_t seriesId;  // -1 single; the series' id for an occurrence of a recurring one
  RecurrenceRule rule;
  std::int32_t linkField;  // -1 without links
  SyncStamp stamp;
};
#pragma pack(pop)
static_assert(sizeof(AppointmentRecord) == 96);
static_assert(offsetof(AppointmentRecord, allDayKind) == 3);
static_assert(offsetof(AppointmentRecord, uniqueId) == 7);
static_assert(offsetof(AppointmentRecord, alarmKind) == 11);
static_assert(offsetof(AppointmentRecord, alarmLead) == 12);
static_assert(offsetof(AppointmentRecord, day) == 13);
static_assert(offsetof(AppointmentRecord, month) == 17);
static_assert(offsetof(AppointmentRecord, year) == 21);
static_assert(offsetof(AppointmentRecord, end) == 25);
static_assert(offsetof(AppointmentRecord, seriesId) == 28);
static_assert(offsetof(AppointmentRecord, rule) == 32);
static_assert(offsetof(AppointmentRecord, linkField) == 49);
static_assert(offsetof(AppointmentRecord, stamp) == 53);

// The chain key: start time, all-day kind and unique id.
constexpr int kAppointmentKeySize = 11;
constexpr int kAppointmentFixedSize = sizeof(AppointmentRecord);
// Where the text of a stored appointment starts, from its record position.
constexpr std::int32_t kAppointmentTextOffset = 8 + kAppointmentFixedSize;

// An item holds at most 499 characters of the text and its NUL.
constexpr int kItemTextSize = 500;

#pragma pack(push, 1)
struct AppointmentItem {
  ClockTime start;
  std::int32_t allDayKind;
  std::uint8_t alarmKind;
  std::uint8_t alarmLead;
  std::int32_t uniqueId;
  std::int32_t linkField;
  ClockTime end;
  std::int32_t seriesId;
  RecurrenceRule rule;
  std::int32_t recordPosition;  // -1 not stored; -10 the empty-day row of the day view
  char text[kItemTextSize];
  SyncStamp stamp;
};
#pragma pack(pop)
static_assert(sizeof(AppointmentItem) == 588);

// The record position of the row that stands for an empty day in the day view.
constexpr std::int32_t kEmptyDayRowPosition = -10;

// The empty slot of a day list at an index: no id, no links, no record, no alarm (lead 30),
// timed, end 0:00 with flag 0, no recurrence, no text, and a start on the 5-minute grid from
// 0:00 AM (index 0) onwards.
AppointmentItem MakeEmptyItem(int index);

// Fills every record byte from the item; the date comes from the caller.
void PackAppointmentOnDate(const AppointmentItem& item, int day, int month, int year,
                           AppointmentRecord* record);
// Fills the item from the record; no record position and an all-zero text. The date is dropped.
void UnpackAppointment(const AppointmentRecord& record, AppointmentItem* item);

// The start as a 5-minute slot (GetTimeSlot).
int StartSlot(const ClockTime& time);
// 1 for an all-day event or a holiday.
inline bool IsAllDay(std::int32_t allDayKind) {
  return allDayKind != kTimedAppointment;
}
