/*
 * Reads and writes the user's view settings, each pair of functions sharing one section and key of
 * the settings file. Most values go to the file at each call; the animation and sound switches and
 * the animation speed are cached, and a change of the file's generation number discards them.
 * WriteDefaultUserSettings creates the file at the first start and fills these caches, apart from
 * the section animation. Range checks sit partly in the readers and partly in the writers, so a
 * value read need not be one that a writer would accept.
 */
#include "shell/common/view_preferences.h"

#include <climits>
#include <string>

#include "platform/file_io.h"
#include "platform/profile.h"
#include "store/engine/section_codes.h"

namespace {

// The UserSettingsFileGeneration() the cached values were read in.
unsigned g_cacheGeneration = 0;

// Cached values; -1 until read.
int g_animate = -1;
int g_animateSpeed = -1;
int g_sectionAnimate = -1;
int g_sound = -1;
// Not one of the caches: ForgetCaches leaves it alone, and it changes just when the tip state is
// read or written.
int g_tipFlag = 0;

// Passed as the fallback to tell an absent key from a stored value.
constexpr int kMissing = INT_MIN;
// The frame placement tells a missing coordinate by this value.
constexpr int kMissingCoordinate = 10000;

int ReadInt(const char* section, const char* key, int fallback) {
  return ReadUserSettingInt(section, key, fallback);
}

// The stored value when it lies in first..last, else the fallback.
int ReadIntInRange(const char* section, const char* key, int fallback, int first, int last) {
  int value = ReadInt(section, key, fallback);
  return (value >= first && value <= last) ? value : fallback;
}

void WriteText(const char* section, const char* key, const std::string& value) {
  WriteUserSettingText(section, key, value);
}

void WriteInt(const char* section, const char* key, int value) {
  WriteUserSettingInt(section, key, value);
}

// Stores any nonzero value as 1 and returns what was stored, so that callers can cache exactly
// that.
int WriteSwitch(const char* section, const char* key, int on) {
  int value = on ? 1 : 0;
  WriteInt(section, key, value);
  return value;
}

void ForgetCaches() {
  g_animate = -1;
  g_animateSpeed = -1;
  g_sectionAnimate = -1;
  g_sound = -1;
  // Records the generation the next reads belong to; without it CheckCaches would empty the caches
  // at each call.
  g_cacheGeneration = UserSettingsFileGeneration();
}

// Forgets the caches when another file (or the same one again) was set since they were read.
void CheckCaches() {
  if (g_cacheGeneration != UserSettingsFileGeneration()) ForgetCaches();
}

int ReadCachedInt(int* cache, const char* section, const char* key, int fallback) {
  CheckCaches();
  // A stored -1 looks like an empty cache and is simply read from the file again each time.
  if (*cache == -1) *cache = ReadInt(section, key, fallback);
  return *cache;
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

int WriteDefaultUserSettings() {
  const std::string& path = GetUserSettingsFile();
  // An existing file is left as it is, even when keys are missing from it; the readers' fallbacks
  // cover those.
  if (!path.empty() && !NameExists(path)) {
    // Written aside and put in place whole: a file cut short would never get the rest.
    const std::string fresh = path + ".new";
    // Removes what an interrupted earlier start may have left, so the new file holds these entries
    // alone.
    DeleteFileByName(fresh);
    bool written = true;
    for (const DefaultSetting& setting : kDefaults)
      written = written && WriteProfileText(fresh, setting.section, setting.key, setting.value);
    // After a failed write the remaining entries are skipped and the file is not put in place, so
    // the next start tries again.
    if (written) RenameFileByName(fresh, path);
  }
  // The values may have been cached before the file existed. The result is the threshold choice,
  // 11 for the fresh file's 200.
  ForgetCaches();
  ReadAnimate();
  ReadAnimateSpeed();
  ReadSound();
  return ReadCompactChoice();
}

int ReadCalendarColors() {
  return ReadIntInRange("CalendarColors", "colors", 0, 0, 2);
}

void WriteCalendarColors(int colors) {
  // Out-of-range colours are stored as 0, the same value ReadCalendarColors falls back to.
  WriteInt("CalendarColors", "colors", (colors >= 0 && colors <= 2) ? colors : 0);
}

int ReadDefaultDuration() {
  return ReadInt("CalendarDuration", "duration", 15);
}

void WriteDefaultDuration(int minutes) {
  // Accepts 5 to 60 minutes: 4 or 61 is stored as 15. ReadDefaultDuration does not check, so a
  // value edited into the file comes back unchanged.
  WriteInt("CalendarDuration", "duration", (minutes >= 5 && minutes <= 60) ? minutes : 15);
}

int ReadAnimate() {
  return ReadCachedInt(&g_animate, "Animate", "animate", 1);
}
void WriteAnimate(int on) {
  // Comes before the cache is set; otherwise a pending change of generation would be noticed at
  // the next read and throw the new value away.
  CheckCaches();
  g_animate = WriteSwitch("Animate", "animate", on);
}

int ReadAnimateSpeed() {
  CheckCaches();
  if (g_animateSpeed == -1) {
    g_animateSpeed = ReadInt("Animate", "speed", kMissing);
    // A missing speed is written to the file as 3, and that call also replaces the kMissing marker
    // in the cache. Reading can therefore change the file.
    if (g_animateSpeed == kMissing) WriteAnimateSpeed(3);
  }
  return g_animateSpeed;
}

void WriteAnimateSpeed(int speed) {
  CheckCaches();
  WriteInt("Animate", "speed", speed);
  g_animateSpeed = speed;
}

int ReadSectionAnimate() {
  return ReadCachedInt(&g_sectionAnimate, "Animate", "sec_animate", 0);
}
void WriteSectionAnimate(int on) {
  CheckCaches();
  g_sectionAnimate = WriteSwitch("Animate", "sec_animate", on);
}

int ReadSound() {
  return ReadCachedInt(&g_sound, "Sound", "sound", 1);
}
void WriteSound(int on) {
  CheckCaches();
  g_sound = WriteSwitch("Sound", "sound", on);
}

namespace {
constexpr int kDefaultCompactKilobytes = 200;

// Turns kilobytes into bytes: 200 gives 204800, and 0 or -5 gives the same through the default. -1
// alone passes through unchanged, so it has to be tested first.
int CompactThresholdFor(int kilobytes) {
  if (kilobytes == -1) return -1;
  // A threshold of no bytes or fewer would ask at every start: it is the default.
  if (kilobytes < 1) kilobytes = kDefaultCompactKilobytes;
  // Multiplied in 64 bits because the product can exceed an int: 3000000 kilobytes are 3072000000
  // bytes, which come back as INT_MAX.
  long long bytes = static_cast<long long>(kilobytes) * 1024;
  if (bytes > INT_MAX) return INT_MAX;
  if (bytes < INT_MIN) return INT_MIN;
  return static_cast<int>(bytes);
}

}  // namespace

int ReadCompactThreshold() {
  return CompactThresholdFor(ReadInt("EmptySize", "EmptySize", kDefaultCompactKilobytes));
}

// Reads the named file directly instead of the current user's settings, with the same conversion.
int ReadCompactThresholdIn(const std::string& settingsFile) {
  return CompactThresholdFor(
      ReadProfileInt(settingsFile, "EmptySize", "EmptySize", kDefaultCompactKilobytes));
}

// Maps the stored kilobytes to a choice from 10 to 14. Whatever is not one of the four listed
// sizes, -1 and 300 alike, gives 14.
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
  // Stays for choice 14 and any unknown choice; CompactThresholdFor hands this value on as it is.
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

// Gives 1 for a maximised frame, 0 when all four coordinates were read and -1 when something is
// missing. The rectangle is filled only for 0. The first-start settings hold coordinates but no
// "zoomed" key, so they give -1.
int ReadFramePlacement(FramePlacementRect* rect) {
  int zoomed = ReadInt("Coord", "zoomed", kMissingCoordinate);
  if (zoomed == kMissingCoordinate) return -1;
  if (zoomed == 1) return 1;
  // Collected in a local first, so that a missing later coordinate does not leave the caller's
  // rectangle half changed.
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
  // A minimised frame writes nothing, which keeps the placement stored before.
  if (state == FrameShowState::kMinimised) return;
  if (state == FrameShowState::kMaximised) {
    WriteText("Coord", "zoomed", "1");
    // The coordinates of the last normal placement stay in the file beside the maximised mark.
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

int ReadTipState() {
  // Only a stored 1 counts as on; 2 or -1 reads as 0.
  g_tipFlag = ReadInt("Tip", "State", 0) == 1 ? 1 : 0;
  return g_tipFlag;
}

void WriteTipState(int on) {
  g_tipFlag = WriteSwitch("Tip", "State", on);
}

// Answers from memory, without the file: 0 until the state has first been read or written.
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

// When the key is absent, the home section is stored as the last one and the result is 0.
int ReadDefaultView() {
  int view = ReadInt("LastSection", "DefaultView", kMissing);
  if (view != kMissing) return view;
  WriteLastSection(kSectionHome, kSectionHome);
  // Must follow WriteLastSection, which has just stored "1" here because it was given a definite
  // section.
  WriteText("LastSection", "DefaultView", "0");
  return 0;
}

// Section -1 means that the active section is to be remembered: -1 with 150 active stores
// DefaultView 0 and Section 150. A definite section wins over the active one: 151 with 150 active
// stores 1 and 151.
void WriteLastSection(int section, int activeSection) {
  bool rememberActive = section == -1;
  WriteText("LastSection", "DefaultView", rememberActive ? "0" : "1");
  WriteInt("LastSection", "Section", rememberActive ? activeSection : section);
}

int ReadPlannerColors() {
  // The writer stores any number, so the range is kept here: a stored 4 reads as 0. The expenses
  // colours, the notes order and the calendar view are handled the same way.
  return ReadIntInRange("Planner", "PlannerColors", 0, 0, 3);
}
void WritePlannerColors(int scheme) {
  WriteInt("Planner", "PlannerColors", scheme);
}

int ReadExpensesColors() {
  return ReadIntInRange("Expenses", "ExpensesColors", 0, 0, 6);
}
void WriteExpensesColors(int scheme) {
  WriteInt("Expenses", "ExpensesColors", scheme);
}

int ReadNotesSort() {
  // The fallback is the last of the three orders, not the first, so a stored 0 reads as 3.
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
int ReadTimeSlotLength() {
  // Neither this function nor its writer checks the number, so callers may receive 0 or a negative
  // length from an edited file.
  return ReadInt("TimeSLot", "slot", 5);
}
void WriteTimeSlotLength(int minutes) {
  WriteInt("TimeSLot", "slot", minutes);
}

int ReadFoldInOut() {
  // Anything but 0 or 1 in the file reads as 0.
  return ReadIntInRange("FoldInOut", "fold", 0, 0, 1);
}
void WriteFoldInOut(int fold) {
  WriteInt("FoldInOut", "fold", fold);
}
