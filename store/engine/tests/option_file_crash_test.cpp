// Crash sweep over each option file of a database: its creation with its defaults, then
// records added and deleted and the header rewritten, the file opened for each task (a file
// without records or without a header skips those tasks). After a crash at any file operation
// the file is either still missing (its creation never finished) or holds every change
// reported done, each record whole. Each layout is swept with safe flushing on (as the program
// ships), "task2.op" also with it off (as bulk work runs) and, with it on, losing the power.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "store/engine/option_file.h"
#include "testsupport/crash_sweep.h"

namespace {

// The file as its records in slot order ("" for a free slot) and its header.
struct OptionModel {
  bool made = false;
  std::string header;
  std::vector<std::string> slots;

  void Add(const std::string& text) {
    for (std::string& slot : slots)
      if (slot.empty()) {
        slot = text;
        return;
      }
    slots.push_back(text);
  }
  void Delete(const std::string& text) {
    for (std::string& slot : slots)
      if (slot == text) {
        slot.clear();
        return;
      }
  }
  std::vector<std::string> Records() const {
    std::vector<std::string> records;
    for (const std::string& slot : slots)
      if (!slot.empty()) records.push_back(slot);
    return records;
  }
  bool operator==(const OptionModel&) const = default;
};

struct Task {
  enum Kind { Add, Delete, Header } kind;
  std::string text;
};

std::vector<Task> MakeTasks() {
  std::vector<Task> tasks;
  for (int i = 0; i < 120; ++i) {
    if (i % 7 == 3) {
      tasks.push_back({Task::Header, std::string{char('a' + i % 26), char('0' + i % 10), 'h'}});
    } else if (i % 3 == 2) {
      tasks.push_back({Task::Delete, "item " + std::to_string(i * 5 % 17)});
    } else {
      tasks.push_back({Task::Add, "item " + std::to_string(i % 17) + std::string(i % 40, '.')});
    }
  }
  return tasks;
}

OptionModel ReadFile(const std::string& path, const OptionFileLayout& kLayout) {
  OptionModel found;
  OptionFile file;
  if (file.Open(path, kLayout) == kOptionFileCreated) return found;
  found.made = true;
  found.header.assign(static_cast<std::size_t>(kLayout.headerSize), '\0');
  EXPECT_EQ(file.ReadHeader(found.header.data()), 1);
  std::vector<char> buffer(static_cast<std::size_t>(kLayout.recordSize));
  for (int r = file.FirstRecord(buffer.data()); r == 1; r = file.NextRecord(buffer.data()))
    found.slots.push_back(buffer.data());
  return found;
}

// A header of the layout's size from a short text.
std::string Header(const std::string& text, const OptionFileLayout& layout) {
  std::string header(static_cast<std::size_t>(layout.headerSize), '\0');
  header.replace(0, std::min(header.size(), text.size()), text.substr(0, header.size()));
  return header;
}

struct Sweep {
  OptionFileLayout layout;
  int safeFlush;
  bool powerLoss = false;  // the machine's power goes: what was not flushed is lost too
};

class OptionFileCrashTest : public ::testing::TestWithParam<Sweep> {};

TEST_P(OptionFileCrashTest, AFileIsMadeWholeAndKeepsEveryReportedChange) {
  const OptionFileLayout kLayout = GetParam().layout;
  const int previousFlush = SetSafeFlush(GetParam().safeFlush);
  std::vector<Task> tasks;
  for (Task task : MakeTasks()) {
    if (task.kind == Task::Header ? kLayout.headerSize == 0 : kLayout.recordSize == 0) continue;
    // A record holds at most record size - 1 characters: the file compares what it kept.
    if (task.kind != Task::Header)
      task.text.resize(std::min<std::size_t>(task.text.size(), kLayout.recordSize - 1));
    tasks.push_back(task);
  }
  OptionModel done, whole;
  auto run = [&](const std::string& folder) {
    const std::string path = JoinPath(folder, kLayout.name);
    done = whole = OptionModel{};
    whole.made = true;
    whole.header = Header("\x03\x0b\x0c", kLayout);
    if (kLayout.recordSize > 0)
      for (const char* text : {"Call", "Meeting", "Lunch"}) whole.Add(text);
    {
      OptionFile file;
      if (file.Open(path, kLayout) != kOptionFileCreated) return;
      file.WriteHeader(whole.header.data());
      for (const std::string& text : whole.slots) file.AddRecord(text.c_str());
    }
    if (CrashHappened()) return;
    done = whole;
    for (const Task& task : tasks) {
      int result = -1;
      {
        OptionFile file;
        file.Open(path, kLayout);
        if (task.kind == Task::Add) {
          whole.Add(task.text);
          result = file.AddRecord(task.text.c_str());
        } else if (task.kind == Task::Delete) {
          whole.Delete(task.text);
          result = file.DeleteRecord(task.text.c_str());
        } else {
          whole.header = Header(task.text, kLayout);
          result = file.WriteHeader(whole.header.data());
        }
      }
      if (CrashHappened()) return;
      EXPECT_EQ(result, 1);
      done = whole;  // the task has ended: the file is closed
    }
  };
  auto check = [&](const std::string& folder, int) {
    OptionModel found = ReadFile(JoinPath(folder, kLayout.name), kLayout);
    OptionModel expectedDone = done, expectedWhole = whole;
    for (OptionModel* model : {&expectedDone, &expectedWhole}) model->slots = model->Records();
    EXPECT_TRUE(found == expectedDone || found == expectedWhole || (!found.made && !done.made))
        << found.slots.size() << " records found, " << expectedDone.slots.size()
        << " reported stored";
  };
  const std::string name =
      std::string("option file ") + kLayout.name + (GetParam().safeFlush ? ", safe flushing" : "");
  const int points =
      GetParam().layout.name == kTaskOptionFile.name && !GetParam().powerLoss ? 220 : 60;
  CrashSweepResult result =
      SweepCrashes(name, points, run, check,
                   GetParam().powerLoss ? CrashModel::kPowerLoss : CrashModel::kProcess);
  EXPECT_GE(result.crashPoints, 40);
  SetSafeFlush(previousFlush);
}

INSTANTIATE_TEST_SUITE_P(EveryOptionFile, OptionFileCrashTest,
                         ::testing::Values(Sweep{kTaskOptionFile, 0}, Sweep{kTaskOptionFile, 1},
                                           Sweep{kCalendarOptionFile, 1},
                                           Sweep{kPlannerOptionFile, 1},
                                           Sweep{kAddressFieldNameFile, 1},
                                           Sweep{kNotesFolderFile, 1},
                                           Sweep{kTaskOptionFile, 1, true}));

}  // namespace
