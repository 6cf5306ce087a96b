// The writers behind each report kind, run on the view's parameter block.
#include <string>
#include <vector>

#include "address/address_groups.h"
#include "address/store/address_report.h"
#include "exchange/ui/report_view.h"
#include "sections/expense_report.h"
#include "sections/ui/expense_texts.h"
#include "shell/common/regional_format.h"
#include "shell/frame/ui/startup_window.h"
#include "store/engine/fixed_text.h"
#include "store/records/report_header.h"
#include "store/sections/anniversary_store.h"
#include "store/sections/appointment_report.h"
#include "store/sections/expense_store.h"
#include "store/sections/todo_report.h"

namespace {

constexpr int kTodoReportCapacity = 10000;

// The result is held until the store is closed, so the store is closed whatever the writer
// returns. The list is reloaded after the filter is set and before it is written.
int WriteTodo(const char* path, ReportHeader* header, const RegionalTexts& texts) {
  TodoStore store;
  store.OpenTodoStore(false, false, kTodoReportCapacity);
  store.SetTodoFilterAll(false);
  store.ReloadTodoList();
  int result = WriteTodoReport(store, path, header, texts);
  store.CloseTodoStore();
  return result;
}

// Without an expense store the result is -1 and no file is written. The types are read first
// because the writer needs their names.
int WriteExpenses(const char* path, ReportHeader* header) {
  ExpenseStore* store = TheExpenseStore();
  if (!store) return -1;
  ExpenseTypeList types = {};
  ReadExpenseTypes(&types);
  return WriteExpenseReport(*store, path, header, ExpenseTypeNames(types), FormatShortDate);
}

}  // namespace

bool FirstAddressGroupName(std::string* name) {
  AddressGroup group = {};
  // The search ends at the first slot that cannot be read, and later slots are not tried. On false
  // the caller's string is unchanged.
  for (int i = 0; i < kAddressGroupCount; ++i) {
    if (GetAddressGroup(i, &group) != 1) return false;
    // A group of any other kind is passed over as not in use.
    if (group.kind == 1 || group.kind == 2) {
      *name = std::string(FixedTextView(group.name));
      return true;
    }
  }
  return false;
}

// Each writer gets the parameter block itself, not a copy, so what it fills in stays in the view.
// The result is 0 when the kind has no path or matches no case; otherwise it is the writer's own
// value, such as -1 from WriteExpenses.
int RunReportWriter(int kind) {
  ReportHeader* header = &View().header;
  char path[kReportPathSize] = "";
  if (!GetReportFilePath(kind, path)) return 0;
  const RegionalTexts texts{FormatPaddedDate, FormatTime, FormatShortDate, FormatPaddedDayMonth};
  ShowWaitCursor();
  int result = 0;
  switch (kind) {
    case kReportCalendar:
      result = CalendarStore::WriteReport(path, header, texts);
      break;
    case kReportTodo:
      result = WriteTodo(path, header, texts);
      break;
    case kReportAnniversaries:
      result = WriteAnniversaryReport(path, header, texts);
      break;
    case kReportAddressBook:
      result = ExportAddressFile(path, header);
      break;
    case kReportExpenses:
      result = WriteExpenses(path, header);
      break;
  }
  RestoreCursor();
  return result;
}
