// Profile (INI) files with the semantics of the Windows private-profile functions, under names
// of their own (windows.h maps WriteProfileString to WIN.INI): sections and keys compare
// without case, a missing file or key gives the default, values are trimmed and one pair of
// surrounding quotes is removed, structs are stored as hex with a checksum byte.
#pragma once

#include <cstddef>
#include <string>

std::string ReadProfileText(const std::string& file, const std::string& section,
                            const std::string& key, const std::string& fallback);
// The leading integer of the value (sign allowed); the default when the key is missing.
int ReadProfileInt(const std::string& file, const std::string& section, const std::string& key,
                   int fallback);
// Writes the value, creating file and section as needed. Returns false when it cannot write.
bool WriteProfileText(const std::string& file, const std::string& section, const std::string& key,
                      const std::string& value);
bool WriteProfileInt(const std::string& file, const std::string& section, const std::string& key,
                     int value);
bool DeleteProfileKey(const std::string& file, const std::string& section, const std::string& key);
bool DeleteProfileSection(const std::string& file, const std::string& section);
// True only when the key holds exactly size bytes and a matching checksum.
bool ReadProfileStruct(const std::string& file, const std::string& section, const std::string& key,
                       void* buffer, std::size_t size);
bool WriteProfileStruct(const std::string& file, const std::string& section, const std::string& key,
                        const void* buffer, std::size_t size);

// Keeps the file in memory after its first read: later reads of it are answered from memory,
// and it is read again after a write through these functions, or when its size or time of last
// change (looked at on each read, which opens nothing) shows that it was written otherwise. For
// the files read many times a run.
void KeepProfileInMemory(const std::string& file);

// WIN.INI of the system (the [intl] and [windows] sections). The POSIX backend reads the file
// named by SetSystemIniPath, so that tests can supply their own.
std::string ReadSystemIniString(const std::string& section, const std::string& key,
                                const std::string& fallback);
bool WriteSystemIniString(const std::string& section, const std::string& key,
                          const std::string& value);
void SetSystemIniPath(const std::string& path);
