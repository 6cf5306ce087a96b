// The check of the handheld's record file of a section before a run uses it. A handheld that
// was reset, or a handheld side that died while writing, leaves a file that is short, cut
// inside a record or filled with what no device holds; merged, such a file would read as "the
// handheld deleted these records" and empty the desktop. A file that fails the check stops the
// section before anything changes.
#pragma once

enum class DeviceFileProblem {
  kNone,
  kUnreadable,  // the file is missing or cannot be read whole
  kPartial,     // its size is not a whole number of records
  kBadRecord,   // a record no handheld holds: id 0, an id twice, a text that does not end
  kTooMany      // more records than a run can take
};

struct DeviceFileCheck {
  DeviceFileProblem problem = DeviceFileProblem::kNone;
  int record = -1;  // kBadRecord: the record's number, from 1
  int count = 0;    // the records of a sound file
};

// Reads the section's ".rec" file of the program folder whole.
DeviceFileCheck CheckDeviceRecordFile(int section);
