// Crash sweep over the profile files of an installation: the first start makes the users file
// "orgusers.ini", a database is added, made the default and the sample removed from the list,
// and the database's "user.mli" gets its first-start defaults and two settings. After a crash
// at any file operation the next start reads every step that had ended, and the one in flight
// whole or not at all.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/file_io.h"
#include "shell/common/view_preferences.h"
#include "shell/frame/user_messages.h"
#include "shell/frame/users_file.h"
#include "store/engine/database_paths.h"
#include "store/engine/todo_filter_settings.h"
#include "testsupport/step_sweep.h"

namespace {

std::string UserFile(const std::string& folder) {
  return JoinPath(folder, "user.mli");
}

// What a start reads of both files.
std::string ReadState(const std::string& folder) {
  SetProgramFolder(folder);
  std::string state = "listed:";
  for (const std::string& name : ListDatabases())
    state += " " + name + (IsCreatedDatabase(name) ? "(made)" : "");
  std::string name;
  state += "\ndefault: " + (FindDefaultDatabase(&name) == 1 ? name : std::string("none"));
  SetUserSettingsFile(UserFile(folder));
  TodoCustomFilter filter{};
  state += "\nsettings: " + std::to_string(ReadDefaultDuration()) + " " +
           std::to_string(ReadCompactThreshold()) + " " + std::to_string(ReadAnimate()) + " " +
           std::to_string(ReadTodoCustomFilter(&filter)) + " " + filter.searchText;
  SetUserSettingsFile("");
  return state;
}

TEST(SettingsFilesCrash, EveryStepIsWholeOrAbsentAfterACrash) {
  StepSweep sweep;
  sweep.name = "users file and user.mli";
  sweep.maxPoints = 120;
  sweep.start = [](const std::string& folder) {
    SetProgramFolder(folder);
    SetDatabaseName("");
    CreateFolder(JoinPath(folder, kExampleDatabase));
  };
  sweep.steps = {
      [](const std::string& folder) {
        SetProgramFolder(folder);
        return CreateUsersFile();
      },
      [](const std::string& folder) {
        SetProgramFolder(folder);
        return AddDatabaseEntry(ChooseNewDatabaseSlot("Office"), "Office");
      },
      [](const std::string& folder) {
        SetProgramFolder(folder);
        SetDatabaseName("Office");
        ClearDefaultDatabase(0);
        return true;
      },
      [](const std::string& folder) {
        SetProgramFolder(folder);
        RemoveDatabaseEntry(kExampleDatabase);
        return true;
      },
      [](const std::string& folder) {
        SetUserSettingsFile(UserFile(folder));
        WriteDefaultUserSettings();
        return true;
      },
      [](const std::string& folder) {
        SetUserSettingsFile(UserFile(folder));
        WriteDefaultDuration(45);
        return true;
      },
      [](const std::string& folder) {
        SetUserSettingsFile(UserFile(folder));
        TodoCustomFilter filter{};
        std::strcpy(filter.searchText, "bank");
        WriteTodoCustomFilter(filter);
        return true;
      },
  };
  sweep.state = ReadState;
  // A start after the crash makes the users file when there is none, as the program does.
  sweep.goesOn = [](const std::string& folder) {
    SetProgramFolder(folder);
    if (!UsersFileExists()) {
      ASSERT_TRUE(CreateUsersFile());
    }
    EXPECT_FALSE(ListDatabases().empty()) << "the start finds a database to open";
  };
  sweep.drop = [] {
    SetUserSettingsFile("");
    SetDatabaseName("");
    SetProgramFolder("");
  };
  CrashSweepResult result = SweepSteps(sweep);
  EXPECT_GE(result.crashPoints, 40);
}

// The messages between users, in the recipient's "user.mli": two delivered, one kept, one
// deleted. A message is seen whole (its texts before its state) or not at all.
TEST(SettingsFilesCrash, MessagesBetweenUsersAreWholeOrAbsentAfterACrash) {
  StepSweep sweep;
  sweep.name = "messages between users";
  sweep.start = [](const std::string& folder) {
    UserMessageBox(UserFile(folder)).WriteFlag(kMailNothingNew);
  };
  auto deliver = [](const char* text) {
    return [text](const std::string& folder) {
      UserMessageBox box(UserFile(folder));
      return DeliverMessage(box, {"15-04-2003/09:30", "Office", text}) ==
             DeliveryResult::kDelivered;
    };
  };
  sweep.steps = {
      deliver("Lunch at one?"), deliver("The printer is fixed"),
      [](const std::string& folder) { return UserMessageBox(UserFile(folder)).Keep(1); },
      [](const std::string& folder) { return UserMessageBox(UserFile(folder)).Delete(2); }};
  sweep.state = [](const std::string& folder) {
    UserMessageBox box(UserFile(folder));
    // The messages a reader sees; the flag of a new one and the count are signals that may
    // run ahead of or lag behind the message they count (a spurious "new message" loses
    // nothing).
    std::string state = "first new " + std::to_string(box.FirstNew()) + ", kept";
    for (int number : box.KeptNumbers()) state += " " + std::to_string(number);
    for (int number = 1; number <= 3; ++number) {
      UserMessage message;
      if (box.ReadMessage(number, &message))
        state += "\n" + std::to_string(number) + ": " + message.name + " " + message.text;
    }
    return state;
  };
  EXPECT_GE(SweepSteps(sweep).crashPoints, 20);
}

}  // namespace
