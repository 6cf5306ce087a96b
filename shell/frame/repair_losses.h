// What a repair could not keep, noted as it happens in a small text file beside the dump (so a
// run cut short and resumed still knows it): the files whose records (all or some) could not be
// read, per kind of record how many the dump had to leave out (and whether a broken chain may
// have hidden more) and how many the rebuild stored or could not store, the appointments that
// had a field put right, the links that could not be carried over and a recycle bin that could
// not be read whole. At its end the repair leaves the notes as its summary for the main
// program, which tells the user once when it starts again.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

constexpr char kRepairLossesName[] = "repair.lst";
constexpr char kRepairSummaryName[] = "repair.sum";

// The records of one kind (its dump letter: 'C' appointments, 'T' to-dos, 'P' planner
// projects, 'G' anniversaries, 'N' notes, 'A' contacts, 'L' link projects, 'D' attached notes,
// 'E' link items).
struct RecordKindLosses {
  std::int32_t kept = 0;          // stored by the rebuild
  std::int32_t lost = 0;          // left out by the dump or not stored by the rebuild
  std::int32_t brokenChains = 0;  // chains cut short: more records may be lost than counted
};

struct RepairLosses {
  std::vector<std::string> files;          // each named once, in the order met
  bool afterUncleanExit = false;           // why the repair ran: the last run did not end cleanly
  bool dayIndexLost = false;               // the day index of "organiz.fl" could not be read
  std::vector<std::string> mendedFolders;  // the names damaged note folders were given
  int correctedAppointments = 0;
  bool binEmptied = false;  // the recycle bin could not be read whole
  std::int32_t linksLeftOut = 0;
  std::map<char, RecordKindLosses> kinds;
  // Whether anything was lost or put right.
  bool Empty() const;
};

// Per kind letter, a count.
using KindCounts = std::map<char, std::int32_t>;

// Notes a file of the database folder that the repair could not save whole.
void NoteLostFile(const std::string& folder, const std::string& name);
// Notes that the repair runs because the last run did not end cleanly.
void NoteRepairAfterUncleanExit(const std::string& folder);
// Notes that the day index of the item file could not be read: every item kept in the file is
// lost.
void NoteDayIndexLost(const std::string& folder);
// Notes the names that damaged note folders were given (replacing what an earlier dump noted).
void NoteMendedNoteFolders(const std::string& folder, const std::vector<std::string>& names);
// Notes that the recycle bin could not be read whole and is left empty.
void NoteBinEmptied(const std::string& folder);
// Notes the records the dump left out and the chains it found cut short (replacing what an
// earlier dump noted).
void NoteDumpLosses(const std::string& folder, const KindCounts& leftOut,
                    const KindCounts& brokenChains);
// Notes what the rebuild stored and could not store, the appointments it kept with fields put
// into range and the links it could not carry over (replacing what an earlier rebuild of the
// same dump noted: a rebuild started again counts the whole dump once more).
void NoteRebuildCounts(const std::string& folder, const KindCounts& kept,
                       const KindCounts& notStored, int correctedAppointments,
                       std::int32_t linksLeftOut);
// Drops the notes: a new dump starts them afresh (a finished run cut short while clearing them
// must not have its losses told again).
void ForgetRepairLosses(const std::string& folder);
// What the notes of the folder hold; empty when there are none.
RepairLosses ReadRepairLosses(const std::string& folder);

// Leaves the notes as the repair's summary, when they hold a loss (else removes an old one). 1,
// or -1 when it cannot be written.
int KeepRepairSummary(const std::string& folder);
// The summary a repair left in the folder, once: it is removed as it is read. False when there
// is none.
bool TakeRepairSummary(const std::string& folder, RepairLosses* losses);
