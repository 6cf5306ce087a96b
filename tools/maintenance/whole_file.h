// Whole files of the maintenance tools, read or written in one piece.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Reads the whole file (opened for reading and writing without sharing, so that no other
// program holds it). 1, or -1 when it cannot be opened or read whole.
int ReadWholeFileBytes(const std::string& path, std::vector<char>* bytes);
// Creates the file anew (an existing one is truncated) holding the bytes. 1, or -1.
int WriteNewFile(const std::string& path, const void* bytes, std::int32_t count);
