/*
 * Integers are split and joined by shifts, so the bytes are the same whatever the machine's own
 * order, and blocks go straight to the CFile.
 */
#include "platform/core/archive.h"

CArchive& CArchive::operator<<(int value) {
    // Unsigned, so that negative values split cleanly: -2 is stored as FE FF FF FF.
    const auto u = static_cast<DWORD>(value);
    const BYTE bytes[4] = {BYTE(u), BYTE(u >> 8), BYTE(u >> 16), BYTE(u >> 24)};
    m_pFile->Write(bytes, 4);
    return *this;
}

CArchive& CArchive::operator>>(int& value) {
    BYTE bytes[4];
    // On a short read value keeps its old contents.
    if (m_pFile->Read(bytes, 4) < 4) {
        throw CArchiveException(CArchiveException::endOfFile);
    }
    value = static_cast<int>(DWORD(bytes[0]) | (DWORD(bytes[1]) << 8) | (DWORD(bytes[2]) << 16) |
                             (DWORD(bytes[3]) << 24));
    return *this;
}

void CArchive::Write(const void* buffer, UINT count) {
    m_pFile->Write(buffer, count);
}

UINT CArchive::Read(void* buffer, UINT count) {
    return m_pFile->Read(buffer, count);
}

OwnedBytes CArchive::ReadOwned(size_t count, size_t& got) {
    return m_pFile->ReadOwned(count, got);
}
