// What the links, the record clipboard and the recycle bin ask of the windows: the messages of
// a refused link, and the frame's installation of the views' entry points into their hooks.
#pragma once

// Tells the user why StoreLinkPair refused a link (nothing for 1).
void ShowLinkStoreResult(int result);
