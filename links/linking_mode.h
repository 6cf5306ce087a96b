// Linking mode: a link made in two clicks. The frame's command 250 starts it (state 1), the
// first click on an item takes the first end (BeginLink, state 2), the second click the second
// end (CompleteLink, state 0), which stores the link in the project of the run. The Linking
// window guides the user through hooks; the labels name the two ends on screen.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/hook_table.h"

constexpr int kLinkingOff = 0;
constexpr int kLinkingFirstEnd = 1;   // waiting for the first end
constexpr int kLinkingSecondEnd = 2;  // first end taken, waiting for the second

int GetLinkingStep();
void SetLinkingStep(int state);

// The project box index last chosen in a project box (-1 at start, taken as 0).
int GetLastLinkProjectIndex();
void SetLastLinkProjectIndex(int index);

// What the Linking window does on each step (unset: nothing).
struct LinkingWindowHooks {
  std::function<void()> firstTaken;            // the first label is ready
  std::function<void()> secondTaken;           // the second label is ready
  std::function<void(int result)> stored;      // StoreLinkPair's answer
  std::function<void(int messageId)> refused;  // 1019 or 1020: tell and close
};

// CompleteLink's refusals (message ids).
constexpr int kLinkToItself = 1019;
constexpr int kLinkExistsInProject = 1020;

void BeginLink(int section, std::int32_t id, std::int32_t position);
// 1 stored; kLinkToItself or kLinkExistsInProject refused; StoreLinkPair's failures.
int CompleteLink(int section, std::int32_t id, std::int32_t position);

// A link label: the key, four numbers (section, two more, position) padded with blanks to 70
// characters, then the text that names the item on screen. A label that starts with a blank
// is empty.
constexpr std::size_t kLinkLabelKeyWidth = 70;
constexpr int kFirstEndLabel = 1;
constexpr int kSecondEndLabel = 2;
constexpr int kScratchLabel = 3;
// Formats the label of the item into buffer which (1, 2 or 3) and answers it. Sections without a
// label text (other than notes, link items, appointments, to-do items, planner projects and
// contacts) get the key alone.
const std::string& FormatLinkEndText(int which, int section, std::int32_t second,
                                     std::int32_t third, std::int32_t position);
const std::string& GetLinkLabel(int which);
void BlankLinkLabels();
struct LinkLabelKey {
  int section = 0;
  std::int32_t second = 0;
  std::int32_t third = 0;
  std::int32_t position = 0;
};
bool ParseLinkLabelKey(const std::string& label, LinkLabelKey* key);
// The text after the key ("" for an empty label).
std::string LinkLabelText(const std::string& label);

// The file name and extension of a path, without its folders.
std::string FileNameOfPath(const std::string& path);
