// The picker's list of one kind: an entry per item read, a check byte (1 checked) followed by
// the kind's record, and the positions in the folder of the items that could not be read. Both
// are sized by the folder's count when the fill starts: a folder that grows meanwhile is read
// only up to that size.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class PickedList {
 public:
  // Empties the list and sets its kind (record size 0 for an unknown kind).
  void Reset(int kind);
  int kind() const { return kind_; }
  int recordSize() const { return recordSize_; }
  int Count() const { return count_; }

  const char* Record(int index) const;
  bool Checked(int index) const;
  void Toggle(int index);
  void SetAll(bool checked);
  int CountChecked() const;

  // The picked-mode delivery: from *position on, the next checked entry's record into out and
  // *position past it; false at the end.
  bool NextChecked(int* position, void* out) const;

  // Reads the folder into the list: capacity = the folder's count at the start; for every
  // position below both that and the count read again before each, read (which fills a record
  // of the kind) adds an entry checked, or notes the position as failed. added runs after each
  // entry. False when the room could not be had (the list stays empty).
  struct FillResult {
    bool allocated = true;
    int total = 0;
    std::vector<std::int32_t> failed;
  };
  FillResult Fill(int capacity, const std::function<int()>& count,
                  const std::function<bool(void* record)>& read,
                  const std::function<void()>& added);

 private:
  int kind_ = 0;
  int recordSize_ = 0;
  int count_ = 0;
  std::vector<char> entries_;
};
