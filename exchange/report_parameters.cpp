/*
 * Fills report headers with each kind's starting values and applies the rules of the parameter
 * dialogs. The address report's fields are edited as captions, through DefaultChosenFields,
 * AddChosenField and RemoveChosenField, and SetChosenColumns then turns them into positions in the
 * group's field list. The two key checks compare differently: CheckAddressKeyRange by exact bytes,
 * AddressKeyWithinRange without case.
 */
#include "exchange/report_parameters.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "sections/expense_report.h"
#include "store/engine/dates.h"
#include "store/engine/fixed_text.h"

namespace {

// The header is packed: its numbers are set one by one, never through pointers.
void ClearChoices(ReportHeader* header) {
  for (int i = 0; i < kReportMaxColumns; ++i) header->columnChoice[i] = kReportColumnNotChosen;
}

template <std::size_t N>
void SetChoices(ReportHeader* header, const std::int32_t (&choices)[N]) {
  static_assert(N <= kReportMaxColumns);
  // Slots from N on keep what the header held; a caller that needs them empty runs ClearChoices
  // first.
  for (std::size_t i = 0; i < N; ++i) header->columnChoice[i] = choices[i];
}

}  // namespace

ReportFont DefaultReportFont() {
  ReportFont font{};
  font.height = -13;
  font.weight = 400;
  font.italic = 255;
  font.charSet = 0;
  font.outPrecision = 3;
  font.clipPrecision = 2;
  font.quality = 1;
  font.pitchAndFamily = 12;
  CopyFixedText(font.faceName, "Times New Roman");
  return font;
}

void SetReportDefaults(int kind, ReportHeader* h, int year, int month, int day) {
  h->font = DefaultReportFont();
  std::memset(h->findText, 0, sizeof h->findText);
  switch (kind) {
    case kReportCalendar: {
      h->fromYear = h->toYear = year;
      h->fromMonth = h->toMonth = month;
      h->fromDay = h->toDay = day;
      const std::int32_t choice[4] = {-1, 1, 1, 1};
      SetChoices(h, choice);
      break;
    }
    case kReportTodo: {
      h->fromYear = h->toYear = year;
      h->fromMonth = h->toMonth = month;
      const std::int32_t choice[4] = {1, -1, 1, 1};
      SetChoices(h, choice);
      // Lists all ten bytes, 1 to 10, whereas SetListedPriorities leaves the tenth unlisted.
      for (int i = 0; i < 10; ++i) h->selection[i] = static_cast<std::uint8_t>(i + 1);
      break;
    }
    case kReportAnniversaries:
      h->fromYear = year;
      h->fromMonth = h->toMonth = month;
      break;
    case kReportAddressBook: {
      h->allRecords = kReportAllRecords;
      // The default fields fill seven of the ten slots; this marks the other three as not chosen.
      ClearChoices(h);
      SetChoices(h, kDefaultAddressFields);
      break;
    }
    case kReportExpenses:
      SetExpenseReportType(h, -1);
      h->fromYear = h->toYear = year;
      h->fromMonth = h->toMonth = month;
      // Covers the whole month: a day in February 2024 gives the 1st to the 29th.
      h->fromDay = 1;
      h->toDay = GetDaysInMonth(year, month);
      break;
  }
}

bool DatesInOrder(int fromYear, int fromMonth, int fromDay, int toYear, int toMonth, int toDay) {
  return GetDayIndex(fromYear, fromMonth, fromDay) <= GetDayIndex(toYear, toMonth, toDay);
}

void SetListedPriorities(ReportHeader* header, const bool checked[9]) {
  for (int i = 0; i < 10; ++i) {
    // The test of i comes first, so that checked, which has nine elements, is not read at index 9.
    header->selection[i] =
        i < 9 && checked[i] ? static_cast<std::uint8_t>(i + 1) : kReportPriorityNotListed;
  }
}

AddFieldResult AddChosenField(std::vector<std::string>* chosen, const std::string& field) {
  // Tested before the search, so a full list answers kFull even for a field it already holds.
  if (static_cast<int>(chosen->size()) >= kReportMaxChosenFields) return AddFieldResult::kFull;
  if (std::find(chosen->begin(), chosen->end(), field) != chosen->end())
    return AddFieldResult::kAlreadyChosen;
  chosen->push_back(field);
  return AddFieldResult::kAdded;
}

bool RemoveChosenField(std::vector<std::string>* chosen, int index) {
  if (index < 2 || index >= static_cast<int>(chosen->size())) return false;
  chosen->erase(chosen->begin() + index);
  return true;
}

std::vector<std::string> DefaultChosenFields(const std::vector<std::string>& available) {
  std::vector<std::string> chosen;
  for (int position : kDefaultAddressFields) {
    // With 15 captions available, positions 20 and 19 are left out and 0, 1, 13, 8 and 7 remain,
    // in that order. A caption that occurs twice is taken once, because AddChosenField refuses the
    // second.
    if (position < static_cast<int>(available.size())) AddChosenField(&chosen, available[position]);
  }
  return chosen;
}

void SetChosenColumns(ReportHeader* header, const std::vector<std::string>& chosen,
                      const std::vector<std::string>& available) {
  ClearChoices(header);
  for (std::size_t j = 0; j < chosen.size() && j < kReportMaxColumns; ++j) {
    // Slot j belongs to chosen[j]: a caption not found leaves its slot at -1 and the later ones do
    // not move up. Of equal captions the first position is taken.
    auto found = std::find(available.begin(), available.end(), chosen[j]);
    if (found != available.end())
      header->columnChoice[j] = static_cast<std::int32_t>(found - available.begin());
  }
}

int CheckAddressKeyRange(const std::string& from, const std::string& to) {
  if (from.empty() || to.empty()) return kKeysMissingMessage;
  // Equal keys pass. Case counts here: "a" to "B" is refused, since the byte of "a" is the higher
  // one.
  if (std::strcmp(from.c_str(), to.c_str()) > 0) return kKeysSwappedMessage;
  return 0;
}

bool AddressKeyWithinRange(const std::string& key, const std::string& toKey) {
  for (std::size_t i = 0; i < toKey.size(); ++i) {
    // A key that ends early counts as 0 and so sorts before the to key. With "Ce", the keys "C",
    // "cd" and "Cell" are within the range and "Cf" is not.
    int a = i < key.size() ? std::tolower(static_cast<unsigned char>(key[i])) : 0;
    int b = std::tolower(static_cast<unsigned char>(toKey[i]));
    if (a != b) return a < b;
  }
  return true;
}
