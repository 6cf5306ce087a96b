// What the time-clash dialog computes: the free starts it offers, the start it proposes, the
// end that keeps the new appointment's duration, and which ways out it offers. Two timed
// appointments of one day may not start in the same 5-minute slot; when an add meets one, the
// store asks (appointment_hooks.h) and the dialog answers with a free start.
#pragma once

#include <cstdint>
#include <vector>

#include "store/engine/calendar_options.h"
#include "store/sections/appointment_record.h"

// Set to 1 around an add that puts back an appointment just removed (an edit, a move, a
// paste), or that must not be lost: the clash dialog then offers no Cancel.
int GetClashNoCancel();
void SetClashNoCancel(int value);
// Sets the flag for its lifetime and puts the old value back.
class ClashNoCancelScope {
 public:
  ClashNoCancelScope() : previous_(GetClashNoCancel()) { SetClashNoCancel(1); }
  ~ClashNoCancelScope() { SetClashNoCancel(previous_); }
  ClashNoCancelScope(const ClashNoCancelScope&) = delete;
  ClashNoCancelScope& operator=(const ClashNoCancelScope&) = delete;

 private:
  int previous_;
};

// The dialog's answers.
constexpr int kClashTakeNewTime = 201;
constexpr int kClashSkip = 204;
constexpr int kClashGiveUp = 0;
// Modes: a single appointment is being added, or one occurrence of a series.
constexpr int kClashSingle = 0;
constexpr int kClashOccurrence = 1;

// The free starts of the working day, in order: every 5 minutes after the working-day start
// (not offered) up to and including the working-day end, less the slots at which an
// appointment of the day starts. None when the working day's end is not after its start.
std::vector<ClockTime> FreeClashStarts(const CalendarOptions& options,
                                       const std::vector<int>& occupiedSlots);
// The start slots of the appointments stored on that day; empty for a day outside the index.
std::vector<int> OccupiedStartSlots(int year, int month, int day);
// The start the dialog proposes: five minutes after the stored appointment's start, or the
// working-day start when that would leave the day.
ClockTime ProposeClashStart(const ClockTime& storedStart, const CalendarOptions& options);
// The new appointment's length in 5-minute slots (never below 0).
int ClashDuration(const ClockTime& start, const ClockTime& end);
// The end that keeps the duration from the start, in the dialog's form (noon as hour 0 PM);
// never past the end of the day (12:00 PM, 24:00).
ClockTime ClashEnd(const ClockTime& start, int durationSlots);
// The index of the free start in the slot of the time; -1 when none.
int FindClashStart(const std::vector<ClockTime>& starts, const ClockTime& time);

// Which buttons the dialog enables. OK only with a start to choose; Skip only for an
// occurrence; Cancel neither for an occurrence nor under ClashNoCancel. When nothing can be
// chosen and neither Skip nor Cancel is offered, the dialog is not shown: the user is told
// and the answer is 0, so that nothing is stored (a replacing store keeps the old item).
struct ClashButtons {
  bool ok;
  bool skip;
  bool cancel;
  bool refuseWithoutDialog;
};
ClashButtons ChooseClashButtons(int mode, bool noCancel, bool haveFreeStart);
