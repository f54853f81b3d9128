// A regular file read through a private copy-on-write mapping of it, for a reader that holds
// what it read only while it runs (korvel-solve): the block it takes of the file stays the
// file's pages until it is written, so that reading it costs neither a copy nor fresh memory,
// and only the pages written are copied. Another program writing the file meanwhile may change
// the pages not yet written, and one that shortens it makes them unreadable: a program that
// keeps a map for long (the window) reads it through CFile.
#pragma once

#include <string>

#include "platform/core/file.h"

class CMappedFile : public CFile {
public:
    // Maps the regular file for reading or throws CFileException.
    explicit CMappedFile(const std::string& fileName);
    ~CMappedFile() override;

    UINT Read(void* buffer, UINT count) override;
    // Takes the mapping itself when it holds all count bytes, after which the file reads
    // nothing; else as CFile, memory of its own with the bytes there are.
    OwnedBytes ReadOwned(size_t count, size_t& got) override;
    // A mapped file is read only: throws CFileException.
    void Write(const void* buffer, UINT count) override;
    void Close() override {}

private:
    std::string m_strName;
    BYTE* m_pMapping = nullptr;  // null: an empty file, or the mapping was taken
    size_t m_nSize = 0;
    size_t m_nPosition = 0;
};
