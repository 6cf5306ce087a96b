/*
 * Runs the week and month layouts over records made in memory and checks on which page, and in
 * which rectangle, each record's text ends up. Two tables pair every layout function with its
 * orientation, file name and record kind, so one test body can go through them all. LayoutRun does
 * the usual round of adding records, running the layout and finding texts again by label; tests
 * that need odd records, a second file or a placeholder fill a LayoutFixture themselves. Records
 * have to be added before the layout runs, and pages are read after it. The last two tests also
 * call the month table and Monday calculations directly.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "report/layouts/day_records.h"
#include "report/layouts/layout_entries.h"
#include "report/layouts/month_grids.h"
#include "report/layouts/tests/memory_layout_fixture.h"

namespace {

using Entry = void (*)(CReportFrame&);

// What a test needs to run one layout: the function, the page orientation for the fixture, and the
// name and kind of the data file it is run on.
struct Layout {
  const char* name;
  Entry entry;
  bool landscape;
  const char* file;
  int kind;
};

const Layout kWeekLayouts[] = {
    {"Anniversary 2", LayoutAnniversary2, true, "Anniversary", kKindAnniversary},
    {"Calendar 7", LayoutCalendar7, true, "Calendar", kKindCalendar},
    {"ToDo 3", LayoutToDo3, true, "ToDo", kKindToDo},
    {"Calendar 6", LayoutCalendar6, false, "Calendar", kKindCalendar},
    {"todo 4", LayoutToDo4, false, "ToDo", kKindToDo},
    {"Calendar 5", LayoutCalendar5, true, "Calendar", kKindCalendar},
    {"Calendar 8", LayoutCalendar8, false, "Calendar", kKindCalendar},
};
// Kept apart from the week layouts because the same records break into pages differently: by month
// here, by week above.
const Layout kMonthLayouts[] = {
    {"Anniversary 3", LayoutAnniversary3, true, "Anniversary", kKindAnniversary},
    {"Calendar 10", LayoutCalendar10, true, "Calendar", kKindCalendar},
    {"todo 5", LayoutToDo5, true, "ToDo", kKindToDo},
};

// For rules that hold for week and month layouts alike; the records in those tests are dated so
// that both kinds give the same number of pages.
std::vector<Layout> AllLayouts() {
  std::vector<Layout> all(std::begin(kWeekLayouts), std::end(kWeekLayouts));
  all.insert(all.end(), std::begin(kMonthLayouts), std::end(kMonthLayouts));
  return all;
}

// The layout run on records at the given starts, named "R0", "R1", ...
struct LayoutRun {
  // Fills the fixture and runs the layout once, so PerPage and Where can be asked straight after
  // construction. The number in a label is the place in the starts list, which is the printing
  // order only if the starts are given in ascending order.
  explicit LayoutRun(const Layout& layout, const std::vector<CDateTime>& starts)
      : fixture(layout.landscape) {
    CDataFile& data = fixture.AddFile(layout.file, layout.kind);
    for (std::size_t i = 0; i < starts.size(); ++i)
      fixture.Add(data, starts[i], "R" + std::to_string(i));
    fixture.Run(layout.entry, data);
  }
  // How many record texts each page holds.
  std::vector<int> PerPage() const {
    // One entry per page, in page order, so comparing the whole vector checks the number of pages
    // as well as the split.
    std::vector<int> counts;
    for (int page = 0; page < fixture.PageCount(); ++page)
      counts.push_back(static_cast<int>(fixture.Texts(page, "R").size()));
    return counts;
  }
  // Where the record's text was put: page and rectangle.
  std::pair<int, PageRect> Where(const std::string& name) const {
    for (int page = 0; page < fixture.PageCount(); ++page) {
      for (const CPageFieldTxt* text : fixture.Texts(page, name)) {
        const std::string& t = text->Text;
        // The text has to end with the label, whatever stands before it. Without this "R1" could
        // be taken for "R10" or "R14".
        if (t.size() >= name.size() && t.compare(t.size() - name.size(), name.size(), name) == 0)
          return {page, text->Requested};
      }
    }
    // Page -1 and an empty rectangle mean that the label was not found. Two missing labels
    // therefore have equal rectangles, which matters to tests that compare only those.
    return {-1, {}};
  }
  LayoutFixture fixture;
};

// Starts one minute apart from 8:00, so the order of the labels is also the start order. The index
// is used as the minute, so count must not pass 60; the largest case here uses 45.
std::vector<CDateTime> Repeated(const CDateTime& day, int count) {
  std::vector<CDateTime> starts;
  for (int i = 0; i < count; ++i) starts.push_back(At(day.Year(), day.Month(), day.Day(), 8, i));
  return starts;
}

// The reference is into the static tables and stays valid. An unknown name throws, so a misspelled
// case fails instead of running another layout.
const Layout& Named(const char* name) {
  for (const Layout& layout : kWeekLayouts)
    if (std::string(layout.name) == name) return layout;
  for (const Layout& layout : kMonthLayouts)
    if (std::string(layout.name) == name) return layout;
  throw std::runtime_error(name);
}

// Each case puts more records on one day than its panel holds. Calendar 7 takes 14 a page, so 45
// records give 14, 14, 14 and 3.
TEST(WeekAndMonthLayouts, FullPanelsGoOnContinuationPagesOfTheSameWeekOrMonth) {
  struct Case {
    const char* layout;
    CDateTime day;
    int records;
    std::vector<int> perPage;
  } cases[] = {
      {"Calendar 7", At(2003, 4, 8), 45, {14, 14, 14, 3}},  // a Tuesday
      {"Anniversary 2", At(2003, 4, 13), 12, {9, 3}},       // a Sunday: half a panel
      {"ToDo 3", At(2003, 4, 7), 20, {19, 1}},
      {"Anniversary 3", At(2003, 4, 16), 7, {5, 2}},
      {"Calendar 10", At(2003, 4, 30), 6, {5, 1}},
      {"todo 5", At(2003, 4, 1), 6, {5, 1}},
      {"Calendar 6", At(2003, 4, 8), 6, {5, 1}},
      {"todo 4", At(2003, 4, 12), 6, {5, 1}},  // Saturday's half band
      {"Calendar 5", At(2003, 4, 9), 20, {19, 1}},
      {"Calendar 8", At(2003, 4, 12), 10, {9, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    LayoutRun run(Named(c.layout), Repeated(c.day, c.records));
    EXPECT_EQ(run.PerPage(), c.perPage);
    // The same lines of the same day's panel on every page, in start order.
    auto first = run.Where("R0");
    for (std::size_t page = 1; page < c.perPage.size(); ++page) {
      int index = 0;
      // The counts of the earlier pages add up to the index of the first record on this one: for
      // page 3 of Calendar 7 that is 14 + 14 + 14 = 42, so R42 must lie exactly where R0 does.
      for (std::size_t before = 0; before < page; ++before) index += c.perPage[before];
      auto again = run.Where("R" + std::to_string(index));
      EXPECT_EQ(again.first, static_cast<int>(page));
      EXPECT_EQ(again.second, first.second);
    }
  }
}

TEST(WeekAndMonthLayouts, WeeksRunFromMondayAndEmptyWeeksGetNoPage) {
  // Monday 00:00 and Sunday 23:59 of one week; the next Monday; a week three weeks on.
  std::vector<CDateTime> starts = {At(2003, 4, 7, 0, 0), At(2003, 4, 13, 23, 59),
                                   At(2003, 4, 14, 0, 0), At(2003, 5, 5, 10, 0)};
  for (const Layout& layout : kWeekLayouts) {
    SCOPED_TRACE(layout.name);
    LayoutRun run(layout, starts);
    // 7 and 13 April share the first page, and 14 April opens the second. 5 May comes third,
    // because the weeks of 21 and 28 April have no records and are skipped.
    EXPECT_EQ(run.PerPage(), (std::vector<int>{2, 1, 1}));
  }
  for (const Layout& layout : kMonthLayouts) {
    SCOPED_TRACE(layout.name);
    // The last minute of January and the first of March lie next to each other in the list, yet a
    // month apart.
    LayoutRun run(layout, {At(2003, 1, 31, 23, 59), At(2003, 3, 1, 0, 0), At(2003, 3, 1, 10, 0)});
    EXPECT_EQ(run.PerPage(), (std::vector<int>{1, 2})) << "no page for February";
  }
}

TEST(WeekAndMonthLayouts, ARecordAt2359StaysInItsDayAndOneAtMidnightOpensTheNext) {
  for (const Layout& layout : AllLayouts()) {
    SCOPED_TRACE(layout.name);
    // Where the first line of Tuesday's and of Wednesday's panel is.
    LayoutRun lines(layout, {At(2003, 4, 8, 0, 0), At(2003, 4, 9, 0, 0)});
    PageRect tuesday = lines.Where("R0").second;
    PageRect wednesday = lines.Where("R1").second;
    // Also stops the test if neither label was found, since both rectangles would then be empty
    // and equal.
    ASSERT_NE(tuesday, wednesday);

    // R1 at 23:59 must go on the line below R0 in Tuesday's panel, and R2 one minute later must
    // take the very rectangle Wednesday's first record had before.
    LayoutRun run(layout, {At(2003, 4, 8, 0, 0), At(2003, 4, 8, 23, 59), At(2003, 4, 9, 0, 0)});
    EXPECT_EQ(run.PerPage(), (std::vector<int>{3}));
    PageRect late = run.Where("R1").second;
    EXPECT_EQ(late.left, tuesday.left) << "the second line of Tuesday";
    EXPECT_GT(late.top, tuesday.top);
    EXPECT_EQ(run.Where("R2").second, wednesday);
  }
}

TEST(WeekAndMonthLayouts, ARecordWithoutAUsableDateIsLeftOutAndTheOthersPrint) {
  for (const Layout& layout : AllLayouts()) {
    SCOPED_TRACE(layout.name);
    LayoutFixture fixture(layout.landscape);
    CDataFile& data = fixture.AddFile(layout.file, layout.kind);
    fixture.Add(data, At(2003, 4, 8, 10, 0), "Valid one");
    fixture.Add(data, CDateTime(), "Undated");  // year, month and day 0: sorts first
    // Starts as a good date in the same week as "Valid one"; only the month is then spoiled, so
    // nothing else can be the reason for leaving it out.
    CDateTime month13 = At(2003, 4, 8, 11, 0);
    month13.Fields().month = 13;
    fixture.Add(data, month13, "Month thirteen");
    fixture.Add(data, At(2003, 5, 20, 9, 0), "Valid two");
    fixture.Run(layout.entry, data);
    // 8 April and 20 May differ in both week and month, so every layout gives two pages and
    // neither bad record adds a third.
    ASSERT_EQ(fixture.PageCount(), 2);
    EXPECT_EQ(fixture.Texts(0, "Valid one").size(), 1u);
    EXPECT_EQ(fixture.Texts(1, "Valid two").size(), 1u);
    for (int page = 0; page < 2; ++page) {
      EXPECT_TRUE(fixture.Texts(page, "Undated").empty());
      EXPECT_TRUE(fixture.Texts(page, "Month thirteen").empty());
    }
  }
}

TEST(WeekAndMonthLayouts, RecordsOutOfStartOrderAreAllPrinted) {
  // The reader sorts by start; a file that is not in that order is sorted before the walk.
  for (const Layout& layout : AllLayouts()) {
    SCOPED_TRACE(layout.name);
    LayoutFixture fixture(layout.landscape);
    CDataFile& data = fixture.AddFile(layout.file, layout.kind);
    // Pushed straight into Records in the order 10, 8, 9, 8. All four days fall in the week of 7
    // April, so they belong on one page in the week layouts too.
    for (int day : {10, 8, 9, 8}) {
      auto record = std::make_unique<CDataCalendarTpl>();
      record->SetKind(layout.kind);
      // Later days get earlier hours (the 10th at 10:00, the 8th at 12:00), so sorting by hour
      // alone would not give the start order. The two records of the 8th have the same start and
      // both must survive.
      record->Start = At(2003, 4, day, 20 - day);
      record->Text = "Day " + std::to_string(day);
      data.Records.push_back(std::move(record));
    }
    fixture.Run(layout.entry, data);
    ASSERT_EQ(fixture.PageCount(), 1);
    EXPECT_EQ(fixture.Texts(0, "Day ").size(), 4u);
  }
}

TEST(WeekAndMonthLayouts, ThePlaceholderOfAnEmptyFileGivesOnePage) {
  for (const Layout& layout : AllLayouts()) {
    SCOPED_TRACE(layout.name);
    LayoutFixture fixture(layout.landscape);
    CDataFile& data = fixture.AddFile(layout.file, layout.kind);
    auto placeholder = std::make_unique<CDataCalendarTpl>();
    // The placeholder stands in for the records of an empty file: the page is still drawn, as its
    // groups show, but the placeholder's own text must not be printed.
    placeholder->InitVoid(layout.kind);
    data.Records.push_back(std::move(placeholder));
    fixture.Run(layout.entry, data);
    ASSERT_EQ(fixture.PageCount(), 1);
    EXPECT_FALSE(fixture.pages.Pages[0]->Groups.empty());
    EXPECT_TRUE(fixture.Texts(0, kVoidText).empty());
  }
}

// Each record is picked so that its week or month shows how the heading is derived. 3 October 2003
// is a Friday whose Monday is 29 September, so the heading says September while the day's label
// says 03.
TEST(WeekAndMonthLayouts, HeadingsNameTheMondaysMonthAndTheWeeksDays) {
  struct Case {
    const char* layout;
    CDateTime record;
    std::vector<std::string> texts;
  } cases[] = {
      // The week of Monday 29 September 2003 runs into October.
      {"Calendar 7", At(2003, 10, 3, 9), {"Week", ":: September, 2003", "Fri. 03"}},
      {"Anniversary 2", At(2003, 10, 3, 9), {"Anniversary", ":: September, 2003"}},
      {"ToDo 3", At(2003, 10, 3, 9), {"ToDo", ":: September, 2003"}},
      {"Calendar 5", At(2003, 10, 3, 9), {"Week", "TODO", "September, 2003", "Fri. 03"}},
      {"Calendar 8", At(2003, 10, 3, 9), {"Week", "September, 2003", "03", "29"}},
      {"Calendar 6",
       At(2005, 1, 5, 9),
       {"Week", "Monday 01.03.2005 - Sunday 01.09.2005", "03, Monday", "09, Sunday"}},
      {"todo 4", At(2005, 3, 6, 9), {"ToDo", "Feb 2005", "Mar 2005"}},  // week of 28 February
      {"Calendar 6", At(2006, 1, 1, 9), {"Dec 2005", "Jan 2006"}},      // week of 26 December
      {"Calendar 10", At(2003, 4, 9, 9), {"April 2003", "Sunday", "Saturday", "30"}},
      {"todo 5", At(2003, 4, 9, 9), {"ToDo :: April 2003", "Apr 2003", "Jun 2003"}},
      {"Anniversary 3", At(2003, 4, 9, 9), {"Anniversary", " :: April", "Jul 2003"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    LayoutRun run(Named(c.layout), {c.record});
    ASSERT_EQ(run.fixture.PageCount(), 1);
    // Checks only that the texts are present on the page, not where they stand or what else is
    // there.
    for (const std::string& text : c.texts) EXPECT_TRUE(run.fixture.HasText(0, text)) << text;
  }
}

TEST(WeekAndMonthLayouts, CalendarFiveListsTheWeeksToDoItemsBesideTheAppointments) {
  const Layout& layout = Named("Calendar 5");
  {
    // Items only in a week without appointments get a page; 41 items give 40 + 1; an item at
    // Sunday 23:59 is the week's, one at the next Monday 00:00 the next week's.
    LayoutFixture fixture(true);
    CDataFile& calendar = fixture.AddFile("Calendar", kKindCalendar);
    CDataFile& todo = fixture.AddFile("ToDo", kKindToDo);
    fixture.Add(calendar, At(2003, 4, 8, 9), "Appointment");
    for (int i = 0; i < 41; ++i)
      fixture.Add(todo, At(2003, 4, 14, 8, i), "Item" + std::to_string(i));
    fixture.Add(todo, At(2003, 4, 20, 23, 59), "Item sunday");
    fixture.Add(todo, At(2003, 4, 21, 0, 0), "Item next monday");
    fixture.Run(layout.entry, calendar);
    // One page for the week of 7 April, two for the week of 14 April and one for the week of 21
    // April.
    ASSERT_EQ(fixture.PageCount(), 4);
    EXPECT_EQ(fixture.Texts(0, "Appointment").size(), 1u);
    EXPECT_EQ(fixture.Texts(0, "Item").size(), 0u);
    EXPECT_EQ(fixture.Texts(1, "Item").size(), 40u);
    // The week holds 42 items, the 41 numbered ones and the one on Sunday; 40 fill the page
    // before, which leaves Item40 and the Sunday item.
    EXPECT_EQ(fixture.Texts(2, "Item").size(), 2u);
    EXPECT_EQ(fixture.Texts(2, "Item sunday").size(), 1u);
    EXPECT_EQ(fixture.Texts(3, "Item next monday").size(), 1u);
    // A week that has only to-do items still gets its heading.
    EXPECT_TRUE(fixture.HasText(1, "April, 2003"));
  }
  {
    // A to-do file under another name is no "ToDo" file: the pane stays empty.
    LayoutFixture fixture(true);
    CDataFile& calendar = fixture.AddFile("Calendar", kKindCalendar);
    CDataFile& todo = fixture.AddFile("todo", kKindToDo);
    fixture.Add(calendar, At(2003, 4, 8, 9), "Appointment");
    fixture.Add(calendar, At(2003, 4, 9, 9), "Appointment");
    fixture.Add(todo, At(2003, 4, 8, 9), "Item");
    fixture.Run(layout.entry, calendar);
    ASSERT_EQ(fixture.PageCount(), 1);
    // The appointments are printed as usual, so the file with the other name is passed over
    // without disturbing the page.
    EXPECT_EQ(fixture.Texts(0, "Appointment").size(), 2u);
    EXPECT_TRUE(fixture.Texts(0, "Item").empty());
  }
}

TEST(WeekAndMonthLayouts, MonthTablesHoldAsManyWeekRowsAsTheMonthNeeds) {
  // March 2003 starts on a Saturday and has 31 days; February 2009 starts on a Sunday.
  MonthTable march = MakeMonthTable(At(2003, 3, 1));
  EXPECT_EQ(march[0], (std::array<int, 7>{0, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(march[5], (std::array<int, 7>{30, 31, 0, 0, 0, 0, 0}));
  MonthTable february = MakeMonthTable(At(2009, 2, 1));
  EXPECT_EQ(february[0], (std::array<int, 7>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(february[3][6], 28);
  // February 2009 fills exactly four rows, so the fifth stays all zeros.
  EXPECT_EQ(february[4], (std::array<int, 7>{}));

  // On the page: one cell outline of Colors[6] per drawn cell, the cells without a day filled
  // with Colors[2].
  struct Case {
    CDateTime record;
    int cells;
    int empty;
  } cases[] = {{At(2003, 3, 15, 9), 42, 11}, {At(2009, 2, 15, 9), 28, 0}};
  // March 2003 takes six rows of seven, 42 cells, of which 42 - 31 = 11 have no day; February 2009
  // takes 28 cells and leaves none over.
  for (const Case& c : cases) {
    LayoutRun run(Named("Calendar 10"), {c.record});
    std::string drawing = run.fixture.Drawing(0);
    // Counts the places where the colour ends a line of the drawing text; the search goes on one
    // character after each hit until nothing more is found.
    auto count = [&drawing](const std::string& what) {
      int n = 0;
      for (std::size_t at = drawing.find(what); at != std::string::npos;
           at = drawing.find(what, at + 1))
        ++n;
      return n;
    };
    // An outline is four lines, so March must show 4 * 42 = 168 of this colour and February 4 * 28
    // = 112.
    EXPECT_EQ(count("rgb(192,192,192)\n"), 4 * c.cells);
    EXPECT_EQ(count("rgb(230,218,221)\n"), c.empty);
  }
}

TEST(WeekAndMonthLayouts, TheWeekStartsOnTheMondayBeforeAnyDayOfIt) {
  // Runs from the Monday itself, which must stay where it is, to the Sunday, which has to go back
  // six days.
  for (int day = 7; day <= 13; ++day) {
    CDateTime monday = WeekMonday(At(2003, 4, day, 23, 59));
    EXPECT_TRUE(monday.IsEqual(At(2003, 4, 7))) << day;
  }
  // A value that is no date ends on the earliest day there is (a Saturday), not in a loop.
  CDateTime monday = WeekMonday(CDateTime());
  // Year, month and day are packed into one number so that a single check covers all three: 101 is
  // year 0, month 1, day 1.
  EXPECT_EQ(monday.Year() * 10000 + monday.Month() * 100 + monday.Day(), 101);
}

}  // namespace
