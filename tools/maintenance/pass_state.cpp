/*
 * Reads and writes the one-byte pass state and reads the conversion marker. The state is taken
 * from the disk at each call, while the marker is kept for the process after the first read, until
 * it is forgotten.
 */
#include "tools/maintenance/pass_state.h"

#include <cstdlib>

#include "platform/file_io.h"
#include "tools/maintenance/maintenance_files.h"

namespace {

bool g_markerRead = false;
ConversionMarker g_marker;

constexpr std::int32_t kMarkerBytes = 255;

}  // namespace

PassState ReadPassState(const std::string& folder) {
  PassState state;
  FileHandle file = OpenExistingFile(JoinPath(folder, kPassStateFileName), kAccessRead, kShareNone);
  if (file == kNoFile) return state;
  // An empty flag (a run cut off while making it) is 0, as the main program reads it: the
  // database was not closed cleanly and nothing is dumped yet.
  char byte = 0;
  std::int32_t length = GetFileLength(file);
  state.readable = length == 0 || (length > 0 && ReadFileBytes(file, &byte, 1) == 1);
  state.value = static_cast<std::int8_t>(byte);
  CloseFile(file);
  return state;
}

int WritePassState(const std::string& folder, std::int8_t value) {
  // Only an existing file is opened; a missing one is a failure and is not created.
  FileHandle file =
      OpenExistingFile(JoinPath(folder, kPassStateFileName), kAccessReadWrite, kShareNone);
  if (file == kNoFile) return -1;
  char byte = static_cast<char>(value);
  bool written = WriteFileBytes(file, &byte, 1) == 1 && FlushIfSafe(file, 1) == 1;
  // CloseFile stands first so that the file is closed even after a failed write.
  written = CloseFile(file) != 0 && written;
  return written ? 1 : -1;
}

int CheckDataFolder(const std::string& folder) {
  FileHandle file = OpenExistingFile(JoinPath(folder, kPassStateFileName), kAccessRead, kShareNone);
  if (file == kNoFile) return -1;
  CloseFile(file);
  return 1;
}

const ConversionMarker& ReadConversionMarker(const std::string& folder) {
  // The folder is not compared: a call for another folder gets the first answer too.
  if (g_markerRead) return g_marker;
  // Set before the file is opened, so that a missing marker is also remembered.
  g_markerRead = true;
  FileHandle file =
      OpenExistingFile(JoinPath(folder, kConversionMarkerName), kAccessReadWrite, kShareNone);
  if (file == kNoFile) return g_marker;
  g_marker.present = true;
  // The extra zero byte ends the text for atoi even when all 255 bytes are read.
  char text[kMarkerBytes + 1] = {};
  std::int32_t got = ReadFileBytes(file, text, kMarkerBytes);
  if (got > 0) g_marker.version = std::atoi(text);
  CloseFile(file);
  return g_marker;
}

void ForgetConversionMarker() {
  g_markerRead = false;
  g_marker = ConversionMarker{};
}
