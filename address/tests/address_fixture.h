// An open address book in a temporary database folder: unique ids, user settings, the group
// store, the address table and the address list, with the storage hooks recorded.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "address/address_base.h"
#include "address/address_record.h"
#include "address/address_table_hooks.h"
#include "platform/fatal.h"
#include "testsupport/test_folder.h"

// Everything the table told the program around it, in order ("message 1000", "repacking", ...).
std::vector<std::string>& RecordedHookCalls();

class AddressBookTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void OpenBook();
  void CloseBook();
  // Stores a contact with the given name (field 1) in group filter value `group`.
  AddressRecord Add(const std::string& name, std::uint8_t group = 1);
  // The names of the address list, in list order.
  std::vector<std::string> ListedNames();

  TestFolder folder_{"address"};
  ScopedHooks<FatalExitHooks> fatal_{kFatalExitThrows};
};

void SetField(AddressRecord* record, int field, const std::string& text);
