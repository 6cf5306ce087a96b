// The power-loss model of the POSIX backend's fault injector: while it is armed, every write
// that reaches a file keeps the bytes it replaced until the file is flushed; at the loss the
// unflushed writes are undone, newest first. Folder changes (creations, renames, deletions)
// count as lasting at once, as a journalling file system keeps them; so a file renamed before
// its data was flushed keeps its name and loses the data.
#pragma once

#include <sys/types.h>

#include <string>

// Called by the backend while power loss is armed (PowerLossArmed()).
void RememberWrite(int fd, off_t offset, std::size_t count);
void RememberCreation(const std::string& path);  // before a file is created or truncated
void ForgetFlushedFile(int fd);
void RenameUnflushed(const std::string& from, const std::string& to);
void ForgetDeletedFile(const std::string& path);
