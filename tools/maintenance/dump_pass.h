// The dump pass of the repair tool: every item of a database that can still be read goes into
// the dump "export.cal" (the day index's chains of appointments, to-do items, planner projects,
// anniversaries, notes with their folders, link projects, attached notes and link items, then
// the address book), the links into "veza.tmp", and the record count with the reserved day
// values into the dump's summary file. The old files are only read.
#pragma once

#include <string>

#include "tools/maintenance/maintenance_storage.h"
#include "tools/maintenance/pass_progress.h"

// 1, or -1 when the dump cannot be trusted to hold the whole database: "organiz.fl" cannot be
// opened alone or is shorter than its day index, "adress.fl", "adress.op" or "link.fl" cannot
// be read whole, or a file of the dump cannot be written. The summary receives the count.
int DumpDatabase(const std::string& folder, PassProgress* progress, DumpSummary* summary);
