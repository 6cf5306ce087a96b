// What the calendar store asks of its neighbours. The store never blocks on a user: where it
// needs an answer (a time clash) it calls a hook that the calendar window installs (its
// time-clash dialog); the attached notes are reached the same way. A changed day is announced
// as a store change (store/engine/store_changes.h). Tests install their own hooks. Every hook
// may be left unset.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/hook_table.h"
#include "store/sections/appointment_record.h"

// The answer of a time-clash hook that takes the proposed times.
constexpr int kTimeClashAccepted = 201;

// Adding meets an appointment of the day that starts in the same 5-minute slot.
struct TimeClash {
  int mode;  // 0 a single appointment; 1 an occurrence of a series being expanded
  int day;
  int month;
  int year;
  std::int32_t storedPosition;  // record position of the appointment already there
};
// Answers 201 with new start and end times written into start and end; any other answer
// means that nothing is to be stored. Unset, a clash is declined (-1).
struct TimeClashHooks {
  std::function<int(const TimeClash& clash, ClockTime* start, ClockTime* end)> ask;
};

// The attached notes of appointments, kept by the attached-note store under the section code
// and the record's 64-bit stamp id. add stores a note (1 on success); contains answers 1 when
// the item's note holds the text, compared in lower case.
struct AppointmentNoteHooks {
  std::function<int(int section, std::uint32_t idLow, std::uint32_t idHigh, const char* text)> add;
  std::function<int(int section, std::uint32_t idLow, std::uint32_t idHigh, const char* text)>
      contains;
};

// While one lives, appointments are stored at their own times: a clash asks nothing, and the
// appointment goes in beside the one it meets. The handheld's records come in so, since their
// times are the user's own on the other side.
class StoreAtOwnTimes {
 public:
  StoreAtOwnTimes();
  ~StoreAtOwnTimes();
  StoreAtOwnTimes(const StoreAtOwnTimes&) = delete;
  StoreAtOwnTimes& operator=(const StoreAtOwnTimes&) = delete;
};
bool StoringAtOwnTimes();

// The calls the store makes. With no hook set a clash is declined (-1), no note is stored or
// found (0) and the others do nothing.
int AskTimeClash(const TimeClash& clash, ClockTime* start, ClockTime* end);
// Announces a change of that day of the calendar store.
void AnnounceCalendarChange(int year, int month, int day);
int AddAppointmentNote(const SyncStamp& stamp, const char* text);
bool AppointmentNoteContains(const SyncStamp& stamp, const char* text);
