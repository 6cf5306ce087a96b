// Loading the built-in report definitions from the program's "TP" resources into the document.
// A definition that breaks the grammar shows its error text in a message box (one box per
// failing resource) and loading goes on; a resource that cannot be found or read adds no report
// and says nothing.
#pragma once

#include <windows.h>

#include "report/shell/report_document.h"

// 0 when the definition was parsed, 1 otherwise. The resources are looked up in module (null:
// the program); owner owns the message box.
int LoadReportResource(CDocS& doc, HMODULE module, const char* name, HWND owner);
// The 31 built-in definitions in list-bar order, then the list-bar entries.
void LoadBuiltinReports(CDocS& doc, HMODULE module, HWND owner);
