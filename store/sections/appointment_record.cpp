/*
 * Converts between the packed file record and the item in memory, field by field because their
 * layouts differ. Packing leaves the item's text and record position behind; after unpacking, a
 * caller that needs these two has to fill them in itself.
 */
#include "store/sections/appointment_record.h"

#include <cstring>

#include "store/engine/time_slots.h"

AppointmentItem MakeEmptyItem(int index) {
  AppointmentItem item;
  std::memset(&item, 0, sizeof item);
  // Index 150 is minute 750, which gives hour 0, minute 30, PM, that is half past twelve. Only
  // indexes 0 to 287 stand for a time of one day, as 288 slots of 5 minutes fill 24 hours.
  int minutes = index * 5;
  int afternoon = minutes >= 12 * 60;
  item.start.hour = static_cast<std::int8_t>(minutes / 60 % 12);
  item.start.minute = static_cast<std::int8_t>(minutes % 60);
  item.start.flag = static_cast<std::int8_t>(afternoon ? kPm : kAm);
  item.allDayKind = kTimedAppointment;
  item.alarmKind = kNoAlarm;
  item.alarmLead = kDefaultAlarmLead;
  item.uniqueId = -1;
  item.linkField = kNoLinks;
  item.seriesId = kNoSeries;
  item.rule = kNoRecurrence;
  item.recordPosition = kNoRecordPosition;
  return item;
}

void PackAppointmentOnDate(const AppointmentItem& item, int day, int month, int year,
                           AppointmentRecord* record) {
  record->start = item.start;
  record->allDayKind = item.allDayKind;
  record->uniqueId = item.uniqueId;
  record->alarmKind = item.alarmKind;
  record->alarmLead = item.alarmLead;
  record->day = day;
  record->month = month;
  record->year = year;
  record->end = item.end;
  record->seriesId = item.seriesId;
  record->rule = item.rule;
  record->linkField = item.linkField;
  record->stamp = item.stamp;
}

void UnpackAppointment(const AppointmentRecord& record, AppointmentItem* item) {
  item->start = record.start;
  item->allDayKind = record.allDayKind;
  item->alarmKind = record.alarmKind;
  item->alarmLead = record.alarmLead;
  item->uniqueId = record.uniqueId;
  item->linkField = record.linkField;
  item->end = record.end;
  item->seriesId = record.seriesId;
  item->rule = record.rule;
  item->recordPosition = kNoRecordPosition;
  // Clearing the whole buffer keeps the text terminated if at most 499 characters are copied in
  // later.
  std::memset(item->text, 0, sizeof item->text);
  item->stamp = record.stamp;
}

int StartSlot(const ClockTime& time) {
  return GetTimeSlot(time.hour, time.minute, time.flag);
}
