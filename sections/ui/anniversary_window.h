// The Anniversary section's window ("AnniverClass"): the shown quarter as three month lists and
// the pane that edits one anniversary. The entry points do nothing while the window does not
// exist.
#pragma once

#include <cstdint>

#include "store/sections/anniversary_store.h"

// Shows the anniversary selected in its month's list (mode 1 opens the section first; with
// reloadQuarter the quarter of its month is shown).
void GoToAnniversary(const AnniversaryRecord& record, int mode, bool reloadQuarter);
// GoToAnniversary of the anniversary stored at the record position (mode 1 opens the section
// first); its quarter is shown.
void GoToAnniversaryAt(std::int32_t recordPosition, int mode, int select);
// The side bar's drag of the loaded anniversary onto a month: kind 2 drops.
void DropAnniversaryOnMonth(int kind);
// Sets the Edit popup's states (flag 1) from the loaded anniversary.
void UpdateAnniversaryMenu(int flag);
