// Numbers of the "Links" dialog of a link item and its controls, shared by links.rc and the C++.
#pragma once

#define IDD_LINK_ITEM 4065
#define IDC_LINK_DESCRIPTION 100
#define IDC_LINK_PATH 101
#define IDC_LINK_BROWSE 102
#define IDC_LINK_PROJECT 103
#define IDC_LINK_PATH_LABEL 200
