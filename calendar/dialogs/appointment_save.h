// Storing what the appointment dialog holds, in one of its six ways (appointment_form.h). Every
// way keeps the stored appointment (or series) when the new one cannot be stored: an edit of a
// single appointment is one store replace, a change of kind stores the new form before the
// old one goes or puts the old one back, and a rule without any occurrence stores nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "calendar/dialogs/appointment_form.h"
#include "store/engine/dates.h"
#include "store/sections/appointment_day_list.h"

// What a save may ask the user; a question left unset is answered yes (go on).
struct AppointmentSaveQuestions {
  // A single appointment with links becomes a series: its links go (message 1176).
  std::function<bool()> confirmLinksRemoved;
  // A series is replaced (its links go; message 1175).
  std::function<bool()> confirmSeriesReplaced;
  // An occurrence of an unchanged rule: 0 this one, 1 all, 2 this and later, 3 this and
  // earlier, -1 cancelled.
  std::function<int()> askRecurrenceChange;
};

enum class SaveOutcome {
  kStored,
  kDeclined,      // the user said no to a question: nothing changed
  kNoOccurrence,  // the rule has no day in its range (message 2425): nothing changed
  kNotStored,     // the store refused (clash given up, file error): nothing changed
};

struct AppointmentSave {
  bool edit = false;
  AppointmentRecord oldRecord{};  // edit: as the caller gave it
  std::int32_t oldPosition = -1;  // edit: its record position
  AppointmentRecord record{};     // the dialog's appointment, on the chosen date
  std::string text;               // its description
  DateRecord calendarDate{};      // the calendar's date, the occurrence that was opened
};

// Stores the appointment through the day list. On kStored the record holds what was stored
// (unique id, times; for a series the calendar's date, where the calendar goes next).
SaveOutcome SaveAppointment(CalendarDayList& list, AppointmentSave* save,
                            const AppointmentSaveQuestions& questions);
