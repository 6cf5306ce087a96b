// The profile files kept in memory (KeepProfileInMemory in platform/profile.h), shared by the
// two backends: a kept file is read whole once and answered from memory until it changes.
#pragma once

#include <cstddef>
#include <string>

// For a kept file: true, with *found telling whether the key exists and *value its trimmed
// value (quotes not yet removed). False for a file that is not kept: the backend reads it.
bool ReadKeptProfileValue(const std::string& file, const std::string& section,
                          const std::string& key, bool* found, std::string* value);
// Drops what is kept of the file (it was written): the next read reads it again.
void ForgetKeptProfile(const std::string& file);

// The line rules both backends read by: blanks around names and values do not count, a
// section line is "[name]" (anything after the "]" ignored), a key line is "key=value".
std::string TrimProfileText(const std::string& text);
// For a trimmed line: true and the section's trimmed name when it is a section line.
bool ProfileSectionName(const std::string& trimmedLine, std::string* name);
// For a trimmed line: true and its trimmed key and value when it holds a "=".
bool ProfileKeyAndValue(const std::string& trimmedLine, std::string* key, std::string* value);

// A struct stored as hex with a checksum byte (WriteProfileStruct): true, with the bytes in
// buffer, only when the value holds exactly size bytes and a matching checksum.
bool DecodeProfileStruct(const std::string& value, void* buffer, std::size_t size);

// The leading integer of a value (sign allowed), computed in 32 unsigned bits as the platform
// does: a number too long for an int wraps around instead of overflowing.
int ParseProfileInt(const std::string& value);
