// Unique record ids of a database, kept in "unique.fl": an int32 counter (the next fresh id)
// followed by a stack of released ids with its top at the end; a stack entry of -1 has been
// taken back. Released ids are handed out again last in, first out, before the counter grows,
// so an item that is rewritten (deleted, then inserted) keeps its id.
// Ids start at 0; -1 stands for "no id" everywhere. The file is opened and closed around each
// operation, so nothing needs closing (but see UniqueIdsHeldOpen).
#pragma once

#include <cstdint>
#include <string>

constexpr std::int32_t kNoUniqueId = -1;

// Keeps the path and reads the stack top; creates the file holding the counter firstId when it
// is missing, and puts that counter into a file too short to hold one. A file that can be
// neither opened nor created, or not reopened after creation, is a fatal error. Returns 1.
int OpenUniqueIds(const std::string& path, std::int32_t firstId = 0);

// The next id: the most recently released one, else the counter (which then grows).
// Returns -1 when "unique.fl" cannot be opened, read or written; nothing is handed out then.
// Every caller must treat -1 as a failed insert and store nothing: an item stored with id -1
// would have no id.
std::int32_t AllocateUniqueId();

// Forces what the operations wrote to the disk (with safe flush on), which they leave to this
// call: a run's close calls it before it marks the clean exit. 1, or -1.
int FlushUniqueIds();

// Gives an id back for reuse. -1 (any negative id) is ignored and nothing is written, and so is a
// failure to open or write the file. Release an id only after its item is really gone.
void ReleaseUniqueId(std::int32_t id);

// While one lives, the operations read the file once, when the first of them needs it, and work
// on its words in memory instead of opening the file for each call: for work that hands out an
// id per record by the thousand (the repair's rebuild, which starts again from its dump when it
// is cut short). The words reach the file whole at Release (which the end of the holder calls
// when nobody did) and at FlushUniqueIds; what the file then holds is what the operations one
// by one would have left. A holder made while another lives does nothing.
class UniqueIdsHeldOpen {
 public:
  UniqueIdsHeldOpen();
  ~UniqueIdsHeldOpen();
  UniqueIdsHeldOpen(const UniqueIdsHeldOpen&) = delete;
  UniqueIdsHeldOpen& operator=(const UniqueIdsHeldOpen&) = delete;

  // Writes the words back and closes the file. 1, or -1 when they could not be written: the
  // ids handed out meanwhile are then not in the file.
  int Release();

 private:
  bool holding_;
};
