// The record clipboard: one slot, shared by every section, that holds a copy of one record (its
// fixed part, its text and optionally its attached note), the readable text form that goes on
// the system clipboard beside it, and the conversions that paste the slot's record into any
// section. The sections decide when to copy, cut and store; the slot never empties on a paste,
// so one copy pastes many times.
#pragma once

#include <cstdint>
#include <string>

struct KindDate;
struct KindRange;

// The slot's buffers hold this much; a longer text or note gets a buffer of its own length.
constexpr int kClipboardTextSize = 34000;

// The text form of a record for other programs: a prefix by section, the item's text (when
// textLength is not 0) and, with a note, a blank and the note.
std::string FormatClipboardText(int section, const void* fixed, const char* text, int textLength,
                                const char* note);

// Fills the slot with a copy of the record (emptying it first). 1, or 0 for a section the slot
// does not take (the slot is then empty).
int StoreClipboardSlot(int section, const void* fixed, int fixedSize, const char* text,
                       int textLength, const char* note, int noteLength);
void EmptyClipboardSlot();

// For contacts and expenses: only a record of the same section; for the others: any record.
bool CanPasteInto(int section);
// Converts the slot's record into a whole fixed part of the target section (an
// AppointmentRecord, TodoRecord, NoteRecord, AnniversaryRecord, PlannerProjectRecord,
// AddressRecord, ExpenseRecord or HistoryRecord). 1, or 0 when the slot is empty, the target
// takes no records or refuses this one. A conversion may put a text made from the record into
// the slot when it has none. The caller gives the new item its id, no links and a new stamp.
int PasteClipboardAs(int target, void* out);
// The slot's text (length with its NUL), or null when the slot is empty.
const char* GetClipboardItemText(int* length);
// The slot's attached note, or null when it has none.
const char* GetClipboardAttachedNote();

// What a kind's paste conversion (RecordKind::paste) reads of the slot's record of another kind.
// Its date; false, leaving date as it was, for a record without one.
bool ClipboardRecordDate(KindDate* date);
// Its own span, or its date as one day; false, leaving range as it was, without a date.
bool ClipboardRecordRange(KindRange* range);
// Its start time; false, leaving the time as it was, for a record without one.
bool ClipboardRecordStartTime(int* hour, int* minute, int* flag);
// The slot's text, put there first from the record (RecordKind::ownText) when it has none.
const char* ClipboardTextForPaste(bool lineBreaks);
