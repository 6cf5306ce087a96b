// The help topics: the index file "HelpIndex.ini" in the program folder names, per section of
// the program and for [Global Features], the pages of the "Help" folder with their titles.
// Entries are numbered 1, 2, 3 ... with the keys "n_sep" (not 0: a separator line, its other
// keys unread), "n_file" (the page, relative to the "Help" folder) and "n_title"; a section's
// entries end at the first one that is no separator and lacks its file or title.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

constexpr char kHelpIndexFile[] = "HelpIndex.ini";
constexpr char kHelpFolder[] = "Help";
constexpr char kHelpStartPage[] = "index.htm";
constexpr char kHelpGlobalSection[] = "Global Features";
constexpr std::size_t kMaxHelpIndexEntries = 255;
constexpr std::size_t kMaxHelpHits = 1000;
// Entries a search reads per index section.
constexpr int kMaxHelpSearchEntries = 1000;
// Values are read up to this many characters.
constexpr std::size_t kMaxHelpValue = 259;

enum HelpEntryKind : int { kHelpSeparator = 0, kHelpSectionTopic = 1, kHelpGlobalTopic = 2 };

struct HelpEntry {
  int separator = 0;  // 0 for a topic
  std::string title;
  std::string path;  // the page's full path
  int kind = kHelpSeparator;
};

struct HelpHit {
  std::string title;
  std::string path;
  std::string section;  // the index section it was found in
};

// The index section of a section code ("Calendar", "ToDo", ...); null for a code without one.
const char* HelpIndexSectionName(int sectionCode);

// The index of one section: its entries, then those of [Global Features], at most 255 in all.
// A missing file gives an empty index, a file without the section the global topics only.
std::vector<HelpEntry> ReadHelpIndex(const std::string& programFolder, const char* section);

// The topics of every index section (in the search order) whose page matches the query, at most
// kMaxHelpHits.
std::vector<HelpHit> SearchHelpTopics(const std::string& programFolder, const std::string& query);

// The page's full path from its name in the index.
std::string HelpPagePath(const std::string& programFolder, const std::string& page);
