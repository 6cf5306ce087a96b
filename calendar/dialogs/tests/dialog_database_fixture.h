// The shared database fixture (store/sections/tests/database_fixture.h) in a folder named for the
// dialogs' tests.
#pragma once

#include "store/sections/tests/database_fixture.h"

class DialogDatabaseTest : public DatabaseTest {
 protected:
  DialogDatabaseTest() : DatabaseTest("dialogs") {}
};
