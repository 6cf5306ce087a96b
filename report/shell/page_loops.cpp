// The three page loops every layout runs around its page builder. Each page either places at
// least one record or ends the loop (a day, in the date-driven loop), so every loop ends; a
// builder that reports records placed without marking them ends its loop too.
#include "report/shell/report_frame.h"

namespace {

void CountFile(const CDataFile* file, const PageLoopRecords& records, bool skipInvalid, int* count,
               CDateTime* anchor) {
  if (file == nullptr) return;
  for (const auto& record : file->Records) {
    if (record->IsPlaced()) continue;
    if (records.Counts && !records.Counts(*record)) continue;
    if (skipInvalid && !record->Start.HasValidDate()) {
      record->SetPlaced();
      continue;
    }
    if (anchor != nullptr && (*count == 0 || record->Start.IsBefore(*anchor)))
      anchor->Assign(record->Start);
    ++*count;
  }
}

}  // namespace

int CReportFrame::CountUnplaced(const PageLoopRecords& records, CDateTime* anchor) {
  int count = 0;
  CountFile(Data, records, anchor != nullptr, &count, anchor);
  if (records.Also != Data) CountFile(records.Also, records, anchor != nullptr, &count, anchor);
  return count;
}

void CReportFrame::RunRecordPages(const PageBuilder& build, const PageLoopRecords& records) {
  for (;;) {
    int before = CountUnplaced(records, nullptr);
    Unplaced = before;
    if (before == 0) return;
    TakeNextPage();
    if (build(*this) == 0) {
      TakeBackPage();
      return;
    }
    if (CountUnplaced(records, nullptr) >= before) return;
  }
}

void CReportFrame::RunAnchoredPages(const AnchoredPageBuilder& build,
                                    const PageLoopRecords& records) {
  for (;;) {
    CDateTime anchor;
    int before = CountUnplaced(records, &anchor);
    Unplaced = before;
    if (before == 0) return;
    TakeNextPage();
    if (build(*this, anchor) == 0) {
      TakeBackPage();
      return;
    }
    if (CountUnplaced(records, nullptr) >= before) return;
  }
}

void CReportFrame::RunDayPages(const DayPageBuilder& build) {
  if (Data == nullptr) return;
  PageLoopRecords dayRecords;
  dayRecords.Also = FindToDoFile();
  CDateTime lastDay;
  bool first = true;
  for (const auto& record : Data->Records) {
    CDateTime day(record->Start);
    day.SetTime(0, 0, 0);
    if (!first && day.IsEqual(lastDay)) continue;
    first = false;
    lastDay.Assign(day);
    Unplaced = 0;
    while (Unplaced == 0) {
      int before = CountUnplaced(dayRecords, nullptr);
      Unplaced = 1;
      TakeNextPage();
      if (build(*this, day) == 0) {
        TakeBackPage();
        break;
      }
      if (CountUnplaced(dayRecords, nullptr) >= before) break;
    }
  }
}
