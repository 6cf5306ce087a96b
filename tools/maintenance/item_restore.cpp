/*
 * Stores parsed dump records into the day-slot chains of the new item file. The Restore methods
 * prepare a record (new id, emptied link field, folder or position as the kind needs) and pass it
 * to Insert, whose store class sets the chain order. For kinds that can be linked, the new
 * position and id then go to the shared LinkEnds under the record's old key. The engine's item
 * file must be open before any of them is called.
 */
#include "tools/maintenance/item_restore.h"

#include "store/engine/chain_store.h"
#include "store/engine/dates.h"
#include "store/engine/day_slot_uses.h"
#include "store/engine/heap_free_map.h"
#include "store/engine/item_file.h"
#include "store/engine/unique_ids.h"
#include "store/sections/appointment_day_walk.h"
#include "tools/maintenance/address_rebuild.h"

namespace {

// To-do items share the chain of this one day slot, whatever their own dates, and planner projects
// that of the next one.
const int kTodoSlot = GetDayIndex(2002, 1, 1);
const int kPlannerSlot = GetDayIndex(2003, 1, 1);

// Gives the comparison codes of the chain stores: 0 for equal, 1 when a is greater, 2 when a is
// less. Compare32(5, 3) is 1 and Compare32(3, 5) is 2.
int Compare32(std::int32_t a, std::int32_t b) {
  return a == b ? 0 : a > b ? 1 : 2;
}

// Stores whose chains run from the highest id down: to-do items, planner projects and notes.
class IdStore : public ChainStore {
 public:
  int Compare(const void* storedKey, const void* otherKey) override {
    return CompareIdsHighestFirst(storedKey, otherKey);
  }
};

// Link items run from the lowest id up, as the main program's link-item store keeps them.
class LowestIdStore : public ChainStore {
 public:
  int Compare(const void* storedKey, const void* otherKey) override {
    return CompareIdsLowestFirst(storedKey, otherKey);
  }
};

// Anniversaries by month, day and position; link projects by id; attached notes by their
// owner's record id.
class AnniversaryChain : public ChainStore {
 public:
  int Compare(const void* storedKey, const void* otherKey) override {
    auto* s = static_cast<const AnniversaryRecord*>(storedKey);
    auto* o = static_cast<const AnniversaryRecord*>(otherKey);
    // The position as last key part keeps two anniversaries on the same day apart.
    if (s->month != o->month) return Compare32(s->month, o->month);
    if (s->day != o->day) return Compare32(s->day, o->day);
    return Compare32(s->position, o->position);
  }
};

class LinkProjectChain : public ChainStore {
 public:
  int Compare(const void* storedKey, const void* otherKey) override {
    return Compare32(static_cast<const LinkProjectRecord*>(storedKey)->id,
                     static_cast<const LinkProjectRecord*>(otherKey)->id);
  }
};

class AttachedNoteChain : public ChainStore {
 public:
  int Compare(const void* storedKey, const void* otherKey) override {
    auto* s = static_cast<const AttachedNoteRecord*>(storedKey);
    auto* o = static_cast<const AttachedNoteRecord*>(otherKey);
    if (s->idHigh != o->idHigh) return Compare32(s->idHigh, o->idHigh);
    // The high halves compare signed but the low halves unsigned, as the two halves of one 64-bit
    // number do. A low half of -1 therefore sorts above 1.
    return s->idLow == o->idLow                                                          ? 0
           : static_cast<std::uint32_t>(s->idLow) > static_cast<std::uint32_t>(o->idLow) ? 1
                                                                                         : 2;
  }
};

// Stores one record through a store made for this call and turns the chain's result into the
// restore codes: a refused equal key is kLeftOut, anything else but 1 is kStoreFailed. The new
// position is handed out on success alone, so callers must check the result before they use it.
template <typename Store, typename Record>
int Insert(int daySlot, DayField field, int keySize, const Record& record, const char* text,
           std::int32_t textLength, int mode, std::int32_t* position) {
  Store store;
  store.RecordSetInit(ItemFileHandle(), keySize, sizeof(Record));
  int result = store.InsertIntoDaySlot(daySlot, field, &record, text, textLength, mode);
  if (result == kChainEqualKeyRefused) return kLeftOut;
  if (result != 1) return kStoreFailed;
  if (position) *position = store.CurrentRecordOffset();
  return kRestored;
}

// Counts the terminating zero, which is stored with the text: "abc" gives 4 and an empty text 1.
std::int32_t TextLength(const std::string& text) {
  return static_cast<std::int32_t>(text.size() + 1);
}

}  // namespace

// Marks the id as taken by writing it into the special field of its own day slot. A field other
// than -1 is already in use and is left as it is; that, an id without a slot and a failed table
// access give -1.
int ClaimLinkProjectId(std::int32_t id) {
  int slot = LinkProjectIdSlot(id);
  DayIndexEntry entry;
  if (slot < 0 || TheDayIndexTable().GetEntry(&entry, slot) != 1 || entry.specialHead != -1)
    return -1;
  entry.specialHead = id;
  return TheDayIndexTable().PutEntry(entry, slot);
}

ItemRestore::ItemRestore(const std::string& folder, LinkEnds* links)
    : links_(links), notes_(folder) {}

int ItemRestore::RestoreAppointment(ParsedRecord* parsed) {
  AppointmentRecord& r = parsed->appointment;
  bool repeats = r.rule.kind != kRecurNone;
  std::int32_t oldSeries = r.seriesId;
  if (repeats) {
    // Members of one old series must end up with one new id. If old series 40 was stored as 900,
    // the next record with series 40 takes 900 instead of a fresh id.
    auto known = seriesIds_.find(oldSeries);
    if (known != seriesIds_.end()) {
      r.seriesId = known->second;
    } else {
      r.seriesId = AllocateUniqueId();
      if (r.seriesId == kNoUniqueId) return kStoreFailed;
    }
  }
  r.uniqueId = AllocateUniqueId();
  if (r.uniqueId == kNoUniqueId) return kStoreFailed;
  r.linkField = kNoLinks;
  std::int32_t position = kNoChain;
  int result = Insert<AppointmentReader>(GetDayIndex(r.year, r.month, r.day), DayField::Calendar,
                                         kAppointmentKeySize, r, parsed->text.c_str(),
                                         TextLength(parsed->text), kChainRefuseEqual, &position);
  // Leaving here keeps a refused appointment out of both maps: its link ends stay unrestored, and
  // its series id is not passed on to later members.
  if (result != kRestored) return result;
  // The first stored member of a series gives the series its id.
  if (repeats) seriesIds_.emplace(oldSeries, std::int32_t{r.seriesId});
  links_->UpdateLinkEnds(parsed->oldKey, position, r.uniqueId);
  return kRestored;
}

int ItemRestore::RestoreTodo(ParsedRecord* parsed) {
  TodoRecord& r = parsed->todo;
  r.id = AllocateUniqueId();
  if (r.id == kNoUniqueId) return kStoreFailed;
  r.linkField = kNoLinks;
  std::int32_t position = kNoChain;
  int result = Insert<IdStore>(kTodoSlot, DayField::Todo, 4, r, parsed->text.c_str(),
                               TextLength(parsed->text), kChainAllowEqual, &position);
  if (result == kRestored) links_->UpdateLinkEnds(parsed->oldKey, position, r.id);
  return result;
}

int ItemRestore::RestorePlannerProject(ParsedRecord* parsed) {
  PlannerProjectRecord& r = parsed->project;
  r.id = AllocateUniqueId();
  if (r.id == kNoUniqueId) return kStoreFailed;
  r.linkField = kNoLinks;
  std::int32_t position = kNoChain;
  int result = Insert<IdStore>(kPlannerSlot, DayField::Planner, 4, r, parsed->text.c_str(),
                               TextLength(parsed->text), kChainAllowEqual, &position);
  if (result == kRestored) links_->UpdateLinkEnds(parsed->oldKey, position, r.id);
  return result;
}

int ItemRestore::RestoreAnniversary(ParsedRecord* parsed) {
  AnniversaryRecord& r = parsed->anniversary;
  std::int32_t length = TextLength(parsed->text);
  // The position is part of the record and of its sort key, so it has to be known before the
  // insert. The size asked for is the 8-byte chain header, the fixed part and the text with its
  // zero.
  r.position = GetNextEmptyPos(8 + static_cast<std::int32_t>(sizeof r) + length);
  if (r.position < 0) return kStoreFailed;
  // The slot is the first day of the anniversary's month in 1996, so one chain holds a whole
  // month. No position is asked back, since no link ends are updated for this kind.
  return Insert<AnniversaryChain>(GetDayIndex(1996, r.month, 1), DayField::Special, 12, r,
                                  parsed->text.c_str(), length, kChainAllowEqual, nullptr);
}

int ItemRestore::RestoreNote(ParsedRecord* parsed) {
  // The folder list must be complete before a name can be looked up in it.
  if (notes_.Complete() != 1) return kStoreFailed;
  NoteRecord& r = parsed->note;
  r.linkField = kNoLinks;
  int folder = notes_.FindGroup(parsed->folderName);
  // A note whose folder name is not found goes into folder 0.
  r.folder = static_cast<std::uint8_t>(folder < 0 ? 0 : folder);
  r.id = AllocateUniqueId();
  if (r.id == kNoUniqueId) return kStoreFailed;
  std::int32_t position = kNoChain;
  int result =
      Insert<IdStore>(GetDayIndex(1997, 1, r.folder + 1), DayField::Special, 4, r,
                      parsed->text.c_str(), TextLength(parsed->text), kChainRefuseEqual, &position);
  if (result == kRestored) links_->UpdateLinkEnds(parsed->oldKey, position, r.id);
  return result;
}

int ItemRestore::RestoreLinkProject(ParsedRecord* parsed) {
  const LinkProjectRecord& r = parsed->linkProject;
  ClaimLinkProjectId(r.id);
  // The project keeps its id from the dump, which is also the 4-byte chain key, so a second
  // project with the same id is left out.
  return Insert<LinkProjectChain>(kLinkProjectSlot, DayField::Special, 4, r, parsed->text.c_str(),
                                  TextLength(parsed->text), kChainRefuseEqual, nullptr);
}

int ItemRestore::RestoreAttachedNote(ParsedRecord* parsed) {
  // Stored as dumped, with no new id. The 8-byte key is the owner's two id halves, so an owner
  // gets one attached note and a second one is refused.
  return Insert<AttachedNoteChain>(kAttachedNoteSlot, DayField::Special, 8, parsed->attachedNote,
                                   parsed->text.c_str(), TextLength(parsed->text),
                                   kChainRefuseEqual, nullptr);
}

int ItemRestore::RestoreLinkItem(ParsedRecord* parsed) {
  LinkItemRecord& r = parsed->linkItem;
  r.uniqueId = AllocateUniqueId();
  if (r.uniqueId == kNoUniqueId) return kStoreFailed;
  std::int32_t position = kNoChain;
  // A link item carries no text of its own; a single blank of length 1, without a zero, is stored
  // in its place.
  int result = Insert<LowestIdStore>(kLinkItemSlot, DayField::Special, 4, r, " ", 1,
                                     kChainRefuseEqual, &position);
  if (result == kRestored) links_->UpdateLinkEnds(parsed->oldKey, position, r.uniqueId);
  return result;
}
