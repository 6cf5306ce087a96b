// The day view's look kept while the week or month view shows. Under Wine each window shown
// again costs its frame, its erase and its paint whatever it draws (fourteen windows on a
// return to the day view); a return that changed nothing the day view shows puts the kept
// picture back instead, and only the time-slot column paints again (an OpenGL frame is not in
// the window's picture). Strict: anything that may change a pictured window's look drops the
// picture, and a return without one paints everything as before.
#pragma once

#include <windows.h>

// Before the day view's windows are hidden: keeps what the calendar window and its windows but
// `unpictured` (the button bar) show, when nothing waits for a paint and neither the focus nor
// the pointer is on one of them. From then on any message to them but a question, a store's
// announcement, a command to the calendar window other than the view switches, or a change of
// the system's look drops it.
void KeepDayViewPicture(HWND window, HWND unpictured);
// Stops watching (the return to the day view begins): what is kept stays until
// ShowDayViewPicture or DropDayViewPicture.
void StopWatchingDayViewPicture();
// After the day view's windows are shown again without being painted: draws the kept picture
// over the calendar window but for `unpictured`, when the day, its list's rows, the sizes and
// places are as they were and nothing dropped it; the windows pictured are then left with
// nothing to paint and `column` is marked for its paint. False when nothing was drawn: the
// caller paints as ever. Either way the picture is gone afterwards.
bool ShowDayViewPicture(HWND window, HWND unpictured, HWND column);
void DropDayViewPicture();
// The same, and the memory kept for the next picture freed (the window goes).
void FreeDayViewPicture();
// How many returns were drawn from a kept picture (for the tests).
int DayViewPictureShows();
