// Resource ids of the item dialogs of the To Do, Notes, Anniversary and Planner sections
// (templates in section_item_dialogs.rc).
#pragma once

// "To Do".
#define IDD_TODO_ITEM 3112
#define IDC_TODO_ITEM_START 100
#define IDC_TODO_ITEM_END 101
#define IDC_TODO_ITEM_PERCENT 102  // a percentage field (ReadPercentField)
#define IDC_TODO_ITEM_COMPLETED 103
#define IDC_TODO_ITEM_TEXT 104
#define IDC_TODO_ITEM_PRIORITY1 105  // .. 113 for priority 9
#define IDC_TODO_ITEM_PRIORITY9 113
#define IDC_TODO_ITEM_CATEGORY 114
#define IDC_TODO_ITEM_SUGGESTIONS 115
#define IDC_TODO_ITEM_CATEGORIES 116
#define IDC_TODO_ITEM_NOTES 400

// "Notes".
#define IDD_NOTE_ITEM 3034
#define IDC_NOTE_ITEM_TEXT 100
#define IDC_NOTE_ITEM_FOLDER 101
#define IDC_NOTE_ITEM_TITLE 102
#define IDC_NOTE_ITEM_COLOUR 103
#define IDC_NOTE_ITEM_DATE 104

// "Anniversary".
#define IDD_ANNIVERSARY_ITEM 3035
#define IDC_ANNIVERSARY_ITEM_TEXT 100
#define IDC_ANNIVERSARY_ITEM_DATE 102
#define IDC_ANNIVERSARY_ITEM_ICON1 200  // .. 206 for icon 1007
#define IDC_ANNIVERSARY_ITEM_ICON7 206

// "Planner".
#define IDD_PLANNER_ITEM 3032
#define IDC_PLANNER_ITEM_KEY 100
#define IDC_PLANNER_ITEM_ROW 101
#define IDC_PLANNER_ITEM_TEXT 102
#define IDC_PLANNER_ITEM_START 103
#define IDC_PLANNER_ITEM_END 104
#define IDC_PLANNER_ITEM_PERCENT 105  // a percentage field (ReadPercentField)
#define IDC_PLANNER_ITEM_KEYS 106
#define IDC_PLANNER_ITEM_SUGGESTIONS 107
