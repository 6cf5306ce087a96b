#include "tools/maintenance/repair_run.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/fault_injection.h"
#include "platform/file_io.h"
#include "testsupport/test_folder.h"
#include "tools/maintenance/maintenance_files.h"
#include "tools/maintenance/pass_state.h"
#include "tools/maintenance/tests/counting_progress.h"

namespace {

int g_dumps = 0, g_rebuilds = 0, g_dumpResult = 1;
DumpSummary g_rebuiltWith{};

int FakeDump(const std::string& folder, PassProgress*, DumpSummary* summary) {
  ++g_dumps;
  *summary = DumpSummary{42, {1, 2, 3, 4, 5, 6}};
  if (g_dumpResult == 1) WriteWholeFile(JoinPath(folder, kDumpFileName), "dump");
  return g_dumpResult;
}

int FakeRebuild(const std::string&, PassProgress*, const DumpSummary& summary) {
  ++g_rebuilds;
  g_rebuiltWith = summary;
  return 1;
}

class RepairRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_dumps = g_rebuilds = 0;
    g_dumpResult = 1;
    g_rebuiltWith = {};
    ForgetConversionMarker();
  }
  void TearDown() override { ForgetConversionMarker(); }
  std::string File(const char* name) { return folder_.File(name); }
  TestFolder folder_;
};

}  // namespace

TEST_F(RepairRunTest, ThePassStateAndTheMarkerDecideWhatRuns) {
  struct Case {
    const char* name;
    int stateByte;  // -1: no "bck.fl", -2: an empty one
    bool marker;
    int dumpResult;
    RepairOutcome outcome;
    int dumps, rebuilds;
    int stateAfter;  // -1: no file
  };
  for (const Case& c : std::vector<Case>{
           {"crashed", 0, false, 1, RepairOutcome::kStartMainProgram, 1, 1, 1},
           {"clean", 1, false, 1, RepairOutcome::kStartMainProgram, 1, 1, 1},
           {"0xFE is a value", 0xFE, false, 1, RepairOutcome::kStartMainProgram, 1, 1, 1},
           {"dumped earlier", 0xFF, false, 1, RepairOutcome::kStartMainProgram, 0, 1, 1},
           {"converted", 0, true, 1, RepairOutcome::kStartMainProgram, 0, 1, 1},
           {"converted, dumped", 0xFF, true, 1, RepairOutcome::kStartMainProgram, 0, 1, 1},
           {"dump fails", 0, false, -1, RepairOutcome::kStopped, 1, 0, 0},
           {"no bck.fl", -1, false, 1, RepairOutcome::kStopped, 0, 0, -1},
           {"an empty bck.fl is a crash", -2, false, 1, RepairOutcome::kStartMainProgram, 1, 1, 1},
       }) {
    SetUp();
    TestFolder folder;
    if (c.stateByte != -1)
      WriteWholeFile(folder.File("bck.fl"),
                     c.stateByte == -2 ? "" : std::string(1, static_cast<char>(c.stateByte)));
    if (c.marker) WriteWholeFile(folder.File(kConversionMarkerName), "40");
    g_dumpResult = c.dumpResult;
    CountingProgress progress;
    EXPECT_EQ(RunRepair(folder.path(), &progress, {FakeDump, FakeRebuild}), c.outcome) << c.name;
    EXPECT_EQ(g_dumps, c.dumps) << c.name;
    EXPECT_EQ(g_rebuilds, c.rebuilds) << c.name;
    std::string state = ReadWholeFile(folder.File("bck.fl"));
    EXPECT_EQ(state.empty() ? -1 : static_cast<unsigned char>(state[0]),
              c.stateAfter == -1 ? -1 : c.stateAfter)
        << c.name;
    if (c.outcome == RepairOutcome::kStartMainProgram) {
      EXPECT_FALSE(FileExists(folder.File(kConversionMarkerName)) == 1) << c.name;
      EXPECT_FALSE(FileExists(folder.File(kDumpFileName)) == 1) << c.name;
      EXPECT_EQ(progress.texts, std::vector<PassTitle>{PassTitle::kStarting}) << c.name;
    }
  }
}

namespace {

// The state byte "bck.fl" holds, read past the file helpers (and so past the fault injector).
int StateByte(const std::string& folder) {
  std::ifstream file(JoinPath(folder, "bck.fl"), std::ios::binary);
  char byte = 0;
  return file.get(byte) ? static_cast<unsigned char>(byte) : -1;
}

int g_stateAtRebuild = -1;
int MarkedRebuild(const std::string& folder, PassProgress*, const DumpSummary&) {
  ++g_rebuilds;
  g_stateAtRebuild = StateByte(folder);
  return 1;
}

}  // namespace

// The rebuild deletes the database first: it starts only once "bck.fl" marks the dump done, or a
// run cut short during it would dump the half-rebuilt database over the good dump. A pass state
// that cannot be written stops the run and says so; the dump then stays for the next run.
TEST_F(RepairRunTest, APassStateThatCannotBeWrittenStopsTheRun) {
  bool sawUnwritten = false, sawDone = false, fired = true;
  for (int nth = 1; nth < 80 && fired; ++nth) {
    SetUp();
    TestFolder folder;
    WriteWholeFile(folder.File("bck.fl"), std::string(1, '\0'));
    g_stateAtRebuild = -1;
    CountingProgress progress;
    ArmFileFault(nth, FaultMode::FailOperation);
    const RepairOutcome outcome = RunRepair(folder.path(), &progress, {FakeDump, MarkedRebuild});
    fired = FileFaultFired();
    DisarmFileFault();
    if (g_rebuilds > 0) {
      EXPECT_EQ(g_stateAtRebuild, 0xFF) << "fault " << nth;
    }
    if (outcome == RepairOutcome::kPassStateUnwritten) {
      sawUnwritten = true;
      EXPECT_EQ(FileExists(folder.File(kDumpFileName)), 1) << "fault " << nth;
    }
    if (outcome == RepairOutcome::kStartMainProgram) {
      sawDone = true;
      EXPECT_EQ(StateByte(folder.path()), 1);
    }
  }
  EXPECT_TRUE(sawUnwritten && sawDone);
  ForgetConversionMarker();
}

// A converter's dump comes from another run: the rebuild gets no reserved day values from it.
TEST_F(RepairRunTest, AConvertersReservedDayValuesAreNotCarriedOver) {
  WriteWholeFile(File("bck.fl"), std::string(1, '\0'));
  WriteWholeFile(File(kConversionMarkerName), "40");
  ASSERT_EQ(WriteDumpSummary(folder_.path(), DumpSummary{42, {1, 2, 3, 4, 5, 6}}), 1);
  CountingProgress progress;
  EXPECT_EQ(RunRepair(folder_.path(), &progress, {FakeDump, FakeRebuild}),
            RepairOutcome::kStartMainProgram);
  EXPECT_EQ(+g_rebuiltWith.recordCount, 42);
  for (std::int32_t value : g_rebuiltWith.reserved) EXPECT_EQ(value, 0);
}

TEST_F(RepairRunTest, ARebuildInALaterRunGetsTheDumpsSummary) {
  WriteWholeFile(File("bck.fl"), std::string(1, '\xFF'));
  ASSERT_EQ(WriteDumpSummary(folder_.path(), DumpSummary{42, {1, 2, 3, 4, 5, 6}}), 1);
  CountingProgress progress;
  RunRepair(folder_.path(), &progress, {FakeDump, FakeRebuild});
  EXPECT_EQ(+g_rebuiltWith.recordCount, 42);
  EXPECT_EQ(+g_rebuiltWith.reserved[5], 6);
  EXPECT_NE(FileExists(File(kDumpSummaryFileName)), 1);
}

TEST_F(RepairRunTest, TheMarkerIsReadOnceWithItsNumber) {
  WriteWholeFile(File(kConversionMarkerName), "50 and more");
  EXPECT_TRUE(ReadConversionMarker(folder_.path()).present);
  EXPECT_EQ(ReadConversionMarker(folder_.path()).version, 50);
  DeleteFileByName(File(kConversionMarkerName));
  EXPECT_TRUE(ReadConversionMarker(folder_.path()).present);  // kept for the run
}

// A rebuild whose item file the main program's start-up check would still refuse must not start
// the main program: that start would only run the repair again, for ever.
TEST_F(RepairRunTest, ARebuildTheStartUpCheckStillRefusesDoesNotStartTheMainProgram) {
  WriteWholeFile(File("bck.fl"), std::string(1, '\0'));
  auto rebuildCutShort = [](const std::string& folder, PassProgress*, const DumpSummary&) {
    WriteWholeFile(JoinPath(folder, "organiz.fl"), "short");  // was complete: its map is there
    WriteWholeFile(JoinPath(folder, "organiz.emp"), std::string(2048, '\0'));
    return 1;
  };
  CountingProgress progress;
  EXPECT_EQ(RunRepair(folder_.path(), &progress, {FakeDump, rebuildCutShort}),
            RepairOutcome::kStillDamaged);
  EXPECT_EQ(ReadWholeFile(File("bck.fl")), std::string(1, '\1'));
}
