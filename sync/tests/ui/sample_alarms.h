// The sample's alarms in the sync program tests. The sample shows 15 April 2003 as today, and
// the alarms of that day ring at their real time of day (7:50 to 18:45) over whatever a test
// does; a dismissed one changes its appointment, which the next run then sends. A test's copy of
// the sample is therefore made quiet before the program starts: no alarm on that day, or, for a
// test of the alarm itself, one that is due from midnight ("Early alarm", 0:00, no lead), so
// that it rings at every start whatever the clock says.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "app/database/database.h"
#include "platform/system.h"
#include "store/engine/database_paths.h"
#include "store/engine/dates.h"
#include "store/engine/sync_stamp.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/appointment_day_walk.h"
#include "store/sections/calendar_item_services.h"

// On the closed copy of the sample in the database folder; true when done.
inline bool QuietSampleAlarms(const std::string& program, const std::string& database,
                              bool earlyAlarm = false) {
  SetProgramFolder(program);
  SetDatabaseFolder(database);
  if (OpenAllData() != 1) return false;
  std::vector<std::int32_t> ringing;
  AppointmentReader reader;
  reader.WalkDay(GetDayIndex(2003, 4, 15), nullptr, kReadNoText,
                 [&](const AppointmentRecord& record, std::int32_t at, const char*) {
                   if (record.alarmKind != kNoAlarm) ringing.push_back(at);
                   return true;
                 });
  bool ok = true;
  for (std::int32_t at : ringing) {
    AppointmentRecord record;
    ok = ok && ReadAppointmentAt(at, &record) == 1;
    record.alarmKind = kNoAlarm;
    ok = ok && WriteAppointmentAt(at, record) == 1;
  }
  if (earlyAlarm) {
    CalendarDayList& list = CalendarRecordSet();
    AppointmentItem item = MakeEmptyItem(0);
    item.allDayKind = kTimedAppointment;
    item.start = ClockTime{0, 0, 1};
    item.end = ClockTime{0, 30, 1};
    item.alarmKind = 3;
    item.alarmLead = 0;
    std::strcpy(item.text, "Early alarm");
    InitSyncStamp(&item.stamp);
    ok = ok && list.SetDate(2003, 4, 15) == 1 && list.AddItem(&item, "Early alarm", 12) == 1;
  }
  CloseAllData();
  SetProgramFolder("");
  return ok;
}
