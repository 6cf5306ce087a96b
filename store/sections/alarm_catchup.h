// The alarm catch-up of the calendar. No alarm is armed per appointment: every few seconds the
// alarm check asks which stored appointments have an alarm that is due, shows them and then
// switches those alarms off in their records. A check point per database, the date and time
// of the last check, kept in the users file (section [database name], keys "LastDate" as
// "%d-%d-%d" day-month-year and "LastTime" as "%d:%d" on the 24-hour clock), lets the first
// check of a run catch up with the alarms that fell due while the program was not running;
// later checks scan today only. The clock is the platform's (tests set its override).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#pragma pack(push, 1)
struct DueAlarm {
  std::int32_t position;  // record position of the appointment in "organiz.fl"
  std::int32_t state;     // kAlarmListed, or kAlarmKeptOn when snoozed or rescheduled
};
#pragma pack(pop)
static_assert(sizeof(DueAlarm) == 8);
static_assert(offsetof(DueAlarm, state) == 4);

constexpr int kDueAlarmCapacity = 500;
constexpr std::int32_t kAlarmListed = 1;
constexpr std::int32_t kAlarmKeptOn = -1;

// -1 when time A is earlier, 0 when equal, 1 when later (hour 0..11, minute, flag 1 AM 2 PM).
int CompareClockTimes(int hourA, int minuteA, int flagA, int hourB, int minuteB, int flagB);
// "day-month-year": 1 when it names a real date of 1994..2035, else 0.
int ParseAlarmDate(const char* text, int length, int* day, int* month, int* year);
// "hour:minute" on the 24-hour clock into hour 0..11 and the AM/PM flag; 1, or 0 when the
// numbers are no time of day.
int ParseAlarmTime(const char* text, int length, int* hour, int* minute, int* flag);

// The first call of a run loads the check point from the users file; every later call sets it
// to now. A stored check point that cannot be read is replaced by now at once, so that alarms
// are checked from here on. 1, or 0 when the clock cannot be read.
int ReadLastAlarmCheck(const std::string& usersFile, const std::string& databaseName);
// Writes the check point to the users file; nothing when it was never set.
void WriteLastAlarmCheck(const std::string& usersFile, const std::string& databaseName);
// Forgets the check point (the start of a run).
void ResetLastAlarmCheck();

// Fills the table with the due alarms, days ascending and in chain order: every alarm of the
// days since the check point, and today's whose start less the lead has come. At most
// capacity - 1 entries; when the table fills up, the check point stays where the rest begins,
// so that the next check lists them. *count: in the capacity, out the entries filled;
// *alarmKind: the alarm kind of the last due alarm of today (unchanged when none). 1 when at
// least one alarm is listed, else 0 (also when the clock cannot be read).
int CollectDueAlarms(DueAlarm* table, int* count, const std::string& usersFile,
                     const std::string& databaseName, int* alarmKind);

// Switches off (alarm kind 255, lead 30) the alarm of every entry of the last collection whose
// state is not kAlarmKeptOn. An appointment that was rewritten since is found by its id on its
// day; one that is gone is passed over, and nothing is written into a record that no longer
// holds it. 1.
int ClearAlarms(const DueAlarm* table, int count);
