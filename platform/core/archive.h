// The archive: a byte stream of 32-bit little-endian integers and raw blocks over a CFile,
// either storing or loading.
#pragma once

#include <string>
#include <utility>

#include "platform/core/file.h"
#include "platform/core/types.h"

class CArchiveException {
public:
    enum Cause { none, generic, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };
    explicit CArchiveException(Cause cause, std::string reason = {})
        : m_cause(cause), m_strReason(std::move(reason)) {}
    Cause m_cause;
    // What was wrong, for the user, with the line where the reader can tell it ("line 3: ...");
    // empty when nothing more can be said.
    std::string m_strReason;
};

class CArchive {
public:
    enum Mode { store = 0, load = 1 };

    CArchive(CFile* pFile, UINT nMode) : m_pFile(pFile), m_nMode(nMode) {}

    BOOL IsLoading() const { return m_nMode == load; }
    BOOL IsStoring() const { return m_nMode == store; }

    // Appends the four bytes of value, least significant first.
    CArchive& operator<<(int value);
    // Takes the next four bytes; throws CArchiveException(endOfFile) when fewer remain.
    CArchive& operator>>(int& value);

    // Appends the bytes unchanged.
    void Write(const void* buffer, UINT count);
    // Copies up to count bytes and returns how many; running out of bytes is not an error.
    UINT Read(void* buffer, UINT count);
    // The next count bytes as a block of their own, as the file gives them (CFile::ReadOwned);
    // got tells how many there were.
    OwnedBytes ReadOwned(size_t count, size_t& got);

private:
    CFile* m_pFile;
    UINT m_nMode;
};
