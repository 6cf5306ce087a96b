// The contact history "adrhistory.ah" re-pointed to the new unique ids of the rebuilt
// addresses. It is read once from the copy the rebuild keeps of the history as the database had
// it (so that a rebuild run again starts from the same entries), every entry in use gets a new
// id of its own, entries move to their address's new id (each at most once), and the result
// replaces "adrhistory.ah" at the end.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr std::int32_t kHistoryHeaderSize = 6200;

class HistoryRemap {
 public:
  explicit HistoryRemap(const std::string& folder);
  // Keeps a copy of "adrhistory.ah" beside the dump unless one is there already. False when the
  // history is there but could not be copied.
  bool KeepOriginal();
  // Moves the entries of the old address id to the new one. 1, or 0 when there is no history.
  int RemapHistoryEntries(std::int32_t oldId, std::int32_t newId);
  // Writes the re-pointed history (a history shorter than its type table is removed, for the
  // program to make anew, and noted as lost). 1 (also when nothing was re-pointed), -1 when it
  // cannot be written or the copy is there but could not be read: the rebuild then stops, to
  // start again from the same copy, rather than lose the history.
  int FinishHistoryRemap();

 private:
  bool Load();
  std::string folder_;
  bool loaded_ = false, missing_ = false;
  bool damaged_ = false;     // the copy is there but shorter than its type table
  bool unreadable_ = false;  // the copy is there but could not be read
  std::string header_;
  std::vector<char> entries_;  // 814-byte entries in use
  std::vector<bool> moved_;
};
