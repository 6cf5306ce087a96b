#include "store/sections/alarm_catchup.h"

#include <cstdio>
#include <vector>

#include "platform/profile.h"
#include "store/engine/dates.h"
#include "store/engine/sync_stamp.h"
#include "store/engine/time_slots.h"
#include "store/engine/today.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/appointment_day_walk.h"
#include "store/sections/calendar_item_services.h"

namespace {

struct CheckPoint {
  int day = -1;
  int month = 0;
  int year = 0;
  int hour = 0;
  int minute = 0;
  int flag = kAm;
};
CheckPoint g_point;
// Set when the last collection filled the table: the check point then marks where the rest
// begins and the next collection starts there instead of moving it to now.
bool g_resumeAtPoint = false;

// What a collection listed, to find each appointment again when its alarm is switched off.
struct ListedAlarm {
  std::int32_t position;
  std::int32_t uniqueId;
  std::uint64_t recordId;
  int dayIndex;
};
std::vector<ListedAlarm> g_listed;

constexpr char kLastDateKey[] = "LastDate";
constexpr char kLastTimeKey[] = "LastTime";
constexpr int kMaxNumberLength = 9;

// Splits up to `parts` decimal numbers separated by `separator`, each read up to its
// separator or 9 characters. False unless every part holds digits only.
bool SplitNumbers(const char* text, int length, char separator, int parts, int* out) {
  int part = 0, digits = 0, value = 0;
  for (int i = 0; i <= length; ++i) {
    char c = i < length ? text[i] : '\0';
    if (c == separator || c == '\0') {
      if (digits == 0 || part >= parts) return false;
      out[part++] = value;
      digits = value = 0;
      if (c == '\0') break;
    } else if (c >= '0' && c <= '9' && digits < kMaxNumberLength) {
      value = value * 10 + (c - '0');
      ++digits;
    } else {
      return false;
    }
  }
  return part == parts;
}

int MinutesOfDay(int hour, int minute, int flag) {
  return GetTimeSlot(hour, 0, flag) / 12 * 60 + minute;
}

bool SetToNow(CheckPoint* point) {
  int year, month, day, hour, minute, second, flag;
  if (GetToday(&year, &month, &day) != 1 || GetClockTime(&hour, &minute, &second, &flag) != 1)
    return false;
  *point = CheckPoint{day, month, year, hour, minute, flag};
  return true;
}

// The position of the appointment with that identity in its day's chain, or -1. The chain is
// walked even when the listed position still holds the same bytes: freed space keeps them.
std::int32_t FindListed(const ListedAlarm& listed) {
  std::int32_t found = -1;
  AppointmentReader reader;
  reader.WalkDay(
      listed.dayIndex, nullptr, kReadNoText,
      [&](const AppointmentRecord& stored, std::int32_t position, const char*) {
        if (stored.uniqueId != listed.uniqueId || GetRecordId(stored.stamp) != listed.recordId)
          return true;
        found = position;
        return false;
      });
  return found;
}

}  // namespace

int CompareClockTimes(int hourA, int minuteA, int flagA, int hourB, int minuteB, int flagB) {
  if (flagA == kPm && flagB == kAm) return 1;
  if (flagA == kAm && flagB == kPm) return -1;
  if (hourA != hourB) return hourA < hourB ? -1 : 1;
  if (minuteA != minuteB) return minuteA < minuteB ? -1 : 1;
  return 0;
}

int ParseAlarmDate(const char* text, int length, int* day, int* month, int* year) {
  int parts[3];
  if (!SplitNumbers(text, length, '-', 3, parts)) return 0;
  *day = parts[0];
  *month = parts[1];
  *year = parts[2];
  return GetDayIndex(*year, *month, *day) >= 0 ? 1 : 0;
}

int ParseAlarmTime(const char* text, int length, int* hour, int* minute, int* flag) {
  int parts[2];
  if (!SplitNumbers(text, length, ':', 2, parts) || parts[0] > 23 || parts[1] > 59) return 0;
  *flag = parts[0] >= 12 ? kPm : kAm;
  *hour = parts[0] >= 12 ? parts[0] - 12 : parts[0];
  *minute = parts[1];
  return 1;
}

int ReadLastAlarmCheck(const std::string& usersFile, const std::string& databaseName) {
  if (g_point.day == -1) {
    std::string date = ReadProfileText(usersFile, databaseName, kLastDateKey, "");
    std::string time = ReadProfileText(usersFile, databaseName, kLastTimeKey, "");
    if (!date.empty() && !time.empty()) {
      CheckPoint stored;
      if (ParseAlarmDate(date.c_str(), static_cast<int>(date.size()), &stored.day, &stored.month,
                         &stored.year) &&
          ParseAlarmTime(time.c_str(), static_cast<int>(time.size()), &stored.hour, &stored.minute,
                         &stored.flag)) {
        g_point = stored;
        return 1;
      }
      // A damaged check point would stop every check for good: start again from now.
      if (!SetToNow(&g_point)) return 0;
      WriteLastAlarmCheck(usersFile, databaseName);
      return 1;
    }
  }
  return SetToNow(&g_point) ? 1 : 0;
}

void WriteLastAlarmCheck(const std::string& usersFile, const std::string& databaseName) {
  if (g_point.day == -1) return;
  char date[40], time[24];
  std::snprintf(date, sizeof date, "%d-%d-%d", g_point.day, g_point.month, g_point.year);
  std::snprintf(time, sizeof time, "%d:%d", g_point.hour + (g_point.flag == kPm ? 12 : 0),
                g_point.minute);
  WriteProfileText(usersFile, databaseName, kLastDateKey, date);
  WriteProfileText(usersFile, databaseName, kLastTimeKey, time);
}

void ResetLastAlarmCheck() {
  g_point = CheckPoint{};
  g_resumeAtPoint = false;
  g_listed.clear();
}

int CollectDueAlarms(DueAlarm* table, int* count, const std::string& usersFile,
                     const std::string& databaseName, int* alarmKind) {
  int capacity = *count;
  *count = 0;
  g_listed.clear();
  if (capacity < 2) return 0;  // room for no entry: the check point stays as it is
  int year, month, day, hour, minute, second, flag;
  if (GetToday(&year, &month, &day) != 1 || GetClockTime(&hour, &minute, &second, &flag) != 1)
    return 0;
  if (!g_resumeAtPoint && ReadLastAlarmCheck(usersFile, databaseName) != 1) return 0;
  g_resumeAtPoint = false;
  int today = GetDayIndex(year, month, day);
  int now = MinutesOfDay(hour, minute, flag);
  DateRecord scan{g_point.day, g_point.month, g_point.year};
  int first = GetDateDayIndex(scan);
  if (first < 0 || first > today) scan = DateRecord{day, month, year};

  bool full = false;
  DateRecord stoppedAt = scan;
  AppointmentReader reader;
  for (int index = GetDateDayIndex(scan); !full && index >= 0 && index <= today;
       index = NextDay(&scan.year, &scan.month, &scan.day)) {
    AppointmentRecord record;
    for (int r = reader.ReadFirst(CalendarHeadOf(index), &record, nullptr, kReadNoText);
         r == 1 && !full; r = reader.ReadNext(&record, nullptr, kReadNoText)) {
      if (record.alarmKind == kNoAlarm) continue;
      if (index == today) {
        int due = MinutesOfDay(record.start.hour, record.start.minute, record.start.flag) -
                  record.alarmLead;
        if (due > now) continue;  // a due moment before midnight counts as 0:00
        *alarmKind = record.alarmKind;
      }
      table[*count] = DueAlarm{reader.CurrentRecordOffset(), kAlarmListed};
      g_listed.push_back(ListedAlarm{reader.CurrentRecordOffset(), record.uniqueId,
                                     GetRecordId(record.stamp), index});
      full = ++*count >= capacity - 1;
    }
    stoppedAt = scan;
  }
  if (full) {
    // The rest of the day where the table filled up comes at the next check.
    g_point = CheckPoint{stoppedAt.day, stoppedAt.month, stoppedAt.year, 0, 0, kAm};
    g_resumeAtPoint = true;
  } else {
    ReadLastAlarmCheck(usersFile, databaseName);
  }
  return *count > 0 ? 1 : 0;
}

int ClearAlarms(const DueAlarm* table, int count) {
  for (int i = 0; i < count; ++i) {
    if (table[i].state == kAlarmKeptOn) continue;
    for (const ListedAlarm& listed : g_listed) {
      if (listed.position != table[i].position) continue;
      std::int32_t position = FindListed(listed);
      AppointmentRecord record;
      if (position < 0 || ReadAppointmentAt(position, &record) != 1) break;
      record.alarmKind = kNoAlarm;
      record.alarmLead = kDefaultAlarmLead;
      // A change like the user's: the handheld is told, or the next run brings the alarm back.
      SetSyncStampState(&record.stamp, kStampEdited);
      WriteAppointmentAt(position, record);
      break;
    }
  }
  FlushItemFile();
  return 1;
}
