// An indexed table of fixed-size records: a data file of records numbered from 1 (record n at
// byte (n - 1) x record size, no header; the file never shrinks), the ".emp" stack of freed
// record numbers (reused last in, first out before the file grows), and a chain of B-tree
// indexes, one of them current, each holding the key of every record in use.
//
// Results: 0 for success, -1 for failure, kDuplicateKey when the current index refused a key,
// kReachedLast / kReachedFirst from Next / Previous.
//
// A change either happens whole or leaves the files as they were: the data file and the ".emp"
// stack are written first (the record counts as stored once both are), the indexes then change
// in memory, where nothing can fail. The indexes are derived from the records: one that is
// missing, damaged or was not closed cleanly is built anew from them.
//
// An index whose file looks cleanly closed when it is added is read only when it is first
// used (selected, or changed by an insert, delete or update), so that opening a table reads
// just the indexes its first walk needs; a file that proves damaged then is built anew. An index
// file the caller vouches for (TrustIndexFiles) is opened on demand: its pages are read as they
// are used, so that the first change of a large table reads a few pages of each index instead
// of every index whole; a page that proves damaged then has the index built anew at once.
//
// Records are read through a view of the data file mapped into memory (platform/file_view.h)
// once the file is large enough, so that a find or a walk copies each record from memory
// instead of asking the system for it; every read still fails as a file read does.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_io.h"
#include "platform/file_view.h"
#include "store/engine/btree_index.h"
#include "store/engine/free_slot_stack.h"

// While it is 1, every index added to a record table is built anew from the records in use.
extern int ForceIndexRebuild;

constexpr int kDuplicateKey = 100;
constexpr int kFindNextGreater = 105;  // find mode: the nearest following key
constexpr int kReachedLast = 107;
constexpr int kReachedFirst = 108;

class RecordTable {
 public:
  RecordTable() = default;
  RecordTable(const RecordTable&) = delete;
  RecordTable& operator=(const RecordTable&) = delete;
  ~RecordTable();

  // Opens (creating when missing) the ".emp" stack and the data file; -1 when already open or
  // when the file name has no extension (its stack would be the data file itself).
  int Open(const std::string& dataFileName, int recordSize);
  // Closes every index (each writes its pages and header, keeping them for a reopen of this
  // table on the same files) and both files. False when an index could not be closed cleanly
  // (its file keeps its open flag and is built anew by the next open).
  bool Close();
  // For the next AddIndex calls of this open: the caller knows every index file was closed
  // cleanly with the data file and nothing wrote to it since, so that a file that exists is
  // taken without reading its header (it is still checked whole when first used).
  void TrustIndexFiles(bool trusted) { trustIndexFiles_ = trusted; }
  // Run once, before the first write of this open to any file of the table (a record, the
  // free stack, an index file, its open flag included); when it answers false nothing is
  // written and that write fails. Cleared by Close.
  void SetBeforeFirstWrite(std::function<bool()> hook) { beforeFirstWrite_ = std::move(hook); }
  // Frees the pages the indexes of the last Close kept for a reopen.
  void ForgetClosedIndexes() { closedIndexes_.clear(); }
  // Appends an index whose key is keyLength bytes at keyOffset in a record. A missing or damaged
  // index file (or any, while ForceIndexRebuild is 1) is built anew from the records in use,
  // refusing duplicate keys when refuseDuplicates is set (a refused key is skipped); a sound one
  // is read on first use. -1 when the table is closed, the key number is taken or the key does
  // not fit in a record.
  int AddIndex(int keyNumber, const std::string& indexFileName, int keyOffset, int keyLength,
               KeyCompare compare, int refuseDuplicates);
  // Checks the free-slot stack against the records once the indexes are added: a number out
  // of the file's range, named twice, or naming a record an index holds is dropped (and the
  // stack file rewritten), so that no insert ever overwrites a live record. The count
  // dropped, or -1 when the indexes or the stack cannot be read or written.
  int DropUnsoundFreeSlots();
  // A read-only look before an open: false when the data file holds a partial record or is
  // shorter than a record number that one of its cleanly closed index files names (new
  // records would take numbers the index still gives to old ones). A missing file agrees.
  // closedWith asks whether the table's last clean close (every index file closed with the
  // data file) left a data file of that many records and nothing wrote since; when it did, no
  // index is read, so that the look costs the same on any size of table.
  static bool FilesAgree(const std::string& dataFileName, int recordSize,
                         const std::vector<std::string>& indexFileNames,
                         const std::function<bool(std::int32_t records)>& closedWith = nullptr);
  // 0, or -1 (no index current) when there is no such index or it cannot be read or rebuilt.
  int SelectIndex(int keyNumber);
  // Whether that index was read (or built) in this open: selecting it reads nothing more.
  bool IndexIsLoaded(int keyNumber) const;
  void DeselectIndex();

  // Before the first change of an open on demand: the indexes not read yet, warmed for the keys
  // of record (index_warming.h), each once an open. Insert does it itself; a caller that loads an
  // index before its insert (selecting it) warms them before that.
  void WarmIndexesFor(const void* record);
  // Opens, ahead of the first change, the indexes vouched for that are not read yet (each file's
  // header and its table of pages): done while the program waits for the user, it leaves that
  // change the reads of its keys' pages alone. Writes nothing, unless a file proves damaged and
  // is built anew as its first use would. 0, or -1 when one cannot be read or built.
  int ReadIndexesAhead();
  int Insert(const void* record, int refuseDuplicates);
  // The first record whose current-index key equals the key in the buffer; when there is none,
  // with mode kFindNextGreater the record of the next greater key, else of the next smaller.
  int Find(void* record, int mode);
  int ReadCurrent(void* record);
  int First(void* record);
  int Last(void* record);
  // Move the current index's cursor without reading; -1 when it cannot move or the current
  // record already is the last (first), kReachedLast (kReachedFirst) when the new one is.
  int Next();
  int Previous();
  // Copies the current index's key at its cursor (key length bytes), so that a walk over
  // key values reads no record. 0, or -1 with no index current or the cursor nowhere.
  int ReadCurrentKey(void* key);
  // Deletes the first record whose current-index key equals the buffer's; the stored record is
  // read into the buffer.
  int Delete(void* record);
  // Replaces the record found by the old buffer's key (read into the old buffer) by the new
  // one, at the same record number. kDuplicateKey leaves every file as it was.
  int Update(void* oldRecord, const void* newRecord, int refuseDuplicates);

  // number -1 means the current record. -1 for a number that names no record of the file.
  int WriteRecordAt(const void* record, std::int32_t number);
  int ReadRecordAt(void* record, std::int32_t number);
  // -1 when fewer than a record's bytes follow offset.
  int ReadAtOffset(void* record, std::int32_t offset);
  // Copies length bytes at offset inside record number, so that a walk that needs one field
  // of every record reads no more than that field. 0, or -1.
  int ReadRecordPart(std::int32_t number, int offset, void* bytes, int length);
  // Asks for those bytes ahead of a ReadRecordPart, so that parts of records far apart are read
  // from the disk together.
  void PrefetchRecordPart(std::int32_t number, int offset, int length);
  // Copies up to count whole records from record number first on (fewer at the file's end) in
  // one read, so that a walk over every record reads the file in large pieces. The number
  // copied, or -1.
  int ReadRecordRun(std::int32_t first, int count, void* records);
  std::int32_t TellData();
  int SeekData(std::int32_t position);  // 1 or -1
  std::int32_t TellIndex();
  int SeekIndex(std::int32_t position);
  int Flush();
  int FlushIndexes();

  // The number the next insert will use (a free slot on top that is not free is dropped
  // first); -1 when the free-slot stack cannot be checked.
  std::int32_t PeekNextRecordNumber();
  // One past the highest record number of the file (freed ones included).
  std::int32_t EndRecordNumber() const { return nextNewRecord_; }
  int OpenFreeStack(const std::string& freeStackFileName);
  int PushFreeSlot(std::int32_t number);
  std::int32_t PopFreeSlot();
  int IsRecordInUse(std::int32_t number) const;
  // The data file name with its extension replaced by ".emp"; a file name without "." is kept
  // as it is.
  static std::string MakeFreeStackName(const std::string& dataFileName);

  bool IsOpen() const { return data_ != kNoFile; }
  // Moves on with every record written or deleted through the table, so that a reader that
  // keeps something derived from the records can tell whether only its own change happened.
  std::uint64_t ChangeCount() const { return changes_; }
  std::int32_t CurrentRecordNumber() const { return currentRecord_; }

 private:
  struct ChainedIndex {
    int keyNumber;
    int keyOffset;
    int keyLength;
    std::string fileName;
    std::int32_t firstRecord;
    std::int32_t lastRecord;
    std::unique_ptr<BTreeIndex> index;
    KeyCompare compare = nullptr;
    int refuseDuplicates = 0;
    bool loaded = false;    // false until first use
    bool onDemand = false;  // vouched for: its pages read as they are used
    bool warmed = false;    // read ahead for a change once (WarmIndexesFor)
  };

  ChainedIndex* CurrentIndex();
  static void RefreshEnds(ChainedIndex& chained);
  bool Rebuild(ChainedIndex& chained);
  bool BeforeWrite();
  // Reads an index on first use, building it anew when its file proves damaged.
  bool Load(ChainedIndex& chained);
  bool LoadAll();
  // Builds an index anew when a page read on demand proved damaged; false when that fails (the
  // index is then read again, or built, on its next use).
  bool Mend(ChainedIndex& chained);
  // Puts the cursor of an index built anew back on the current record, so that a walk goes on
  // where it stood; false when the record is not in it.
  bool Resume(ChainedIndex& chained);
  bool IndexesMarkedOpen();
  // Mend on every index; true when none is left unsound.
  bool MendAll();
  bool HoldsRecord(std::int32_t number) const;
  // True when an index names record number (read into stored_).
  bool IsIndexed(std::int32_t number);
  // Drops the free slots that are not free when the one on top is not; false when the stack
  // cannot be checked or rewritten.
  bool FreeTopIsSound();
  // A cursor move of the index (First or Last), asked again of the index built anew when it
  // met a damaged page; -1 when that cannot be had.
  std::int32_t Answer(ChainedIndex& chained, std::int32_t (BTreeIndex::*move)());
  // Reads record number (a cursor's answer, -1 for none) and makes it current.
  int ReadAsCurrent(void* record, std::int32_t number);
  bool WriteData(std::int32_t number, const void* record, bool* reachedFile);
  std::int32_t ReadData(std::int32_t position, void* bytes, std::int32_t count);

  std::string dataFileName_;
  FileHandle data_ = kNoFile;
  FileReadView view_;  // reads of the records written so far
  FreeSlotStack freeSlots_;
  int recordSize_ = 0;
  std::int32_t currentRecord_ = 1;
  std::int32_t nextNewRecord_ = 1;
  std::vector<ChainedIndex> indexes_;
  // The indexes of the last Close, by file name: adding one of them again to this table opens
  // it on the pages it kept (see BTreeIndex), so that a reopen reads each file once.
  std::vector<std::pair<std::string, std::unique_ptr<BTreeIndex>>> closedIndexes_;
  int current_ = -1;  // position in indexes_, -1 for none
  std::vector<std::uint8_t> stored_, replacement_;
  std::uint64_t changes_ = 0;
  bool trustIndexFiles_ = false;
  std::function<bool()> beforeFirstWrite_;
};
