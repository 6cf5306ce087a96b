/*
 * Vets a section's record file before a run uses it. The length is tested first, against the
 * record size and the set's capacity. Then every record is read in order and checked for a
 * non-zero id, an id not met earlier in the file, and texts that end within their fields. The
 * first problem found ends the check and becomes the result.
 */
#include "sync/device_file_check.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "platform/file_io.h"
#include "sync/handheld_files.h"
#include "sync/handheld_record_set.h"

namespace {

DeviceFileCheck Problem(DeviceFileProblem problem, int record = -1) {
  DeviceFileCheck check;
  check.problem = problem;
  check.record = record;
  return check;
}

}  // namespace

DeviceFileCheck CheckDeviceRecordFile(int section) {
  const int size = DeviceRecordSize(section);
  if (size == 0) return Problem(DeviceFileProblem::kUnreadable);
  FileHandle file =
      OpenExistingFile(HandheldFilePath(HandheldFile::kRecords, section), kAccessRead, kShareRead);
  if (file == kNoFile) return Problem(DeviceFileProblem::kUnreadable);
  const std::int32_t length = GetFileLength(file);
  DeviceFileCheck check;
  if (length < 0) {
    check = Problem(DeviceFileProblem::kUnreadable);
  } else if (length % size != 0) {
    check = Problem(DeviceFileProblem::kPartial);
  } else if (length / size >= kRecordSetCapacity) {
    check = Problem(DeviceFileProblem::kTooMany);
  } else {
    check.count = length / size;
    // Read in batches: 10,000 contacts are some 115 MB.
    constexpr int kBatch = 64;
    // One buffer serves every batch, and the last batch may fill only part of it: 130 records are
    // read as 64, 64 and 2.
    std::vector<char> batch(static_cast<std::size_t>(kBatch) * size);
    std::unordered_set<std::int32_t> ids;
    for (int first = 0; first < check.count && check.problem == DeviceFileProblem::kNone;
         first += kBatch) {
      const int records = std::min(kBatch, check.count - first);
      const std::int32_t bytes = records * size;
      if (ReadFileBytes(file, batch.data(), bytes) != bytes) {
        check = Problem(DeviceFileProblem::kUnreadable);
        break;
      }
      for (int i = 0; i < records; ++i) {
        const char* record = batch.data() + static_cast<std::size_t>(i) * size;
        const auto* head = reinterpret_cast<const DeviceRecordHead*>(record);
        // The set lives across all batches, so an id repeated far apart in the file is still
        // caught.
        if (head->deviceId == 0 || !ids.insert(std::int32_t{head->deviceId}).second ||
            !DeviceTextsEnd(section, record)) {
          // Numbers count from 1 over the whole file: index 2 of the second batch gives 64 + 2 + 1
          // = 67. The new result also drops the count to 0 and ends the outer loop.
          check = Problem(DeviceFileProblem::kBadRecord, first + i + 1);
          break;
        }
      }
    }
  }
  CloseFile(file);
  return check;
}
