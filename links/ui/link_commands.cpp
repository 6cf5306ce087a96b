// The link-item commands of the tool bar's Link button, and opening a link item.
#include "links/ui/link_commands.h"

#include <cstdio>
#include <string>

#include "links/link_operations.h"
#include "links/linking_mode.h"
#include "links/ui/link_item_dialog.h"
#include "links/ui/link_items.h"
#include "links/ui/linking_window.h"
#include "shell/common/command_ids.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/frame_queries.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/tool_bar_sets.h"
#include "shell/frame/ui/main_tool_bar.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/fixed_text.h"
#include "store/engine/section_codes.h"

namespace {

// The sections whose records carry a link field, so that a link item can be linked with their
// selected record. Expenses and anniversaries have none.
bool IsLinkableSection(int code) {
  return code == kSectionNotes || code == kSectionCalendar || code == kSectionTodo ||
         code == kSectionPlanner || code == kSectionAddressBook;
}

}  // namespace

void ShowLinkPopupMenu() {
  MainToolBar* toolBar = Shell().toolBar;
  HWND frame = Shell().frame;
  if (!toolBar || !frame) return;
  RECT button;
  if (!toolBar->GetItemRect(kToolLink, &button)) return;
  POINT corner = {button.left, button.bottom};
  ClientToScreen(toolBar->window(), &corner);
  HMENU menu = CreatePopupMenu();
  // The item commands need a selected record, and one that can hold links.
  const bool linkable = AreLinkCommandsEnabled() &&
                        IsLinkableSection(InstalledHooks<FrameQueryHooks>().activeSection());
  UINT linkItems = MF_STRING | (linkable ? MF_ENABLED : MF_GRAYED);
  AppendMenuA(menu, MF_STRING, IDM_LINK_TWO_RECORDS,
              LoadTextString(IDS_LINK_MENU_TWO_RECORDS).c_str());
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, linkItems, IDM_LINK_FILE, LoadTextString(IDS_LINK_MENU_FILE).c_str());
  AppendMenuA(menu, linkItems, IDM_LINK_URL, LoadTextString(IDS_LINK_MENU_URL).c_str());
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, linkItems, IDM_LINK_COMMENT, LoadTextString(IDS_LINK_MENU_COMMENT).c_str());
  TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON, corner.x, corner.y, 0, frame, nullptr);
  DestroyMenu(menu);
}

void CreateLinkFromCommand(int command) {
  if (command < IDM_LINK_FILE || command > IDM_LINK_COMMENT) return;
  HWND frame = Shell().frame;
  // A section whose records cannot hold links is refused before the user fills the dialog,
  // rather than dropping the item afterwards.
  const int section = InstalledHooks<FrameQueryHooks>().activeSection();
  if (!IsLinkableSection(section)) {
    MessageBeep(MB_OK);
    return;
  }
  LinkItemRecord item{};
  item.kind = command - IDM_LINK_FILE;
  if (!ShowLinkItemDialog(frame, &item, kLinkDialogNew)) return;

  std::int32_t selectedId = -1;
  std::int32_t selectedPosition = -1;
  const SectionDescriptor* row = FindSection(section);
  if (!row || !row->selectedRecord || !row->selectedRecord(&selectedId, &selectedPosition)) {
    MessageBeep(MB_OK);
    return;
  }
  std::int32_t position = -1;
  if (TheLinkItemStore().InsertLinkItem(&item, &position) != 1) return;

  // The whole frame, its windows' controls too: the frame does not clip its children, so a
  // repaint of the frame alone erases the controls of the side bar and the section windows,
  // which clip theirs and would not paint them again.
  if (frame) RedrawWindow(frame, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  ChosenLinkProject project = GetChosenLinkProject();
  BeginLinkingInProject(project.id, project.comboIndex);
  if (frame) EnableWindow(frame, FALSE);
  BeginLink(section, selectedId, selectedPosition);
  CompleteLink(kSectionLinkItem, item.uniqueId, position);
  if (frame) EnableWindow(frame, TRUE);
  EndLinkingInProject();
}

int OpenLinkItem(LinkItemRecord* item) {
  std::string path(FixedTextView(item->path));
  if (!path.empty()) {
    auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteA(GetDesktopWindow(), "open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    if (result <= 32) {
      std::string text = LoadTextString(IDS_CANNOT_OPEN_LINK);
      char message[kLinkPathSize + 128];
      std::snprintf(message, sizeof message, text.c_str(), path.c_str());
      ShowInfo(Shell().frame, message);
    }
    return 1;
  }
  if (ShowLinkItemDialog(Shell().frame, item, kLinkDialogEdit)) {
    TheLinkItemStore().UpdateLinkItem(*item);
  }
  return 1;
}
