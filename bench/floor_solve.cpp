// korvel-floor-solve: the least a process can do to solve a map file with the wave engine, the
// floor korvel-solve is measured against. It maps the file (copy on write, so only the pages the
// search writes are copied), checks the wall ring, scans every cell for the waves of an earlier
// run, runs the engine on the mapped cells and prints the same two lines as korvel-solve.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <utility>

#include "wave/cell_codes.h"
#include "wave/wave.h"

namespace {

constexpr size_t HEADER_BYTES = 40;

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
    if (size - HEADER_BYTES < size_t(cols) * rows || !RingIsWalled(cells, cols, rows)) {
        std::fprintf(stderr, "korvel-floor-solve: %s: not a whole map\n", argv[1]);
        return 2;
    }
    // The waves of an earlier run become free cells; a page is written only where one is found.
    for (size_t i = 0, n = size_t(cols) * rows; i < n; ++i) {
        if (IsWaveCode(cells[i])) {
            cells[i] = CELL_FREE;
        }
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
