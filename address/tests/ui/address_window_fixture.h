// The Address Book window inside the test process: a plain MDI frame over a database of its own
// in a temporary folder, holding fourteen contacts in three groups (nine in "Business").
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "address/address_record.h"
#include "address/tests/ui/address_host.h"
#include "store/sections/tests/database_fixture.h"

struct Person {
  std::uint8_t group;  // 1 Friends, 2 Business, 3 Customers
  const char* title;
  const char* name;
  const char* company;
  const char* phone;
};

class AddressWindowTest : public DatabaseTest {
 protected:
  AddressWindowTest() : DatabaseTest("address window") {}
  void SetUp() override;
  void TearDown() override;
  void Add(const Person& p);
  void Open();
  void Close();
  // The centre of card k of the page.
  POINT Card(int k);
  void Click(POINT at);
  POINT Tab(int tab);
  std::string SearchText();
  std::vector<int> ListedGroups();
  // The names (field 1) of the address list, in list order.
  std::vector<std::string> ListedNames();
  // The command that the window posted to itself, or 0.
  int PostedCommand();
  void Shot(const char* name);

  AddressHost host_;  // the frame, its fonts and the window
  HWND frame_ = nullptr;
  HWND window_ = nullptr;
};
