// The ids of the Address Book window: its children (the command ids that its parts send each
// other), its timer, its pictures and its texts. Shared by address.rc and the C++.
#pragma once

// Children of the address window and the commands they carry.
#define IDC_ADDRESS_SEARCH_BOX 15
#define IDC_ADDRESS_SEARCH_BUTTON 16
#define IDC_ADDRESS_EDIT 17    // hidden; enabled while a card is selected
#define IDC_ADDRESS_NEW 18     // hidden
#define IDC_ADDRESS_DELETE 19  // hidden; enabled while a card is selected
#define IDC_ADDRESS_PHOTO 21
#define IDC_ADDRESS_COLOR 22
#define IDC_ADDRESS_SORT 23
#define IDC_ADDRESS_GROUPS 24
#define IDC_ADDRESS_SCROLL_BAR 25

#define IDT_ADDRESS_BUTTONS 100  // the tool bar's Edit and Delete follow the selection

// Pictures ("DIBITMAP" palettes are named "adr_pal%d.bmp" and "adr_pal%db.bmp").
#define IDB_ADDRESS_SEARCH_UP "BMP_STARSEARCH_UP"
#define IDB_ADDRESS_SEARCH_DOWN "BMP_STARSEARCH_DN"
#define IDB_ADDRESS_SEARCH_DISABLED "BMP_STARSEARCH_DS"
#define IDB_ADDRESS_PHOTO_MARK "BMP_PIC"

// Texts of the window (block 41600..41631 belongs to address.rc).
#define IDS_ADDRESS_SORT_FIRST 41600  // "Sort by Name" .. "Sort by Work Country" (41600..41609)
#define IDS_ADDRESS_CARD_NAME 41610
#define IDS_ADDRESS_CARD_HOME_PHONE 41611
#define IDS_ADDRESS_CARD_HOME_EMAIL 41612
#define IDS_ADDRESS_CARD_WORK_PHONE 41613
#define IDS_ADDRESS_CARD_WORK_EMAIL 41614
#define IDS_ADDRESS_CARD_COMPANY 41615
#define IDS_ADDRESS_CARD_EMPTY 41616
#define IDS_ADDRESS_GROUPS_BUTTON 41617
#define IDS_ADDRESS_PHOTO_BUTTON 41618
#define IDS_ADDRESS_COLOR_ON 41619
#define IDS_ADDRESS_COLOR_OFF 41620
#define IDS_ADDRESS_EDIT_BUTTON 41621
#define IDS_ADDRESS_NEW_BUTTON 41622
#define IDS_ADDRESS_DELETE_BUTTON 41623
#define IDS_ADDRESS_SECTION_FIRST 41624  // "Home", "Work", "User-defined" (41624..41626)
#define IDS_ADDRESS_DELETE_DURING_MERGE 41627

// The labels of the built-in group that "All" shows without a selection: "(G) Title" ..
// "(W) Web" (4000..4023, blocks of their own).
#define IDS_ADDRESS_STANDARD_FIELD_FIRST 4000

// The detail card's group heading icons (bitmaps on magenta): Home, Work, User-defined; then
// their grey forms.
#define IDB_ADDRESS_SECTION_FIRST 6017
#define IDB_ADDRESS_SECTION_GREY_FIRST 6020

// The picture window "dlg_Picture": its buttons, its picture area's class and its pictures.
#define IDC_PICTURE_CHOOSE 101
#define IDC_PICTURE_REMOVE 102
#define IDC_PICTURE_AREA 103
#define IDB_PICTURE_CLOSE_UP "BMP_PICIZLAZ_UP"
#define IDB_PICTURE_CLOSE_DOWN "BMP_PICIZLAZ_DN"
#define IDB_PICTURE_CHOOSE_UP "BMP_PICSLIKA_UP"
#define IDB_PICTURE_CHOOSE_DOWN "BMP_PICSLIKA_DN"
#define IDB_PICTURE_CHOOSE_DISABLED "BMP_PICSLIKA_DS"
#define IDB_PICTURE_REMOVE_UP "BMP_PICBRISI_UP"
#define IDB_PICTURE_REMOVE_DOWN "BMP_PICBRISI_DN"
#define IDB_PICTURE_REMOVE_DISABLED "BMP_PICBRISI_DS"

// The groups and fields dialog, its name dialogs and the note after a new group.
#define IDD_GROUPS_FIELDS 3089
#define IDD_NEW_FIELD 3090
#define IDD_EDIT_FIELD 3091
#define IDD_NEW_GROUP 3092
#define IDD_EDIT_GROUP 3093
#define IDD_NEW_GROUP_FIELDS 3095
#define IDC_GROUPS_LIST 100
#define IDC_GROUP_FIELDS 101
#define IDC_NEW_GROUP 102
#define IDC_EDIT_GROUP 103
#define IDC_DELETE_GROUP 104
#define IDC_NEW_FIELD 105
#define IDC_EDIT_FIELD 106
#define IDC_DELETE_FIELD 107
#define IDC_FIELDS_ORDER 110
#define IDC_NAME_EDIT 100
#define IDS_DELETE_ADDRESS_QUESTION 4152
#define IDS_DELETE_FIELD_QUESTION 4153
#define IDS_DELETE_GROUP_FAILED 4154
#define IDS_DELETE_GROUP_QUESTION 4155
#define IDS_NEW_GROUP_FIELDS 4156

// The "Fields Order" dialog.
#define IDD_FIELDS_ORDER 3094
#define IDC_FIELDS_ORDER_LIST 100
#define IDC_FIELDS_ORDER_UP 101
#define IDC_FIELDS_ORDER_DOWN 102
#define IDC_FIELDS_ORDER_RESET 103

// The Address Book's edit popup in the menu bar and its context menu (address_menus.cpp).
#define IDR_ADDRESS_EDIT_MENU 7140
#define IDR_ADDRESS_CONTEXT_MENU 7141
