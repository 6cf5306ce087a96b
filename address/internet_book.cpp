/*
 * Searches contacts' fields for e-mail addresses, web addresses and phone numbers and builds the
 * lines of a flat list from them. ScanInternetAddresses walks the contacts and gives each to
 * ExtractInternetAddresses, which hands its finds to the caller's sink; AddInternetBookItem does
 * the work such a sink needs. The kind set by SetInternetScanKind is shared state that the
 * extraction reads, so it must be set before a scan. Reading the stored kind does not set it.
 */
#include "address/internet_book.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "address/address_base.h"
#include "platform/profile.h"
#include "shell/common/text_utils.h"
#include "store/engine/fixed_text.h"
#include "store/engine/user_settings_file.h"

namespace {

constexpr char kSection[] = "InternetAddress";
constexpr char kKindKey[] = "CurrType";
constexpr std::size_t kLineBreakReach = 160;
constexpr char kMissing[] = "\x01";  // no stored value reads as this

int g_scanKind = kInternetScanEmail;

using Extractor = int (*)(const char* field, char* result, int width);
struct ExtractStep {
  Extractor extract;
  int type;
};
constexpr ExtractStep kSteps[] = {{ExtractEmailAddress, kInternetScanEmail},
                                  {ExtractWebAddress, kInternetScanWeb},
                                  {ExtractPhoneNumber, kInternetScanPhone}};

bool KindLists(int kind, int type) {
  return kind == type || kind == kInternetScanAll;
}

// Compares byte by byte in lower case. When one text is the start of the other the shorter is
// less, so "Ann" comes before "Anna".
int CompareNoCase(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    int x = std::tolower(static_cast<unsigned char>(a[i]));
    int y = std::tolower(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace

void SetInternetScanKind(int kind) {
  g_scanKind = kind;
}

int ReadInternetBookKind(int* kind) {
  const std::string& file = GetUserSettingsFile();
  if (file.empty()) return 0;
  // The odd default tells a missing key from a stored 0.
  const std::string text = ReadProfileText(file, kSection, kKindKey, kMissing);
  if (text == kMissing) return 0;
  *kind = std::atoi(text.c_str());
  return 1;
}

void StoreInternetBookKind(int kind) {
  const std::string& file = GetUserSettingsFile();
  if (!file.empty()) WriteProfileInt(file, kSection, kKindKey, kind);
}

int ExtractInternetAddresses(const AddressRecord& contact, const InternetItemSink& add) {
  int n = 0;
  char found[kAddressFieldSize + 1];
  for (const char(&field)[kAddressFieldSize] : contact.fields) {
    for (const ExtractStep& step : kSteps) {
      if (!KindLists(g_scanKind, step.type)) continue;
      if (step.extract(field, found, kAddressFieldSize) != 1) continue;
      // The count runs on across the contact's fields, so n is 0 for its first find alone;
      // AddInternetBookItem relies on that to place the header once.
      add(found, contact, n++, step.type);
    }
  }
  return n;
}

int ScanInternetAddresses(const InternetItemSink& add) {
  AddressBase& base = TheAddressBase();
  // The walk needs all groups in Name order, so the current filter and sort are kept here and put
  // back at the end. The sink runs in between and sees the changed values. A failed SelectIndex
  // returns before either is changed.
  const std::uint8_t filter = base.groupFilter, sort = base.sortIndex;
  if (base.table.SelectIndex(kAddressNameIndex) != 0) return -1;
  base.groupFilter = kAllAddressGroups;
  base.sortIndex = kAddressNameIndex;
  AddressRecord record;
  for (int found = FirstInGroup(&record); found == 1; found = NextInGroup(&record)) {
    ExtractInternetAddresses(record, add);
  }
  base.table.DeselectIndex();
  base.groupFilter = filter;
  base.sortIndex = sort;
  return 1;
}

std::string MakeInternetBookItem(char type, const std::string& text) {
  std::string item(1, type);
  item += text;
  // Starting at 1 leaves the type character alone, so the reach covers the first 160 characters of
  // the text itself.
  for (std::size_t i = 1; i < item.size() && i <= kLineBreakReach; ++i) {
    if (item[i] == '\r' || item[i] == '\n') item[i] = ' ';
  }
  return item;
}

void AddInternetBookItem(std::vector<std::string>* items, const char* text,
                         const AddressRecord& contact, int n, int type) {
  if (n == 0) {
    items->push_back(
        MakeInternetBookItem(kInternetItemHeader, std::string(FixedTextView(contact.fields[1]))));
  }
  items->push_back(MakeInternetBookItem(static_cast<char>('0' + type), text));
}

// With headers Adams, Baker and Cole, "b" finds Baker, since the longer name is not less than its
// own start, and "z" falls back to Cole.
int FindInternetBookHeader(const std::vector<std::string>& items, const std::string& typed) {
  int last = -1;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].empty() || items[i][0] != kInternetItemHeader) continue;
    if (CompareNoCase(items[i].substr(1), typed) >= 0) return static_cast<int>(i);
    last = static_cast<int>(i);
  }
  return last;
}
