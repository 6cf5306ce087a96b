/*
 * Tests the clock, random bytes, key derivation, argument quoting, program start and the standard
 * folders. The process test needs a second executable, the helper, beside the test program: it
 * copies the helper into a folder with a blank in its name, runs it there and reads back the file
 * it writes. The clock override outlasts the call that sets it, so the test that installs it also
 * removes it.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/file_io.h"
#include "platform/system.h"
#include "testsupport/test_folder.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

std::string HelperPath(const std::string& folder) {
#ifdef _WIN32
  return JoinPath(folder, "platform_helper.exe");
#else
  return JoinPath(folder, "platform_helper");
#endif
}

LocalDateTime FixedClock() { return {2003, 4, 15, 9, 30, 0, 2}; }

TEST(Clock, OverrideAndRestore) {
  LocalDateTime real = GetLocalDateTime();
  EXPECT_GE(real.year, 2020);
  SetClockOverride(FixedClock);
  EXPECT_EQ(GetLocalDateTime().year, 2003);
  EXPECT_EQ(GetLocalDateTime().day, 15);
  EXPECT_EQ(GetUtcDateTime().hour, 9) << "one override pins the UTC reading too";
  EXPECT_EQ(GetUtcDateTime().minute, 30);
  SetClockOverride(nullptr);
  EXPECT_GE(GetLocalDateTime().year, 2020);
  EXPECT_GE(GetUtcDateTime().year, 2020);
}

TEST(Crypto, RandomBytesDiffer) {
  std::uint8_t a[16] = {}, b[16] = {};
  ASSERT_TRUE(GetRandomBytes(a, sizeof a));
  ASSERT_TRUE(GetRandomBytes(b, sizeof b));
  // Both buffers start zeroed, so a generator that reports success without filling them fails
  // here. Two random 16-byte draws match by chance once in 2^128.
  EXPECT_NE(std::memcmp(a, b, sizeof a), 0);
}

TEST(Crypto, Pbkdf2MatchesKnownVector) {
  // PBKDF2-HMAC-SHA-256, P="passwd", S="salt", c=1, dkLen=64 (RFC 7914, section 11).
  std::uint8_t out[64];
  ASSERT_TRUE(DerivePbkdf2Sha256("passwd", reinterpret_cast<const std::uint8_t*>("salt"), 4, 1,
                                 out, sizeof out));
  const std::uint8_t expected[8] = {0x55, 0xac, 0x04, 0x6e, 0x56, 0xe3, 0x08, 0x9f};
  EXPECT_EQ(std::memcmp(out, expected, sizeof expected), 0);
  EXPECT_FALSE(DerivePbkdf2Sha256("p", out, 4, 0, out, 32)) << "zero iterations refused";
}

TEST(Process, QuotingFollowsTheRuntimeRules) {
  // Backslashes are doubled where a quote follows: the one ending the Program Files path would
  // otherwise escape the closing quote, while a\b stays as it is. The empty argument needs its
  // quotes, or it would vanish from the line.
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"plain", "plain"},
      {"", "\"\""},
      {"two words", "\"two words\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"C:\\Program Files\\", "\"C:\\Program Files\\\\\""},
      {"a\\b", "a\\b"},
  };
  for (const auto& c : cases) EXPECT_EQ(QuoteArgument(c.in), c.out) << c.in;
}

TEST(Process, ProgramFolderWithASpaceGetsExactlyItsArguments) {
  TestFolder folder;
  std::string spaced = JoinPath(folder.path(), "Program Files");
  ASSERT_TRUE(CreateFolder(spaced));
  std::string helper = HelperPath(spaced);
  ASSERT_TRUE(CopyFileByName(HelperPath(GetProgramFolder()), helper));
#ifndef _WIN32
  ::chmod(helper.c_str(), 0755);
#endif
  std::string out = folder.File("args.txt");
  // The helper writes the arguments after the file name one to a line, so a wrong split at a blank
  // or a lost backslash changes the file.
  int code = RunProgramAndWait(helper, {"echo", out, "one arg", "sync:My DB", "q\"uote", "x\\"});
  EXPECT_EQ(code, 0);
  EXPECT_EQ(ReadWholeFile(out), "one arg\nsync:My DB\nq\"uote\nx\\\n");
  EXPECT_EQ(RunProgramAndWait(helper, {"exit", "7"}), 7);
  EXPECT_EQ(StartProgram("platform_helper", {}), -1) << "relative names are refused";
  // The helper has to go first, because RemoveEmptyFolder cannot take away a folder that still
  // holds a file.
  DeleteFileByName(helper);
  DeleteFileByName(out);
  RemoveEmptyFolder(spaced);
}

TEST(Folders, TempAndProgramFolders) {
  EXPECT_TRUE(FolderExists(GetTempFolder()));
  EXPECT_TRUE(FolderExists(GetProgramFolder()));
}

}  // namespace
