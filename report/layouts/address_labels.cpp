// Address labels (four lines each, three across and eight down) and the two-column contact list.
#include <algorithm>
#include <memory>
#include <string>

#include "report/layouts/address_pages.h"
#include "report/shell/rect_grid.h"

namespace {

constexpr int kTitlePosition = 0;
constexpr int kCompanyPosition = 13;
constexpr int kLastListedPosition = 39;
// A list line is this fraction of the column's height; a name band twice as much.
constexpr double kListLine = 0.015;

const char* ValueAt(const CDataCalendarTpl& record, int position) {
  const char* value = record.GetValue(position);
  return value ? value : "";
}

void AddText(CPageGroup& group, const CReportFrame& frame, const std::string& text,
             const PageRect& at, int fontHeight, unsigned format) {
  auto field = MakeTextField(text.c_str(), at.left, at.top, at.right, at.bottom,
                             frame.Colors[kAddressInk], kDefaultFace, fontHeight, 400, 0, 0);
  field->SetFormat(format);
  group.AddField(std::move(field));
}

// The first record not placed yet, placeholders of an empty file marked placed on the way.
CDataCalendarTpl* NextContact(CDataFile& data) {
  for (CDataCalendarTpl* record = data.FirstUnplaced(); record; record = data.FirstUnplaced()) {
    if (!record->IsVoid()) return record;
    record->SetPlaced();
  }
  return nullptr;
}

// Title and name; company; street; city, state, zip and country. A contact without a name
// still gets its label, with what it has.
int FillLabel(CReportFrame& frame, bool work, CPageGroup& group, CMRect cell) {
  cell.SetMargins(0.05, 0.1, 0.1, 0.05);
  cell.SetGaps(0.01, 0.01);
  cell.SetGrid(1, 4);
  CDataCalendarTpl* record = NextContact(*frame.Data);
  if (record == nullptr) return 0;
  record->SetPlaced();
  int street = work ? 14 : 2;
  const int place[4] = {work ? 15 : 3, work ? 16 : 4, work ? 18 : 6, work ? 17 : 5};
  std::string lines[4] = {
      std::string(ValueAt(*record, kTitlePosition)) + " " + ValueAt(*record, kNamePosition),
      ValueAt(*record, kCompanyPosition),
      ValueAt(*record, street),
      std::string(ValueAt(*record, place[0])) + " " + ValueAt(*record, place[1]) + " " +
          ValueAt(*record, place[2]) + " " + ValueAt(*record, place[3]),
  };
  for (int k = 0; k < 4; ++k) {
    CMRect line = cell.GetCell(0, k);
    AddText(group, frame, lines[k], line, TruncateToUnit(line.Height() * 0.6), 0);
  }
  return 1;
}

// One contact's block at y (a fraction of the column's height) in the group: the name on a
// band, a line per filled field, a blank line. 0 with the contact left unplaced when the block
// would end below the column; a contact without a name gets no band.
int FillListBlock(CReportFrame& frame, CPageGroup& group, const CMRect& column, double& y) {
  CDataCalendarTpl* record = NextContact(*frame.Data);
  if (record == nullptr) return 0;
  for (int k = kNamePosition; k <= kLastListedPosition; ++k) {
    if (y > 1.0) return 0;
    const char* value = record->GetValue(k);
    const char* name = frame.Data->GetFieldName(k);
    if (value == nullptr || name == nullptr || std::string(name) == kPictureFieldName ||
        *value == '\0')
      continue;
    if (k == kNamePosition) {
      CMRect band(column.MapRect(0, y, 1.0, y + 2 * kListLine));
      y += 2 * kListLine;
      AddText(group, frame, value, band.MapRect(0.05, 0, 1.0, 1.0),
              TruncateToUnit(0.9 * band.Height()), kTextSingleLine | kTextVerticalCenter);
      group.AddField(MakeRectField(band.left, band.top, band.right, band.bottom,
                                   frame.Colors[kCardPanel], 0, 0));
    } else {
      CMRect line(column.MapRect(0, y, 1.0, y + kListLine));
      y += kListLine;
      int fontHeight = TruncateToUnit(0.9 * line.Height());
      AddText(group, frame, name, line.MapRect(0.05, 0, 0.3, 1.0), fontHeight,
              kTextSingleLine | kTextVerticalCenter);
      AddText(group, frame, value, line.MapRect(0.35, 0, 1.0, 1.0), fontHeight,
              kTextSingleLine | kTextVerticalCenter);
    }
  }
  y += kListLine;  // the blank line that closes the block
  if (y > 1.0) return 0;
  record->SetPlaced();
  return 1;
}

}  // namespace

void PlaceVoidRecords(CDataFile& data) {
  if (data.VoidCount() == 0) return;  // known without a pass: the rule for any real data
  for (const auto& record : data.Records)
    if (record->IsVoid()) record->SetPlaced();
}

int BuildAddressLabelPage(CReportFrame& frame, bool work, const char* heading) {
  auto group = std::make_unique<CPageGroup>();
  CMRect r0(frame.FrameRect.Truncated());
  CMRect r1(r0.MapRect(0.02, 0.02, 0.98, 0.98));
  AddText(*group, frame, heading, r1, TruncateToUnit(0.04 * r1.Height()), 0);
  CMRect labels(r1.MapRect(0, 0.05, 1.0, 1.0));
  labels.SetGaps(0.01, 0.01);
  labels.SetGrid(3, 8);
  int count = 0;
  for (int row = 0; row < 8; ++row)
    for (int column = 0; column < 3; ++column)
      count += FillLabel(frame, work, *group, labels.GetCell(column, row));
  frame.CurrentPage->AddGroup(std::move(group));
  return count;
}

int BuildAddressListPage(CReportFrame& frame) {
  auto owned = std::make_unique<CPageGroup>();
  CMRect r0(frame.FrameRect.Truncated());
  const CMRect columns[2] = {CMRect(r0.MapRect(0.02, 0.12, 0.5, 0.98)),
                             CMRect(r0.MapRect(0.52, 0.12, 0.98, 0.98))};
  double y[2] = {0, 0};
  AddText(*owned, frame, "Address Book", r0, TruncateToUnit(0.1 * r0.Height()), 0);
  frame.CurrentPage->AddGroup(std::move(owned));

  // Contacts in pairs, the first of each pair on the left; the next pair starts below the
  // longer block. The first block that does not fit ends the page.
  int count = 0;
  while (y[0] <= 1.0) {
    for (int c = 0; c < 2; ++c) {
      auto block = std::make_unique<CPageGroup>();
      if (FillListBlock(frame, *block, columns[c], y[c]) != 1) {
        y[0] = 1.1;
        break;
      }
      ++count;
      frame.CurrentPage->AddGroup(std::move(block));
    }
    y[0] = y[1] = std::max(y[0], y[1]);
  }
  return count;
}
