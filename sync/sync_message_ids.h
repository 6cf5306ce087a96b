// Numbers of the string-table texts that the synchronisation's core hands up to its windows
// (the texts are in sync/ui/sync_dialogs.rc). Macros, so that the resource script and the C++
// share one definition. One string block of their own, 45216..45231.
#pragma once

// The handheld's records of a section cannot be taken: the run stops before any change. The
// whole line, with one of the reasons below.
#define IDS_SYNC_DEVICE_DAMAGED 45216
#define IDS_SYNC_REASON_UNREADABLE 45217  // the record file cannot be opened or read
#define IDS_SYNC_REASON_PARTIAL 45218     // its size is not a whole number of records
#define IDS_SYNC_REASON_BAD_RECORD 45219  // a record no handheld can hold (%d: its number)
#define IDS_SYNC_REASON_TOO_MANY 45220    // more records than a run can take (%d: the limit)
// The handheld lost most of the records paired with it: the question before any delete, and
// the console lines of the answer.
#define IDS_SYNC_MASS_DELETE 45221
#define IDS_SYNC_KEPT_LINE 45222
#define IDS_SYNC_DELETED_LINE 45223
