/*
 * Notes are filed in one chain per folder in the item file, and the store keeps a sorted in-memory
 * copy of the records of one folder. A folder number becomes a day index, and the day entry's
 * specialHead is where that folder's chain starts. Folder names, colours and the current mark come
 * from the folder table, reached through installed hooks that may be absent. Loading walks the
 * chain into the table, sorts it and then tells the listener. Insert, delete and replace change
 * the chain first, flush, and then announce the change; the in-memory table catches up only
 * through a load.
 */
#include "store/sections/note_store.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "store/engine/dates.h"
#include "store/engine/fixed_text.h"
#include "store/engine/item_access.h"
#include "store/engine/item_file.h"
#include "store/engine/section_codes.h"
#include "store/engine/store_changes.h"
#include "store/engine/unique_ids.h"
#include "store/records/note_colors.h"
#include "store/sections/item_link_hooks.h"
#include "store/sections/quick_sort.h"

namespace {

const NoteFolderHooks& Folders() {
  return InstalledHooks<NoteFolderHooks>();
}

bool Loaded() {
  return Folders().loaded && Folders().loaded();
}

// The table counts as loaded only when the loaded hook confirms it after load has answered 1. With
// no hooks installed this is false, and the queries below fall back to their defaults.
bool EnsureLoaded() {
  return Loaded() || (Folders().load && Folders().load() == 1 && Loaded());
}

bool FolderAt(int index, NoteFolder* folder) {
  return Folders().get && Folders().get(index, folder) == 1;
}

// Case-insensitive order of the 21 title bytes.
int CompareTitles(const NoteRecord& a, const NoteRecord& b) {
  for (std::size_t i = 0; i < sizeof a.title; ++i) {
    auto fold = [](char c) {
      // Only A to Z are folded. The result is unsigned, so bytes above 127 sort after the ASCII
      // characters instead of before them.
      return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    };
    unsigned char ca = fold(a.title[i]), cb = fold(b.title[i]);
    if (ca != cb) return ca < cb ? -1 : 1;
    // Both bytes are equal here, so a zero ends both titles; whatever lies behind the NUL in the
    // fixed field does not count.
    if (ca == 0) return 0;
  }
  // Reached only when all title bytes are equal and none is zero, as in a title that fills its
  // field.
  return 0;
}

int CompareDates(const NoteRecord& a, const NoteRecord& b) {
  int da = GetDayIndex(a.year, a.month, a.day), db = GetDayIndex(b.year, b.month, b.day);
  // Gives 1, 0 or -1 from two comparisons, with no subtraction of the values that could overflow.
  return (da > db) - (da < db);
}

int CompareColours(const NoteRecord& a, const NoteRecord& b) {
  return (a.colour > b.colour) - (a.colour < b.colour);
}

}  // namespace

int NoteFolderDayIndex(int folder) {
  if (folder < 0 || folder >= kNoteFolderCount) return -1;
  // Folder 0 maps to 1 January and folder 3 to 4 January 1997. The range check above keeps the day
  // number valid and the chains of different folders apart.
  return GetDayIndex(1997, 1, folder + 1);
}

// Folder 0 is also the answer when the table cannot be loaded, so a caller cannot tell that case
// from folder 0 being current.
int GetCurrentNoteFolder() {
  if (!EnsureLoaded()) return 0;
  NoteFolder entry;
  for (int f = 0; f < kNoteFolderCount; ++f)
    if (FolderAt(f, &entry) && entry.used && entry.current) return f;
  return 0;
}

int FindNoteFolder(const char* name) {
  if (!name || !EnsureLoaded()) return -1;
  NoteFolder entry;
  for (int f = 0; f < kNoteFolderCount; ++f)
    if (FolderAt(f, &entry) && entry.used && FixedTextView(entry.name) == name) return f;
  return -1;
}

int LookUpNoteFolder(const char* name) {
  // Must be read before FindNoteFolder, which loads the table itself; afterwards it could no
  // longer be told who loaded it.
  bool wasLoaded = Loaded();
  int folder = FindNoteFolder(name);
  if (!wasLoaded && Loaded() && Folders().save) Folders().save();
  return folder;
}

// The colour index of the current folder; -1 when none is current.
static int CurrentFolderColourIndex() {
  if (!EnsureLoaded()) return -1;
  NoteFolder entry;
  for (int f = 0; f < kNoteFolderCount; ++f)
    if (FolderAt(f, &entry) && entry.used && entry.current) return entry.colour;
  return -1;
}

std::uint32_t GetCurrentNoteFolderColour() {
  const int index = CurrentFolderColourIndex();
  return index == -1 ? 0xFFFFFF : GetNoteFolderColor(index);
}

std::uint32_t GetCurrentNoteFolderShade() {
  const int index = CurrentFolderColourIndex();
  return index == -1 ? 0xFFFFFF : GetNoteFolderShadeColor(index);
}

int GetCurrentNoteFolderName(char* name) {
  if (!EnsureLoaded()) return 0;
  NoteFolder entry;
  for (int f = 0; f < kNoteFolderCount; ++f) {
    if (!FolderAt(f, &entry) || !entry.used || !entry.current) continue;
    // The temporary string supplies the closing NUL that a view into a fixed field need not have,
    // and it lives until the copy is done. On a return of 0 the caller's buffer is left untouched.
    CopyFixedText(name, kNoteFolderNameSize + 1, std::string(FixedTextView(entry.name)).c_str());
    return 1;
  }
  return 0;
}

void ForEachNoteFolder(const std::function<void(int folder, const NoteFolder& entry)>& visit) {
  bool wasLoaded = Loaded();
  if (!EnsureLoaded()) return;
  // One buffer is refilled for each folder, so visit must copy whatever it wants to keep after it
  // returns.
  NoteFolder entry;
  for (int f = 0; f < kNoteFolderCount; ++f)
    if (FolderAt(f, &entry) && entry.used) visit(f, entry);
  // Only the call that loaded the table gives it back. A call nested inside visit finds the table
  // loaded and leaves it for the outer one.
  if (!wasLoaded && Folders().save) Folders().save();
}

void ForEachStoredNote(
    const std::function<bool(const NoteRecord& note, const NoteFolder& folder)>& visit) {
  bool going = true;
  ForEachNoteFolder([&](int folder, const NoteFolder& entry) {
    DayIndexEntry day;
    // ForEachNoteFolder has no way to stop early, so once visit has answered false the remaining
    // folders are passed over here. A folder whose day entry cannot be read is skipped in the same
    // way.
    if (!going || TheDayIndexTable().GetEntry(&day, NoteFolderDayIndex(folder)) != 1) return;
    // A walker of its own keeps the read position of the global store unchanged during the walk.
    NoteStore walker;
    walker.RecordSetInit(ItemFileHandle(), kNoteKeySize, kNoteFixedSize);
    NoteRecord note;
    for (int r = walker.ReadFirst(day.specialHead, &note, nullptr, kReadNoText); r == 1 && going;
         r = walker.ReadNext(&note, nullptr, kReadNoText)) {
      note.recordPosition = walker.CurrentRecordOffset();
      going = visit(note, entry);
    }
  });
}

NoteStore::~NoteStore() {
  table_.Free();
}

// Orders the chains in the file by id. The order shown to the user is separate and comes from
// Sort.
int NoteStore::Compare(const void* storedKey, const void* otherKey) {
  return CompareIdsHighestFirst(storedKey, otherKey);
}

int NoteStore::OpenNoteStore(bool load, int sortKind) {
  table_.Free();
  // Set before the load below, because LoadNoteFolder allocates the table only while the store is
  // open.
  open_ = true;
  count_ = 0;
  int result = RecordSetInit(ItemFileHandle(), kNoteKeySize, kNoteFixedSize);
  folder_ = kFolderNotLookedUp;
  sortKind_ = sortKind;
  if (load) LoadNoteFolder();
  return result;
}

void NoteStore::CloseNoteStore() {
  // From here on LoadNoteFolder allocates no table until the store is opened again.
  open_ = false;
  table_.Free();
  count_ = 0;
}

void NoteStore::Announce() const {
  if (changed_) changed_();
}

bool NoteStore::ReadHead(int folder, std::int32_t* head) const {
  int day = NoteFolderDayIndex(folder);
  DayIndexEntry entry;
  if (day < 0 || TheDayIndexTable().GetEntry(&entry, day) != 1) return false;
  *head = entry.specialHead;
  return true;
}

int NoteStore::LoadNoteFolder() {
  // Cleared first, so that a table that cannot be locked or a chain head that cannot be read
  // leaves an empty list, which is still announced.
  count_ = 0;
  // The table is taken by the first load, not by the open: even its first page costs a fault of
  // fresh memory, and the global store is first loaded when the notes are shown or changed.
  if (open_ && !table_.IsAllocated()) table_.Allocate(sizeof(NoteRecord) * kNoteStoreCapacity);
  auto* notes = static_cast<NoteRecord*>(table_.Lock());
  std::int32_t head;
  if (notes && ReadHead(CurrentFolder(), &head)) {
    NoteRecord record;
    for (int r = ReadFirst(head, &record, nullptr, kReadNoText);
         r == 1 && count_ < kNoteStoreCapacity; r = ReadNext(&record, nullptr, kReadNoText)) {
      record.recordPosition = CurrentRecordOffset();
      notes[count_++] = record;
    }
    Sort(notes);
  }
  if (notes) table_.Unlock();
  // Comes after the unlock and the final count, so a listener can fetch the new entries through
  // GetNoteAt, which locks the table itself.
  Announce();
  return count_;
}

int NoteStore::CurrentFolder() const {
  // The looked-up folder is kept until the store is reopened or another folder is selected; a
  // later change of the current mark in the folder table does not reach it.
  if (folder_ == kFolderNotLookedUp) folder_ = GetCurrentNoteFolder();
  return folder_;
}

// Changes only the store's own choice, not the current mark in the folder table. A folder outside
// the range gives an empty list, except -1, which makes the load look up the current folder again.
int NoteStore::SelectNoteFolder(int folder) {
  folder_ = folder;
  return LoadNoteFolder();
}

void NoteStore::Sort(NoteRecord* notes) {
  auto order = [kind = sortKind_](const NoteRecord& a, const NoteRecord& b) {
    int first, second, third;
    if (kind == kNoteSortTitle) {
      first = CompareTitles(a, b), second = CompareDates(a, b), third = CompareColours(a, b);
    } else if (kind == kNoteSortDate) {
      first = CompareDates(a, b), second = CompareColours(a, b), third = CompareTitles(a, b);
    } else {
      first = CompareColours(a, b), second = CompareDates(a, b), third = CompareTitles(a, b);
    }
    // The first key that differs decides. By title, "Abc" and "abc" tie, so the earlier date comes
    // first, and on the same date the lower colour number.
    return first != 0 ? first : second != 0 ? second : third;
  };
  QuickSort(notes, count_, order);
}

void NoteStore::SortNoteList(int kind) {
  // Kept even when there is no table to sort, so the next load uses it.
  sortKind_ = kind;
  if (auto* notes = static_cast<NoteRecord*>(table_.Lock())) {
    Sort(notes);
    table_.Unlock();
  }
  Announce();
}

namespace {

// Reports the note's own date, not the 1997 day under which its folder's chain is filed.
void AnnounceNote(const NoteRecord& note) {
  AnnounceStoreChange(
      ItemChange(kSectionNotes, note.recordPosition, GetDayIndex(note.year, note.month, note.day)));
}

}  // namespace

int NoteStore::InsertNote(NoteRecord* note, const char* text, std::int32_t textLength, int folder,
                          bool reload) {
  int day = NoteFolderDayIndex(folder);
  if (day < 0) return kNoteNoDaySlot;
  // Checked before an id is taken, so these failures have nothing to give back. A null text is
  // accepted with length 0.
  if (textLength < 0 || (textLength > 0 && !text)) return kNoteWriteFailed;
  std::int32_t id = AllocateUniqueId();
  if (id == kNoUniqueId) return kNoteWriteFailed;
  note->folder = static_cast<std::uint8_t>(folder);
  // The id is the chain's key and must be in the record before the insert.
  note->id = id;
  if (InsertIntoDaySlot(day, DayField::Special, note, text, textLength, kChainRefuseEqual) != 1) {
    ReleaseUniqueId(id);
    return kNoteWriteFailed;
  }
  // Read before the reload, which moves this same record set through the chain and would leave it
  // on another record.
  note->recordPosition = CurrentRecordOffset();
  Flush();
  if (reload) LoadNoteFolder();
  AnnounceNote(*note);
  return 1;
}

int NoteStore::DeleteNote(const NoteRecord& note, bool reload) {
  int day = NoteFolderDayIndex(note.folder);
  if (day < 0) return kNoteNoDaySlot;
  std::int32_t key = note.id;
  if (RemoveFromDaySlot(day, DayField::Special, &key) != 1) return -1;
  // Released only once the record has left the chain; earlier, a new note could get an id that is
  // still stored.
  ReleaseUniqueId(note.id);
  Flush();
  if (reload)
    LoadNoteFolder();
  else
    Announce();
  AnnounceNote(note);
  return 1;
}

// On -1, restoredPosition tells three cases apart: the old position means that nothing was
// touched, another position that the old note was stored again there, and -1 that it is gone. The
// table is not reloaded here.
int NoteStore::ReplaceNote(const NoteRecord& old, NoteRecord* note, const char* text,
                           std::int32_t textLength, std::int32_t* restoredPosition) {
  *restoredPosition = old.recordPosition;
  int oldDay = NoteFolderDayIndex(old.folder), newDay = NoteFolderDayIndex(note->folder);
  if (oldDay < 0 || newDay < 0 || textLength < 0 || (textLength > 0 && !text)) return -1;
  // The old note is kept aside whole, so that a failed store can put it back.
  NoteRecord oldRecord;
  std::int32_t oldLength = ReadItemTextLength(old.recordPosition);
  // The id check catches a position that now holds a different note, before anything is removed.
  if (ReadItemRecord(&oldRecord, old.recordPosition, sizeof oldRecord) != sizeof oldRecord ||
      oldRecord.id != old.id || oldLength < 0)
    return -1;
  std::vector<char> oldText(static_cast<std::size_t>(oldLength) + 1);
  if (ReadItemText(old.recordPosition, kNoteFixedSize, oldText.data(), oldLength) != oldLength)
    return -1;
  std::int32_t key = old.id;
  // The removal has to come first, because both records carry the same id and the insert is made
  // with kChainRefuseEqual.
  if (RemoveFromDaySlot(oldDay, DayField::Special, &key) != 1) return -1;
  note->id = old.id;
  if (InsertIntoDaySlot(newDay, DayField::Special, note, text, textLength, kChainRefuseEqual) ==
      1) {
    note->recordPosition = CurrentRecordOffset();
    Flush();
    AnnounceNote(old);
    AnnounceNote(*note);
    return 1;
  }
  *restoredPosition = InsertIntoDaySlot(oldDay, DayField::Special, &oldRecord, oldText.data(),
                                        oldLength, kChainRefuseEqual) == 1
                          ? CurrentRecordOffset()
                          : -1;
  Flush();
  AnnounceNote(old);  // it may lie elsewhere now, or be gone
  return -1;
}

int NoteStore::DeleteAllNotesInList() {
  if (count_ == 0) return 0;
  StoreChangeBatch batch;  // the views redraw once, after the last one
  // The notes are copied out first, because each delete calls the listener, which may reload the
  // table while the loop runs.
  std::vector<NoteRecord> notes(static_cast<std::size_t>(count_));
  for (int i = 0; i < count_; ++i) GetNoteAt(&notes[static_cast<std::size_t>(i)], i);
  for (const NoteRecord& note : notes) {
    // A note that could not be deleted keeps its links and is not logged as deleted.
    if (DeleteNote(note, false) != 1) continue;
    if (note.linkField != -1) RemoveItemLinks(kSectionNotes, note.id, note.recordPosition);
    LogDeletedSyncRecord(kSectionNotes, note.stamp);
  }
  // Says that the list was not empty, not that each delete succeeded.
  return 1;
}

std::int32_t NoteStore::ReadNoteTextLength(const NoteRecord& note) {
  return ReadItemTextLength(note.recordPosition);
}

std::int32_t NoteStore::ReadNoteText(const NoteRecord& note, char* buffer, std::int32_t count) {
  // Reading into a local buffer leaves the caller's buffer unchanged when the read falls short.
  // The extra byte keeps the vector non-empty for a count of 0; no NUL is added for the caller.
  std::vector<char> bytes(static_cast<std::size_t>(count > 0 ? count : 0) + 1);
  if (ReadItemText(note.recordPosition, kNoteFixedSize, bytes.data(), count) != count) return -1;
  std::memcpy(buffer, bytes.data(), static_cast<std::size_t>(count));
  return count;
}

int NoteStore::GetNoteAt(NoteRecord* note, int index) {
  // Checked against the loaded count, not the capacity, since entries beyond it are left over or
  // unset.
  if (index < 0 || index >= count_) return 0;
  auto* notes = static_cast<NoteRecord*>(table_.Lock());
  if (!notes) return 0;
  *note = notes[index];
  table_.Unlock();
  return 1;
}
