// The calendar store's operations for handheld synchronisation, which names an appointment by
// its sync stamp: the handheld id the handheld gave it, or the stamp's 64-bit record id. A
// recurring appointment is handled as a whole (its occurrences share one stamp). The
// operations move the day list to the dates they change.
#pragma once

#include <cstdint>

#include "store/sections/appointment_day_list.h"

namespace CalendarStore {

// Walks every day of 1994..2035 (at most 499 records a day). With idLow and idHigh both -1 it
// matches the handheld id (-1 matches nothing), else the 64-bit record id. 1 with the record
// and its position copied out (each may be null), or 0.
int FindById(std::int32_t handheldId, std::int32_t idLow, std::int32_t idHigh,
             AppointmentRecord* record, std::int32_t* position);

// Adds an appointment from the handheld as a single one on its date (text cut to 1024
// characters), with its note as attached note. 0 when the handheld id is nonzero and already
// stored, or when the add was refused (time clash declined); else 1.
int InsertFromHandheld(CalendarDayList& list, const AppointmentRecord& record, const char* text,
                       const char* noteText, std::int32_t handheldId);

// Replaces the appointment with that handheld id by the new data (keeping its series, rule and
// links; a series is rewritten in every occurrence) and sets its attached note to the note
// text. 1, or 0 when it is not found or cannot be stored again (the old one is kept then).
int UpdateById(CalendarDayList& list, const AppointmentRecord& record, const char* text,
               const char* noteText, std::int32_t handheldId);
// The same by the 64-bit record id, first making both the stored record and the new data
// synchronised with handheld id 0 and the flag byte set. 1 when a single appointment was
// replaced; 0 otherwise (also after a series was rewritten).
int UpdateByHandheldId(CalendarDayList& list, std::int32_t idLow, std::int32_t idHigh,
                       const AppointmentRecord& record, const char* text, const char* noteText);

// Deletes the appointment (or its whole series) with that handheld id, with its links and its
// attached note. 1, or 0.
int DeleteById(CalendarDayList& list, std::int32_t handheldId);

// Mark the appointment with that record id synchronised in every occurrence of its series;
// SetSyncedId stores the handheld id as well. 1, or 0 when not found.
int SetSyncedId(CalendarDayList& list, std::int32_t idLow, std::int32_t idHigh,
                std::int32_t handheldId);
int MarkSynced(CalendarDayList& list, std::int32_t idLow, std::int32_t idHigh);

}  // namespace CalendarStore
