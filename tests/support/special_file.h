// Things a save may be pointed at that are no regular file, made for a test: a pipe (with or
// without a reader, which the test opens), a device, a symbolic link to a device, a folder.
#pragma once

#include <ostream>
#include <string>

enum class SpecialFile { PipeWithReader, PipeWithoutReader, Device, LinkToDevice, Directory };

// The case names of a table of them.
const char* NameOf(SpecialFile kind);
inline void PrintTo(SpecialFile kind, std::ostream* os) {
    *os << NameOf(kind);
}

// Makes it as dir/name and returns its path: /dev/full for the device, which refuses every
// byte; the link points at /dev/null, which takes them.
std::string MakeSpecialFile(SpecialFile kind, const std::string& dir, const std::string& name);
