// The three page loops every layout runs around its page builder, each a run that lays out one
// page a step, so that pages can be made as they are asked for. Each page either places at
// least one record or ends the run (a day, in the date-driven run), so every run ends; a
// builder that reports records placed without marking them ends its run too. The runs ask
// the files how many records wait (CDataFile keeps count as records are placed), so a page
// costs what is on it, not what the file holds.
#include <algorithm>
#include <utility>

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

bool InStartOrder(const CDataFile* file) {
  return file == nullptr || file->InStartOrder();
}

// Marks the records without a valid start placed (they belong to no day or week).
void PlaceUndated(const CDataFile* file) {
  if (file == nullptr) return;
  for (std::size_t index : file->UndatedRecords()) file->Records[index]->SetPlaced();
}

}  // namespace

// The records a loop waits for: those of Data and Also that Counts accepts.
class CReportFrame::WaitingRecords {
 public:
  WaitingRecords(const CDataFile* data, PageLoopRecords records)
      : data_(data),
        also_(records.Also != data ? records.Also : nullptr),
        records_(std::move(records)) {}

  int Count() const {
    if (records_.Counts) return Scan(false, nullptr);
    return Unplaced(data_) + Unplaced(also_);
  }

  // For the anchored loop: every counted record without a valid start marked placed, then the
  // count and the earliest start of those left.
  int CountWithAnchor(CDateTime* anchor) {
    if (records_.Counts || !ordered_) return Scan(true, anchor);
    int count = Count();
    if (count == 0) return 0;
    const CDataCalendarTpl* first = data_ ? data_->FirstUnplaced() : nullptr;
    const CDataCalendarTpl* other = also_ ? also_->FirstUnplaced() : nullptr;
    if (first == nullptr || (other != nullptr && other->IsEarlier(*first))) first = other;
    anchor->Assign(first->Start);
    return count;
  }

  // Files in start order keep their first unplaced record as the earliest: what has no date is
  // placed first, and every anchor after is found in constant time.
  void PrepareAnchors() {
    ordered_ = !records_.Counts && InStartOrder(data_) && InStartOrder(also_);
    if (ordered_) {
      PlaceUndated(data_);
      PlaceUndated(also_);
    }
  }

 private:
  static int Unplaced(const CDataFile* file) { return file ? file->UnplacedCount() : 0; }
  int Scan(bool skipInvalid, CDateTime* anchor) const {
    int count = 0;
    CountFile(data_, records_, skipInvalid, &count, anchor);
    CountFile(also_, records_, skipInvalid, &count, anchor);
    return count;
  }

  const CDataFile* data_;
  const CDataFile* also_;
  PageLoopRecords records_;
  bool ordered_ = false;
};

class CReportFrame::PageRun {
 public:
  virtual ~PageRun() = default;
  // One page; false when the run has ended.
  virtual bool Step(CReportFrame& frame) = 0;
  // A run that goes on from where this one stands.
  virtual std::unique_ptr<PageRun> Clone() const = 0;
};

class CReportFrame::RecordRun : public PageRun {
 public:
  std::unique_ptr<PageRun> Clone() const override { return std::make_unique<RecordRun>(*this); }
  RecordRun(const CDataFile* data, PageBuilder build, PageLoopRecords records)
      : build_(std::move(build)), waiting_(data, std::move(records)) {}
  bool Step(CReportFrame& frame) override {
    int before = waiting_.Count();
    frame.Unplaced = before;
    if (before == 0) return false;
    frame.TakeNextPage();
    if (build_(frame) == 0) {
      frame.TakeBackPage();
      return false;
    }
    return waiting_.Count() < before;
  }

 private:
  PageBuilder build_;
  WaitingRecords waiting_;
};

class CReportFrame::AnchoredRun : public PageRun {
 public:
  std::unique_ptr<PageRun> Clone() const override { return std::make_unique<AnchoredRun>(*this); }
  AnchoredRun(const CDataFile* data, AnchoredPageBuilder build, PageLoopRecords records)
      : build_(std::move(build)), waiting_(data, std::move(records)) {
    waiting_.PrepareAnchors();
  }
  bool Step(CReportFrame& frame) override {
    CDateTime anchor;
    int before = waiting_.CountWithAnchor(&anchor);
    frame.Unplaced = before;
    if (before == 0) return false;
    frame.TakeNextPage();
    if (build_(frame, anchor) == 0) {
      frame.TakeBackPage();
      return false;
    }
    return waiting_.Count() < before;
  }

 private:
  AnchoredPageBuilder build_;
  WaitingRecords waiting_;
};

// One day at a time in record order: pages for each new day for as long as the builder sets
// Unplaced back to 0 (something of the day did not fit).
class CReportFrame::DayRun : public PageRun {
 public:
  std::unique_ptr<PageRun> Clone() const override { return std::make_unique<DayRun>(*this); }
  DayRun(const CDataFile* data, DayPageBuilder build, PageLoopRecords records)
      : data_(data), build_(std::move(build)), waiting_(data, std::move(records)) {}
  bool Step(CReportFrame& frame) override {
    if (!inDay_ && !NextDay(frame)) return false;
    int before = waiting_.Count();
    frame.Unplaced = 1;
    frame.TakeNextPage();
    if (build_(frame, day_) == 0) {
      frame.TakeBackPage();
      inDay_ = false;
    } else if (waiting_.Count() >= before || frame.Unplaced != 0) {
      inDay_ = false;
    }
    return true;
  }

 private:
  bool NextDay(CReportFrame& frame) {
    for (; next_ < data_->Records.size(); ++next_) {
      CDateTime day(data_->Records[next_]->Start);
      day.SetTime(0, 0, 0);
      if (next_ > 0 && day.IsEqual(day_)) continue;
      day_.Assign(day);
      ++next_;
      inDay_ = true;
      frame.Unplaced = 0;
      return true;
    }
    return false;
  }

  const CDataFile* data_;
  DayPageBuilder build_;
  WaitingRecords waiting_;
  std::size_t next_ = 0;
  CDateTime day_;
  bool inDay_ = false;
};

void CReportFrame::StartRun(std::unique_ptr<PageRun> run) {
  // A layout that runs a second loop first finishes the one before.
  while (run_ && run_->Step(*this)) {
  }
  run_.reset();
  if (deferRuns_) {
    run_ = std::move(run);
    return;
  }
  while (run->Step(*this)) {
  }
}

bool CReportFrame::StepLayout() {
  if (!run_) return false;
  if (run_->Step(*this)) return true;
  run_.reset();
  return false;
}

CReportFrame::RunState CReportFrame::SaveRun() const {
  RunState state;
  if (run_) state.run = run_->Clone();
  state.pageIndex = PageIndex;
  state.unplaced = Unplaced;
  state.colors = Colors;
  state.monthGridStyle = MonthGridStyle;
  return state;
}

void CReportFrame::ResumeRun(const RunState& state) {
  run_.reset();
  if (state.run) run_ = state.run->Clone();
  PageIndex = state.pageIndex;
  CurrentPage = nullptr;
  Unplaced = state.unplaced;
  Colors = state.colors;
  MonthGridStyle = state.monthGridStyle;
}

void CReportFrame::RunRecordPages(const PageBuilder& build, const PageLoopRecords& records) {
  StartRun(std::make_unique<RecordRun>(Data, build, records));
}

void CReportFrame::RunAnchoredPages(const AnchoredPageBuilder& build,
                                    const PageLoopRecords& records) {
  StartRun(std::make_unique<AnchoredRun>(Data, build, records));
}

void CReportFrame::RunDayPages(const DayPageBuilder& build) {
  if (Data == nullptr) return;
  PageLoopRecords dayRecords;
  dayRecords.Also = FindToDoFile();
  StartRun(std::make_unique<DayRun>(Data, build, dayRecords));
}
