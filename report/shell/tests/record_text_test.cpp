/*
 * Turns calendar records into the text a page shows and lays that text out as a field of a page
 * group. The kind of the record and the show flags decide which dates, times, priority or
 * percentage stand before the text. Layout then adds at most one field, to the caller's group or
 * to a new one it returns, and marks the record as placed. A void record is marked as placed too,
 * but gets no field.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/shell/data_record.h"
#include "report/shell/recording_canvas.h"

namespace {

CDateTime At(int year, int month, int day, int hour, int minute) {
  CDateTime value;
  value.SetDate(year, month, day);
  value.SetTime(hour, minute, 0);
  return value;
}

void Fill(CDataCalendarTpl* record, int kind, const char* text) {
  record->SetKind(kind);
  record->Text = text;
  // Start and end differ in day and lie on either side of noon, so a mixed-up date or a wrong A or
  // P shows in the composed text.
  record->Start = At(2003, 12, 5, 9, 5);
  record->End = At(2003, 12, 7, 14, 30);
  record->SetDatePicture("MM-dd-yyyy");
}

TEST(RecordText, ComposesEachKindByItsShowFlags) {
  struct Case {
    int kind;
    // For an appointment 1 adds the start time, 2 the end time and 4 the date; for to-dos and
    // planner entries 1 and 2 add the start and end dates. An anniversary shows its start date
    // alone even with all three set.
    int show;
    int allDay;
    // Positive values appear in brackets and -1 as finished; 0 and other negative values such as
    // -4 add nothing.
    int priority;
    // Padded to three places, so 5 gives "  5%" and 100 fills the width. Planner entries show it
    // even with no flags set.
    int percent;
    const char* datePicture;
    const char* text;
  } cases[] = {
      {kKindCalendar, 0, 0, 0, 0, "MM-dd-yyyy", "Dentist"},
      {kKindCalendar, 1 | 2, 0, 0, 0, "MM-dd-yyyy", "09:05 A - 02:30 P  Dentist"},
      {kKindCalendar, 1 | 2, 1, 0, 0, "MM-dd-yyyy", "All day  Dentist"},
      {kKindCalendar, 4 | 1, 0, 0, 0, "MM-dd-yyyy", "12-05-2003 09:05 A  Dentist"},
      {kKindCalendar, 4 | 1, 0, 0, 0, "", "09:05 A  Dentist"},  // no blank before the time
      {kKindCalendar, 4, 0, 0, 0, "ddd", "Fri   Dentist"},
      {kKindToDo, 0, 0, 3, 0, "MM-dd-yyyy", "(3) Dentist"},
      {kKindToDo, 0, 0, -1, 0, "MM-dd-yyyy", "(Finished) Dentist"},
      {kKindToDo, 0, 0, 0, 0, "MM-dd-yyyy", "Dentist"},  // an empty priority is not finished
      {kKindToDo, 0, 0, -4, 0, "MM-dd-yyyy", "Dentist"},
      {kKindToDo, 1 | 2, 0, 12, 0, "MM-dd-yyyy", "12-05-2003 - 12-07-2003  (12) Dentist"},
      {kKindToDo, 2, 0, 1, 0, "MM-dd-yyyy", " - 12-07-2003  (1) Dentist"},
      {kKindAnniversary, 1 | 2 | 4, 0, 0, 0, "dd.MM.", "05.12.  Dentist"},
      {kKindAnniversary, 0, 0, 0, 0, "dd.MM.", "Dentist"},
      {kKindPlanner, 0, 0, 0, 50, "MM-dd-yyyy", " 50% Dentist"},
      {kKindPlanner, 0, 0, 0, 5, "MM-dd-yyyy", "  5% Dentist"},
      {kKindPlanner, 1 | 2, 0, 0, 100, "MM-dd-yyyy", "12-05-2003   12-07-2003   100% Dentist"},
      {kKindPlanner, 2, 0, 0, 0, "MM-dd-yyyy", " 12-07-2003    0% Dentist"},
  };
  for (const Case& c : cases) {
    CDataCalendarTpl record;
    Fill(&record, c.kind, "Dentist");
    record.AllDay = c.allDay;
    record.Priority = c.priority;
    record.Percent = c.percent;
    record.SetDatePicture(c.datePicture);
    EXPECT_EQ(ComposeRecordText(record, c.show), c.text) << c.kind << " " << c.show;
  }
}

TEST(RecordText, LaysOutOneMeasuredTextField) {
  RecordingCanvas measure;
  CDataCalendarTpl todo;
  Fill(&todo, kKindToDo, "Call AT&T");
  todo.Priority = 2;
  CPageGroup page;
  // The corners are given in reverse on purpose: a to-do sorts them, while the appointment below
  // keeps them as they came.
  CPageGroup& group = todo.LayoutText({500, 300, 100, 200}, 0x21, 0, &measure, nullptr, 40, page);
  EXPECT_EQ(&group, &page);
  EXPECT_TRUE(todo.IsPlaced());
  ASSERT_EQ(page.Fields.size(), 1u);
  auto* field = static_cast<CPageFieldTxt*>(page.Fields[0].get());
  EXPECT_EQ(field->Requested, (PageRect{100, 200, 500, 300})) << "normalised";
  // "(2) Call AT&T" measures 13 x 20 = 260, which puts the right edge at 100 + 260.
  EXPECT_EQ(field->Placed, (PageRect{100, 200, 360, 300})) << "13 characters";
  EXPECT_EQ(field->Format, kRecordTextFormat);
  // The format argument is only remembered in LastLayout here; the field itself keeps
  // kRecordTextFormat.
  EXPECT_EQ(todo.LastLayout.format, 0x21u);
  EXPECT_EQ(todo.LastLayout.group, &page);

  RecordingCanvas screen;
  // Drawing uses the requested rectangle, not the narrower measured one.
  page.Draw(screen);
  EXPECT_EQ(screen.Lines(), std::vector<std::string>{"text 100,200,500,300 0x8824 "
                                                     "\"Times New Roman\" 40 400 rgb(0,0,0) "
                                                     "\"(2) Call AT&T\""});

  CDataCalendarTpl appointment;
  Fill(&appointment, kKindCalendar, "x");
  // Without a group argument the call returns a new group that the caller owns.
  auto own = appointment.LayoutText({500, 300, 100, 200}, 0, 0, &measure, nullptr, 40);
  ASSERT_EQ(own->Fields.size(), 1u);
  EXPECT_EQ(own->Fields[0]->Requested, (PageRect{500, 300, 100, 200})) << "kept as given";

  CDataCalendarTpl planner;
  Fill(&planner, kKindPlanner, "y");
  auto unmeasured = planner.LayoutText({0, 0, 400, 100}, 0, 0, &measure, nullptr, 40);
  // One character would measure 20 wide, but a planner entry keeps the full rectangle although a
  // canvas was passed.
  EXPECT_EQ(unmeasured->Fields[0]->Placed, (PageRect{0, 0, 400, 100}));
}

TEST(RecordText, TheVoidRecordIsPlacedWithNoField) {
  CDataCalendarTpl record;
  record.InitVoid(kKindAnniversary);
  EXPECT_TRUE(record.IsVoid());
  EXPECT_EQ(record.Kind, kKindAnniversary);
  EXPECT_EQ(record.Text, "Void");
  EXPECT_TRUE(record.Start.HasValidDate());
  EXPECT_TRUE(record.Start.IsEqual(record.End));
  EXPECT_TRUE(record.Start.IsEqual(record.Completion));
  CPageGroup group;
  // No canvas is needed, since there is no text field to measure.
  record.LayoutText({0, 0, 100, 100}, 0, 7, nullptr, nullptr, 40, group);
  EXPECT_TRUE(group.Fields.empty());
  EXPECT_TRUE(record.IsPlaced());
  record.ResetPlaced();
  EXPECT_FALSE(record.IsPlaced());
  EXPECT_TRUE(record.LayoutText({0, 0, 100, 100}, 0, 7, nullptr, nullptr, 40)->Fields.empty());
}

TEST(RecordText, ValuesPicturesAndStarts) {
  CDataCalendarTpl contact;
  contact.SetValues({"Ann", "Berg"});
  EXPECT_STREQ(contact.GetValue(1), "Berg");
  EXPECT_EQ(contact.GetValue(2), nullptr);
  EXPECT_EQ(contact.GetValue(-1), nullptr);

  // Pictures are cut to 255 characters, and a null pointer clears the picture.
  contact.SetDatePicture(std::string(300, 'd').c_str());
  EXPECT_EQ(contact.DatePicture.size(), 255u);
  contact.SetDatePicture(nullptr);
  EXPECT_EQ(contact.DatePicture, "");

  CDataCalendarTpl early, late;
  early.Start = At(2003, 4, 7, 9, 0);
  late.Start = At(2003, 4, 7, 10, 0);
  EXPECT_TRUE(early.IsEarlier(late));
  EXPECT_FALSE(late.IsEarlier(early));
  EXPECT_FALSE(early.IsSameStart(late));
  // The record starts exactly on the upper bound: final arguments of 0 and 1 count it in, 1 and 0
  // leave it out.
  EXPECT_TRUE(late.StartsWithin(early.Start, late.Start, 0, 1));
  EXPECT_FALSE(late.StartsWithin(early.Start, late.Start, 1, 0));
}

}  // namespace
