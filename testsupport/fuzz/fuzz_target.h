// What every fuzz target shares. A target defines LLVMFuzzerTestOneInput; it is linked either
// with libFuzzer (the clang build that scripts/fuzz-long.sh makes) or with the project's own
// driver (fuzz_main.cpp, the host build): the driver runs every seed file named on its command
// line as it stands, then a fixed number of seeded mutations of them under the sanitizers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// A folder of the target's own for the whole run (made on first use, removed at exit).
const std::string& FuzzFolder();
// Writes the bytes as the file (created or truncated); false when it cannot be written.
bool WriteFuzzFile(const std::string& path, std::string_view bytes);
// Removes every plain file of the folder (the fuzz folder between two inputs).
void ClearFuzzFolder(const std::string& folder);

// Reads a little-endian value from the input, advancing; zero once the input is used up. Lets
// a target take a few choices from the front of its input.
class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  std::uint32_t U32() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(Byte()) << (8 * i);
    return value;
  }
  std::string_view Rest() const {
    return {reinterpret_cast<const char*>(data_) + at_, size_ - at_};
  }
  bool Empty() const { return at_ >= size_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// Applies the patches the rest of the input holds to a file's bytes, so that a target can fuzz
// a large file (a database file) with small inputs: each patch is a 32-bit offset (taken modulo
// the length + 1), a length byte and that many bytes written there, growing the file past its
// end; a zero length cuts the file at the offset.
void ApplyFuzzPatches(FuzzInput* input, std::string* file);
