// Reads a whole file for tests that compare what the program wrote.
#pragma once

#include <string>
#include <vector>

#include "types.h"

// Every byte of the file; throws std::runtime_error when it cannot be read.
std::vector<BYTE> ReadFileBytes(const std::string& path);
