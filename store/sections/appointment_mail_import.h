// Appointments taken over from the local mail client, one record of the item reader at a time.
#pragma once

#include "store/records/mail_records.h"
#include "store/sections/appointment_day_list.h"

namespace CalendarStore {

// Fills a record from the mail client's appointment: a new sync stamp, no series, no links,
// no recurrence. An all-day appointment becomes an all-day event from the start of the working
// day to 15 minutes later; a reminder becomes alarm sound 7 with its lead cut to 0..59 minutes.
// Minutes go down to the 5-minute grid and an end not after the start becomes the start plus 5
// minutes. 1, or 0 when the date or a time is bad.
int ParseItem(const MailAppointmentRecord& mail, AppointmentRecord* record);
// Parses, skips a duplicate, stores the appointment on its date through the list and keeps the
// mail body as its attached note. 1 when the appointment was added, else 0.
int ImportItem(CalendarDayList& list, const MailAppointmentRecord& mail);

}  // namespace CalendarStore
