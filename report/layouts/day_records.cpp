/*
 * Gives day-based layouts their date ranges, their walk over start-ordered records and their
 * drawing helpers. A caller sorts the file with KeepStartOrder, derives midnight bounds from a
 * date, then passes them to PlaceRecordsWithin, which relies on that order both to find the range
 * by halving and to stop early. The drawing helpers build a field and hand its ownership to the
 * group.
 */
#include "report/layouts/day_records.h"

#include <algorithm>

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
  // Counts back to Monday: a Wednesday (4) takes two steps, a Sunday (1) all six.
  for (int step = 0; step < 6 && date.GetDayOfWeek() != kMonday; ++step) date.AddDays(-1);
  return date;
}

int PlaceRecordsWithin(const CDataFile& data, const CDateTime& from, const CDateTime& to, int limit,
                       const std::function<void(CDataCalendarTpl&, int)>& place) {
  // The records are in start order: the range's records follow one another from the first
  // that does not start before from.
  auto at =
      std::partition_point(data.Records.begin(), data.Records.end(),
                           [&from](const auto& record) { return record->Start.IsBefore(from); });
  // Everything before the file's first unplaced record is placed: no need to pass it again.
  auto unplaced = data.Records.begin() + static_cast<std::ptrdiff_t>(data.FirstUnplacedIndex());
  // Only ever moves forward: with the range starting at index 10, a first unplaced index of 4
  // changes nothing, while 13 skips three records.
  if (unplaced > at) at = unplaced;
  int placed = 0;
  for (; at != data.Records.end() && placed < limit; ++at) {
    CDataCalendarTpl& record = **at;
    if (!record.Start.IsBefore(to)) break;
    // Placed records can also stand after the first unplaced one; they use up neither the limit
    // nor a line number.
    if (record.IsPlaced()) continue;
    place(record, placed);
    ++placed;
  }
  return placed;
}

void KeepStartOrder(CDataFile& data) {
  auto earlier = [](const auto& a, const auto& b) { return a->IsEarlier(*b); };
  if (!data.InStartOrder()) {
    std::stable_sort(data.Records.begin(), data.Records.end(), earlier);
    data.RecordsReordered();
  }
}

void AddText(CPageGroup& group, const char* text, const PageRect& rect, ColorRef color, int height,
             int weight, unsigned format) {
  auto field = MakeTextField(text, rect.left, rect.top, rect.right, rect.bottom, color, kLayoutFace,
                             height, weight, 0, 0);
  field->SetFormat(format);
  // The move empties field, so its format has to be set before this.
  group.AddField(std::move(field));
}

void AddFill(CPageGroup& group, const PageRect& rect, ColorRef color) {
  group.AddField(MakeRectField(rect.left, rect.top, rect.right, rect.bottom, color, 0, 0));
}

void AddLine(CPageGroup& group, PagePoint from, PagePoint to, int width, ColorRef color) {
  group.AddField(MakeLineField(from.x, from.y, to.x, to.y, 0, width, color));
}

void SetPalette(CReportFrame& frame, const ColorRef* palette, int count) {
  // Slots from count onwards keep the colours they had.
  for (int slot = 0; slot < count && slot < kFrameColorCount; ++slot)
    frame.Colors[static_cast<std::size_t>(slot)] = palette[slot];
}
