/*
 * Reads the help index from its profile file and searches the pages it names. Both jobs walk a
 * section's numbered entries with ForEachEntry and pass a visitor that collects entries or hits
 * and says when to stop. Nothing is kept between calls: each one reads the profile values afresh,
 * and a search opens every topic's page until the hit limit is reached. The global section comes
 * last in both.
 */
#include "app/help/help_index.h"

#include <cstdio>

#include "app/help/help_match.h"
#include "platform/file_io.h"
#include "platform/profile.h"
#include "store/engine/section_codes.h"

namespace {

struct IndexSection {
  int code;
  const char* name;
};
// In the order the search goes through them.
constexpr IndexSection kIndexSections[] = {
    {kSectionCalendar, "Calendar"}, {kSectionTodo, "ToDo"},
    {kSectionPlanner, "Planner"},   {kSectionAddressBook, "Address"},
    {kSectionNotes, "Notes"},       {kSectionAnniversary, "Anniversary"},
    {kSectionLinks, "Links"},       {kSectionReports, "Reports"},
    {kSectionHome, "Home"},         {kSectionExpenses, "Expenses"},
    {kSectionGlobe, "Globe"},
};

std::string IndexFilePath(const std::string& programFolder) {
  return JoinPath(programFolder, kHelpIndexFile);
}

// Builds the key of one value: 2 and "title" give "2_title".
std::string Key(int n, const char* name) {
  char key[32];
  std::snprintf(key, sizeof key, "%d_%s", n, name);
  return key;
}

std::string ReadValue(const std::string& file, const char* section, int n, const char* name) {
  std::string value = ReadProfileText(file, section, Key(n, name), "");
  if (value.size() > kMaxHelpValue) value.resize(kMaxHelpValue);
  return value;
}

// Visits the entries 1 ... last of the section until its end; the visitor returns false to stop.
template <typename Visit>
void ForEachEntry(const std::string& programFolder, const char* section, int last, Visit&& visit) {
  std::string file = IndexFilePath(programFolder);
  for (int n = 1; n <= last; ++n) {
    HelpEntry entry;
    entry.separator = ReadProfileInt(file, section, Key(n, "sep"), 0);
    // A separator goes to the visitor with empty title and path; only a topic needs both file and
    // title.
    if (entry.separator == 0) {
      std::string page = ReadValue(file, section, n, "file");
      entry.title = ReadValue(file, section, n, "title");
      // A gap in the numbering ends the section: with entries 1, 2 and 4 present, entry 4 is never
      // reached.
      if (page.empty() || entry.title.empty()) return;
      entry.path = HelpPagePath(programFolder, page);
    }
    if (!visit(entry)) return;
  }
}

void AppendEntries(const std::string& programFolder, const char* section, int kind,
                   std::vector<HelpEntry>* index) {
  ForEachEntry(programFolder, section, static_cast<int>(kMaxHelpIndexEntries),
               [&](HelpEntry& entry) {
                 // The index already holds what an earlier call appended, so the limit covers
                 // section and global topics together: a section with 255 or more entries leaves
                 // no room for global ones.
                 if (index->size() >= kMaxHelpIndexEntries) return false;
                 entry.kind = entry.separator ? kHelpSeparator : kind;
                 index->push_back(std::move(entry));
                 return true;
               });
}

void SearchSection(const std::string& programFolder, const char* section, const std::string& query,
                   std::vector<HelpHit>* hits) {
  ForEachEntry(programFolder, section, kMaxHelpSearchEntries, [&](const HelpEntry& entry) {
    // Stops only this section. SearchHelpTopics still goes on to the next ones, but each of them
    // stops at its first entry because the hits are shared.
    if (hits->size() >= kMaxHelpHits) return false;
    // Separators have no page to search, yet they use up a number toward kMaxHelpSearchEntries.
    if (entry.separator == 0 && PageFileMatches(entry.path, query))
      hits->push_back({entry.title, entry.path, section});
    return true;
  });
}

}  // namespace

const char* HelpIndexSectionName(int sectionCode) {
  for (const IndexSection& section : kIndexSections)
    if (section.code == sectionCode) return section.name;
  return nullptr;
}

std::string HelpPagePath(const std::string& programFolder, const std::string& page) {
  return JoinPath(JoinPath(programFolder, kHelpFolder), page);
}

std::vector<HelpEntry> ReadHelpIndex(const std::string& programFolder, const char* section) {
  std::vector<HelpEntry> index;
  // A null section, as HelpIndexSectionName returns for an unknown code, gives the global topics
  // alone.
  if (section) AppendEntries(programFolder, section, kHelpSectionTopic, &index);
  AppendEntries(programFolder, kHelpGlobalSection, kHelpGlobalTopic, &index);
  return index;
}

std::vector<HelpHit> SearchHelpTopics(const std::string& programFolder, const std::string& query) {
  std::vector<HelpHit> hits;
  if (query.empty()) return hits;
  for (const IndexSection& section : kIndexSections)
    SearchSection(programFolder, section.name, query, &hits);
  SearchSection(programFolder, kHelpGlobalSection, query, &hits);
  return hits;
}
