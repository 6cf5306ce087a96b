// The ids of the connector library's resources, shared by its .rc file and its code.
#pragma once

// The item picker.
#define IDD_ITEM_PICKER 1000
#define IDC_PICKER_FOLDER 100
#define IDC_PICKER_LIST 101
#define IDC_PICKER_DETAILS 300
#define IDC_PICKER_SELECT_ALL 400
#define IDC_PICKER_DESELECT_ALL 401
#define IDC_PICKER_HEADER 500

// The read-error dialog.
#define IDD_READ_ERROR 1001
#define IDC_READ_ERROR_TEXT 100
#define IDC_READ_ERROR_ADDRESS 101
#define IDC_READ_ERROR_HINT 102
#define IDC_READ_ERROR_POSITIONS 103

// Texts: per kind (+ kind 1..4) the picker's caption and its folder button.
#define IDS_PICKER_CAPTION_BASE 200
#define IDS_PICKER_FOLDER_BUTTON_BASE 210
#define IDS_NOT_FOLDER_OF_KIND_BASE 220  // "Folder is not a Contacts folder." ...
#define IDS_ERROR_CAPTION 230            // "Outlook Error"
#define IDS_CANNOT_INITIALIZE 231        // "Unable to initialize Outlook."
#define IDS_NO_OUTLOOK_FOLDER 232        // "Could not find Outlook folder."
#define IDS_NO_DEFAULT_FOLDER 233        // "Could not find default folder."
#define IDS_NO_ITEMS 234                 // "Unable to get Items."
#define IDS_NO_ROOM 235                  // "%s()->malloc=NULL ( pItems->Count=%d )"
#define IDS_READ_ERROR_TEXT 236          // "Orvane has managed to read %ld of %ld ..."
#define IDS_READ_ERROR_HINT 237
#define IDS_SUPPORT_ADDRESS 238

// The list rows' pictures, resources of type "BMP".
#define QUILLET_BITMAP_TYPE "BMP"
