// Pieces that the export and web publishing wizards and the print dialog share: wizard buttons,
// refusing a page change, the date range buttons and the list of address groups in use.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "exchange/print_job.h"

// Runs a wizard-style property sheet (no Apply button) of the pages (template id, procedure)
// over the owner, starting at the first page; the sheet's result (positive after Finish).
INT_PTR RunWizardSheet(HWND owner, HINSTANCE instance, const char* caption,
                       std::initializer_list<std::pair<int, DLGPROC>> pages);
// The file name edit (100) and its "Browse..." button (101) of the export and import wizards:
// the edit limited to a path and filled from [Import_Export] key of the user settings; the
// browse button's save or open dialog; the typed name.
void InitFileNameEdit(HWND page, const char* settingsKey);
void BrowseForFileName(HWND page, bool save);
// Gives the file-name box the focus with its whole text selected (once the sheet has set its own
// focus), so that a typed name replaces the one shown.
void SelectFileNameForTyping(HWND page);
std::string FileNameOf(HWND page);
void StoreFileNameSetting(const char* settingsKey, const char* name);

// The section radios 100..105 of the export and import wizards' first pages: the section of
// the checked one (0 for none), and checking the radio of a section (Calendar for any other).
int CheckedSectionRadio(HWND page);
void CheckSectionRadio(HWND page, int section);

// The delimiter radios of the export and import wizards (Comma, Space, Semicolon, Tab): the
// delimiter of the checked one (a comma when none is), and checking the radio of a delimiter.
char CheckedDelimiter(HWND page);
void CheckDelimiterRadio(HWND page, char delimiter);

// A page procedure that answers every notification with acceptance first.
void AcceptPageChange(HWND page);
template <INT_PTR (*Page)(HWND, UINT, WPARAM, LPARAM)>
INT_PTR CALLBACK WizardPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NOTIFY) AcceptPageChange(page);
  return Page(page, message, wParam, lParam);
}

// Shows or hides the controls of those ids.
void ShowControls(HWND page, std::initializer_list<int> ids, bool show);

// Sets the wizard buttons of the page's sheet (PSWIZB_...).
void SetWizardButtons(HWND page, DWORD buttons);
// Answers a page notification with a refusal: the sheet stays on the page.
void RefusePageChange(HWND page);

// Shows a date in the regional short form in a control.
void ShowDateText(HWND dialog, int id, const PrintDate& date);
// Lets the user pick the from (isFrom) or to date of a range with the date picker; a from date
// after the to date, or a to date before the from date, is refused with string 1077 and nothing
// changes. True when the range changed.
bool PickRangeDate(HWND owner, bool isFrom, PrintDate* from, PrintDate* to);

// Fills a drop-down list with the names of the address groups in use (slot order).
void FillAddressGroupList(HWND combo);
// Fills a drop-down list with the names of the notes folders in use.
void FillNoteFolderList(HWND combo);
// The selected text of a drop-down list; empty when nothing is selected.
std::string SelectedListText(HWND combo);
// Selects the entry of that text, else the first; false when the list is empty.
bool SelectListText(HWND combo, const std::string& text);
