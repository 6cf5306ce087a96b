// The address book's lines of delimited text: the export of one group (the chosen fields in
// slot order, then the attached note when "Notes" is chosen) and the print data of chosen
// contacts for the report program (every named field spelled out, then the picture's path).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "address/address_groups.h"
#include "address/address_record.h"
#include "address/store/address_range.h"
#include "platform/file_io.h"
#include "store/records/exchange_options.h"

// The print data's column of the contact's picture.
constexpr char kAddressPictureColumn[] = "#vork#";
constexpr char kAddressNotesColumn[] = "Notes";

// 1 while the print data of chosen contacts is written: rows and the field-name line then take
// their print form. Set only by WriteSelectedAddressPrintFile.
extern int PrintModeFlag;

// The export column name of a group's label: the built-in labels become the standard column
// names that the import knows ("(H) Street Address" is "Home Street"); any other stays.
std::string MapLegacyAddressLabel(const std::string& label);

// 1 when the name equals one of the first 40 chosen names (100 characters, with case).
int IsChosenExportField(const ExchangeOptions& options, const std::string& name);
// Every CR and LF of the text becomes a blank.
void BlankLineBreaks(std::string* text);

// The field-name line of the group (with CR LF) in the form of the print mode: the export's
// column names of the chosen slots (and "Notes"), or the print data's chosen names. Its length,
// or -1 when it names nothing or would pass 42000 bytes.
std::int32_t WriteAddressHeaderLine(const ExchangeOptions& options, const AddressGroup& group,
                                    std::string* line);
// One contact's line ended by CR LF, in the form of the print mode; its length, or -1 when it
// holds nothing or would pass 42000 bytes (the line is then left as it stood).
std::int32_t FormatAddressRow(std::string* line, const ExchangeOptions& options,
                              const AddressRecord& record, const AddressGroup& group);

// The export of the options' group into the options' file, in Name order: the number of
// contacts written; 0 when the group is unknown or the file cannot be made. A line past 42000
// bytes ends the file at the line before; the lines go out in writes of about 64 KB, and a
// short write ends the file there (the count then names the lines of the writes before).
int WriteAddressPrintFile(const ExchangeOptions& options);

// Writes the head of the print data (the card template of the options' chosen names).
using PrintHeaderWriter = std::function<int(FileHandle file, const ExchangeOptions& options)>;
// The print data of the entries that hold a contact, in the form of the named group: the chosen
// names become its spelled-out labels and the picture column, then the head, the field-name line
// and a line per contact. 0 always (the caller checks the file); the count written goes to
// *written when given.
int WriteSelectedAddressPrintFile(ExchangeOptions* options,
                                  const std::vector<PrintRecordEntry>& entries,
                                  const std::string& groupName,
                                  const PrintHeaderWriter& writeHeader, int* written = nullptr);
