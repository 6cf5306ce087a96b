// Measures the repair as a user gets it after a crash: Tavrin95 started on a database whose last
// run did not end cleanly (pass state 0), dumping and rebuilding 20,000 appointments over 2,000
// days and 5,000 contacts, from the process's start until it has ended (having started the main
// program again; a stand-in here). Each run works on a fresh copy of the database in a program
// folder of its own. With a second program (the tool as it was, say) the two take turns run by
// run, so that both meet the same minutes of a shared machine, and the ratio of the medians is
// printed too.
//   repair_probe WORK EXAMPLE MAIN_STAND_IN RUNS TAVRIN95 [REFERENCE_TAVRIN95]
// WORK: an empty folder for the database and the installations; EXAMPLE: the sample database,
// whose other files the copy keeps.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "store/engine/dates.h"
#include "store/sections/appointment_record.h"
#include "testsupport/test_folder.h"
#include "tools/maintenance/tests/database_builder.h"

namespace {

constexpr int kAppointments = 20000;
constexpr int kDays = 2000;
constexpr int kContacts = 5000;
constexpr DWORD kTimeoutMs = 20 * 60 * 1000;
constexpr char kDatabase[] = "Large";

bool CopyFolderFiles(const std::string& from, const std::string& to) {
  std::vector<std::string> names;
  if (!CreateFolder(to) || !ListFolderFiles(from, &names)) return false;
  for (const std::string& name : names)
    if (!CopyFileByName(JoinPath(from, name), JoinPath(to, name))) return false;
  return true;
}

// The sample's files, with the items, the address book and the links of a large database over
// them (its indexes and free-space files left as the crash left them: the repair makes them anew).
bool MakeDatabase(const std::string& example, const std::string& folder) {
  if (!CopyFolderFiles(example, folder)) return false;
  DatabaseBuilder builder(folder);
  const int perDay = kAppointments / kDays;
  // The first 28 days of every month from 2003 on.
  for (int made = 0; made < kDays; ++made) {
    const int day = 1 + made % 28, month = 1 + made / 28 % 12, year = 2003 + made / (28 * 12);
    std::vector<std::int32_t> chain;
    for (int i = 0; i < perDay; ++i) {
      const int number = made * perDay + i;
      AppointmentRecord record = MakeAppointment(day, month, year, 8 + i % 10, 5 * (i / 10));
      record.uniqueId = number;
      record.stamp = MakeStamp(1000000 + number);
      chain.push_back(builder.Add(
          record, "Meeting " + std::to_string(number) + " about the quarterly figures"));
    }
    builder.Chain(GetDayIndex(year, month, day), DayField::Calendar, chain);
  }
  builder.SetGroup(0, "Business", 12);
  builder.SetGroup(1, "Private", 12);
  for (int n = 0; n < kContacts; ++n) {
    AddressRecord record =
        MakeAddress(static_cast<std::uint8_t>(1 + n % 2),
                    {"Contact " + std::to_string(n), "Street " + std::to_string(n),
                     "Town " + std::to_string(n % 300), "555 " + std::to_string(n)});
    record.uniqueId = kAppointments + n;
    record.stamp = MakeStamp(2000000 + n);
    builder.AddAddress(record);
  }
  builder.Write();
  return true;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One repair: a program folder with the tool, the stand-in main program and the users file, the
// database copied in with pass state 0; the seconds from the tool's start to its end, or -1.
double MeasureRepair(const std::string& work, const std::string& tool, const std::string& stand,
                     int run) {
  const std::string install = JoinPath(work, "run" + std::to_string(run));
  const std::string database = JoinPath(install, kDatabase);
  if (!CreateFolder(install) || !CopyFolderFiles(JoinPath(work, "template"), database) ||
      !CopyFileByName(tool, JoinPath(install, "Tavrin95.exe")) ||
      !CopyFileByName(stand, JoinPath(install, "Orvane95.exe")) ||
      !WriteWholeFile(JoinPath(install, "orgusers.ini"),
                      std::string("[USERS]\r\nLASTUSER=1\r\n1=") + kDatabase + "\r\n") ||
      !WriteWholeFile(JoinPath(database, "bck.fl"), std::string(1, '\0'))) {
    std::fprintf(stderr, "cannot prepare %s\n", install.c_str());
    return -1;
  }
  const std::string program = JoinPath(install, "Tavrin95.exe");
  std::string line = "\"" + program + "\" " + kDatabase;
  std::vector<char> command(line.begin(), line.end());
  command.push_back('\0');
  STARTUPINFOA startup = {sizeof startup};
  PROCESS_INFORMATION info = {};
  LARGE_INTEGER frequency, begin, end;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&begin);
  if (!CreateProcessA(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      install.c_str(), &startup, &info)) {
    std::fprintf(stderr, "cannot start %s\n", program.c_str());
    return -1;
  }
  const bool ended = WaitForSingleObject(info.hProcess, kTimeoutMs) == WAIT_OBJECT_0;
  QueryPerformanceCounter(&end);
  DWORD code = 0;
  GetExitCodeProcess(info.hProcess, &code);
  if (!ended) TerminateProcess(info.hProcess, 9);
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  // The repair ends by starting the main program; the pass state says it went through.
  const std::string state = ReadWholeFile(JoinPath(database, "bck.fl"));
  if (!ended || code != 1 || state != std::string(1, '\1')) {
    std::fprintf(stderr, "the repair of run %d did not go through (exit %lu)\n", run,
                 static_cast<unsigned long>(code));
    return -1;
  }
  return static_cast<double>(end.QuadPart - begin.QuadPart) / frequency.QuadPart;
}

struct Series {
  const char* name;
  std::string tool;
  std::vector<double> seconds;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6) {
    std::fprintf(stderr,
                 "usage: repair_probe WORK EXAMPLE MAIN_STAND_IN RUNS TAVRIN95 "
                 "[REFERENCE_TAVRIN95]\n");
    return 2;
  }
  const std::string work = argv[1];
  const int runs = std::max(1, std::atoi(argv[4]));
  std::vector<Series> series;
  if (argc > 6) series.push_back({"reference", argv[6], {}});
  series.push_back({"program", argv[5], {}});
  if (!MakeDatabase(argv[2], JoinPath(work, "template"))) {
    std::fprintf(stderr, "cannot make the database in %s\n", work.c_str());
    return 1;
  }
  int made = 0;
  for (int run = 0; run < runs; ++run) {
    for (Series& one : series) {
      const double seconds = MeasureRepair(work, one.tool, argv[3], made++);
      if (seconds < 0) return 1;
      std::printf("%s run %d: %.2f s\n", one.name, run + 1, seconds);
      std::fflush(stdout);
      one.seconds.push_back(seconds);
    }
  }
  for (const Series& one : series) {
    std::printf(
        "== %s: repair of %d appointments and %d contacts, %d runs, min/median/max: "
        "%.2f/%.2f/%.2f s\n",
        one.name, kAppointments, kContacts, runs,
        *std::min_element(one.seconds.begin(), one.seconds.end()), Median(one.seconds),
        *std::max_element(one.seconds.begin(), one.seconds.end()));
  }
  if (series.size() == 2)
    std::printf("program / reference (medians): %.2f\n",
                Median(series[1].seconds) / Median(series[0].seconds));
  return 0;
}
