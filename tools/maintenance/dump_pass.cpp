/*
 * Runs the dump: StartDump opens the item file and loads the day table, then DumpChains goes slot
 * by slot and hands each chain head to the walker with the ItemKind that fits. An ItemKind pairs a
 * check of a record's fixed bytes with a writer that builds one dump record from them. The writers
 * share the DumpContext, which holds the link counts, the note folders and a tally of notes
 * without a folder, so the link table must be read before the walks and the folders before the
 * first note. Losses are gathered by kind letter and reported once the dump is flushed.
 */
#include "tools/maintenance/dump_pass.h"

#include <cstring>
#include <map>
#include <vector>

#include "platform/file_io.h"
#include "shell/frame/repair_losses.h"
#include "store/engine/chain_store.h"
#include "store/engine/dates.h"
#include "store/engine/section_codes.h"
#include "store/engine/time_slots.h"
#include "store/sections/appointment_record.h"
#include "store/sections/note_folders.h"
#include "tools/maintenance/address_dump.h"
#include "tools/maintenance/bin_carry.h"
#include "tools/maintenance/chain_walker.h"
#include "tools/maintenance/dump_output.h"
#include "tools/maintenance/dump_record.h"
#include "tools/maintenance/dump_start.h"
#include "tools/maintenance/item_dump.h"
#include "tools/maintenance/item_layouts.h"
#include "tools/maintenance/link_transfer.h"
#include "tools/maintenance/maintenance_files.h"
#include "tools/maintenance/whole_file.h"

namespace {

// Copies the record out instead of casting the pointer, as the raw bytes need not be aligned for
// Record. The caller must supply at least sizeof(Record) bytes.
template <typename Record>
Record As(const char* fixed) {
  Record record;
  std::memcpy(&record, fixed, sizeof record);
  return record;
}

// A date of the day index's years (1994..2035).
bool IsStoreDate(std::int32_t day, std::int32_t month, std::int32_t year) {
  return GetDayIndex(year, month, day) != -1;
}

// The first part that differs decides, from year to day: for an end of 01-03-2001 and a start of
// 28-02-2001 the months settle it (3 > 2) and the days are not compared. Equal dates pass.
bool NotBefore(std::int32_t endDay, std::int32_t endMonth, std::int32_t endYear, std::int32_t day,
               std::int32_t month, std::int32_t year) {
  if (endYear != year) return endYear > year;
  if (endMonth != month) return endMonth > month;
  return endDay >= day;
}

bool IsDateSpan(std::int32_t day, std::int32_t month, std::int32_t year, std::int32_t endDay,
                std::int32_t endMonth, std::int32_t endYear) {
  return IsStoreDate(day, month, year) && IsStoreDate(endDay, endMonth, endYear) &&
         NotBefore(endDay, endMonth, endYear, day, month, year);
}

// The item's old position when it takes part in links (its recounted link field is 0 or more).

bool IsAlarmKind(std::uint8_t kind) {
  // The byte widens to int, so a stored 0xFF matches 255 here, while WriteAppointment writes the
  // same byte as -1. 1 and 2 are refused.
  for (int k : {255, 0, 3, 4, 5, 6, 7})
    if (kind == k) return true;
  return false;
}

bool CheckAppointment(const char* fixed, std::int32_t, const DumpContext&) {
  auto r = As<AppointmentRecord>(fixed);
  int start = GetTimeSlot(r.start.hour, r.start.minute, r.start.flag);
  int end = GetTimeSlot(r.end.hour, r.end.minute, r.end.flag);
  // The second test also catches a negative end slot, since start is known to be 0 or more by
  // then. An appointment may end in the slot it starts in.
  if (start < 0 || end < start) return false;
  if (r.alarmLead > 59 || !IsAlarmKind(r.alarmKind)) return false;
  if (!IsStoreDate(r.day, r.month, r.year)) return false;
  const RecurrenceRule& rule = r.rule;
  if (rule.kind != kRecurNone && (rule.kind < 1 || rule.kind > 6)) return false;
  // Unset dates are stored as 255 for day and month and -1 for the year. They are accepted only
  // when all six are unset and the rule has no kind; a rule that repeats, or one with some dates
  // set, must pass the date check below.
  bool noDates = rule.kind == kRecurNone && rule.firstDay == 255 && rule.firstMonth == 255 &&
                 rule.firstYear == -1 && rule.lastDay == 255 && rule.lastMonth == 255 &&
                 rule.lastYear == -1;
  if (!noDates) {
    if (!IsValidDate(rule.firstDay, rule.firstMonth, rule.firstYear) ||
        !IsValidDate(rule.lastDay, rule.lastMonth, rule.lastYear) ||
        !NotBefore(rule.lastDay, rule.lastMonth, rule.lastYear, rule.firstDay, rule.firstMonth,
                   rule.firstYear))
      return false;
  }
  return r.linkField >= -1;
}

// Adds eleven fields in a fixed order. The casts to a signed byte make an unset day or month of
// 255 come out as -1, while the flag byte stays in 0 to 255.
void AddRule(DumpRecordBuilder* b, const RecurrenceRule& rule) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(&rule);
  b->AddNumber(static_cast<std::int8_t>(bytes[0]));  // kind
  b->AddNumber(static_cast<std::int8_t>(bytes[1]));
  b->AddNumber(bytes[2]);  // the flag byte, unsigned
  b->AddNumber(static_cast<std::int8_t>(rule.firstDay));
  b->AddNumber(static_cast<std::int8_t>(rule.firstMonth));
  b->AddNumber(rule.firstYear);
  b->AddNumber(static_cast<std::int8_t>(rule.lastDay));
  b->AddNumber(static_cast<std::int8_t>(rule.lastMonth));
  b->AddNumber(rule.lastYear);
  b->AddNumber(rule.dayMask);
  b->AddNumber(rule.lastWeekdayMask);
}

}  // namespace

// A link field of -1 settles the answer without a lookup. Otherwise the count made from the link
// table decides, not the stored value, which is why DumpLinkTable has to run before the writers.
std::int32_t OldPosition(std::int32_t linkField, std::int32_t position, const DumpContext& c) {
  if (linkField == -1) return -1;
  return c.links->CountLinkEnds(position) >= 0 ? position : -1;
}

bool CheckPlannerProject(const char* fixed, std::int32_t, const DumpContext&) {
  auto r = As<PlannerProjectRecord>(fixed);
  return IsDateSpan(r.startDay, r.startMonth, r.startYear, r.endDay, r.endMonth, r.endYear) &&
         r.linkField >= -1;
}

std::string WritePlannerProject(const char* fixed, const char* text, std::int32_t position,
                                const DumpContext& c) {
  auto r = As<PlannerProjectRecord>(fixed);
  DumpRecordBuilder b('P');
  b.AddDate(r.startDay, r.startMonth, r.startYear);
  b.AddDate(r.endDay, r.endMonth, r.endYear);
  b.AddNumber(static_cast<std::int8_t>(r.key));
  b.AddNumber(static_cast<std::int8_t>(r.percentComplete));
  b.AddNumber(static_cast<std::int8_t>(r.row));
  b.AddText(text);
  b.AddNumber(OldPosition(r.linkField, position, c));
  return b.Finish();
}

// Day and month are tested in the fixed kAnniversaryYear, so whether 29-02 passes depends on that
// year. WriteAnniversary puts the same year in the dump.
bool CheckAnniversary(const char* fixed, std::int32_t, const DumpContext&) {
  auto r = As<AnniversaryRecord>(fixed);
  return IsValidDate(r.day, r.month, kAnniversaryYear) && r.icon >= 1001 && r.icon <= 1007;
}

std::string WriteAnniversary(const char* fixed, const char* text, std::int32_t,
                             const DumpContext&) {
  auto r = As<AnniversaryRecord>(fixed);
  DumpRecordBuilder b('G');
  b.AddDate(r.day, r.month, kAnniversaryYear);
  b.AddNumber(r.icon);
  b.AddText(text);
  return b.Finish();
}

bool CheckLinkProject(const char* fixed, std::int32_t, const DumpContext&) {
  auto r = As<LinkProjectRecord>(fixed);
  return r.id >= 0 && r.id <= 100;
}

std::string WriteLinkProject(const char* fixed, const char* text, std::int32_t,
                             const DumpContext&) {
  auto r = As<LinkProjectRecord>(fixed);
  DumpRecordBuilder b('L');
  b.AddNumber(r.id);
  b.AddFieldText(r.name, sizeof r.name);
  b.AddText(text);
  return b.Finish();
}

// Writes a name and a colour for each used folder, in slot order but without slot numbers, so a
// note has to refer to its folder by name. With no used folder the record is the bare letter,
// which still meets the reader's minimum of one field.
std::string MakeNoteFoldersRecord(const DumpContext& context) {
  DumpRecordBuilder b('n');
  for (const NoteFolder& folder : context.folders) {
    if (folder.used != 1) continue;
    b.AddFieldText(folder.name, sizeof folder.name);
    b.AddNumber(static_cast<std::int8_t>(folder.colour));
  }
  return b.Finish();
}

// On failure the context's folders stay untouched, so the caller must fill them itself. A longer
// file is accepted and only its first bytes are used.
bool ReadNoteFolders(const std::string& folder, DumpContext* context) {
  std::vector<char> bytes;
  if (ReadWholeFileBytes(JoinPath(folder, "notes.tem"), &bytes) != 1 ||
      bytes.size() < sizeof context->folders)
    return false;
  std::memcpy(context->folders, bytes.data(), sizeof context->folders);
  return true;
}

namespace {

// The folders of "notes.tem" or, when it is missing or short, the folders of a new database:
// the notes live in the item file and are dumped whatever the folder file holds.
// A damaged folder is put right and keeps its notes; the names it is given are told.
void ReadOrMakeNoteFolders(const std::string& folder, DumpContext* context) {
  if (!ReadNoteFolders(folder, context)) {
    if (NameExists(JoinPath(folder, "notes.tem"))) NoteLostFile(folder, "notes.tem");
    MakeDefaultNoteFolders(context->folders);
  } else {
    // Mending comes before the folder record and the notes are written, so both use the mended
    // names.
    NoteMendedNoteFolders(folder, MendNoteFolders(context->folders));
  }
  context->foldersRead = true;
}

// The fields add up to 29, the most the reader takes for 'C': the letter, two times, a date, four
// numbers, eleven of the rule, eight of the stamp, the text and the old position.
std::string WriteAppointment(const char* fixed, const char* text, std::int32_t position,
                             const DumpContext& c) {
  auto r = As<AppointmentRecord>(fixed);
  DumpRecordBuilder b('C');
  b.AddTime(r.start.hour, r.start.minute, r.start.flag);
  b.AddTime(r.end.hour, r.end.minute, r.end.flag);
  b.AddDate(r.day, r.month, r.year);
  b.AddNumber(static_cast<std::int8_t>(r.alarmKind));
  b.AddNumber(static_cast<std::int8_t>(r.alarmLead));
  b.AddNumber(r.allDayKind);
  b.AddNumber(r.seriesId);
  AddRule(&b, r.rule);
  b.AddStamp(r.stamp);
  b.AddText(text);
  b.AddNumber(OldPosition(r.linkField, position, c));
  return b.Finish();
}

bool CheckTodo(const char* fixed, std::int32_t, const DumpContext&) {
  auto r = As<TodoRecord>(fixed);
  return r.priority >= 1 && r.priority <= 10 &&
         IsDateSpan(r.startDay, r.startMonth, r.startYear, r.endDay, r.endMonth, r.endYear) &&
         r.linkField >= -1;
}

std::string WriteTodo(const char* fixed, const char* text, std::int32_t position,
                      const DumpContext& c) {
  auto r = As<TodoRecord>(fixed);
  DumpRecordBuilder b('T');
  b.AddDate(r.startDay, r.startMonth, r.startYear);
  b.AddDate(r.endDay, r.endMonth, r.endYear);
  b.AddNumber(static_cast<std::int8_t>(r.priority));
  b.AddFieldText(r.category, sizeof r.category);
  b.AddNumber(static_cast<std::int8_t>(r.percentComplete));
  b.AddDate(r.completionDay, r.completionMonth, r.completionYear);
  b.AddStamp(r.stamp);
  b.AddText(text);
  b.AddNumber(OldPosition(r.linkField, position, c));
  return b.Finish();
}

// Gives a pointer into the context's own array, or null when the folders are not yet read, the
// number is out of range or the slot is unused. Callers need not check the range first.
const NoteFolder* UsedFolder(const DumpContext& c, int folder) {
  if (!c.foldersRead || folder < 0 || folder >= kNoteFolderCount) return nullptr;
  return c.folders[folder].used == 1 ? &c.folders[folder] : nullptr;
}

// The title must hold a NUL within its field. A bad folder number does not fail the check, as
// WriteNote can write the note without a folder name.
bool CheckNote(const char* fixed, std::int32_t, const DumpContext&) {
  auto r = As<NoteRecord>(fixed);
  return std::memchr(r.title, 0, sizeof r.title) && r.linkField >= -1;
}

std::string WriteNote(const char* fixed, const char* text, std::int32_t position,
                      const DumpContext& c) {
  auto r = As<NoteRecord>(fixed);
  DumpRecordBuilder b('N');
  // A note whose folder slot is damaged is kept: without a folder name the rebuild files it in
  // the first folder.
  static const char kNoFolder[sizeof(NoteFolder::name)] = {};
  const NoteFolder* folder = UsedFolder(c, r.folder);
  // Counted although the context is const; DumpDatabase reports "notes.tem" as lost when the tally
  // is above 0.
  if (!folder) ++c.notesWithoutFolder;
  b.AddFieldText(folder ? folder->name : kNoFolder, sizeof kNoFolder);
  b.AddFieldText(r.title, sizeof r.title);
  b.AddNumber(static_cast<std::int8_t>(r.colour));
  b.AddDate(r.day, r.month, r.year);
  b.AddStamp(r.stamp);
  b.AddText(text);
  b.AddNumber(OldPosition(r.linkField, position, c));
  return b.Finish();
}

bool CheckNothing(const char*, std::int32_t, const DumpContext&) {
  return true;
}

std::string WriteAttachedNote(const char* fixed, const char* text, std::int32_t,
                              const DumpContext&) {
  auto r = As<AttachedNoteRecord>(fixed);
  // Each half goes through uint32 first, or a negative low half would spread its sign over the
  // high one: idHigh 1 and idLow -1 give 8589934591, not -1.
  std::uint64_t owner = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(r.idHigh)) << 32) |
                        static_cast<std::uint32_t>(r.idLow);
  DumpRecordBuilder b('D');
  b.AddNumber(static_cast<std::int64_t>(owner));
  b.AddNumber(r.section);
  b.AddText(text);
  return b.Finish();
}

// The position is written even when no link names the item, where OldPosition would give -1. The
// item text is ignored.
std::string WriteLinkItem(const char* fixed, const char*, std::int32_t position,
                          const DumpContext&) {
  auto r = As<LinkItemRecord>(fixed);
  DumpRecordBuilder b('E');
  b.AddFieldText(r.description, sizeof r.description);
  b.AddFieldText(r.path, sizeof r.path);
  b.AddNumber(r.kind);
  b.AddNumber(position);
  return b.Finish();
}

using ItemKind = ChainItemKind<DumpContext>;

// Size, check and writer of a kind must belong to the same record type, because As copies that
// type's full size from the bytes it is given.
constexpr ItemKind kAppointments{sizeof(AppointmentRecord), true, CheckAppointment,
                                 WriteAppointment};
constexpr ItemKind kTodos{sizeof(TodoRecord), true, CheckTodo, WriteTodo};
constexpr ItemKind kPlannerProjects{sizeof(PlannerProjectRecord), true, CheckPlannerProject,
                                    WritePlannerProject};
constexpr ItemKind kAnniversaries{sizeof(AnniversaryRecord), true, CheckAnniversary,
                                  WriteAnniversary};
constexpr ItemKind kNotes{sizeof(NoteRecord), true, CheckNote, WriteNote};
constexpr ItemKind kLinkProjects{sizeof(LinkProjectRecord), true, CheckLinkProject,
                                 WriteLinkProject};
constexpr ItemKind kAttachedNotes{sizeof(AttachedNoteRecord), true, CheckNothing,
                                  WriteAttachedNote};
constexpr ItemKind kLinkItems{sizeof(LinkItemRecord), false, CheckNothing, WriteLinkItem};

using ChainWalker = ChainItemWalker<DumpContext>;

// The folders of "notes.tem"; false when the file is missing or short.

// What the walks of each kind (by its dump letter) could not dump.
using KindLosses = std::map<char, ChainLosses>;

bool DumpChains(const std::vector<char>& dayIndex, ChainWalker* walker, DumpContext* context,
                const std::string& folder, PassProgress* progress, DumpOutput* out,
                KindLosses* losses) {
  for (int slot = 0; slot < kDayIndexEntryCount; ++slot) {
    progress->StepProgress();
    DayIndexEntry entry;
    std::memcpy(&entry, dayIndex.data() + slot * kDayIndexEntrySize, sizeof entry);
    auto walk = [&](std::int32_t head, const ItemKind& kind, char letter) {
      // An empty chain counts as success and leaves no entry in losses, as the map is indexed only
      // for a real head.
      return head == kNoChain || walker->Walk(head, kind, &(*losses)[letter]);
    };
    if (!walk(entry.calendarHead, kAppointments, 'C') || !walk(entry.todoHead, kTodos, 'T') ||
        !walk(entry.plannerHead, kPlannerProjects, 'P'))
      return false;
    // Which kind specialHead leads to depends on the slot alone. In a slot outside the ranges
    // below it is not walked.
    const ItemKind* special = nullptr;
    char letter = 0;
    if (slot >= kFirstAnniversarySlot && slot <= kLastAnniversarySlot) {
      special = &kAnniversaries;
      letter = 'G';
    }
    if (slot >= kFirstNotesSlot && slot < kFirstNotesSlot + kNoteFolderCount) {
      // The folder record goes out once, ahead of the first note chain and even if that chain is
      // empty. The notes of the later folder slots use the folders loaded here too.
      if (slot == kFirstNotesSlot) {
        ReadOrMakeNoteFolders(folder, context);
        if (!out->Add(MakeNoteFoldersRecord(*context))) return false;
      }
      special = &kNotes;
      letter = 'N';
    }
    if (slot == kLinkProjectSlot) {
      special = &kLinkProjects;
      letter = 'L';
    }
    if (slot == kAttachedNoteSlot) {
      special = &kAttachedNotes;
      letter = 'D';
    }
    if (slot == kLinkItemSlot) {
      special = &kLinkItems;
      letter = 'E';
    }
    if (special && !walk(entry.specialHead, *special, letter)) return false;
  }
  return true;
}

// The dump letter of an item section of the item file, or 0.
char ItemSectionLetter(std::int32_t section) {
  switch (section) {
    case kSectionCalendar:
      return 'C';
    case kSectionTodo:
      return 'T';
    case kSectionPlanner:
      return 'P';
    case kSectionNotes:
      return 'N';
    case kSectionLinkItem:
      return 'E';
    default:
      return 0;
  }
}

// An item a link names that no walk met was there and is lost: its chain broke before it (or
// the whole day index was lost). Each is counted once, as one that could not be saved of a
// kind that may have lost more.
void CountLinkedItemsNotMet(const LinkEndCounts& links, ChainWalker* walker, KindLosses* losses) {
  for (const LinkEndCounts::ItemEnd& end : links.ItemEnds()) {
    const char letter = ItemSectionLetter(end.section);
    if (!letter || walker->Met(end.position)) continue;
    // Marking the item keeps a second link from counting it again: two link ends naming one unmet
    // item raise leftOut by 1, not 2.
    walker->CountAsMet(end.position);
    ChainLosses& kind = (*losses)[letter];
    ++kind.leftOut;
    if (kind.brokenChains == 0) kind.brokenChains = 1;
  }
}

void NoteKindLosses(const std::string& folder, const KindLosses& losses,
                    std::int32_t contactsLeftOut) {
  KindCounts leftOut, broken;
  for (const auto& [letter, counts] : losses) {
    // A kind that was walked without loss still has an entry, with zeros, and is kept out of the
    // report.
    if (counts.leftOut > 0) leftOut[letter] = counts.leftOut;
    if (counts.brokenChains > 0) broken[letter] = counts.brokenChains;
  }
  if (contactsLeftOut > 0) leftOut['A'] = contactsLeftOut;
  NoteDumpLosses(folder, leftOut, broken);
}

}  // namespace

// An early return of -1 leaves the files to DumpStart's destructor, which closes the item file and
// the dump file.
int DumpDatabase(const std::string& folder, PassProgress* progress, DumpSummary* summary) {
  *summary = DumpSummary{};
  // Old reports go first, because StartDump may already note new ones.
  ForgetRepairLosses(folder);
  DumpStart start;
  // Passing an empty entry switches StartDump to salvage: an unreadable day table is filled with
  // empty entries, and CountLinkedItemsNotMet can still count the items that links name.
  const DayIndexEntry empty = EmptyDayIndexEntry();
  if (StartDump(folder, kDayIndexBytes, &start, &empty, kDayIndexEntrySize) != 1) return -1;
  const std::vector<char>& dayIndex = start.dayTable;
  LinkEndCounts links;
  if (DumpLinkTable(folder, {start.itemSize, start.addressSize}, &links, true) != 1) return -1;
  const int binKept = KeepBinForRebuild(folder);
  if (binKept < 0) return -1;
  if (binKept == 0) NoteBinEmptied(folder);
  progress->ShowPassTitle(kDayIndexEntryCount, PassTitle::kDump);
  SaveReservedDaySlots(dayIndex.data(), summary);

  DumpContext context;
  context.links = &links;
  DumpOutput out(DumpFileHandle());
  ChainWalker walker(start.items, kFirstChainPosition, start.itemSize, context, &out);
  KindLosses losses;
  if (!DumpChains(dayIndex, &walker, &context, folder, progress, &out, &losses)) return -1;
  // Must follow the walks, since an item not yet met would be taken for lost.
  CountLinkedItemsNotMet(links, &walker, &losses);
  std::int32_t contactsLeftOut = 0;
  if (DumpAddressBook(folder, kCurrentAddresses, links, &out, nullptr, true, &contactsLeftOut) !=
          1 ||
      !out.Flush())
    return -1;
  NoteKindLosses(folder, losses, contactsLeftOut);
  if (context.notesWithoutFolder > 0) NoteLostFile(folder, "notes.tem");
  // The count is taken after the address book, the last part that is given the output.
  summary->recordCount = out.RecordCount();
  CloseDumpFile();
  return WriteDumpSummary(folder, *summary);
}
