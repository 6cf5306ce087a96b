// Address cards: a left panel with the picture, the name and the address lines, a right panel
// with five contact rows, each card one cell of a column of cards.
#include <memory>
#include <string>

#include "report/layouts/address_pages.h"
#include "report/shell/picture_field.h"
#include "report/shell/rect_grid.h"

namespace {

struct CardLine {
  const char* caption;
  // Index of the value in the record. It does not follow the order on the card: the zip at 18 is
  // shown above the country at 17.
  int position;
};

// Address lines of the left panel: caption rows from top to bottom, the value down to valueBottom.
struct AddressLine {
  CardLine line;
  // Fractions of the panel's height. The street's value runs from 0.3 to 0.5, twice as high as its
  // caption; in the other lines both end together.
  double top, bottom, valueBottom;
};

struct CardHalf {
  AddressLine address[5];
  CardLine rows[5];
};

constexpr CardHalf kWorkHalf = {
    {{{"Work Address:", 14}, 0.3, 0.4, 0.5},
     {{"Work City:", 15}, 0.5, 0.6, 0.6},
     {{"Work State:", 16}, 0.6, 0.7, 0.7},
     {{"Work Zip:", 18}, 0.7, 0.8, 0.8},
     {{"Work Country:", 17}, 0.8, 0.9, 0.9}},
    {{"Work Phone:", 20},
     {"Work E-mail:", 19},
     {"Work fax:", 21},
     {"Work mobile:", 22},
     {"Work Web:", 23}},
};
constexpr CardHalf kHomeHalf = {
    {{{"Home Address:", 2}, 0.3, 0.4, 0.5},
     {{"Home City:", 3}, 0.5, 0.6, 0.6},
     {{"Home State:", 4}, 0.6, 0.7, 0.7},
     {{"Home Zip:", 6}, 0.7, 0.8, 0.8},
     {{"Home Country:", 5}, 0.8, 0.9, 0.9}},
    {{"Home Phone:", 8},
     {"Home E-mail:", 7},
     {"Home fax:", 9},
     {"Home mobile:", 10},
     {"Home Web:", 11}},
};

// Draws the parts of one card into a group. It holds only references, so it must not outlive the
// group, frame and record it was made from.
struct Card {
  CPageGroup& group;
  const CReportFrame& frame;
  const CDataFile& data;
  const CDataCalendarTpl& record;

  // A missing value becomes an empty string, so the text fields are never given null from here.
  const char* Value(int position) const {
    const char* value = record.GetValue(position);
    return value ? value : "";
  }
  // The font height follows the box: one 100 units high with a factor of 0.9 asks for 90. The
  // format has to be set before the field is moved into the group, since the pointer is empty
  // afterwards.
  void Text(const char* text, const PageRect& at, double fontFactor, unsigned format) {
    auto field =
        MakeTextField(text, at.left, at.top, at.right, at.bottom, frame.Colors[kAddressInk],
                      kDefaultFace, TruncateToUnit(at.Height() * fontFactor), 400, 0, 0);
    field->SetFormat(format);
    group.AddField(std::move(field));
  }
  void Fill(const PageRect& at, ColorRef color) {
    group.AddField(MakeRectField(at.left, at.top, at.right, at.bottom, color, 0, 0));
  }

  // The contact's picture, when the file has a picture field: drawn fitted at the panel's right.
  void Picture(const CMRect& panel) {
    // The field is found by its name, not by a fixed position. The null test comes first because a
    // std::string cannot be built from null.
    for (int i = 0; i < record.ValueCount(); ++i) {
      const char* name = data.GetFieldName(i);
      if (name == nullptr || std::string(name) != kPictureFieldName) continue;
      group.AddField(
          MakeBitmapField(panel.MapRect(0.7, 0.1, 0.98, 0.9), record.GetValue(i), kFitTopLeft));
    }
  }

  void AddressLines(const CMRect& panel, const CardHalf& half) {
    for (int i = 0; i < 5; ++i) {
      const AddressLine& a = half.address[i];
      Text(a.line.caption, panel.MapRect(0.02, a.top, 0.25, a.bottom), 0.9, 0);
      // Values end at 0.65 of the width, clear of the picture that starts at 0.7. The street's box
      // is 0.2 high and 0.45 of that is 0.09, the same as 0.9 of the 0.1 that the other lines
      // have.
      PageRect value = panel.MapRect(0.25, a.top, 0.65, a.valueBottom);
      // The street spans two lines at about the others' size.
      if (i == 0)
        Text(Value(a.line.position), value, 0.45, kTextWordBreak);
      else
        Text(Value(a.line.position), value, 0.9, 0);
    }
  }

  // Five rows of caption box and value, lines between them; the fonts sized by row 0.
  void ContactRows(const CMRect& panel, const CardHalf& half, ColorRef boxColor,
                   bool indentFirstCaption) {
    // A copy, because the grid is set on it and the panel is const.
    CMRect rows(panel);
    rows.SetGrid(1, 5);
    // Measured once, so that all five rows share one size even if their cells differ by a unit.
    // With rows 100 high the font is 40.
    int fontHeight = TruncateToUnit(rows.GetCell(0, 0).Height() * 0.4);
    for (int r = 0; r < 5; ++r) {
      CMRect row = rows.GetCell(0, r);
      CMRect box(row.MapRect(0, 0, 0.2, 1.0));
      Fill(box, boxColor);
      CMRect caption(box.MapRect(0.1, 0.05, 1.0, 0.95));
      if (r == 0 && indentFirstCaption) caption = CMRect(caption.MapRect(0.05, 0, 1.0, 1.0));
      RowText(half.rows[r].caption, caption, fontHeight, kTextWordBreak);
      CMRect valueBox(row.MapRect(0.2, 0, 1.0, 1.0));
      RowText(Value(half.rows[r].position), valueBox.MapRect(0.05, 0, 1.0, 1.0), fontHeight,
              kTextSingleLine | kTextVerticalCenter);
      // Four lines part five rows; the lower edge of the last one is left to the frame that
      // FillCard adds.
      if (r < 4) {
        PagePoint from = row.MapPoint(0, 1.0), to = row.MapPoint(1.0, 1.0);
        group.AddField(MakeLineField(from.x, from.y, to.x, to.y, 0, 2, frame.Colors[kRowLines]));
      }
    }
  }
  // Unlike Text, takes a finished font height, as the rows must not each work out their own.
  void RowText(const char* text, const PageRect& at, int fontHeight, unsigned format) {
    auto field = MakeTextField(text, at.left, at.top, at.right, at.bottom,
                               frame.Colors[kAddressInk], kDefaultFace, fontHeight, 400, 0, 0);
    field->SetFormat(format);
    group.AddField(std::move(field));
  }
};

// Puts the first unplaced record into the cell and returns 1, or returns 0 and draws nothing when
// none is left. SetPlaced is what moves the work on: without it the next cell would show the same
// contact again.
int FillCard(CReportFrame& frame, CardKind kind, CPageGroup& group, const CMRect& cell) {
  CDataCalendarTpl* record = frame.Data->FirstUnplaced();
  if (record == nullptr) return 0;
  Card card{group, frame, *frame.Data, *record};
  if (kind == CardKind::kBoth) {
    record->SetPlaced();
    // The left panel ends at 0.65 of the width and the rows begin at 0.66, which leaves a narrow
    // gap. The home half takes the upper 0.5 of the cell.
    CMRect home(cell.MapRect(0, 0, 0.65, 0.5)), homeRows(cell.MapRect(0.66, 0, 1.0, 0.5));
    card.Fill(home, frame.Colors[kCardPanel]);
    card.Picture(home);
    card.Text(card.Value(kNamePosition), home.MapRect(0.02, 0.02, 0.65, 0.3), 0.8, 0);
    card.AddressLines(home, kHomeHalf);
    card.ContactRows(homeRows, kHomeHalf, frame.Colors[kCardPanel], true);
    // The work half has no name and no picture: the top of its panel stays empty.
    CMRect work(cell.MapRect(0, 0.5, 0.65, 1.0)), workRows(cell.MapRect(0.66, 0.5, 1.0, 1.0));
    card.Fill(work, frame.Colors[kWorkHalfPanel]);
    card.AddressLines(work, kWorkHalf);
    card.ContactRows(workRows, kWorkHalf, frame.Colors[kWorkHalfPanel], false);
    // Each frame spans the full height of the cell, so the two halves read as one card.
    group.AddFrame(cell.MapRect(0, 0, 0.65, 1.0), 0, 1, kBlack);
    group.AddFrame(cell.MapRect(0.66, 0, 1.0, 1.0), 0, 1, kBlack);
    return 1;
  }
  // Both halves together have returned above, so whatever is not work is home here.
  const CardHalf& half = kind == CardKind::kWork ? kWorkHalf : kHomeHalf;
  CMRect panel(cell.MapRect(0, 0, 0.65, 1.0)), rows(cell.MapRect(0.66, 0, 1.0, 1.0));
  group.AddFrame(panel, 0, 1, kBlack);
  card.Fill(panel, frame.Colors[kCardPanel]);
  group.AddFrame(rows, 0, 1, kBlack);
  record->SetPlaced();
  card.Picture(panel);
  card.Text(card.Value(kNamePosition), panel.MapRect(0.02, 0.02, 0.65, 0.3), 0.8, 0);
  card.AddressLines(panel, half);
  card.ContactRows(rows, half, frame.Colors[kCardPanel], false);
  return 1;
}

}  // namespace

// Returns the number of contacts placed. With no records left the page still gets its heading,
// frame and bars, and the result is 0.
int BuildAddressCardPage(CReportFrame& frame, CardKind kind, const char* heading) {
  auto group = std::make_unique<CPageGroup>();
  CMRect r0(frame.FrameRect.Truncated());
  CMRect r1(r0.MapRect(0.02, 0.02, 0.98, 0.98));
  CMRect r2(r1.MapRect(0, 0.1, 1.0, 1.0));
  // Width over height turns a fraction of the width into one of the height, so that the bars look
  // equally thick both ways. With r1 1000 by 500, k is 2: the upright bars are 0.02 * 1000 = 20
  // wide, the flat ones 0.02 * 2 * 450 = 18 high.
  double k = static_cast<double>(r1.Width()) / r1.Height();
  CMRect r3(r2.MapRect(0.02, 0.02 * k, 0.98, 1.0));
  CMRect r4(r3.MapRect(0.01, 0.01, 0.99, 0.99));

  group->AddFrame(r3, 0, 1, kBlack);
  group->AddField(MakeTextField(heading, r1.left, r1.top, r1.right, r1.bottom,
                                frame.Colors[kAddressInk], kDefaultFace,
                                TruncateToUnit(0.08 * r1.Height()), 400, 0, 0));
  // Two angles of bars that hug the card area's top corners from outside.
  const PageRect bars[] = {r2.MapRect(0, 0, 0.1, 0.02 * k), r2.MapRect(0, 0, 0.02, 0.1 * k),
                           r2.MapRect(0.9, 0, 1.0, 0.02 * k), r2.MapRect(0.98, 0, 1.0, 0.1 * k)};
  for (const PageRect& bar : bars)
    group->AddField(
        MakeRectField(bar.left, bar.top, bar.right, bar.bottom, frame.Colors[kCornerBars], 0, 0));

  // A card with both halves stacks two panels, so fewer fit on the page.
  int cards = kind == CardKind::kBoth ? 3 : 5;
  r4.SetGaps(0.01, 0.01);
  r4.SetGrid(1, cards);
  int count = 0;
  // Filled from the top down; once the records run out the remaining calls add 0 and their cells
  // stay empty.
  for (int r = 0; r < cards; ++r) count += FillCard(frame, kind, *group, r4.GetCell(0, r));
  // The page takes over the group here, so nothing can be added through this pointer afterwards.
  frame.CurrentPage->AddGroup(std::move(group));
  return count;
}
