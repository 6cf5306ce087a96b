// The To Do window's record clipboard: Copy and Cut put the loaded item on the clipboard that
// every section shares (the Special forms with its attached note), Paste stores the
// clipboard's record, whatever section it came from, as a new item.
#include <string>
#include <vector>

#include "links/record_clipboard.h"
#include "links/ui/link_services.h"
#include "sections/ui/todo_entry_points.h"
#include "sections/ui/todo_view_state.h"
#include "shell/common/command_ids.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/event_sounds.h"
#include "shell/common/ui/message_box.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"
#include "store/engine/sync_stamp.h"
#include "store/sections/attached_note_store.h"
#include "store/sections/todo_global.h"

namespace {

constexpr std::size_t kCopiedTextLimit = 2023;
constexpr std::size_t kPastedTextLimit = 1023;

// The loaded item as its record with its stored text; false when none is loaded or its text
// cannot be read.
bool ReadLoadedItem(TodoRecord* record, std::string* text) {
  if (!IsTodoItemLoaded()) return false;
  const TodoItem& item = TodoView().current;
  TodoStore& store = TheTodoStore();
  const std::int32_t length = store.ReadTodoTextLength(item);
  if (length < 0) return false;
  std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
  if (length > 0 && store.ReadTodoText(item, buffer.data(), length) < 0) return false;
  text->assign(buffer.data());
  if (text->size() > kCopiedTextLimit) text->resize(kCopiedTextLimit);
  PackTodoItem(item, record);
  return true;
}

void Copy(const TodoRecord& record, const std::string& text, bool withNote) {
  const int length = static_cast<int>(text.size()) + 1;
  if (withNote) {
    CopyItemToClipboard(kSectionTodo, &record, sizeof record, text.c_str(), length);
  } else {
    CopyRecordToClipboard(kSectionTodo, &record, sizeof record, text.c_str(), length, nullptr, 0);
  }
}

void CopyLoaded(bool withNote) {
  TodoRecord record{};
  std::string text;
  if (!ReadLoadedItem(&record, &text)) {
    MessageBeep(0);
    return;
  }
  Copy(record, text, withNote);
}

// Cut copies only a deleted item; Cut Special copies first (the attached note goes with the
// delete) and keeps the copy whatever the answer.
void Cut(HWND window, bool withNote) {
  if (RefusedWhileLinking(window)) return;
  TodoRecord record{};
  std::string text;
  if (!ReadLoadedItem(&record, &text)) {
    MessageBeep(0);
    return;
  }
  if (withNote) Copy(record, text, true);
  if (DeleteLoadedTodoItem(window, -1) == 1 && !withNote) Copy(record, text, false);
}

void Paste(HWND window) {
  if (RefusedWhileLinking(window)) return;
  TodoRecord record{};
  if (!CanPasteInto(kSectionTodo) || PasteClipboardAs(kSectionTodo, &record) != 1) {
    MessageBeep(0);
    return;
  }
  std::string text = GetClipboardItemText();
  if (text.size() > kPastedTextLimit) text.resize(kPastedTextLimit);
  TodoItem item = MakeEmptyTodoItem();
  UnpackTodoItem(record, &item, nullptr);
  item.linkField = -1;
  InitSyncStamp(&item.stamp);
  if (TheTodoStore().InsertTodoRecord(&item, text.c_str(),
                                      static_cast<std::int32_t>(text.size()) + 1, false) != 1) {
    ShowInfoById(window, IDS_CANNOT_WRITE_FILE);
    return;
  }
  PlayEventSound(1);
  GoToTodoItem(item.id, 2, 1);
  if (const char* note = GetClipboardAttachedNote()) {
    AddAttachedNote(kSectionTodo, static_cast<std::uint32_t>(item.stamp.recordIdLow),
                    item.stamp.recordIdHigh, note);
  }
}

}  // namespace

bool HandleTodoClipboardCommand(HWND window, int command) {
  switch (command) {
    case IDM_COPY:
      CopyLoaded(false);
      return true;
    case IDM_COPY_SPECIAL:
      CopyLoaded(true);
      return true;
    case IDM_CUT:
      Cut(window, false);
      return true;
    case IDM_CUT_SPECIAL:
      Cut(window, true);
      return true;
    case IDM_PASTE:
      Paste(window);
      return true;
  }
  return false;
}
