/*
 * Builds the frame's tool bar from a fixed button table and adapts it to the section shown and to
 * the selection. Changes read a button's item, alter it and write it back, then repaint the bar.
 * The link commands' flag lives beside the bar and is switched along with the section and the
 * record buttons.
 */
#include "shell/frame/ui/main_tool_bar.h"

#include "shell/frame/tool_bar_sets.h"

namespace {

bool g_linkCommandsEnabled = false;

void InvalidateBar(MainToolBar* toolBar) {
  if (toolBar->window()) InvalidateRect(toolBar->window(), nullptr, FALSE);
}

}  // namespace

LRESULT MainToolBar::OnCommand(WPARAM wParam, LPARAM) {
  // Posted, not sent, so the frame acts on the command after the bar has finished with the click.
  PostMessageA(GetParent(window()), WM_COMMAND, LOWORD(wParam), 0);
  return 0;
}

MainToolBar* CreateMainToolBar(HWND frame, HINSTANCE instance) {
  auto* toolBar = new MainToolBar(instance);
  if (!toolBar->Create(frame)) {
    delete toolBar;
    return nullptr;
  }
  toolBar->SetFont("MS Sans Serif", -11, FW_NORMAL);
  AddToolbarButtons(toolBar);
  toolBar->Place(kToolBarLeft, 0);
  return toolBar;
}

void AddToolbarButtons(MainToolBar* toolBar) {
  for (const ToolButton& button : kToolButtons) {
    toolBar->AddItem(button.iconId, button.disabledIconId, button.labelId, button.itemId,
                     button.tooltipId, 0, 0, 0);
    IconBarItem item;
    // A command of -1 marks a button whose command comes later from SetToolbarForView.
    if (button.command != -1 && toolBar->GetItem(button.itemId, &item)) {
      item.command = button.command;
      toolBar->SetItem(button.itemId, item);
    }
  }
}

void SetToolbarForView(int sectionCode, MainToolBar* toolBar) {
  // Comes before the null check, so a section change clears the flag even without a tool bar.
  SetLinkCommandsEnabled(0);
  if (!toolBar) return;
  const ToolbarSet& set = GetToolbarSet(sectionCode);
  for (int i = 0; i < kToolSectionButtons; ++i) {
    // Button i of the table is paired with change i of the section's set, so both must keep the
    // same order.
    std::uint32_t id = kToolButtons[i].itemId;
    IconBarItem item;
    if (!toolBar->GetItem(id, &item)) continue;
    const ToolButtonChange& change = set.buttons[i];
    item.tooltipId = change.tooltipId;
    // A keep marker leaves what the previous section set, while the tooltip is replaced in either
    // case.
    if (change.command != kKeepCommand) item.command = change.command;
    if (change.state != kKeepState) item.state = static_cast<std::uint32_t>(change.state);
    toolBar->SetItem(id, item);
  }
  InvalidateBar(toolBar);
}

void EnableRecordButtons(MainToolBar* toolBar, int state) {
  if (!toolBar) return;
  IconBarItem edit, remove;
  // One differing button is enough to rewrite both: with Edit enabled and Delete disabled,
  // enabling finds Delete different and sets the pair.
  if (toolBar->GetItem(kToolEdit, &edit) && toolBar->GetItem(kToolDelete, &remove) &&
      (edit.state != static_cast<std::uint32_t>(state) ||
       remove.state != static_cast<std::uint32_t>(state))) {
    edit.state = remove.state = static_cast<std::uint32_t>(state);
    toolBar->SetItem(kToolEdit, edit);
    toolBar->SetItem(kToolDelete, remove);
    InvalidateBar(toolBar);
  }
  SetLinkCommandsEnabled(state == static_cast<int>(kIconBarEnabled) ? 1 : 0);
}

// Unlike EnableRecordButtons, this leaves the link commands' flag alone.
void EnableEditButton(MainToolBar* toolBar, int state) {
  if (!toolBar) return;
  IconBarItem edit;
  if (!toolBar->GetItem(kToolEdit, &edit) || edit.state == static_cast<std::uint32_t>(state)) {
    return;
  }
  edit.state = static_cast<std::uint32_t>(state);
  toolBar->SetItem(kToolEdit, edit);
  InvalidateBar(toolBar);
}

// The result is 1 whatever the flag was before; it does not tell the earlier state.
int SetLinkCommandsEnabled(int enabled) {
  g_linkCommandsEnabled = enabled != 0;
  return 1;
}

bool AreLinkCommandsEnabled() {
  return g_linkCommandsEnabled;
}
