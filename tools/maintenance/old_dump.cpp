/*
 * Turns an older database into dump records by following the item chains that start in its day
 * table. Each kind of item has a check and a writer, which the chain walker gets as a pair
 * together with the size of the item's fixed part; the writers rely on what the checks have
 * established. Where a layout did not change, the pair passes on to the functions for the current
 * version. The link table is dumped first, because the items and the address book need its counts,
 * and the summary is written last, when the record count is final.
 */
#include "tools/maintenance/old_dump.h"

#include <cstring>
#include <vector>

#include "platform/file_io.h"
#include "store/engine/time_slots.h"
#include "tools/maintenance/chain_walker.h"
#include "tools/maintenance/dump_dates.h"
#include "tools/maintenance/dump_output.h"
#include "tools/maintenance/dump_start.h"
#include "tools/maintenance/item_dump.h"
#include "tools/maintenance/maintenance_files.h"
#include "tools/maintenance/whole_file.h"

namespace {

// The functions for the current version take the base alone; the old ones also need the version
// for offsets and the last valid year.
struct OldContext {
  DumpContext base;
  const OldVersion* version;
};

// Copied bytewise because the fixed parts are packed: many numbers start at odd offsets, such as 5
// or 17.
std::int32_t I32(const char* fixed, int offset) {
  std::int32_t value;
  std::memcpy(&value, fixed + offset, sizeof value);
  return value;
}
std::int16_t I16(const char* fixed, int offset) {
  std::int16_t value;
  std::memcpy(&value, fixed + offset, sizeof value);
  return value;
}
// The cast makes a byte of 0xFF read as -1 whether or not plain char is signed; the checks for -1
// depend on it.
std::int8_t S8(const char* fixed, int offset) {
  return static_cast<std::int8_t>(fixed[offset]);
}

bool IsDate(const DumpDate& d, const OldContext& c) {
  return GetOldDayIndex(d.year, d.month, d.day, c.version->lastYear) != -1;
}

bool IsSpan(const DumpDate& start, const DumpDate& end, const OldContext& c) {
  return IsDate(start, c) && IsDate(end, c) && NotBefore(end, start);
}

// Dates stored year, month, day or day, month, year from an offset.
DumpDate YearFirst(const char* fixed, int offset) {
  // The date's members stand in the order day, month, year, so the stored order is reversed here.
  return {I32(fixed, offset + 8), I32(fixed, offset + 4), I32(fixed, offset)};
}
DumpDate DayFirst(const char* fixed, int offset) {
  return {I32(fixed, offset), I32(fixed, offset + 4), I32(fixed, offset + 8)};
}

void AddDate(DumpRecordBuilder* b, const DumpDate& d) {
  b->AddDate(d.day, d.month, d.year);
}

int Slot(const char* fixed, int offset) {
  return GetTimeSlot(S8(fixed, offset), S8(fixed, offset + 1), S8(fixed, offset + 2));
}

// Calendar items, 49 bytes in every old version.
bool CheckAppointment(const char* f, std::int32_t, const OldContext& c) {
  int start = Slot(f, 0), end = Slot(f, 17);
  std::int8_t kind = S8(f, 3), lead = S8(f, 4);
  // The end slot needs no test of its own for a negative value: start is at least 0 here, and an
  // end before the start is refused below.
  if (start < 0 || lead < 0 || lead > 59) return false;
  if (kind != -1 && kind != 0 && (kind < 3 || kind > 7)) return false;
  if (!IsDate(DayFirst(f, 5), c) || end < start) return false;
  std::int8_t rule = S8(f, 24);
  if (rule != -1 && (rule < 1 || rule > 6)) return false;
  DumpDate first{S8(f, 27), S8(f, 28), I16(f, 29)}, last{S8(f, 31), S8(f, 32), I16(f, 33)};
  // An item without repetition has -1 in the rule and in all six date parts. If just one of them
  // differs, both dates must be valid and in order, even when the rule is -1.
  bool none = rule == -1 && first.day == -1 && first.month == -1 && first.year == -1 &&
              last.day == -1 && last.month == -1 && last.year == -1;
  if (!none && !IsSpan(first, last, c)) return false;
  return I32(f, 45) >= -1;
}

std::string WriteAppointment(const char* f, const char* text, std::int32_t position,
                             const OldContext& c) {
  DumpRecordBuilder b('C');
  b.AddTime(S8(f, 0), S8(f, 1), S8(f, 2));
  b.AddTime(S8(f, 17), S8(f, 18), S8(f, 19));
  AddDate(&b, DayFirst(f, 5));
  b.AddNumber(S8(f, 3));
  b.AddNumber(S8(f, 4));
  b.AddNumber(I32(f, 20));
  b.AddNumber(S8(f, 24));
  b.AddNumber(S8(f, 25));
  // This byte is written unsigned, unlike its neighbours: 0xFE gives 254, not -2.
  b.AddNumber(static_cast<std::uint8_t>(f[26]));
  b.AddNumber(S8(f, 27));
  b.AddNumber(S8(f, 28));
  b.AddNumber(I16(f, 29));
  b.AddNumber(S8(f, 31));
  b.AddNumber(S8(f, 32));
  b.AddNumber(I16(f, 33));
  b.AddNumber(I32(f, 35));
  b.AddNumber(I16(f, 39));
  b.AddText(text);
  b.AddNumber(OldPosition(I32(f, 45), position, c.base));
  return b.Finish();
}

// In 2.x and 4.x the link is the last of the 41 fixed bytes (37 to 40). In 5.x it stands at 29,
// and the added fields follow it up to byte 71.
int TodoLinkOffset(const OldContext& c) {
  return c.version->fifth ? 29 : 37;
}

bool CheckTodo(const char* f, std::int32_t, const OldContext& c) {
  std::int8_t priority = S8(f, 4);
  if (priority < 1 || priority > 10) return false;
  if (!IsSpan(YearFirst(f, 5), YearFirst(f, 17), c)) return false;
  // Before 5.x these four bytes are not the link, and an item is accepted only with -1 in them.
  if (!c.version->fifth && I32(f, 29) != -1) return false;
  return I32(f, TodoLinkOffset(c)) >= -1;
}

std::string WriteTodo(const char* f, const char* text, std::int32_t position, const OldContext& c) {
  DumpRecordBuilder b('T');
  AddDate(&b, YearFirst(f, 5));
  AddDate(&b, YearFirst(f, 17));
  b.AddNumber(S8(f, 4));
  if (c.version->fifth) {
    b.AddFieldText(f + 33, 25);
    b.AddNumber(S8(f, 58));
    AddDate(&b, DayFirst(f, 59));
  }
  b.AddText(text);
  b.AddNumber(OldPosition(I32(f, TodoLinkOffset(c)), position, c.base));
  return b.Finish();
}

// Planner projects of 2.x and 4.x, 37 bytes; 5.x has the current layout.
bool CheckPlannerProject(const char* f, std::int32_t position, const OldContext& c) {
  if (c.version->fifth) return CheckPlannerProject(f, position, c.base);
  std::int8_t colour = S8(f, 4);
  // A project stores its own position in its first four bytes, so a chain that leads to a wrong
  // place is noticed here.
  return I32(f, 0) == position && colour >= 1 && colour <= 13 &&
         IsSpan(DayFirst(f, 5), DayFirst(f, 17), c) && I32(f, 33) >= -1;
}

std::string WritePlannerProject(const char* f, const char* text, std::int32_t position,
                                const OldContext& c) {
  if (c.version->fifth) return WritePlannerProject(f, text, position, c.base);
  DumpRecordBuilder b('P');
  AddDate(&b, DayFirst(f, 5));
  AddDate(&b, DayFirst(f, 17));
  b.AddNumber(S8(f, 4));
  b.AddText(text);
  b.AddNumber(OldPosition(I32(f, 33), position, c.base));
  return b.Finish();
}

bool CheckAnniversary(const char* f, std::int32_t position, const OldContext& c) {
  // The type of the last argument selects the function for the current version, so this is no
  // recursion. The wrapper only gives it the signature that the table of kinds needs.
  return CheckAnniversary(f, position, c.base);
}
std::string WriteAnniversary(const char* f, const char* text, std::int32_t position,
                             const OldContext& c) {
  return WriteAnniversary(f, text, position, c.base);
}
bool CheckLinkProject(const char* f, std::int32_t position, const OldContext& c) {
  return CheckLinkProject(f, position, c.base);
}
std::string WriteLinkProject(const char* f, const char* text, std::int32_t position,
                             const OldContext& c) {
  return WriteLinkProject(f, text, position, c.base);
}

// Notes: 34 bytes in 2.x and 4.x (title at 0, link at 21, folder at 29); 47 in 5.x (title at
// 4, link at 25, folder at 33, colour at 34, date at 35).
struct NotePlaces {
  int title, link, folder;
};
NotePlaces NoteLayout(const OldContext& c) {
  return c.version->fifth ? NotePlaces{4, 25, 33} : NotePlaces{0, 21, 29};
}

// Null until the folder table has been read, and for a number out of range or a slot not in use.
// CheckNote refuses a note on null, which is why WriteNote can use the result without a test.
const NoteFolder* UsedFolder(const OldContext& c, int folder) {
  if (!c.base.foldersRead || folder < 0 || folder >= kNoteFolderCount) return nullptr;
  return c.base.folders[folder].used == 1 ? &c.base.folders[folder] : nullptr;
}

bool CheckNote(const char* f, std::int32_t, const OldContext& c) {
  NotePlaces at = NoteLayout(c);
  return UsedFolder(c, static_cast<std::uint8_t>(f[at.folder])) &&
         strnlen(f + at.title, 22) <= 21 && I32(f, at.link) >= -1;
}

std::string WriteNote(const char* f, const char* text, std::int32_t position, const OldContext& c) {
  NotePlaces at = NoteLayout(c);
  DumpRecordBuilder b('N');
  // The folder goes into the dump by name, not by number, because the rebuild gives out the slots
  // anew.
  b.AddFieldText(UsedFolder(c, static_cast<std::uint8_t>(f[at.folder]))->name, 20);
  b.AddFieldText(f + at.title, 21);
  if (c.version->fifth) {
    b.AddNumber(S8(f, 34));
    AddDate(&b, YearFirst(f, 35));
  }
  b.AddText(text);
  b.AddNumber(OldPosition(I32(f, at.link), position, c.base));
  return b.Finish();
}

// The 'n' record: 2.x and 4.x kept no colours.
std::string MakeOldNoteFoldersRecord(const OldContext& c) {
  if (c.version->fifth) return MakeNoteFoldersRecord(c.base);
  DumpRecordBuilder b('n');
  for (const NoteFolder& folder : c.base.folders) {
    if (folder.used != 1) continue;
    // One byte more than the stored field, so that a name filling all 20 bytes still ends in a
    // zero.
    char name[21] = {};
    std::memcpy(name, folder.name, 20);
    // The check gets the length with the closing zero, the record the name without it: "Home" is
    // checked with 5 and added with 4 bytes.
    auto stored = static_cast<std::int32_t>(std::strlen(name) + 1);
    if (CheckDumpText(name, stored) == 1) b.AddBytes(name, static_cast<std::size_t>(stored - 1));
  }
  return b.Finish();
}

using Kind = ChainItemKind<OldContext>;

struct Kinds {
  Kind appointments, todos, projects, anniversaries, notes, linkProjects;
};

Kinds KindsOf(const OldVersion& v) {
  return {{49, true, CheckAppointment, WriteAppointment},
          {v.todoFixedSize, true, CheckTodo, WriteTodo},
          {v.plannerFixedSize, true, CheckPlannerProject, WritePlannerProject},
          {16, true, CheckAnniversary, WriteAnniversary},
          {v.noteFixedSize, true, CheckNote, WriteNote},
          {54, true, CheckLinkProject, WriteLinkProject}};
}

bool WalkDays(const std::vector<char>& days, const OldVersion& v,
              ChainItemWalker<OldContext>* walker, OldContext* context, const std::string& folder,
              PassProgress* progress, DumpOutput* out) {
  Kinds kinds = KindsOf(v);
  // A day entry has 29 bytes, so slot 3 starts at byte 87; the offset picks one of the chain heads
  // in it.
  auto head = [&](int slot, int offset) { return I32(days.data() + slot * 29, offset); };
  // An empty chain counts as done. False comes only from the walker and ends the whole pass.
  auto walk = [&](std::int32_t first, const Kind& kind) {
    return first == kNoChain || walker->Walk(first, kind);
  };
  for (int slot = 0; slot < v.daySlots; ++slot) {
    progress->StepProgress();
    if (!walk(head(slot, 9), kinds.appointments) ||
        !walk(head(slot, v.todoHeadOffset), kinds.todos) || !walk(head(slot, 0), kinds.projects))
      return false;
    // The last head of an entry, at offset 25, has no fixed kind: the slot number decides whether
    // it leads to anniversaries, notes or link projects.
    if (slot >= kFirstAnniversarySlot && slot <= kLastAnniversarySlot &&
        !walk(head(slot, 25), kinds.anniversaries))
      return false;
    if (slot >= kFirstNotesSlot && slot < kFirstNotesSlot + kNoteFolderCount) {
      // The folders are read once, before the first chain of notes, and their record precedes the
      // notes so that the rebuild has the folders when the notes arrive. If the table cannot be
      // read, the pass goes on, but no note passes its check.
      if (slot == kFirstNotesSlot) {
        context->base.foldersRead = ReadNoteFolders(folder, &context->base);
        if (context->base.foldersRead && !out->Add(MakeOldNoteFoldersRecord(*context)))
          return false;
      }
      if (!walk(head(slot, 25), kinds.notes)) return false;
    }
    if (slot == v.linkProjectSlot && !walk(head(slot, 25), kinds.linkProjects)) return false;
  }
  return true;
}

}  // namespace

int DumpOldDatabase(const std::string& folder, const OldVersion& version, PassProgress* progress,
                    DumpSummary* summary) {
  *summary = DumpSummary{};
  DumpStart start;
  if (StartDump(folder, version.DayTableBytes(), &start) != 1) return -1;
  const std::vector<char>& days = start.dayTable;
  LinkEndCounts links;
  LinkEndBounds bounds{start.itemSize, start.addressSize, version.DayTableBytes(),
                       version.addresses.recordSize, false};
  if (DumpLinkTable(folder, bounds, &links) != 1) return -1;
  progress->ShowPassTitle(version.daySlots, PassTitle::kDump);
  // The six slots 366 to 371 lie inside even the smallest table, the 3660 slots of 2.x.
  SaveReservedDaySlots(days.data(), summary);

  OldContext context;
  context.base.links = &links;
  context.version = &version;
  DumpOutput out(DumpFileHandle());
  ChainItemWalker<OldContext> walker(start.items, version.DayTableBytes(), start.itemSize, context,
                                     &out);
  if (!WalkDays(days, version, &walker, &context, folder, progress, &out)) return -1;

  // Declared outside the condition because groups may point to it until the address book is
  // dumped.
  GroupFile defaults;
  const GroupFile* groups = nullptr;
  if (!version.fifth && FileExists(JoinPath(folder, "adress.op")) != 1) {
    defaults = DefaultOldGroups();
    groups = &defaults;
  }
  if (DumpAddressBook(folder, version.addresses, links, &out, groups) != 1 || !out.Flush())
    return -1;
  // Read after the address book, so that its records are included: the rebuild refuses a dump
  // whose number of records differs from this one.
  summary->recordCount = out.RecordCount();
  CloseDumpFile();
  return WriteDumpSummary(folder, *summary);
}

int WriteConversionMarker(const std::string& folder, const OldVersion& version) {
  // Plain digits without a closing zero, which ReadConversionMarker turns back into the number.
  std::string text = std::to_string(version.code);
  return WriteNewFile(JoinPath(folder, kConversionMarkerName), text.data(),
                      static_cast<std::int32_t>(text.size())) == 1
             ? 1
             : 0;
}
