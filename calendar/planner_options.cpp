/*
 * Keeps the planner's options as one copy in memory, shared by the functions here. The copy starts
 * with the defaults and is replaced from the option file, either at once or on first use. Access
 * goes through Options(), which carries out a put-off read before handing out the copy. Setters
 * change the copy and write it to the file only when asked to save.
 */
#include "calendar/planner_options.h"

#include <cstring>

#include "store/engine/database_paths.h"
#include "store/engine/fixed_text.h"
#include "store/engine/option_file.h"

namespace {

constexpr std::uint32_t Rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
  // Red lies in the lowest byte: Rgb(255, 149, 149) gives 0x009595FF.
  return red | green << 8 | blue << 16;
}

constexpr std::uint32_t kRed = Rgb(255, 0, 0);

struct DefaultKey {
  const char* name;
  std::uint32_t color;
  std::uint32_t lineColor;
};
// The order fixes the key numbers: the first entry is key 1 for the getters but index 0 for
// ResetPlannerKeyColors.
constexpr DefaultKey kDefaultKeys[kPlannerKeyCount] = {
    {"Vacation", Rgb(255, 0, 0), Rgb(255, 149, 149)},
    {"Training", Rgb(255, 128, 128), Rgb(255, 0, 0)},
    {"Public Holiday", Rgb(255, 192, 192), Rgb(255, 135, 135)},
    {"Meeting", Rgb(192, 192, 0), Rgb(233, 236, 0)},
    {"Conference", Rgb(255, 255, 0), Rgb(210, 212, 0)},
    {"Trade show", Rgb(255, 255, 192), Rgb(218, 220, 26)},
    {"Project 1", Rgb(0, 192, 0), Rgb(0, 245, 0)},
    {"Project 2", Rgb(48, 246, 48), Rgb(10, 202, 10)},
    {"Project 3", Rgb(169, 255, 169), Rgb(29, 221, 29)},
    {"Unused 1", Rgb(63, 79, 192), Rgb(129, 135, 255)},
    {"Unused 2", Rgb(128, 128, 255), Rgb(63, 77, 255)},
    {"Unused 3", Rgb(192, 192, 255), Rgb(121, 127, 255)},
    {"Unused 4", Rgb(192, 0, 192), Rgb(235, 102, 240)},
    {"Unused 5", Rgb(255, 128, 255), Rgb(225, 57, 227)},
    {"Unused 6", Rgb(255, 192, 255), Rgb(230, 115, 231)},
    {"Unused 7", Rgb(128, 128, 128), Rgb(192, 192, 192)},
    {"Unused 8", Rgb(192, 192, 192), Rgb(229, 229, 229)},
    {"Unused 9", Rgb(226, 226, 226), Rgb(255, 255, 255)},
};

PlannerOptions g_options = MakeDefaultPlannerOptions();
// Set by LoadPlannerOptionsWhenAsked: the header is read by the first use of the copy.
bool g_readWhenAsked = false;

// The copy as the file holds it, read now when its reading was put off.
PlannerOptions& Options() {
  // LoadPlannerOptions clears the flag itself, so the read happens once. If it fails, the copy
  // held so far is used.
  if (g_readWhenAsked) LoadPlannerOptions();
  return g_options;
}

bool IsKey(int key) {
  return key >= 1 && key <= kPlannerKeyCount;
}

}  // namespace

PlannerOptions MakeDefaultPlannerOptions() {
  // The empty braces zero all fields, which leaves the day marks off and the unused bytes of each
  // name zero.
  PlannerOptions options{};
  options.defaultDuration = 5;
  options.showCompleteLines = 1;
  for (int key = 0; key < kPlannerKeyCount; ++key) {
    CopyFixedText(options.keyNames[key], kDefaultKeys[key].name);
  }
  ResetPlannerKeyColors(&options, -1);
  options.showKey = 1;
  return options;
}

void ResetPlannerKeyColors(PlannerOptions* options, int key) {
  for (int k = 0; k < kPlannerKeyCount; ++k) {
    if (key != -1 && key != k) continue;
    options->keyColors[k] = kDefaultKeys[k].color;
    options->keyLineColors[k] = kDefaultKeys[k].lineColor;
  }
}

int LoadPlannerOptions() {
  // Cleared before the read, so that a failed one is not tried again at each later use.
  g_readWhenAsked = false;
  OptionFile file;
  file.Open(MakeDatabasePath(kPlannerOptionFile.name), kPlannerOptionFile);
  // The header goes into a local first, so a failed read cannot leave the shared copy half
  // overwritten.
  PlannerOptions read;
  if (file.ReadHeader(&read) != 1) return -1;
  g_options = read;
  return 1;
}

void LoadPlannerOptionsWhenAsked() {
  g_readWhenAsked = true;
}

void ForgetPutOffPlannerOptions() {
  g_readWhenAsked = false;
}

int SavePlannerOptions() {
  OptionFile file;
  file.Open(MakeDatabasePath(kPlannerOptionFile.name), kPlannerOptionFile);
  // Options() does a put-off read first, so the header is not overwritten with values that were
  // never loaded.
  return file.WriteHeader(&Options());
}

void GetPlannerOptions(PlannerOptions* options) {
  *options = Options();
}

int SetPlannerOptions(const PlannerOptions& options, int save) {
  // The whole copy is replaced, so a read still waiting must be dropped; otherwise the next use
  // would load the file over the new values.
  g_readWhenAsked = false;
  g_options = options;
  return save ? SavePlannerOptions() : 1;
}

int SetPlannerCompleteLines(int value, int save) {
  // Only one field changes here, so the others must already be loaded, which Options() sees to.
  Options().showCompleteLines = value;
  return save ? SavePlannerOptions() : 1;
}

int IsPlannerKeyShown() {
  return Options().showKey != 0 ? 1 : 0;
}

std::uint32_t GetPlannerKeyColor(int key) {
  return IsKey(key) ? Options().keyColors[key - 1] : kRed;
}

std::uint32_t GetPlannerKeyLineColor(int key) {
  return IsKey(key) ? Options().keyLineColors[key - 1] : kRed;
}

int GetPlannerKeyName(int key, char name[kPlannerKeyNameSize]) {
  // Zeroed before the key is checked, so that a key out of range leaves an empty name.
  std::memset(name, 0, kPlannerKeyNameSize);
  if (!IsKey(key)) return 0;
  std::memcpy(name, Options().keyNames[key - 1], kPlannerKeyNameSize);
  return 1;
}
