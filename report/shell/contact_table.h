// The contacts of an address-book file, held as one block of bytes: each contact's values in
// the file's order, each ended by a NUL byte (an empty value a byte, as in the file), one
// contact after another, and where each contact starts. A contact costs its bytes and four
// more, so a file's contacts take about the room they took in the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ContactTable {
 public:
  // Room for values of that many bytes in all, so that adding them never copies the block.
  void Reserve(std::size_t bytes) { values_.reserve(bytes); }
  // A contact starts; its values follow one AddValue each.
  void StartContact();
  void AddValue(std::string_view value);
  // The contact started last taken back (it did not read whole).
  void DropLastContact();
  // The starts' spare room given back once every contact is in.
  void Finish() { starts_.shrink_to_fit(); }
  void Clear();

  std::size_t Count() const { return starts_.size(); }
  // Contact i's values, NUL-ended one after another.
  std::string_view Values(std::size_t index) const;

 private:
  std::string values_;
  std::vector<std::uint32_t> starts_;
};
