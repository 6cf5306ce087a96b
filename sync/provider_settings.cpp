/*
 * Reads the section flags from disk on every query, so a changed file takes effect at the next
 * call.
 */
#include "sync/provider_settings.h"

#include <cstring>

#include "platform/file_io.h"
#include "store/engine/database_paths.h"
#include "store/records/handheld_records.h"

ProviderSettings ReadProviderSettings() {
  ProviderSettings settings{};
  FileHandle file = OpenExistingFile(MakeProgramPath("provider.nfo"), kAccessRead, kShareRead);
  if (file == kNoFile) return settings;
  ProviderSettings read{};
  const std::int32_t count = ReadFileBytes(file, &read, sizeof read);
  CloseFile(file);
  if (count > 0) std::memcpy(&settings, &read, static_cast<std::size_t>(count));
  return settings;
}

int IsProviderEnabled(int section) {
  const ProviderSettings settings = ReadProviderSettings();
  switch (section) {
    case kHandheldAddressBook:
      return settings.addressBook;
    case kHandheldCalendar:
      return settings.calendar;
    case kHandheldTodo:
      return settings.todo;
    default:
      return 0;
  }
}
