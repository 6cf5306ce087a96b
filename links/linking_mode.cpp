#include "links/linking_mode.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "address/address_record.h"
#include "address/address_records.h"
#include "links/item_label.h"
#include "links/item_text_format.h"
#include "links/link_operations.h"
#include "store/engine/fixed_text.h"
#include "store/engine/item_access.h"
#include "store/engine/section_codes.h"
#include "store/sections/appointment_record.h"
#include "store/sections/link_item_store.h"
#include "store/sections/note_record.h"
#include "store/sections/planner_store.h"
#include "store/sections/todo_record.h"

namespace {

int g_state = kLinkingOff;
int g_lastProjectIndex = -1;
LinkingWindowHooks g_hooks;
LinkEnd g_firstEnd{-1, 0, -1};
std::string g_labels[3];

std::string Fixed(const char* field, std::size_t size) {
  return std::string(FixedTextView(field, size));
}

std::string DisplayText(int section, std::int32_t position) {
  switch (section) {
    case kSectionNotes: {
      NoteRecord note{};
      if (!ReadItemFixedPart(position, &note)) return {};
      std::string text = ItemLabelText(position, sizeof note);
      std::replace_if(
          text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
      return Fixed(note.title, sizeof note.title) + "\n" + text;
    }
    case kSectionLinkItem: {
      LinkItemRecord item{};
      if (!ReadItemFixedPart(position, &item)) return {};
      std::string description = Fixed(item.description, sizeof item.description);
      std::string path = Fixed(item.path, sizeof item.path);
      const bool url = item.kind == kLinkItemUrl;
      if (path.empty()) return description + (url ? "\nURL: n/a" : "\nFile: n/a");
      return description + (url ? "\nURL: " + path : "\nFile: " + FileNameOfPath(path));
    }
    case kSectionCalendar: {
      AppointmentRecord r{};
      if (!ReadItemFixedPart(position, &r)) return {};
      std::string date = FormatShortDateText(r.day, r.month, r.year);
      std::string text = ItemLabelText(position, sizeof r);
      if (r.allDayKind == 0) {
        return date + " - [ " + FormatTimeText(r.start.hour, r.start.minute, r.start.flag) +
               " ]\n" + text;
      }
      return date + "\n" + text;
    }
    case kSectionTodo: {
      TodoRecord r{};
      if (!ReadItemFixedPart(position, &r)) return {};
      return FormatShortDateText(r.startDay, r.startMonth, r.startYear) + " - " +
             FormatShortDateText(r.endDay, r.endMonth, r.endYear) + "\n" +
             ItemLabelText(position, sizeof r);
    }
    case kSectionPlanner: {
      PlannerProjectRecord r{};
      if (!ReadItemFixedPart(position, &r)) return {};
      std::string text = ItemLabelText(position, sizeof r);
      std::string key = PlannerKeyNameText(r.key);
      return FormatShortDateText(r.startDay, r.startMonth, r.startYear) + " - " +
             FormatShortDateText(r.endDay, r.endMonth, r.endYear) + "\n" +
             (text.empty() ? key : key + ", " + text);
    }
    case kSectionAddressBook: {
      AddressRecord r{};
      if (ReadAddressRecord(&r, position) != 0) return {};
      return Fixed(r.fields[1], sizeof r.fields[1]) + "\n" +
             Fixed(r.fields[13], sizeof r.fields[13]);
    }
    default:
      return {};
  }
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

LinkingWindowHooks SetLinkingWindowHooks(LinkingWindowHooks hooks) {
  return std::exchange(g_hooks, std::move(hooks));
}

void BeginLink(int section, std::int32_t id, std::int32_t position) {
  g_firstEnd = LinkEnd{id, section, position};
  FormatLinkEndText(kFirstEndLabel, section, -1, -1, position);
  if (g_hooks.firstTaken) g_hooks.firstTaken();
}

int CompleteLink(int section, std::int32_t id, std::int32_t position) {
  int refusal = 0;
  if (id == g_firstEnd.id) {
    refusal = kLinkToItself;
  } else if (LinkExists(g_firstEnd.id, id) == 1) {
    refusal = kLinkExistsInProject;
  }
  if (refusal != 0) {
    if (g_hooks.refused) g_hooks.refused(refusal);
    return refusal;
  }
  FormatLinkEndText(kSecondEndLabel, section, -1, -1, position);
  if (g_hooks.secondTaken) g_hooks.secondTaken();
  int result = StoreLinkPair(g_firstEnd, LinkEnd{id, section, position}, GetLinkingProject());
  if (g_hooks.stored) g_hooks.stored(result);
  return result;
}

const std::string& FormatLinkEndText(int which, int section, std::int32_t second,
                                     std::int32_t third, std::int32_t position) {
  char key[80];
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
  std::size_t slash = path.find_last_of("\\/:");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
