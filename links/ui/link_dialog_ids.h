// Numbers of the "Links" dialog of a link item and its controls, shared by links.rc and the C++.
#pragma once

#define IDD_LINK_ITEM 4065
#define IDC_LINK_DESCRIPTION 100
#define IDC_LINK_PATH 101
#define IDC_LINK_BROWSE 102
#define IDC_LINK_PROJECT 103
#define IDC_LINK_PATH_LABEL 200

// The Linking window "dlg_LinkPlay": its project box, and its pictures (the box animation's
// frames 1..20 and "BMP_PLINK1".."BMP_PLINK7").
#define IDC_LINKING_PROJECT 200
#define IDB_LINKING_FRAME_FIRST 1
#define IDB_LINKING_FRAME_COUNT 20

// The "Links" dialog of one item "dlg_Link".
#define IDC_ITEM_LINKS_LIST 1000
#define IDC_ITEM_LINKS_GO_TO IDOK
#define IDC_ITEM_LINKS_BREAK 110
#define IDC_ITEM_LINKS_EDIT 111
#define IDC_ITEM_LINKS_PROJECT 200
#define IDC_ITEM_LINKS_NONE 201
