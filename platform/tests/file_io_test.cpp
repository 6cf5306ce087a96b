/*
 * Exercises the file, folder, memory block and fatal exit helpers, mostly on real files in a test
 * folder. Sharing is tried between handles of one process and against a helper process, which
 * signals through a marker file once it holds its target. The fault tests arm a counter that later
 * file calls advance, so the number and order of calls in them is part of what they test. The
 * armed fault and the safe flush setting are not tied to a handle, so the tests put them back
 * before they end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "platform/fatal.h"
#include "platform/fault_injection.h"
#include "platform/file_io.h"
#include "platform/memory_block.h"
#include "platform/system.h"
#include "testsupport/test_folder.h"

namespace {

// The helper program has to be built into the same folder as this test program.
std::string HelperPath() {
#ifdef _WIN32
  return JoinPath(GetProgramFolder(), "platform_helper.exe");
#else
  return JoinPath(GetProgramFolder(), "platform_helper");
#endif
}

TEST(FileHelpers, ReadWriteSeekAndLength) {
  TestFolder folder;
  std::string name = folder.File("data.bin");
  EXPECT_EQ(OpenExistingFile(name, kAccessReadWrite, kShareNone), kNoFile) << "open never creates";

  FileHandle file = CreateNewFile(name);
  ASSERT_NE(file, kNoFile);
  EXPECT_EQ(WriteFileBytes(file, "abcdefgh", 8), 8);
  EXPECT_EQ(SeekFile(file, 3, kSeekStart), 3);
  EXPECT_EQ(GetFileLength(file), 8);
  EXPECT_EQ(TellFile(file), 3) << "GetFileLength leaves the pointer";
  char buffer[16] = {};
  // Reading starts at offset 3 of 8 bytes, so a request for 16 gets 5. The buffer began zeroed,
  // which ends the text for the string comparison below.
  EXPECT_EQ(ReadFileBytes(file, buffer, 16), 5);
  EXPECT_STREQ(buffer, "defgh");
  EXPECT_EQ(ReadFileBytes(file, buffer, 4), 0) << "end of file is 0, not -1";
  // Two before the end of 8 is 6, and one further is 7. An offset before the start fails instead
  // of stopping at 0.
  EXPECT_EQ(SeekFile(file, -2, kSeekEnd), 6);
  EXPECT_EQ(SeekFile(file, 1, kSeekCurrent), 7);
  EXPECT_EQ(SeekFile(file, -100, kSeekStart), -1);
  EXPECT_EQ(FlushIfSafe(file, 1), 1);
  // The setting outlasts this handle, so it goes back to 1 for later tests. With it off the flush
  // answers 0, which is neither the 1 of a flush done nor the -1 of a failure.
  SetSafeFlush(0);
  EXPECT_EQ(FlushIfSafe(file, 0), 0);
  SetSafeFlush(1);
  EXPECT_NE(CloseFile(file), 0);

  file = CreateNewFile(name);
  EXPECT_EQ(GetFileLength(file), 0) << "create truncates";
  CloseFile(file);
}

TEST(FileHelpers, AccessCheckTellsAHolderFromARefusingFile) {
  TestFolder folder;
  std::string name = folder.File("data.fl");
  EXPECT_EQ(CheckFileAccess(name), FileAccessCheck::kMissing);
  EXPECT_EQ(CheckFileAccess(folder.File("no folder/data.fl")), FileAccessCheck::kMissing);
  CloseFile(CreateNewFile(name));
  EXPECT_EQ(CheckFileAccess(name), FileAccessCheck::kOpenable);
  // The holder shares both reading and writing, yet the file counts as in use: the check reports
  // other openers even when they would let it in.
  FileHandle holder = OpenExistingFile(name, kAccessReadWrite, kShareReadWrite);
  ASSERT_NE(holder, kNoFile);
  EXPECT_EQ(CheckFileAccess(name), FileAccessCheck::kInUse);
  CloseFile(holder);
  // A folder under a data file's name is there but cannot be opened as a file. No one holds it, so
  // the answer must differ from kInUse.
  ASSERT_TRUE(CreateFolder(folder.File("expenses.fl")));
  EXPECT_EQ(CheckFileAccess(folder.File("expenses.fl")), FileAccessCheck::kDenied);
}

TEST(FileHelpers, ShareModesWithinOneProcess) {
  TestFolder folder;
  std::string name = folder.File("shared.bin");
  CloseFile(CreateNewFile(name));
  EXPECT_EQ(FileExists(name), 1);
  EXPECT_EQ(FileExists(folder.File("missing.bin")), -1);

  FileHandle exclusive = OpenExistingFile(name, kAccessReadWrite, kShareNone);
  ASSERT_NE(exclusive, kNoFile);
  EXPECT_EQ(FileExists(name), -1) << "held without sharing counts as missing";
  EXPECT_EQ(OpenExistingFile(name, kAccessRead, kShareReadWrite), kNoFile);
  CloseFile(exclusive);

  FileHandle a = OpenExistingFile(name, kAccessReadWrite, kShareReadWrite);
  FileHandle b = OpenExistingFile(name, kAccessReadWrite, kShareReadWrite);
  EXPECT_NE(a, kNoFile);
  EXPECT_NE(b, kNoFile) << "the item file is opened with read and write sharing";
  // Both handles share reading and writing and the answer is still -1, so a 1 from FileExists
  // means present and not held open.
  EXPECT_EQ(FileExists(name), -1);
  CloseFile(a);
  CloseFile(b);
  EXPECT_EQ(FileExists(name), 1);
}

TEST(FileHelpers, FileHeldByAnotherProcessCountsAsMissing) {
  TestFolder folder;
  std::string name = folder.File("held.bin");
  std::string marker = folder.File("ready");
  CloseFile(CreateNewFile(name));
  // The helper opens the file before it creates the marker, so a visible marker proves the hold.
  // It keeps the file for 1500 ms, and the check for -1 below has to fall within that time.
  ASSERT_GT(StartProgram(HelperPath(), {"hold", name, marker, "1500"}), 0);
  // Gives up after 500 rounds of 10 ms, about 5 seconds, so a helper that fails cannot hang the
  // test.
  for (int i = 0; i < 500 && FileExists(marker) != 1; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(FileExists(marker), 1);
  EXPECT_EQ(FileExists(name), -1);
  for (int i = 0; i < 500 && FileExists(name) != 1; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(FileExists(name), 1) << "free again once the other process closed it";
}

TEST(FileHelpers, FaultInjectorFailsTheNthOperationOrShortensAWrite) {
  TestFolder folder;
  FileHandle file = CreateNewFile(folder.File("f.bin"));
  // Counting starts when the fault is armed: the write is operation 1 and goes through, the seek
  // is operation 2 and fails.
  ArmFileFault(2, FaultMode::FailOperation);
  EXPECT_EQ(WriteFileBytes(file, "1234", 4), 4);
  EXPECT_EQ(SeekFile(file, 0, kSeekStart), -1);
  EXPECT_TRUE(FileFaultFired());
  EXPECT_EQ(SeekFile(file, 0, kSeekStart), 0) << "only the Nth fails";

  ArmFileFault(1, FaultMode::ShortWrite);
  EXPECT_EQ(SeekFile(file, 0, kSeekEnd), 4) << "short-write mode counts writes only";
  // The first counted write stores half its bytes, 3 of 6, so the file grows from 4 to 7.
  EXPECT_EQ(WriteFileBytes(file, "abcdef", 6), 3);
  DisarmFileFault();
  EXPECT_EQ(GetFileLength(file), 7);
  CloseFile(file);
}

TEST(FileHelpers, FaultInjectorCoversNamesAndLengths) {
  TestFolder folder;
  std::string a = folder.File("a.bin"), b = folder.File("b.bin");
  ASSERT_TRUE(WriteWholeFile(a, "abc"));
  FileHandle file = OpenExistingFile(a, kAccessRead, kShareReadWrite);
  // A length query counts as an operation too, so the first one fails and the repeat gives the
  // true length.
  ArmFileFault(1, FaultMode::FailOperation);
  EXPECT_EQ(GetFileLength(file), -1);
  EXPECT_EQ(GetFileLength(file), 3);
  CloseFile(file);
  FileHandle held = OpenExistingFile(a, kAccessReadWrite, kShareNone);
  EXPECT_EQ(FileExists(a), -1) << "held by another opener";
  EXPECT_TRUE(NameExists(a)) << "yet it is there";
  CloseFile(held);
  EXPECT_FALSE(NameExists(b));
  struct Case {
    const char* what;
    std::function<bool()> call;
  };
  // The cases build on one another: copy makes b.bin, rename moves it to a.bin.r, delete removes
  // that. Their order matters, and a call made to fail must leave the files as they were for its
  // repeat.
  for (const Case& c : {Case{"exists", [&] { return FileExists(a) == 1; }},
                        Case{"copy", [&] { return CopyFileByName(a, b); }},
                        Case{"rename", [&] { return RenameFileByName(b, a + ".r"); }},
                        Case{"delete", [&] { return DeleteFileByName(a + ".r"); }}}) {
    ArmFileFault(1, FaultMode::FailOperation);
    EXPECT_FALSE(c.call()) << c.what;
    DisarmFileFault();
    EXPECT_TRUE(c.call()) << c.what << " works again once disarmed";
  }
  EXPECT_EQ(ReadWholeFile(a), "abc");
}

TEST(FileHelpers, CrashModeKeepsWhatWasWrittenAndFailsEverythingAfter) {
  TestFolder folder;
  std::string name = folder.File("c.bin");
  FileHandle file = CreateNewFile(name);
  // The first write and the flush are operations 1 and 2 and succeed. The crash falls on the
  // second write, which leaves none of its bytes behind.
  ArmFileFault(3, FaultMode::Crash);
  EXPECT_EQ(WriteFileBytes(file, "kept", 4), 4);
  EXPECT_EQ(FlushIfSafe(file, 1), 1);
  EXPECT_FALSE(FileFaultFired());
  EXPECT_EQ(WriteFileBytes(file, "lost", 4), -1);
  EXPECT_TRUE(FileFaultFired());
  EXPECT_EQ(SeekFile(file, 0, kSeekStart), -1) << "nothing works after the crash";
  EXPECT_EQ(FileExists(name), -1);
  // The close reports failure but must still release the real handle, or the file would count as
  // held after the fault is disarmed.
  EXPECT_EQ(CloseFile(file), 0);
  DisarmFileFault();
  EXPECT_EQ(ReadWholeFile(name), "kept");
  EXPECT_EQ(FileExists(name), 1) << "the crashed handle was released";
}

TEST(FolderHelpers, CreateListAndRemove) {
  TestFolder folder;
  std::string sub = folder.File("sub");
  EXPECT_TRUE(CreateFolder(sub));
  EXPECT_TRUE(CreateFolder(sub)) << "an existing folder is fine";
  EXPECT_TRUE(FolderExists(sub));
  WriteWholeFile(JoinPath(sub, "a.txt"), "x");
  std::vector<std::string> names;
  EXPECT_TRUE(ListFolderFiles(sub, &names));
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0], "a.txt");
  EXPECT_TRUE(CopyFileByName(JoinPath(sub, "a.txt"), JoinPath(sub, "b.txt")));
  EXPECT_TRUE(RenameFileByName(JoinPath(sub, "b.txt"), JoinPath(sub, "c.txt")));
  EXPECT_EQ(ReadWholeFile(JoinPath(sub, "c.txt")), "x");
  // Both a.txt and c.txt are still inside, so the removal has to refuse. It works once they are
  // deleted.
  EXPECT_FALSE(RemoveEmptyFolder(sub));
  EXPECT_TRUE(DeleteFileByName(JoinPath(sub, "a.txt")));
  EXPECT_TRUE(DeleteFileByName(JoinPath(sub, "c.txt")));
  EXPECT_TRUE(RemoveEmptyFolder(sub));
}

TEST(MemoryBlockTest, AllocateKeepsTheFirstBlockAndFreeIsIdempotent) {
  MemoryBlock block;
  EXPECT_EQ(block.Lock(), nullptr) << "never allocated";
  EXPECT_EQ(block.Allocate(16), 1);
  auto* bytes = static_cast<unsigned char*>(block.Lock());
  ASSERT_NE(bytes, nullptr);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(bytes[i], 0) << "zero-filled";
  bytes[0] = 42;
  block.Unlock();
  // A second Allocate reports success without giving the larger size, so a 1 does not mean that
  // 4096 bytes are there.
  EXPECT_EQ(block.Allocate(4096), 1);
  EXPECT_EQ(block.Size(), 16u) << "no resize";
  EXPECT_EQ(static_cast<unsigned char*>(block.Lock())[0], 42);
  block.Unlock();
  block.Free();
  EXPECT_EQ(block.Lock(), nullptr) << "freed";
  block.Free();
}

TEST(FatalExitTest, HookReceivesTheStringIdAndNeverReturns) {
  // The hook turns the exit into a FatalExit exception, so the test program survives to look at
  // the id or the text.
  ScopedHooks fatal(kFatalExitThrows);
  try {
    ExitWithErrorId(1115);
    FAIL() << "returned";
  } catch (const FatalExit& exit) {
    EXPECT_EQ(exit.stringId, 1115);
  }
  try {
    ExitWithError("Error in creating a database. No.3");
  } catch (const FatalExit& exit) {
    EXPECT_EQ(exit.text, "Error in creating a database. No.3");
  }
}

}  // namespace

// Files flushed together keep what each flush keeps: after a power loss the bytes written before
// the flush are there and those written after are gone (in the backend that models one); a flush
// that fails makes the whole call fail; with safe flush off nothing is flushed.
TEST(FileHelpers, FilesFlushedTogetherKeepWhatEachFlushKeeps) {
  TestFolder folder;
  std::vector<std::string> names;
  std::vector<FileHandle> files;
  for (const char* name : {"a.fl", "b.fl", "c.fl"}) {
    names.push_back(folder.File(name));
    files.push_back(CreateNewFile(names.back()));
    ASSERT_NE(files.back(), kNoFile);
  }
  // The count is far beyond the calls made here, so no fault fires by itself. Arming puts the
  // power loss mode on, and LosePower picks the moment.
  ArmFileFault(1000000, FaultMode::PowerLoss);
  for (FileHandle file : files) ASSERT_EQ(WriteFileBytes(file, "kept", 4), 4);
  EXPECT_EQ(FlushFilesTogether(files, 0), 1);
  // This file holds "keptlost" until the power loss takes it back to "kept".
  ASSERT_EQ(WriteFileBytes(files[1], "lost", 4), 4);
  // Closing before the power loss shows that a close does not stand in for a flush.
  for (FileHandle file : files) CloseFile(file);
  LosePower();
  DisarmFileFault();
#ifndef _WIN32
  for (const std::string& name : names) EXPECT_EQ(ReadWholeFile(name), "kept") << name;
#endif

  files.clear();
  for (const std::string& name : names)
    files.push_back(OpenExistingFile(name, kAccessReadWrite, kShareNone));
  // The first file's flush succeeds and the second's fails, and that one failure makes the result
  // -1.
  ArmFileFault(2, FaultMode::FailOperation);
  EXPECT_EQ(FlushFilesTogether(files, 1), -1) << "the second flush failed";
  DisarmFileFault();
  SetSafeFlush(0);
  EXPECT_EQ(FlushFilesTogether(files, 0), 0);
  SetSafeFlush(1);
  EXPECT_EQ(FlushFilesTogether(files, 0), 1);
  for (FileHandle file : files) CloseFile(file);
}
