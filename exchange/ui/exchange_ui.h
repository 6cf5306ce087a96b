// The exchange windows' entry points: the frame's commands and what the other windows ask.
#pragma once

#include <windows.h>

// Writes the export of the shared options and shows the count; the count.
int RunExport(HWND owner);
// Reads the shared options' file with the wizard's column map into its section, with the
// progress box and the count shown; the count. The open views follow the stores.
int RunImport(HWND owner);
// Writes the print data of the print dialog's choices and starts the report program with it
// (or with none for the empty templates); 1 when it was started, 0 when not (the user was told).
int StartPrintJob(HWND owner);
// Publishes the web options' section; true when it was published.
bool PublishWebPages(HWND owner);

// The frame's commands of the data exchange.
void ImportInboxFiles(int force);
void RunPrintCommand(HWND owner);
void RunWebPublishWizard(HWND mdiClient, HINSTANCE instance);
void RunImportWizard(HWND owner, HINSTANCE instance, int kind);
void RunExportWizard(HWND owner, HINSTANCE instance);
void RunMailClientImport(HWND owner);
// The "Mail Merge" wizard: nonzero after Finish; nonzero while its mails are being sent.
int RunMailMergeWizard(HWND parent);
int IsMailMergeSending();
// Brings the mail merge's sending window (where the merge ends) to the front, when it is open.
void ShowMailMergeSending();
