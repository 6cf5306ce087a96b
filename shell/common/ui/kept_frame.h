// A control's frame (its border and scroll bars) kept as a picture. Wine draws a themed scroll
// bar in several milliseconds each time a control is shown or uncovered; a control whose frame
// would look as the kept picture does (the same place on the screen, size, styles, focus, and
// the same scroll bars in the same state, the pointer away from it) gets the picture copied
// back instead. Whatever else the control draws it draws as before.
#pragma once

#include <windows.h>

// Keeps the control's frame from its next whole paint on, for the control's life.
void KeepControlFrame(HWND control);
