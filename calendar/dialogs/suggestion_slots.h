// The suggestion lists as the dialogs use them: each section's ready-made texts are the 200-byte
// records of its option file ("toremin2.op", "task2.op", "planner2.op"), read and changed
// through OptionFile, which is opened for each operation and closed again. Nothing of a list
// is held between dialogs; a change is on disk when its action ends.
#pragma once

#include <string>
#include <vector>

// The option file of a section with a suggestion list (150 Calendar, 151 To Do, 153 Planner);
// null for any other section.
struct OptionFileLayout;
const OptionFileLayout* SuggestionFileOf(int section);

// The texts of the slots in use, in file order; empty for a section without a list.
std::vector<std::string> ReadSuggestions(int section);
// Stores the text (at most 199 characters) in the first free slot, else at the end; 1, or -1.
int AddSuggestion(int section, const char* text);
// Frees the first slot in use that holds the text; 1 (also when none does), or -1.
int DeleteSuggestion(int section, const char* text);

// The suggestion module's state, one set for the whole program (user-interface thread only).
struct SuggestionState {
  int section = 0;        // the section whose list the open dialog shows
  bool changed = false;   // a suggestion was added or deleted in an options dialog
  bool liveMode = false;  // a picker runs that was given no result buffer
};
SuggestionState& Suggestions();
