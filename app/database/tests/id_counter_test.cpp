// A database whose id counter "unique.fl" is lost (a folder copied without it, a file cut before
// its counter): the open makes the counter again above the highest id in use, says so once, and
// new contacts are stored as before instead of being refused for an id already in use.
#include "app/database/id_counter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "address/address_record.h"
#include "address/address_records.h"
#include "app/database/database.h"
#include "platform/fatal.h"
#include "platform/file_io.h"
#include "shell/common/result_tables.h"
#include "store/engine/database_paths.h"
#include "store/engine/fixed_text.h"
#include "store/engine/sync_stamp.h"
#include "store/engine/user_settings_file.h"
#include "testsupport/test_folder.h"

namespace {

class IdCounterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetProgramFolder(program_.path());
    SetDatabaseFolder(database_.path());
    AllocResultLists();
  }
  void TearDown() override {
    CloseAllData();
    FreeResultLists();
    SetUserSettingsFile("");
    SetDatabaseFolder("");
    SetProgramFolder("");
  }
  // Stores a contact; its unique id, or -1 when it was refused.
  std::int32_t AddContact(const char* name) {
    AddressRecord record{};
    InitSyncStamp(&record.stamp);
    CopyFixedText(record.fields[1], name);
    return InsertAddressIntoGroup(&record, 1) == 1 ? record.uniqueId : -1;
  }

  TestFolder program_{"program"};
  TestFolder database_{"database"};
  ScopedHooks<FatalExitHooks> fatal_{kFatalExitThrows};
};

}  // namespace

TEST_F(IdCounterTest, ALostCounterIsMadeAgainAboveTheIdsInUseAndToldOnce) {
  ASSERT_EQ(OpenAllData(), 1);
  EXPECT_FALSE(TakeIdCounterRebuilt()) << "a new database has no id in use";
  std::int32_t highest = -1;
  for (const char* name : {"Ann", "Bob", "Cy"}) highest = std::max(highest, AddContact(name));
  ASSERT_GE(highest, 2);
  ASSERT_EQ(CloseAllData(), 1);

  for (const char* lost : {"missing", "cut before its counter"}) {
    SCOPED_TRACE(lost);
    const std::string counter = database_.File("unique.fl");
    if (std::string(lost) == "missing") {
      ASSERT_TRUE(DeleteFileByName(counter));
    } else {
      ASSERT_TRUE(WriteWholeFile(counter, std::string(2, '\0')));
    }
    ASSERT_EQ(OpenAllData(), 1);
    EXPECT_TRUE(TakeIdCounterRebuilt());
    EXPECT_FALSE(TakeIdCounterRebuilt()) << "told once";
    const std::int32_t id = AddContact(lost);
    EXPECT_EQ(id, highest + 1) << "stored, with the next id";
    highest = std::max(highest, id);
    ASSERT_EQ(CloseAllData(), 1);
  }
  ASSERT_EQ(OpenAllData(), 1);
  EXPECT_FALSE(TakeIdCounterRebuilt()) << "a whole counter is kept as it is";
  EXPECT_EQ(AddContact("Dee"), highest + 1);
}
