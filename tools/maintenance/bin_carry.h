// The recycle bin across a repair. The rebuild makes the database's files anew, the bin
// "undo2.fl" among them; but a repair runs after every unclean exit, and what the user deleted on
// purpose must still be there to take back. Each bin record holds its item whole (texts, attached
// note, folder or group by name) and names nothing by position or id, so a bin that reads whole
// is put back unchanged. The dump keeps a copy beside the dump; the rebuild puts it in place at its
// end (from the copy, so a rebuild started again after a crash still finds it).
#pragma once

#include <string>

// The copy beside the dump, removed with the dump files.
constexpr char kBinCopyName[] = "undo2.dmp";

// Whether the bytes are whole bin records and nothing else: every record closed, not too long
// and of a known kind.
bool IsWholeBin(const std::string& bytes);

// Copies the folder's bin beside the dump. 1 when there is no bin, or it was copied; 0 when the
// bin cannot be read whole (no copy: the rebuild leaves the bin empty); -1 when the copy cannot
// be written.
int KeepBinForRebuild(const std::string& folder);
// Puts the copy (when there is one) in place of the folder's bin. 1, or -1 when it cannot be
// written.
int PutBackKeptBin(const std::string& folder);
