// Numbers of the string-table texts that the portable core names when it ends the program or
// hands a message up (the texts are in shell/common/ui/shell_common.rc). Macros, so that the
// resource scripts and the C++ share one definition.
#pragma once

#define IDS_INDEX_NOT_ENOUGH_MEMORY 1100  // "Not enough memory." (an index page buffer)
#define IDS_INDEX_SEEK_ERROR 1101         // "Error _llseek()"
#define IDS_ERROR_OPENING_DATABASE 1111   // "Error in opening a Database."
#define IDS_SET_THE_DATE 1114             // "Set the date on your computer?"
#define IDS_NOT_ENOUGH_MEMORY 1115        // "Not enough memory."
#define IDS_QUIT 2098                     // the caption of the fatal-error box
