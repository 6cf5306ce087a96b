// One record of a print-data file, of any kind: an appointment, a to-do item, an anniversary,
// a planner project or a contact. The reader fills its data; the layouts mark the records they
// have put on a page and let a record lay itself out as one line of text.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "report/shell/date_time.h"
#include "report/shell/page_canvas.h"
#include "report/shell/page_model.h"
#include "report/shell/placement_log.h"

class CDataFile;

// What a file knows of its records' placed flags, kept by the records themselves once the file
// has attached them (CDataFile): how many are placed, and an index before which every one is;
// and the log the changes go to while pages are laid out as they are asked for (or null).
struct PlacementTally {
  int placed = 0;
  std::size_t firstUnplaced = 0;
  PlacementLog* log = nullptr;
  // The flags of records the file holds as a table (contact_table.h): its records are views
  // that come and go, the flags stay.
  std::vector<bool>* flags = nullptr;
};

enum DataKind : int {
  kKindCalendar = 1,
  kKindToDo = 2,
  kKindAnniversary = 3,
  kKindPlanner = 4,
  kKindAddressBook = 5,
};

// Show flags of LayoutText: what stands before the record's text.
enum ShowFlags : int {
  kShowStart = 1,  // calendar: start time or "All day"; to-do, anniversary, planner: start date
  kShowEnd = 2,    // calendar: end time; to-do and planner: end date
  kShowDate = 4,   // calendar: the start date before everything
};

constexpr std::size_t kDatePictureMaxLength = 255;
constexpr int kFinishedPriority = -1;
constexpr const char kVoidText[] = "Void";
constexpr const char kRecordTimePicture[] = "hh:mm t";
constexpr int kRecordTextWeight = 400;

class CDataCalendarTpl {
 public:
  CDataCalendarTpl() = default;
  CDataCalendarTpl(const CDataCalendarTpl&) = delete;
  CDataCalendarTpl& operator=(const CDataCalendarTpl&) = delete;
  virtual ~CDataCalendarTpl() = default;

  // The record's line of text in the rectangle, added to the group: one text field in
  // "Times New Roman" of the font height, format kRecordTextFormat, measured on the canvas
  // (when one is given) for every kind but the planner's. Stores the arguments and marks the
  // record placed; a void record adds nothing.
  CPageGroup& LayoutText(const PageRect& rect, unsigned format, int show, PageCanvas* measure,
                         const CDataFile* data, int fontHeight, CPageGroup& group);
  // The same into a new group, which the caller adds to its page.
  std::unique_ptr<CPageGroup> LayoutText(const PageRect& rect, unsigned format, int show,
                                         PageCanvas* measure, const CDataFile* data,
                                         int fontHeight);

  void SetDatePicture(const char* picture);
  void ResetPlaced() {
    if (Placed && tally_ != nullptr) {
      --tally_->placed;
      if (index_ < tally_->firstUnplaced) tally_->firstUnplaced = index_;
      if (tally_->flags != nullptr) (*tally_->flags)[index_] = false;
      if (tally_->log != nullptr) tally_->log->Unplaced(index_);
    }
    Placed = false;
  }
  void SetPlaced() {
    if (!Placed && tally_ != nullptr) {
      ++tally_->placed;
      if (tally_->flags != nullptr) (*tally_->flags)[index_] = true;
      if (tally_->log != nullptr) tally_->log->Placed(index_);
    }
    Placed = true;
  }
  // Makes the flag report to the file's tally, as record number index of the file.
  void AttachTally(PlacementTally* tally, std::size_t index) {
    tally_ = tally;
    index_ = index;
  }
  bool IsPlaced() const { return Placed; }
  bool IsVoid() const { return Void; }
  bool IsAllDay() const { return AllDay != 0; }
  void SetKind(int kind) { Kind = kind; }
  // The placeholder of an empty data file: the kind, the void flag, now as its dates, "Void".
  void InitVoid(int kind);
  // Value i of a contact, or null when there is none.
  const char* GetValue(int index) const;
  int ValueCount() const { return valueCount_; }
  // The contact's values replaced (each up to its first NUL).
  void SetValues(const std::vector<std::string>& values);
  // The same from a block of count values, each ended by a NUL byte (contact_table.h).
  void SetValueBlock(std::string_view block, int count) {
    values_.assign(block);
    valueCount_ = count;
  }
  bool StartsWithin(const CDateTime& low, const CDateTime& high, int lowInclusive,
                    int highInclusive) const;
  bool IsSameStart(const CDataCalendarTpl& other) const { return Start.IsEqual(other.Start); }
  bool IsEarlier(const CDataCalendarTpl& other) const { return Start.IsBefore(other.Start); }

  int Kind = 0;
  bool Void = false;
  CDateTime Start;
  CDateTime End;
  CDateTime Completion;
  int Priority = 0;
  int Icon = 0;
  int AlarmInfo = 0;
  int AlarmLead = 0;
  int AllDay = 0;
  int Percent = 0;
  int Row = 0;
  ColorRef BarColor = 0;
  ColorRef ProgressColor = 0;
  std::string Text;

  bool Placed = false;
  std::string DatePicture;

  // What the last LayoutText call was given.
  struct LayoutArguments {
    PageRect rect;
    unsigned format = 0;
    int show = 0;
    PageCanvas* measure = nullptr;
    const CDataFile* data = nullptr;
    int fontHeight = 0;
    CPageGroup* group = nullptr;
  };
  LayoutArguments LastLayout;

 private:
  void AppendValue(std::string_view value);
  // A contact's values in the file's order, each ended by a NUL byte: one block a contact,
  // an empty value a byte, as in the file.
  std::string values_;
  int valueCount_ = 0;
  PlacementTally* tally_ = nullptr;
  std::size_t index_ = 0;
};

// The line LayoutText writes for the record with the show flags (calendar, to-do, anniversary
// and planner records).
std::string ComposeRecordText(const CDataCalendarTpl& record, int show);
