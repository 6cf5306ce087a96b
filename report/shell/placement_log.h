// The order in which a layout run places the records of one file. A run laid out again from
// the same state places the same records in the same order, so a position in the log stands
// for every placed flag of the file at that point of the run: the page stream takes a file back
// to an earlier position, or on to a later one the run has reached before, by unplacing or
// placing only the records between (page_stream.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

class PlacementLog {
 public:
  // Sets the placed flag of the file's record at an index: what MoveTo changes goes there.
  using FlagSetter = std::function<void(std::size_t index, bool placed)>;
  void SetFlagSetter(FlagSetter setter) { setter_ = std::move(setter); }
  // Told by the file's records, by their index in the file, as their flags change
  // (data_record.h). Indexes keep the log at 4 bytes a placed record.
  void Placed(std::size_t index);
  void Unplaced(std::size_t index);
  // The records changed places in the file: the indexes logged stand for nothing now.
  void Forget() {
    CutAt(0);
    at_ = 0;
  }
  // Every record of the file was unplaced: a new run follows the log again from its start.
  void Rewind() { at_ = 0; }
  // The position the run has reached.
  std::size_t Mark() const { return at_; }
  // Unplaces or places the records between the position reached and a mark taken before.
  void MoveTo(std::size_t mark);
  // How far the log has stayed as it was since the last call: a run that placed otherwise than
  // before rewrites the log from that position, and marks beyond it stand for nothing now.
  std::size_t TakeUnchangedLength();

 private:
  void CutAt(std::size_t length);

  std::vector<std::uint32_t> order_;
  FlagSetter setter_;
  std::size_t at_ = 0;
  std::size_t unchanged_ = std::numeric_limits<std::size_t>::max();
  bool moving_ = false;
};
