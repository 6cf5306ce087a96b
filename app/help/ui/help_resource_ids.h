// The help window's template, controls, pictures and texts; shared by help_window.rc and the C++.
#pragma once

#define IDD_HELP_WINDOW 4057

#define IDC_HELP_INDEX 100
#define IDC_HELP_QUERY 200
#define IDC_HELP_HITS 201
#define IDC_HELP_FIND 202
#define IDC_HELP_START_PAGE 500

// Texts of the window (numbered apart from the program's given numbers).
#define IDS_HELP_PAGE_MISSING 40400    // "Help file '%s'\r\ndoes not exist."
#define IDS_HELP_HEADING 40401         // "Help"
#define IDS_HELP_INTRODUCTION 40402    // "Please select one of the topics below ..."
#define IDS_HELP_SEARCH_HEADING 40403  // "Search"
