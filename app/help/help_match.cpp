/*
 * Decides whether a help page answers a search. PageFileMatches loads the page and passes it to
 * PageTextMatches, which lower-cases page and query, strips the quotation marks and then looks for
 * the whole phrase or for each word in turn. Both ways end in ContainsWholeWord, which accepts an
 * occurrence only between a listed pair of marks.
 */
#include "app/help/help_match.h"

#include <algorithm>
#include <cctype>

#include "platform/file_io.h"

namespace {

// The marks before and after a whole word: " %s ", ">%s ", " %s<", ">%s<", ".%s ", " %s.",
// ",%s ", " %s,", " %s;", " %s:", " %s?".
constexpr char kWholeWordMarks[][2] = {
    {' ', ' '}, {'>', ' '}, {' ', '<'}, {'>', '<'}, {'.', ' '}, {' ', '.'},
    {',', ' '}, {' ', ','}, {' ', ';'}, {' ', ':'}, {' ', '?'},
};

// The marks count as pairs: '.' before and ' ' after is listed, '.' before and '.' after is not.
bool IsWholeWordMarks(char before, char after) {
  for (const auto& marks : kWholeWordMarks)
    if (marks[0] == before && marks[1] == after) return true;
  return false;
}

std::string LowerCased(std::string text) {
  // tolower needs a value in the range of unsigned char; a plain char above 127 could be negative.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Every quotation mark removed and trailing blanks cut.
std::string Unquoted(const std::string& query) {
  std::string text;
  for (char c : query)
    if (c != '"') text += c;
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

bool IsPhrase(const std::string& query) {
  return query.size() >= 2 && query.front() == '"' && query.back() == '"';
}

}  // namespace

// One pass over the occurrences of the word, looking at the marks around each.
bool ContainsWholeWord(const std::string& page, const std::string& word) {
  if (word.empty()) return false;
  // The search starts at 1 because a mark must stand before the word, which also keeps at - 1 in
  // range. In "the alarm, then" the word is found at 4 and ends at 9, between ' ' and ',', so it
  // matches.
  for (std::size_t at = page.find(word, 1); at != std::string::npos; at = page.find(word, at + 1)) {
    std::size_t end = at + word.size();
    if (end < page.size() && IsWholeWordMarks(page[at - 1], page[end])) return true;
  }
  return false;
}

bool PageTextMatches(const std::string& pageText, const std::string& query) {
  if (query.empty() || pageText.empty()) return false;
  std::string page = LowerCased(pageText);
  std::string text = LowerCased(Unquoted(query));
  if (text.empty()) return false;
  // Asks the original query, since text has lost its quotation marks by now.
  if (IsPhrase(query)) return ContainsWholeWord(page, text);
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t blank = text.find(' ', start);
    if (blank == std::string::npos) blank = text.size();
    std::string word = text.substr(start, blank - start);
    if (!word.empty() && ContainsWholeWord(page, word)) return true;
    // Steps over the blank. After the last word start becomes size + 1, which ends the loop.
    start = blank + 1;
  }
  return false;
}

bool PageFileMatches(const std::string& path, const std::string& query) {
  if (query.empty()) return false;
  FileHandle file = OpenExistingFile(path, kAccessRead, kShareRead);
  if (file == kNoFile) return false;
  std::string page;
  std::int32_t length = GetFileLength(file);
  if (length > 0) {
    page.resize(static_cast<std::size_t>(length));
    std::int32_t read = ReadFileBytes(file, page.data(), length);
    // Keeps only the bytes really read; a failed read leaves an empty page, which matches nothing.
    page.resize(read > 0 ? static_cast<std::size_t>(read) : 0);
  }
  CloseFile(file);
  return PageTextMatches(page, query);
}
