#include "report/layouts/day_records.h"

namespace {

constexpr int kMonday = 2;  // GetDayOfWeek: 1 is Sunday

}  // namespace

CDateTime DayStart(CDateTime date) {
  date.SetTime(0, 0, 0);
  return date;
}

CDateTime NextDay(CDateTime date) {
  date = DayStart(date);
  date.AddDays(1);
  return date;
}

CDateTime WeekMonday(CDateTime date) {
  date = DayStart(date);
  for (int step = 0; step < 6 && date.GetDayOfWeek() != kMonday; ++step) date.AddDays(-1);
  return date;
}

int PlaceRecordsWithin(const CDataFile& data, const CDateTime& from, const CDateTime& to, int limit,
                       const std::function<void(CDataCalendarTpl&, int)>& place) {
  int placed = 0;
  for (int i = 0; i < data.GetRecordCount() && placed < limit; ++i) {
    CDataCalendarTpl* record = data.GetRecord(i);
    if (!record || record->IsPlaced() || !record->StartsWithin(from, to, 1, 0)) continue;
    place(*record, placed);
    ++placed;
  }
  return placed;
}

void AddText(CPageGroup& group, const char* text, const PageRect& rect, ColorRef color, int height,
             int weight, unsigned format) {
  auto field = MakeTextField(text, rect.left, rect.top, rect.right, rect.bottom, color, kLayoutFace,
                             height, weight, 0, 0);
  field->SetFormat(format);
  group.AddField(std::move(field));
}

void AddFill(CPageGroup& group, const PageRect& rect, ColorRef color) {
  group.AddField(MakeRectField(rect.left, rect.top, rect.right, rect.bottom, color, 0, 0));
}

void AddLine(CPageGroup& group, PagePoint from, PagePoint to, int width, ColorRef color) {
  group.AddField(MakeLineField(from.x, from.y, to.x, to.y, 0, width, color));
}

void SetPalette(CReportFrame& frame, const ColorRef* palette, int count) {
  for (int slot = 0; slot < count && slot < kFrameColorCount; ++slot)
    frame.Colors[static_cast<std::size_t>(slot)] = palette[slot];
}
