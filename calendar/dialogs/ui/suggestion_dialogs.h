// The suggestion lists' dialogs: the picker "Suggestions" that the item dialogs and the
// calendar's and to-do view's text boxes open, the "New" box, and the new and delete steps of
// the section options dialogs (list box 1000 in each).
#pragma once

#include <windows.h>

#include <functional>

// The text of a suggestion buffer: 200 bytes, at most 199 characters and the NUL.
constexpr int kSuggestionBufferSize = 200;

// Empties list box 1000 of the dialog and lists every suggestion of the current section (the
// picker's or options dialog's, Suggestions().section); the list box sorts them. Nothing when
// the dialog is gone.
void FillSuggestionList(HWND dialog);
// "New": 1 with the text (at most 199 characters, never empty) in the buffer, or 0.
int ShowNewSuggestionDialog(HWND parent, char* text);
// The options dialog's new button: asks for a text, adds it to the section's file, fills the
// list again and disables the delete button; 1 when one was added.
int AddSuggestionFromDialog(HWND dialog, int deleteButton);
// The options dialog's delete button: asks first, then removes the selected entry from the
// list and frees the first slot holding its text, and disables the delete button; 1 when one
// was deleted.
int DeleteSelectedSuggestion(HWND dialog, int deleteButton);

// The picker of a section (150, 151 or 153): 1 when a suggestion was chosen with OK (copied
// into the 200-byte buffer when one is given), 0 when cancelled, -1 without a dialog for any
// other section. Without a buffer the picker runs in live mode: every selection goes at once
// into the text box of the calling view (see SetLiveSuggestionTarget).
int ChooseSuggestion(HWND parent, int section, char* buffer);
// The section of the picker that runs for an item dialog (one given a buffer), kSectionNone
// while none does: under the to-do dialog's picker the To Do options keep "Delete all
// completed" off.
int ItemDialogPickerSection();
// Where a live-mode picker of the section puts the selected text: the calendar's day view and
// the to-do view install their text boxes. Returns the target it replaces.
using LiveSuggestionTarget = std::function<void(const char* text)>;
LiveSuggestionTarget SetLiveSuggestionTarget(int section, LiveSuggestionTarget target);
