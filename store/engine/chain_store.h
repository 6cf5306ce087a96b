// Chains of variable-length records in the item file, the base of every section store there.
// A chain starts at a head field of a day index entry; each record is
//   int32 next position (-1 ends the chain), int32 text length, fixed part, text
// and the chain is kept in the order of the store's Compare. Space comes from and goes back
// to the free-space map.
//
// Every record a walk reaches is checked to lie inside the chain area of the file, and a walk
// never takes more steps than the file can hold records: a damaged chain (a position outside
// the file, a loop) ends the walk with -1 and ChainDamaged() instead of hanging or reading
// garbage.
//
// A walk takes its records from the item file's image in memory (store/engine/item_file_image.h);
// bytes the image does not hold it reads from the file in blocks (few large reads instead of one
// per record), a block given up as soon as any file of the process changes. The checks above
// run on every record all the same.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/file_io.h"
#include "store/engine/item_file.h"

// Insert modes.
constexpr int kChainRefuseEqual = 1;
constexpr int kChainAllowEqual = 2;
// The result of an insert that met an equal key in kChainRefuseEqual mode.
constexpr int kChainEqualKeyRefused = -2;
// The result of an insert or remove at a known place that the file no longer agrees with.
constexpr int kChainPlaceMoved = -3;
// Text counts of the reads: the whole text, or none.
constexpr std::int32_t kReadWholeText = -1;
constexpr std::int32_t kReadNoText = -1234;

#pragma pack(push, 1)
struct ChainRecordHeader {
  std::int32_t next;
  std::int32_t textLength;
};
#pragma pack(pop)
static_assert(sizeof(ChainRecordHeader) == 8);

// The order of the chains that run from the highest 4-byte id to the lowest (to-do items,
// planner projects, notes): a Compare for those stores.
int CompareIdsHighestFirst(const void* storedKey, const void* otherKey);
// The order of the chains in ascending 4-byte id (link projects, link items).
int CompareIdsLowestFirst(const void* storedKey, const void* otherKey);

class ChainStore {
 public:
  ChainStore() = default;
  ChainStore(const ChainStore&) = delete;
  ChainStore& operator=(const ChainStore&) = delete;
  virtual ~ChainStore() = default;

  // The store's order of two keys, the stored record's first: 0 equal, 1 the stored record
  // orders after the other, any other value (2) before it. Every store replaces this one.
  virtual int Compare(const void* storedKey, const void* otherKey);

  // Attaches the store to the item file; no current record. 1, or -1 for sizes that make no
  // record (the key is the start of the fixed part).
  int RecordSetInit(FileHandle itemFile, int keySize, int fixedSize);
  // Frees the work record; the store is unusable until the next RecordSetInit.

  // Inserts a record in Compare order, in front of every stored record that is equal to it
  // or orders after it. 1 with the new record current; kChainEqualKeyRefused when mode
  // kChainRefuseEqual meets an equal key (that record current, nothing written); -1 when the
  // chain is damaged or a file operation fails (the chain and the map are then as before).
  // *head changes when the record goes first; the caller then writes the day entry back.
  int Insert(std::int32_t* head, const void* fixed, const void* text, std::int32_t textLength,
             int mode);
  // Unlinks the first record whose key equals key and gives its space back. 1; -1 for an
  // empty chain, no equal record, a damaged chain or a failed file operation (the chain is
  // then as before). A caller that stores *head itself must store a changed head before
  // the freed space is reused: RemoveFromDaySlot does both in the safe order.
  int Remove(std::int32_t* head, const void* key);

  // Insert and Remove on the chain that starts at a field of a day slot, writing the entry
  // through when the head changes. The removed record's space is given back only after the
  // chain no longer reaches it, also in the file.
  int InsertIntoDaySlot(int dayIndex, DayField field, const void* fixed, const void* text,
                        std::int32_t textLength, int mode);
  int RemoveFromDaySlot(int dayIndex, DayField field, const void* key);
  // The same at a place that the caller's own index of the chain names, without a walk: the
  // record goes between previous (-1: at the head) and next, or the record at `record` (whose
  // key must equal key) is unlinked from behind previous. The link is checked in the file
  // first: kChainPlaceMoved when it no longer holds (nothing written), else as above.
  int InsertIntoDaySlotBetween(int dayIndex, DayField field, std::int32_t previous,
                               std::int32_t next, const void* fixed, const void* text,
                               std::int32_t textLength);
  int RemoveFromDaySlotAt(int dayIndex, DayField field, std::int32_t previous, std::int32_t record,
                          const void* key);

  // Reads the record at a chain position and makes it current. textCount: kReadWholeText,
  // kReadNoText, or the caller's buffer size (at most the text is read, the rest of the
  // buffer is zeroed). 1, or -1 for position -1 (buffers untouched), a damaged record or a
  // failed read.
  int ReadFirst(std::int32_t position, void* fixed, void* text, std::int32_t textCount);
  // Reads the record after the current one; -1 at the end of the chain (and on damage).
  int ReadNext(void* fixed, void* text, std::int32_t textCount);
  // Walks from position to the first record whose key equals the key at the start of
  // keyBuffer, reads its whole fixed part into keyBuffer and its text, makes it current.
  int Find(std::int32_t position, void* keyBuffer, void* text, std::int32_t textCount);
  int ReadCurrentFixed(void* fixed);

  // The position of the current record (-1 none): the name of a record until it changes; its
  // fixed part may be rewritten in place at position + 8.
  std::int32_t CurrentRecordOffset() const { return current_; }
  std::int32_t LastRemovedOffset() const { return lastRemoved_; }
  // The stored text length of the record that ReadFirst, ReadNext or Find read last.
  std::int32_t CurrentTextLength() const { return currentTextLength_; }
  // True when the last chain operation stopped at a damaged record.
  bool ChainDamaged() const { return damaged_; }
  // True when the last ReadFirst or ReadNext answered -1 because the chain ended, not because a
  // record was damaged or could not be read: a walk that stops without it did not see the whole
  // chain.
  bool ReachedChainEnd() const { return reachedEnd_; }

  // Record-level access (no flush). The reads go to the file itself, never to a walk's block.
  int WriteRecord(std::int32_t position, std::int32_t next, const void* fixed, const void* text,
                  std::int32_t textLength);
  int ReadRecord(std::int32_t position, ChainRecordHeader* header, void* fixed, void* text,
                 std::int32_t textCount);
  int ReadKey(std::int32_t position, ChainRecordHeader* header, void* key);
  int SetNext(std::int32_t position, std::int32_t next);
  // FlushIfSafe on the item file: 1 flushed, 0 safe flush off, -1 failed.
  int Flush();

  FileHandle ItemFile() const { return file_; }
  int KeySize() const { return keySize_; }
  int FixedSize() const { return fixedSize_; }

 private:
  // Where a walk stopped: the record found (-1 the end of the chain) and the one before it.
  struct ChainLink {
    std::int32_t previous = kNoChain;
    std::int32_t record = kNoChain;
    ChainRecordHeader header{kNoChain, 0};
    bool equal = false;
  };
  enum class WalkGoal { InsertPoint, EqualKey };
  // The day entry field that holds a chain's head, when the store writes it itself.
  struct DaySlot {
    int dayIndex;
    DayField field;
  };

  int InsertRecord(std::int32_t* head, const void* fixed, const void* text, std::int32_t textLength,
                   int mode, const DaySlot* slot);
  int RemoveRecord(std::int32_t* head, const void* key, const DaySlot* slot);
  int InsertAt(std::int32_t* head, const ChainLink& link, const void* fixed, const void* text,
               std::int32_t textLength, const DaySlot* slot);
  int RemoveAt(std::int32_t* head, const ChainLink& link, const DaySlot* slot);
  int CheckLink(std::int32_t head, std::int32_t previous, std::int32_t to);
  int Walk(std::int32_t head, const void* key, WalkGoal goal, ChainLink* link);
  bool Link(std::int32_t previous, std::int32_t to, std::int32_t from, const DaySlot* slot);
  void GiveBack(std::int32_t position, std::int32_t size);

  bool Ready() const { return file_ != kNoFile && !work_.empty(); }
  std::int32_t RecordSize(std::int32_t textLength) const { return 8 + fixedSize_ + textLength; }
  bool FitsInFile(std::int64_t end);
  bool TakeStep();
  bool CheckedHeader(std::int32_t position, std::int32_t bytes, ChainRecordHeader* header);
  bool ReadText(std::int32_t position, const ChainRecordHeader& header, void* text,
                std::int32_t textCount);
  int ReadInto(std::int32_t position, void* fixed, void* text, std::int32_t textCount);
  int ReadRecordAt(std::int32_t position, ChainRecordHeader* header, void* fixed, void* text,
                   std::int32_t textCount);
  int ReadKeyAt(std::int32_t position, ChainRecordHeader* header, void* key);
  bool Fetch(std::int32_t position, void* buffer, std::int32_t count);
  void DropBlock();
  void StartOperation();

  static constexpr std::int32_t kSmallestBlock = 1024;
  static constexpr std::int32_t kLargestBlock = 64 * 1024;

  FileHandle file_ = kNoFile;
  int keySize_ = 0;
  int fixedSize_ = 0;
  std::int32_t current_ = kNoChain;
  std::int32_t next_ = kNoChain;
  std::int32_t lastRemoved_ = kNoChain;
  std::int32_t currentTextLength_ = 0;
  std::vector<std::uint8_t> work_;  // fixed part + 18 bytes: header and key or fixed part
  std::int64_t fileLength_ = 0;     // last known length of the item file (it only grows)
  std::int64_t steps_ = 0;          // records reached by the current walk
  bool damaged_ = false;
  bool reachedEnd_ = false;
  // The block of the file that the current walk reads its records from.
  std::vector<std::uint8_t> block_;
  std::int32_t blockStart_ = 0;
  std::int32_t blockSize_ = kSmallestBlock;
  int blockUses_ = 0;
  std::uint64_t blockChanges_ = 0;
};
