// Generates the sample database "Example" in a program folder from its readable description:
//   generate_example PROGRAM_FOLDER DESCRIPTION_FILE
// The folder starts empty on every run, so that every build ships the same sample. The sample
// is made as of its own today, 15 April 2003, the day the program shows it at.
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "app/database/database.h"
#include "platform/file_io.h"
#include "platform/system.h"
#include "sample/address_sample.h"
#include "sample/anniversary_sample.h"
#include "sample/calendar_sample.h"
#include "sample/expenses_sample.h"
#include "sample/holidays_sample.h"
#include "sample/links_sample.h"
#include "sample/messages_sample.h"
#include "sample/notes_sample.h"
#include "sample/planner_sample.h"
#include "sample/sample_description.h"
#include "sample/todo_sample.h"
#include "shell/common/result_tables.h"
#include "store/engine/database_paths.h"
#include "store/engine/sync_stamp.h"
#include "store/engine/today.h"

namespace {

constexpr char kSampleName[] = "Example";

LocalDateTime SampleClock() {
  return LocalDateTime{2003, 4, 15, 9, 0, 0, 2};
}

// The ids of the sample's sync stamps: drawn as the program draws a record's id, but from a fixed
// seed, so that every build makes the same ids.
std::uint64_t SampleRecordId() {
  static std::mt19937_64 ids(20030415);
  return ids();
}

bool EmptyFolder(const std::string& folder) {
  std::vector<std::string> names;
  if (FolderExists(folder) && ListFolderFiles(folder, &names))
    for (const std::string& name : names) DeleteFileByName(JoinPath(folder, name));
  return CreateFolder(folder);
}

bool AddSection(const SampleSection& section, std::string* error) {
  if (section.name == "Calendar") return AddCalendarSample(section, error);
  if (section.name == "ToDo") return AddTodoSample(section, error);
  if (section.name == "Notes") return AddNotesSample(section, error);
  if (section.name == "Anniversaries") return AddAnniversarySample(section, error);
  if (section.name == "Planner") return AddPlannerSample(section, error);
  if (section.name == "Messages") return AddMessagesSample(section, error);
  if (section.name == "Links") return AddLinksSample(section, error);
  if (section.name == "Expenses") return AddExpensesSample(section, error);
  if (section.name == "Holidays") return AddHolidaysSample(section, error);
  if (section.name == "Addresses") return AddAddressSample(section, error);
  if (section.name == "AddressFieldOrder") return AddAddressFieldOrderSample(section, error);
  if (section.name == "ContactHistory") return AddContactHistorySample(section, error);
  *error = "no store takes the section [" + section.name + "]";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: generate_example PROGRAM_FOLDER DESCRIPTION_FILE\n");
    return 2;
  }
  std::string programFolder = argv[1];
  std::string folder = JoinPath(programFolder, kSampleName);
  std::vector<SampleSection> sections;
  std::string error;
  if (!ReadSampleDescription(argv[2], &sections, &error)) {
    std::fprintf(stderr, "%s: %s\n", argv[2], error.c_str());
    return 1;
  }
  if (!EmptyFolder(folder)) {
    std::fprintf(stderr, "cannot make the folder %s\n", folder.c_str());
    return 1;
  }

  SetClockOverride(SampleClock);
  InstallHooks(RecordIdSourceHooks{SampleRecordId});
  SetFixedToday(15, 4, 2003);
  SetSafeFlush(0);
  SetProgramFolder(programFolder);
  SetDatabaseFolder(folder);
  SetDatabaseName(kSampleName);
  AllocResultLists();
  OpenAllData();
  bool ok = true;
  for (const SampleSection& section : sections) {
    if (!AddSection(section, &error)) {
      std::fprintf(stderr, "%s [%s] %s\n", argv[2], section.name.c_str(), error.c_str());
      ok = false;
      break;
    }
  }
  SetSafeFlush(1);
  CloseAllData();
  FreeResultLists();
  if (!ok) return 1;
  std::printf("Made the sample database %s\n", folder.c_str());
  return 0;
}
