// Reads a whole file or a folder's names, for tests that compare what the program wrote.
#pragma once

#include <string>
#include <vector>

#include "platform/core/types.h"

// Every byte of the file; throws std::runtime_error when it cannot be read.
std::vector<BYTE> ReadFileBytes(const std::string& path);

// Writes the bytes as the whole file; throws std::runtime_error when it cannot.
void WriteFileBytes(const std::string& path, const std::vector<BYTE>& bytes);

// The names in the folder, sorted.
std::vector<std::string> DirectoryEntries(const std::string& dir);
