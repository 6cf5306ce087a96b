/*
 * Checks how a database password is stored, verified, changed and refused, using a password file
 * in a folder of the test's own. UpisiSifru writes the file and ProveriSifru answers 1 or 0 for a
 * typed password; the file is either the 52-byte record or the earlier 20-byte text, which a
 * successful check rewrites as a record. A fatal exit is thrown as FatalExit here, so the tests
 * can catch it and compare its message id.
 */
#include "shell/frame/database_password.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/fatal.h"
#include "platform/fault_injection.h"
#include "platform/file_io.h"
#include "shell/common/string_ids.h"
#include "testsupport/test_folder.h"

namespace {

class DatabasePasswordTest : public ::testing::Test {
 protected:
  std::string PasswordFile() const { return folder_.File(kPasswordFileName); }
  PasswordFileRecord Stored() const {
    PasswordFileRecord record = {};
    std::string bytes = ReadWholeFile(PasswordFile());
    EXPECT_EQ(bytes.size(), sizeof record);
    // A short file only fails the expectation above and the code goes on, so the copy is bounded;
    // the rest of the record stays zero.
    std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof record));
    return record;
  }
  void WriteRecord(const PasswordFileRecord& record) {
    ASSERT_TRUE(WriteWholeFile(PasswordFile(),
                               std::string(reinterpret_cast<const char*>(&record), sizeof record)));
  }

  TestFolder folder_;
  ScopedHooks<FatalExitHooks> fatal_{kFatalExitThrows};
};

TEST_F(DatabasePasswordTest, StoresASaltedKeyAndNeverTheText) {
  EXPECT_EQ(HasDatabasePassword(folder_.path()), 0);
  UpisiSifru(folder_.path(), "Secret7");
  EXPECT_EQ(HasDatabasePassword(folder_.path()), 1);
  std::string bytes = ReadWholeFile(PasswordFile());
  ASSERT_EQ(bytes.size(), 52u);
  EXPECT_EQ(bytes.find("Secret7"), std::string::npos);
  PasswordFileRecord first = Stored();
  EXPECT_EQ(first.iterations, kPasswordIterations);

  EXPECT_EQ(ProveriSifru(folder_.path(), "Secret7"), 1);
  for (const char* wrong : {"secret7", "Secret", "Secret77", ""})
    EXPECT_EQ(ProveriSifru(folder_.path(), wrong), 0) << wrong;

  UpisiSifru(folder_.path(), "Secret7");
  EXPECT_NE(std::memcmp(first.salt, Stored().salt, kPasswordSaltSize), 0) << "a fresh salt";
  EXPECT_NE(std::memcmp(first.key, Stored().key, kPasswordKeySize), 0);
  EXPECT_EQ(ReadWholeFile(PasswordFile() + ".new"), "") << "no temporary file left";
}

TEST_F(DatabasePasswordTest, TheEarlierFormOpensOnceAndIsRewritten) {
  std::string legacy(20, '\0');
  std::memcpy(legacy.data(), "Anna1", 5);
  ASSERT_TRUE(WriteWholeFile(PasswordFile(), legacy));
  EXPECT_EQ(ProveriSifru(folder_.path(), "anna1"), 0);
  EXPECT_EQ(ProveriSifru(folder_.path(), "Anna"), 0);
  EXPECT_EQ(ReadWholeFile(PasswordFile()).size(), 20u) << "a failed try rewrites nothing";
  EXPECT_EQ(ProveriSifru(folder_.path(), "Anna1"), 1);
  EXPECT_EQ(ReadWholeFile(PasswordFile()).size(), 52u);
  EXPECT_EQ(ReadWholeFile(PasswordFile()).find("Anna1"), std::string::npos);
  EXPECT_EQ(ProveriSifru(folder_.path(), "Anna1"), 1);
}

// Each file operation of changing the password fails once in turn: the change ends with an
// error, and the old password still opens the database.
TEST_F(DatabasePasswordTest, AChangeThatFailsKeepsTheOldPassword) {
  UpisiSifru(folder_.path(), "old");
  bool fired = true;
  int failed = 0;
  for (int nth = 1; fired; ++nth) {
    // Turn nth fails the nth file operation of the change. Once the change needs fewer than nth
    // operations nothing fires, the password is really changed and the loop ends.
    ArmFileFault(nth, FaultMode::FailOperation);
    bool changed = true;
    try {
      UpisiSifru(folder_.path(), "new");
    } catch (const FatalExit& exit) {
      changed = false;
      EXPECT_EQ(exit.stringId, IDS_CANNOT_WRITE_FILE);
    }
    fired = FileFaultFired();
    // Disarmed before the checks below, so that their own file operations cannot meet the fault.
    DisarmFileFault();
    EXPECT_EQ(ProveriSifru(folder_.path(), changed ? "new" : "old"), 1)
        << "failing operation " << nth;
    EXPECT_FALSE(NameExists(PasswordFile() + ".new")) << "failing operation " << nth;
    if (changed) UpisiSifru(folder_.path(), "old");
    failed += changed ? 0 : 1;
  }
  // Guards against a fault that never fires: the loop would then end after one turn with nothing
  // tested.
  EXPECT_GE(failed, 5);
}

TEST_F(DatabasePasswordTest, TheEarlierFormEndsAtItsFirstZeroByte) {
  using namespace std::string_literals;
  struct Case {
    std::string stored;  // 20 bytes
    std::string typed;
    int expected;
  };
  // The s suffix keeps the zeros inside the literals. "Anna1", a zero, 13 characters and a zero
  // make 20 bytes; typing all that stands before the last zero is refused, since only "Anna1"
  // counts. With no zero at all, the full 20 characters are the password.
  const Case cases[] = {
      {"Anna1\0junk after it\0"s, "Anna1", 1},
      {"Anna1\0junk after it\0"s, "Anna1\0junk after it"s, 0},
      {"Anna1\0junk after it\0"s, "Anna", 0},
      {"TwentyCharsPassword!", "TwentyCharsPassword!", 1},
      {"TwentyCharsPassword!", "TwentyCharsPassword", 0},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(c.stored.size(), 20u);
    ASSERT_TRUE(WriteWholeFile(PasswordFile(), c.stored));
    EXPECT_EQ(ProveriSifru(folder_.path(), c.typed), c.expected) << c.typed;
    EXPECT_EQ(ReadWholeFile(PasswordFile()).size(), c.expected ? 52u : 20u) << c.typed;
  }
}

// The check ends the program with the damaged-file message, whatever was typed.
void ExpectDamaged(const std::string& folder, const std::string& typed) {
  // Needs the throwing hook of the calling test's fixture. ADD_FAILURE is reached only when the
  // check returns a result.
  try {
    ProveriSifru(folder, typed);
    ADD_FAILURE() << "must not return: " << typed;
  } catch (const FatalExit& exit) {
    EXPECT_EQ(exit.stringId, IDS_PASSWORD_FILE_DAMAGED) << typed;
  }
}

TEST_F(DatabasePasswordTest, DamagedFilesEndTheProgramForEveryPassword) {
  UpisiSifru(folder_.path(), "pw");
  std::string sound = ReadWholeFile(PasswordFile());
  PasswordFileRecord record = Stored();
  for (std::uint32_t count : {0u, 1u, kMaxPasswordIterations + 1, 0xFFFFFFFFu}) {
    // Salt and key stay those of "pw", so the count alone makes the file damaged, even for the
    // right password.
    record.iterations = count;
    WriteRecord(record);
    ExpectDamaged(folder_.path(), "pw");
  }
  // These sizes belong to neither form, not even those one byte away from 20 and 52. The typed
  // text equals the file's bytes and still does not open it.
  for (std::size_t size : {0u, 19u, 21u, 51u, 53u, 200u}) {
    ASSERT_TRUE(WriteWholeFile(PasswordFile(), std::string(size, 'p')));
    ExpectDamaged(folder_.path(), std::string(size, 'p'));
    EXPECT_EQ(ReadWholeFile(PasswordFile()), std::string(size, 'p')) << "left as it was";
  }
  // An earlier-form file with an empty text: an empty password would match it, yet it counts as
  // damaged.
  ASSERT_TRUE(WriteWholeFile(PasswordFile(), std::string(20, '\0')));
  ExpectDamaged(folder_.path(), "");
}

TEST_F(DatabasePasswordTest, WhatCannotBeReadCountsAsAPasswordAndEndsTheProgram) {
  ASSERT_TRUE(CreateFolder(PasswordFile()));
  EXPECT_EQ(HasDatabasePassword(folder_.path()), 1);
  ExpectDamaged(folder_.path(), "pw");
  ExpectDamaged(folder_.File("no such folder"), "pw");
}

TEST_F(DatabasePasswordTest, AWritingFailureEndsTheProgram) {
  try {
    UpisiSifru(folder_.File("no such folder"), "pw");
    ADD_FAILURE() << "must not return";
  } catch (const FatalExit& exit) {
    EXPECT_EQ(exit.stringId, IDS_CANNOT_WRITE_FILE);
  }
}

}  // namespace
