// The exchange windows' entry points beyond the frame's commands (pending_services.h declares
// RunExportWizard, RunPrintCommand and RunWebPublishWizard).
#pragma once

#include <windows.h>

// Writes the export of the shared options and shows the count; the count.
int RunExport(HWND owner);
// Reads the shared options' file with the wizard's column map into its section, with the
// progress box, the refreshes and the count shown; the count.
int RunImport(HWND owner);
// Refreshes the views of a section after items came in (an import or an inbox).
void RefreshAfterImport(int section);
// Writes the print data of the print dialog's choices and starts the report program with it
// (or with none for the empty templates); 1 when it was started, 0 when not (the user was told).
int StartPrintJob(HWND owner);
// Publishes the web options' section; true when it was published.
bool PublishWebPages(HWND owner);
