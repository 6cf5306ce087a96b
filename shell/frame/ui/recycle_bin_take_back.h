// A section's delete puts its item into the recycle bin before the store removes it
// (PutIntoRecycleBin); when the removal then fails, the delete takes that copy out again, so
// that Undo Delete cannot bring back a second item beside the one that stayed. Defined with the
// recycle bin (links/recycle_bin.cpp).
#pragma once

// Makes the bin again what it was before the last put. 1, or -1 when there is nothing to take
// back or the file could not be written.
int TakeBackFromRecycleBin();
