// The history report "History.txt": the contact's name, phones and company, then each of its
// history entries, as plain text with CR LF line ends, to be read, printed or saved elsewhere.
#pragma once

#include <string>

#include "address/address_record.h"
#include "address/contact_history.h"

constexpr char kHistoryReportFileName[] = "History.txt";

// The report of the contact and its entries in the order given.
std::string MakeHistoryReportText(const AddressRecord& contact, const HistoryRecord* records,
                                  int count);
// Creates (or replaces) the file with the report. 1, or 0 when it cannot be created or written.
int WriteHistoryReport(const std::string& path, const AddressRecord& contact,
                       const HistoryRecord* records, int count);
