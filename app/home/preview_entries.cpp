/*
 * Builds the texts of the preview lists, takes them apart again and cuts the pane into columns. An
 * entry has its number first and its free text last, so the text may hold blanks without upsetting
 * the fields before it.
 */
#include "app/home/preview_entries.h"

#include <cstdlib>

std::string MakeTodoPreviewEntry(std::int32_t position, int priority, int percentComplete,
                                 const char* text) {
  // Only exactly 100 replaces the priority; an item at 99 keeps its own.
  if (percentComplete == 100) priority = kPreviewCompletedPriority;
  return std::to_string(position) + " " + std::to_string(priority) + " " + (text ? text : "");
}

std::string MakePlannerPreviewEntry(std::int32_t position, const char* keyName, const char* text) {
  std::string entry = std::to_string(position) + " " + (keyName ? keyName : "");
  if (text && *text) entry += std::string(", ") + text;
  return entry;
}

std::string MakeExpensePreviewEntry(std::int32_t id, const char* currency, const char* amount,
                                    const char* type) {
  return std::to_string(id) + " " + currency + amount + " " + type;
}

long PreviewEntryKey(const std::string& entry) {
  return std::strtol(entry.c_str(), nullptr, 10);
}

// For "4711 10 Call Ann", one field skipped leaves "10 Call Ann" and two leave "Call Ann". Each
// blank ends a field, so two in a row enclose an empty one.
std::string PreviewEntryText(const std::string& entry, int fields) {
  std::size_t at = 0;
  for (int i = 0; i < fields; ++i) {
    std::size_t blank = entry.find(' ', at);
    if (blank == std::string::npos) return "";
    at = blank + 1;
  }
  return entry.substr(at);
}

TodoPreviewEntry ParseTodoPreviewEntry(const std::string& entry) {
  TodoPreviewEntry parsed;
  parsed.position = PreviewEntryKey(entry);
  parsed.priority = static_cast<int>(PreviewEntryKey(PreviewEntryText(entry, 1)));
  parsed.text = PreviewEntryText(entry, 2);
  return parsed;
}

PreviewPaneLayout LayOutPreviewPane(const HomeRect& client) {
  constexpr int kTabHeight = 16;
  PreviewPaneLayout layout;
  // The added pixel makes up for the division's remainder: a width of 403 gives 101, and four
  // columns then span 404.
  layout.columnWidth = client.Width() / 4 + 1;
  int w = layout.columnWidth;
  for (int i = 0; i < kPreviewColumnCount; ++i) {
    layout.tabs[i] = {i * w, client.top, (i + 1) * w - 1, client.top + kTabHeight};
    layout.lists[i] = {i * w, client.top + kTabHeight, i * w + w - 1, client.bottom};
    layout.separatorX[i] = i * w - 1;
  }
  layout.button = {client.right - 17, client.top, client.right, client.top + kTabHeight};
  return layout;
}
