// The "Links" dialog that edits a link item: its description, its path (not for a comment)
// and the link project the new link goes into.
#pragma once

#include <windows.h>

#include <cstdint>

#include "store/sections/link_item_store.h"

constexpr int kLinkDialogNew = 0;
constexpr int kLinkDialogEdit = 1;

// Runs the modal dialog on the item (its kind set). 1 after OK (the item holds the entered
// texts, the chosen project is kept), 0 after Cancel.
int ShowLinkItemDialog(HWND parent, LinkItemRecord* item, int mode);

// The link project chosen at the last OK: its id and its index in the combo box.
struct ChosenLinkProject {
  std::int32_t id = 0;
  int comboIndex = 0;
};
ChosenLinkProject GetChosenLinkProject();
