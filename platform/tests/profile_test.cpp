/*
 * Checks reading and writing of settings files as text, integers and checksummed structs, and then
 * the copies kept in memory. The kept copy is held to one standard: it must answer as the file
 * itself would. One test compares a kept file with an identical file that is not kept, and others
 * change the file through the profile functions and behind their back. A KeptProfileReads object
 * relaxes this for its scope, where outside changes may go unseen until a write or the end of the
 * batch.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/file_io.h"
#include "platform/kept_profile_reads.h"
#include "platform/profile.h"
#include "testsupport/test_folder.h"

namespace {

TEST(ProfileFiles, StringsIntsDefaultsAndCase) {
  TestFolder folder;
  std::string ini = folder.File("user.mli");
  EXPECT_EQ(ReadProfileText(ini, "main", "key", "dflt"), "dflt") << "missing file";
  EXPECT_EQ(ReadProfileInt(ini, "main", "n", 7), 7);
  ASSERT_TRUE(WriteProfileText(ini, "main", "name", "  two words  "));
  ASSERT_TRUE(WriteProfileInt(ini, "main", "n", -12));
  // The quotes go into the file as given and come off when the value is read.
  ASSERT_TRUE(WriteProfileText(ini, "other", "q", "\"quoted value\""));
  EXPECT_EQ(ReadProfileText(ini, "MAIN", "Name", ""), "two words") << "trimmed, case-blind";
  EXPECT_EQ(ReadProfileInt(ini, "main", "N", 0), -12);
  EXPECT_EQ(ReadProfileText(ini, "other", "q", ""), "quoted value");
  EXPECT_EQ(ReadProfileText(ini, "main", "absent", "d"), "d") << "missing key";
  ASSERT_TRUE(WriteProfileText(ini, "main", "name", "changed"));
  EXPECT_EQ(ReadProfileText(ini, "main", "name", ""), "changed");
  ASSERT_TRUE(DeleteProfileKey(ini, "main", "name"));
  EXPECT_EQ(ReadProfileText(ini, "main", "name", "gone"), "gone");
  ASSERT_TRUE(DeleteProfileSection(ini, "other"));
  EXPECT_EQ(ReadProfileText(ini, "other", "q", "gone"), "gone");
  EXPECT_EQ(ReadProfileInt(ini, "main", "n", 0), -12) << "other sections untouched";
}

TEST(ProfileFiles, StructRoundTripAndDamagedChecksum) {
  TestFolder folder;
  std::string ini = folder.File("s.ini");
  struct {
    int a;
    char b[6];
  } value = {0x01020304, "hello"}, back = {};
  ASSERT_TRUE(WriteProfileStruct(ini, "ToDo", "custom_struct", &value, sizeof value));
  ASSERT_TRUE(ReadProfileStruct(ini, "ToDo", "custom_struct", &back, sizeof back));
  EXPECT_EQ(std::memcmp(&value, &back, sizeof value), 0);
  // The stored size must match exactly, so asking for one byte less fails rather than returning a
  // shortened struct.
  EXPECT_FALSE(ReadProfileStruct(ini, "ToDo", "custom_struct", &back, sizeof back - 1))
      << "wrong size reads as absent";

  std::string text = ReadProfileText(ini, "ToDo", "custom_struct", "");
  // The new character is still a hex digit and the length stays the same, so the checksum is what
  // has to reject the value.
  text[0] = text[0] == '0' ? '1' : '0';  // one byte changed, checksum now wrong
  WriteProfileText(ini, "ToDo", "custom_struct", text);
  EXPECT_FALSE(ReadProfileStruct(ini, "ToDo", "custom_struct", &back, sizeof back));
  EXPECT_FALSE(ReadProfileStruct(ini, "ToDo", "absent", &back, sizeof back));
}

// A value of 19 or more digits (a damaged or hand-edited file) reads without overflowing: the
// number wraps around in 32 bits, as the Windows function's own parse does.
TEST(ProfileFiles, OverlongNumbersWrapAround) {
  TestFolder folder;
  std::string ini = folder.File("user.mli");
  // The expected values are the numbers modulo 2 to the 32nd, read as signed: 2147483648 is one
  // past the largest int and becomes the smallest. That one is spelled -2147483647 - 1 because
  // 2147483648 itself does not fit an int. Text after the digits is ignored.
  const struct {
    const char* text;
    int value;
  } cases[] = {{"12345678901234567890", -350287150},
               {"-12345678901234567890", 350287150},
               {"99999999999999999999 days", 1661992959},
               {"2147483648", -2147483647 - 1}};
  for (const auto& c : cases) {
    ASSERT_TRUE(WriteProfileText(ini, "main", "n", c.text));
    EXPECT_EQ(ReadProfileInt(ini, "main", "n", 7), c.value) << c.text;
  }
}

// A file kept in memory answers every read as the same file read afresh does.
TEST(ProfileFiles, KeptFileReadsAsTheFileItself) {
  TestFolder folder;
  // Each line is an edge case: a key before any section, a repeated key and section, unpaired
  // quotes, mixed line ends. In the struct lines the last byte is the sum of the others:
  // 01+02+03+04 gives 0A, 0a+0b+0c+0d gives 2e, and badsum is one too high.
  const std::string text =
      "stray=before any section\r\n"
      "[Main]\r\n"
      "  name =  two words  \r\n"
      "Name=second of the same key\r\n"
      "q=\"quoted\"\r\n"
      "s='single'\r\n"
      "half=\"open\r\n"
      "empty=\r\n"
      "n= -42 apples\r\n"
      "st=  010203040A  \r\n"
      "lower=0a0b0c0d2e\r\n"
      "badsum=010203040B\r\n"
      "qst=\"010203040A\"\r\n"
      "noequals\r\n"
      "[ other ]\n"
      "k=v=w\n"
      "[main]\r\n"
      "later=in a repeated section\r\n";
  const std::string plain = folder.File("plain.ini"), kept = folder.File("kept.ini");
  ASSERT_TRUE(WriteWholeFile(plain, text));
  ASSERT_TRUE(WriteWholeFile(kept, text));
  // Both files hold the same bytes and just this one is kept, so the plain file's answers serve as
  // the reference and no expected values are listed.
  KeepProfileInMemory(kept);
  const struct {
    const char* section;
    const char* key;
  } cases[] = {{"main", "name"},  {"MAIN", "NAME"},  {"main", "q"},  {"main", "s"},
               {"main", "half"},  {"main", "empty"}, {"main", "n"},  {"main", "noequals"},
               {"main", "later"}, {"other", "k"},    {"Other", "K"}, {"main", "stray"},
               {"absent", "k"},   {"main", "absent"}};
  for (const auto& c : cases) {
    EXPECT_EQ(ReadProfileText(kept, c.section, c.key, "dflt"),
              ReadProfileText(plain, c.section, c.key, "dflt"))
        << c.section << "/" << c.key;
    EXPECT_EQ(ReadProfileInt(kept, c.section, c.key, 7), ReadProfileInt(plain, c.section, c.key, 7))
        << c.section << "/" << c.key;
  }
  for (const char* key : {"st", "lower", "badsum", "qst", "n", "empty", "absent"}) {
    unsigned char fromKept[4] = {}, fromPlain[4] = {};
    const bool keptRead = ReadProfileStruct(kept, "main", key, fromKept, sizeof fromKept);
    EXPECT_EQ(keptRead, ReadProfileStruct(plain, "main", key, fromPlain, sizeof fromPlain)) << key;
    // The bytes are compared only after a successful read, since a failed one promises nothing
    // about the buffer.
    if (keptRead) {
      EXPECT_EQ(std::memcmp(fromKept, fromPlain, sizeof fromKept), 0) << key;
    }
  }
  unsigned char bytes[4] = {};
  // The loop above would also pass if both reads failed alike, so this proves that a struct really
  // is read from the kept file.
  ASSERT_TRUE(ReadProfileStruct(kept, "MAIN", "ST", bytes, sizeof bytes));
  EXPECT_EQ(bytes[3], 4);
}

// What is kept follows the file: writes through these functions, a rewrite by other means
// (another program), and the file's removal.
TEST(ProfileFiles, KeptFileFollowsEveryChange) {
  TestFolder folder;
  const std::string ini = folder.File("user.mli");
  // Keeping is asked for before the file exists, so its later creation has to be noticed as well.
  KeepProfileInMemory(ini);
  EXPECT_EQ(ReadProfileInt(ini, "main", "n", 7), 7) << "no file yet";
  ASSERT_TRUE(WriteProfileInt(ini, "main", "n", 1));
  EXPECT_EQ(ReadProfileInt(ini, "main", "n", 7), 1);
  ASSERT_TRUE(WriteProfileText(ini, "main", "word", "alpha"));
  EXPECT_EQ(ReadProfileText(ini, "main", "word", ""), "alpha");
  // WriteWholeFile goes around the profile functions, so nothing tells the kept copy to drop its
  // contents. The next read has to find the change itself.
  ASSERT_TRUE(WriteWholeFile(ini, "[main]\r\nn=22\r\nword=rewritten by another program\r\n"));
  EXPECT_EQ(ReadProfileInt(ini, "main", "n", 7), 22);
  EXPECT_EQ(ReadProfileText(ini, "main", "word", ""), "rewritten by another program");
  ASSERT_TRUE(DeleteProfileKey(ini, "main", "word"));
  EXPECT_EQ(ReadProfileText(ini, "main", "word", "gone"), "gone");
  ASSERT_TRUE(DeleteFileByName(ini));
  EXPECT_EQ(ReadProfileInt(ini, "main", "n", 7), 7) << "file removed";
}

// Within a batch of reads a rewrite by another program is not looked for, the batch's own
// writes are seen, and the next read after the batch sees the file as it is.
TEST(ProfileFiles, BatchOfReadsLooksAtTheFileOnce) {
  TestFolder folder;
  const std::string ini = folder.File("styles.txt");
  KeepProfileInMemory(ini);
  ASSERT_TRUE(WriteWholeFile(ini, "[main]\r\nn=1\r\n"));
  {
    // The batch lasts as long as this object, and its first read fixes what later reads see.
    KeptProfileReads batch;
    EXPECT_EQ(ReadProfileInt(ini, "main", "n", 7), 1);
    ASSERT_TRUE(WriteWholeFile(ini, "[main]\r\nn=22\r\nm=3\r\n"));
    {
      KeptProfileReads nested;
      EXPECT_EQ(ReadProfileInt(ini, "main", "n", 7), 1) << "the file as the batch first saw it";
    }
    // The file already has m=3, but the default comes back: the end of the nested batch did not
    // end the outer one.
    EXPECT_EQ(ReadProfileInt(ini, "main", "m", 7), 7);
    // The write goes to the file as it now stands, with n=22, and drops the kept copy, so the next
    // read loads both k=5 and n=22.
    ASSERT_TRUE(WriteProfileInt(ini, "main", "k", 5));
    EXPECT_EQ(ReadProfileInt(ini, "main", "k", 7), 5) << "its own write";
    EXPECT_EQ(ReadProfileInt(ini, "main", "n", 7), 22) << "read again whole after the write";
    ASSERT_TRUE(WriteWholeFile(ini, "[main]\r\nn=333\r\n"));
    // The copy loaded after the write is now the batch's view, so this second outside rewrite
    // stays unseen until the batch ends.
    EXPECT_EQ(ReadProfileInt(ini, "main", "n", 7), 22);
  }
  EXPECT_EQ(ReadProfileInt(ini, "main", "n", 7), 333);
}

}  // namespace
