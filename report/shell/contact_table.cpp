/*
 * Appends each contact's values to one shared byte block and notes the offset where it begins, so
 * a contact ends where the next one starts, or at the block's end for the last.
 */
#include "report/shell/contact_table.h"

void ContactTable::StartContact() {
  starts_.push_back(static_cast<std::uint32_t>(values_.size()));
}

void ContactTable::AddValue(std::string_view value) {
  values_.append(value.substr(0, value.find('\0')));
  values_.push_back('\0');
}

void ContactTable::DropLastContact() {
  if (starts_.empty()) return;
  values_.resize(starts_.back());
  starts_.pop_back();
}

void ContactTable::Clear() {
  std::string().swap(values_);
  std::vector<std::uint32_t>().swap(starts_);
}

// The index must be below Count().
std::string_view ContactTable::Values(std::size_t index) const {
  std::size_t begin = starts_[index];
  std::size_t end = index + 1 < starts_.size() ? starts_[index + 1] : values_.size();
  return std::string_view(values_).substr(begin, end - begin);
}
