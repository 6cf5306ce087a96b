// The parameters of each report kind: the defaults a report is first built with, and the rules
// of the parameter dialogs (date order, listed priorities, the address report's chosen fields
// and key range), kept here so that the dialogs only move values between controls and header.
#pragma once

#include <string>
#include <vector>

#include "store/records/report_header.h"

// "Times New Roman" at height -13, the font every report starts with.
ReportFont DefaultReportFont();
// Sets the kind's defaults for a first build on the given day; the other kinds' fields keep
// what the header held. The address book's title (its group) is the caller's.
void SetReportDefaults(int kind, ReportHeader* header, int year, int month, int day);

// True when the first date is not after the second.
bool DatesInOrder(int fromYear, int fromMonth, int fromDay, int toYear, int toMonth, int toDay);

// The to-do report's priorities from the nine check boxes: selection[i] = i + 1 when box i is
// checked, else not listed; the tenth byte is never listed (there is no box for it).
void SetListedPriorities(ReportHeader* header, const bool checked[9]);

// The address report's fields. Positions are those of the group's field list.
constexpr int kReportMaxChosenFields = 10;
constexpr int kDefaultAddressFields[] = {0, 1, 13, 8, 20, 7, 19};
enum class AddFieldResult { kAdded, kFull, kAlreadyChosen };
AddFieldResult AddChosenField(std::vector<std::string>* chosen, const std::string& field);
// The first two fields stay; false when index is one of them (or outside the list).
bool RemoveChosenField(std::vector<std::string>* chosen, int index);
// The default fields of a group whose field captions are available (positions it lacks are
// left out).
std::vector<std::string> DefaultChosenFields(const std::vector<std::string>& available);
// The group field number of each chosen field in columnChoice, -1 for the empty slots.
void SetChosenColumns(ReportHeader* header, const std::vector<std::string>& chosen,
                      const std::vector<std::string>& available);

// The key range of the address report: 0 when usable, else the message that refuses it
// (1081 a key missing, 1082 the keys in the wrong order, compared byte by byte).
constexpr int kKeysMissingMessage = 1081;
constexpr int kKeysSwappedMessage = 1082;
int CheckAddressKeyRange(const std::string& from, const std::string& to);
// True while a key of the Name index, walked upwards from the first key not before the from
// key, still belongs to the range: compared without case over the length of the to key, it is
// not after it (so "C" keeps every key beginning with C).
bool AddressKeyWithinRange(const std::string& key, const std::string& toKey);
