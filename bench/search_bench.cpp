// The searches behind the search dialog and the help window.
//  - Help: the word search over 300 pages of 20 KB each, listed in the index file across the
//    sections (the page matching plus the index reads); the goal is under 100 ms a search.
//  - Calendar: the search dialog's run of the calendar report writer in line mode over 20,000
//    appointments spread over 2003, every hit handed to the line callback; the goal is under
//    200 ms a run. (The to-do and notes stores search through their own writers once they
//    exist.)
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "app/database/database.h"
#include "app/help/help_index.h"
#include "app/search/search_header.h"
#include "bench/bench_folder.h"
#include "platform/file_io.h"
#include "platform/profile.h"
#include "platform/system.h"
#include "shell/common/regional_format.h"
#include "shell/common/result_tables.h"
#include "store/engine/database_paths.h"
#include "store/engine/dates.h"
#include "store/engine/report_line_callback.h"
#include "store/engine/section_codes.h"
#include "store/engine/today.h"
#include "store/records/report_header.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/appointment_report.h"

namespace {

constexpr int kPages = 300;
constexpr std::size_t kPageBytes = 20 * 1024;
const char* const kWords[] = {"calendar", "appointment", "the",     "of",   "address", "note",
                              "planner",  "project",     "expense", "week", "month",   "print"};

void BM_HelpSearchOver300Pages(benchmark::State& state) {
  std::string folder = JoinPath(GetTempFolder(), "orvane-help-bench");
  std::string pages = JoinPath(folder, kHelpFolder);
  RemoveFolder(pages);
  RemoveFolder(folder);
  CreateFolder(folder);
  CreateFolder(pages);
  std::mt19937 random(11);
  const char* sections[] = {"Calendar",    "ToDo",  "Planner", "Address", "Notes",
                            "Anniversary", "Links", "Reports", "Home",    "Expenses"};
  std::string index;
  for (int s = 0; s < 10; ++s) {
    index += std::string("[") + sections[s] + "]\n";
    for (int n = 1; n <= kPages / 10; ++n) {
      char name[32];
      std::snprintf(name, sizeof name, "p%03d.htm", s * 100 + n);
      index += std::to_string(n) + "_file=" + name + "\n" + std::to_string(n) + "_title=Topic " +
               name + "\n";
      std::string page = "<html><body><p>";
      while (page.size() < kPageBytes) page += std::string(kWords[random() % 12]) + " ";
      // One page in ten holds the phrase.
      if (n % 10 == 0) page += "set the alarm sound. ";
      page += "</p></body></html>";
      FileHandle file = CreateNewFile(JoinPath(pages, name));
      WriteFileBytes(file, page.data(), static_cast<std::int32_t>(page.size()));
      CloseFile(file);
    }
  }
  FileHandle file = CreateNewFile(JoinPath(folder, kHelpIndexFile));
  WriteFileBytes(file, index.data(), static_cast<std::int32_t>(index.size()));
  CloseFile(file);

  std::size_t hits = 0;
  for (auto _ : state) hits = SearchHelpTopics(folder, "\"alarm sound\"").size();
  if (hits != kPages / 10) state.SkipWithError("wrong hit count");
  std::vector<std::string> names;
  ListFolderFiles(pages, &names);
  for (const std::string& name : names) DeleteFileByName(JoinPath(pages, name));
  RemoveEmptyFolder(pages);
  RemoveFolder(folder);
}
BENCHMARK(BM_HelpSearchOver300Pages)->Unit(benchmark::kMillisecond);

constexpr int kAppointments = 20000;
constexpr int kYear = 2003;
int g_hits = 0;
void CountHit(const char*) {
  ++g_hits;
}

void BM_CalendarSearchOf20000Appointments(benchmark::State& state) {
  BenchDatabase database("search-bench");
  CalendarDayList& list = CalendarRecordSet();
  std::mt19937 random(7);
  std::vector<int> nextSlot(365, 0);
  for (int i = 0; i < kAppointments; ++i) {
    int day = static_cast<int>(random() % 365);
    int month = 1, dayOfMonth = 1, year = kYear;
    for (int d = 0; d < day; ++d) NextDay(&year, &month, &dayOfMonth);
    AppointmentItem item = MakeEmptyItem(nextSlot[day]++ % 288);
    item.uniqueId = i;
    item.end = item.start;
    AppointmentRecord record;
    PackAppointmentOnDate(item, dayOfMonth, month, year, &record);
    std::string text = (i % 20 == 0 ? "Project meeting " : "Call the office about ") +
                       std::to_string(i) + std::string(40, 'x');
    list.InsertIntoDaySlot(GetDayIndex(year, month, dayOfMonth), DayField::Calendar, &record,
                           text.data(), static_cast<std::int32_t>(text.size()), kChainAllowEqual);
  }
  const RegionalTexts texts{FormatPaddedDate, FormatTime, FormatShortDate};
  for (auto _ : state) {
    ReportHeader header = MakeSearchHeader(kSectionCalendar, "meeting");
    g_hits = 0;
    ScopedHooks<ReportLineHooks> hits{ReportLineHooks{CountHit}};
    CalendarStore::WriteReport(nullptr, &header, texts);
  }
  if (g_hits != kAppointments / 20) state.SkipWithError("wrong hit count");
}
BENCHMARK(BM_CalendarSearchOf20000Appointments)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
