// The installation's OpenGL switch, [OpenGL] using in the users file: whether the calendar's
// time-slot column is drawn with OpenGL. Read once per run and kept.
#pragma once

// The setting (missing or empty = 0), read from the users file on the first call.
int IsOpenGlUsed();
// Writes the value to the users file and keeps it for the rest of the run.
void SetOpenGlUsing(int value);
// The choice of the calendar options for the next run, written back at exit; set from the
// setting when the frame starts.
extern int UseOpenGlTimeSlot;
