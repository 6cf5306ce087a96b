/*
 * Compares the handheld's record file with the section's mirror file and keeps the outcome in
 * process-wide state: the ordered list of changes, a hash set of the same pairs for quick lookups,
 * and the counts of the last analysis. AnalyzeMirrorFile starts by clearing all three and then
 * fills them, so results of an earlier section are lost. Code that alters the list must also bring
 * the set in line, or HasChange answers from old data.
 */
#include "sync/change_list.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "sync/handheld_files.h"
#include "sync/mirror_file.h"
#include "sync/record_compare.h"

namespace {

std::vector<SyncChange>& List() {
  static std::vector<SyncChange> list;
  return list;
}
// The pairs of the list, for the merge's lookups.
std::unordered_set<std::uint64_t>& Pairs() {
  static std::unordered_set<std::uint64_t> pairs;
  return pairs;
}
struct Analysis {
  int mirrorCount = 0;
  std::vector<std::int32_t> gone;
};
Analysis& Last() {
  static Analysis analysis;
  return analysis;
}
// The id takes the bits above the low byte and the change code the low byte: id 5 with change 3
// gives 5 * 256 + 3 = 1283. The step through uint32 keeps a negative id from spreading its sign
// over the upper bits.
std::uint64_t PairKey(std::int32_t deviceId, std::uint8_t change) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(deviceId)) << 8) | change;
}

std::int32_t HeadId(const std::vector<char>& record) {
  return reinterpret_cast<const DeviceRecordHead*>(record.data())->deviceId;
}
std::int32_t HeadAttributes(const std::vector<char>& record) {
  return reinterpret_cast<const DeviceRecordHead*>(record.data())->attributes;
}

}  // namespace

const std::vector<SyncChange>& Changes() {
  return List();
}

int MirrorRecordCount() {
  return Last().mirrorCount;
}

const std::vector<std::int32_t>& IdsGoneFromDevice() {
  return Last().gone;
}

void ForgetIdsGoneFromDevice() {
  std::unordered_set<std::int32_t> gone(Last().gone.begin(), Last().gone.end());
  std::vector<SyncChange>& list = List();
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&](const SyncChange& entry) {
                              // The braces make a temporary copy of the id, because count takes a
                              // reference and the field lies unaligned in the packed 5-byte entry.
                              return entry.change == kChangeDeleted &&
                                     gone.count(std::int32_t{entry.deviceId});
                            }),
             list.end());
  Pairs().clear();
  for (SyncChange entry : list) Pairs().insert(PairKey(entry.deviceId, entry.change));
  Last().gone.clear();
}

void ClearChanges() {
  Last() = Analysis{};
  List().clear();
  List().shrink_to_fit();
  Pairs().clear();
}

bool HasChange(std::int32_t deviceId, std::uint8_t change) {
  return Pairs().count(PairKey(deviceId, change)) != 0;
}

int AnalyzeMirrorFile(int kind, int section) {
  // Cleared before the files are opened, so that a failed open leaves an empty list.
  ClearChanges();
  MirrorFile mirror, device;
  if (!mirror.Open(kind, section, HandheldFilePath(HandheldFile::kMirror, section)) ||
      !device.Open(kind, section, HandheldFilePath(HandheldFile::kRecords, section)))
    return 0;
  std::vector<SyncChange>& list = List();
  std::vector<char> record(static_cast<std::size_t>(device.RecordSize()));
  // The mirror is read into a buffer of the device file's record size; this relies on both files
  // being opened for the same kind and section.
  std::vector<char> copy(record.size());

  // The first record of each id, as the file's own lookup finds it. Only the heads: a mirror
  // record is read whole when it is compared.
  std::unordered_map<std::int32_t, int> mirrorIds;
  std::vector<std::int32_t> mirrorOrder;
  for (int i = 0; i < mirror.RecordCount(); ++i) {
    DeviceRecordHead head;
    if (mirror.ReadHeadAt(i, &head)) {
      mirrorIds.emplace(std::int32_t{head.deviceId}, i);
      // Unlike the map, this keeps repeated ids: a mirror id held twice counts twice and, when
      // gone, is listed twice.
      mirrorOrder.push_back(std::int32_t{head.deviceId});
    }
  }
  struct Device {
    std::int32_t id;
    std::int32_t attributes;
    std::uint8_t compared;  // changed or unchanged; kNotCompared without a mirror copy
  };
  // Lies outside the change codes 0 to 4, so it cannot be taken for a result.
  constexpr std::uint8_t kNotCompared = 0xFF;
  auto live = [](const Device& d) {
    return !HasAttribute(d.attributes, kAttrDeleted) && !HasAttribute(d.attributes, kAttrArchived);
  };
  // Each device record is read once; the list is then made in the order of its passes.
  std::vector<Device> devices;
  std::unordered_set<std::int32_t> deviceIds;
  for (int i = 0; i < device.RecordCount(); ++i) {
    if (!device.ReadAt(i, record.data())) continue;
    Device d{HeadId(record), HeadAttributes(record), kNotCompared};
    auto found = mirrorIds.find(d.id);
    if (live(d) && found != mirrorIds.end() && mirror.ReadAt(found->second, copy.data()))
      d.compared = DeviceRecordsDiffer(kind, section, record.data(), copy.data()) != 0
                       ? kChangeChanged
                       : kChangeUnchanged;
    devices.push_back(d);
    deviceIds.insert(d.id);
  }

  Last().mirrorCount = static_cast<int>(mirrorOrder.size());
  // With mirror ids 1, 2, 3 and a device holding 2 (changed), 3 (marked deleted) and 4 (live), the
  // passes give 1 deleted, 4 new, 2 changed, 3 deleted. Only 1 counts as gone, since 3 is still on
  // the device.
  for (std::int32_t id : mirrorOrder)
    if (!deviceIds.count(id)) {
      list.push_back({id, kChangeDeleted});
      Last().gone.push_back(id);
    }
  for (const Device& d : devices)
    if (live(d) && !mirrorIds.count(d.id)) list.push_back({d.id, kChangeNew});
  for (const Device& d : devices)
    if (d.compared != kNotCompared) list.push_back({d.id, d.compared});
  for (const Device& d : devices) {
    // Deleted is tested first, so a record with both marks is entered as deleted only.
    if (HasAttribute(d.attributes, kAttrDeleted))
      list.push_back({d.id, kChangeDeleted});
    else if (HasAttribute(d.attributes, kAttrArchived))
      list.push_back({d.id, kChangeArchived});
  }
  for (SyncChange entry : list) Pairs().insert(PairKey(entry.deviceId, entry.change));
  return 1;
}
