// The regional format as the frame keeps it: read at creation and again whenever the system
// reports a change of the "intl" settings.
#pragma once

#include <windows.h>

#include "shell/common/regional_format.h"

// Reads WIN.INI [intl] and the am/pm words of the string table.
void LoadRegionalFormat();
// The same with the format read already (LookUpRegionalFormat).
void LoadRegionalFormatAs(const RegionalFormat& format);
// Handles WM_WININICHANGE: rereads the format when the "intl" section (or an unnamed section)
// changed. True when it was reread.
bool OnRegionalSettingChange(LPARAM section);
