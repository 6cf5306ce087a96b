/*
 * Stores a few contacts in chosen groups, then asks whether a candidate is unique in a group and
 * whether a group is empty. Both queries run while the book has its own group filter, and the
 * uniqueness test also sets a sort index. Each test therefore checks the answer and that this
 * shared state is left as it was.
 */
#include <gtest/gtest.h>

#include "address/address_queries.h"
#include "address/address_records.h"
#include "address/tests/address_fixture.h"

namespace {

class AddressQueriesTest : public AddressBookTest {
 protected:
  AddressRecord Contact(const char* title, const char* name, const char* street, const char* city,
                        const char* workCountry) {
    AddressRecord record{};
    SetField(&record, 0, title);
    SetField(&record, 1, name);
    SetField(&record, 2, street);
    SetField(&record, 3, city);
    SetField(&record, 17, workCountry);
    return record;
  }
  // Takes the record by value, so the group that the insert writes into it stays out of the
  // caller's contact.
  void Store(AddressRecord record, std::uint8_t group) {
    ASSERT_EQ(InsertAddressIntoGroup(&record, group), 1);
  }
};

TEST_F(AddressQueriesTest, UniquenessComparesTheFirstNFieldsWithinTheGroup) {
  Store(Contact("Dr", "Smith", "Main St", "Oslo", "NO"), 2);
  Store(Contact("", "", "", "", "SE"), 2);
  Store(Contact("Mr", "Adams", "", "Bergen", ""), 1);
  Store(Contact("", "Smithers", "", "", ""), 2);
  // No case asks about group 3, so a filter left behind by a query would show in the checks after
  // each case.
  SetAddressGroupFilter(3);
  SetAddressSortIndex(5);

  const struct {
    AddressRecord candidate;
    std::uint8_t group;
    // Counts fields from 0: with 4, "Adams" against an empty name in field 1 already makes the
    // contact unique, despite equal title and city.
    int n;
    int unique;
  } cases[] = {
      {Contact("dr", "SMITH", "Elm St", "", ""), 2, 2, 0},          // fields 0 and 1 only, no case
      {Contact("dr", "SMITH", "Elm St", "", ""), 2, 3, 1},          // the street differs
      {Contact("Dr", "Smith", "Main St", "Oslo", "NO"), 1, 40, 1},  // another group
      {Contact("Dr", "Smith", "Main St", "Oslo", "NO"), 2, 40, 0},
      {Contact("", "", "", "", "SE"), 2, 40, 0},  // every key empty: index 11
      {Contact("", "", "", "", "DK"), 2, 40, 1},
      {Contact("Mr", "", "", "Bergen", ""), 1, 4, 1},  // walks the city index
      {Contact("Mr", "Adams", "", "Bergen", ""), 1, 4, 0},
      {Contact("", "Smith", "", "", ""), 2, 2, 1},  // "Smithers" is not "Smith"
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsAddressUnique(c.candidate, c.group, c.n), c.unique)
        << c.candidate.fields[1] << "/" << c.candidate.fields[17] << " n=" << c.n;
    EXPECT_EQ(TheAddressBase().groupFilter, 3);
    EXPECT_EQ(TheAddressBase().sortIndex, 5);
  }
}

TEST_F(AddressQueriesTest, GroupEmptiness) {
  Store(Contact("", "Smith", "", "", ""), 2);
  SetAddressGroupFilter(6);
  EXPECT_EQ(IsAddressGroupEmpty(2), 0);
  EXPECT_EQ(IsAddressGroupEmpty(1), 1);
  EXPECT_EQ(TheAddressBase().groupFilter, 6);
}

}  // namespace
