/*
 * Creates a save target of the chosen kind and returns the path to open; both pipe kinds make the
 * same FIFO, as a reader is not opened here.
 */
#include "tests/support/special_file.h"

#include <sys/stat.h>

#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

const char* NameOf(SpecialFile kind) {
    switch (kind) {
        case SpecialFile::PipeWithReader:
            return "PipeWithReader";
        case SpecialFile::PipeWithoutReader:
            return "PipeWithoutReader";
        case SpecialFile::Device:
            return "Device";
        case SpecialFile::LinkToDevice:
            return "LinkToDevice";
        case SpecialFile::Directory:
            return "Directory";
    }
    return "";
}

std::string MakeSpecialFile(SpecialFile kind, const std::string& dir, const std::string& name) {
    const std::string path = (fs::path(dir) / name).string();
    switch (kind) {
        case SpecialFile::PipeWithReader:
        case SpecialFile::PipeWithoutReader:
            if (::mkfifo(path.c_str(), 0644) != 0) {
                throw std::runtime_error("cannot make the pipe " + path);
            }
            return path;
        case SpecialFile::Device:
            // Nothing is created and name goes unused. The path lies outside dir, so a caller must
            // not clean it up as its own.
            return "/dev/full";
        case SpecialFile::LinkToDevice:
            // A failure here throws filesystem_error, which is also a runtime_error, as for the
            // pipe.
            fs::create_symlink("/dev/null", path);
            return path;
        case SpecialFile::Directory:
            fs::create_directory(path);
            return path;
    }
    return path;
}
