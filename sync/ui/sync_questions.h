// The questions a synchronisation asks in the middle of a run, over the frame with the console
// out of their way.
#pragma once

#include <string>

// The question before a run deletes most of the records paired with the handheld: true for
// Yes (delete them here too); No, the default button, keeps them.
bool AskDeleteRecordsGoneFromHandheld(const std::string& question);
// The text of a string-table id of the synchronisation.
std::string LoadSyncText(int id);
