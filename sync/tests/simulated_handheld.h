// A handheld for the core tests of whole runs: it keeps its records of each section in memory
// and plays the handheld side of the protocol against HandleSyncMessage as the Pocket PC
// library or a Palm conduit does: start, the record file and "sync_info.nfo", data ready, the
// records the desktop returned taken (new ones get ids, listed in "new_id.id"), end. A run can
// stop after any step, as a kill of the program leaves it.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "store/records/handheld_records.h"
#include "sync/handheld_files.h"
#include "sync/sync_session.h"
#include "testsupport/test_folder.h"

class SimulatedHandheld {
 public:
  enum class StopAfter { kNothing, kStart, kRecordFile, kDataReady, kDeviceWrite };

  SimulatedHandheld(int kind, const char* name) : kind_(kind), name_(name) {}

  std::vector<std::vector<char>>& Records(int section) { return records_[section]; }
  // A record new on the handheld, with its id; the caller fills the rest.
  template <typename Record>
  Record& Add(int section) {
    Record record{};
    record.head.deviceId = nextId_++;
    record.head.deviceReserved = kind_ == kDevicePocketPc ? -1 : 0;
    auto& records = records_[section];
    records.emplace_back(reinterpret_cast<const char*>(&record),
                         reinterpret_cast<const char*>(&record) + sizeof record);
    return *reinterpret_cast<Record*>(records.back().data());
  }
  // The first record whose test says yes; null when none.
  template <typename Record, typename Test>
  Record* Find(int section, Test test) {
    for (auto& record : records_[section])
      if (test(*reinterpret_cast<Record*>(record.data())))
        return reinterpret_cast<Record*>(record.data());
    return nullptr;
  }
  template <typename Record, typename Test>
  bool Remove(int section, Test test) {
    auto& records = records_[section];
    for (auto it = records.begin(); it != records.end(); ++it) {
      if (!test(*reinterpret_cast<const Record*>(it->data()))) continue;
      records.erase(it);
      return true;
    }
    return false;
  }

  // One section's run. True when every step answered 0 and the run came to its end.
  bool Sync(int section, StopAfter stop = StopAfter::kNothing) {
    const std::uintptr_t target =
        static_cast<std::uintptr_t>(kind_) | (static_cast<std::uintptr_t>(section) << 16);
    WriteWholeFile(SyncStartMarkerPath(), "1");
    if (HandleSyncMessage(target, kSyncStepStart) != 0) return false;
    if (stop == StopAfter::kStart) return false;
    WriteRecordFile(section);
    if (damageRecordFile) damageRecordFile(HandheldFilePath(HandheldFile::kRecords, section));
    if (stop == StopAfter::kRecordFile) return false;
    if (HandleSyncMessage(target, kSyncStepDataReady) != 0) {
      // A Palm conduit still ends the section; the Pocket PC driver goes on with the next one.
      if (kind_ == kDevicePalm) HandleSyncMessage(target, 2);
      return false;
    }
    if (stop == StopAfter::kDataReady) return false;
    TakeReturnedRecords(section);
    if (stop == StopAfter::kDeviceWrite) return false;
    return HandleSyncMessage(target, 0x10002) == 0;
  }

  // Called with the record file's path once it is written: a test damages it there.
  std::function<void(const std::string& path)> damageRecordFile;

  // What a file of the handheld side would hold: the record file of the section as the
  // handheld writes it, unchanged records included.
  void WriteRecordFile(int section) {
    std::string bytes;
    for (auto record : records_[section]) {
      auto* head = reinterpret_cast<DeviceRecordHead*>(record.data());
      head->attributes = 0;
      bytes.append(record.data(), record.size());
    }
    WriteWholeFile(HandheldFilePath(HandheldFile::kRecords, section), bytes);
    SyncInfoRecord info{};
    info.section = section;
    info.useMirror = 1;
    std::snprintf(info.deviceName, sizeof info.deviceName, "%s", name_.c_str());
    WriteWholeFile(SyncInfoPath(), std::string(reinterpret_cast<const char*>(&info), sizeof info));
  }

 private:
  // A Pocket PC applies the return file to its databases; a Palm takes the rewritten record
  // file as its new content. Records new on the handheld get ids, listed in "new_id.id".
  void TakeReturnedRecords(int section) {
    const int size = DeviceRecordSize(section);
    const bool pocket = kind_ == kDevicePocketPc;
    std::string bytes = ReadWholeFile(
        HandheldFilePath(pocket ? HandheldFile::kReturn : HandheldFile::kRecords, section));
    auto& records = records_[section];
    if (!pocket) records.clear();
    std::string newIds;
    for (std::size_t at = 0; at + size <= bytes.size(); at += size) {
      std::vector<char> record(bytes.data() + at, bytes.data() + at + size);
      auto* head = reinterpret_cast<DeviceRecordHead*>(record.data());
      const std::int32_t id = head->deviceId;
      auto same = [&](const std::vector<char>& kept) {
        return reinterpret_cast<const DeviceRecordHead*>(kept.data())->deviceId == id;
      };
      if (head->attributes & kAttrDeleted) {
        if (pocket)
          records.erase(std::remove_if(records.begin(), records.end(), same), records.end());
        continue;
      }
      if (id == 0) {
        head->deviceId = nextId_++;
        NewIdEntry entry{static_cast<std::uint32_t>(head->deviceId),
                         static_cast<std::uint32_t>(head->desktopKeyLow), head->desktopKeyHigh};
        newIds.append(reinterpret_cast<const char*>(&entry), sizeof entry);
      }
      head->attributes = 0;
      if (pocket) {
        // The device keeps no desktop key.
        head->desktopKeyLow = head->desktopKeyHigh = 0;
        head->deviceReserved = -1;
        auto kept = std::find_if(records.begin(), records.end(), same);
        if (id != 0 && kept != records.end()) {
          *kept = record;
          continue;
        }
      }
      records.push_back(record);
    }
    WriteWholeFile(NewIdPath(), newIds);
  }

  int kind_;
  std::string name_;
  std::int32_t nextId_ = 7001;
  std::vector<std::vector<char>> records_[kHandheldSectionCount];
};
