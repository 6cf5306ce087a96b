/*
 * Keeps a bar's items in order and turns them into cells, hits and a help balloon position. An
 * item's index ties the steps together: LayOutButtonBar gives one cell per item, and
 * ButtonBarItemAt walks items and cells in parallel. The cells are a snapshot, so they must be
 * laid out again after Add.
 */
#include "shell/common/button_bar_items.h"

#include <cstring>

namespace {

constexpr int kBalloonMarginX = 12;
constexpr int kBalloonMarginY = 15;

void CopyName(char (&field)[kButtonBitmapNameSize], const char* name) {
  // The caller zeroes the field beforehand, so a null name leaves an empty string.
  if (!name) return;
  std::size_t length = strnlen(name, kButtonBitmapNameSize - 1);
  std::memcpy(field, name, length);
  field[length] = '\0';
}

bool IsEnabledRadio(const ButtonBarItem& item) {
  return item.kind == kButtonRadio && item.enable != kButtonDisabled;
}

}  // namespace

int ButtonBarItems::Add(const char* normal, const char* selected, const char* disabled, int kind,
                        int commandId, int helpTextId) {
  if (count() >= kButtonBarCapacity) return -1;
  ButtonBarItem item = {};
  item.kind = static_cast<std::int8_t>(kind);
  // A separator keeps zeros in its names, ids, state and enable; its kind is what the other
  // functions test.
  if (kind != kButtonSeparator) {
    CopyName(item.normalBitmap, normal);
    CopyName(item.selectedBitmap, selected);
    CopyName(item.disabledBitmap, disabled);
    item.helpTextId = helpTextId;
    item.commandId = commandId;
    item.state = kButtonNotSelected;
    item.enable = kButtonEnabled;
  }
  items_.push_back(item);
  return 1;
}

int ButtonBarItems::Select(int commandId, bool* changed) {
  *changed = false;
  int found = -1;
  // The search comes before any change, so an unknown or disabled command leaves states and
  // selected as they were. If two enabled members share a command, the first wins.
  for (int i = 0; i < count(); ++i) {
    if (IsEnabledRadio(at(i)) && at(i).commandId == commandId) {
      found = i;
      break;
    }
  }
  if (found < 0) return -1;
  for (int i = 0; i < count(); ++i) {
    // Disabled members keep whatever state they have.
    if (!IsEnabledRadio(at(i))) continue;
    std::uint8_t state = i == found ? kButtonSelected : kButtonNotSelected;
    if (at(i).state != state) *changed = true;
    at(i).state = state;
  }
  selected = found;
  return 1;
}

// The index must be valid, as it is not checked. The selected field is not updated here, unlike in
// Select.
void ButtonBarItems::SelectRadio(int index) {
  for (int i = 0; i < count(); ++i) {
    if (IsEnabledRadio(at(i))) at(i).state = kButtonNotSelected;
  }
  at(index).state = kButtonSelected;
}

int ButtonBarItems::FirstButton() const {
  for (int i = 0; i < count(); ++i) {
    if (at(i).kind != kButtonSeparator) return i;
  }
  return -1;
}

std::vector<BarRect> LayOutButtonBar(const ButtonBarItems& items, bool flushLeft, int cellWidth,
                                     int cellHeight, int clientHeight) {
  std::vector<BarRect> cells;
  int x = flushLeft ? 0 : kButtonBarIndent;
  int top = clientHeight / 2 - cellHeight / 2;
  for (int i = 0; i < items.count(); ++i) {
    if (items.at(i).kind == kButtonSeparator) {
      // The empty cell contains no point but keeps indexes aligned. With indent 10 and cells 24
      // wide, button, separator, button start at x = 10, 34 and 39.
      cells.push_back({x, top, x, top});
      x += kButtonSeparatorWidth;
    } else {
      cells.push_back({x, top, x + cellWidth, top + cellHeight});
      x += cellWidth;
    }
  }
  return cells;
}

int ButtonBarItemAt(const ButtonBarItems& items, const std::vector<BarRect>& cells, int x, int y) {
  for (int i = 0; i < items.count() && i < static_cast<int>(cells.size()); ++i) {
    if (items.at(i).kind != kButtonSeparator && cells[i].Contains(x, y)) return i;
  }
  return -1;
}

BarRect PlaceHelpBalloon(const BarRect& textRect, const BarRect& desktop) {
  BarRect r = {textRect.left - kBalloonMarginX, textRect.top - kBalloonMarginY,
               textRect.right + kBalloonMarginX, textRect.bottom + kBalloonMarginY};
  auto shiftX = [&r](int by) {
    r.left += by;
    r.right += by;
  };
  auto shiftY = [&r](int by) {
    r.top += by;
    r.bottom += by;
  };
  // The order matters for a balloon larger than the desktop: the later left and top shifts win, so
  // its upper left corner stays visible. With desktop.right 800 and r.right 807, the shift is 799
  // - 807 = -8.
  if (r.right > desktop.right - 1) shiftX(desktop.right - 1 - r.right);
  if (r.left < desktop.left + 1) shiftX(desktop.left + 1 - r.left);
  if (r.bottom > desktop.bottom - 1) shiftY(desktop.bottom - 1 - r.bottom);
  if (r.top < desktop.top + 1) shiftY(desktop.top + 1 - r.top);
  return r;
}
