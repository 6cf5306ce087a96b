// One index file: fixed-length keys mapped to record numbers of a record table, kept in a
// balanced multiway tree of 512-byte pages (see btree_page.h). Every key is stored once, in a
// leaf or in an internal page; the leaves are chained left to right and each leaf keeps, in its
// leftmost slot, the record number of the key that separates it from its left neighbour, so a
// walk along the leaf chain meets every record number in key order.
//
// While the index is open its whole file lives in memory: the file is read and checked when it
// is opened and the changed pages and the header are written back when it is closed. An index
// that was not closed cleanly (its open flag is still set) or whose pages do not form a sound
// tree is refused by Open, so that its record table builds it anew from the records.
//
// A clean Close keeps the pages in memory: opening the same file again with the same object
// reads it in one read and, when it holds just those bytes, takes them without checking the
// tree again.
//
// A file that its record table vouches for (closed cleanly with the records, nothing written
// since) can be opened on demand instead: only its header is read at the open, and each page is
// read, with the pages around it, the first time it is used, and checked then on its own (its
// kind, count, links and key order). The operations check the links they follow (neighbours
// point back, descents and climbs end), so that a damaged page found that way never leads them
// astray: it marks the index unsound, and its table builds it anew. Such a file is marked open
// only by its first change (MarkOpen), so that reading it writes nothing; before a Close marks
// a changed one clean, the whole tree is read and checked as Open checks it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "store/engine/btree_page.h"
#include "store/engine/index_page_store.h"

// Key comparators: a negative number, 0 or a positive number.
using KeyCompare = int (*)(const void* a, const void* b, int keyLength);
// At most keyLength bytes, up to the first NUL, A-Z folded to lower case, bytes unsigned.
int CompareKeyText(const void* a, const void* b, int keyLength);
// The first four bytes as signed 32-bit integers; the key length is not used.
int CompareKeyInt(const void* a, const void* b, int keyLength);

// Key lengths for which a page holds at least two entries.
constexpr int kMinIndexKeyLength = 1;
constexpr int kMaxIndexKeyLength = kIndexEntryArea / 2 - 4;

class BTreeIndex {
 public:
  BTreeIndex() = default;
  BTreeIndex(const BTreeIndex&) = delete;
  BTreeIndex& operator=(const BTreeIndex&) = delete;
  // Closes an open index.
  virtual ~BTreeIndex();

  // Replaces any file of that name by an empty index of one header page; 0, or -1 for a key
  // length outside kMinIndexKeyLength..kMaxIndexKeyLength. A file that cannot be created
  // ends the program ("Error in creating a database. No.7").
  int Create(const std::string& fileName, int keyLength);
  // Create and Open in one, for an index about to be built: the new file stays marked open
  // from its creation on, so that a build cut short (a crash) is never taken for a sound,
  // empty index. 0, or -1 as Create or Open.
  int CreateOpen(const std::string& fileName, int keyLength, KeyCompare compare);
  // 0, or -1 when the file cannot be opened, was not closed cleanly or is damaged.
  int Open(const std::string& fileName, KeyCompare compare);
  // Open for a file vouched for as closed cleanly: the pages are read and checked on first use
  // (see above). 0, or -1 when the file cannot be opened or its header is not that of a cleanly
  // closed index.
  int OpenOnDemand(const std::string& fileName, KeyCompare compare);
  // Sets the open flag in the file's header (written, not flushed) unless it is set: done by
  // every open but the one on demand, and by the first Insert or Remove. A table marks its
  // indexes and flushes them before the change of its records that they must follow. False
  // when the header cannot be written.
  bool MarkOpen();
  // A page read on demand proved damaged: what the index answers no longer holds, and a Close
  // leaves the file marked open.
  bool Unsound() const { return unsound_; }
  // Whether the file's header page describes a cleanly closed index of that key length that
  // fits the file, read without opening the index (its pages are checked only by Open).
  static bool IsCleanFile(const std::string& fileName, int keyLength);
  // The highest record number a cleanly closed index file names (0 when it is empty), read
  // without opening it; -1 when the file is missing, left open or its leaf chain is damaged
  // (its table then builds it anew, so it names nothing).
  static std::int32_t HighestRecordOfFile(const std::string& fileName);
  // Writes the changed pages and the header (open flag 0) and closes the file. When a write
  // fails the header keeps its open flag, so that the next Open refuses the file: false then.
  // A file opened on demand and never marked open is closed without a write (false when a page
  // read proved damaged).
  bool Close();

  // The record number of the first key equal to key, with the cursor on it; -1 when absent,
  // with the cursor on the first greater key or nowhere.
  std::int32_t Search(const void* key);
  // 0; -1 (nothing changed) when refuseDuplicates is set and an equal key exists, or when the
  // file cannot be marked open. An equal key goes after the keys equal to it, so that equal
  // keys keep their order of insertion.
  int Insert(const void* key, std::int32_t recordNumber, int refuseDuplicates);
  // Removes the entry with that key and record number; 0 also when there is none, -1 when the
  // file cannot be marked open.
  int Remove(const void* key, std::int32_t recordNumber);
  // True when a key equal to key is stored, with the cursor left as Search leaves it.
  bool Contains(const void* key);
  // True when a key equal to key is stored with a record number other than recordNumber.
  bool ContainsKeyBesides(const void* key, std::int32_t recordNumber);

  // Cursor moves; each answers the record number at the new position, or -1.
  std::int32_t First();
  std::int32_t Last();
  std::int32_t Next();
  std::int32_t Previous();
  std::int32_t Current() const;
  // The key at the cursor, or null when the cursor stands nowhere; valid until the next change.
  const std::uint8_t* CurrentKey() const;

  std::int32_t Tell();
  int Seek(std::int32_t position);
  int Flush();
  // The file when something was written to it since its last flush, else kNoFile: a table
  // flushes the files of its indexes together (FlushFilesTogether) and then tells each.
  FileHandle Unflushed() const { return IsOpen() && unflushed_ ? file_ : kNoFile; }
  void Flushed() { unflushed_ = false; }

  // Page i/o of the index file; 1, or -1 after calling OnIoError.
  virtual int WritePage(std::int32_t page, const void* buffer);
  virtual int SeekPage(std::int32_t page);
  // A page could not be read or written: the file no longer matches the tree in memory.
  virtual void OnIoError();

  bool IsOpen() const { return file_ != kNoFile; }
  bool IsEmpty() const { return header_.root == 0; }
  int KeyLength() const { return header_.keyLength; }
  // Whether the pages in memory form a sound tree (run by Open on the file's pages).
  bool CheckStructure() const;

 private:
  IndexPage View(std::int32_t page) const;
  IndexPage Edit(std::int32_t page);  // marks the page changed
  // Reads the pages around page that are not in memory yet (on demand), each checked on its own;
  // a page that cannot be read or fails its check is taken as an empty leaf and marks the index
  // unsound.
  void Fetch(std::int32_t page) const;
  bool PageFits(const std::uint8_t* bytes) const;
  void MarkUnsound() const;
  std::int32_t AllocatePage();
  static bool LooksFree(const IndexPage& view);
  void FreePage(std::int32_t page);
  int WriteNewFile(const std::string& fileName, int keyLength, std::int32_t openFlag);
  int OpenIndexFile(const std::string& fileName, KeyCompare compare, bool created);
  // The header of the file opened as file_; false when it is not that of a sound index.
  bool ReadHeader(bool created);
  bool LoadFile(bool created);
  // True when the open file holds exactly the pages kept by the last Close (taken then).
  bool TakeKeptPages();
  void DropPages();
  bool WriteHeader();
  bool WriteChangedPages();
  void ReleaseFile();

  void AskForChildren(const IndexPage& view) const;
  // The first entry not less than key, and the first greater than key.
  int LowerBound(const IndexPage& page, const void* key) const;
  int UpperBound(const IndexPage& page, const void* key) const;
  // One page of a search's descent, through its guide (keyPrefix the key's guide number) or
  // the page: the position of the first entry not less than key, the page's entry count and
  // kind, the child to follow from there, and the guide number of the entry there (0 unguided).
  struct Step {
    int position;
    int count;
    bool internal;
    std::int32_t child;
    std::uint64_t prefix;
  };
  Step Descend(std::int32_t page, const void* key, std::uint64_t keyPrefix, bool guided);
  // Whether searches of this index go through guides (made ready for one if so). An insert
  // descends through the pages: a run of inserts would remake a guide at almost every step.
  bool StartGuidedDescent();
  bool SeekFirstNotLess(const void* key);
  bool FindEntry(const void* key, std::int32_t recordNumber);
  int SeparatorOf(std::int32_t leaf, std::int32_t* holder) const;
  const std::uint8_t* KeyAt(std::int32_t page, int position) const;
  std::int32_t ValueAt(std::int32_t page, int position) const;
  bool StepForward();
  bool StepBack();
  void ClearCursor();

  void InsertIntoPage(std::int32_t page, int position);
  bool ShareOverflow(std::int32_t page);
  bool Split(std::int32_t page);
  void Redistribute(std::int32_t left, std::int32_t right, const std::uint8_t* leftEntries,
                    int leftCount, const std::uint8_t* rightEntries, int rightCount);
  void CopySeparator(std::uint8_t* entry, const IndexPage& parent, int slot,
                     const IndexPage& right) const;
  void Merge(std::int32_t left, std::int32_t right);
  void FixUnderflow(std::int32_t page);
  void AdoptChildren(std::int32_t page);

  FileHandle file_ = kNoFile;
  KeyCompare compare_ = nullptr;
  std::string fileName_;
  bool keptPages_ = false;  // closed, its pages kept for the same file
  IndexFileHeader header_{};
  int entrySize_ = 0;
  mutable IndexPageStore pages_;  // filled as pages are first used when opened on demand
  // Descents over text keys in pages of few entries (long keys) read a guide of each page
  // instead of the page: the first eight folded bytes of every key as a number ordered as the
  // keys are, and the children, in two cache lines, which stay cached where the pages' scattered
  // entries do not. Editing a page makes its guide stale; the next descent through it makes it
  // anew. Empty until the first guided descent after an open.
  static constexpr int kMaxGuideEntries = 8;
  struct alignas(64) Guide {
    std::uint64_t prefix[kMaxGuideEntries];
    std::int32_t child[kMaxGuideEntries + 1];
    std::int32_t count = -1;  // -1: stale
    std::int32_t internal = 0;
  };
  // A guide for each page, kept in small blocks made when a guide of theirs is first needed: a
  // guide for every page at once is 3 MB for the address book's name index, fresh memory whose
  // first touch cost this machine 11-18 ms at the first search of an open, most of it for pages
  // that search never reads. Blocks of 1 KB share the memory's 4 KB pages, so that the few new
  // guides of each later descent touch about one new page instead of one each.
  class GuideStore {
   public:
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    void clear() {
      blocks_.clear();
      size_ = 0;
    }
    // n guides, every one stale; throws std::bad_alloc.
    void Reset(std::size_t n) {
      clear();
      blocks_.resize((n + kBlockGuides - 1) / kBlockGuides);
      size_ = n;
    }
    // One more, stale; throws std::bad_alloc.
    void Grow() {
      if (size_ % kBlockGuides == 0) blocks_.emplace_back();
      ++size_;
    }
    // Guide n, or null when its block was not made yet (then every guide of it is stale).
    Guide* Find(std::size_t n) const {
      return n < size_ && blocks_[n / kBlockGuides] ? &blocks_[n / kBlockGuides][n % kBlockGuides]
                                                    : nullptr;
    }
    // Guide n of size(), its block made when missing; throws std::bad_alloc.
    Guide& operator[](std::size_t n) {
      std::unique_ptr<Guide[]>& block = blocks_[n / kBlockGuides];
      if (!block) block.reset(new Guide[kBlockGuides]);
      return block[n % kBlockGuides];
    }

   private:
    static constexpr std::size_t kBlockGuides = 8;
    std::vector<std::unique_ptr<Guide[]>> blocks_;
    std::size_t size_ = 0;
  };
  const Guide& GuideOf(std::int32_t page);
  GuideStore guides_;
  std::vector<std::uint8_t> changed_;  // pages to write back at Close
  mutable bool damaged_ = false;       // a write failed or a page proved damaged: the file is stale
  mutable bool unsound_ = false;       // a page read on demand proved damaged
  bool onDemand_ = false;              // pages read on first use
  bool edited_ = false;                // a page changed since the open
  std::int32_t filePages_ = 0;         // the pages the file held at an open on demand
  bool unflushed_ = false;
  std::int32_t cursorPage_ = 0;  // 0: nowhere
  int cursorPosition_ = 0;       // 0 the leftmost slot, 1..count the entries
  // Pages the cursor moved to in one direction since it was placed or turned: more than the
  // file has pages means the neighbour links go round in a circle.
  std::int32_t pageSteps_ = 0;
  int stepDirection_ = 0;
  bool CountPageStep(int direction);
  // No descent or climb of a sound tree passes more levels (each holds at least twice the pages
  // of the one below it).
  static constexpr int kMostLevels = 64;
  mutable std::vector<std::uint8_t> fetchBuffer_;
  // Work buffers: one pending entry, an overflowing page, the sequence of a redistribution.
  std::vector<std::uint8_t> pending_, overflow_, sequence_;
};
