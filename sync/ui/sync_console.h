// The sync console: a small modeless window over the frame that shows a synchronisation's steps
// as lines of text. A Palm run gets the plain form, a Pocket PC run the form that folds to half
// its height (the choice kept in [SyncConsole] "State" of the users file). Its Ok button stays
// disabled until the run's clean-up; a console left open is reused by the next section.
#pragma once

#include <windows.h>

#include <string>

// Opens the console for the device kind when none is open, and disables its Ok button.
void OpenSyncConsole(int kind);
// Enables or disables Ok of the open console.
void EnableSyncConsoleOk(int enable);
// Appends the text at the caret of the console's edit control (which takes the focus); the
// control's answer, 0 without a console. The text is never read as a format.
LRESULT AppendSyncLog(const std::string& text);
void CloseSyncConsole();
HWND GetSyncConsoleWindow();
HWND GetSyncConsoleEdit();

// Shows or hides the console while another window of the run (the conflict dialog, the
// appointment clash dialog) is shown over it; nothing without a console.
void HideSyncConsole(bool hide);

// Draws the side picture "pda_settings.bmp" into the control's area of the dialog, with a
// button-shadow line up its left and along its top edge.
void PaintSyncSidePicture(HWND dialog, HDC dc, int pictureId);
