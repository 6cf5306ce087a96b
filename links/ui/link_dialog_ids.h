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

// The "New Link" dialog "DLG_NEWLINK": the first item's section radios (Calendar, To Do,
// Address Book, Notes, Planner), search text and results, the second item's likewise, and the
// file-link controls.
#define IDC_NEW_LINK_PROJECT 200
#define IDC_NEW_LINK_FIRST_RADIO 1000
#define IDC_NEW_LINK_FIRST_TEXT 1005
#define IDC_NEW_LINK_FIRST_LIST 1006
#define IDC_NEW_LINK_SEARCH 1007
#define IDC_NEW_LINK_CREATE 1008
#define IDC_NEW_LINK_SECOND_RADIO 1009
#define IDC_NEW_LINK_SECOND_TEXT 1014
#define IDC_NEW_LINK_SECOND_LIST 1015
#define IDC_NEW_LINK_SECOND_TEXT_LABEL 1050
#define IDC_NEW_LINK_SECOND_LIST_LABEL 1051
#define IDC_NEW_LINK_FILE_MODE 102
#define IDC_NEW_LINK_ARROW 123
#define IDC_NEW_LINK_SET 2000
#define IDC_NEW_LINK_DESCRIPTION_LABEL 2001
#define IDC_NEW_LINK_DESCRIPTION 2002
#define IDC_NEW_LINK_PATH_LABEL 2003
#define IDC_NEW_LINK_PATH 2004
#define IDC_NEW_LINK_SECOND_GROUP 2005

// The "Link Project" dialog "DLG_LINKPROJECT".
#define IDC_PROJECT_NAME 200
#define IDC_PROJECT_LIST 201
#define IDC_PROJECT_NOTES 202
#define IDC_PROJECT_NEW 203
#define IDC_PROJECT_CHANGE 204
#define IDC_PROJECT_ADD 205
#define IDC_PROJECT_DELETE 206

// The Links window "LinkManagerClass": its owner-drawn buttons New, Search and Delete (placed
// out of sight: menus, keys and the map's context menu give their commands), the project box
// and the Projects button; the popup of its Delete button; its map pane's commands.
#define IDC_MANAGER_NEW 1000
#define IDC_MANAGER_SEARCH 1001
#define IDC_MANAGER_DELETE 1002
#define IDC_MANAGER_PROJECT 200
#define IDC_MANAGER_PROJECTS 1020
#define IDC_MANAGER_MAP 300
#define IDM_DELETE_ONE_LINK 3000
#define IDM_DELETE_ALL_LINKS 3001
#define IDM_MAP_RELOAD 205
#define IDM_MAP_SELECT_POSITION 206

// "Delete link" (template 3117): how the delete mode works.
#define IDD_DELETE_LINK_HELP 3117
#define IDC_DELETE_LINK_HELP_TEXT 100

// The "Search link item" bar "DLG_SERCHLINK".
#define IDC_SEARCH_LINK_TEXT 100
#define IDC_SEARCH_LINK_PREV 101
#define IDC_SEARCH_LINK_NEXT 102
#define IDC_SEARCH_LINK_HITS 103
