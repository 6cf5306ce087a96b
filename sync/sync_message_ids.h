// Numbers of the string-table texts that the synchronisation's core hands up to its windows
// (the texts are in sync/ui/sync_dialogs.rc). Macros, so that the resource script and the C++
// share one definition. Five string blocks of their own, 45216..45295.
#pragma once

// The handheld's records of a section cannot be taken: the run stops before any change. The
// whole line (%s the section, %s its database, %s one of the reasons below).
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
// The conflict dialog: its captions, and the labels and words of its lines.
#define IDS_CONFLICT_CAPTION_ADDRESS 45224  // "Conflict - Address Book"
#define IDS_CONFLICT_CAPTION_CALENDAR 45225
#define IDS_CONFLICT_CAPTION_NOTES 45226
#define IDS_CONFLICT_CAPTION_TODO 45227
#define IDS_CONFLICT_WORK 45228  // "Work: ", each label with its blank
#define IDS_CONFLICT_HOME 45229
#define IDS_CONFLICT_FAX 45230
#define IDS_CONFLICT_OTHER 45231
#define IDS_CONFLICT_EMAIL 45232
#define IDS_CONFLICT_MOBILE 45233
#define IDS_CONFLICT_WEB 45234
#define IDS_CONFLICT_DATE 45235
#define IDS_CONFLICT_TIME 45236
#define IDS_CONFLICT_DESCRIPTION 45237
#define IDS_CONFLICT_NO_TIME 45238  // an all-day appointment's time
#define IDS_CONFLICT_NO_DATE 45239  // a task without a due date
#define IDS_CONFLICT_COMPLETE 45240
#define IDS_CONFLICT_UNCOMPLETED 45241

// The sections as the texts below name them (%s of a section).
#define IDS_SYNC_PART_ADDRESS 45280  // "address book"
#define IDS_SYNC_PART_CALENDAR 45281
#define IDS_SYNC_PART_NOTES 45282
#define IDS_SYNC_PART_TODO 45283
// The handheld side could not read the section's database (%s the section, %s the database):
// the section stops before any change. Each says what the user can do.
#define IDS_SYNC_DATABASE_MISSING 45284
#define IDS_SYNC_DATABASE_DAMAGED 45285
#define IDS_SYNC_DATABASE_UNREADABLE 45286
// Where the run's deletes went: %d records into the recycle bin, which holds %d items now;
// the second when that is past its limit (third %d), which the run's deletes may pass.
#define IDS_SYNC_BIN_LINE 45287
#define IDS_SYNC_BIN_GREW_LINE 45288

// The sync console's lines, in the order a run shows them (each without its line end), and the
// message when the handheld's run description cannot be read.
#define IDS_SYNC_CONSOLE_ADDRESS 45248  // "[ Address Book ]", the section's heading
#define IDS_SYNC_CONSOLE_CALENDAR 45249
#define IDS_SYNC_CONSOLE_NOTES 45250
#define IDS_SYNC_CONSOLE_TODO 45251
#define IDS_SYNC_LOG_START 45252
#define IDS_SYNC_LOG_READ_DEVICES 45253
#define IDS_SYNC_LOG_ANALYZE_MIRROR 45254
#define IDS_SYNC_LOG_READ_DEVICE 45255
#define IDS_SYNC_LOG_READ_DESKTOP 45256
#define IDS_SYNC_LOG_CONVERT_DESKTOP 45257
#define IDS_SYNC_LOG_READ_CONVERTED 45258
#define IDS_SYNC_LOG_FILTER 45259
#define IDS_SYNC_LOG_MERGE 45260
#define IDS_SYNC_LOG_RETURN 45261
#define IDS_SYNC_LOG_NEW_IDS 45262
#define IDS_SYNC_LOG_UPDATE_DESKTOP 45263
#define IDS_SYNC_LOG_MIRROR 45264
#define IDS_SYNC_LOG_REFRESH 45265
#define IDS_SYNC_LOG_CLEAN 45266
#define IDS_SYNC_LOG_END 45267
#define IDS_SYNC_LOG_FAILED 45268
#define IDS_SYNC_NO_SYNC_INFO 45269
