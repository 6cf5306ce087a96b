// The work that spans files as a user does it on a whole database, for the crash sweeps over it:
// link pairs stored, broken, moved and deleted with their project, a recurring series added,
// deleted and changed, a folder's notes deleted, and an item of every section deleted into the
// bin with its links (a row per step in Steps). The sweeps restart as a program would after the
// crash: spanning_work_crash_test.cpp with a plain open, tools/maintenance/tests/
// spanning_work_repair_test.cpp as the start after an unclean exit does (the repair tool, then
// the open).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "store/sections/todo_record.h"
#include "testsupport/crash_sweep.h"

// What a start reads, every record whole (its bytes' hash): the contacts, the notes of the first
// two folders, the link records and projects, the appointments of the second half of April
// 2003, the to-dos, anniversaries, planner projects and expenses, and the bin. Each line starts
// with its kind and the item's name, so that a step can ask for an item.
std::string ReadDatabase();
// The same by names, sorted, for a database the repair rebuilt (it gives every item a new id and
// place): each item by its name and what the user sees of it, with its link count; each link by
// the names at its ends and its project's name; the bin by its records' bytes.
std::string ReadDatabaseByNames();

bool Has(const std::string& state, const std::string& start);
int Count(const std::string& state, const std::string& start);
int BinCount(const std::string& state);

// Makes the items the steps start from in a new database in the folder, and closes it.
void MakeItems(const std::string& folder);

// A step's work and what must be true once it is done (of ReadDatabase before and after).
struct Step {
  const char* name;
  std::function<bool()> work;
  std::function<bool(const std::string& before, const std::string& after)> done;
};
std::vector<Step> Steps();
// The step by its name (a failure when there is none).
Step StepNamed(const char* name);

// The remover a to-do's delete into the bin passes, as a section's window passes one; a test may
// put one in that does nothing. ResetTodoRemover puts the store's own back.
extern std::function<int(const TodoItem&)> g_removeTodo;
void ResetTodoRemover();

// How the sweep's next start runs after the crash: restart(folder, nth) on the files as the
// crash left them (nth picks a second crash inside it), then the database is opened and read
// with read, closed, and must hold no intent journal.
struct SpanningRestart {
  std::function<void(const std::string& folder, int nth)> restart;
  std::function<std::string()> read;
};

// Runs the steps once without a crash, each of which must do what it is for, then sweeps crashes
// of the model over them (maxPoints as SweepCrashes): after each, the restart finds every step
// that had ended, and the one in flight whole or absent.
void SweepSpanningWork(const std::vector<Step>& steps, CrashModel model, int maxPoints,
                       const SpanningRestart& restart);
