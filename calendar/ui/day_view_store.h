// Storing and deleting from the day view's side pane: Save (command 7) stores what the pane
// holds as a new appointment or over the selected one, Delete (command 8) removes the selected
// appointment or occurrences of its series.
#pragma once

#include <windows.h>

#include "store/engine/dates.h"
#include "store/sections/appointment_record.h"

// 1 when stored or given up (the pane goes back to a new appointment), 0 when the user
// declined a question (nothing changed; the pane keeps what it holds).
LRESULT SaveDayViewPane(HWND window);
// deleteMode: VIEW_DROP_ON_BASKET deletes without the first question. 1 when it deleted.
LRESULT DeleteDayViewSelection(HWND window, LPARAM deleteMode);
// Deletes the appointment of the date (a series asks which occurrences) and puts what goes
// into the recycle bin first; 1 when it deleted, 0 when cancelled or refused. A cancelled
// series question closes the basket's lid; fromBasket shows the item falling in after a delete.
int DeleteAppointmentOnDate(HWND owner, const AppointmentItem& item, const DateRecord& date,
                            bool fromBasket);
// "Delete Recurring": 101 all, 102 future, 103 past occurrences; 0 cancelled.
int AskRecurrenceDelete(HWND owner);
