// Questions about the stored contacts that leave the address list, the group filter and the
// sort index as they were.
#pragma once

#include <cstdint>

#include "address/address_record.h"

// 1 when no contact of group filter value `group` equals the candidate in its first n fields
// (0..40, compared case-insensitively), 0 when one does; -1 when the table is not open. The
// walk goes along the index of the candidate's first non-empty key field among 1..5, 13..16
// (index 11 when all are empty), from the candidate's key on.
int IsAddressUnique(const AddressRecord& candidate, std::uint8_t group, int n);

// 1 when group filter value `group` has no contact, 0 when it has one, -1 when the id index
// cannot be chosen.
int IsAddressGroupEmpty(std::uint8_t group);
