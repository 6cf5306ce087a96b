#include "links/bin_restore.h"

#include <cstring>
#include <string>
#include <utility>

#include "address/address_base.h"
#include "address/address_groups.h"
#include "address/address_records.h"
#include "links/bin_format.h"
#include "store/engine/fixed_text.h"
#include "store/engine/section_codes.h"
#include "store/engine/sync_stamp.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/attached_note_store.h"
#include "store/sections/expense_store.h"
#include "store/sections/note_global.h"
#include "store/sections/recurrence_series.h"
#include "store/sections/todo_global.h"

namespace {

void TellRestored(int section, std::int32_t id, int day = 0, int month = 0, int year = 0,
                  std::int32_t position = -1) {
  if (const auto& restored = InstalledHooks<BinRestoreHooks>().restored)
    restored(section, id, position, day, month, year);
}

void StoreNote(int section, const SyncStamp& stamp, const std::string& note) {
  if (note.empty()) return;
  AddAttachedNote(section, static_cast<std::uint32_t>(stamp.recordIdLow), stamp.recordIdHigh,
                  note.c_str());
}

std::int32_t TextLength(std::string_view text) {
  return static_cast<std::int32_t>(text.size()) + 1;
}

int RestoreAppointment(std::string_view record) {
  AppointmentRecord parsed{};
  BinRecordTexts texts;
  if (ParseBinAppointment(record, &parsed, &texts, true) != 1) return -1;
  AppointmentItem item{};
  item.start = parsed.start;
  item.end = parsed.end;
  item.allDayKind = parsed.allDayKind;
  item.alarmKind = parsed.alarmKind;
  item.alarmLead = parsed.alarmLead;
  item.rule = parsed.rule;
  item.uniqueId = -1;
  item.linkField = kNoLinks;
  item.seriesId = kNoSeries;
  item.recordPosition = kNoRecordPosition;
  InitSyncStamp(&item.stamp);
  std::string text(texts.text);
  CalendarDayList& list = CalendarRecordSet();
  const int year = list.Year(), month = list.Month(), day = list.Day();
  int result = -1;
  if (list.SetDate(parsed.year, parsed.month, parsed.day) == 1) {
    result = item.rule.kind == kRecurNone
                 ? list.AddItem(&item, text.c_str(), TextLength(text))
                 : (ExpandRecurrence(list, &item, text.c_str(), TextLength(text)) == 1 ? 1 : -1);
  }
  list.SetDate(year, month, day);
  if (result != 1) return -1;
  StoreNote(kSectionCalendar, item.stamp, texts.note);
  TellRestored(kSectionCalendar, item.uniqueId, parsed.day, parsed.month, parsed.year);
  return 1;
}

int RestoreTodo(std::string_view record) {
  TodoRecord parsed{};
  BinRecordTexts texts;
  if (ParseBinTodo(record, &parsed, &texts, true) != 1) return -1;
  parsed.linkField = -1;
  InitSyncStamp(&parsed.stamp);
  if (parsed.completionDay == 0 && parsed.completionMonth == 0 && parsed.completionYear == 0)
    parsed.completionDay = parsed.completionMonth = parsed.completionYear = -1;  // not completed
  TodoItem item = MakeEmptyTodoItem();
  std::string text(texts.text);
  UnpackTodoItem(parsed, &item, text.c_str());
  if (TheTodoStore().InsertTodoRecord(&item, text.c_str(), TextLength(text), true) != 1) {
    return -1;
  }
  StoreNote(kSectionTodo, parsed.stamp, texts.note);
  TellRestored(kSectionTodo, item.id, parsed.startDay, parsed.startMonth, parsed.startYear);
  return 1;
}

int RestorePlanner(std::string_view record) {
  PlannerProjectRecord parsed{};
  BinRecordTexts texts;
  if (ParseBinPlannerProject(record, &parsed, &texts) != 1) return -1;
  parsed.linkField = -1;
  std::string text(texts.text);
  std::int32_t position = -1;
  if (InsertPlannerProject(&parsed, text.c_str(), TextLength(text), &position) != 1) return -1;
  TellRestored(kSectionPlanner, parsed.id, parsed.startDay, parsed.startMonth, parsed.startYear);
  return 1;
}

int RestoreAnniversary(std::string_view record) {
  AnniversaryRecord parsed{};
  BinRecordTexts texts;
  if (ParseBinAnniversary(record, &parsed, &texts) != 1) return -1;
  std::string text(texts.text);
  if (InsertAnniversary(&parsed, text.c_str(), TextLength(text)) != 1) return -1;
  TellRestored(kSectionAnniversary, parsed.position, parsed.day, parsed.month, 0);
  return 1;
}

int RestoreNote(std::string_view record) {
  NoteRecord parsed{};
  BinRecordTexts texts;
  if (ParseBinNote(record, &parsed, &texts) != 1) return -1;
  int folder = FindNoteFolder(texts.name.c_str());
  if (folder < 0) return kBinFolderMissing;
  parsed.linkField = -1;
  InitSyncStamp(&parsed.stamp);
  std::string text(texts.text);
  if (TheNoteStore().InsertNote(&parsed, text.c_str(), TextLength(text), folder, true) != 1) {
    return -1;
  }
  TellRestored(kSectionNotes, parsed.id, parsed.day, parsed.month, parsed.year,
               parsed.recordPosition);
  return 1;
}

int RestoreAddress(std::string_view record) {
  AddressRecord parsed{};
  BinRecordTexts texts;
  if (ParseBinAddress(record, &parsed, &texts, true) != 1) return -1;
  int found = -1;
  for (int i = 0; i < kAddressGroupCount && found < 0; ++i) {
    AddressGroup group{};
    if (GetAddressGroup(i, &group) == 1 && group.id != -1 &&
        FixedTextView(group.name, sizeof group.name) == texts.name) {
      found = i;
    }
  }
  if (found < 0) return kBinGroupMissing;
  InitSyncStamp(&parsed.stamp);
  const std::uint8_t filter = GetAddressGroupFilter();
  SetAddressGroupFilter(static_cast<std::uint8_t>(found + 1));
  int result = InsertAddress(&parsed, 1);
  SetAddressGroupFilter(filter);
  ReloadAddressList();
  if (result != 1) return -1;
  StoreNote(kSectionAddressBook, parsed.stamp, texts.note);
  TellRestored(kSectionAddressBook, parsed.recordNumber);
  return 1;
}

int RestoreExpense(std::string_view record) {
  ExpenseRecord parsed{};
  BinRecordTexts texts;
  ExpenseStore* store = TheExpenseStore();
  if (!store || ParseBinExpense(record, &parsed, &texts) != 1) return -1;
  parsed.used = 1;
  if (store->AddExpense(parsed) != 1) return -1;
  ExpenseRecord added{};
  store->GetCurrentExpense(&added);
  TellRestored(kSectionExpenses, added.id, parsed.day, parsed.month, parsed.year);
  return 1;
}

}  // namespace

int RestoreBinRecord(std::string_view record) {
  switch (GetBinRecordKind(record)) {
    case kSectionCalendar:
      return RestoreAppointment(record);
    case kSectionTodo:
      return RestoreTodo(record);
    case kSectionPlanner:
      return RestorePlanner(record);
    case kSectionAnniversary:
      return RestoreAnniversary(record);
    case kSectionNotes:
      return RestoreNote(record);
    case kSectionAddressBook:
      return RestoreAddress(record);
    case kSectionExpenses:
      return RestoreExpense(record);
    default:
      return kBinUnknownKind;
  }
}
