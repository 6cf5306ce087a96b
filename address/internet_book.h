// The internet book's list: the e-mail addresses, web addresses and phone numbers found in the
// contacts' fields, each contact's items under a header of its name, contacts in Name order.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "address/address_record.h"

// Which items are listed ([InternetAddress] "CurrType" of the user settings).
constexpr int kInternetScanEmail = 1;
constexpr int kInternetScanWeb = 2;
constexpr int kInternetScanPhone = 3;
constexpr int kInternetScanAll = 6;

// The first character of a list item: its type.
constexpr char kInternetItemHeader = '0';
constexpr char kInternetItemEmail = '1';
constexpr char kInternetItemWeb = '2';
constexpr char kInternetItemPhone = '3';

void SetInternetScanKind(int kind);
// 1 with the stored kind in *kind, 0 (kind unchanged) when the key is missing.
int ReadInternetBookKind(int* kind);
void StoreInternetBookKind(int kind);

// What the scan hands on: the text found, its contact, the contact's item count so far (from 0)
// and the type (1 e-mail, 2 web, 3 phone).
using InternetItemSink =
    std::function<void(const char* text, const AddressRecord& contact, int n, int type)>;
// The items of one contact by the scan kind: for each field in order, its e-mail address, web
// address and phone number as the kind asks (at most one of each per field). The count.
int ExtractInternetAddresses(const AddressRecord& contact, const InternetItemSink& add);
// Every contact of all groups in Name order (group filter and sort index put back); 1, or -1
// when the Name index cannot be chosen.
int ScanInternetAddresses(const InternetItemSink& add);

// A list item: the type character and the text, with CR and LF in the first 160 characters
// made blanks.
std::string MakeInternetBookItem(char type, const std::string& text);
// The items a sink adds to a list: before a contact's first item, its header (field 1).
void AddInternetBookItem(std::vector<std::string>* items, const char* text,
                         const AddressRecord& contact, int n, int type);
// The type-ahead: the first header whose name is, ignoring case, not less than the typed text;
// else the last header; -1 without headers.
int FindInternetBookHeader(const std::vector<std::string>& items, const std::string& typed);
