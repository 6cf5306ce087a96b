// The order in which a layout run places the records of one file. A run laid out again from
// the same state places the same records in the same order, so a position in the log stands
// for every placed flag of the file at that point of the run: the page stream takes a file back
// to an earlier position, or on to a later one the run has reached before, by unplacing or
// placing only the records between (page_stream.h).
#pragma once

#include <cstddef>
#include <limits>
#include <vector>

class CDataCalendarTpl;

class PlacementLog {
 public:
  // Told by the records of the file that logs here as their flags change (data_record.h).
  void Placed(CDataCalendarTpl* record);
  void Unplaced(CDataCalendarTpl* record);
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

  std::vector<CDataCalendarTpl*> order_;
  std::size_t at_ = 0;
  std::size_t unchanged_ = std::numeric_limits<std::size_t>::max();
  bool moving_ = false;
};
