/*
 * Keeps one process-wide callback pointer; setting it returns the previous one, which a caller can
 * put back.
 */
#include "store/engine/report_line_callback.h"

namespace {
ReportLineCallback g_callback = nullptr;
}

ReportLineCallback SetReportLineCallback(ReportLineCallback callback) {
  ReportLineCallback previous = g_callback;
  g_callback = callback;
  return previous;
}

ReportLineCallback GetReportLineCallback() {
  return g_callback;
}
