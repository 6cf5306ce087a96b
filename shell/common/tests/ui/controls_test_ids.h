// Resource numbers of the controls' tests, shared by controls_test.rc and the tests.
#pragma once

#define IDS_TEST_BUTTON_HELP 29001
