// Notes across all ten folders and notes going out and coming in: the search dialog's and the
// link dialogs' searches, export of one folder, import of one parsed line (and of one note of
// the mail client), the selection for mail merge and synchronisation, and the planner's day
// marks. Walks take the folders in use, 0 to 9, each from its highest id.
//
// Export columns, each written when chosen: "Text Title" (CR made blank), "Color", "Date"
// (month/day/year), "Text" (CR made blank). Import targets: 1 title (required), 2 colour,
// 3 date, 4 text.
#pragma once

#include <cstdint>
#include <functional>

#include "store/records/exchange_options.h"
#include "store/records/import_record.h"
#include "store/records/mail_records.h"
#include "store/records/planner_day_marks.h"
#include "store/records/selection_entries.h"
#include "store/sections/note_record.h"

// Hands "[ folder ]...title", padded with blanks, the record position from character 85, to the
// search dialog's line callback for every note whose title or text holds the search text
// (lower-cased in place); nothing without a callback.
void SearchNotesToReport(char* search);
// Calls back "position id [ folder ]...title" for every note whose title holds the text.
void SearchNotes(char* search, const std::function<void(const char* line)>& callback);

// Writes the notes of the folder named exactly as the options' group; the number written, 0 when
// the file or the field-name line cannot be made. An unknown folder gives the field-name line.
int ExportNoteFile(const ExchangeOptions& options);

// Builds a note from the line for the options' folder (dates in the given regional order) and
// stores it unless its folder holds an equal one; 1 stored, 0 not (also without a title column).
int ImportNoteRecord(const ExchangeOptions& options, const ImportRecord& record, const char* line,
                     std::int32_t lineLength, int dateOrder);
// 0 when the note's folder holds a note with the same title and the same first textLength text
// bytes, -1 when the folder's chain cannot be read through; 1 when none.
int FindNoteDuplicate(const NoteRecord& note, const char* text, std::int32_t textLength);
// Stores the note in its folder with no links and a new id; 1, or 0.
int AddImportedNote(NoteRecord* note, const char* text, std::int32_t textLength);
// Stores a note of the mail client in the named folder unless an equal one exists; 1 stored.
int ImportMailClientNote(const MailNoteRecord& mail, const char* folderName);

// Fills the selection (emptied first) with the notes that pass its filter, up to the capacity:
// pending-only, date range, search text in the title or the first 4999 text bytes. 1.
int QueryNotes(SelectionQuery* selection, int capacity, int pendingOnly);
// Sets the notes flag of every day of the year (row 0 is 1 January; all of a leap year's 366)
// that has a note; 0.
int MarkNoteDays(int year, PlannerDayMark marks[kPlannerYearRows]);
