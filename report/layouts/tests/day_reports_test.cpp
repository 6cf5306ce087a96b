// The day pages (Calendar 1 to 4) on small files: which quarter an appointment takes, when a
// day needs another page, what the to-do and all-day panes hold, the mini months and labels,
// and that no page is left over at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "report/layouts/tests/day_year_fixture.h"
#include "report/layouts/tests/layout_fixture.h"

namespace {

std::string QuotedText(const std::string& line) {
  std::size_t end = line.rfind('"');
  std::size_t begin = line.rfind('"', end - 1);
  return line.substr(begin + 1, end - begin - 1);
}

// The texts drawn in this font height (the hour labels of one report have a height of their
// own), in drawing order.
std::vector<std::string> TextsOfHeight(const ReportRun& run, int page, int height) {
  std::vector<std::string> texts;
  std::string font = "\"Times New Roman\" " + std::to_string(height) + " 400 ";
  for (const std::string& line : run.Lines(page))
    if (line.rfind("text ", 0) == 0 && line.find(font) != std::string::npos)
      texts.push_back(QuotedText(line));
  return texts;
}

// One appointment on 15 April 2003 at the given time: where its text stands on the page, for
// Calendar 1 (day pane 90..1250 x 571..2815, rows of 204, quarters of 51) and Calendar 3 (day
// pane 90..1332 x 556..2841, rows of 207, the last 215).
TEST(DayPages, AnAppointmentTakesTheQuarterItStartsIn) {
  struct Case {
    const char* definition;
    int hour, minute;
    int pages;
    PageRect where;
  };
  const Case cases[] = {
      {"tcal01", 8, 0, 1, {343, 571, 1250, 622}},
      {"tcal01", 18, 59, 1, {343, 2764, 1250, 2815}},
      {"tcal01", 10, 15, 1, {343, 1030, 1250, 1081}},
      {"tcal01", 7, 59, 0, {}},
      {"tcal01", 19, 0, 0, {}},
      {"tcal03", 8, 0, 1, {339, 557, 1269, 608}},
      {"tcal03", 18, 59, 1, {341, 2786, 1269, 2841}},
      {"tcal03", 7, 59, 0, {}},
      {"tcal03", 19, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.definition) + " " + std::to_string(c.hour) + ":" +
                 std::to_string(c.minute));
    ReportRun run;
    ReportRun::Appointment(run.AddFile("Calendar"), At(2003, 4, 15, c.hour, c.minute), "Dentist");
    ASSERT_EQ(run.Render(c.definition), c.pages);
    if (c.pages == 0) continue;
    auto where = run.TextEnding(0, "  Dentist");
    ASSERT_TRUE(where);
    EXPECT_EQ(*where, c.where);
  }
}

// Two appointments in one quarter: the first on the day's page, the second on a page of its
// own for the same day; an appointment of the next quarter stays on the first page.
TEST(DayPages, AFullQuarterContinuesOnAnotherPageOfTheDay) {
  for (const char* definition : {"tcal01", "tcal02", "tcal03", "tcal04"}) {
    SCOPED_TRACE(definition);
    ReportRun run;
    CDataFile& calendar = run.AddFile("Calendar");
    ReportRun::Appointment(calendar, At(2003, 4, 15, 10, 0), "first");
    ReportRun::Appointment(calendar, At(2003, 4, 15, 10, 10), "second");
    ReportRun::Appointment(calendar, At(2003, 4, 15, 10, 15), "quarter past");
    ReportRun::Appointment(calendar, At(2003, 4, 16, 9, 0), "next day");
    ASSERT_EQ(run.Render(definition), 3);
    auto first = run.TextEnding(0, "  first");
    auto second = run.TextEnding(1, "  second");
    auto quarterPast = run.TextEnding(0, "  quarter past");
    ASSERT_TRUE(first && second && quarterPast);
    EXPECT_EQ(*first, *second);  // the same quarter on the continuation page
    EXPECT_GT(quarterPast->top, first->top);
    EXPECT_FALSE(run.TextEnding(1, "  first"));
    EXPECT_FALSE(run.TextEnding(1, "  quarter past"));
    EXPECT_TRUE(run.TextEnding(2, "  next day"));
    // The continuation page repeats the day's headings.
    EXPECT_EQ(run.CountLinesContaining(1, "\"Day\""), 1);
  }
}

TEST(DayPages, ThreeAppointmentsInOneQuarterGiveThreePagesInOrder) {
  ReportRun run;
  CDataFile& calendar = run.AddFile("Calendar");
  ReportRun::Appointment(calendar, At(2003, 4, 15, 9, 0), "nine");
  ReportRun::Appointment(calendar, At(2003, 4, 15, 9, 5), "five past");
  ReportRun::Appointment(calendar, At(2003, 4, 15, 9, 10), "ten past");
  ASSERT_EQ(run.Render("tcal03"), 3);
  const PageRect nineRow{339, 764, 1269, 815};
  int page = 0;
  for (const char* text : {"  nine", "  five past", "  ten past"}) {
    auto where = run.TextEnding(page++, text);
    ASSERT_TRUE(where) << text;
    EXPECT_EQ(*where, nineRow) << text;
  }
}

// An appointment is placed by its start: ten to twelve takes only the first quarter of the
// ten o'clock row, and its text shows both times.
TEST(DayPages, ALongAppointmentTakesOneQuarter) {
  ReportRun run;
  CDataCalendarTpl& meeting =
      ReportRun::Appointment(run.AddFile("Calendar"), At(2003, 4, 15, 10, 0), "Meeting");
  meeting.End = At(2003, 4, 15, 12, 0);
  ASSERT_EQ(run.Render("tcal01"), 1);
  std::vector<std::string> lines;
  for (const std::string& line : run.Lines(0))
    if (line.find("  Meeting\"") != std::string::npos) lines.push_back(line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("text 343,979,1250,1030 "), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("10:00"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("12:00"), std::string::npos) << lines[0];
}

TEST(DayPages, HourAndMinuteLabels) {
  const std::vector<std::string> hours = {"8", "9", "10", "11", "12", "1", "2", "3", "4", "5", "6"};
  struct Case {
    const char* definition;
    int hourHeight;
  };
  for (const Case& c : {Case{"tcal01", 142}, Case{"tcal03", 86}}) {
    SCOPED_TRACE(c.definition);
    ReportRun run;
    ReportRun::Appointment(run.AddFile("Calendar"), At(2003, 4, 15, 9, 0), "x");
    ASSERT_EQ(run.Render(c.definition), 1);
    EXPECT_EQ(TextsOfHeight(run, 0, c.hourHeight), hours);
    EXPECT_EQ(run.Texts(0, "AM").size(), 4u);
    EXPECT_EQ(run.Texts(0, "PM").size(), 7u);
  }
  ReportRun run;
  ReportRun::Appointment(run.AddFile("Calendar"), At(2003, 4, 15, 9, 0), "x");
  ASSERT_EQ(run.Render("tcal01"), 1);
  std::vector<std::string> minutes = TextsOfHeight(run, 0, 40);  // 0.8 of a quarter of 51
  ASSERT_EQ(minutes.size(), 33u);
  for (std::size_t i = 0; i < minutes.size(); ++i)
    EXPECT_EQ(minutes[i], std::to_string(15 * (1 + i % 3)));
}

// The to-do and all-day panes hold their rows; the rest waits for a page of the same day.
TEST(DayPages, PanesContinueOnAnotherPageOfTheDay) {
  struct Case {
    const char* definition;
    int toDos, allDay;
    std::vector<int> perPage;  // items of the pane on each page
  };
  const Case cases[] = {
      {"tcal01", 26, 0, {25, 1}}, {"tcal02", 26, 0, {10, 10, 6}}, {"tcal01", 0, 17, {16, 1}},
      {"tcal02", 0, 17, {10, 7}}, {"tcal01", 25, 16, {25}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.definition) + " " + std::to_string(c.toDos) + " to-dos, " +
                 std::to_string(c.allDay) + " all-day");
    ReportRun run;
    CDataFile& calendar = run.AddFile("Calendar");
    CDataFile& toDo = run.AddFile("ToDo");
    ReportRun::Appointment(calendar, At(2003, 4, 15, 9, 0), "timed");
    for (int i = 0; i < c.allDay; ++i)
      ReportRun::Appointment(calendar, At(2003, 4, 15), "holiday " + std::to_string(i), true);
    for (int i = 0; i < c.toDos; ++i)
      ReportRun::Add(toDo, kKindToDo, At(2003, 4, 15, 0, i), "task " + std::to_string(i));
    ASSERT_EQ(run.Render(c.definition), static_cast<int>(c.perPage.size()));
    for (std::size_t page = 0; page < c.perPage.size(); ++page) {
      int items = run.CountLinesContaining(static_cast<int>(page), c.toDos ? "task " : "holiday ");
      EXPECT_EQ(items, c.perPage[page]) << "page " << page;
    }
  }
}

// Pages only for days that hold an appointment: a to-do item of another day is not printed;
// with no file named exactly "ToDo" the pane stays empty.
TEST(DayPages, OnlyDaysWithAppointmentsGetPages) {
  for (const char* toDoName : {"ToDo", "todo"}) {
    SCOPED_TRACE(toDoName);
    ReportRun run;
    CDataFile& calendar = run.AddFile("Calendar");
    CDataFile& toDo = run.AddFile(toDoName);
    ReportRun::Appointment(calendar, At(2003, 3, 3, 9, 0), "on the third");
    ReportRun::Appointment(calendar, At(2003, 3, 5, 9, 0), "on the fifth");
    ReportRun::Add(toDo, kKindToDo, At(2003, 3, 3), "task of the third");
    ReportRun::Add(toDo, kKindToDo, At(2003, 3, 4), "task of the fourth");
    ASSERT_EQ(run.Render("tcal01"), 2);
    EXPECT_TRUE(run.TextEnding(0, "  on the third"));
    EXPECT_TRUE(run.TextEnding(1, "  on the fifth"));
    bool taken = std::string(toDoName) == "ToDo";
    EXPECT_EQ(run.CountLinesContaining(0, "task of the third"), taken ? 1 : 0);
    EXPECT_EQ(run.CountLinesContaining(0, "task of the fourth") +
                  run.CountLinesContaining(1, "task of the fourth"),
              0);
  }
}

TEST(DayPages, MiniMonthsAroundTheDay) {
  struct Case {
    const char* definition;
    CDateTime day;
    std::vector<std::string> months;
  };
  const Case cases[] = {
      {"tcal01", At(2003, 12, 15, 9), {"Dec 2003", "Jan 2004"}},
      {"tcal02", At(2003, 12, 15, 9), {"Dec 2003", "Jan 2004"}},
      {"tcal03", At(2004, 1, 15, 9), {"Dec 2003", "Jan 2004", "Feb 2004"}},
      {"tcal04",
       At(2004, 1, 15, 9),
       {"Nov 2003", "Dec 2003", "Jan 2004", "Feb 2004", "Mar 2004", "Apr 2004"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.definition);
    ReportRun run;
    ReportRun::Appointment(run.AddFile("Calendar"), c.day, "x");
    ASSERT_EQ(run.Render(c.definition), 1);
    std::vector<std::string> headings;
    for (const std::string& line : run.Lines(0)) {
      std::string text = QuotedText(line);
      if (line.rfind("text ", 0) == 0 && text.size() == 8 && text[3] == ' ')
        headings.push_back(text);
    }
    EXPECT_EQ(headings, c.months);
  }
}

// Calendar 3 and 4 print timed appointments only: a day with only all-day appointments or
// appointments out of hours gets no page.
TEST(DayPages, HourOnlyPagesSkipDaysWithoutATimedAppointment) {
  for (const char* definition : {"tcal03", "tcal04"}) {
    SCOPED_TRACE(definition);
    ReportRun run;
    CDataFile& calendar = run.AddFile("Calendar");
    ReportRun::Appointment(calendar, At(2003, 4, 14), "holiday", true);
    ReportRun::Appointment(calendar, At(2003, 4, 15, 6, 30), "early");
    ReportRun::Appointment(calendar, At(2003, 4, 16, 11, 0), "late morning");
    ASSERT_EQ(run.Render(definition), 1);
    EXPECT_TRUE(run.TextEnding(0, "  late morning"));
    EXPECT_EQ(run.CountLinesContaining(0, "holiday"), 0);
    EXPECT_EQ(run.CountLinesContaining(0, "early"), 0);
  }
}

// Calendar 4's item strips: one colour for the even hours, two for the odd ones.
TEST(DayPages, ClockMarkPagesStripeOddHours) {
  ReportRun run;
  ReportRun::Appointment(run.AddFile("Calendar"), At(2003, 4, 15, 9, 0), "x");
  ASSERT_EQ(run.Render("tcal04"), 1);
  EXPECT_EQ(run.CountLinesContaining(0, "rgb(252,252,224)"), 6);  // 8, 10, ... 18
  EXPECT_EQ(run.CountLinesContaining(0, "rgb(218,238,244)"), 5);  // 9, 11, ... 17
  EXPECT_EQ(run.CountLinesContaining(0, "rgb(255,255,245)"), 5);
  EXPECT_EQ(run.CountLinesContaining(0, "ellipse "), 3);
}

// With no print data the void record of the empty file gives one empty page for its day on
// every day layout, also when it was made out of hours.
TEST(DayPages, TheVoidRecordGetsOneEmptyPage) {
  for (const char* definition : {"tcal01", "tcal02", "tcal03", "tcal04"}) {
    for (int hour : {10, 21}) {
      SCOPED_TRACE(std::string(definition) + " at " + std::to_string(hour));
      ReportRun run;
      CDataFile& calendar = run.AddFile("Calendar");
      calendar.Records.push_back(std::make_unique<CDataCalendarTpl>());
      calendar.Records.back()->InitVoid(kKindCalendar);
      calendar.Records.back()->Start.SetTime(hour, 5, 0);
      ASSERT_EQ(run.Render(definition), 1);
      EXPECT_EQ(run.CountLinesContaining(0, kVoidText), 0);
      EXPECT_EQ(run.CountLinesContaining(0, "\"Day\""), 1);
    }
  }
}

// The last day leaves no empty page behind: neither when its to-do pane is exactly full while
// the to-do file goes on, nor when its appointments are all out of hours.
TEST(DayPages, NoEmptyPageAfterTheLastDay) {
  {
    ReportRun run;
    CDataFile& calendar = run.AddFile("Calendar");
    CDataFile& toDo = run.AddFile("ToDo");
    ReportRun::Appointment(calendar, At(2003, 4, 15, 9, 0), "x");
    for (int i = 0; i < 25; ++i)
      ReportRun::Add(toDo, kKindToDo, At(2003, 4, 15, 0, i), "task " + std::to_string(i));
    ReportRun::Add(toDo, kKindToDo, At(2003, 4, 20), "later task");
    EXPECT_EQ(run.Render("tcal01"), 1);
  }
  for (const char* definition : {"tcal01", "tcal02", "tcal03", "tcal04"}) {
    SCOPED_TRACE(definition);
    ReportRun run;
    CDataFile& calendar = run.AddFile("Calendar");
    ReportRun::Appointment(calendar, At(2003, 4, 15, 9, 0), "x");
    ReportRun::Appointment(calendar, At(2003, 4, 16, 7, 0), "too early");
    ReportRun::Appointment(calendar, At(2003, 4, 16, 20, 0), "too late");
    EXPECT_EQ(run.Render(definition), 1);
  }
}

}  // namespace

namespace {

// How many drawn texts end with the record's text, over all pages.
int TimesDrawn(const std::vector<std::string>& pages, const std::string& text) {
  std::string tail = QuoteDrawingText(text).substr(1) + "\n";
  int count = 0;
  for (const std::string& page : pages) {
    for (std::size_t at = page.find(tail); at != std::string::npos; at = page.find(tail, at + 1))
      ++count;
  }
  return count;
}

bool InHours(const CDataCalendarTpl& record) {
  return !record.IsAllDay() && record.Start.Hour() >= 8 && record.Start.Hour() < 19;
}

// On the print data of "Example" every appointment that has a place is printed exactly once
// (and nothing else is); Calendar 1 and 2 also print each to-do item of a day with an
// appointment once.
TEST(DayPages, ExamplePrintsEveryPlaceableRecordOnce) {
  DataFileList files = ReadAllFixtures();
  const CDataFile& calendar = *files[0];
  const CDataFile& toDo = *files[1];
  struct Case {
    const char* report;
    bool allDay;
    bool toDos;
  };
  for (const Case& c : {Case{"Calendar 1", true, true}, Case{"Calendar 2", true, true},
                        Case{"Calendar 3", false, false}, Case{"Calendar 4", false, false}}) {
    SCOPED_TRACE(c.report);
    std::vector<std::string> pages = RenderBuiltinReport(c.report, files);
    ASSERT_FALSE(pages.empty());
    std::map<std::string, int> expected;
    std::vector<CDateTime> days;
    for (const auto& record : calendar.Records) {
      bool printed = InHours(*record) || (c.allDay && record->IsAllDay());
      expected[record->Text] += printed ? 1 : 0;
      CDateTime day(record->Start);
      day.SetTime(0, 0, 0);
      if (printed && (days.empty() || !days.back().IsEqual(day))) days.push_back(day);
    }
    for (const auto& item : toDo.Records) {
      CDateTime day(item->Start);
      day.SetTime(0, 0, 0);
      bool onADay =
          std::any_of(days.begin(), days.end(), [&](const CDateTime& d) { return d.IsEqual(day); });
      expected[item->Text] += c.toDos && onADay ? 1 : 0;
    }
    for (const auto& [text, times] : expected) EXPECT_EQ(TimesDrawn(pages, text), times) << text;
    EXPECT_GE(pages.size(), days.size());
    for (const std::string& page : pages) EXPECT_FALSE(page.empty());
  }
}

}  // namespace
