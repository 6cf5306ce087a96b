/*
 * Turns one address group into numbered pages by walking its contacts in Name order more than
 * once. The first walk only counts, so every header can link to pages that do not exist yet; the
 * next one asks the sink for the pages. Both walks number contacts by ordinal, and ordinals whose
 * page failed go back in as `without`, which makes a fresh index and a fresh set of pages agree on
 * the numbers.
 */
#include "address/store/address_web_pages.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "address/address_base.h"
#include "address/store/address_walk.h"

namespace {

constexpr int kHeadingSize = 100;

std::string GroupNameOf(const ExchangeOptions& options) {
  const char* name = options.group + kHeadingSize;
  // The length is bounded by what is left of the array, so a name that fills it without a closing
  // zero is still read correctly.
  return std::string(name, strnlen(name, sizeof options.group - kHeadingSize));
}

// Walks the group's contacts in Name order with their ordinal; false when the index cannot be
// chosen.
template <typename Visit>
bool WalkByName(std::uint8_t filter, Visit visit) {
  AddressWalkScope walk;
  if (!walk.Choose(filter, kAddressNameIndex)) return false;
  AddressRecord record;
  // Counts skipped contacts too, so an ordinal means the same contact in every walk.
  int ordinal = 0;
  for (int found = FirstInGroup(&record); found == 1; found = NextInGroup(&record))
    visit(record, ordinal++);
  return true;
}

bool Skipped(const std::vector<int>& without, int ordinal) {
  return std::find(without.begin(), without.end(), ordinal) != without.end();
}

// Writes a page per contact not in `without`; the ordinals whose page failed go to failed. The
// number of pages made; the last contact written is kept in last.
int WritePages(const ExchangeOptions& options, AddressPageSink& sink, const AddressGroup& group,
               std::uint8_t filter, const AddressLetterIndex& letters,
               const std::vector<int>& without, std::vector<int>* failed, AddressRecord* last) {
  int n = 0;
  WalkByName(filter, [&](const AddressRecord& record, int ordinal) {
    if (Skipped(without, ordinal)) return;
    // n grows only after a page is finished, so a failed contact leaves its number to the next
    // one.
    int page = sink.CreateAddressPage(options, n);
    if (page == -1) {
      failed->push_back(ordinal);
      return;
    }
    sink.WriteAddressHeader(page, options, n, false, letters);
    sink.WriteAddressEntry(page, record, group);
    sink.WriteFooter(page);
    sink.ClosePage(page);
    *last = record;
    ++n;
  });
  return n;
}

}  // namespace

int BuildAddressLetterIndex(const ExchangeOptions& options, AddressLetterIndex* letters,
                            const std::vector<int>& without) {
  // Every entry is reset, so a second call keeps no link from the first. Entry 26 gets '[', the
  // character after 'Z'.
  for (int j = 0; j < kAddressLetterCount; ++j)
    letters->entries[j] = {0, static_cast<char>('A' + j), -1};
  AddressGroup group;
  int filter = FindUsedAddressGroup(GroupNameOf(options), &group);
  if (filter == 0) return -1;
  int n = 0, walked = 0, lastLetter = -1;
  WalkByName(static_cast<std::uint8_t>(filter), [&](const AddressRecord& record, int ordinal) {
    ++walked;
    if (Skipped(without, ordinal)) return;
    // toupper is undefined for negative values, which a plain char above 127 may be.
    int c = std::toupper(static_cast<unsigned char>(record.fields[1][0]));
    if (c != lastLetter) {
      // Adams, Baker, Brown give A page 0 and B page 1; Brown repeats the initial and changes
      // nothing. Other initials get no entry but still use up a page number.
      if (c >= 'A' && c < 'A' + kAddressLetterCount) letters->entries[c - 'A'] = {1, char(c), n};
      lastLetter = c;
    }
    ++n;
  });
  return walked;
}

int PublishAddressPages(const ExchangeOptions& options, AddressPageSink& sink) {
  AddressLetterIndex letters;
  // Covers both the unknown group (-1) and the empty one (0).
  if (BuildAddressLetterIndex(options, &letters) <= 0) return -1;
  AddressGroup group;
  auto filter = static_cast<std::uint8_t>(FindUsedAddressGroup(GroupNameOf(options), &group));
  AddressRecord last;
  std::vector<int> failed;
  int n = WritePages(options, sink, group, filter, letters, {}, &failed, &last);
  if (!failed.empty() && n > 0) {
    // The index counted a page per contact: write the pages again with the numbers they got.
    BuildAddressLetterIndex(options, &letters, failed);
    std::vector<int> failedAgain;
    n = WritePages(options, sink, group, filter, letters, failed, &failedAgain, &last);
  }
  if (n == 0) return -1;
  // Which contact comes last is known only after the walk, so its page is made again under the
  // same number with the last flag set.
  int page = sink.CreateAddressPage(options, n - 1);
  if (page != -1) {
    sink.WriteAddressHeader(page, options, n - 1, true, letters);
    sink.WriteAddressEntry(page, last, group);
    sink.WriteFooter(page);
    sink.ClosePage(page);
  }
  return n - 1;
}
