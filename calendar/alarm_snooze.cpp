/*
 * Counts in 5-minute slots: SnoozeChoices lists the delays, and SnoozeLead takes an index into
 * that list, with the same nowSlot.
 */
#include "calendar/alarm_snooze.h"

#include "store/engine/time_slots.h"

int RoundedNowSlot(int hour24, int minute) {
  minute -= minute % 10;
  return GetTimeSlot(hour24 % 12, minute, hour24 < 12 ? kAm : kPm);
}

std::vector<int> SnoozeChoices(const DateRecord& date, int startSlot, const DateRecord& today,
                               int nowSlot) {
  std::vector<int> choices;
  if (GetDateDayIndex(date) < GetDateDayIndex(today) || nowSlot >= startSlot) return choices;
  int left = startSlot - nowSlot - 1;
  int limit = left > 0 ? left * 5 : 5;
  for (int minutes = 5; minutes < 60 && minutes <= limit; minutes += 5) choices.push_back(minutes);
  return choices;
}

int SnoozeLead(int startSlot, int nowSlot, int choiceIndex) {
  // With start slot 120, now 110 and index 1 (10 minutes), the lead is (120 - 112 - 1) * 5 = 35.
  // The last choice offered there, 45 minutes, gives 0.
  int lead = (startSlot - (nowSlot + choiceIndex + 1) - 1) * 5;
  return lead < 0 ? 0 : lead;
}
