// The files written by a piece of work that must last whole, also across a power loss: while
// the work runs the backends name every file they write here, and the work flushes each of them
// before it counts as done (a journal is deleted only once what it guards is on the disk). A
// file closed meanwhile is flushed before its handle goes.
#pragma once

#include "platform/file_io.h"

// Starts remembering the files written (calls nest; the outermost end flushes).
void BeginWrittenFiles();
// Flushes every file written since the outermost begin that is still open and stops
// remembering; false when a flush failed. An inner end only counts down and answers true.
bool EndWrittenFiles();

// Called by the backends on every write, and before closing a handle (which is then flushed
// when it was written meanwhile).
void NoteWrittenFile(FileHandle handle);
void FlushWrittenFileBeforeClose(FileHandle handle);
