/*
 * Checks a user's message box that is kept as numbered keys in the "mail" section of a settings
 * file. The tests write the flag ("message"), the count ("num_message"), the highest number
 * ("last_message") and the messages straight into the file, then act through UserMessageBox or
 * DeliverMessage and read the result back. The box sees values put there after it was constructed,
 * so a test can change them between calls. The counters are often set out of step with the
 * messages on purpose.
 */
#include "shell/frame/user_messages.h"

#include <gtest/gtest.h>

#include "platform/profile.h"
#include "shell/frame/tests/program_folder_fixture.h"
#include "shell/frame/users_file.h"

namespace {

class UserMessagesTest : public ProgramFolderTest {
 protected:
  std::string settings_ = ProgramPath("user.mli");
  UserMessageBox box_{settings_};

  void Put(const char* key, int value) { WriteProfileInt(settings_, "mail", key, value); }
  // A message n with the state, as a sender leaves it.
  void PutMessage(int n, int state) {
    std::string prefix = std::to_string(n) + "_";
    WriteProfileText(settings_, "mail", prefix + "date", "07-04-2003/09:30");
    WriteProfileText(settings_, "mail", prefix + "name", "Tom");
    WriteProfileText(settings_, "mail", prefix + "text", "Message " + std::to_string(n));
    WriteProfileInt(settings_, "mail", prefix + "state", state);
  }
  bool HasKey(const std::string& key) {
    // The default "?" stands for an absent key, so a key whose value is "?" would count as absent
    // too.
    return ReadProfileText(settings_, "mail", key, "?") != "?";
  }
};

TEST_F(UserMessagesTest, StepsThroughTheNewMessagesAcrossGaps) {
  Put("message", 2);
  Put("num_message", 2);
  Put("last_message", 3);
  PutMessage(1, kMessageNew);
  PutMessage(3, kMessageNew);
  EXPECT_EQ(box_.FirstNew(), 1);
  // Number 2 has no keys, so the step from 1 passes over it to 3; both directions end with -1.
  EXPECT_EQ(box_.NextNew(1), 3);
  EXPECT_EQ(box_.NextNew(3), -1);
  EXPECT_EQ(box_.PreviousNew(3), 1);
  EXPECT_EQ(box_.PreviousNew(1), -1);

  UserMessage message;
  ASSERT_TRUE(box_.ReadMessage(3, &message));
  EXPECT_EQ(message.name, "Tom");
  EXPECT_EQ(message.date, "07-04-2003/09:30");
  EXPECT_EQ(message.text, "Message 3");
  EXPECT_FALSE(box_.ReadMessage(2, &message));

  // Keep 1, then "Done" deletes every new one: 3 goes and last_message falls to 1.
  ASSERT_TRUE(box_.Keep(1));
  // A kept message is no longer new, so the search now starts at 3.
  EXPECT_EQ(box_.FirstNew(), 3);
  box_.DeleteAllNew();
  EXPECT_EQ(box_.ReadLast(), 1);
  EXPECT_EQ(box_.ReadCount(), 1);
  EXPECT_FALSE(HasKey("3_state") || HasKey("3_date") || HasKey("3_name") || HasKey("3_text"));
  EXPECT_EQ(box_.KeptNumbers(), std::vector<int>{1});
}

TEST_F(UserMessagesTest, AMessageWithAMissingKeyIsUnreadable) {
  PutMessage(1, kMessageNew);
  DeleteProfileKey(settings_, "mail", "1_text");
  UserMessage message;
  EXPECT_FALSE(box_.ReadMessage(1, &message));
}

TEST_F(UserMessagesTest, CountersAreWholeNumbersSoLargeBoxesAreFull) {
  struct Case {
    int count;
    bool full;
  } cases[] = {{0, false}, {100, false}, {101, true}, {127, true}, {128, true}, {200, true}};
  // The box is still open at 100 and full from 101. The cases from 128 up matter because a signed
  // byte would turn them negative, and the box would look empty.
  for (const Case& c : cases) {
    Put("num_message", c.count);
    EXPECT_EQ(box_.ReadCount(), c.count);
    EXPECT_EQ(box_.IsFull(), c.full) << c.count;
  }
}

TEST_F(UserMessagesTest, DeletingCountsDownFromAtMostTheLimitAndKeepsMinusOne) {
  Put("message", 1);
  Put("last_message", 5);
  struct Case {
    // A count of 3 becomes 2; 200 is first cut to 101 and then lowered to 100; -1 stays as it is.
    int count, after;
  } cases[] = {{3, 2}, {200, 100}, {-1, -1}};
  for (const Case& c : cases) {
    // Written anew in each round, since the Delete below removes it.
    PutMessage(2, kMessageKept);
    Put("num_message", c.count);
    ASSERT_TRUE(box_.Delete(2));
    EXPECT_EQ(box_.ReadCount(), c.after);
    EXPECT_EQ(box_.ReadLast(), 5);  // not the last: unchanged
  }
  EXPECT_FALSE(box_.Delete(2));  // no longer there
  PutMessage(2, kMessageKept);
  Put("message", 0);
  EXPECT_FALSE(box_.Delete(2));  // a box that rejects messages changes nothing
  EXPECT_EQ(box_.ReadState(2), kMessageKept);
}

TEST_F(UserMessagesTest, DeliveryTakesTheLowestFreeNumber) {
  Put("message", 1);
  Put("num_message", 1);
  Put("last_message", 2);
  PutMessage(2, kMessageKept);
  // Day and month come first and are padded to two digits, as are the hour and minute. The
  // carriage return and the line feed each become a blank, which gives the two blanks expected
  // below.
  UserMessage first{FormatMessageDate(3, 4, 2003, 9, 5), "Anna", "Lunch?\r\nAt one"};
  ASSERT_EQ(DeliverMessage(box_, first), DeliveryResult::kDelivered);
  EXPECT_EQ(box_.ReadState(1), kMessageNew);
  EXPECT_EQ(box_.ReadFlag(), kMailNewWaiting);
  // Number 1 was free below the kept message 2, so the count rises from 1 to 2.
  EXPECT_EQ(box_.ReadCount(), 2);
  UserMessage read;
  ASSERT_TRUE(box_.ReadMessage(1, &read));
  EXPECT_EQ(read.date, "03-04-2003/09:05");
  EXPECT_EQ(read.text, "Lunch?  At one");  // one line in the file

  // Numbers 1 and 2 are taken, so this one gets 3 and raises last_message from 2. Its 300
  // characters are cut to the text limit.
  ASSERT_EQ(DeliverMessage(box_, {"", "Bert", std::string(300, 'x')}), DeliveryResult::kDelivered);
  EXPECT_EQ(box_.ReadLast(), 3);
  ASSERT_TRUE(box_.ReadMessage(3, &read));
  EXPECT_EQ(read.text.size(), kMessageTextSize);

  Put("num_message", 101);
  EXPECT_EQ(DeliverMessage(box_, first), DeliveryResult::kBoxFull);
  // The count goes back to 0 so that the refusal comes from the flag and not from a full box.
  Put("num_message", 0);
  Put("message", 0);
  EXPECT_EQ(DeliverMessage(box_, first), DeliveryResult::kRejected);
  EXPECT_EQ(box_.ReadLast(), 3);
}

TEST_F(UserMessagesTest, ReceivingAgainRaisesTheFlagOnlyWhenSomethingWaits) {
  Put("message", 0);
  box_.SetReceiving(true);
  EXPECT_EQ(box_.ReadFlag(), kMailNothingNew);
  box_.SetReceiving(false);
  EXPECT_EQ(box_.ReadFlag(), kMailRejected);
  Put("last_message", 1);
  PutMessage(1, kMessageNew);
  box_.SetReceiving(true);
  EXPECT_EQ(box_.ReadFlag(), kMailNewWaiting);
  Put("message", 1);
  // Message 1 is still new, so writing the flag again would have given kMailNewWaiting; the value
  // just put there shows that it was left alone.
  box_.SetReceiving(true);  // already receiving: nothing written
  EXPECT_EQ(box_.ReadFlag(), kMailNothingNew);
}

TEST_F(UserMessagesTest, AHugeLastMessageIsNotScannedPastTheHighestNumber) {
  // Following this counter would mean two billion lookups in the file.
  Put("last_message", 2000000000);
  PutMessage(999, kMessageNew);
  EXPECT_EQ(box_.FirstNew(), 999);
  EXPECT_EQ(box_.NextNew(999), -1);
}

TEST_F(UserMessagesTest, OtherUsersAreReachedOnlyByListedUsableNames) {
  ASSERT_TRUE(CreateUsersFile());
  WriteProfileText(GetUsersIniPath(), "USERS", "LASTUSER", "3");
  WriteProfileText(GetUsersIniPath(), "USERS", "1", "Anna");
  // The unusable names are listed as well, so their refusal below comes from the name itself; only
  // "Bert" fails for not being listed.
  WriteProfileText(GetUsersIniPath(), "USERS", "2", "..");
  WriteProfileText(GetUsersIniPath(), "USERS", "3", "a\\b");
  std::string path;
  ASSERT_TRUE(GetOtherUserSettingsFile("anna", &path));
  // The path takes the spelling in the list, "Anna", not the one asked for.
  EXPECT_EQ(path, JoinPath(ProgramPath("Anna"), "user.mli"));
  for (const char* name : {"Bert", "..", "a\\b", ""}) {
    path.clear();
    EXPECT_FALSE(GetOtherUserSettingsFile(name, &path)) << name;
    EXPECT_TRUE(path.empty());
  }
}

}  // namespace
