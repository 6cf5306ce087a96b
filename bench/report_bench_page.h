// The page the report benchmarks render on: paper format 0 of an A4 page in tenths of a
// millimetre, and a calendar frame of one layout mode.
#pragma once

#include "report/shell/report_frame.h"

inline void SetUpBenchPage(CReport* report, CReportFrame* frame, const char* mode) {
  report->PaperFormats[0].printLeft = 50;
  report->PaperFormats[0].printTop = 100;
  report->PaperFormats[0].printRight = 2050;
  report->PaperFormats[0].printBottom = 2870;
  frame->Kind = "Calendar";
  frame->Width = frame->Height = 1000;
  frame->Params["mode"] = mode;
}
