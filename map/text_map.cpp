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
constexpr size_t MAX_HEADER_LINE = TEXT_MAP_MAX_HEADER_LINE;

// The header's lines, counted from 1; the grid's rows follow them.
constexpr int TYPE_LINE = 1;
constexpr int HEIGHT_LINE = 2;
constexpr int WIDTH_LINE = 3;
constexpr int MAP_LINE = 4;

[[noreturn]] void Refuse(int line, const std::string& reason) {
    throw CArchiveException(CArchiveException::generic,
                            line > 0 ? "line " + std::to_string(line) + ": " + reason : reason);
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
std::string HeaderLine(TextSource& source, int line) {
    size_t available = 0;
    const BYTE* p = source.Peek(MAX_HEADER_LINE + 2, &available);
    const BYTE* newline =
        static_cast<const BYTE*>(std::memchr(p, '\n', std::min(available, MAX_HEADER_LINE + 2)));
    if (newline == nullptr && available < MAX_HEADER_LINE + 2) {
        Refuse(line, "the file ends inside the four header lines");
    }
    size_t length = newline == nullptr ? MAX_HEADER_LINE + 1 : size_t(newline - p);
    source.Skip(length + 1);
    if (length > 0 && p[length - 1] == '\r') {
        --length;
    }
    if (length > MAX_HEADER_LINE) {
        Refuse(line, "a header line longer than 64 characters");
    }
    return std::string(reinterpret_cast<const char*>(p), length);
}

// The value of a header line "key value": the key, blanks, one word, maybe blanks after it.
std::string Value(const std::string& line, int lineNumber, const char* key) {
    const size_t keyLength = std::strlen(key);
    if (line.compare(0, keyLength, key) != 0 ||
        (line.size() > keyLength && !IsBlank(line[keyLength]))) {
        Refuse(lineNumber, std::string("\"") + key + "\" expected here, not \"" + line + "\"");
    }
    const size_t begin = line.find_first_not_of(" \t", keyLength);
    if (begin == std::string::npos) {
        Refuse(lineNumber, std::string("\"") + key + "\" without its value");
    }
    const size_t end = line.find_first_of(" \t", begin);
    if (end != std::string::npos && line.find_first_not_of(" \t", end) != std::string::npos) {
        Refuse(lineNumber, std::string("more than one value after \"") + key + "\"");
    }
    return line.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

// A side of the grid: decimal digits, 1 to TEXT_MAP_MAX_SIDE. A longer number is refused as
// soon as it passes the bound, before it could overflow.
int Side(const std::string& text, int line, const char* key) {
    const std::string outOfRange = std::string("the ") + key + " must be a number from 1 to " +
                                   std::to_string(TEXT_MAP_MAX_SIDE) + ", not \"" + text + "\"";
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            Refuse(line, outOfRange);
        }
        value = value * 10 + (c - '0');
        if (value > TEXT_MAP_MAX_SIDE) {
            Refuse(line, outOfRange);
        }
    }
    if (value < 1) {
        Refuse(line, outOfRange);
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

// Reads grid row y (from 0) of the width and its line end into out; the last row may end the
// text.
void ReadRow(TextSource& source, int y, int width, int height, BYTE* out) {
    const int line = MAP_LINE + 1 + y;
    const std::string shorter = "a row shorter than the width, " + std::to_string(width);
    size_t available = 0;
    const BYTE* p = source.Peek(size_t(width) + 2, &available);
    if (available == 0) {
        Refuse(line, "the grid ends after " + std::to_string(y) + " of its " +
                         std::to_string(height) + " rows");
    }
    if (available < size_t(width) || !ConvertRow(p, width, out)) {
        Refuse(line, shorter);
    }
    size_t used = size_t(width);
    if (available == used) {
        if (y + 1 < height) {
            Refuse(line + 1, "the grid ends after " + std::to_string(y + 1) + " of its " +
                                 std::to_string(height) + " rows");
        }
    } else if (p[used] == '\n') {
        used += 1;
    } else if (p[used] == '\r' && available > used + 1 && p[used + 1] == '\n') {
        used += 2;
    } else if (p[used] == '\r') {
        Refuse(line, "a carriage return without a line feed");
    } else {
        Refuse(line, "a row longer than the width, " + std::to_string(width));
    }
    source.Skip(used);
}

// After the last row, at line, nothing but line ends ("\n", "\r\n" or a lone "\r"), and no more
// of them than the largest text map has lines: a text that goes on past that (an endless stream
// of empty lines) is refused as soon as it passes it.
void ExpectOnlyLineEnds(TextSource& source, int line, int height) {
    constexpr int LAST_LINE = MAP_LINE + TEXT_MAP_MAX_SIDE;
    bool afterReturn = false;
    for (;;) {
        size_t available = 0;
        const BYTE* p = source.Peek(BLOCK, &available);
        if (available == 0) {
            return;
        }
        for (size_t i = 0; i < available; ++i) {
            if (p[i] != '\n' && p[i] != '\r') {
                Refuse(line, "more rows than the height, " + std::to_string(height));
            }
            // The "\n" of a "\r\n" ends the line that its "\r" ended.
            if (p[i] == '\r' || !afterReturn) {
                if (line > LAST_LINE) {
                    Refuse(line, "more lines than the largest text map has, " +
                                     std::to_string(LAST_LINE));
                }
                ++line;
            }
            afterReturn = p[i] == '\r';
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
    const std::string type = Value("type" + HeaderLine(source, TYPE_LINE), TYPE_LINE, "type");
    if (type != "octile") {
        Refuse(TYPE_LINE, "the type is \"" + type + "\"; only \"octile\" maps are read");
    }
    const int height =
        Side(Value(HeaderLine(source, HEIGHT_LINE), HEIGHT_LINE, "height"), HEIGHT_LINE, "height");
    const int width =
        Side(Value(HeaderLine(source, WIDTH_LINE), WIDTH_LINE, "width"), WIDTH_LINE, "width");
    const std::string mapLine = HeaderLine(source, MAP_LINE);
    if (mapLine.compare(0, 3, "map") != 0 ||
        mapLine.find_first_not_of(" \t", 3) != std::string::npos) {
        Refuse(MAP_LINE, "\"map\" expected here, not \"" + mapLine + "\"");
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
        ReadRow(source, y, width, height, row + 1);
    }
    ExpectOnlyLineEnds(source, MAP_LINE + 1 + height, height);

    // The end on the first passable cell in row order, the start on the last.
    BYTE* first = std::find(out, out + cells, CELL_FREE);
    const auto last = std::find(std::make_reverse_iterator(out + cells),
                                std::make_reverse_iterator(out), CELL_FREE);
    if (first == out + cells || &*last == first) {
        Refuse(0, "fewer than two passable cells, so no place for both points");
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
