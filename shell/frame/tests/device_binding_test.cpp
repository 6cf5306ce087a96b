/*
 * Checks that a device is tied to one database at a time and a database to one kind of device,
 * with the bindings kept in the users file of the test's program folder. List first enters the
 * databases there, since the free ones are found among those listed.
 */
#include "shell/frame/device_binding.h"

#include <gtest/gtest.h>

#include "platform/profile.h"
#include "shell/frame/tests/program_folder_fixture.h"
#include "shell/frame/users_file.h"

namespace {

using DeviceBindingTest = ProgramFolderTest;

// List(3) writes LASTUSER=3 and the entries 1=Db1, 2=Db2 and 3=Db3.
void List(int count) {
  std::string ini = GetUsersIniPath();
  WriteProfileText(ini, "USERS", "LASTUSER", std::to_string(count));
  for (int i = 1; i <= count; ++i)
    WriteProfileText(ini, "USERS", std::to_string(i), "Db" + std::to_string(i));
}

TEST_F(DeviceBindingTest, ADeviceServesOneDatabaseAndADatabaseOneKind) {
  List(3);
  BindDeviceToDatabase(1, "Palm One", "Db1");
  std::string name;
  EXPECT_EQ(GetDeviceBinding("Db1", &name), 1);
  EXPECT_EQ(name, "Palm One");
  // The database holds kind 1, so kind 2 is refused with a text; the same kind, or a free
  // database, gives null.
  EXPECT_STREQ(DeviceBindingRefusal(GetDeviceBinding("Db1", nullptr), 2),
               "The current database is already connected with Palm device.");
  EXPECT_EQ(DeviceBindingRefusal(GetDeviceBinding("Db1", nullptr), 1), nullptr);
  EXPECT_EQ(DeviceBindingRefusal(GetDeviceBinding("Db2", nullptr), 2), nullptr) << "free";

  // Reassigning drops the old binding; names compare with case.
  BindDeviceToDatabase(1, "Palm One", "Db3");
  EXPECT_EQ(GetDeviceBinding("Db1", nullptr), -1);
  std::string database;
  EXPECT_EQ(FindUserForDevice("Palm One", &database, 1), 1);
  EXPECT_EQ(database, "Db3");
  EXPECT_EQ(FindUserForDevice("palm one", &database, 1), 0);
  EXPECT_EQ(FindUserForDevice("Palm One", &database, 2), 0);
  ASSERT_EQ(ListDeviceBindings(1).size(), 1u);
  EXPECT_EQ(ListFreeDatabases(), (std::vector<std::string>{"Db1", "Db2"}));

  // A type that is no number binds no kind but the database is no longer free.
  WriteProfileText(GetUsersIniPath(), "Db2", "PDA_DEVICE_TYPE", "x");
  WriteProfileText(GetUsersIniPath(), "Db2", "PDA_DEVICE_NAME", "n");
  // 0 means bound but to no valid kind, unlike the -1 of a free database.
  EXPECT_EQ(GetDeviceBinding("Db2", nullptr), 0);
  EXPECT_EQ(ListFreeDatabases(), (std::vector<std::string>{"Db1"}));
  RemoveDeviceBinding("Db3");
  EXPECT_TRUE(ListDeviceBindings(1).empty());
}

}  // namespace
