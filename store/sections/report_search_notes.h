// The search dialog's "Search Notes" switch: while the dialog runs a report writer in line mode
// (store/engine/report_line_callback.h), the writers also look for the search text in the
// attached notes of the items when it is on.
#pragma once

inline bool g_reportSearchNotes = false;

inline void SetReportSearchNotes(bool on) {
  g_reportSearchNotes = on;
}
inline bool GetReportSearchNotes() {
  return g_reportSearchNotes;
}
