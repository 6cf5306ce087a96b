/*
 * Reads and writes the user's settings as keys in the profile file named by SetUserSettingsFile,
 * which has to be called before stored values can be seen. Apart from the custom to-do filter
 * block, the accessors go through ReadInt and ReadText, which answer a fallback when no file is
 * set, and WriteText, which then does nothing. Animation, section animation, speed and sound are
 * also cached in memory; their writers update the cache together with the file, and changing the
 * file drops it. WriteDefaultUserSettings creates a missing file and loads three of the caches.
 */
#include "store/engine/user_settings.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/file_io.h"
#include "platform/profile.h"
#include "store/engine/section_codes.h"
#include "store/engine/today.h"

namespace {

std::string g_path;

// Cached values; -1 until read.
int g_animate = -1;
int g_animateSpeed = -1;
int g_sectionAnimate = -1;
int g_sound = -1;
// Not one of the -1 caches: ReadTipState reads the file each time and refreshes this copy, and
// ForgetCaches leaves it alone.
int g_tipFlag = 0;

// Used as a fallback to tell an absent key from a stored number, where -1 or 0 could be a real
// setting.
constexpr int kMissing = INT_MIN;
// The frame placement tells a missing coordinate by this value.
constexpr int kMissingCoordinate = 10000;

int ReadInt(const char* section, const char* key, int fallback) {
  if (g_path.empty()) return fallback;
  return ReadProfileInt(g_path, section, key, fallback);
}

// The stored value when it lies in first..last, else the fallback.
int ReadIntInRange(const char* section, const char* key, int fallback, int first, int last) {
  // An out-of-range value is replaced, not clamped: a calendar view of 7 comes back as the
  // fallback 1, not as the upper limit 3.
  int value = ReadInt(section, key, fallback);
  return (value >= first && value <= last) ? value : fallback;
}

std::string ReadText(const char* section, const char* key, const char* fallback) {
  if (g_path.empty()) return fallback;
  return ReadProfileText(g_path, section, key, fallback);
}

// Writes only a value the file does not hold already, so that reading the settings back (at
// every open, for one) leaves the file untouched. A line break never comes back from a read.
void WriteText(const char* section, const char* key, const std::string& value) {
  // The line break stands for an absent key, so a missing key differs even from an empty value and
  // is written.
  if (g_path.empty() || ReadProfileText(g_path, section, key, "\n") == value) return;
  WriteProfileText(g_path, section, key, value);
}

void WriteInt(const char* section, const char* key, int value) {
  WriteText(section, key, std::to_string(value));
}

// Any non-zero value is stored as 1. The stored form is returned so that callers can cache exactly
// what a later read would give.
int WriteSwitch(const char* section, const char* key, int on) {
  int value = on ? 1 : 0;
  WriteInt(section, key, value);
  return value;
}

// Since -1 marks an empty cache, a stored -1 is returned correctly but read from the file again on
// each call.
int ReadCachedInt(int* cache, const char* section, const char* key, int fallback) {
  if (*cache == -1) *cache = ReadInt(section, key, fallback);
  return *cache;
}

void ForgetCaches() {
  g_animate = -1;
  g_animateSpeed = -1;
  g_sectionAnimate = -1;
  g_sound = -1;
}

struct DefaultSetting {
  const char* section;
  const char* key;
  const char* value;
};

// The first-start contents of "user.mli", in the order written.
constexpr DefaultSetting kDefaults[] = {
    {"Coord", "x", "-1"},
    {"Coord", "y", "-1"},
    {"Coord", "x1", "-1"},
    {"Coord", "y1", "-1"},
    {"Program", "calc", "calc.exe"},
    {"Program", "edit", "notepad.exe"},
    {"Program", "sys", "dosprmpt.pif"},
    {"Program", "game", "sol.exe"},
    {"Program", "access1", ""},
    {"Program", "access2", ""},
    {"Program", "access3", ""},
    {"Animate", "animate", "1"},
    {"Animate", "speed", "3"},
    {"Sound", "sound", "1"},
    {"User_Program", "1", "mspaint.exe"},
    {"User_Program", "1_name", "Paint"},
    {"User_Program", "2", "write.exe"},
    {"User_Program", "2_name", "Word Pad"},
    {"User_Program", "3", "calc.exe"},
    {"User_Program", "3_name", "Calc"},
    {"User_Program", "4", "https://duckduckgo.com"},
    {"User_Program", "4_name", "DuckDuckGo"},
    {"User_Program", "4_www", "1"},
    {"EmptySize", "EmptySize", "200"},
    {"mail", "message", "1"},
    {"mail", "num_message", "0"},
    {"mail", "last_message", "0"},
};

// Shared by the month and week views, which differ only in the section they use.
constexpr int kDefaultViewBackground = 1;
constexpr int kDefaultViewFontSize = 2;

void ReadViewLook(const char* section, int* background, int* fontSize) {
  *background = ReadInt(section, "back", kDefaultViewBackground);
  *fontSize = ReadInt(section, "fsize", kDefaultViewFontSize);
}

void WriteViewLook(const char* section, int background, int fontSize) {
  WriteInt(section, "back", background);
  WriteInt(section, "fsize", fontSize);
}

}  // namespace

void SetUserSettingsFile(const std::string& path) {
  g_path = path;
  if (!path.empty()) KeepProfileInMemory(path);  // read by every section, again and again
  // The cached values belong to the former file and would otherwise be answered for the new one.
  ForgetCaches();
}

const std::string& GetUserSettingsFile() {
  return g_path;
}

// Creates the settings file when it does not exist; an existing file is not topped up with missing
// defaults. Returns the compact choice, which is 11 for the fresh file because its EmptySize is
// 200.
int WriteDefaultUserSettings() {
  if (!g_path.empty() && !NameExists(g_path)) {
    // Written aside and put in place whole: a file cut short would never get the rest.
    const std::string fresh = g_path + ".new";
    // A leftover from an interrupted run would otherwise mix its keys with the new ones.
    DeleteFileByName(fresh);
    bool written = true;
    // After the first failed write the && skips the remaining ones, and the file is not renamed.
    // The real name then stays free, so the next call tries again.
    for (const DefaultSetting& setting : kDefaults)
      written = written && WriteProfileText(fresh, setting.section, setting.key, setting.value);
    if (written) RenameFileByName(fresh, g_path);
  }
  // Values cached before the file existed may be mere fallbacks, so they are dropped before the
  // reads below fill the caches again. ReadAnimateSpeed can also write to the file, when the speed
  // key is absent.
  ForgetCaches();
  ReadAnimate();
  ReadAnimateSpeed();
  ReadSound();
  return ReadCompactChoice();
}

int ReadTodoDefaultFilter() {
  return ReadInt("ToDo", "deffilter", 5);
}
void WriteTodoDefaultFilter(int kind) {
  WriteInt("ToDo", "deffilter", kind);
}

void ReadTodoFilter(int* month, int* year, char* category, std::uint8_t* status,
                    std::uint8_t* priority) {
  if (month && year) {
    std::string text = ReadText("ToDo", "filter_date", "");
    int storedMonth = 0, storedYear = 0;
    // A text with fewer than two numbers counts as no date at all, so month and year always come
    // from the same source.
    if (std::sscanf(text.c_str(), "%d %d", &storedMonth, &storedYear) == 2) {
      *month = storedMonth;
      *year = storedYear;
    } else {
      int day;
      // GetToday wants the year first and needs somewhere to put the day, which is not used here.
      GetToday(year, month, &day);
    }
  }
  if (category) {
    std::string text = ReadText("ToDo", "filter_categories", "Uncategorized");
    std::strncpy(category, text.c_str(), kTodoCategorySize - 1);
    // A category of 30 characters keeps its first 24; this byte ends the text, as strncpy does not
    // when it runs out of room.
    category[kTodoCategorySize - 1] = '\0';
  }
  if (status) *status = static_cast<std::uint8_t>(ReadInt("ToDo", "filter_status", 2));
  if (priority) *priority = static_cast<std::uint8_t>(ReadInt("ToDo", "filter_priority", 1));
}

void WriteTodoFilter(const int* month, const int* year, const char* category,
                     const std::uint8_t* status, const std::uint8_t* priority) {
  if (month && year)
    WriteText("ToDo", "filter_date", std::to_string(*month) + " " + std::to_string(*year));
  if (category) WriteText("ToDo", "filter_categories", category);
  if (status) WriteInt("ToDo", "filter_status", *status);
  if (priority) WriteInt("ToDo", "filter_priority", *priority);
}

int ReadTodoCustomFilter(TodoCustomFilter* filter) {
  if (g_path.empty()) return -1;
  // The caller's filter is assigned only after the whole block has been read.
  TodoCustomFilter read;
  if (!ReadProfileStruct(g_path, "ToDo", "custom_struct", &read, sizeof read)) return -1;
  *filter = read;
  return 1;
}

void WriteTodoCustomFilter(const TodoCustomFilter& filter) {
  if (!g_path.empty()) WriteProfileStruct(g_path, "ToDo", "custom_struct", &filter, sizeof filter);
}

int ReadCalendarColors() {
  return ReadIntInRange("CalendarColors", "colors", 0, 0, 2);
}

// Anything outside 0..2 is stored as 0, the same value the reader falls back to.
void WriteCalendarColors(int colors) {
  WriteInt("CalendarColors", "colors", (colors >= 0 && colors <= 2) ? colors : 0);
}

int ReadDefaultDuration() {
  return ReadInt("CalendarDuration", "duration", 15);
}

// Durations outside 5..60 become 15 instead of the nearest limit: 90 is stored as 15, not 60.
void WriteDefaultDuration(int minutes) {
  WriteInt("CalendarDuration", "duration", (minutes >= 5 && minutes <= 60) ? minutes : 15);
}

int ReadAnimate() {
  return ReadCachedInt(&g_animate, "Animate", "animate", 1);
}
void WriteAnimate(int on) {
  g_animate = WriteSwitch("Animate", "animate", on);
}

// An absent speed is written to the file as 3. WriteAnimateSpeed also sets the cache, which is why
// the return below sees 3 and not kMissing.
int ReadAnimateSpeed() {
  if (g_animateSpeed == -1) {
    g_animateSpeed = ReadInt("Animate", "speed", kMissing);
    if (g_animateSpeed == kMissing) WriteAnimateSpeed(3);
  }
  return g_animateSpeed;
}

// The cache is set even when no file is chosen, so the speed then lasts until the caches are
// dropped.
void WriteAnimateSpeed(int speed) {
  WriteInt("Animate", "speed", speed);
  g_animateSpeed = speed;
}

int ReadSectionAnimate() {
  return ReadCachedInt(&g_sectionAnimate, "Animate", "sec_animate", 0);
}
void WriteSectionAnimate(int on) {
  g_sectionAnimate = WriteSwitch("Animate", "sec_animate", on);
}

int ReadSound() {
  return ReadCachedInt(&g_sound, "Sound", "sound", 1);
}
void WriteSound(int on) {
  g_sound = WriteSwitch("Sound", "sound", on);
}

namespace {
constexpr int kDefaultCompactKilobytes = 200;
}

// Answers the threshold in bytes from the stored kilobytes: 200 gives 204800. A stored -1 is
// passed through as -1, while 0 or any other negative number counts as 200.
int ReadCompactThreshold() {
  int kilobytes = ReadInt("EmptySize", "EmptySize", kDefaultCompactKilobytes);
  if (kilobytes == -1) return -1;
  // A threshold of no bytes or fewer would ask at every start: it is the default.
  if (kilobytes < 1) kilobytes = kDefaultCompactKilobytes;
  // Widened before multiplying, since 2097152 kilobytes already exceed an int; such values are cut
  // to INT_MAX.
  long long bytes = static_cast<long long>(kilobytes) * 1024;
  if (bytes > INT_MAX) return INT_MAX;
  if (bytes < INT_MIN) return INT_MIN;
  return static_cast<int>(bytes);
}

// Maps the stored kilobytes to a choice number, the reverse of WriteCompactThreshold. Values
// without a number of their own, such as -1 or 300, give 14, although ReadCompactThreshold still
// honours 300.
int ReadCompactChoice() {
  switch (ReadInt("EmptySize", "EmptySize", kDefaultCompactKilobytes)) {
    case 100:
      return 10;
    case 200:
      return 11;
    case 500:
      return 12;
    case 1000:
      return 13;
    default:
      return 14;
  }
}

void WriteCompactThreshold(int choice) {
  // Stays in force for every choice outside 10..13, and ReadCompactThreshold hands this -1 on
  // unchanged.
  const char* value = "-1";
  switch (choice) {
    case 10:
      value = "100";
      break;
    case 11:
      value = "200";
      break;
    case 12:
      value = "500";
      break;
    case 13:
      value = "1000";
      break;
  }
  WriteText("EmptySize", "EmptySize", value);
}

// Returns 1 for a maximised frame, 0 with the rectangle filled, and -1 when a needed key is
// absent; the rectangle is untouched except on 0. The first-start defaults hold coordinates but no
// "zoomed", so a fresh file gives -1.
int ReadFramePlacement(FramePlacementRect* rect) {
  int zoomed = ReadInt("Coord", "zoomed", kMissingCoordinate);
  if (zoomed == kMissingCoordinate) return -1;
  if (zoomed == 1) return 1;
  // Filled through the table of pointers below, so a key missing halfway cannot leave a mixed
  // rectangle with the caller.
  FramePlacementRect read;
  const struct {
    const char* key;
    int* target;
  } coordinates[] = {
      {"x", &read.left}, {"y", &read.top}, {"x1", &read.right}, {"y1", &read.bottom}};
  for (const auto& coordinate : coordinates) {
    *coordinate.target = ReadInt("Coord", coordinate.key, kMissingCoordinate);
    if (*coordinate.target == kMissingCoordinate) return -1;
  }
  *rect = read;
  return 0;
}

void WriteFramePlacement(FrameShowState state, const FramePlacementRect& rect) {
  // A minimised frame records nothing, so the placement stored earlier survives.
  if (state == FrameShowState::kMinimised) return;
  if (state == FrameShowState::kMaximised) {
    // Only the flag changes; the coordinates in the file remain those of the last normal
    // placement.
    WriteText("Coord", "zoomed", "1");
    return;
  }
  WriteText("Coord", "zoomed", "0");
  WriteInt("Coord", "x", rect.left);
  WriteInt("Coord", "y", rect.top);
  WriteInt("Coord", "x1", rect.right);
  WriteInt("Coord", "y1", rect.bottom);
}

void WriteChildZoomed(int zoomed) {
  WriteSwitch("Coord", "zoomedchld", zoomed);
}

// Only a stored 1 counts as on; a 2, for example, reads as 0.
int ReadTipState() {
  g_tipFlag = ReadInt("Tip", "State", 0) == 1 ? 1 : 0;
  return g_tipFlag;
}

void WriteTipState(int on) {
  g_tipFlag = WriteSwitch("Tip", "State", on);
}

// Answers the copy left by the last ReadTipState or WriteTipState without touching the file, and 0
// before either has run.
int GetTipFlag() {
  return g_tipFlag;
}

int ReadAddressBackground() {
  return ReadInt("Address", "background", 1);
}
void WriteAddressBackground(int on) {
  WriteSwitch("Address", "background", on);
}

int ReadLastSection() {
  return ReadInt("LastSection", "Section", kSectionHome);
}

// When the key is absent, this read also stores the starting values: the home section and a
// DefaultView of 0.
int ReadDefaultView() {
  int view = ReadInt("LastSection", "DefaultView", kMissing);
  if (view != kMissing) return view;
  WriteLastSection(kSectionHome, kSectionHome);
  // Has to follow WriteLastSection, which sets DefaultView itself and would overwrite this 0.
  WriteText("LastSection", "DefaultView", "0");
  return 0;
}

// A section of -1 means "keep the active one": (-1, 4) stores DefaultView 0 and Section 4, whereas
// (2, 4) stores DefaultView 1 and Section 2.
void WriteLastSection(int section, int activeSection) {
  bool rememberActive = section == -1;
  WriteText("LastSection", "DefaultView", rememberActive ? "0" : "1");
  WriteInt("LastSection", "Section", rememberActive ? activeSection : section);
}

int ReadPlannerColors() {
  return ReadIntInRange("Planner", "PlannerColors", 0, 0, 3);
}
// Stored without a check; the reader does the filtering, so a scheme of 7 would come back as 0.
void WritePlannerColors(int scheme) {
  WriteInt("Planner", "PlannerColors", scheme);
}

int ReadExpensesColors() {
  return ReadIntInRange("Expenses", "ExpensesColors", 0, 0, 6);
}
void WriteExpensesColors(int scheme) {
  WriteInt("Expenses", "ExpensesColors", scheme);
}

// Valid sorts are 1..3, and both an absent key and a stored 0 give 3.
int ReadNotesSort() {
  return ReadIntInRange("Notes", "Sort", 3, 1, 3);
}
void WriteNotesSort(int sort) {
  WriteInt("Notes", "Sort", sort);
}

void ReadMonthViewLook(int* background, int* fontSize) {
  ReadViewLook("CalendarMonth", background, fontSize);
}
void WriteMonthViewLook(int background, int fontSize) {
  WriteViewLook("CalendarMonth", background, fontSize);
}
void ReadWeekViewLook(int* background, int* fontSize) {
  ReadViewLook("CalendarWeek", background, fontSize);
}
void WriteWeekViewLook(int background, int fontSize) {
  WriteViewLook("CalendarWeek", background, fontSize);
}

int ReadCalendarView() {
  return ReadIntInRange("Calendar", "CurrView", 1, 1, 3);
}
void WriteCalendarView(int view) {
  WriteInt("Calendar", "CurrView", view);
}

int ReadPreviewPaneState() {
  return ReadInt("PrevSecState", "state", 1);
}
void WritePreviewPaneState(int state) {
  WriteInt("PrevSecState", "state", state);
}
// The section name is spelled the same way in the reader and the writer; changing one alone would
// lose the stored value.
int ReadTimeSlotLength() {
  return ReadInt("TimeSLot", "slot", 5);
}
void WriteTimeSlotLength(int minutes) {
  WriteInt("TimeSLot", "slot", minutes);
}

// Anything but 0 or 1 in the file reads as 0, while the writer stores the number as given.
int ReadFoldInOut() {
  return ReadIntInRange("FoldInOut", "fold", 0, 0, 1);
}
void WriteFoldInOut(int fold) {
  WriteInt("FoldInOut", "fold", fold);
}
