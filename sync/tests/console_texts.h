// The sync console's lines as the string table has them (sync/ui/sync_dialogs.rc), for the
// tests of the core, which runs without the resources: a run's console reads as the user's.
#pragma once

#include <string>

#include "sync/sync_message_ids.h"

// Inline, so several test sources can include this header without clashing definitions. The ids
// must all differ in value, since two equal case labels do not compile. Each call builds a new
// string that the caller owns. A new console line needs a case here with exactly the same
// spelling, spaces and dots included, or the tests see the fallback.
inline std::string ConsoleText(int id) {
  switch (id) {
    case IDS_SYNC_CONSOLE_ADDRESS:
      return "[ Address Book ]";
    case IDS_SYNC_CONSOLE_CALENDAR:
      return "[ Calendar ]";
    case IDS_SYNC_CONSOLE_NOTES:
      return "[ Notes ]";
    case IDS_SYNC_CONSOLE_TODO:
      return "[ ToDo ]";
    case IDS_SYNC_LOG_START:
      return "Start of synchronization.";
    case IDS_SYNC_LOG_READ_DEVICES:
      return "Retrieving data from PDA devices...";
    case IDS_SYNC_LOG_ANALYZE_MIRROR:
      return "Analyzing PDA mirror file...";
    case IDS_SYNC_LOG_READ_DEVICE:
      return "Reading PDA data...";
    case IDS_SYNC_LOG_READ_DESKTOP:
      return "Retrieving data from DESKTOP database...";
    case IDS_SYNC_LOG_CONVERT_DESKTOP:
      return "Converting DESKTOP data to PDA data...";
    case IDS_SYNC_LOG_READ_CONVERTED:
      return "Reading converted DESKTOP data...";
    case IDS_SYNC_LOG_FILTER:
      return "Filtering DESKTOP data...";
    case IDS_SYNC_LOG_MERGE:
      return "Synchronizing DESKTOP and PDA data...";
    case IDS_SYNC_LOG_RETURN:
      return "Returning data to PDA device...";
    case IDS_SYNC_LOG_NEW_IDS:
      return "Retrieving new PDA IDs...";
    case IDS_SYNC_LOG_UPDATE_DESKTOP:
      return "Updating DESKTOP data...";
    case IDS_SYNC_LOG_MIRROR:
      return "Creating PDA mirror file...";
    case IDS_SYNC_LOG_REFRESH:
      return "Refreshing DESKTOP sections...";
    case IDS_SYNC_LOG_CLEAN:
      return "Cleaning temporary files...";
    case IDS_SYNC_LOG_END:
      return "End of synchronization.";
    // The space before the exclamation mark is part of the text that gets compared.
    case IDS_SYNC_LOG_FAILED:
      return "Synchronization failed !";
    case IDS_SYNC_NO_SYNC_INFO:
      return "Could not read SyncInfo file.";
    // An id without a case gives a visible mark instead of an empty line.
    default:
      return "?";
  }
}
