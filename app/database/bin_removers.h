// The removers with which the next open finishes a delete into the bin that a crash cut short
// (links/bin_delete.h), one per section whose window deletes through DeleteIntoBin.
#pragma once

#include "links/bin_delete.h"

// The remover of a section, none for a section that deletes otherwise; installed with the open
// stores, they reach them only when a delete calls them.
BinDeleteRemover SectionBinRemover(int section);
