#include "map/text_map.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "map/cell_sizes.h"
#include "platform/core/archive.h"
#include "wave/cell_codes.h"

namespace {

constexpr size_t BLOCK = 64 * 1024;
// A header line longer than this is not one of the four.
constexpr size_t MAX_HEADER_LINE = 64;

[[noreturn]] void Refuse() {
    throw CArchiveException(CArchiveException::generic);
}

// The bytes of the archive, read in blocks and looked at ahead of where the reading is.
class TextSource {
public:
    explicit TextSource(CArchive& ar) : m_ar(ar) {}

    // The next bytes: at least n of them, fewer only when the text ends first; *pAvailable
    // tells how many there are.
    const BYTE* Peek(size_t n, size_t* pAvailable) {
        if (m_end - m_pos < n && !m_bEnded) {
            m_buffer.resize(std::max(m_buffer.size(), std::max(n, BLOCK)));
            std::memmove(m_buffer.data(), m_buffer.data() + m_pos, m_end - m_pos);
            m_end -= m_pos;
            m_pos = 0;
            while (m_end < n && !m_bEnded) {
                const size_t wanted = m_buffer.size() - m_end;
                const size_t got = m_ar.Read(m_buffer.data() + m_end, UINT(wanted));
                m_end += got;
                m_bEnded = got < wanted;
            }
        }
        *pAvailable = m_end - m_pos;
        return m_buffer.data() + m_pos;
    }
    void Skip(size_t n) { m_pos += n; }

private:
    CArchive& m_ar;
    std::vector<BYTE> m_buffer;
    size_t m_pos = 0;
    size_t m_end = 0;
    bool m_bEnded = false;
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The next line without its line end ("\n" or "\r\n"); refused when it has no line end or
// more than MAX_HEADER_LINE characters.
std::string HeaderLine(TextSource& source) {
    size_t available = 0;
    const BYTE* p = source.Peek(MAX_HEADER_LINE + 2, &available);
    const BYTE* newline =
        static_cast<const BYTE*>(std::memchr(p, '\n', std::min(available, MAX_HEADER_LINE + 2)));
    if (newline == nullptr) {
        Refuse();
    }
    size_t length = size_t(newline - p);
    source.Skip(length + 1);
    if (length > 0 && p[length - 1] == '\r') {
        --length;
    }
    if (length > MAX_HEADER_LINE) {
        Refuse();
    }
    return std::string(reinterpret_cast<const char*>(p), length);
}

// The value of a header line "key value": the key, blanks, one word, maybe blanks after it.
std::string Value(const std::string& line, const char* key) {
    const size_t keyLength = std::strlen(key);
    if (line.compare(0, keyLength, key) != 0 || line.size() == keyLength ||
        !IsBlank(line[keyLength])) {
        Refuse();
    }
    const size_t begin = line.find_first_not_of(" \t", keyLength);
    if (begin == std::string::npos) {
        Refuse();
    }
    const size_t end = line.find_first_of(" \t", begin);
    if (end != std::string::npos && line.find_first_not_of(" \t", end) != std::string::npos) {
        Refuse();
    }
    return line.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

// A side of the grid: decimal digits, 1 to TEXT_MAP_MAX_SIDE. A longer number is refused as
// soon as it passes the bound, before it could overflow.
int Side(const std::string& text) {
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            Refuse();
        }
        value = value * 10 + (c - '0');
        if (value > TEXT_MAP_MAX_SIDE) {
            Refuse();
        }
    }
    if (value < 1) {
        Refuse();
    }
    return value;
}

// Turns the characters of one grid row into cell codes; false when a line end is among them.
bool ConvertRow(const BYTE* text, int width, BYTE* out) {
    bool lineEnd = false;
    for (int x = 0; x < width; ++x) {
        const BYTE c = text[x];
        const bool passable = (c == '.') | (c == 'G') | (c == 'S');
        out[x] = passable ? CELL_FREE : CELL_WALL;
        lineEnd |= (c == '\n') | (c == '\r');
    }
    return !lineEnd;
}

// Reads one grid row of the width and its line end into out; the last row may end the text.
void ReadRow(TextSource& source, int width, bool bLast, BYTE* out) {
    size_t available = 0;
    const BYTE* p = source.Peek(size_t(width) + 2, &available);
    if (available < size_t(width) || !ConvertRow(p, width, out)) {
        Refuse();
    }
    size_t used = size_t(width);
    if (available == used) {
        if (!bLast) {
            Refuse();
        }
    } else if (p[used] == '\n') {
        used += 1;
    } else if (p[used] == '\r' && available > used + 1 && p[used + 1] == '\n') {
        used += 2;
    } else {
        Refuse();
    }
    source.Skip(used);
}

// After the last row nothing but line ends.
void ExpectOnlyLineEnds(TextSource& source) {
    for (;;) {
        size_t available = 0;
        const BYTE* p = source.Peek(BLOCK, &available);
        if (available == 0) {
            return;
        }
        for (size_t i = 0; i < available; ++i) {
            if (p[i] != '\n' && p[i] != '\r') {
                Refuse();
            }
        }
        source.Skip(available);
    }
}

}  // namespace

int TextMapPitch(int cols, int rows) {
    const long long longer = std::max(cols, rows);
    int pitch = 1;
    for (const int size : CELL_SIZES) {
        if (longer * size <= TEXT_MAP_PICTURE_SIDE) {
            pitch = std::max(pitch, size);
        }
    }
    return pitch;
}

int TextMapGap(int pitch) {
    return pitch >= 4 ? 1 : 0;
}

TextMap ReadTextMap(CArchive& ar) {
    TextSource source(ar);
    // The tag has been taken: the first line goes on after "type".
    if (Value("type" + HeaderLine(source), "type") != "octile") {
        Refuse();
    }
    const int height = Side(Value(HeaderLine(source), "height"));
    const int width = Side(Value(HeaderLine(source), "width"));
    const std::string mapLine = HeaderLine(source);
    if (mapLine.compare(0, 3, "map") != 0 ||
        mapLine.find_first_not_of(" \t", 3) != std::string::npos) {
        Refuse();
    }

    TextMap map;
    map.cols = width + 2;
    map.rows = height + 2;
    const size_t cols = size_t(map.cols);
    const size_t cells = cols * size_t(map.rows);
    map.cells.reset(new BYTE[cells]);
    BYTE* out = map.cells.get();
    std::memset(out, CELL_WALL, cols);
    std::memset(out + cells - cols, CELL_WALL, cols);
    for (int y = 0; y < height; ++y) {
        BYTE* row = out + size_t(y + 1) * cols;
        row[0] = CELL_WALL;
        row[cols - 1] = CELL_WALL;
        ReadRow(source, width, y + 1 == height, row + 1);
    }
    ExpectOnlyLineEnds(source);

    // The end on the first passable cell in row order, the start on the last.
    BYTE* first = std::find(out, out + cells, CELL_FREE);
    const auto last = std::find(std::make_reverse_iterator(out + cells),
                                std::make_reverse_iterator(out), CELL_FREE);
    if (first == out + cells || &*last == first) {
        Refuse();
    }
    const size_t endIndex = size_t(first - out);
    const size_t startIndex = size_t(&*last - out);
    out[endIndex] = CELL_END;
    out[startIndex] = CELL_START;
    map.end = POINT{LONG(endIndex % cols), LONG(endIndex / cols)};
    map.start = POINT{LONG(startIndex % cols), LONG(startIndex / cols)};
    map.pitch = TextMapPitch(map.cols, map.rows);
    map.gap = TextMapGap(map.pitch);
    return map;
}
