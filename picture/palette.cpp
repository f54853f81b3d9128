/*
 * Numbers colours in order of arrival by hashing each 24-bit key and probing onward, leaving the
 * last answer for IndexOf to reuse.
 */
#include "picture/palette.h"

void Palette::Clear() {
    m_keys.fill(EMPTY);
    m_nCount = 0;
    m_lastKey = EMPTY;
    m_lastIndex = 0;
}

int Palette::Find(uint32_t key) {
    uint32_t slot = (key * 2654435761u) >> 22;  // the top 10 bits of a Fibonacci hash
    // Ends because at most 256 of the 1024 slots fill, and no 24-bit key equals EMPTY.
    while (m_keys[slot] != key && m_keys[slot] != EMPTY) {
        slot = (slot + 1) & (SLOTS - 1);
    }
    if (m_keys[slot] == EMPTY) {
        if (m_nCount == MAX_COLOURS) {
            return -1;
        }
        m_keys[slot] = key;
        m_values[slot] = BYTE(m_nCount);
        m_colours[size_t(m_nCount)] = {BYTE(key >> 16), BYTE(key >> 8), BYTE(key)};
        ++m_nCount;
    }
    m_lastKey = key;
    m_lastIndex = m_values[slot];
    return m_lastIndex;
}

int BitDepthFor(int colours) {
    if (colours <= 2) {
        return 1;
    }
    if (colours <= 4) {
        return 2;
    }
    // Five colours already take 4 bits, since PNG has no depth of 3.
    return colours <= 16 ? 4 : 8;
}
