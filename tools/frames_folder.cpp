#include "tools/frames_folder.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/core/file.h"
#include "platform/core/signals_held.h"
#include "tools/solve_outputs.h"
#include "tools/solve_texts.h"

namespace fs = std::filesystem;

namespace {

// A frame's name: four digits or more, then ".png".
bool IsFrameName(const std::string& name) {
    // The length before the extension: 0001.png gives 4 and passes, 123.png gives 3 and fails. A
    // name under four characters gives 0 rather than wrapping round.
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

// The staging folders are named for the process that made them, so that a run tells a
// running one's from one that a run killed left behind.
constexpr char STAGING_PREFIX[] = ".korvel-frames-";

// The process whose staging folder the name is (".korvel-frames-PID-XXXXXX"), 0 for a name
// that is none.
pid_t StagingOwner(const std::string& name) {
    const size_t begin = std::strlen(STAGING_PREFIX);
    const size_t dash = name.find('-', begin);
    if (name.compare(0, begin, STAGING_PREFIX) != 0 || dash == std::string::npos || dash == begin ||
        dash - begin > 9 || name.size() != dash + 7 ||
        name.find_first_not_of("0123456789", begin) != dash) {
        return 0;
    }
    return pid_t(std::stol(name.substr(begin, dash - begin)));
}

// Whether the process has ended; this process has made no staging folder before it looks.
bool HasEnded(pid_t pid) {
    return pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH);
}

std::string FrameName(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "%04d.png", number);
    return name;
}

}  // namespace

FramesFolder::FramesFolder(const std::string& directory) : m_strDirectory(directory) {
    if (const std::string fault = LinkFault(directory); !fault.empty()) {
        throw FileFailure(directory, fault);
    }
    int made = -1;
    {
        const SignalsHeld signalsHeld;
        made = ::mkdir(directory.c_str(), 0777);
        if (made == 0) {
            m_made.Hold(directory, MadeName::emptyFolder);
        }
    }
    if (made == 0) {
        m_bMade = true;
    } else if (errno != EEXIST) {
        const std::string reason = std::strerror(errno);
        const std::string fault = FolderFault(directory);
        throw FileFailure(
            directory,
            !fault.empty()
                ? fault
                : SolveText(AFX_TEXT("KorvelSolve", "cannot make the folder: %1"), {reason}));
    }
    std::error_code ec;
    if (!fs::is_directory(directory, ec)) {
        throw FileFailure(directory, SolveText(AFX_TEXT("KorvelSolve", "not a directory")));
    }
    std::vector<fs::path> stale;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory, ec)) {
        const std::string name = entry.path().filename().string();
        const pid_t owner = StagingOwner(name);
        if (owner != 0 && entry.is_directory(ec) && !entry.is_symlink(ec)) {
            // Another run's: one that is still going keeps it, one that ended without clearing
            // it away (killed) leaves it to this one.
            if (HasEnded(owner)) {
                stale.push_back(entry.path());
            }
        } else if (!IsFrameName(name) || !entry.is_regular_file(ec) || entry.is_symlink(ec)) {
            throw FileFailure(
                directory,
                SolveText(AFX_TEXT("KorvelSolve", "holds %1, which is no frame"), {name}));
        }
    }
    if (ec) {
        throw FileFailure(directory,
                          SolveText(AFX_TEXT("KorvelSolve", "cannot be read: %1"), {ec.message()}));
    }
    for (const fs::path& folder : stale) {
        fs::remove_all(folder, ec);
    }
    std::string staging = directory + "/" + STAGING_PREFIX + std::to_string(::getpid()) + "-XXXXXX";
    const char* staged = nullptr;
    {
        const SignalsHeld signalsHeld;
        staged = ::mkdtemp(staging.data());
        if (staged != nullptr) {
            m_staging.Hold(staging, MadeName::folderOfFiles);
        }
    }
    if (staged == nullptr) {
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
    // The old frames go and the new ones come in whole: SIGINT and SIGTERM wait for the end.
    const SignalsHeld signalsHeld;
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
    m_staging.Release();
    m_made.Release();
    // The renames reach the disk with the folder.
    const int fd = ::open(m_strDirectory.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
