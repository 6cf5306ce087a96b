// The desktop's side of a handheld synchronisation of one section: the three steps the handheld
// side sends to the frame (start, data ready, end), run on the user-interface thread inside the
// frame's message handling. The run's state (the device set, the desktop set and the run's info)
// lives from the data-ready step to the end step. What the steps show goes through the hooks,
// which the program fills with its console and dialogs; the open views follow the stores, and
// each step's changes reach them as one announcement per section.
#pragma once

#include <cstdint>
#include <string>

#include "platform/hook_table.h"

struct SyncSessionHooks {
  void (*closeProcessDialogs)() = nullptr;
  void (*openConsole)(int kind) = nullptr;
  void (*appendLog)(const std::string& text) = nullptr;
  void (*enableConsoleOk)(int on) = nullptr;
  void (*showInfo)(const char* text) = nullptr;
  // The text of a string-table id (sync_message_ids.h); without the hook the id's number.
  std::string (*loadText)(int id) = nullptr;
  // The question before a run deletes most of the desktop's paired records: true to delete
  // them, false (also without the hook) to keep them and send them to the handheld again.
  bool (*askDeleteGone)(const std::string& question) = nullptr;
};

// Steps of the message's lParam low word; any other value ends the run.
constexpr int kSyncStepStart = 3;
constexpr int kSyncStepDataReady = 1;
// The end step's high word: 1 when the handheld side succeeded; else why it failed when it
// knows (the Pocket PC driver passes its library's reasons on), 0 when it does not. A reason
// is told in the console and a message that name the section and its database.
constexpr int kSyncEndFailed = 0;
constexpr int kSyncEndSucceeded = 1;
constexpr int kSyncEndDatabaseMissing = 2;
constexpr int kSyncEndDatabaseDamaged = 3;
constexpr int kSyncEndDatabaseUnreadable = 4;

// wParam: low word the device kind, high word the section; lParam: low word the step, high word
// (end step) 1 when the handheld side succeeded. 0, or -1 when the data-ready step failed.
std::intptr_t HandleSyncMessage(std::uintptr_t wParam, std::intptr_t lParam);

// The data-ready work: 0 when the data for the device are written, -1 on failure (the run's
// files of the section are then removed).
int SynchronizeSection(int kind, int section);
// The end step (success: the end step's high word): 1 after a normal end, -1 when no run was
// in progress (the files of the section the message names are then removed, another
// section's stay).
int FinishSyncSection(int success, int kind = 0, int section = 0);
// Removes the run's files of the section and the ready marker "ok_sync.palm"; on success also
// the section's deleted-id log. Then the start marker goes and the console's Ok button is
// enabled.
void CleanSyncFiles(int success, int kind, int section);

// Forgets the run's state without touching a file, as the end of the process would.
void ForgetSyncRunForTests();

// True while a data-ready step has left sets for an end step.
bool SyncRunInProgress();
// The device kind of the run's device set (1 Palm, 2 Pocket PC); 0 when there is none.
int CurrentSyncKind();
