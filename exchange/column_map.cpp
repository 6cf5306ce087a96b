/*
 * Matches the columns of an import file to the fields they can fill. ImportTargetsOf lists the
 * target names, DefaultAddressMap proposes a name or nothing for each address column,
 * GetTargetFieldIndex turns a name into its number, and HasRequiredTargets judges whether a set of
 * numbers is enough for the section. For the address book the names come from a fixed table
 * followed by the user labels of the options' group; other sections use their export fields,
 * numbered from 1. The steps are joined by names as text, so a target must be spelled alike in the
 * table and the alias lists.
 */
#include "exchange/column_map.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>

#include "exchange/export_run.h"
#include "exchange/print_data.h"
#include "store/engine/section_codes.h"
#include "store/records/import_record.h"

namespace {

// The slots from here on hold the group's own labels. A target code is the slot plus 1, so the
// first of them has code 25, right after the table's 24.
constexpr int kFirstUserSlot = 24;
// The number of leading characters that count when names are compared; what differs after them is
// not seen.
constexpr std::size_t kCompared = 100;

// The name is what a map holds and the code is what it is turned into. The codes do not follow the
// list order, so a row's place in the table must not be used as its code.
struct StandardTarget {
  const char* name;
  int code;
};
// The address book's standard targets in list order, with their codes.
constexpr StandardTarget kAddressTargets[] = {
    {"Title", 1},
    {"First Name", kTargetFirstName},
    {"Last Name", kTargetLastName},
    {"Home Street", kTargetHomeStreet},
    {"Home Street 2", kTargetHomeStreet2},
    {"Home Street 3", kTargetHomeStreet3},
    {"Home City", 4},
    {"Home State", 5},
    {"Home Country", 6},
    {"Home Zip/Postal", 7},
    {"Home E-mail", 8},
    {"Home Phone", 9},
    {"Home Fax", 10},
    {"Home Mobile", 11},
    {"Home Web", 12},
    {"Job Title", 13},
    {"Company", 14},
    {"Business Street", kTargetBusinessStreet},
    {"Business Street 2", kTargetBusinessStreet2},
    {"Business Street 3", kTargetBusinessStreet3},
    {"Business City", 16},
    {"Business State", 17},
    {"Business Country", 18},
    {"Business Zip/Postal", 19},
    {"Business E-mail", 20},
    {"Business Phone", 21},
    {"Business Fax", 22},
    {"Business Mobile", 23},
    {"Business Web", 24},
    {"Notes", kTargetNotes},
    {"Name", kTargetName},
    {"Middle Name", kTargetMiddleName},
};

// The target must be spelled exactly as in kAddressTargets, since GetTargetFieldIndex compares it
// with case and spaces.
struct AliasList {
  const char* target;
  std::vector<const char*> aliases;
};
// Built once, at the first call. Bare names need care: "Street" and "Phone1" go to the business
// fields, but "Street1" and "E-mail2" to the home ones. Company, Notes and Middle Name have no
// list here and are found by their own names in DefaultAddressMap.
const std::vector<AliasList>& Aliases() {
  static const std::vector<AliasList> kAliases = {
      {"First Name", {"FirstName"}},
      {"Last Name", {"LastName"}},
      {"Title", {"Title", "Mr/Ms", "Salutation"}},
      {"Job Title", {"Job Title", "Work Title"}},
      {"Name", {"FullName", "Name", "Contact"}},
      {"Business Street",
       {"Street", "Business Street", "Business Street1", "Business 1 Street", "Business Address",
        "Business Address1", "Business 1 Address", "Work Street", "Work Street1", "Work 1 Street",
        "Work Address", "Work Address1", "Work 1 Address", "Address", "Address1", "Address Line 1",
        "Address Line"}},
      {"Business Street 2",
       {"Business Street2", "Business 2 Street", "Business Address2", "Business 2 Address",
        "Work Street2", "Work 2 Street", "Work Address2", "Work 2 Address", "Address2",
        "Address Line 2"}},
      {"Business Street 3",
       {"Business Street3", "Business 3 Street", "Business Address3", "Business 3 Address",
        "Work Street3", "Work 3 Street", "Work Address3", "Work 3 Address", "Address3",
        "Address Line 3"}},
      {"Home Street",
       {"Street1", "Home Street", "Home Street1", "Home 1 Street", "Home Address", "Home Address1",
        "Home 1 Address"}},
      {"Home Street 2", {"Home Street2", "Home 2 Street", "Home Address2", "Home 2 Address"}},
      {"Home Street 3", {"Home Street3", "Home 3 Street", "Home Address3", "Home 3 Address"}},
      {"Business E-mail",
       {"E-mail",
        "E-mail1",
        "E-mail Address",
        "E-mail Address1",
        "E-mail 1 Address",
        "Work E-mail",
        "Work E-mail1",
        "Work 1 E-mail",
        "Work E-mail Address",
        "Work E-mail Address1",
        "Work E-mail 1 Address",
        "Business E-mail",
        "Business E-mail1",
        "Business 1 E-mail",
        "Business E-mail Address",
        "Business E-mail Address1",
        "Business E-mail 1 Address",
        "Email",
        "Email1",
        "Email Address",
        "Email Address1",
        "Email 1 Address",
        "Work Email",
        "Work Email1",
        "Work 1 Email",
        "Work Email Address",
        "Work Email Address1",
        "Work Email 1 Address",
        "Business Email",
        "Business Email1",
        "Business 1 Email",
        "Business Email Address",
        "Business Email Address1",
        "Business Email 1 Address",
        "E-mail Login",
        "Email Login"}},
      {"Home E-mail",
       {"E-mail2", "E-mail Address2", "E-mail 2 Address", "Home E-mail", "Home E-mail2",
        "Home 2 E-mail", "Home E-mail Address", "Home E-mail Address2", "Home E-mail 2 Address",
        "Email2", "Email Address2", "Email 2 Address", "Home Email", "Home Email2", "Home 2 Email",
        "Home Email Address", "Home Email Address2", "Home Email 2 Address"}},
      {"Home Phone",
       {"TEL11", "Home Phone", "Home Phone1", "Home 1 Phone", "Home Telephone", "Home Telephone1",
        "Home 1 Telephone"}},
      {"Home Fax", {"FAX1", "Home Fax", "Home Fax1", "Home 1 Fax"}},
      {"Business Phone",
       {"TEL1", "Phone", "Phone1", "Work Phone", "Work Phone1", "Work 1 Phone", "Work Telephone",
        "Work Telephone1", "Work 1 Telephone", "Business Phone", "Business Phone1",
        "Business 1 Phone", "Business Telephone", "Business Telephone1", "Business 1 Telephone",
        "Telephone", "Telephone1"}},
      {"Business Fax",
       {"Fax", "Fax1", "Work Fax", "Work Fax1", "Work 1 Fax", "Business Fax", "Business Fax1",
        "Business 1 Fax"}},
      {"Home City", {"City1", "Home City", "Home City1", "Home 1 City"}},
      {"Business City",
       {"City", "Work City", "Work City1", "Work 1 City", "Business City", "Business City1",
        "Business 1 City"}},
      {"Business Zip/Postal",
       {"Zip", "Postal", "Business Zip", "Work Zip", "Business Postal", "Work Postal",
        "Business Postal Code", "Work Postal Code", "Business Zip Postal Code",
        "Business Zip/Postal Code", "Work Zip Postal Code", "Work Zip/Postal Code",
        "Zip/Postal Code", "Zip/Postal"}},
      {"Home Zip/Postal",
       {"ZIP1", "Home Zip", "Home Postal", "Home Postal Code", "Home Zip Postal Code",
        "Home Zip/Postal Code"}},
      {"Business State",
       {"State", "State/Province", "Province", "Business State", "Business Province", "Work State",
        "Work Province", "Business State/Province", "Work State/Province",
        "Business Province/State", "Work Province/State"}},
      {"Home State",
       {"STATE1", "Home State", "Home Province", "Home State/Province", "Home Province/State"}},
      {"Business Country",
       {"Country", "Business Country", "Business Country/Region", "Work Country",
        "Work Country/Region"}},
      {"Home Country", {"COUNTRY1", "Home Country", "Home Country/Region"}},
      {"Business Mobile", {"TEL2", "Business Mobile", "Work Mobile"}},
      {"Home Mobile", {"TEL21", "Mobile", "Mobile Phone", "Home Mobile"}},
      {"Business Web",
       {"Web", "Web Page", "Web Site", "Web Location", "URL", "Work Web", "Work Web Page",
        "Work Web Site", "Work URL", "Work Web Location", "Business Web", "Business Web Page",
        "Business Web Site", "Business URL", "Business Web Location"}},
      {"Home Web",
       {"Home Web", "Home Web Page", "Home Web Site", "Home URL", "Home Web Location",
        "Personal Web", "Personal Web Page", "Personal Web Site", "Personal URL",
        "Personal Web Location"}},
  };
  return kAliases;
}

// Drops spaces and lowers case, so "Work Phone 1" and "Work Phone1" both become "workphone1".
// Hyphens and slashes stay, which is why the alias lists hold both "E-mail" and "Email". The limit
// n counts characters before spaces are dropped: "Zip Code" with n = 4 gives "zip".
std::string Squeezed(const std::string& text, std::size_t n) {
  std::string out;
  for (std::size_t i = 0; i < text.size() && i < n; ++i)
    if (text[i] != ' ')
      out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(text[i]))));
  return out;
}

// Both texts are cut to n characters and must then be equally long, so a shorter name does not
// match as a mere beginning of a longer one. Unlike MatchColumnName, spaces count here.
bool SameIgnoringCase(const std::string& a, const std::string& b, std::size_t n) {
  std::string x = a.substr(0, std::min(a.size(), n)), y = b.substr(0, std::min(b.size(), n));
  if (x.size() != y.size()) return false;
  for (std::size_t i = 0; i < x.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(x[i])) !=
        std::tolower(static_cast<unsigned char>(y[i])))
      return false;
  return true;
}

// Empty when the group is not found. The list ends at the first empty slot, so a label's index
// plus kFirstUserSlot is always its slot; GetTargetFieldIndex relies on that.
std::vector<std::string> UserLabels(const ExchangeOptions& options) {
  std::vector<std::string> labels;
  AddressGroup group;
  if (!FindAddressGroupByName(std::string(options.group, strnlen(options.group, kGroupNameSize)),
                              &group))
    return labels;
  for (int slot = kFirstUserSlot; slot < kGroupFieldCount && group.slots[slot].name[0]; ++slot)
    labels.emplace_back(group.slots[slot].name, strnlen(group.slots[slot].name, kGroupNameSize));
  return labels;
}

}  // namespace

// The order matters for sections other than the address book, where a target's number is its place
// in this list plus 1. For the address book the standard names come first and the user labels
// after them.
std::vector<std::string> ImportTargetsOf(const ExchangeOptions& options) {
  if (options.section != kSectionAddressBook) {
    std::vector<std::string> targets = ExportFieldsOf(options);
    return targets;
  }
  std::vector<std::string> targets;
  for (const StandardTarget& target : kAddressTargets) targets.emplace_back(target.name);
  for (const std::string& label : UserLabels(options)) targets.push_back(label);
  return targets;
}

// Answers kTargetIgnored for a name that is not a target, an empty one in the address book's table
// included. Standard names win over user labels, because the table is searched first.
int GetTargetFieldIndex(const ExchangeOptions& options, const std::string& name) {
  if (options.section != kSectionAddressBook) {
    std::vector<std::string> targets = ExportFieldsOf(options);
    // Case and spaces count here, and the first equal name wins. The third export field gives 3,
    // as numbers start at 1.
    for (std::size_t i = 0; i < targets.size(); ++i)
      if (targets[i].substr(0, kCompared) == name.substr(0, std::min(name.size(), kCompared)))
        return static_cast<int>(i) + 1;
    return kTargetIgnored;
  }
  for (const StandardTarget& target : kAddressTargets)
    if (name == target.name) return target.code;
  AddressGroup group;
  if (!FindAddressGroupByName(std::string(options.group, strnlen(options.group, kGroupNameSize)),
                              &group))
    return kTargetIgnored;
  std::vector<std::string> labels = UserLabels(options);
  // Labels are compared without regard to case, over their first 80 characters. The label at index
  // 2 sits in slot 26 and gives 24 + 2 + 1 = 27.
  for (std::size_t i = 0; i < labels.size(); ++i)
    if (SameIgnoringCase(labels[i], name, 80)) return kFirstUserSlot + static_cast<int>(i) + 1;
  return kTargetIgnored;
}

// Answers 0 for a match, in the manner of strcmp, so a plain truth test on it reads the wrong way
// round. The 1 says nothing about which name sorts first.
int MatchColumnName(const std::string& a, const std::string& b, std::size_t n) {
  return Squeezed(a, n) == Squeezed(b, n) ? 0 : 1;
}

// Expects the numbers given by GetTargetFieldIndex: outside the address book 1 and 2 are the first
// two fields of the section's list. An unknown section is refused.
bool HasRequiredTargets(int section, const std::vector<int>& targets) {
  auto has = [&targets](int target) {
    return std::find(targets.begin(), targets.end(), target) != targets.end();
  };
  switch (section) {
    case kSectionCalendar:
    case kSectionNotes:
      return has(1) && has(2);
    case kSectionTodo:
    case kSectionAnniversary:
    case kSectionPlanner:
      return has(1);
    case kSectionAddressBook:
      // No field is required, but a map of nothing would make empty contacts.
      return std::any_of(targets.begin(), targets.end(),
                         [](int target) { return target != kTargetIgnored; });
    default:
      return false;
  }
}

// Gives one target name per column, empty where nothing fits. Each column is tried against the
// alias lists, then the standard names, then the user labels, and the first stage that fits
// decides. Rows from kImportMaxFields on are not tried, but the map keeps the size of columns, so
// the indexes of both still agree.
std::vector<std::string> DefaultAddressMap(const ExchangeOptions& options,
                                           const std::vector<std::string>& columns) {
  std::vector<std::string> map(columns.size());
  std::vector<std::string> labels = UserLabels(options);
  for (std::size_t row = 0;
       row < columns.size() && row < static_cast<std::size_t>(kImportMaxFields); ++row) {
    const std::string& column = columns[row];
    // A name this long is left without a target instead of being matched by its beginning.
    if (column.size() >= 1022) continue;
    for (const AliasList& list : Aliases()) {
      // Further hits within one list set the same target again, so going on does no harm; the
      // check after the loop keeps later lists from replacing it.
      for (const char* alias : list.aliases)
        if (MatchColumnName(column, alias) == 0) map[row] = list.target;
      if (!map[row].empty()) break;
    }
    if (!map[row].empty()) continue;
    // Reached by names without an alias. Case is ignored but spaces count: "middle name" is found
    // here, "MiddleName" is not.
    for (const StandardTarget& target : kAddressTargets)
      if (map[row].empty() && SameIgnoringCase(column, target.name, kCompared))
        map[row] = target.name;
    // Labels come last, so one that is spelled like a standard target or an alias does not take
    // the column from it.
    for (const std::string& label : labels)
      if (map[row].empty() && SameIgnoringCase(column, label, kCompared)) map[row] = label;
  }
  // A target may be filled by one column, and the leftmost keeps it. With the columns "Phone" and
  // "Work Phone" both rows first hold "Business Phone", then the second is cleared. A cleared row
  // gets no second choice, and empty rows are skipped as they are no duplicates of each other.
  for (std::size_t i = 0; i < map.size(); ++i)
    for (std::size_t k = i + 1; k < map.size(); ++k)
      if (!map[i].empty() && map[k] == map[i]) map[k].clear();
  return map;
}
