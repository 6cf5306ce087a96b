// The buttons of a button bar and where they stand: one row of picture buttons, plain push
// buttons or members of one radio group, with 5-pixel separators between them. The Win32 bar
// (ui/button_bar.h) paints and clicks what these functions compute.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int kButtonBarCapacity = 50;
constexpr int kButtonBitmapNameSize = 50;  // names are at most 49 characters
constexpr int kButtonBarIndent = 10;       // first button's left edge unless flush-left
constexpr int kButtonSeparatorWidth = 5;
constexpr int kNoHelpText = -1;

enum ButtonKind : std::int8_t { kButtonPush = 0, kButtonRadio = 6, kButtonSeparator = -20 };
enum ButtonState : std::uint8_t { kButtonSelected = 3, kButtonNotSelected = 4 };
enum ButtonEnable : std::uint8_t { kButtonEnabled = 1, kButtonDisabled = 2 };

#pragma pack(push, 1)
struct ButtonBarItem {
  char normalBitmap[kButtonBitmapNameSize];
  char selectedBitmap[kButtonBitmapNameSize];
  char disabledBitmap[kButtonBitmapNameSize];
  std::int32_t helpTextId;
  std::int32_t commandId;
  std::int8_t kind;
  std::uint8_t state;
  std::uint8_t enable;
};
#pragma pack(pop)
static_assert(sizeof(ButtonBarItem) == 161);
static_assert(offsetof(ButtonBarItem, helpTextId) == 150);
static_assert(offsetof(ButtonBarItem, commandId) == 154);
static_assert(offsetof(ButtonBarItem, kind) == 158);
static_assert(offsetof(ButtonBarItem, enable) == 160);

// Right and bottom exclusive.
struct BarRect {
  int left;
  int top;
  int right;
  int bottom;
  bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

class ButtonBarItems {
 public:
  // 1, or -1 when the bar is full. A null name is not stored; names are cut to 49 characters.
  int Add(const char* normal, const char* selected, const char* disabled, int kind, int commandId,
          int helpTextId);
  // Selects the enabled radio member with the command and deselects the other enabled
  // members: 1, or -1 when there is none. changed tells whether the selection moved.
  int Select(int commandId, bool* changed);
  // After a click on a radio member: every enabled member not selected, that one selected.
  void SelectRadio(int index);

  int count() const { return static_cast<int>(items_.size()); }
  const ButtonBarItem& at(int index) const { return items_[static_cast<std::size_t>(index)]; }
  ButtonBarItem& at(int index) { return items_[static_cast<std::size_t>(index)]; }
  // The first item that is not a separator (its normal bitmap gives the cell size), or -1.
  int FirstButton() const;

  int selected = -1;  // the selected radio item, also the item last pressed

 private:
  std::vector<ButtonBarItem> items_;
};

// The cell of every item (separators get an empty one) for cells of cellWidth x cellHeight in
// a client area clientHeight high: one row, vertically centred.
std::vector<BarRect> LayOutButtonBar(const ButtonBarItems& items, bool flushLeft, int cellWidth,
                                     int cellHeight, int clientHeight);
// The button (not a separator) whose cell holds the point, or -1.
int ButtonBarItemAt(const ButtonBarItems& items, const std::vector<BarRect>& cells, int x, int y);

// The help balloon around text placed at textRect (screen coordinates): grown by 12 pixels
// left and right and 15 up and down, then shifted back inside the desktop with a 1-pixel
// margin when it sticks out (right, then left, then bottom, then top).
BarRect PlaceHelpBalloon(const BarRect& textRect, const BarRect& desktop);
