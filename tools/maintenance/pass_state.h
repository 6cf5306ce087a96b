// The state the repair tool keeps between its passes and runs in a database folder: the first
// byte of the clean-exit flag "bck.fl" (0xFF once the dump pass completed, 1 once the rebuild
// finished, which the main program reads as a clean exit; anything else means "start with the
// dump"), and the conversion marker a converter leaves after dumping an older database.
#pragma once

#include <cstdint>
#include <string>

constexpr char kPassStateFileName[] = "bck.fl";
constexpr std::int8_t kPassDumped = -1;  // 0xFF
constexpr std::int8_t kPassRebuilt = 1;

struct PassState {
  bool readable = false;  // false when "bck.fl" cannot be opened or read (empty reads as 0)
  std::int8_t value = 0;
};

PassState ReadPassState(const std::string& folder);
// 1, or -1 when the file cannot be opened or written.
int WritePassState(const std::string& folder, std::int8_t value);

// 1 when "bck.fl" can be opened for reading in the folder, else -1.
int CheckDataFolder(const std::string& folder);

struct ConversionMarker {
  bool present = false;
  int version = 0;  // the number at the start of the file: 20, 40 or 50
};
// Reads the marker once; later calls answer what the first one found, until ForgetConversion.
const ConversionMarker& ReadConversionMarker(const std::string& folder);
void ForgetConversionMarker();
