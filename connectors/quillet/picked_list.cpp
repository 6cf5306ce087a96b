/*
 * Keeps the records of one kind end to end in one byte buffer, each behind its check byte, so that
 * entry i starts at i * (recordSize_ + 1). Reset must have set the kind before Fill, which sizes
 * the buffer once and appends what could be read. An index given to the other methods must lie in
 * 0..count_ - 1.
 */
#include "connectors/quillet/picked_list.h"

#include <cstring>
#include <new>

#include "store/records/mail_records.h"

void PickedList::Reset(int kind) {
  kind_ = kind;
  recordSize_ = MailRecordSize(kind);
  count_ = 0;
  // The swap gives the memory back, which clear() would not.
  std::vector<char>().swap(entries_);
}

const char* PickedList::Record(int index) const {
  return entries_.data() + static_cast<std::size_t>(index) * (recordSize_ + 1) + 1;
}
bool PickedList::Checked(int index) const {
  return entries_[static_cast<std::size_t>(index) * (recordSize_ + 1)] != 0;
}
void PickedList::Toggle(int index) {
  char& check = entries_[static_cast<std::size_t>(index) * (recordSize_ + 1)];
  check = check ? 0 : 1;
}
void PickedList::SetAll(bool checked) {
  for (int i = 0; i < count_; ++i)
    entries_[static_cast<std::size_t>(i) * (recordSize_ + 1)] = checked ? 1 : 0;
}
int PickedList::CountChecked() const {
  int checked = 0;
  for (int i = 0; i < count_; ++i) checked += Checked(i) ? 1 : 0;
  return checked;
}

bool PickedList::NextChecked(int* position, void* out) const {
  while (*position >= 0 && *position < count_) {
    // Moving on before the check keeps a later call from seeing this entry again.
    int index = (*position)++;
    if (Checked(index)) {
      std::memcpy(out, Record(index), static_cast<std::size_t>(recordSize_));
      return true;
    }
  }
  return false;
}

PickedList::FillResult PickedList::Fill(int capacity, const std::function<int()>& count,
                                        const std::function<bool(void*)>& read,
                                        const std::function<void()>& added) {
  Reset(kind_);
  FillResult result;
  result.total = capacity;
  if (capacity <= 0 || recordSize_ == 0) return result;
  try {
    entries_.resize(static_cast<std::size_t>(capacity) * (recordSize_ + 1));
    // No more than capacity positions can fail, so the push_back below needs no further memory.
    result.failed.reserve(static_cast<std::size_t>(capacity));
  } catch (const std::bad_alloc&) {
    Reset(kind_);
    result.allocated = false;
    return result;
  }
  std::vector<char> scratch(static_cast<std::size_t>(recordSize_));
  for (int i = 0; i < capacity && i < count(); ++i) {
    // Read into scratch first: a failed read leaves no gap, as the next good record still goes to
    // entry count_.
    if (read(scratch.data())) {
      char* entry = entries_.data() + static_cast<std::size_t>(count_) * (recordSize_ + 1);
      entry[0] = 1;
      std::memcpy(entry + 1, scratch.data(), scratch.size());
      ++count_;
      if (added) added();
    } else {
      result.failed.push_back(i);
    }
  }
  return result;
}
