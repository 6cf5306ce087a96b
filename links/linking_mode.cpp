/*
 * Takes a link's two ends one after the other and keeps their label texts, all in file-level
 * state. BeginLink must come first: it remembers the end that CompleteLink checks the second one
 * against and passes to StoreLinkPair. Installed hooks hear of each stage. A label is a padded key
 * of four numbers followed by display text, which ParseLinkLabelKey and LinkLabelText take apart
 * again.
 */
#include "links/linking_mode.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "links/link_operations.h"
#include "links/record_kind.h"

namespace {

int g_state = kLinkingOff;
int g_lastProjectIndex = -1;
LinkEnd g_firstEnd{-1, 0, -1};
std::string g_labels[3];

std::string DisplayText(int section, std::int32_t position) {
  const RecordKind* kind = FindRecordKind(section);
  return kind && kind->linkLabel ? kind->linkLabel(position) : std::string();
}

}  // namespace

int GetLinkingStep() {
  return g_state;
}
void SetLinkingStep(int state) {
  g_state = state;
}

int GetLastLinkProjectIndex() {
  return g_lastProjectIndex;
}
void SetLastLinkProjectIndex(int index) {
  g_lastProjectIndex = index;
}

void BeginLink(int section, std::int32_t id, std::int32_t position) {
  g_firstEnd = LinkEnd{id, section, position};
  FormatLinkEndText(kFirstEndLabel, section, -1, -1, position);
  if (const auto& step = InstalledHooks<LinkingWindowHooks>().firstTaken) step();
}

int CompleteLink(int section, std::int32_t id, std::int32_t position) {
  int refusal = 0;
  // Only ids are compared, and LinkExists looks in the linking project alone, so a pair linked in
  // another project passes. Its -1 for an unreadable table is no refusal here.
  if (id == g_firstEnd.id) {
    refusal = kLinkToItself;
  } else if (LinkExists(g_firstEnd.id, id) == 1) {
    refusal = kLinkExistsInProject;
  }
  if (refusal != 0) {
    if (const auto& step = InstalledHooks<LinkingWindowHooks>().refused) step(refusal);
    return refusal;
  }
  FormatLinkEndText(kSecondEndLabel, section, -1, -1, position);
  if (const auto& step = InstalledHooks<LinkingWindowHooks>().secondTaken) step();
  int result = StoreLinkPair(g_firstEnd, LinkEnd{id, section, position}, GetLinkingProject());
  // Runs for failures too: result is 1 or one of StoreLinkPair's refusal codes.
  if (const auto& step = InstalledHooks<LinkingWindowHooks>().stored) step(result);
  return result;
}

const std::string& FormatLinkEndText(int which, int section, std::int32_t second,
                                     std::int32_t third, std::int32_t position) {
  char key[80];
  // Section 3 at position 42, with -1 for the middle numbers, gives "3 -1 -1 42"; the padding
  // below lets LinkLabelText cut at a fixed column.
  std::snprintf(key, sizeof key, "%d %ld %ld %ld", section, static_cast<long>(second),
                static_cast<long>(third), static_cast<long>(position));
  std::string& label = g_labels[std::clamp(which, 1, 3) - 1];
  label = key;
  label.resize(kLinkLabelKeyWidth, ' ');
  label += DisplayText(section, position);
  return label;
}

const std::string& GetLinkLabel(int which) {
  return g_labels[std::clamp(which, 1, 3) - 1];
}

void BlankLinkLabels() {
  // The leading space marks a label as blank for both label readers.
  for (std::string& label : g_labels) label.assign(1, ' ');
}

bool ParseLinkLabelKey(const std::string& label, LinkLabelKey* key) {
  if (label.empty() || label[0] == ' ') return false;
  long numbers[4] = {};
  if (std::sscanf(label.c_str(), "%ld %ld %ld %ld", &numbers[0], &numbers[1], &numbers[2],
                  &numbers[3]) != 4) {
    return false;
  }
  *key = {static_cast<int>(numbers[0]), static_cast<std::int32_t>(numbers[1]),
          static_cast<std::int32_t>(numbers[2]), static_cast<std::int32_t>(numbers[3])};
  return true;
}

std::string LinkLabelText(const std::string& label) {
  if (label.empty() || label[0] == ' ' || label.size() <= kLinkLabelKeyWidth) return {};
  return label.substr(kLinkLabelKeyWidth);
}

std::string FileNameOfPath(const std::string& path) {
  // The colon covers a drive without a slash: "C:a.txt" gives "a.txt". A path ending in a
  // separator gives an empty name.
  std::size_t slash = path.find_last_of("\\/:");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
