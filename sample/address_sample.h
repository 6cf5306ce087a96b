// The contacts of the sample database.
#pragma once

#include <string>

#include "sample/sample_description.h"

// Stores the contacts of the [Addresses] section in their groups through the address table;
// false with a message naming the line that cannot be read or stored.
bool AddAddressSample(const SampleSection& section, std::string* error);
// Gives groups of the [AddressFieldOrder] section ("group | user field | user field ...", every
// user field of the group once) the order in which the cards show their user fields.
bool AddAddressFieldOrderSample(const SampleSection& section, std::string* error);
// Stores the entries of the [ContactHistory] section ("name | YYYY-MM-DD HH:MM | type |
// details") for the contacts of [Addresses], named as there.
bool AddContactHistorySample(const SampleSection& section, std::string* error);
