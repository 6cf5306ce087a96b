// Whether two device records of a section hold different contents, as the user sees them: the
// change analysis compares a device record with its mirror copy, and the merge a desktop record
// (in device form) with the device record of the same id. Ids, attributes, labels and the
// category never count.
#pragma once

// 0 when the two device records are alike, 1 when they differ (also for a section outside 0..3).
int DeviceRecordsDiffer(int kind, int section, const void* a, const void* b);
// The desktop exchange record's device part against the device record.
int RecordsDiffer(int kind, int section, const void* exchange, const void* device);
