// One print-data file: the text header that names the data kind and the fields, then the
// records, one value after another. Read turns the file into records sorted by start (the
// address book's in file order: its contacts are held as a table, contact_table.h, and handed
// out as records a few at a time). Every read is bounded: texts are cut to their limits, counts
// are checked and capped, and the body is never scanned past its end.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "report/shell/contact_table.h"
#include "report/shell/data_record.h"
#include "report/shell/data_template.h"

constexpr int kDataFileRead = 0;
constexpr int kDataFileRejected = 1;
constexpr int kDataFileEmptyBody = 1001;

constexpr std::size_t kDataNameMax = 519;
constexpr int kMinValueLength = 2000;
// Beyond these the file is refused or its values cut: no print the organizer writes comes near.
constexpr int kMaxValueLength = 1 << 20;
constexpr int kMaxDataCount = 4096;
constexpr std::size_t kMaxDataFileBytes = 256u << 20;

constexpr const char kAddressBookName[] = "Address Book";

// Where a file's records stop short of its end. The whole records before that point are kept
// (the read succeeds when there is one) and the program says how many it read.
enum class DataCut {
  kNone,
  kEndedInsideRecord,  // the file ends inside a record: it was cut short
  kRecordUnreadable,   // a record holds another number of values than its kind has, or a
                       // value that does not read
};

// The kind a file's Name selects (exact comparison), or 0 for none.
int DataKindOfName(const std::string& name);

class CDataFile {
 public:
  CDataFile();
  CDataFile(const CDataFile&) = delete;
  CDataFile& operator=(const CDataFile&) = delete;
  virtual ~CDataFile() = default;

  // kDataFileRead when the file was read and holds a record (Cut tells whether it holds all
  // the file has); kDataFileEmptyBody when the header parsed and no record follows;
  // kDataFileRejected otherwise (Reason tells why).
  int Read(const std::string& path);
  // The same for bytes already in memory.
  int ReadBytes(const char* bytes, std::size_t size);

  const std::string& GetName() const { return Name; }
  // The name of field i (the entry after the captions), or null.
  const char* GetFieldName(int index) const;
  // Every record unplaced: in time with the records placed since the last call.
  void ResetPlaced();
  // The order in which the records were placed since then (a layout run's, placement_log.h).
  PlacementLog& Placements() const;
  // Records not placed yet, and the first of them in file order (null when none is left); both
  // in constant time as the layouts place records front to back (records added after the last
  // ResetPlaced are taken in at the next call).
  int UnplacedCount() const;
  std::size_t FirstUnplacedIndex() const;
  CDataCalendarTpl* FirstUnplaced() const;
  // How many records are placeholders of an empty file (CDataCalendarTpl::IsVoid).
  int VoidCount() const;
  // Whether the records are in start order, and those whose start is no valid date by index:
  // both looked for once after each change of the records.
  bool InStartOrder() const { return Survey().inStartOrder; }
  const std::vector<std::size_t>& UndatedRecords() const { return Survey().undated; }
  // To be called after Records changed order.
  void RecordsReordered() {
    attached_ = 0;
    survey_.size = kNotSurveyed;
    placements_.Forget();
  }
  int GetRecordCount() const { return static_cast<int>(RecordCount()); }
  // Record i; a contact read from a file is a view that stays valid while fewer than
  // kContactViews other contacts are asked for.
  CDataCalendarTpl* GetRecord(int index) const;
  static constexpr std::size_t kContactViews = 8;

  int Version = 0;
  std::string Name;
  int Mlen = 0;
  std::string TemplateName;
  CTemplate Template;
  int NPage = 0;
  int NFld = 0;
  int TimeInterval = -1;
  std::vector<std::string> Names;          // the captions' names, then the fields'
  std::vector<std::string> CaptionValues;  // NPage + NFld slots; the first NPage are used
  // Every record but the contacts read from a file, which the file holds as a table.
  std::vector<std::unique_ptr<CDataCalendarTpl>> Records;
  std::string Reason;            // why the last read failed
  DataCut Cut = DataCut::kNone;  // of the last read: the records stop at record count + 1

 private:
  void AttachRecords() const;
  std::size_t RecordCount() const {
    return contacts_.Count() > 0 ? contacts_.Count() : Records.size();
  }
  bool IsPlacedAt(std::size_t index) const {
    return contacts_.Count() > 0 ? static_cast<bool>(contactFlags_[index])
                                 : Records[index]->IsPlaced();
  }
  // What the placement log changes when the pages go back or on.
  void SetPlacedAt(std::size_t index, bool placed);
  CDataCalendarTpl* ContactView(std::size_t index) const;
  void ForgetContacts();

  static constexpr std::size_t kNotSurveyed = ~std::size_t{0};
  struct RecordSurvey {
    std::size_t size = kNotSurveyed;  // the record count it was made for
    bool inStartOrder = true;
    std::vector<std::size_t> undated;
  };
  const RecordSurvey& Survey() const;

  // A cache of the records' own flags, so the accessors above stay const.
  mutable PlacementTally tally_;
  mutable PlacementLog placements_;
  mutable RecordSurvey survey_;
  mutable std::size_t attached_ = 0;  // records that report to tally_
  mutable int voids_ = 0;
  ContactTable contacts_;
  mutable std::vector<bool> contactFlags_;  // the contacts' placed flags
  mutable std::array<std::unique_ptr<CDataCalendarTpl>, kContactViews> views_;
  mutable std::array<std::size_t, kContactViews> viewIndex_{};
  mutable std::size_t nextView_ = 0;
  int ReadHeader(PrintScanner& in);
  int ReadBody(PrintScanner& in);
  void SortRecords();
};
