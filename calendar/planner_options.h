// The planner's options: the 716-byte header of "planner2.op" (its suggestions follow it as
// option records). The program holds one copy for the whole run, loaded when the database is
// opened; the planner's eighteen keys each have a name, a background colour for the project
// bars and a colour for their % complete line. Colours are 0x00BBGGRR values.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kPlannerKeyCount = 18;
constexpr int kPlannerKeyNameSize = 30;

#pragma pack(push, 1)
struct PlannerOptions {
  std::int32_t defaultDuration;  // days of a new project: 1, 5, 7, 14 or 30
  std::int32_t showCompleteLines;
  std::int32_t showCalendarMarks;  // day marks shown through the planner
  std::int32_t showTodoMarks;
  std::int32_t showNotesMarks;
  std::int32_t showExpensesMarks;
  std::int32_t showAnniversaryMarks;
  char keyNames[kPlannerKeyCount][kPlannerKeyNameSize];
  std::uint32_t keyColors[kPlannerKeyCount];
  std::uint32_t keyLineColors[kPlannerKeyCount];
  std::int32_t showKey;
};
#pragma pack(pop)
static_assert(sizeof(PlannerOptions) == 716);
static_assert(offsetof(PlannerOptions, keyNames) == 28);
static_assert(offsetof(PlannerOptions, keyColors) == 568);
static_assert(offsetof(PlannerOptions, keyLineColors) == 640);
static_assert(offsetof(PlannerOptions, showKey) == 712);

// The header of a new "planner2.op".
PlannerOptions MakeDefaultPlannerOptions();
// Sets the default colours of key 0..17, or of every key for -1.
void ResetPlannerKeyColors(PlannerOptions* options, int key);

// Reads the header of the database's "planner2.op" into the copy in memory (a file that
// cannot be opened or created ends the program). 1, or -1 when the header cannot be read (the
// copy is then left as it was).
int LoadPlannerOptions();
// As LoadPlannerOptions, done by the first use of the copy, so that an open that shows no
// planner reads nothing of the file.
void LoadPlannerOptionsWhenAsked();
// At the database's close: a read still put off is not done any more (the copy stays as it is).
void ForgetPutOffPlannerOptions();
// Writes the copy back as the header. 1, or -1.
int SavePlannerOptions();
void GetPlannerOptions(PlannerOptions* options);
// Replaces the copy; with save non-zero also writes it (the result of SavePlannerOptions, else 1).
int SetPlannerOptions(const PlannerOptions& options, int save);
int SetPlannerCompleteLines(int value, int save);
// The "show key" switch: 1 or 0.
int IsPlannerKeyShown();

// Key 1..18; red for any other key.
std::uint32_t GetPlannerKeyColor(int key);
std::uint32_t GetPlannerKeyLineColor(int key);
// Copies the name of key 1..18 into 30 zero-filled bytes and returns 1; 0 (empty name) for any
// other key.
int GetPlannerKeyName(int key, char name[kPlannerKeyNameSize]);
