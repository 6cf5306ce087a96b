// The ids of the calendar views' "Settings" dialog (view_settings.rc).
#pragma once

#define IDD_VIEW_SETTINGS 4022
#define IDC_WEEK_BACKGROUND 100
#define IDC_WEEK_FONT_SIZE_1 101  // .. 103
#define IDC_MONTH_BACKGROUND 200
#define IDC_MONTH_FONT_SIZE_1 201  // .. 203
