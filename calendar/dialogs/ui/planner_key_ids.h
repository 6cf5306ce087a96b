// Resource ids of the planner's key list and key editor (templates in planner_keys.rc).
#pragma once

// "DLG_OPCIJE_PLANER_KEY" ("Planner Key").
#define IDC_PLANKEY_LIST 100
#define IDC_PLANKEY_EDIT 101
#define IDC_PLANKEY_RESET 102

// "DLG_OPCIJE_PLANER_EDIT_KEY" ("Edit Key").
#define IDC_EDITKEY_NAME 100
#define IDC_EDITKEY_BACKGROUND 101
#define IDC_EDITKEY_LINE 102
#define IDC_EDITKEY_PREVIEW 103
#define IDC_EDITKEY_RESET 104
