// What the pages of the "Mail Merge" wizard share: the current record, the picture of pages 1
// to 6, messages, the last three pages' procedures and the calls the sending gives them.
#pragma once

#include <windows.h>

#include <string>

#include "address/address_record.h"

// The contact selected in the address list when the wizard opened; null when none was.
const AddressRecord* MailMergeCurrentRecord();

// Paints "mail_marge.bmp" over the picture frame (control 500) with shadow lines on its left
// and top; true when the message was that frame's WM_DRAWITEM.
bool PaintMergePicture(UINT message, LPARAM lParam);
// Answers a page's activation with "skip" (the sheet moves on in the direction of travel), and
// a page change with a refusal; both TRUE.
INT_PTR SkipMergePage(HWND page);
INT_PTR RefuseMergePage(HWND page);
// The notification of a WM_NOTIFY, else null.
NMHDR* PageNotification(UINT message, LPARAM lParam);
// Shows a text of the wizard's string table with ShowInfo.
void ShowMergeText(HWND owner, int id);
// The data-file-in-use message.
void ShowDataFileInUse(HWND owner);
// The text of a control.
std::string ControlText(HWND dialog, int id);

// Called when the wizard starts: the message counts as unchanged and page 7 initialises anew.
void ResetMailMergePages();

INT_PTR CALLBACK MailMergeWordTemplatePage(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK MailMergeMessagePage(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK MailMergeSummaryPage(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
