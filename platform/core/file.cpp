#include "platform/core/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "platform/core/large_block.h"
#include "platform/core/made_name.h"
#include "platform/core/memory_exception.h"
#include "platform/core/signals_held.h"

namespace {

CFileException::Cause CauseOf(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return CFileException::fileNotFound;
        case EACCES:
        case EPERM:
        case EROFS:
            return CFileException::accessDenied;
        case ENOSPC:
        case EDQUOT:
            return CFileException::diskFull;
        case EFBIG:
            return CFileException::tooLarge;
        default:
            return CFileException::genericException;
    }
}

[[noreturn]] void ThrowLastError(const std::string& fileName) {
    ThrowFileError(errno, fileName);
}

// Writes every byte to the descriptor, retrying short writes.
bool WriteAll(int fd, const BYTE* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

READERPAUSE s_readerPause;

void PauseForReader() {
    if (s_readerPause) {
        s_readerPause(READER_POLL_MS);
    } else {
        ::usleep(READER_POLL_MS * 1000);
    }
}

// Writes the data straight into a file that cannot be replaced by renaming (a device, a pipe).
// The open does not block: a pipe with no reader is tried again until the wait is over.
void WriteInPlace(const std::string& fileName, const std::vector<BYTE>& data) {
    int fd = -1;
    for (DWORD waited = 0;; waited += READER_POLL_MS) {
        fd = ::open(fileName.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0 || errno != ENXIO) {
            break;
        }
        if (waited >= READER_WAIT_MS) {
            throw CFileException(CFileException::noReader, fileName);
        }
        PauseForReader();
    }
    if (fd < 0) {
        ThrowLastError(fileName);
    }
    // Once open, the writes wait for the reader as writes to a pipe do.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    const bool written = WriteAll(fd, data.data(), data.size());
    const int error = errno;
    if (::close(fd) != 0 || !written) {
        throw CFileException(CauseOf(written ? errno : error), fileName);
    }
}

// The directory that holds the file, "." for a bare name.
std::string DirectoryOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Writes the directory's entries out to disk. A file system that cannot sync a directory
// (EINVAL) keeps its entries as it keeps them; that is no failure of the save.
bool SyncDirectory(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}

}  // namespace

void ThrowFileError(int error, const std::string& fileName) {
    throw CFileException(CauseOf(error), fileName);
}

CFile::CFile(const std::string& fileName, UINT openFlags) : m_strFileName(fileName) {
    m_pStream = std::fopen(fileName.c_str(), (openFlags & modeWrite) ? "wb" : "rb");
    if (m_pStream == nullptr) {
        ThrowLastError(fileName);
    }
}

CFile::~CFile() {
    if (m_pStream != nullptr) {
        std::fclose(m_pStream);
    }
}

UINT CFile::Read(void* buffer, UINT count) {
    const size_t n = std::fread(buffer, 1, count, m_pStream);
    if (n < count && std::ferror(m_pStream)) {
        ThrowLastError(m_strFileName);
    }
    return static_cast<UINT>(n);
}

OwnedBytes CFile::ReadOwned(size_t count, size_t& got) {
    OwnedBytes block(new (std::nothrow) BYTE[count]);
    if (block == nullptr) {
        AfxThrowMemoryException();
    }
    // Every byte is written before use (read here, or filled by the reader), page by page.
    AdviseLargeBlock(block.get(), count);
    got = Read(block.get(), UINT(count));
    return block;
}

void CFile::Write(const void* buffer, UINT count) {
    if (std::fwrite(buffer, 1, count, m_pStream) != count) {
        ThrowLastError(m_strFileName);
    }
}

void CFile::Close() {
    if (m_pStream == nullptr) {
        return;
    }
    const bool failed = std::fflush(m_pStream) != 0 || std::ferror(m_pStream);
    const int error = errno;
    std::fclose(m_pStream);
    m_pStream = nullptr;
    if (failed) {
        throw CFileException(CauseOf(error), m_strFileName);
    }
}

UINT CMemFile::Read(void* buffer, UINT count) {
    const size_t n = std::min<size_t>(count, m_data.size() - m_nPosition);
    // An empty block has no storage at all, and memcpy must not be given a null source.
    if (n == 0) {
        return 0;
    }
    std::memcpy(buffer, m_data.data() + m_nPosition, n);
    m_nPosition += n;
    return static_cast<UINT>(n);
}

void CMemFile::Write(const void* buffer, UINT count) {
    const auto* bytes = static_cast<const BYTE*>(buffer);
    m_data.insert(m_data.end(), bytes, bytes + count);
}

void WriteWholeFile(const std::string& fileName, const std::vector<BYTE>& data) {
    struct stat old {};
    const bool exists = ::stat(fileName.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) {
        throw CFileException(CFileException::notRegularFile, fileName);
    }
    // An existing file is replaced where it lies (through a symbolic link, the linked file)
    // and keeps its permissions; a file that may not be written is refused as opening it would.
    std::string target = fileName;
    if (exists) {
        if (::access(fileName.c_str(), W_OK) != 0) {
            ThrowLastError(fileName);
        }
        if (char* real = ::realpath(fileName.c_str(), nullptr)) {
            target = real;
            std::free(real);
        }
    }
    // The temporary file has a short name of its own in the target's directory, so that it
    // fits whatever the length of the target's name.
    const std::string directory = DirectoryOf(target);
    std::string temp = directory + "/.korvel-XXXXXX";
    // Made and held at once: SIGINT or SIGTERM from now on removes it before the process ends.
    MadeName held;
    int fd = -1;
    {
        const SignalsHeld signalsHeld;
        fd = ::mkstemp(temp.data());
        if (fd >= 0) {
            held.Hold(temp, MadeName::file);
        }
    }
    if (fd < 0) {
        ThrowLastError(fileName);
    }
    // mkstemp makes the file private and the process's own. The old file's owner and group are
    // given back where the process may (root for the owner, a member for the group), and its
    // permissions without setuid, setgid and sticky bits; a new file gets a new file's.
    mode_t mode = old.st_mode & 0777;
    if (exists) {
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
            [[maybe_unused]] const int ignored = ::fchown(fd, uid_t(-1), old.st_gid);
        }
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);
    const bool written = WriteAll(fd, data.data(), data.size()) && ::fsync(fd) == 0;
    const int error = errno;
    if (::close(fd) != 0 || !written || ::rename(temp.c_str(), target.c_str()) != 0) {
        const int cause = written ? errno : error;
        ::unlink(temp.c_str());
        throw CFileException(CauseOf(cause), fileName);
    }
    // The temporary name is the target's now.
    held.Release();
    // The rename itself reaches the disk only with the directory.
    if (!SyncDirectory(directory)) {
        ThrowLastError(fileName);
    }
}

void WriteNewFile(const std::string& fileName, const std::vector<BYTE>& data) {
    const int fd = ::open(fileName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        ThrowLastError(fileName);
    }
    const bool written = WriteAll(fd, data.data(), data.size());
    const int error = errno;
    if (::close(fd) != 0 || !written) {
        throw CFileException(CauseOf(written ? errno : error), fileName);
    }
}

void WriteFileOrDevice(const std::string& fileName, const std::vector<BYTE>& data) {
    struct stat target {};
    if (::stat(fileName.c_str(), &target) == 0 &&
        (S_ISFIFO(target.st_mode) || S_ISCHR(target.st_mode) || S_ISBLK(target.st_mode))) {
        WriteInPlace(fileName, data);
        return;
    }
    WriteWholeFile(fileName, data);
}

READERPAUSE SetReaderPause(READERPAUSE pause) {
    return std::exchange(s_readerPause, std::move(pause));
}

FileStamp StampOf(const std::string& fileName) {
    struct stat st {};
    if (::stat(fileName.c_str(), &st) != 0) {
        return FileStamp{};
    }
    return FileStamp{st.st_mtim.tv_sec, st.st_mtim.tv_nsec, st.st_size};
}
