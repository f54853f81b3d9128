// korvel-textbook-solve: the yardstick for korvel-solve as a whole process. It reads a map file
// with fread (ten little-endian integers, then the cells), runs the textbook breadth-first
// search with the engine's moves and prints the same two lines as korvel-solve.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "bench/textbook_search.h"
#include "wave/cell_codes.h"

namespace {

int ReadInt(const unsigned char* p) {
    return int(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
               std::uint32_t(p[3]) << 24);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: korvel-textbook-solve MAP.map\n");
        return 1;
    }
    std::FILE* file = std::fopen(argv[1], "rb");
    unsigned char header[40];
    if (file == nullptr || std::fread(header, 1, sizeof header, file) != sizeof header) {
        std::fprintf(stderr, "korvel-textbook-solve: %s: cannot read\n", argv[1]);
        return 2;
    }
    const int cols = ReadInt(header);
    const int rows = ReadInt(header + 4);
    const POINT end{ReadInt(header + 24), ReadInt(header + 28)};
    const POINT start{ReadInt(header + 32), ReadInt(header + 36)};
    std::vector<BYTE> cells(size_t(cols) * rows);
    if (std::fread(cells.data(), 1, cells.size(), file) != cells.size()) {
        std::fprintf(stderr, "korvel-textbook-solve: %s: cut short\n", argv[1]);
        return 2;
    }
    std::fclose(file);

    TextbookSearch search(cols, rows);
    const int result = search.Run(cells.data(), start, end, MAX_WAVE);
    std::printf("result: %d\npath:", result);
    if (result > 0) {
        for (const POINT& p : search.Path(cells.data(), start, result)) {
            std::printf(" %d,%d", int(p.x), int(p.y));
        }
    }
    std::printf("\n");
    return 0;
}
