#include "store/sections/attached_note_store.h"

#include <algorithm>
#include <cstring>

#include "store/engine/dates.h"
#include "store/engine/item_access.h"
#include "store/engine/item_file.h"
#include "store/engine/positioned_io.h"
#include "store/engine/section_codes.h"
#include "store/engine/sync_stamp.h"
#include "store/sections/appointment_hooks.h"
#include "store/sections/attached_note_index.h"
#include "store/sections/calendar_item_services.h"

namespace {

// Every attached note hangs in the chain under head B of 1 January 2004.
const int kNoteDayIndex = GetDayIndex(2004, 1, 1);

AttachedNoteStore& AttachedNotes() {
  static AttachedNoteStore store;
  return store;
}

AttachedNoteRecord Key(std::uint32_t idLow, std::int32_t idHigh, int section = 0) {
  return AttachedNoteRecord{idLow, idHigh, section};
}

bool ReadHead(std::int32_t* head) {
  DayIndexEntry entry;
  if (TheDayIndexTable().GetEntry(&entry, kNoteDayIndex) != 1) return false;
  *head = entry.specialHead;
  return true;
}

bool ValidLength(std::int32_t length) {
  return length > 0 && length <= kAttachedNoteBufferSize;
}

// The whole stored text of the note at the position (its stored length given), without its
// NUL; false when the length is not valid or it cannot be read.
bool ReadNoteText(std::int32_t position, std::int32_t length, std::string* text) {
  if (!ValidLength(length)) return false;
  std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
  if (ReadItemText(position, sizeof(AttachedNoteRecord), buffer.data(), length) != length)
    return false;
  text->assign(buffer.data(), strnlen(buffer.data(), buffer.size()));
  return true;
}

AttachedNoteIndex& Index() {
  static AttachedNoteIndex index;
  return index;
}

FileHandle& IndexedFile() {
  static FileHandle file = kNoFile;
  return file;
}

bool Before(const AttachedNoteRecord& a, const AttachedNoteRecord& b) {
  return a.idHigh != b.idHigh ? a.idHigh < b.idHigh : a.idLow < b.idLow;
}

// The index of the chain as it stands, read in one walk when it is not ready or was built for
// another file or head. Null when the chain cannot be read whole or is not in strict order
// (damage): callers then walk the chain as before and meet the damage there.
AttachedNoteIndex* CurrentIndex() {
  std::int32_t head;
  if (!ReadHead(&head)) return nullptr;
  AttachedNoteIndex& index = Index();
  if (index.Ready() && index.Head() == head && IndexedFile() == ItemFileHandle()) return &index;
  index.Reset();
  AttachedNoteStore walker;
  walker.RecordSetInit(ItemFileHandle(), kAttachedNoteKeySize, sizeof(AttachedNoteRecord));
  AttachedNoteRecord record, previous{};
  bool first = true;
  for (int r = walker.ReadFirst(head, &record, nullptr, kReadNoText); r == 1;
       r = walker.ReadNext(&record, nullptr, kReadNoText)) {
    if (!first && !Before(previous, record)) {
      index.Reset();
      return nullptr;
    }
    index.Add(record.idLow, record.idHigh, {walker.CurrentRecordOffset(), record.section});
    previous = record;
    first = false;
  }
  if (!walker.ReachedChainEnd()) {
    index.Reset();
    return nullptr;
  }
  index.MarkReady();
  IndexedFile() = ItemFileHandle();
  return &index;
}

// The position of the id's note with its fixed part and stored text length, from the index
// and checked against the record in the file; -1 when the id has none or it cannot be read.
std::int32_t LocateNote(std::uint32_t idLow, std::int32_t idHigh, AttachedNoteRecord* record,
                        std::int32_t* textLength) {
  ChainRecordHeader header;
  if (AttachedNoteIndex* index = CurrentIndex()) {
    const AttachedNoteIndex::Note* note = index->Find(idLow, idHigh);
    if (!note) return -1;
    if (AttachedNotes().ReadRecord(note->position, &header, record, nullptr, kReadNoText) != 1)
      return -1;
    if (record->idLow == idLow && record->idHigh == idHigh) {
      *textLength = header.textLength;
      return note->position;
    }
    index->Reset();  // the file no longer matches it: found by a walk below
  }
  std::int32_t head;
  if (!ReadHead(&head) || head == kNoChain) return -1;
  *record = Key(idLow, idHigh);
  if (AttachedNotes().Find(head, record, nullptr, kReadNoText) != 1) return -1;
  std::int32_t position = AttachedNotes().CurrentRecordOffset();
  if (AttachedNotes().ReadRecord(position, &header, record, nullptr, kReadNoText) != 1) return -1;
  *textLength = header.textLength;
  return position;
}

// Inserts and removes at the place the index names. A place the file no longer agrees with
// drops the index and the walk below does the work (a later call reads the chain again); any
// other failure drops it too and is the answer.
std::int32_t StoreRecord(const AttachedNoteRecord& record, const char* text, std::int32_t length) {
  if (AttachedNoteIndex* index = CurrentIndex()) {
    AttachedNoteIndex::Place place = index->PlaceOf(record.idLow, record.idHigh);
    if (place.at != kNoChain) return -1;
    int inserted = AttachedNotes().InsertIntoDaySlotBetween(
        kNoteDayIndex, DayField::Special, place.before, place.after, &record, text, length);
    if (inserted == 1) {
      index->Add(record.idLow, record.idHigh,
                 {AttachedNotes().CurrentRecordOffset(), record.section});
      AttachedNotes().Flush();
      return 1;
    }
    index->Reset();
    if (inserted != kChainPlaceMoved) return -1;
  }
  if (AttachedNotes().InsertIntoDaySlot(kNoteDayIndex, DayField::Special, &record, text, length,
                                        kChainRefuseEqual) != 1)
    return -1;
  AttachedNotes().Flush();
  return 1;
}

std::int32_t RemoveRecord(std::uint32_t idLow, std::int32_t idHigh) {
  AttachedNoteRecord key = Key(idLow, idHigh);
  if (AttachedNoteIndex* index = CurrentIndex()) {
    AttachedNoteIndex::Place place = index->PlaceOf(idLow, idHigh);
    if (place.at == kNoChain) return -1;
    int removed = AttachedNotes().RemoveFromDaySlotAt(kNoteDayIndex, DayField::Special,
                                                      place.before, place.at, &key);
    if (removed == 1) {
      index->Remove(idLow, idHigh);
      AttachedNotes().Flush();
      return 1;
    }
    index->Reset();
    if (removed != kChainPlaceMoved) return -1;
  }
  if (AttachedNotes().RemoveFromDaySlot(kNoteDayIndex, DayField::Special, &key) != 1) return -1;
  AttachedNotes().Flush();
  return 1;
}

void Lower(char* text) {
  for (; *text; ++text)
    if (*text >= 'A' && *text <= 'Z') *text = static_cast<char>(*text - 'A' + 'a');
}

unsigned char Folded(unsigned char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

// Finds a text in notes as Lower would leave both, without lowering a copy of each note: a
// Horspool search over the folded bytes, the last byte of the window deciding the shift.
class LoweredFinder {
 public:
  explicit LoweredFinder(const char* text) : wanted_(text) {
    Lower(wanted_.data());
    const std::size_t n = wanted_.size();
    std::fill(std::begin(skip_), std::end(skip_), n);
    for (std::size_t i = 0; i + 1 < n; ++i) {
      const auto c = static_cast<unsigned char>(wanted_[i]);
      skip_[c] = n - 1 - i;
      if (c >= 'a' && c <= 'z') skip_[c - 'a' + 'A'] = n - 1 - i;
    }
  }
  bool In(std::string_view text) const {
    const std::size_t n = wanted_.size();
    if (n == 0) return true;
    const auto* hay = reinterpret_cast<const unsigned char*>(text.data());
    const auto* needle = reinterpret_cast<const unsigned char*>(wanted_.data());
    for (std::size_t at = 0; at + n <= text.size();) {
      std::size_t k = n;
      while (k > 0 && Folded(hay[at + k - 1]) == needle[k - 1]) --k;
      if (k == 0) return true;
      at += skip_[hay[at + n - 1]];
    }
    return false;
  }

 private:
  std::string wanted_;
  std::size_t skip_[256];
};

bool SectionWanted(int section, std::int32_t stored) {
  return section == kEveryNoteSection || stored == section;
}

// A note record's header and fixed part, and the largest record a valid note makes.
constexpr std::int32_t kNoteRecordHead =
    static_cast<std::int32_t>(sizeof(ChainRecordHeader) + sizeof(AttachedNoteRecord));
constexpr std::int32_t kLargestNoteRecord = kNoteRecordHead + kAttachedNoteBufferSize;
// The most that one read of the pass over the notes takes.
constexpr std::int32_t kNotePassBlock = 256 * 1024;

struct PlacedNote {
  std::int32_t position;
  AttachedNoteRecord record;
};

// The note by itself, as GetAttachedNote reads it: the index is checked, the chain walked when
// it no longer agrees.
void VisitOneNote(int section, const PlacedNote& note, const AttachedNoteVisitor& visit) {
  AttachedNoteRecord record;
  std::int32_t length;
  std::string text;
  std::int32_t position = LocateNote(note.record.idLow, note.record.idHigh, &record, &length);
  if (position >= 0 && SectionWanted(section, record.section) &&
      ReadNoteText(position, length, &text))
    visit(record, text);
}

// Without an index (a damaged chain or one out of order) the notes are read by walking the
// chain, which stops at the damage.
void WalkNotes(int section, const AttachedNoteVisitor& visit) {
  std::int32_t head;
  if (!ReadHead(&head)) return;
  AttachedNoteStore walker;
  walker.RecordSetInit(ItemFileHandle(), kAttachedNoteKeySize, sizeof(AttachedNoteRecord));
  std::vector<char> text(kAttachedNoteBufferSize);
  AttachedNoteRecord record;
  for (int r = walker.ReadFirst(head, &record, text.data(), kAttachedNoteBufferSize); r == 1;
       r = walker.ReadNext(&record, text.data(), kAttachedNoteBufferSize)) {
    std::int32_t length = walker.CurrentTextLength();
    if (!SectionWanted(section, record.section) || !ValidLength(length)) continue;
    visit(record, std::string_view(text.data(), strnlen(text.data(), length)));
  }
}

// What reading the record at `at` of the block by itself would check: a valid text length, the
// whole record in the block, a link that leaves the record and stays in the chain area, and
// the fixed part the index holds.
bool SoundNote(const char* at, std::int64_t room, const PlacedNote& note,
               ChainRecordHeader* header) {
  AttachedNoteRecord record;
  std::memcpy(header, at, sizeof *header);
  std::memcpy(&record, at + sizeof *header, sizeof record);
  const std::int64_t size = std::int64_t{kNoteRecordHead} + header->textLength;
  const bool intoItself = header->next >= note.position && header->next < note.position + size;
  return ValidLength(header->textLength) && size <= room && !intoItself &&
         (header->next == kNoChain || header->next >= kFirstChainPosition) &&
         record.idLow == note.record.idLow && record.idHigh == note.record.idHigh &&
         record.section == note.record.section;
}

// The text of an editor-sized note: at most 14999 characters.
bool StorableText(const char* text) {
  return text && text[0] != '\0' &&
         strnlen(text, kAttachedNoteBufferSize) < kAttachedNoteBufferSize;
}

// What the calendar store and the deleted records ask of the attached notes.
void InstallNoteHooks() {
  InstallHooks(AppointmentNoteHooks{
      [](int section, std::uint32_t low, std::uint32_t high, const char* text) {
        return AddAttachedNote(section, low, static_cast<std::int32_t>(high), text);
      },
      [](int section, std::uint32_t low, std::uint32_t high, const char* text) {
        std::string search = text ? text : "";
        return AttachedNoteContains(section, low, static_cast<std::int32_t>(high), search.data()) >=
                       0
                   ? 1
                   : 0;
      }});
  InstallHooks(
      CalendarNoteHooks{[](int, std::int32_t low, std::int32_t high) {
                          DeleteAttachedNote(static_cast<std::uint32_t>(low), high);
                        },
                        [](int section, std::int32_t low, std::int32_t high, const char* text) {
                          SetAttachedNoteText(section, static_cast<std::uint32_t>(low), high, text);
                        }});
  InstallHooks(DeletedRecordNoteHooks{[](const SyncStamp& stamp) {
    DeleteAttachedNote(static_cast<std::uint32_t>(stamp.recordIdLow), stamp.recordIdHigh);
  }});
}

}  // namespace

int AttachedNoteStore::Compare(const void* storedKey, const void* otherKey) {
  AttachedNoteRecord a, b;
  std::memcpy(&a, storedKey, kAttachedNoteKeySize);
  std::memcpy(&b, otherKey, kAttachedNoteKeySize);
  if (a.idHigh == b.idHigh && a.idLow == b.idLow) return 0;
  bool greater = a.idHigh != b.idHigh ? a.idHigh > b.idHigh : a.idLow > b.idLow;
  return greater ? 1 : 2;
}

int OpenAttachedNoteStore() {
  AttachedNotes().RecordSetInit(ItemFileHandle(), kAttachedNoteKeySize, sizeof(AttachedNoteRecord));
  Index().Reset();
  InstallNoteHooks();
  return 1;
}

std::int32_t FindAttachedNote(std::uint32_t idLow, std::int32_t idHigh) {
  AttachedNoteRecord record;
  std::int32_t textLength;
  return LocateNote(idLow, idHigh, &record, &textLength);
}

int AddAttachedNote(int section, std::uint32_t idLow, std::int32_t idHigh, const char* text) {
  if (!StorableText(text)) return 0;
  std::int32_t length = static_cast<std::int32_t>(std::strlen(text)) + 1;
  return StoreRecord(Key(idLow, idHigh, section), text, length) == 1 ? 1 : 0;
}

int DeleteAttachedNote(std::uint32_t idLow, std::int32_t idHigh) {
  return RemoveRecord(idLow, idHigh) == 1 ? 1 : 0;
}

int ReplaceAttachedNote(int section, std::uint32_t idLow, std::int32_t idHigh, const char* text) {
  if (!StorableText(text)) return 0;
  // The old note is kept aside whole, so that a failed store can put it back.
  AttachedNoteRecord old;
  std::int32_t oldLength;
  std::int32_t position = LocateNote(idLow, idHigh, &old, &oldLength);
  if (position < 0 || oldLength < 0) return 0;
  std::vector<char> oldText(static_cast<std::size_t>(oldLength) + 1);
  if (ReadItemText(position, sizeof old, oldText.data(), oldLength) != oldLength) return 0;
  if (RemoveRecord(idLow, idHigh) != 1) return 0;
  std::int32_t length = static_cast<std::int32_t>(std::strlen(text)) + 1;
  if (StoreRecord(Key(idLow, idHigh, section), text, length) == 1) return 1;
  StoreRecord(old, oldText.data(), oldLength);
  return 0;
}

void SetAttachedNoteText(int section, std::uint32_t idLow, std::int32_t idHigh, const char* text) {
  bool hasText = text && text[0] != '\0';
  std::string stored;
  if (FindAttachedNote(idLow, idHigh) < 0) {
    if (hasText) AddAttachedNote(section, idLow, idHigh, text);
  } else if (!hasText) {
    DeleteAttachedNote(idLow, idHigh);
  } else if (!GetAttachedNote(idLow, idHigh, &stored) || stored != text) {
    ReplaceAttachedNote(section, idLow, idHigh, text);
  }
}

bool GetAttachedNote(std::uint32_t idLow, std::int32_t idHigh, std::string* text) {
  AttachedNoteRecord record;
  std::int32_t length;
  std::int32_t position = LocateNote(idLow, idHigh, &record, &length);
  return position >= 0 && ReadNoteText(position, length, text);
}

std::int32_t AttachedNoteContains(int section, std::uint32_t idLow, std::int32_t idHigh,
                                  char* searchText) {
  if (!searchText) return -1;
  Lower(searchText);
  AttachedNoteRecord record;
  std::int32_t length;
  std::int32_t position = LocateNote(idLow, idHigh, &record, &length);
  std::string text;
  if (position < 0 || record.section != section || !ReadNoteText(position, length, &text))
    return -1;
  Lower(text.data());
  return text.find(searchText) != std::string::npos ? position : -1;
}

void ForEachAttachedNote(int section, const AttachedNoteVisitor& visit) {
  AttachedNoteIndex* index = CurrentIndex();
  if (!index) {
    WalkNotes(section, visit);
    return;
  }
  std::vector<PlacedNote> notes;
  for (const AttachedNoteIndex::Placed& note : index->InFileOrder())
    if (SectionWanted(section, note.section))
      notes.push_back({note.position, Key(note.idLow, note.idHigh, note.section)});
  const FileHandle file = ItemFileHandle();
  const std::int64_t fileLength = GetFileLength(file);
  std::vector<char> block;
  std::size_t i = 0;
  while (i < notes.size()) {
    // One read from this note on, up to the room the last note starting in it may need.
    const std::int32_t start = notes[i].position;
    auto last = std::lower_bound(
        notes.begin() + static_cast<std::ptrdiff_t>(i), notes.end(),
        std::int64_t{start} + kNotePassBlock,
        [](const PlacedNote& n, std::int64_t limit) { return n.position < limit; });
    const std::int64_t end = std::min<std::int64_t>(
        {std::int64_t{start} + kNotePassBlock,
         std::int64_t{std::prev(last)->position} + kLargestNoteRecord, fileLength});
    const std::int64_t size = end - start;
    if (start < kFirstChainPosition || size < kNoteRecordHead) {
      VisitOneNote(section, notes[i++], visit);
      continue;
    }
    block.resize(static_cast<std::size_t>(size));
    if (positioned_io::ReadAt(file, start, block.data(), static_cast<std::int32_t>(size)) != 1) {
      VisitOneNote(section, notes[i++], visit);
      continue;
    }
    for (; i < notes.size(); ++i) {
      const PlacedNote& note = notes[i];
      const std::int64_t at = note.position - start;
      ChainRecordHeader header{kNoChain, 0};
      if (at + kNoteRecordHead <= size) std::memcpy(&header, block.data() + at, sizeof header);
      const bool whole =
          at + kNoteRecordHead <= size &&
          (!ValidLength(header.textLength) || at + kNoteRecordHead + header.textLength <= size);
      if (at > 0 && !whole) break;  // the next read starts at this note
      if (!whole || !SoundNote(block.data() + at, size - at, note, &header)) {
        VisitOneNote(section, note, visit);
        continue;
      }
      const char* text = block.data() + at + kNoteRecordHead;
      visit(note.record, std::string_view(text, strnlen(text, header.textLength)));
    }
  }
}

std::unordered_set<std::uint64_t> AttachedNoteOwnersHolding(int section, const char* text) {
  std::unordered_set<std::uint64_t> owners;
  if (!text) return owners;
  const LoweredFinder finder(text);
  ForEachAttachedNote(section, [&](const AttachedNoteRecord& note, std::string_view body) {
    if (finder.In(body)) owners.insert(AttachedNoteOwner(note.idLow, note.idHigh));
  });
  return owners;
}

std::vector<char> NewAttachedNoteBuffer() {
  return std::vector<char>(kAttachedNoteBufferSize, '\0');
}
