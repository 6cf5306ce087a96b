// An appointment on the record clipboard and back, for the day view and the week and month
// views alike.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "store/engine/dates.h"
#include "store/sections/appointment_record.h"

// The appointment of the date packed with its stored text; false when the text cannot be read
// or is too long for the clipboard (more than 2024 bytes).
bool ReadForClipboard(const AppointmentItem& item, const DateRecord& date,
                      AppointmentRecord* record, std::string* text);
// Puts it on the record clipboard; false as above.
bool CopyAppointmentToClipboard(const AppointmentItem& item, const DateRecord& date);
// The clipboard's appointment stored as a new single one on the date: no rule, no links, a new
// sync stamp, a holiday made an all-day event; with a span (start and end, both or neither) a
// timed appointment at those times. A clash cannot cancel the add. The attached note that came
// along is stored with it. Its new unique id, or -1 (a beep) when the clipboard holds none or
// the store refused it.
std::int32_t PasteAppointmentOnDate(const DateRecord& date, const ClockTime* spanStart = nullptr,
                                    const ClockTime* spanEnd = nullptr);
