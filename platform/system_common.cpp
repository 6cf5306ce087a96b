/*
 * Serves local and UTC time from one shared clock override when set, else from the backend, and
 * quotes command-line arguments.
 */
#include "platform/system.h"

namespace {
ClockOverride g_clock = nullptr;
}

LocalDateTime GetSystemLocalDateTime();  // backend
LocalDateTime GetSystemUtcDateTime();    // backend

LocalDateTime GetLocalDateTime() { return g_clock ? g_clock() : GetSystemLocalDateTime(); }
LocalDateTime GetUtcDateTime() { return g_clock ? g_clock() : GetSystemUtcDateTime(); }

ClockOverride SetClockOverride(ClockOverride clock) {
  ClockOverride previous = g_clock;
  g_clock = clock;
  return previous;
}

std::string QuoteArgument(const std::string& arg) {
  // An empty argument still needs quotes, or it would vanish from the command line.
  if (!arg.empty() && arg.find_first_of(" \t\n\v\"") == std::string::npos) return arg;
  // Backslashes are literal except before a quote, where they must be doubled.
  std::string out = "\"";
  size_t backslashes = 0;
  for (char c : arg) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    if (c == '"') {
      // One backslash before a quote becomes three: two for itself, one for the quote.
      out.append(backslashes * 2 + 1, '\\');
    } else {
      out.append(backslashes, '\\');
    }
    backslashes = 0;
    out.push_back(c);
  }
  out.append(backslashes * 2, '\\');
  out.push_back('"');
  return out;
}
