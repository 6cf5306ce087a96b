// A test's look into report printing: called after each printed page with the print box, the
// page just printed (from 0) and the number of pages, before the job checks for a cancel.
#pragma once

#include <windows.h>

#include <functional>

#include "platform/hook_table.h"

struct ReportPrintHooks {
  std::function<void(HWND box, int page, int pages)> pagePrinted;
};
