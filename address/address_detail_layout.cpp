/*
 * Turns a group's field slots and an optional contact into a top-to-bottom list of rows whose
 * rectangles are fixed. LayoutDetailCard walks the display positions with a running y, asks
 * DetailFieldAt which field stands there and takes text heights from the DetailMeasure it is
 * given, so nothing here draws. DetailCardHeight works on the finished rows and must get the same
 * scrollTop they were laid out with. FitThumbnail sizes a picture for the heading's box
 * separately.
 */
#include "address/address_detail_layout.h"

#include <algorithm>
#include <cstring>

#include "address/address_card_text.h"
#include "address/field_order.h"

namespace {

constexpr int kTop = 5;
constexpr int kSectionLeft = 10;
constexpr int kSectionRightMargin = 20;
constexpr int kIconInset = 52;
constexpr int kThumbnailWidth = kDetailDividerX - 12;

// The length is bounded by the field size, so a value that fills its field with no terminating
// zero is still read correctly.
std::string FieldText(const AddressRecord& record, int field) {
  const char* text = record.fields[field];
  return std::string(text, strnlen(text, kAddressFieldSize));
}

std::string SlotName(const AddressGroup& group, int slot) {
  const char* name = group.slots[slot].name;
  return std::string(name, strnlen(name, kGroupNameSize));
}

// The group heading that follows display position p (Home after 1, Work after 11,
// User-defined after 23); -1 after any other.
int SectionAfter(int p) {
  switch (p) {
    case 1:
      return 0;
    case 11:
      return 1;
    case 23:
      return 2;
  }
  return -1;
}

// Stacks half a label row of space, the heading text, the rule and the icon strip. With label
// height 13, section height 15, icon height 16 and y = 100, the text starts at 107, the rule lies
// at 123 and the value box ends at 141. The caller continues two pixels below that.
DetailRow SectionRow(int section, int y, int right, const DetailMeasure& m) {
  const int rowHeight = m.LabelHeight("W") + 1;
  const int textTop = y + rowHeight / 2;
  const int rule = textTop + m.SectionHeight() + 1;
  DetailRow row{DetailRowKind::kSection, -1, section, "", "", {}, {}, {}};
  row.labelBox = {kSectionLeft, textTop, right - kSectionRightMargin, rule};
  row.valueBox = {kSectionLeft, rule, right - kSectionRightMargin, rule + 2 + m.IconHeight()};
  row.pictureBox = {right - kIconInset, rule + 2, right - kIconInset + m.IconHeight(),
                    rule + 2 + m.IconHeight()};
  return row;
}

}  // namespace

int DetailFieldAt(int p, int fieldOrderGroup) {
  // Position 1, the name, is refused here; LayoutDetailCard handles it itself.
  if (p < 2 || p >= kAddressFieldCount) return -1;
  if (p < kFirstUserField) {
    switch (p) {  // Zip/Postal Code before Country, at home and at work
      case 5:
        return 6;
      case 6:
        return 5;
      case 17:
        return 18;
      case 18:
        return 17;
    }
    return p;
  }
  return fieldOrderGroup < 0 ? p : FindFieldAtPosition(fieldOrderGroup, p);
}

std::string DetailLabel(const char* slotName) {
  std::string label(slotName, strnlen(slotName, kGroupNameSize));
  // Only the three characters of the mark go, so "(H) City" becomes " City". Other text in
  // parentheses is kept.
  if (label.size() >= 3 && label[0] == '(' && label[2] == ')' &&
      (label[1] == 'G' || label[1] == 'H' || label[1] == 'W')) {
    label.erase(0, 3);
  }
  return label;
}

std::vector<DetailRow> LayoutDetailCard(const AddressGroup& group, int fieldOrderGroup,
                                        const AddressRecord* record, bool hasPicture, int right,
                                        int scrollTop, const DetailMeasure& m) {
  std::vector<DetailRow> rows;
  int y = kTop - scrollTop;
  // Slot p's name only tells whether the group has more than p fields; in the user part the field
  // shown at p may be another one. The first nameless slot ends the card.
  for (int p = 1; p < kAddressFieldCount && group.slots[p].name[0] != '\0'; ++p) {
    if (p == 1 && record) {
      DetailRow name{DetailRowKind::kName, 1, -1, "", AddressFullName(*record), {}, {}, {}};
      // An empty text is measured as a blank so that the row keeps the height of a line.
      const int height = m.NameHeight(name.value.empty() ? " " : name.value);
      const int box = height + (hasPicture ? 20 : 0);
      name.valueBox = {kDetailValueLeft, y, right, y + box};
      name.pictureBox = {0, y, kDetailDividerX, y + box};
      rows.push_back(name);
      y += box;
    } else {
      const int field = p == 1 ? 1 : DetailFieldAt(p, fieldOrderGroup);
      // Only positions from 24 on can give -1, so this skip never loses a group heading, the last
      // of which follows position 23.
      if (field < 0) continue;
      DetailRow row{
          record ? DetailRowKind::kField : DetailRowKind::kLabel, field, -1, "", "", {}, {}, {}};
      // User field names are shown as stored, without taking a leading mark off.
      row.label =
          p >= kFirstUserField ? SlotName(group, field) : DetailLabel(group.slots[field].name);
      int height;
      if (record) {
        row.value = FieldText(*record, field);
        // The extra pixel is the gap between rows: y advances by height, while the boxes end at
        // height - 1.
        height = m.ValueHeight(row.value.empty() ? " " : row.value, right - kDetailValueLeft) + 1;
        row.valueBox = {kDetailValueLeft, y, right, y + height - 1};
      } else {
        height = m.LabelHeight(row.label) + 1;
      }
      row.labelBox = {0, y, kDetailLabelRight, y + height - 1};
      rows.push_back(row);
      y += height;
    }
    const int section = SectionAfter(p);
    if (section >= 0) {
      rows.push_back(SectionRow(section, y, right, m));
      y = rows.back().valueBox.bottom + 2;
    }
  }
  return rows;
}

int DetailCardHeight(const std::vector<DetailRow>& rows, int scrollTop) {
  int bottom = kTop - scrollTop;
  for (const DetailRow& row : rows) {
    // Which box reaches lowest depends on the row's kind, so the three bottoms are compared.
    bottom = std::max({bottom, row.labelBox.bottom, row.valueBox.bottom, row.pictureBox.bottom});
  }
  return bottom - (kTop - scrollTop);
}

ThumbnailSize FitThumbnail(int width, int height, int boxHeight) {
  // Two pixels of the box stay free. A box too low for that, or a picture without size, gives 0 x
  // 0.
  const int availableHeight = boxHeight - 2;
  if (width <= 0 || height <= 0 || availableHeight <= 0) return {0, 0};
  ThumbnailSize size;
  // A wide picture starts at full width and narrows until its height fits: 200 x 100 in a box of
  // 40 starts as 90 x 45 and ends as 77 x 38. A tall or square one starts at full height and
  // shrinks until it is at most 90 wide.
  if (width > height) {
    size.width = kThumbnailWidth;
    size.height = height * size.width / width;
    while (size.height > availableHeight && size.width > 0) {
      --size.width;
      size.height = height * size.width / width;
    }
  } else {
    size.height = availableHeight;
    size.width = width * size.height / height;
    while (size.width > kThumbnailWidth && size.height > 0) {
      --size.height;
      size.width = width * size.height / height;
    }
  }
  return size;
}
