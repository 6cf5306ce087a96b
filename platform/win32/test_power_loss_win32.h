// The Windows backend's side of the test-only power loss (platform/test_power_loss.h): the file
// helpers tell it what they do while it is armed.
#pragma once

#include <string>
#include <vector>

#include "platform/file_io.h"

// Whether the variable was set when the process first asked (read once).
bool TestPowerLossArmed();

// Before a file is created or truncated, or a copy is made over it.
void PowerLossBeforeCreation(const std::string& name);
// After a file was opened (or created) under that name.
void PowerLossOpened(FileHandle handle, const std::string& name);
void PowerLossClosed(FileHandle handle);
// Before count bytes are written at the handle's file position.
void PowerLossBeforeWrite(FileHandle handle, std::int32_t count);
// After flushes of the files reached the disk: their writes last. A flush of the named file
// ends the process.
void PowerLossFlushed(const std::vector<FileHandle>& handles);
void PowerLossDeleted(const std::string& name);
void PowerLossRenamed(const std::string& from, const std::string& to);
