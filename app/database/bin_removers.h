// The removers with which the next open finishes a delete into the bin that a crash cut short
// (links/bin_delete.h), one per section whose window deletes through DeleteIntoBin.
#pragma once

// Sets them; they reach the stores only when a settled delete calls them.
void SetSectionBinRemovers();
