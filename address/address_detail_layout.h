// The rows of the detail card in the address window's right pane: which field stands at which
// display position, and where each label, value and group heading lies. Painting and the link
// hit tests both take their rectangles from LayoutDetailCard, so they always agree.
#pragma once

#include <string>
#include <vector>

#include "address/address_groups.h"
#include "address/address_record.h"

constexpr int kDetailLabelRight = 97;
constexpr int kDetailValueLeft = 106;
constexpr int kDetailDividerX = 102;

// The record field shown at display position p (2..39) of a group, -1 for none: slots 2..23
// with Zip/Postal Code (6, 18) before Country (5, 17), the user fields (p >= 24) in the group's
// field order (fieldOrderGroup 0..5; -1 for the built-in group, which shows slot p itself).
int DetailFieldAt(int p, int fieldOrderGroup);
// A slot's name as a label: "(G)", "(H)" and "(W)" in front are left out (the blank stays).
std::string DetailLabel(const char* slotName);

// Text measures of the fonts the pane draws with.
class DetailMeasure {
 public:
  virtual ~DetailMeasure() = default;
  virtual int LabelHeight(const std::string& text) const = 0;             // one line
  virtual int ValueHeight(const std::string& text, int width) const = 0;  // word-wrapped
  virtual int NameHeight(const std::string& text) const = 0;  // the heading's font, one line
  virtual int SectionHeight() const = 0;  // a group heading's text ("Home", "Work", ...)
  virtual int IconHeight() const = 0;     // a group heading's icon
};

enum class DetailRowKind { kName, kLabel, kField, kSection };

struct DetailBox {
  int left, top, right, bottom;
};

struct DetailRow {
  DetailRowKind kind;
  int field;             // the record field shown (kName: 1; kSection: -1)
  int section;           // kSection: 0 "Home", 1 "Work", 2 "User-defined"
  std::string label;     // kLabel, kField
  std::string value;     // kName: "Title Name"; kField: the value ("" as given)
  DetailBox labelBox;    // kLabel, kField; kSection: the heading text
  DetailBox valueBox;    // kField, kName (the heading's text box); kSection: the rule (top = y)
  DetailBox pictureBox;  // kName: where the thumbnail may go
};

// The rows of group's card: with a record, the record card (heading with the name, then one
// row per field), without, the label card (labels only). Rows start at y = 5 - scrollTop;
// right is the pane's width. hasPicture makes the heading 20 pixels taller.
std::vector<DetailRow> LayoutDetailCard(const AddressGroup& group, int fieldOrderGroup,
                                        const AddressRecord* record, bool hasPicture, int right,
                                        int scrollTop, const DetailMeasure& measure);
// The height of everything the rows take, from the first row's top.
int DetailCardHeight(const std::vector<DetailRow>& rows, int scrollTop);

// A picture of width x height fitted into the heading's box of boxHeight at the card's left:
// 90 pixels wide at most and boxHeight - 2 high, keeping its proportions.
struct ThumbnailSize {
  int width, height;
};
ThumbnailSize FitThumbnail(int width, int height, int boxHeight);
