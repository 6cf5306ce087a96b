// The year layouts on small files: Planner 2's one chart page (the year it shows, the bands and
// progress bars of its cells, the legend, hostile spans) and Calendar 11's two panels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "report/layouts/tests/day_year_fixture.h"
#include "report/layouts/tests/layout_fixture.h"

namespace {

constexpr ColorRef kBar = Rgb(10, 20, 30);
constexpr ColorRef kProgress = Rgb(40, 50, 60);

CDataCalendarTpl& Project(CDataFile& file, const CDateTime& start, const CDateTime& end,
                          const std::string& text, int percent = 0, int row = 0,
                          ColorRef bar = kBar, ColorRef progress = kProgress) {
  CDataCalendarTpl& project = ReportRun::Add(file, kKindPlanner, start, text);
  project.End = end;
  project.Percent = percent;
  project.Row = row;
  project.BarColor = bar;
  project.ProgressColor = progress;
  return project;
}

std::string RgbText(ColorRef color) {
  return "rgb(" + std::to_string(RedOf(color)) + "," + std::to_string(GreenOf(color)) + "," +
         std::to_string(BlueOf(color)) + ")";
}

// The rectangles filled in this colour on page 0, in drawing order.
std::vector<PageRect> Fills(const ReportRun& run, ColorRef color) {
  std::vector<PageRect> rects;
  std::string tail = " " + RgbText(color);
  for (const std::string& line : run.Lines(0)) {
    PageRect r;
    if (line.rfind("fill ", 0) == 0 && line.find(tail) != std::string::npos &&
        std::sscanf(line.c_str(), "fill %d,%d,%d,%d", &r.left, &r.top, &r.right, &r.bottom) == 4)
      rects.push_back(r);
  }
  return rects;
}

int LegendEntries(const ReportRun& run) {
  return run.CountLinesContaining(0, "\"Tahoma\" 39 400");
}

// Landscape A4: the chart area is 107, 320, 2863, 1962, so the grid starts at x 457 and y 380
// with rows of 90; in 2003 (36 columns) the columns are 66 wide. 4 to 6 March 2003 are the
// columns 8 to 10 of row 2 (1 March 2003 was a Saturday).
TEST(PlannerTimeline, ProgressOfAThreeDayProject) {
  struct Case {
    int percent;
    std::vector<PageRect> bars;
  };
  const Case cases[] = {
      {0, {{985, 578, 985, 587}}},
      {50, {{985, 578, 1051, 587}, {1051, 578, 1084, 587}}},
      {100, {{985, 578, 1051, 587}, {1051, 578, 1117, 587}, {1117, 578, 1183, 587}}},
      {-5, {}},
      {250, {{985, 578, 1051, 587}, {1051, 578, 1117, 587}, {1117, 578, 1183, 587}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.percent);
    ReportRun run;
    Project(run.AddFile("Planner"), At(2003, 3, 4), At(2003, 3, 6), "Garden", c.percent);
    ASSERT_EQ(run.Render("tplan2"), 1);
    std::vector<PageRect> bands = Fills(run, kBar);
    ASSERT_EQ(bands.size(), 4u);  // the legend's box (a plain fill, drawn first), three days
    EXPECT_EQ(bands[1], (PageRect{985, 560, 1051, 605}));
    EXPECT_EQ(Fills(run, kProgress), c.bars);
  }
}

// The three rows of a cell overlap by a quarter of it; a later project on the same row and day
// takes the band over.
TEST(PlannerTimeline, BandsOfTheThreeRows) {
  ReportRun run;
  CDataFile& planner = run.AddFile("Planner");
  const ColorRef colours[] = {Rgb(1, 0, 0), Rgb(2, 0, 0), Rgb(3, 0, 0), Rgb(4, 0, 0)};
  for (int row = 0; row < 3; ++row)
    Project(planner, At(2003, 3, 4), At(2003, 3, 4), "row", 0, row, colours[row]);
  Project(planner, At(2003, 3, 4, 1), At(2003, 3, 4, 2), "later", 0, 2, colours[3]);
  ASSERT_EQ(run.Render("tplan2"), 1);
  EXPECT_EQ(Fills(run, colours[0]).back(), (PageRect{985, 560, 1051, 605}));
  EXPECT_EQ(Fills(run, colours[1]).back(), (PageRect{985, 582, 1051, 627}));
  EXPECT_EQ(Fills(run, colours[2]).size(), 1u);  // the legend only
  EXPECT_EQ(Fills(run, colours[3]).back(), (PageRect{985, 605, 1051, 650}));
}

// A project that starts later takes over only its own days of an earlier one's span in the
// same row, and one that starts on the same day takes over all of them.
TEST(PlannerTimeline, LaterProjectsTakeOverTheirOwnDaysOfARow) {
  ReportRun run;
  CDataFile& planner = run.AddFile("Planner");
  const ColorRef outer = Rgb(1, 0, 0), inner = Rgb(2, 0, 0), hidden = Rgb(3, 0, 0),
                 over = Rgb(4, 0, 0);
  Project(planner, At(2003, 3, 4), At(2003, 3, 10), "outer", 0, 0, outer);
  Project(planner, At(2003, 3, 6), At(2003, 3, 7), "inner", 0, 0, inner);
  Project(planner, At(2003, 5, 1), At(2003, 5, 2), "hidden", 0, 1, hidden);
  Project(planner, At(2003, 5, 1), At(2003, 5, 31), "over", 0, 1, over);
  ASSERT_EQ(run.Render("tplan2"), 1);
  // Each project's legend entry has a fill of its colour too.
  EXPECT_EQ(Fills(run, outer).size(), 5u + 1);  // 4, 5, 8, 9 and 10 March
  EXPECT_EQ(Fills(run, inner).size(), 2u + 1);
  EXPECT_EQ(Fills(run, hidden).size(), 1u);
  EXPECT_EQ(Fills(run, over).size(), 31u + 1);
}

// One page for the year of the earliest start: later projects stand in the legend only, a
// project into the next year is drawn to 31 December with progress counted over all its days.
TEST(PlannerTimeline, TheChartShowsTheYearOfTheEarliestStart) {
  ReportRun run;
  CDataFile& planner = run.AddFile("Planner");
  Project(planner, At(2003, 3, 4), At(2003, 3, 6), "early");
  Project(planner, At(2003, 12, 30), At(2004, 1, 2), "over new year", 50, 1, Rgb(7, 7, 7),
          Rgb(8, 8, 8));
  Project(planner, At(2004, 5, 1), At(2004, 5, 3), "next year", 0, 0, Rgb(9, 9, 9));
  ASSERT_EQ(run.Render("tplan2"), 1);
  EXPECT_EQ(run.Texts(0, "Planner 2003").size(), 1u);
  EXPECT_EQ(Fills(run, Rgb(9, 9, 9)).size(), 1u);  // its legend box
  EXPECT_EQ(LegendEntries(run), 3);
  // 30 and 31 December: both full, as half of four days is two.
  std::vector<PageRect> progress = Fills(run, Rgb(8, 8, 8));
  ASSERT_EQ(progress.size(), 2u);
  for (const PageRect& bar : progress) EXPECT_EQ(bar.Width(), 66);
  EXPECT_EQ(Fills(run, Rgb(7, 7, 7)).size(), 3u);
}

TEST(PlannerTimeline, LegendAndBandsOfManyProjects) {
  ReportRun run;
  CDataFile& planner = run.AddFile("Planner");
  for (int i = 0; i < 20; ++i)
    Project(planner, At(2003, 3, 1 + i), At(2003, 3, 1 + i), "p" + std::to_string(i), 0, 0,
            Rgb(100 + i, 0, 0));
  Project(planner, At(2003, 4, 2), At(2003, 4, 1), "backwards", 0, 0, Rgb(99, 0, 0));
  ASSERT_EQ(run.Render("tplan2"), 1);
  EXPECT_EQ(LegendEntries(run), 18);
  EXPECT_EQ(Fills(run, Rgb(100, 0, 0)).size(), 2u);  // band and legend box
  EXPECT_EQ(Fills(run, Rgb(119, 0, 0)).size(), 1u);  // band only: past the legend's 18
  EXPECT_EQ(Fills(run, Rgb(99, 0, 0)).size(), 0u);   // ends before it starts; 19th in legend
}

// Weekday-aligned month rows: 2004 has August starting on a Sunday, so 31 August stands in
// column 36 and the chart has 37 columns (of 65); 2003 needs 36 (of 66).
TEST(PlannerTimeline, ColumnsFollowTheLatestMonthStart) {
  struct Case {
    int year;
    int columns;
  };
  for (const Case& c : {Case{2003, 36}, Case{2004, 37}}) {
    SCOPED_TRACE(c.year);
    ReportRun run;
    Project(run.AddFile("Planner"), At(c.year, 8, 31), At(c.year, 8, 31), "x");
    ASSERT_EQ(run.Render("tplan2"), 1);
    EXPECT_EQ(run.CountLinesContaining(0, "\"Tahoma\" 54 400"), c.columns);  // headers
    const int width = 2406 / c.columns;
    std::vector<PageRect> band = Fills(run, kBar);
    ASSERT_EQ(band.size(), 2u);
    EXPECT_EQ(band[1].Width(), width);
    if (c.year == 2004) {
      EXPECT_EQ(band[1].left, 457 + 36 * width);
    }
  }
}

// Spans that would take millions of steps, and dates out of range, end at once and touch no
// cell outside the chart.
TEST(PlannerTimeline, HostileSpansAndDates) {
  ReportRun run;
  CDataFile& planner = run.AddFile("Planner");
  Project(planner, At(1, 1, 1), At(65535, 12, 31), "forever", 50, 0, Rgb(5, 5, 5));
  Project(planner, At(1, 13, 40), At(1, 0, 0), "bad dates", 50, 2, Rgb(6, 6, 6));
  Project(planner, At(1, 6, 1), At(1, 6, 1, 23, 59), "a day", 100, 5, Rgb(11, 11, 11));
  ASSERT_EQ(run.Render("tplan2"), 1);
  EXPECT_EQ(run.Texts(0, std::string("Planner ") + At(1, 1, 1).FormatDate("yyyy")).size(), 1u);
  EXPECT_EQ(Fills(run, Rgb(5, 5, 5)).size(), 366u);  // every day of year 1 and the legend box
  EXPECT_EQ(Fills(run, Rgb(11, 11, 11)).size(), 2u);
  EXPECT_EQ(LegendEntries(run), 3);
}

// With no data the one void record gives the chart of the current year, with no band and no
// legend.
TEST(PlannerTimeline, EmptyTemplatesChartTheCurrentYear) {
  ReportRun run;
  CDataFile& planner = run.AddFile("Planner");
  planner.Records.push_back(std::make_unique<CDataCalendarTpl>());
  planner.Records.back()->InitVoid(kKindPlanner);
  CDateTime now;
  now.SetToNow();
  ASSERT_EQ(run.Render("tplan2"), 1);
  EXPECT_EQ(run.Texts(0, std::string("Planner ") + now.FormatDate("yyyy")).size(), 1u);
  EXPECT_EQ(LegendEntries(run), 0);
  int fills = run.CountLinesContaining(0, "fill ");
  EXPECT_EQ(fills, run.CountLinesContaining(0, "rgb(220,220,255)") +
                       run.CountLinesContaining(0, "rgb(255,220,220)"));  // day cells only
}

// Calendar 11 on A4: the calendar panel 90, 516, 850, 2815 with its interior 159, 585, 850,
// 2746, the to-do panel 890, 516, 1650, 2815 with 890, 585, 1581, 2746; rows of 36 from 585.
TEST(YearOverview, PanelsAndRows) {
  ReportRun run;
  CDataFile& calendar = run.AddFile("Calendar");
  CDataFile& toDo = run.AddFile("ToDo");
  for (int i = 0; i < 61; ++i)
    ReportRun::Appointment(calendar, At(2003, 4, 1 + i / 10, 9, i % 10),
                           "appt " + std::to_string(i));
  ReportRun::Appointment(calendar, At(2003, 5, 1), "holiday", true);
  for (int i = 0; i < 3; ++i)
    ReportRun::Add(toDo, kKindToDo, At(2003, 4, 2 + i), "task " + std::to_string(i));
  ASSERT_EQ(run.Render("tcal11"), 2);
  EXPECT_EQ(Fills(run, Rgb(149, 174, 211)),
            (std::vector<PageRect>{{90, 516, 850, 2815}, {890, 516, 1650, 2815}}));
  EXPECT_EQ(Fills(run, Rgb(252, 247, 238)),
            (std::vector<PageRect>{{159, 585, 850, 2746}, {890, 585, 1581, 2746}}));
  // The all-day appointment first, though it starts last; then 59 timed ones.
  auto holiday = run.TextEnding(0, "All day  holiday");
  ASSERT_TRUE(holiday);
  EXPECT_EQ(holiday->top, 585);
  auto first = run.TextEnding(0, "  appt 0");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->top, 621);
  EXPECT_EQ(run.TextEnding(0, "  appt 58")->bottom, 2745);
  EXPECT_EQ(run.CountLinesContaining(0, "appt "), 59);
  EXPECT_EQ(run.CountLinesContaining(1, "appt "), 2);
  EXPECT_EQ(run.CountLinesContaining(0, "task "), 3);
  auto task = run.TextEnding(0, "task 0");
  ASSERT_TRUE(task);
  EXPECT_EQ(task->top, 585);
  // The second page still draws the empty to-do panel with its heading.
  EXPECT_EQ(run.Texts(1, "TODO").size(), 1u);
  EXPECT_EQ(run.Texts(1, "CALENDAR").size(), 1u);
}

// A page whose all-day appointments fill the panel shows no timed one; pages go on while
// either file holds an item, and the year is that of the page's first to-do item when it has
// one.
TEST(YearOverview, PagesUntilBothFilesArePlaced) {
  ReportRun run;
  CDataFile& calendar = run.AddFile("Calendar");
  CDataFile& toDo = run.AddFile("ToDo");
  ReportRun::Appointment(calendar, At(2003, 12, 1, 8), "early timed");
  for (int i = 0; i < 60; ++i)
    ReportRun::Appointment(calendar, At(2003, 12, 2), "holiday " + std::to_string(i), true);
  for (int i = 0; i < 130; ++i)
    ReportRun::Add(toDo, kKindToDo, At(2004, 1, 1), "task " + std::to_string(i));
  ASSERT_EQ(run.Render("tcal11"), 3);
  EXPECT_EQ(run.CountLinesContaining(0, "holiday "), 60);
  EXPECT_EQ(run.CountLinesContaining(0, "early timed"), 0);
  EXPECT_EQ(run.CountLinesContaining(1, "early timed"), 1);
  EXPECT_EQ(run.CountLinesContaining(2, "task "), 10);
  for (int page = 0; page < 3; ++page) EXPECT_EQ(run.Texts(page, "2004").size(), 1u) << page;
}

// Only a file named exactly "ToDo" fills the to-do panel.
TEST(YearOverview, ToDoFileByItsExactName) {
  for (const char* name : {"todo", "To Do"}) {
    SCOPED_TRACE(name);
    ReportRun run;
    CDataFile& calendar = run.AddFile("Calendar");
    CDataFile& toDo = run.AddFile(name);
    ReportRun::Appointment(calendar, At(2003, 12, 30, 9), "appointment");
    for (int i = 0; i < 70; ++i)
      ReportRun::Add(toDo, kKindToDo, At(2004, 1, 2), "task " + std::to_string(i));
    ASSERT_EQ(run.Render("tcal11"), 1);
    EXPECT_EQ(run.CountLinesContaining(0, "task "), 0);
    EXPECT_EQ(run.Texts(0, "2003").size(), 1u);
  }
}

}  // namespace

namespace {

// "Example": Calendar 11 prints every appointment and every to-do item once; Planner 2 charts
// 2003 on one page with a legend entry for each project.
TEST(YearOverview, ExamplePrintsEveryAppointmentAndItemOnce) {
  DataFileList files = ReadAllFixtures();
  std::vector<std::string> pages = RenderBuiltinReport("Calendar 11", files);
  ASSERT_FALSE(pages.empty());
  for (int file : {0, 1}) {
    std::map<std::string, int> expected;
    for (const auto& record : files[file]->Records) ++expected[record->Text];
    for (const auto& [text, times] : expected) {
      std::string tail = QuoteDrawingText(text).substr(1) + "\n";
      int drawn = 0;
      for (const std::string& page : pages)
        for (std::size_t at = page.find(tail); at != std::string::npos;
             at = page.find(tail, at + 1))
          ++drawn;
      EXPECT_EQ(drawn, times) << text;
    }
  }
}

TEST(PlannerTimeline, ExampleChartsItsProjectsOf2003) {
  DataFileList files = ReadAllFixtures();
  std::vector<std::string> pages = RenderBuiltinReport("Planner 2", files);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_NE(pages[0].find("\"Planner 2003\""), std::string::npos);
  int projects = 0;
  for (const auto& record : files[3]->Records) projects += !record->IsVoid();
  int legend = 0;
  for (std::size_t at = pages[0].find("\"Tahoma\" 39 400"); at != std::string::npos;
       at = pages[0].find("\"Tahoma\" 39 400", at + 1))
    ++legend;
  EXPECT_EQ(legend, std::min(projects, 18));
  EXPECT_GT(projects, 0);
  // Bands and progress bars are drawn in list order, after the day cells.
  EXPECT_NE(pages[0].find("fill "), std::string::npos);
}

}  // namespace
