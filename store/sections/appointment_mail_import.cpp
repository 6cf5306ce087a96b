/*
 * Turns an appointment of the mail client into a stored one. ImportItem lets ParseItem build and
 * check the record, asks whether the list already holds it, stores it and only then hands over the
 * body, so a rejected or duplicate appointment leaves no note behind. The note is filed under the
 * stamp that ParseItem set up in the record.
 */
#include "store/sections/appointment_mail_import.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "store/engine/dates.h"
#include "store/engine/fixed_text.h"
#include "store/engine/time_slots.h"
#include "store/engine/working_day.h"
#include "store/sections/appointment_hooks.h"
#include "store/sections/appointment_store.h"

namespace CalendarStore {
namespace {

constexpr std::uint8_t kMailAlarmSound = 7;
constexpr int kMaxAlarmLead = 59;

// A time of the mail record, checked before it is narrowed; false when it is no time of day.
bool ReadTime(std::int32_t hour, std::int32_t minute, std::int32_t flag, ClockTime* time) {
  // The full 32-bit values are tested because narrowing first would turn an hour of 256 into 0.
  // Hour 12 passes here and is left to the slot lookup below.
  if (hour < 0 || hour > 12 || minute < 0 || minute > 59 || (flag != kAm && flag != kPm))
    return false;
  *time = ClockTime{static_cast<std::int8_t>(hour), static_cast<std::int8_t>(minute / 5 * 5),
                    static_cast<std::int8_t>(flag)};
  return StartSlot(*time) >= 0;
}

void Step(ClockTime* time) {
  NextTimeSlot(&time->hour, &time->minute, &time->flag);
}

}  // namespace

int ParseItem(const MailAppointmentRecord& mail, AppointmentRecord* record) {
  std::memset(record, 0, sizeof *record);
  InitSyncStamp(&record->stamp);
  record->seriesId = kNoSeries;
  record->rule = kNoRecurrence;
  record->linkField = kNoLinks;
  record->day = mail.day;
  record->month = mail.month;
  record->year = mail.year;
  // From here on a 0 leaves the record partly filled, so it may be used only after a 1.
  if (GetDayIndex(mail.year, mail.month, mail.day) < 0) return 0;

  if (mail.allDay) {
    CalendarOptions workingDay = ReadCalendarOptions();
    record->allDayKind = kAllDayEvent;
    record->start = ClockTime{workingDay.startHour, 0, workingDay.startFlag};
    record->end = record->start;
    for (int i = 0; i < 3; ++i) Step(&record->end);
  } else {
    record->allDayKind = kTimedAppointment;
    if (!ReadTime(mail.startHour, mail.startMinute, mail.startFlag, &record->start) ||
        !ReadTime(mail.endHour, mail.endMinute, mail.endFlag, &record->end))
      return 0;
  }
  if (mail.reminder) {
    record->alarmKind = kMailAlarmSound;
    // Clamped before the cast: 300 minutes become 59, where the cast alone would give 44.
    record->alarmLead =
        static_cast<std::uint8_t>(std::clamp(std::int32_t{mail.reminderMinutes}, 0, kMaxAlarmLead));
  } else {
    record->alarmKind = kNoAlarm;
    record->alarmLead = 0;
  }
  // 10:00 to 10:04 has become 10:00 to 10:00 on the grid, so the end moves to 10:05.
  if (StartSlot(record->start) >= StartSlot(record->end)) {
    record->end = record->start;
    Step(&record->end);
  }
  // Both are tested once more: an all-day start comes from the options without passing ReadTime,
  // and Step may have moved the end.
  return StartSlot(record->start) >= 0 && StartSlot(record->end) >= 0 ? 1 : 0;
}

int ImportItem(CalendarDayList& list, const MailAppointmentRecord& mail) {
  AppointmentRecord record;
  if (ParseItem(mail, &record) != 1) return 0;
  std::string subject(FixedTextView(mail.subject));
  // The length counts the closing NUL, so an empty subject is passed on with length 1.
  std::int32_t length = static_cast<std::int32_t>(subject.size()) + 1;
  if (IsNewImportedItem(list, record, subject.c_str(), length) != 1) return 0;
  if (AddStored(list, record, subject.c_str(), length) != 1) return 0;
  std::string body(FixedTextView(mail.body));
  if (!body.empty()) AddAppointmentNote(record.stamp, body.c_str());
  return 1;
}

}  // namespace CalendarStore
