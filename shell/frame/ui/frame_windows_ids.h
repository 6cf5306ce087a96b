// Resource, control and command ids of the frame's own windows (templates in frame_windows.rc):
// the About box, the general options, the date picker and the messages between users; their
// texts are in shell/common/string_ids.h. Macros, so that the resource compiler reads them too.
#pragma once

// The start-up picture and the about text.
#define IDR_SPLASH_PICTURE 3101
#define IDR_ABOUT_TEXT 3102

// "dlg_About".
#define IDC_ABOUT_TEXT 1000
#define IDC_ABOUT_LICENSE 100

// "dlg_GeneralOp".
#define IDC_COMPACT_VERY_OFTEN 10
#define IDC_COMPACT_OFTEN 11
#define IDC_COMPACT_NORMAL 12
#define IDC_COMPACT_RARELY 13
#define IDC_COMPACT_NEVER 14
#define IDC_ANIMATE_SPEED 15
#define IDC_SOUND 16
#define IDC_ANIMATE 17
#define IDC_SECTION_ANIMATE 18
#define IDC_GENERAL_BIN_OPTIONS 20
#define IDC_DEFAULT_VIEW 110
#define IDC_REMEMBER_VIEW 111
#define IDC_FLUSH_SAFE 200
#define IDC_FLUSH_FAST 201

// "dlg_DateTime".
#define IDC_PICK_PREV 102
#define IDC_PICK_NEXT 103
#define IDC_PICK_TODAY 104

// "DLG_MAILCHECK" and "DLG_MAILSHWITEM".
#define IDC_MAIL_SENDER 100
#define IDC_MAIL_DATE 101
#define IDC_MAIL_TEXT 102
#define IDC_MAIL_NEXT 103
#define IDC_MAIL_PREVIOUS 104
#define IDC_MAIL_SENDER_LABEL 105
#define IDC_MAIL_DATE_LABEL 106
#define IDC_MAIL_TEXT_LABEL 107
#define IDC_MAIL_STATUS 110
// Command of the check window: show the first new message (lParam 9: one just came in).
#define IDM_MAIL_FIRST_NEW 200
#define MAIL_JUST_ARRIVED 9

// "DLG_MAILPREVIEW".
#define IDC_MAIL_LIST 100
#define IDC_MAIL_DELETE 101
// The column heads, placed over the list's columns when it opens.
#define IDC_MAIL_HEAD_SENDER 102
#define IDC_MAIL_HEAD_DATE 103
#define IDC_MAIL_HEAD_TEXT 104

// "DLG_MAILOPTIONS".
#define IDC_MAIL_RECEIVE 100
#define IDC_MAIL_REJECT 101
