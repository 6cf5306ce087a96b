// String ids of the anniversary list boxes (string table in anniversary_lists.rc).
#pragma once

#define IDS_ANNIVERSARY_LIST_FULL 1025
