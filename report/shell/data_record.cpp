/*
 * Writes a record's line of text and puts it on a page group, and stores a contact's values as one
 * block of NUL-ended strings. LayoutText notes its arguments, marks the record placed and asks
 * ComposeRecordText for the line, which picks a composer by Kind; the show flags decide which
 * dates or times come before the text. The placed mark goes through SetPlaced, which also updates
 * the file's tally once the record is attached.
 */
#include "report/shell/data_record.h"

#include <cstring>

#include <cstdio>

namespace {

std::string Formatted(const CDateTime& value, const std::string& picture) {
  return value.FormatDate(picture.c_str());
}

std::string PrintfNumber(const char* pattern, int number) {
  char text[32];
  std::snprintf(text, sizeof text, pattern, number);
  return text;
}

std::string ComposeCalendar(const CDataCalendarTpl& record, int show) {
  std::string s;
  if (show & kShowDate) s = Formatted(record.Start, record.DatePicture);
  if (!s.empty()) s += " ";
  if (show & kShowStart)
    s += record.AllDay ? "All day" : record.Start.FormatTime(kRecordTimePicture);
  // An all-day record shows no end time. With kShowEnd alone, a timed one begins with " - ".
  if (!record.AllDay && (show & kShowEnd))
    s += std::string(" - ") + record.End.FormatTime(kRecordTimePicture);
  if (!s.empty()) s += "  ";
  return s + record.Text;
}

std::string ComposeToDo(const CDataCalendarTpl& record, int show) {
  std::string s;
  if (show & kShowStart) s = Formatted(record.Start, record.DatePicture);
  if (show & kShowEnd) s += " - " + Formatted(record.End, record.DatePicture);
  if (!s.empty()) s += "  ";
  // Only -1 marks a finished item: 0 is what an empty priority reads as.
  if (record.Priority > 0) return s + PrintfNumber("(%d) ", record.Priority) + record.Text;
  if (record.Priority == kFinishedPriority) return s + "(Finished) " + record.Text;
  return s + record.Text;
}

std::string ComposeAnniversary(const CDataCalendarTpl& record, int show) {
  std::string s;
  if (show & kShowStart) s = Formatted(record.Start, record.DatePicture);
  if (!s.empty()) s += "  ";
  return s + record.Text;
}

// Percent is padded to two places: with no flags, 5 gives two spaces, "5% " and the text. With
// both dates shown, three spaces stand between them.
std::string ComposePlanner(const CDataCalendarTpl& record, int show) {
  std::string s;
  if (show & kShowStart) s = Formatted(record.Start, record.DatePicture);
  if (!s.empty()) s += "  ";
  if (show & kShowEnd) s += " " + Formatted(record.End, record.DatePicture);
  if (!s.empty()) s += "  ";
  return s + PrintfNumber(" %2d%% ", record.Percent) + record.Text;
}

}  // namespace

std::string ComposeRecordText(const CDataCalendarTpl& record, int show) {
  switch (record.Kind) {
    case kKindCalendar:
      return ComposeCalendar(record, show);
    case kKindToDo:
      return ComposeToDo(record, show);
    case kKindAnniversary:
      return ComposeAnniversary(record, show);
    case kKindPlanner:
      return ComposePlanner(record, show);
    default:
      return record.Text;
  }
}

CPageGroup& CDataCalendarTpl::LayoutText(const PageRect& rect, unsigned format, int show,
                                         PageCanvas* measure, const CDataFile* data, int fontHeight,
                                         CPageGroup& group) {
  LastLayout = {rect, format, show, measure, data, fontHeight, &group};
  // Marked before the Void test, so a void record adds no field yet no longer counts as unplaced.
  SetPlaced();
  if (Void) return group;
  PageRect where = Kind == kKindCalendar ? rect : rect.Normalized();
  auto field =
      MakeTextField(ComposeRecordText(*this, show).c_str(), where.left, where.top, where.right,
                    where.bottom, Rgb(0, 0, 0), kDefaultFace, fontHeight, kRecordTextWeight, 0, 0);
  field->SetFormat(kRecordTextFormat);
  bool measured = Kind == kKindCalendar || Kind == kKindToDo || Kind == kKindAnniversary;
  if (measured && measure) field->CalcBounds(*measure);
  group.AddField(std::move(field));
  return group;
}

std::unique_ptr<CPageGroup> CDataCalendarTpl::LayoutText(const PageRect& rect, unsigned format,
                                                         int show, PageCanvas* measure,
                                                         const CDataFile* data, int fontHeight) {
  // LastLayout.group keeps pointing to this group, which the caller owns from here on, so the
  // pointer holds only as long as the caller keeps the group.
  auto group = std::make_unique<CPageGroup>();
  LayoutText(rect, format, show, measure, data, fontHeight, *group);
  return group;
}

void CDataCalendarTpl::SetDatePicture(const char* picture) {
  DatePicture = picture ? std::string(picture).substr(0, kDatePictureMaxLength) : "";
}

void CDataCalendarTpl::InitVoid(int kind) {
  Kind = kind;
  Void = true;
  Start.SetToNow();
  // Copied rather than read from the clock again, so all three dates are the same moment.
  End = Start;
  Completion = Start;
  Text = kVoidText;
}

const char* CDataCalendarTpl::GetValue(int index) const {
  if (index < 0 || index >= valueCount_) return nullptr;
  const char* value = values_.data();
  // Steps over index values from the front. In a block of "ab", "" and "cd", value 2 passes 3
  // bytes, then 1, and starts at offset 4. valueCount_ must not exceed the values really in the
  // block, or the walk leaves it.
  for (int i = 0; i < index; ++i) value += std::strlen(value) + 1;
  return value;
}

void CDataCalendarTpl::SetValues(const std::vector<std::string>& values) {
  std::size_t size = 0;
  for (const std::string& value : values) size += value.size() + 1;
  // Swapping frees the old block, so a larger one from earlier values is not kept.
  std::string().swap(values_);
  values_.reserve(size);  // no room to spare: a file's worth of contacts is kept
  valueCount_ = 0;
  for (const std::string& value : values) AppendValue(value);
}

// An inner NUL kept here would make GetValue count one value as two.
void CDataCalendarTpl::AppendValue(std::string_view value) {
  // A value ends at its first NUL, as in the file.
  values_.append(value.substr(0, value.find('\0')));
  values_.push_back('\0');
  ++valueCount_;
}

bool CDataCalendarTpl::StartsWithin(const CDateTime& low, const CDateTime& high, int lowInclusive,
                                    int highInclusive) const {
  return Start.IsBetween(low, high, lowInclusive, highInclusive);
}
