// Resource numbers and names of the shell's controls, shared by controls.rc and the C++.
#pragma once

// The custom scroll bar's glyphs: magenta is the face, white the glyph.
#define IDB_SCROLL_UP_GLYPH 8050
#define IDB_SCROLL_DOWN_GLYPH 8036
#define IDB_SCROLL_GRIP_GLYPH 8051

// The big icon bar's arrow buttons (normal and pressed).
#define IDB_ARROW_DOWN 7035
#define IDB_ARROW_DOWN_PRESSED 7036
#define IDB_ARROW_UP 7037
#define IDB_ARROW_UP_PRESSED 7038

// The big icon bar's captions, top to bottom.
#define IDS_BIG_ICON_HOME 607
#define IDS_BIG_ICON_CALENDAR 608
#define IDS_BIG_ICON_TODO 609
#define IDS_BIG_ICON_ADDRESS 610
#define IDS_BIG_ICON_PLANNER 611
#define IDS_BIG_ICON_NOTES 612
#define IDS_BIG_ICON_ANNIVERSARY 613
#define IDS_BIG_ICON_EXPENSES 614
#define IDS_BIG_ICON_LINKS 615
#define IDS_BIG_ICON_REPORTS 616
#define IDS_BIG_ICON_GLOBE 617

// ChoosePictureFile's filter list ('|' separated) and title.
#define IDS_PICTURE_FILTER 19500
#define IDS_PICTURE_TITLE 19501

#ifndef RC_INVOKED
// Named resources (the .rc writes the same names as bare words).
constexpr const char kHelpCursorName[] = "CUR_HELP";
constexpr const char kBallEnableBitmapName[] = "bmp_BallEnable";
constexpr const char kGlobeMapResourceName[] = "IDR_DIBITMAP";
constexpr const char kDibResourceType[] = "DIBITMAP";
#endif

// The hand over the side bar's days and Today button, and the cursor of a record drag.
#define IDR_HAND_CURSOR "CUR_HANDLE"
#define IDR_CAPTURE_CURSOR "CUR_CAPTURE"
// The year planner's cursors over a bar's body, over its ends (and while days are chosen) and
// over its "Add" button.
#define IDC_PLANNER_CURSOR_MOVE 1002
#define IDC_PLANNER_CURSOR_END 1004
#define IDC_PLANNER_CURSOR_ADD 1005
// The calendar's time-track column: over a box's top or bottom edge and while rows are chosen
// (its body takes 1002, its "Add" button 1005).
#define IDC_SLOT_EDGE_CURSOR 1003
// A copying drag (Ctrl held) and the calendar views' cursor over an item that can be dragged.
#define IDR_CAPTURE_COPY_CURSOR "CUR_CAPTURE_COPY"
#define IDC_MOVE_ITEM_CURSOR 1006
