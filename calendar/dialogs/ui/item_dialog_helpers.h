// Small services of the sections' new/edit dialogs: their OK and Cancel, the suggestion picker,
// the date text of a date button, the working day's time lists and the percentage fields (the
// "&Notes" button's editor is store/sections/ui/attached_note_dialog.h).
#pragma once

#include <windows.h>

#include <cstdint>

// An item dialog's OK stands for its description: enabled while the description has text.
void EnableOkForDescription(HWND dialog, int description);
// The commands of WM_COMMAND (wParam) that the item dialogs answer alike: the description's
// notifications (EN_CHANGE: EnableOkForDescription), OK (when enabled, the dialog ends with 1
// once save has stored the item; save tells the user why it did not) and Cancel (the dialog
// ends with 0). True when the command was one of these.
bool OnItemDialogCommand(HWND dialog, WPARAM wParam, int description, bool (*save)(HWND dialog));

// The "Suggestions" button: the text picked in the section's suggestions becomes the
// description and OK is enabled; false when none was picked.
bool TakeSuggestion(HWND dialog, int section, int description);

// Sets the control's text to the date in the user's short form.
void SetDateText(HWND dialog, int control, int year, int month, int day);

// Fills the drop-down list with the working day's times ("08:00 am" .. "06:00 pm"); empty when
// the working day's end is not after its start.
void FillWorkingTimeList(HWND dialog, int control);
// Selects the entry of the time (either spelling of noon); the first entry when none matches.
void SelectTimeInList(HWND dialog, int control, int hour, int minute, int flag);
// Adds the time's entry in its place when the list lacks it (a stored time outside the working
// day), so that it can be shown and kept.
void AddTimeToList(HWND dialog, int control, int hour, int minute, int flag);
// The selected entry's time (noon as hour 0 PM); false, with the outputs left alone, when no
// entry is selected.
bool ReadTimeListSelection(HWND dialog, int control, std::int8_t* hour, std::int8_t* minute,
                           std::int8_t* flag);

// Command 4321 of the dialogs: the help file "orvane.hlp" at the keyword of string-table text id.
void OpenDialogHelp(HWND dialog, int keywordId);

// The field's percentage (0..100) and its display ("40%").
int ReadPercentField(HWND dialog, int control);
void ShowPercentField(HWND dialog, int control, int value);
