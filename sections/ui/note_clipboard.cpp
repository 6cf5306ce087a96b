// Cut and Copy put the selected note on the record clipboard that every section shares; Paste
// stores the clipboard's record, whatever section it came from, as a new note of the current
// folder.
#include "sections/ui/note_clipboard.h"

#include <string>
#include <vector>

#include "links/record_clipboard.h"
#include "links/ui/link_services.h"
#include "sections/note_result_list.h"
#include "sections/ui/notes_ids.h"
#include "sections/ui/notes_window.h"
#include "shell/common/command_ids.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/event_sounds.h"
#include "shell/common/ui/message_box.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"
#include "store/engine/sync_stamp.h"
#include "store/sections/note_global.h"

namespace {

// The selected note and its stored text; false when none is selected or its text is unreadable.
bool ReadSelectedNote(NoteRecord* note, std::string* text) {
  if (TheNoteResultView().GetSelectedNote(note) != 1) return false;
  NoteStore& store = TheNoteStore();
  const std::int32_t length = store.ReadNoteTextLength(*note);
  if (length < 0) return false;
  std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
  if (length > 0 && store.ReadNoteText(*note, buffer.data(), length) < 0) return false;
  text->assign(buffer.data());
  return true;
}

void Copy(const NoteRecord& note, const std::string& text) {
  CopyRecordToClipboard(kSectionNotes, &note, sizeof note, text.c_str(),
                        static_cast<int>(text.size()) + 1, nullptr, 0);
}

void CopySelected() {
  NoteRecord note{};
  std::string text;
  if (!ReadSelectedNote(&note, &text)) {
    MessageBeep(0);
    return;
  }
  Copy(note, text);
}

// Only a note whose delete was confirmed goes on the clipboard.
void Cut(HWND window) {
  NoteRecord note{};
  std::string text;
  if (TheNoteResultView().GetSelectedNote(&note) != 1) {
    MessageBeep(0);
    return;
  }
  if (RefusedWhileLinking(window) || !ReadSelectedNote(&note, &text)) return;
  if (SendMessageA(window, WM_COMMAND, IDC_NOTE_DELETE, -1) != 0) Copy(note, text);
}

void Paste(HWND window) {
  if (RefusedWhileLinking(window)) return;
  NoteRecord note{};
  if (!CanPasteInto(kSectionNotes) || PasteClipboardAs(kSectionNotes, &note) != 1) {
    MessageBeep(0);
    return;
  }
  const std::string text = GetClipboardItemText();
  note.linkField = -1;
  InitSyncStamp(&note.stamp);
  if (TheNoteStore().InsertNote(&note, text.c_str(), static_cast<std::int32_t>(text.size()) + 1,
                                GetCurrentNoteFolder(), false) != 1) {
    MessageBeep(MB_ICONHAND);
    return;
  }
  SelectNote(note, 2);
  PlayEventSound(1);
}

}  // namespace

bool HandleNoteClipboardCommand(HWND window, int command) {
  switch (command) {
    case IDM_CUT:
      Cut(window);
      return true;
    case IDM_COPY:
      CopySelected();
      return true;
    case IDM_PASTE:
      Paste(window);
      return true;
  }
  return false;
}
