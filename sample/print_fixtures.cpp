// Writes the print data that the main program hands the report program for the sample database
// "Example", with the main program's own print writers, as the report program's test fixtures:
//   print_fixtures PROGRAM_FOLDER OUT_FOLDER
// PROGRAM_FOLDER holds the generated "Example"; it is copied into a scratch folder first and
// left untouched. Written: calendar.prw (7 to 21 April 2003), todo.prw (every to-do item),
// anniversary.prw and planner.prw (2003), friends.prw (the group "Friends", with portraits).
// The portraits' paths name the database folder, which is a scratch folder here; they are
// written as the installed program's "C:\Orvane\Example\" would name them.
#include <cstdio>
#include <string>
#include <vector>

#include "app/database/database.h"
#include "exchange/all_todo_items.h"
#include "exchange/anniversary_export.h"
#include "exchange/calendar_export.h"
#include "exchange/planner_export.h"
#include "exchange/print_data.h"
#include "exchange/print_job.h"
#include "platform/file_io.h"
#include "platform/system.h"
#include "shell/common/result_tables.h"
#include "store/engine/database_paths.h"
#include "store/engine/fixed_text.h"
#include "store/engine/section_codes.h"
#include "store/engine/today.h"
#include "store/sections/print_job_header.h"

namespace {

constexpr char kSampleName[] = "Example";
constexpr char kInstalledFolder[] = "C:\\Orvane\\Example\\";

LocalDateTime SampleClock() {
  return LocalDateTime{2003, 4, 15, 9, 0, 0, 2};
}

bool CopyFolder(const std::string& from, const std::string& to) {
  std::vector<std::string> names;
  if (!CreateFolder(to) || !ListFolderFiles(from, &names)) return false;
  for (const std::string& name : names)
    if (!CopyFileByName(JoinPath(from, name), JoinPath(to, name))) return false;
  return true;
}

void EmptyFolder(const std::string& folder) {
  std::vector<std::string> names;
  if (ListFolderFiles(folder, &names))
    for (const std::string& name : names) DeleteFileByName(JoinPath(folder, name));
  RemoveEmptyFolder(folder);
}

ExchangeOptions Range(int fromDay, int fromMonth, int toDay, int toMonth) {
  ExchangeOptions options;
  options.fromDay = fromDay, options.fromMonth = fromMonth, options.fromYear = 2003;
  options.toDay = toDay, options.toMonth = toMonth, options.toYear = 2003;
  return options;
}

std::string ReadAll(const std::string& path) {
  std::string bytes;
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
    std::fclose(file);
  }
  return bytes;
}

bool WriteAll(const std::string& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && ok;
}

// The scratch database folder in the portraits' paths becomes the installed one.
bool NameInstalledFolder(const std::string& path, const std::string& scratch) {
  std::string bytes = ReadAll(path);
  std::string prefix = JoinPath(scratch, "");
  for (std::size_t at; (at = bytes.find(prefix)) != std::string::npos;)
    bytes.replace(at, prefix.size(), kInstalledFolder);
  return WriteAll(path, bytes);
}

bool Report(const char* name, int written) {
  std::printf("%s: %d records\n", name, written);
  return written > 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: print_fixtures PROGRAM_FOLDER OUT_FOLDER\n");
    return 2;
  }
  std::string programFolder = argv[1];
  std::string out = argv[2];
  std::string scratch = JoinPath(out, "scratch-example");
  EmptyFolder(scratch);
  if (!CreateFolder(out) || !CopyFolder(JoinPath(programFolder, kSampleName), scratch)) {
    std::fprintf(stderr, "cannot copy %s into %s\n", programFolder.c_str(), scratch.c_str());
    return 1;
  }

  SetClockOverride(SampleClock);
  SetFixedToday(15, 4, 2003);
  SetProgramFolder(programFolder);
  SetDatabaseFolder(scratch);
  SetDatabaseName(kSampleName);
  AllocResultLists();
  OpenAllData();

  bool ok = true;
  SetPrintTimeInterval(kPeriodNone);
  ExchangeOptions calendar = Range(7, 4, 21, 4);
  ok &= Report("calendar",
               WriteSectionPrintData(&calendar, kSectionCalendar, JoinPath(out, "calendar.prw"),
                                     WriteCalendarPrintFile));
  ExchangeOptions todo = Range(7, 4, 21, 4);
  ok &= Report("todo", WriteSectionPrintData(&todo, kSectionTodo, JoinPath(out, "todo.prw"),
                                             WriteAllTodoItemsPrintFile));
  SetPrintTimeInterval(kPeriodYear);
  ExchangeOptions anniversaries = Range(1, 1, 31, 12);
  ok &= Report("anniversary",
               WriteSectionPrintData(&anniversaries, kSectionAnniversary,
                                     JoinPath(out, "anniversary.prw"), WriteAnniversaryPrintFile));
  ExchangeOptions planner = Range(1, 1, 31, 12);
  ok &=
      Report("planner", WriteSectionPrintData(&planner, kSectionPlanner,
                                              JoinPath(out, "planner.prw"), WritePlannerPrintFile));
  ExchangeOptions friends;
  CopyFixedText(friends.group, "Friends");
  AddressPrintChoice all;
  all.range = kAllRecords;
  std::string friendsPath = JoinPath(out, "friends.prw");
  ok &= Report("friends", WriteAddressPrintData(&friends, CollectAddressesForPrint(friends, all),
                                                friendsPath));
  ok &= NameInstalledFolder(friendsPath, scratch);

  CloseAllData();
  FreeResultLists();
  EmptyFolder(scratch);
  return ok ? 0 : 1;
}
