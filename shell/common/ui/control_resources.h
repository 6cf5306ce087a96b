// Resource numbers and names of the shell's controls, shared by controls.rc and the C++.
#pragma once

// The custom scroll bar's glyphs: magenta is the face, white the glyph.
#define IDB_SCROLL_UP_GLYPH 8050
#define IDB_SCROLL_DOWN_GLYPH 8036
#define IDB_SCROLL_GRIP_GLYPH 8051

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
