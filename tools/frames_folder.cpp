#include "tools/frames_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/core/file.h"
#include "tools/solve_outputs.h"
#include "tools/solve_texts.h"

namespace fs = std::filesystem;

namespace {

// A frame's name: four digits or more, then ".png".
bool IsFrameName(const std::string& name) {
    const size_t digits = name.size() >= 4 ? name.size() - 4 : 0;
    if (digits < 4 || name.compare(digits, 4, ".png") != 0) {
        return false;
    }
    for (size_t i = 0; i < digits; ++i) {
        if (name[i] < '0' || name[i] > '9') {
            return false;
        }
    }
    return true;
}

std::string FrameName(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "%04d.png", number);
    return name;
}

}  // namespace

FramesFolder::FramesFolder(const std::string& directory) : m_strDirectory(directory) {
    if (::mkdir(directory.c_str(), 0777) == 0) {
        m_bMade = true;
    } else if (errno != EEXIST) {
        const std::string fault = FolderFault(directory);
        throw FileFailure(directory,
                          !fault.empty()
                              ? fault
                              : SolveText(AFX_TEXT("KorvelSolve", "cannot make the folder: %1"),
                                          {std::strerror(errno)}));
    }
    std::error_code ec;
    if (!fs::is_directory(directory, ec)) {
        throw FileFailure(directory, SolveText(AFX_TEXT("KorvelSolve", "not a directory")));
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(directory, ec)) {
        const std::string name = entry.path().filename().string();
        if (!IsFrameName(name) || !entry.is_regular_file(ec) || entry.is_symlink(ec)) {
            throw FileFailure(
                directory,
                SolveText(AFX_TEXT("KorvelSolve", "holds %1, which is no frame"), {name}));
        }
    }
    if (ec) {
        throw FileFailure(directory,
                          SolveText(AFX_TEXT("KorvelSolve", "cannot be read: %1"), {ec.message()}));
    }
    std::string staging = directory + "/.korvel-frames-XXXXXX";
    if (::mkdtemp(staging.data()) == nullptr) {
        const std::string reason = std::strerror(errno);
        if (m_bMade) {
            ::rmdir(directory.c_str());
        }
        throw FileFailure(directory,
                          SolveText(AFX_TEXT("KorvelSolve", "cannot write into it: %1"), {reason}));
    }
    m_strStaging = staging;
}

FramesFolder::~FramesFolder() {
    std::error_code ec;
    if (!m_strStaging.empty()) {
        fs::remove_all(m_strStaging, ec);
        if (m_bMade) {
            ::rmdir(m_strDirectory.c_str());
        }
    }
}

void FramesFolder::Store(int number, const std::vector<BYTE>& png) const {
    const std::string path = m_strStaging + "/" + FrameName(number);
    try {
        WriteNewFile(path, png);
    } catch (const CFileException& e) {
        throw FileFailure(path, DescribeFault(path, e.m_cause));
    }
}

void FramesFolder::Commit() {
    // The frames were written without waiting for the disk, one by one; they are brought to it
    // all at once before any old frame goes.
    const int staging = ::open(m_strStaging.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (staging < 0 || ::syncfs(staging) != 0) {
        const std::string reason = std::strerror(errno);
        if (staging >= 0) {
            ::close(staging);
        }
        throw FileFailure(
            m_strDirectory,
            SolveText(AFX_TEXT("KorvelSolve", "cannot bring the frames to the disk: %1"),
                      {reason}));
    }
    ::close(staging);
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_strDirectory, ec)) {
        if (IsFrameName(entry.path().filename().string())) {
            fs::remove(entry.path(), ec);
            if (ec) {
                throw FileFailure(
                    entry.path().string(),
                    SolveText(AFX_TEXT("KorvelSolve", "cannot remove the old frame")));
            }
        }
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(m_strStaging, ec)) {
        fs::rename(entry.path(), fs::path(m_strDirectory) / entry.path().filename(), ec);
        if (ec) {
            throw FileFailure(m_strDirectory,
                              SolveText(AFX_TEXT("KorvelSolve", "cannot move the frames in: %1"),
                                        {ec.message()}));
        }
    }
    fs::remove(m_strStaging, ec);
    m_strStaging.clear();
    // The renames reach the disk with the folder.
    const int fd = ::open(m_strDirectory.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
