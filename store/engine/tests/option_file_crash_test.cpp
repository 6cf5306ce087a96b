// Crash sweep over an option file: its creation with its defaults, then records added and
// deleted and the header rewritten, the file opened for each task. After a crash at any file
// operation the file is either still missing (its creation never finished) or holds every
// change reported done, each record whole.
#include <gtest/gtest.h>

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

constexpr OptionFileLayout kLayout = kTaskOptionFile;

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

OptionModel ReadFile(const std::string& path) {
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

TEST(OptionFileCrashTest, AFileIsMadeWholeAndKeepsEveryReportedChange) {
  const int previousFlush = SetSafeFlush(0);
  const std::vector<Task> tasks = MakeTasks();
  OptionModel done, whole;
  auto run = [&](const std::string& folder) {
    const std::string path = JoinPath(folder, kLayout.name);
    done = whole = OptionModel{};
    whole.made = true;
    whole.header = "\x03\x0b\x0c";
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
      OptionFile file;
      file.Open(path, kLayout);
      int result = -1;
      if (task.kind == Task::Add) {
        whole.Add(task.text);
        result = file.AddRecord(task.text.c_str());
      } else if (task.kind == Task::Delete) {
        whole.Delete(task.text);
        result = file.DeleteRecord(task.text.c_str());
      } else {
        whole.header = task.text;
        result = file.WriteHeader(task.text.data());
      }
      if (CrashHappened()) return;
      EXPECT_EQ(result, 1);
      done = whole;
    }
  };
  auto check = [&](const std::string& folder, int) {
    OptionModel found = ReadFile(JoinPath(folder, kLayout.name));
    OptionModel expectedDone = done, expectedWhole = whole;
    for (OptionModel* model : {&expectedDone, &expectedWhole}) model->slots = model->Records();
    EXPECT_TRUE(found == expectedDone || found == expectedWhole || (!found.made && !done.made))
        << found.slots.size() << " records found, " << expectedDone.slots.size()
        << " reported stored";
  };
  CrashSweepResult result = SweepCrashes("option file", 220, run, check);
  EXPECT_GE(result.crashPoints, 40);
  SetSafeFlush(previousFlush);
}

}  // namespace
