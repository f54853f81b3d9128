// Byte streams that an archive reads from and writes to: a file on disk and a block of memory.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/owned_bytes.h"
#include "platform/core/types.h"

// A failure of the file itself: it could not be opened, read or written.
class CFileException {
public:
    // notRegularFile: a save onto something that is no regular file (a pipe, a device, a
    // directory); noReader: a pipe that nothing read within the wait; tooLarge: a write past
    // the process's file size limit (whose signal, SIGXFSZ, the programs ignore).
    enum Cause {
        none,
        fileNotFound,
        accessDenied,
        diskFull,
        genericException,
        notRegularFile,
        noReader,
        tooLarge
    };
    CFileException(Cause cause, std::string fileName) : m_cause(cause), m_strFileName(fileName) {}
    Cause m_cause;
    std::string m_strFileName;
};

// Throws the CFileException that the system's error number means for the file.
[[noreturn]] void ThrowFileError(int error, const std::string& fileName);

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
    // The next count bytes as a block of memory of their own, with got telling how many of them
    // the file held (the rest not written); CMemoryException when there is no memory for them.
    virtual OwnedBytes ReadOwned(size_t count, size_t& got);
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
// too: a failure leaves any old file as it was, and so does SIGINT or SIGTERM (the temporary
// file is a MadeName). A symbolic link keeps pointing at the replaced
// file. The new file keeps the old one's permissions without the setuid, setgid and sticky
// bits, and its owner and group as far as the process may give them. Only a regular file or a
// new name is written: anything else (a pipe, a device, a directory, a link to one) is refused
// at once with notRegularFile. Throws CFileException.
void WriteWholeFile(const std::string& fileName, const std::vector<BYTE>& data);

// Writes data into a file that must not exist yet (in a folder of the writer's own), without
// waiting for the disk: a writer of many files brings them to the disk at once. Throws
// CFileException.
void WriteNewFile(const std::string& fileName, const std::vector<BYTE>& data);

// Writes data as a command-line tool writes its outputs: a pipe or a device (through a link
// too) directly, with no temporary file, opened without blocking; a pipe that nothing reads
// within READER_WAIT_MS fails with noReader. Anything else as WriteWholeFile writes it. Throws
// CFileException.
void WriteFileOrDevice(const std::string& fileName, const std::vector<BYTE>& data);

// How long WriteFileOrDevice waits for a pipe's reader, looking for one every READER_POLL_MS.
inline constexpr DWORD READER_WAIT_MS = 2000;
inline constexpr DWORD READER_POLL_MS = 20;

// What WriteFileOrDevice does between two looks for a pipe's reader: the thread sleeps for the
// time given, unless a pause of its own is set (a test's, which moves a clock of its own on).
using READERPAUSE = std::function<void(DWORD milliseconds)>;
// Sets the pause (empty: the thread's sleep) and returns the one it replaces.
READERPAUSE SetReaderPause(READERPAUSE pause);

// What tells one state of a file from another: its modification time and size. Equal stamps
// of a path mean the file was not written between them, as far as anyone can tell.
struct FileStamp {
    long long seconds = 0;
    long nanoseconds = 0;
    long long size = -1;  // -1: no file

    bool operator==(const FileStamp&) const = default;
};

// The file's stamp now, through a symbolic link; size -1 when there is no such file.
FileStamp StampOf(const std::string& fileName);
