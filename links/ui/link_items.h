// Opening a link item from the Links window or a link's Go to.
#pragma once

#include "store/sections/link_item_store.h"

// A path is handed to the shell to open ("Cannot open file: %s" when it cannot); an item
// without one (a comment) opens its dialog, and OK stores the change. 1.
int OpenLinkItem(LinkItemRecord* item);
