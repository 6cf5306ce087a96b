// Fuzz target of the profile files read from outside: the input is taken as the users file
// "orgusers.ini" of the program folder and as the database's "user.mli", then everything the
// program reads from them is read, and a setting is written into each (the writer parses the
// whole file too); the messages that other users leave in "user.mli" are read and one is
// delivered.
#include <string>

#include "platform/profile.h"
#include "shell/common/view_preferences.h"
#include "shell/frame/user_messages.h"
#include "shell/frame/users_file.h"
#include "store/engine/database_paths.h"
#include "store/engine/todo_filter_settings.h"
#include "testsupport/fuzz/fuzz_target.h"

namespace {

void ReadEverySetting() {
  int month = 0, year = 0;
  char category[kTodoCategorySize] = {};
  std::uint8_t status = 0, priority = 0;
  ReadTodoFilter(&month, &year, category, &status, &priority);
  TodoCustomFilter filter{};
  ReadTodoCustomFilter(&filter);
  FramePlacementRect rect{};
  ReadFramePlacement(&rect);
  int background = 0, fontSize = 0;
  ReadMonthViewLook(&background, &fontSize);
  ReadWeekViewLook(&background, &fontSize);
  for (int (*read)() : {ReadTodoDefaultFilter,
                        ReadCalendarColors,
                        ReadDefaultDuration,
                        ReadAnimate,
                        ReadAnimateSpeed,
                        ReadSectionAnimate,
                        ReadSound,
                        ReadCompactThreshold,
                        ReadCompactChoice,
                        ReadTipState,
                        ReadAddressBackground,
                        ReadLastSection,
                        ReadDefaultView,
                        ReadPlannerColors,
                        ReadExpensesColors,
                        ReadNotesSort,
                        ReadCalendarView,
                        ReadPreviewPaneState,
                        ReadTimeSlotLength,
                        ReadFoldInOut})
    read();
}

void ReadTheUsersFile() {
  for (const std::string& name : ListDatabases()) IsCreatedDatabase(name);
  std::string name;
  FindDefaultDatabase(&name);
  FindListedDatabase("Example");
  NewDatabaseSlot slot = ChooseNewDatabaseSlot("New one");
  if (!slot.exists && slot.slot > 0 && slot.slot <= kMaxDatabases)
    AddDatabaseEntry(slot, "New one");
  RemoveDatabaseEntry("Example");
  CountDatabases();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& folder = FuzzFolder();
  std::string text(reinterpret_cast<const char*>(data), size);
  SetProgramFolder(folder);
  WriteFuzzFile(GetUsersIniPath(), text);
  ReadTheUsersFile();

  std::string userFile = folder + "/user.mli";
  WriteFuzzFile(userFile, text);
  SetUserSettingsFile(userFile);
  ReadEverySetting();
  WriteDefaultDuration(30);
  ReadEverySetting();
  std::uint8_t buffer[64];
  ReadProfileStruct(userFile, "ToDo", "custom_struct", buffer, sizeof buffer);
  // The messages another user's program leaves in it.
  UserMessageBox box(userFile);
  for (int number = box.FirstNew(); number > 0; number = box.NextNew(number)) {
    UserMessage message;
    box.ReadMessage(number, &message);
    box.PreviousNew(number);
  }
  box.KeptNumbers();
  DeliverMessage(box, {"15-04-2003/09:30", "Office", "Lunch?"});
  box.Delete(1);
  SetUserSettingsFile("");
  SetProgramFolder("");
  return 0;
}
