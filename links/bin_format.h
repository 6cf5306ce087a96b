// The record format of the recycle bin "undo2.fl": one record per deleted item, oldest first,
// no header. A record is a run of fields, each a double quote, its value and a double quote,
// separated by one comma; after the last field comes a carriage return (no line feed), so a
// record ends at the first double quote followed by a carriage return. Nothing is escaped:
// every text is neutralised before it is written, so that it never holds a quote followed by
// a comma or a carriage return and never begins with a comma or a carriage return.
//
// The first field is the kind letter ("C" calendar, "T" to-do, "P" planner, "G" anniversary,
// "N" note, "A" address, "E" expense). Dates are "dd-mm-yyyy" with day and month padded to two
// digits and the year unpadded; times are "HH:MM" on the 24-hour clock.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "address/address_record.h"
#include "store/sections/anniversary_store.h"
#include "store/sections/appointment_record.h"
#include "store/sections/expense_store.h"
#include "store/sections/note_record.h"
#include "store/sections/planner_store.h"
#include "store/sections/todo_record.h"

// The longest record that reads back, with its closing carriage return, and the longest text
// the writer takes, with its terminating NUL.
constexpr std::int32_t kLongestBinRecord = 33000;
constexpr std::int32_t kLongestBinText = 31000;

// Prepares a text value: a first carriage return or comma becomes a blank, and so does a comma
// or carriage return right after a double quote that is not the text's last character. False
// (the text refused) when it is longer than 30999 characters or holds a NUL.
bool NeutraliseBinText(std::string* text);
// "05-07-2004"; "-1" for the null date (a part below 0), which reads back as 0-0-0.
std::string FormatBinDate(int day, int month, int year);

// The end of the record that starts at start: the index just past its closing carriage return,
// or -1 when the bytes end first.
std::int32_t FindBinRecordEnd(std::string_view bytes, std::int32_t start);

// The next field of a record from the scan position, which is left on the comma or carriage
// return after it. 1 with the value's start and end (exclusive), or -1 when no field is left
// or the value is malformed.
int NextBinField(std::string_view record, std::int32_t* scan, std::int32_t* start,
                 std::int32_t* end);
// The section code of the record's kind letter, or -1.
int GetBinRecordKind(std::string_view record);
int CountBinFields(std::string_view record);

// What a parser hands back besides the section's fixed record.
struct BinRecordTexts {
  std::string_view text;  // the item text, inside the record
  std::string note;       // the attached note, when asked for and present
  std::string name;       // the note's folder name or the contact's group name
  long reserved = 0;      // the reserved last field
};

// The writers: one record of each kind, with its closing carriage return. False when a text is
// refused (nothing is built).
bool WriteBinAppointment(const AppointmentRecord& record, const std::string& text,
                         const std::string& note, std::string* out);
bool WriteBinTodo(const TodoRecord& record, const std::string& text, const std::string& note,
                  std::string* out);
bool WriteBinPlannerProject(const PlannerProjectRecord& record, const std::string& text,
                            std::string* out);
bool WriteBinAnniversary(const AnniversaryRecord& record, const std::string& text,
                         std::string* out);
bool WriteBinNote(const NoteRecord& record, const std::string& folderName, const std::string& text,
                  std::string* out);
// namedFields: how many of the group's field slots, from the first, have a name (at most 40).
bool WriteBinAddress(const AddressRecord& record, const std::string& groupName, int namedFields,
                     const std::string& note, std::string* out);
bool WriteBinExpense(const ExpenseRecord& record, std::string* out);

// The parsers: the fixed record of the kind (cleared first where the kind says so) from a
// record. takeNote asks for the attached note. 1, or -1 when a field is missing or fails its
// check.
int ParseBinAppointment(std::string_view record, AppointmentRecord* out, BinRecordTexts* texts,
                        bool takeNote);
int ParseBinTodo(std::string_view record, TodoRecord* out, BinRecordTexts* texts, bool takeNote);
int ParseBinPlannerProject(std::string_view record, PlannerProjectRecord* out,
                           BinRecordTexts* texts);
int ParseBinAnniversary(std::string_view record, AnniversaryRecord* out, BinRecordTexts* texts);
int ParseBinNote(std::string_view record, NoteRecord* out, BinRecordTexts* texts);
int ParseBinAddress(std::string_view record, AddressRecord* out, BinRecordTexts* texts,
                    bool takeNote);
int ParseBinExpense(std::string_view record, ExpenseRecord* out, BinRecordTexts* texts);
