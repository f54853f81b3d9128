// korvel-floor-solve: the least a process can do to solve a map file with the wave engine, the
// floor korvel-solve is measured against. It maps the file (copy on write, so only the pages the
// search writes are copied), checks the wall ring, finds the pages that hold a code other than a
// free cell or a wall with one SSE2 minimum scan, frees the waves and stray points of those
// pages alone, runs the engine on the mapped cells and prints the same two lines as
// korvel-solve.
#include <emmintrin.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "wave/cell_codes.h"
#include "wave/wave.h"

namespace {

constexpr size_t HEADER_BYTES = 40;
constexpr size_t PAGE_BYTES = 4096;

int ReadInt(const BYTE* p) {
    return int(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
               std::uint32_t(p[3]) << 24);
}

bool RingIsWalled(const BYTE* cells, int cols, int rows) {
    for (int x = 0; x < cols; ++x) {
        if (cells[x] != CELL_WALL || cells[size_t(rows - 1) * cols + x] != CELL_WALL) {
            return false;
        }
    }
    for (int y = 0; y < rows; ++y) {
        if (cells[size_t(y) * cols] != CELL_WALL ||
            cells[size_t(y) * cols + cols - 1] != CELL_WALL) {
            return false;
        }
    }
    return true;
}

// The least code of the bytes, 16 at a time.
BYTE LeastCode(const BYTE* p, size_t n) {
    size_t i = 0;
    __m128i least = _mm_set1_epi8(char(0xFF));
    for (; i + 16 <= n; i += 16) {
        least = _mm_min_epu8(least, _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)));
    }
    alignas(16) BYTE lanes[16];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), least);
    BYTE code = *std::min_element(lanes, lanes + 16);
    for (; i < n; ++i) {
        code = std::min(code, p[i]);
    }
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: korvel-floor-solve MAP.map\n");
        return 1;
    }
    const int fd = ::open(argv[1], O_RDONLY);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || size_t(st.st_size) < HEADER_BYTES) {
        std::fprintf(stderr, "korvel-floor-solve: %s: cannot read\n", argv[1]);
        return 2;
    }
    const size_t size = size_t(st.st_size);
    auto* file =
        static_cast<BYTE*>(::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0));
    ::close(fd);
    if (file == MAP_FAILED) {
        std::fprintf(stderr, "korvel-floor-solve: %s: cannot map\n", argv[1]);
        return 2;
    }
    const int cols = ReadInt(file);
    const int rows = ReadInt(file + 4);
    const POINT end{ReadInt(file + 24), ReadInt(file + 28)};
    const POINT start{ReadInt(file + 32), ReadInt(file + 36)};
    BYTE* cells = file + HEADER_BYTES;
    const size_t count = size_t(cols) * rows;
    if (size - HEADER_BYTES < count || !RingIsWalled(cells, cols, rows)) {
        std::fprintf(stderr, "korvel-floor-solve: %s: not a whole map\n", argv[1]);
        return 2;
    }
    // The waves of an earlier run and any stray point become free cells; a page is written only
    // when its least code is below a free cell's.
    const size_t endIndex = size_t(end.y) * cols + end.x;
    const size_t startIndex = size_t(start.y) * cols + start.x;
    for (size_t first = 0; first < count;) {
        const size_t pageEnd = (size_t(cells + first) / PAGE_BYTES + 1) * PAGE_BYTES;
        const size_t last = std::min(count, pageEnd - size_t(cells));
        if (LeastCode(cells + first, last - first) < CELL_FREE) {
            for (size_t i = first; i < last; ++i) {
                if (cells[i] < CELL_FREE && i != endIndex && i != startIndex) {
                    cells[i] = CELL_FREE;
                }
            }
        }
        first = last;
    }

    CWave wave(cols, rows);
    POINT steps[MAX_WAVE];
    std::swap(wave.m_pMap, cells);
    const int result = wave.Run(steps, MAX_WAVE, start.x, start.y, end.x, end.y, nullptr, nullptr);
    std::swap(wave.m_pMap, cells);
    std::printf("result: %d\npath:", result);
    POINT at = start;
    for (int i = 0; i < result; ++i) {
        at.x += steps[i].x;
        at.y += steps[i].y;
        std::printf(" %d,%d", int(at.x), int(at.y));
    }
    std::printf("\n");
    return 0;
}
