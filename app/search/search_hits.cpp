/*
 * Splits a hit line at its blanks to get the record key and the text to show. The section's
 * RecordKind row decides both: its key form picks the reader in ParseSearchHit, and its field
 * count tells SearchHitShownText how much to skip. The readers share HitField and ReadNumber, so a
 * key counts only when digits fill its field. Nothing is kept between calls.
 */
#include "app/search/search_hits.h"

#include <cstdlib>
#include <cstring>

#include "links/record_kind.h"
#include "shell/common/regional_format.h"

namespace {

constexpr std::size_t kMaxKeyField = 254;
constexpr std::size_t kMaxDatePart = 10;

// The field that starts at text, up to a blank, an end mark or the end, cut to at most limit.
std::string HitField(const char* text, std::size_t limit, char end = ' ') {
  std::size_t length = 0;
  while (text[length] && text[length] != ' ' && text[length] != end && length < limit) ++length;
  return std::string(text, length);
}

// A decimal number that fills the whole field.
bool ReadNumber(const std::string& field, long* value) {
  if (field.empty()) return false;
  char* end = nullptr;
  *value = std::strtol(field.c_str(), &end, 10);
  // strtol stops at the first character it can't use, so "12a" is refused.
  return *end == '\0';
}

// The text after count blank-separated fields (and the blank after the last one).
const char* AfterFields(const char* line, int count) {
  for (int i = 0; i < count; ++i) {
    const char* blank = std::strchr(line, ' ');
    // With too few fields the result is the empty text at the line's end, not null.
    if (!blank) return line + std::strlen(line);
    // Just one blank is skipped, so two blanks in a row enclose an empty field that counts.
    line = blank + 1;
  }
  return line;
}

bool ReadPositionColumn(const char* line, long* value) {
  // The length is checked before indexing; a line of exactly 85 characters has nothing at the
  // column.
  if (std::strlen(line) <= kSearchHitPositionColumn) return false;
  return ReadNumber(HitField(line + kSearchHitPositionColumn, kMaxKeyField), value);
}

bool ReadCalendarDate(const char* text, int dateOrder, SearchHitKey* key) {
  long numbers[3] = {};
  for (int part = 0; part < 3; ++part) {
    std::string field = HitField(text, kMaxDatePart, part < 2 ? '/' : ' ');
    if (!ReadNumber(field, &numbers[part])) return false;
    text += field.size();
    if (part < 2) {
      // A part longer than kMaxDatePart was cut, so a digit stands here instead of '/' and the
      // date is refused.
      if (*text != '/') return false;
      ++text;
    }
  }
  // "05/03/2004" gives month 5, day 3 when the month comes first, otherwise day 5, month 3.
  bool monthFirst = dateOrder == kMonthFirst;
  key->month = static_cast<int>(monthFirst ? numbers[0] : numbers[1]);
  key->day = static_cast<int>(monthFirst ? numbers[1] : numbers[0]);
  key->year = static_cast<int>(numbers[2]);
  return true;
}

}  // namespace

bool AcceptHitLine(const char* line) {
  return line != nullptr && std::strlen(line) <= kMaxSearchHitLine;
}

const char* SearchHitShownText(int section, const char* line) {
  const RecordKind* kind = FindRecordKind(section);
  return kind ? AfterFields(line, kind->searchHitShownAfter) : line;
}

// The key may be partly filled on false: a calendar line with a good id and a bad date leaves
// number set.
bool ParseSearchHit(int section, const char* line, int dateOrder, SearchHitKey* key) {
  *key = SearchHitKey{};
  const RecordKind* kind = FindRecordKind(section);
  switch (kind ? kind->searchHitKey : SearchHitKeyForm::kNone) {
    case SearchHitKeyForm::kPositionColumn:
      return ReadPositionColumn(line, &key->number);
    case SearchHitKeyForm::kNumberAndDate:
      return ReadNumber(HitField(line, kMaxKeyField), &key->number) &&
             ReadCalendarDate(AfterFields(line, 1), dateOrder, key);
    case SearchHitKeyForm::kNumber:
      return ReadNumber(HitField(line, kMaxKeyField), &key->number);
    case SearchHitKeyForm::kNone:
      return false;
  }
  return false;
}

bool StartsWithCallPrefix(const std::string& text) {
  // compare clips its count to the text's length, so a text shorter than the prefix is simply
  // unequal. The minus one leaves out the literal's closing zero.
  return text.compare(0, sizeof kCallPrefix - 1, kCallPrefix) == 0;
}

std::string WithoutCallPrefix(const std::string& text) {
  return StartsWithCallPrefix(text) ? text.substr(sizeof kCallPrefix - 1) : text;
}
