// Resource numbers of the controls' tests, shared by controls_test.rc and the tests.
#pragma once

#define IDS_TEST_BUTTON_HELP 29001
#define IDS_TEST_SPEED_TIP 29002
#define IDB_TEST_SPEED 29100
