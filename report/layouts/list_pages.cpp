// The plain list page.
#include "report/layouts/list_pages.h"

#include <memory>
#include <string>

#include "report/shell/rect_grid.h"

int BuildListPage(CReportFrame& frame, const char* title, const ListRowStyle& rows,
                  RowDates& dates) {
  CMRect f(frame.FrameRect.Truncated());
  int height = f.Height();
  // On the page at once, so that it lies beneath the rows.
  auto owned = std::make_unique<CPageGroup>();
  // Taken before the move: owned is empty afterwards, while the page keeps the group alive for the
  // fields added below.
  CPageGroup* group = owned.get();
  frame.CurrentPage->AddGroup(std::move(owned));

  PageRect rowArea = f.MapRect(0.02, 0.13, 0.98, 0.98);
  PageRect at = f.MapRect(0.02, 0, 1.0, 0.1);
  auto heading =
      MakeTextField(title, at.left, at.top, at.right, at.bottom, frame.Colors[list_slots::kInk],
                    kDefaultFace, TruncateToUnit(height * 0.06), 1300, 0, 0);
  heading->SetFormat(kTextSingleLine | kTextVerticalCenter);
  group->AddField(std::move(heading));

  // Has to run before the range line is made, because it fills in the dates that line prints. If
  // no record is left to lay out, dates keeps its former values and the line shows those.
  int count = FillListRows(rows, *frame.Data, *frame.CurrentPage, frame.PrinterDC, rowArea, dates);

  std::string range = dates.FirstRowDate.FormatDate("MM.dd.yyyy");
  range += " to ";
  range += dates.LastRowDate.FormatDate("MM.dd.yyyy");
  at = f.MapRect(0.02, 0.08, 1.0, 0.2);
  auto line = MakeTextField(range.c_str(), at.left, at.top, at.right, at.bottom,
                            frame.Colors[list_slots::kInk], kDefaultFace,
                            TruncateToUnit(height * 0.03), 800, 0, 0);
  line->SetFormat(kTextSingleLine);
  group->AddField(std::move(line));
  return count;
}
