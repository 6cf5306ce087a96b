// What a repair could not keep, noted as it happens in a small text file beside the dump (so a
// run cut short and resumed still knows it) and told to the user when the repair ends: the
// files whose records (all or some) could not be read, and how many appointments had a field
// out of range put right.
#pragma once

#include <string>
#include <vector>

constexpr char kRepairLossesName[] = "repair.lst";

struct RepairLosses {
  std::vector<std::string> files;  // each named once, in the order met
  int correctedAppointments = 0;
  bool Empty() const { return files.empty() && correctedAppointments == 0; }
};

// Notes a file of the database folder that the repair could not save whole.
void NoteLostFile(const std::string& folder, const std::string& name);
// Notes appointments kept with fields put into range (replacing a count noted before).
void NoteCorrectedAppointments(const std::string& folder, int count);
// Drops the notes: a new dump starts them afresh (a finished run cut short while clearing them
// must not have its losses told again).
void ForgetRepairLosses(const std::string& folder);
// What the notes of the folder hold; empty when there are none.
RepairLosses ReadRepairLosses(const std::string& folder);
