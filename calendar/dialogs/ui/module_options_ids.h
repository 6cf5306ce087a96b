// Resource ids of the section options dialogs (templates in module_options.rc); the suggestion
// list is IDC_SUGGESTION_LIST and the "New" button IDC_NEW_SUGGESTION_TEXT's id of
// item_dialog_ids.h.
#pragma once

#define IDC_OPTIONS_NEW 287
#define IDC_OPTIONS_DELETE 286

// "DLG_OPCIJE_PODSETNIK" ("Calendar Options").
#define IDC_CALOPT_HOURS_GROUP 104
#define IDC_CALOPT_DURATION_GROUP 105
#define IDC_CALOPT_FROM 501
#define IDC_CALOPT_TO 502
#define IDC_CALOPT_DURATION 600
#define IDC_CALOPT_OPENGL 202
#define IDC_CALOPT_VIEWS 700

// "DLG_OPCIJE_POSLOVI" ("To Do Options").
#define IDC_TODOOPT_DELETE_COMPLETED 120

// "DLG_OPCIJE_PLANER" ("Planner Options").
#define IDC_PLANOPT_CALENDAR 101
#define IDC_PLANOPT_EXPENSES 102
#define IDC_PLANOPT_TODO 103
#define IDC_PLANOPT_NOTES 104
#define IDC_PLANOPT_ANNIVERSARY 105
#define IDC_PLANOPT_DURATION 106
#define IDC_PLANOPT_NEW 107
#define IDC_PLANOPT_DELETE 108
#define IDC_PLANOPT_EDIT_KEY 109
#define IDC_PLANOPT_LINES 110
#define IDC_PLANOPT_SHOW_KEY 111
