#include "store/engine/todo_filter_settings.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/profile.h"
#include "store/engine/today.h"
#include "store/engine/user_settings_file.h"

int ReadTodoDefaultFilter() {
  return ReadUserSettingInt("ToDo", "deffilter", 5);
}
void WriteTodoDefaultFilter(int kind) {
  WriteUserSettingInt("ToDo", "deffilter", kind);
}

void ReadTodoFilter(int* month, int* year, char* category, std::uint8_t* status,
                    std::uint8_t* priority) {
  if (month && year) {
    std::string text = ReadUserSettingText("ToDo", "filter_date", "");
    int storedMonth = 0, storedYear = 0;
    // Both numbers must parse: "4 2003" gives April 2003, while "4" alone or an empty text falls
    // back to today, which may be the fixed date of GetToday.
    if (std::sscanf(text.c_str(), "%d %d", &storedMonth, &storedYear) == 2) {
      *month = storedMonth;
      *year = storedYear;
    } else {
      int day;
      GetToday(year, month, &day);
    }
  }
  if (category) {
    std::string text = ReadUserSettingText("ToDo", "filter_categories", "Uncategorized");
    // The buffer must hold kTodoCategorySize bytes. strncpy adds no terminator when the text has
    // 24 characters or more, so the last byte is set by hand.
    std::strncpy(category, text.c_str(), kTodoCategorySize - 1);
    category[kTodoCategorySize - 1] = '\0';
  }
  if (status) *status = static_cast<std::uint8_t>(ReadUserSettingInt("ToDo", "filter_status", 2));
  if (priority)
    *priority = static_cast<std::uint8_t>(ReadUserSettingInt("ToDo", "filter_priority", 1));
}

void WriteTodoFilter(const int* month, const int* year, const char* category,
                     const std::uint8_t* status, const std::uint8_t* priority) {
  if (month && year)
    WriteUserSettingText("ToDo", "filter_date",
                         std::to_string(*month) + " " + std::to_string(*year));
  if (category) WriteUserSettingText("ToDo", "filter_categories", category);
  if (status) WriteUserSettingInt("ToDo", "filter_status", *status);
  if (priority) WriteUserSettingInt("ToDo", "filter_priority", *priority);
}

int ReadTodoCustomFilter(TodoCustomFilter* filter) {
  const std::string& path = GetUserSettingsFile();
  if (path.empty()) return -1;
  // Read into a local first, so a block that fails to load cannot leave the caller's filter half
  // changed.
  TodoCustomFilter read;
  if (!ReadProfileStruct(path, "ToDo", "custom_struct", &read, sizeof read)) return -1;
  *filter = read;
  return 1;
}

void WriteTodoCustomFilter(const TodoCustomFilter& filter) {
  const std::string& path = GetUserSettingsFile();
  if (!path.empty()) WriteProfileStruct(path, "ToDo", "custom_struct", &filter, sizeof filter);
}
