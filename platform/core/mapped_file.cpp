/*
 * Maps a whole regular file once and serves reads from that memory. Read copies bytes out and
 * moves the position on, while ReadOwned can give the mapping itself away, which ends the reading.
 * The descriptor is closed at once, since a mapping outlives it.
 */
#include "platform/core/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

CMappedFile::CMappedFile(const std::string& fileName) : m_strName(fileName) {
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        ThrowFileError(errno, fileName);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw CFileException(CFileException::genericException, fileName);
    }
    m_nSize = size_t(st.st_size);
    // mmap refuses a length of zero, so an empty file keeps a null mapping.
    if (m_nSize > 0) {
        void* mapping = ::mmap(nullptr, m_nSize, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0);
        if (mapping == MAP_FAILED) {
            // Saved first, as close may change errno.
            const int error = errno;
            ::close(fd);
            ThrowFileError(error, fileName);
        }
        m_pMapping = static_cast<BYTE*>(mapping);
    }
    ::close(fd);
}

CMappedFile::~CMappedFile() {
    if (m_pMapping != nullptr) {
        ::munmap(m_pMapping, m_nSize);
    }
}

UINT CMappedFile::Read(void* buffer, UINT count) {
    if (m_pMapping == nullptr) {
        return 0;
    }
    // The position never passes the size, so the subtraction cannot wrap: with 10 bytes left, a
    // count of 16 reads 10.
    const size_t n = std::min<size_t>(count, m_nSize - m_nPosition);
    std::memcpy(buffer, m_pMapping + m_nPosition, n);
    m_nPosition += n;
    return UINT(n);
}

OwnedBytes CMappedFile::ReadOwned(size_t count, size_t& got) {
    if (m_pMapping == nullptr || m_nSize - m_nPosition < count) {
        return CFile::ReadOwned(count, got);
    }
    OwnedBytes block(m_pMapping + m_nPosition, BytesRelease(m_pMapping, m_nSize));
    // The block now owns the pages; the null keeps the destructor from unmapping them too.
    m_pMapping = nullptr;
    got = count;
    return block;
}

void CMappedFile::Write(const void*, UINT) {
    throw CFileException(CFileException::accessDenied, m_strName);
}
