// An open database in a temporary folder with helpers that store contacts into the default
// groups and read back what the address book's exchange operations left.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "address/address_base.h"
#include "address/address_groups.h"
#include "address/address_records.h"
#include "address/address_table_hooks.h"
#include "address/store/address_walk.h"
#include "store/engine/fixed_text.h"
#include "store/sections/tests/database_fixture.h"

class AddressStoreTest : public DatabaseTest {
 protected:
  AddressStoreTest() : DatabaseTest("address_store") {}
  void SetUp() override {
    DatabaseTest::SetUp();
    AddressTableHooks hooks;
    hooks.removeLinks = [](std::int32_t id, std::int32_t) {
      Calls().push_back("links " + std::to_string(id));
    };
    hooks.deleteHistory = [](std::int32_t id) {
      Calls().push_back("history " + std::to_string(id));
    };
    hooks_.emplace(hooks);
    Calls().clear();
  }
  void TearDown() override {
    hooks_.reset();
    DatabaseTest::TearDown();
  }
  static std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
  }
  // The name of group filter value g (1 "Friends", 2 "Business", ...).
  static std::string GroupName(int g) {
    AddressGroup group;
    GetAddressGroup(g - 1, &group);
    return std::string(FixedTextView(group.name));
  }
  // Stores a contact with fields {field, text}... in group filter value g.
  AddressRecord Add(std::initializer_list<std::pair<int, std::string>> fields, int g = 1) {
    AddressRecord record{};
    InitSyncStamp(&record.stamp);
    for (const auto& [field, text] : fields) CopyFixedText(record.fields[field], text.c_str());
    EXPECT_EQ(InsertAddressIntoGroup(&record, static_cast<std::uint8_t>(g)), 1);
    return record;
  }
  AddressRecord AddNamed(const std::string& name, int g = 1) { return Add({{1, name}}, g); }
  // The names of every contact in group g in Name order.
  std::vector<std::string> NamesIn(int g) {
    std::vector<std::string> names;
    AddressWalkScope walk;
    walk.Choose(static_cast<std::uint8_t>(g), kAddressNameIndex);
    AddressRecord record;
    for (int found = FirstInGroup(&record); found == 1; found = NextInGroup(&record))
      names.push_back(FieldOf(record, 1));
    return names;
  }
  // Expects the walk to have left the table's filter and sort index as set here.
  void ExpectTableAsBefore() {
    EXPECT_EQ(TheAddressBase().groupFilter, 3);
    EXPECT_EQ(TheAddressBase().sortIndex, 5);
  }
  void SetTableState() {
    TheAddressBase().groupFilter = 3;
    TheAddressBase().sortIndex = 5;
  }

  std::optional<ScopedHooks<AddressTableHooks>> hooks_;
};
