// Work over several files that a crash cut short, settled before anything reads the files as
// they stand: the repair tool runs this before its dump, so that a series delete, a folder's
// notes, a project's links or a delete into the bin that the crash cut reach the dump finished
// (or taken back, for a link pair) instead of half done. It opens the database as the main
// program does, whose last part settles the intent journal (links/settle_journal.h), and
// closes it again.
#pragma once

#include <string>

// 1 when the folder has no whole intent journal or it was settled (the journal is then gone); 0
// when it could not be: a data file is damaged (FindDamagedDataFiles), or the open or the settling
// failed. The journal is then kept. A failure that would end the program ends only the open.
int SettleUnfinishedWork(const std::string& folder);
