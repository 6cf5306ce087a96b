// The search's hit collector: while the search dialog runs a section's report writer, the
// writer hands each line (at most 200 characters) to this callback instead of writing its
// report file. Null when no search runs.
#pragma once

using ReportLineCallback = void (*)(const char* line);

// Installs a callback (null clears it); returns the previous one.
ReportLineCallback SetReportLineCallback(ReportLineCallback callback);
ReportLineCallback GetReportLineCallback();
