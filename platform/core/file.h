// Byte streams that an archive reads from and writes to: a file on disk and a block of memory.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/types.h"

// A failure of the file itself: it could not be opened, read or written.
class CFileException {
public:
    enum Cause { none, fileNotFound, accessDenied, diskFull, genericException };
    CFileException(Cause cause, std::string fileName) : m_cause(cause), m_strFileName(fileName) {}
    Cause m_cause;
    std::string m_strFileName;
};

class CFile {
public:
    enum OpenFlags { modeRead = 0x0, modeWrite = 0x1, modeCreate = 0x1000 };

    CFile() = default;
    // Opens the file or throws CFileException.
    CFile(const std::string& fileName, UINT openFlags);
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    virtual ~CFile();

    // Copies up to count bytes; returns how many, fewer only at the end of the file.
    virtual UINT Read(void* buffer, UINT count);
    // Writes all count bytes or throws CFileException.
    virtual void Write(const void* buffer, UINT count);
    // Writes out what is buffered and closes; throws CFileException when that fails.
    virtual void Close();

private:
    std::FILE* m_pStream = nullptr;
    std::string m_strFileName;
};

// A growable block of memory; reading starts at its beginning.
class CMemFile : public CFile {
public:
    CMemFile() = default;
    explicit CMemFile(std::vector<BYTE> data) : m_data(std::move(data)) {}

    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    void Close() override {}

    const std::vector<BYTE>& Data() const { return m_data; }

private:
    std::vector<BYTE> m_data;
    size_t m_nPosition = 0;
};

// Writes data to fileName through a temporary file beside it, which replaces the old file only
// once every byte is on disk, and then syncs the directory so that the replacement is on disk
// too: a failure leaves any old file as it was. A symbolic link keeps
// pointing at the replaced file; a device or pipe is written in place. Throws CFileException.
void WriteWholeFile(const std::string& fileName, const std::vector<BYTE>& data);
