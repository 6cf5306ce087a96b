/*
 * Reads, adds and deletes a section's suggestion texts, each call opening its own OptionFile. The
 * section code picks the layout, whose name gives the path. Without a list or an open file,
 * reading gives no texts and changing gives -1.
 */
#include "calendar/dialogs/suggestion_slots.h"

#include "calendar/suggestion_lists.h"
#include "store/engine/database_paths.h"
#include "store/engine/option_file.h"
#include "store/engine/section_codes.h"

const OptionFileLayout* SuggestionFileOf(int section) {
  switch (section) {
    case kSectionCalendar:
      return &kCalendarOptionFile;
    case kSectionTodo:
      return &kTaskOptionFile;
    case kSectionPlanner:
      return &kPlannerOptionFile;
    default:
      return nullptr;
  }
}

namespace {

// Opens the section's option file; false for a section without a list.
bool OpenSuggestionFile(int section, OptionFile* file) {
  const OptionFileLayout* layout = SuggestionFileOf(section);
  if (!layout) return false;
  file->Open(MakeDatabasePath(layout->name), *layout);
  return file->IsOpen();
}

}  // namespace

std::vector<std::string> ReadSuggestions(int section) {
  std::vector<std::string> texts;
  OptionFile file;
  if (!OpenSuggestionFile(section, &file)) return texts;
  char record[kSuggestionLength + 1];
  // A result other than 1 ends the loop, and the texts read so far are returned.
  for (int r = file.FirstRecord(record); r == 1; r = file.NextRecord(record)) {
    texts.emplace_back(record);
  }
  return texts;
}

int AddSuggestion(int section, const char* text) {
  OptionFile file;
  if (!text || !OpenSuggestionFile(section, &file)) return -1;
  return file.AddRecord(text);
}

int DeleteSuggestion(int section, const char* text) {
  OptionFile file;
  if (!text || !OpenSuggestionFile(section, &file)) return -1;
  return file.DeleteRecord(text);
}

// Created on the first call and returned by reference, so all callers change the same object.
SuggestionState& Suggestions() {
  static SuggestionState state;
  return state;
}
