/*
 * Reads, enables and focuses dialog controls by id, looking each control up afresh on every call.
 */
#include "shell/common/ui/dialog_items.h"

#include <vector>

std::string GetItemText(HWND dialog, int id, int capacity) {
  // The buffer has at least one zeroed byte, so a capacity of 0 or less gives an empty string.
  std::vector<char> text(static_cast<std::size_t>(capacity > 0 ? capacity : 1), '\0');
  GetDlgItemTextA(dialog, id, text.data(), static_cast<int>(text.size()));
  return text.data();
}

void EnableItem(HWND dialog, int id, bool enable) {
  EnableWindow(GetDlgItem(dialog, id), enable ? TRUE : FALSE);
}

void EnableItems(HWND dialog, std::initializer_list<int> ids, bool enable) {
  for (int id : ids) EnableItem(dialog, id, enable);
}

void FocusItem(HWND dialog, int id) {
  SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, id)), TRUE);
}
