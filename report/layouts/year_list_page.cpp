// The year list page: a panel of rows under the year of its first row, and a corner ornament of
// a large circle with two lines that end in small circles.
#include <memory>
#include <string>

#include "report/layouts/list_pages.h"
#include "report/shell/rect_grid.h"

namespace {

constexpr double kOrnament = 0.15;

}  // namespace

// Its centre 0.15 of the width from the frame's top and right edges, the radius as much, so
// the circle touches both; the lines run to the middle of the frame.
void AddOrnament(CPageGroup& group, const CReportFrame& frame, int width) {
  const FrameRectangle& real = frame.FrameRect;
  PagePoint c{TruncateToUnit(real.right - kOrnament * width),
              TruncateToUnit(real.top + kOrnament * width)};
  int small = TruncateToUnit(width * 0.05 * kOrnament);
  group.AddField(MakeCircleField(c.x, c.y, TruncateToUnit(kOrnament * width),
                                 frame.Colors[list_slots::kPanel]));
  group.AddField(MakeLineField(c.x, c.y, c.x, TruncateToUnit((real.bottom + real.top) * 0.5), 0, 3,
                               frame.Colors[list_slots::kOrnamentLines]));
  group.AddField(MakeCircleField(c.x, TruncateToUnit((real.bottom + real.top) * 0.51), small,
                                 frame.Colors[list_slots::kOrnamentLines]));
  group.AddField(MakeLineField(c.x, c.y, TruncateToUnit((real.right + real.left) * 0.5), c.y, 0, 3,
                               frame.Colors[list_slots::kOrnamentLines]));
  group.AddField(MakeCircleField(TruncateToUnit((real.right + real.left) * 0.49), c.y, small,
                                 frame.Colors[list_slots::kOrnamentLines]));
}

int BuildYearListPage(CReportFrame& frame, const char* title, int panelFrameWidth,
                      const ListRowStyle& rows, RowDates& dates) {
  CMRect f(frame.FrameRect.Truncated());
  auto owned = std::make_unique<CPageGroup>();
  CPageGroup* group = owned.get();

  CMRect panel(f.MapRect(0.02, 0.15, 0.8, 0.98));
  group->AddFrame(panel, 0, panelFrameWidth, kBlack);
  AddOrnament(*group, frame, f.Width());
  frame.CurrentPage->AddGroup(std::move(owned));

  PageRect area = panel.InsetByHeight(0.03);
  group->AddField(MakeRectField(panel.left, panel.top, panel.right, panel.bottom,
                                frame.Colors[list_slots::kPanel], 0, 0));
  group->AddField(MakeRectField(area.left, area.top, area.right, area.bottom,
                                frame.Colors[list_slots::kRowArea], 0, 0));

  PageRect band = panel.MapRect(0, 0, 1.0, 0.03);
  auto heading = MakeTextField(title, band.left, band.top, band.right, band.bottom, kWhite,
                               kDefaultFace, TruncateToUnit(panel.Height() * 0.025), 400, 0, 0);
  heading->SetFormat(kTextSingleLine | kTextVerticalCenter | kTextCenter);
  group->AddField(std::move(heading));

  int count = FillListRows(rows, *frame.Data, *frame.CurrentPage, frame.PrinterDC, area, dates);

  std::string year = dates.FirstRowDate.FormatDate("yyyy");
  group->AddField(MakeTextFieldPt(year.c_str(), f.MapPoint(0.05, 0), f.MapPoint(0.95, 1.0),
                                  frame.Colors[list_slots::kPanel], kDefaultFace,
                                  TruncateToUnit(f.Height() * 0.15), 400, 0, 0));
  return count;
}
