// The Notes window's record clipboard commands (Cut, Copy, Paste).
#pragma once

#include <windows.h>

// Handles Cut, Copy and Paste for the notes window; false for any other command.
bool HandleNoteClipboardCommand(HWND window, int command);
