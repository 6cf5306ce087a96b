// What the week and month pages share: the Monday that starts a date's week, the day ranges
// records are sorted into, the walk that places a range's unplaced records one line each, and
// small helpers for the fields they draw.
#pragma once

#include <functional>

#include "report/shell/data_file.h"
#include "report/shell/date_time.h"
#include "report/shell/page_model.h"
#include "report/shell/rect_grid.h"
#include "report/shell/report_frame.h"

constexpr const char kLayoutFace[] = "Times New Roman";

// The Monday 00:00:00 of the week that holds the date (weeks run Monday to Monday). At most six
// steps back, whatever the date's fields hold.
CDateTime WeekMonday(CDateTime date);
// The date at 00:00:00 and the next day at 00:00:00.
CDateTime DayStart(CDateTime date);
CDateTime NextDay(CDateTime date);

// Walks the file's records in start order and hands each unplaced one that starts at or after
// from and before to, with the number handed so far, to place; stops after limit of them.
// Returns how many were handed (place is expected to place them). The file must be in start
// order (KeepStartOrder).
int PlaceRecordsWithin(const CDataFile& data, const CDateTime& from, const CDateTime& to, int limit,
                       const std::function<void(CDataCalendarTpl&, int)>& place);

// Sorts the records by start (stably) unless they already are, as the print-data reader leaves
// them: the day walks rely on it.
void KeepStartOrder(CDataFile& data);

// The frame rectangle with every edge truncated to a whole unit.
inline CMRect FrameRectOf(const CReportFrame& frame) {
  return CMRect(frame.FrameRect.Truncated());
}

// The palette's colour in a slot (Colors[slot]).
inline ColorRef PaletteColor(const CReportFrame& frame, int slot) {
  return frame.Colors[static_cast<std::size_t>(slot)];
}

// A fraction of a height, truncated: the layouts' font heights.
inline int TruncatedHeight(double fraction, int height) {
  return TruncateToUnit(fraction * height);
}

// A text field in the layouts' face, neither italic nor underlined.
void AddText(CPageGroup& group, const char* text, const PageRect& rect, ColorRef color, int height,
             int weight, unsigned format);
// A rectangle filled with a solid brush.
void AddFill(CPageGroup& group, const PageRect& rect, ColorRef color);
void AddLine(CPageGroup& group, PagePoint from, PagePoint to, int width, ColorRef color);

// Colors[0] onwards from the palette.
void SetPalette(CReportFrame& frame, const ColorRef* palette, int count);
