/*
 * Times writing and reading one large map file through the archive classes and through plain
 * stdio, so that the cost of the former can be set against the least the latter needs.
 * RegisterFileBenchmarks first runs the writers and readers once and compares their bytes and
 * maps; a mismatch or a file error goes to the summary and nothing is registered. Only then does
 * it hand the bodies to Google Benchmark, and the ratios and the table are worked out later from
 * the recorded times.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/comparisons.h"
#include "grid/grid.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "tests/map_files/map_file.h"
#include "wave/cell_codes.h"

namespace {

// The largest map file the reader accepts: 4096 x 4096 cells of 1 pixel, no gaps.
constexpr int SIDE = 4096;

// A map of that size with walls, free cells and wave numbers spread over it.
std::shared_ptr<CGrid> MakeSource() {
    auto grid = std::make_shared<CGrid>();
    grid->Init(SIDE, SIDE, 1, 1, 0, 0);
    for (int y = 1; y < SIDE - 1; ++y) {
        for (int x = 1; x < SIDE - 1; ++x) {
            // A fixed formula, so each run writes the same bytes. At (3, 1) v is 21 + 13 + 2 = 36:
            // not a multiple of 5, but one of 3, so the cell gets wave 1 + 36 % MAX_WAVE. Waves
            // stay within 1 to MAX_WAVE.
            const unsigned v = unsigned(x) * 7u + unsigned(y) * 13u + unsigned(x ^ y);
            grid->m_pCells[size_t(y) * SIDE + x] = v % 5 == 0   ? CELL_WALL
                                                   : v % 3 == 0 ? BYTE(1 + v % MAX_WAVE)
                                                                : CELL_FREE;
        }
    }
    grid->m_ptEnd = POINT{1, 1};
    grid->m_ptStart = POINT{SIDE - 2, SIDE - 2};
    grid->m_pCells[SIDE + 1] = CELL_END;
    grid->m_pCells[size_t(SIDE - 2) * SIDE + SIDE - 2] = CELL_START;
    // Comes after the last cell is set, since SameMap compares the pixels as well as the cells.
    grid->UpdateBitmap();
    return grid;
}

// A file that cannot be opened gives no bytes, which the caller's comparison then reports as a
// mismatch.
std::vector<BYTE> Slurp(const std::string& path) {
    std::vector<BYTE> bytes;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        BYTE chunk[65536];
        size_t n;
        while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
            bytes.insert(bytes.end(), chunk, chunk + n);
        }
        std::fclose(f);
    }
    return bytes;
}

// The sizes are compared first: both memcmp calls take their length from a and must not run past
// the buffers of a smaller b.
bool SameMap(const CGrid& a, const CGrid& b) {
    return a.m_nCols == b.m_nCols && a.m_nRows == b.m_nRows && a.m_nCellWidth == b.m_nCellWidth &&
           a.m_nCellHeight == b.m_nCellHeight && a.m_nBorderX == b.m_nBorderX &&
           a.m_nBorderY == b.m_nBorderY && a.m_ptEnd.x == b.m_ptEnd.x &&
           a.m_ptEnd.y == b.m_ptEnd.y && a.m_ptStart.x == b.m_ptStart.x &&
           a.m_ptStart.y == b.m_ptStart.y &&
           std::memcmp(a.m_pCells, b.m_pCells, size_t(a.m_nCols) * a.m_nRows) == 0 &&
           std::memcmp(a.m_pBits, b.m_pBits, size_t(a.m_nBitmapWidth) * a.m_nBitmapHeight) == 0;
}

void WriteArchiveFile(CGrid& grid, const std::string& path) {
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
    CArchive ar(&file, CArchive::store);
    grid.Serialize(ar);
    file.Close();
}

void WriteArchiveMemory(CGrid& grid, const std::string& path) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    grid.Serialize(ar);
    WriteWholeFile(path, file.Data());
}

void ReadArchiveFile(CGrid& grid, const std::string& path) {
    CFile file(path, CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    grid.Serialize(ar);
}

bool WritePlain(const std::vector<BYTE>& bytes, const std::string& path, bool sync) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (sync) {
        // fflush hands stdio's buffer to the system before fsync puts it on the disk; the other
        // way round the tail could miss the sync. ok stands last so that a short write does not
        // skip the sync.
        ok = std::fflush(f) == 0 && ::fsync(::fileno(f)) == 0 && ok;
    }
    // fclose comes first in the test so that the file is closed even after a failure; it may also
    // write the last buffered bytes, so its own result counts.
    return std::fclose(f) == 0 && ok;
}

// Reads the whole file into memory of its own, as a reader of the file would.
std::unique_ptr<BYTE[]> ReadPlain(const std::string& path, size_t size, size_t& got) {
    // The memory is new on each call and not zeroed, so the time includes getting it but no
    // needless fill. Only the first got bytes hold data.
    std::unique_ptr<BYTE[]> buffer(new BYTE[size]);
    got = 0;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        got = std::fread(buffer.get(), 1, size, f);
        std::fclose(f);
    }
    return buffer;
}

// The least a reader that builds a map pays beyond fread: the cells read into memory of their
// own, then the old cells and picture given up and a picture of the same size filled from the
// cells, the new ones kept until the next read.
class FreshCopy {
public:
    // Here size is that of the cells alone; the 40 bytes of header before them are read apart.
    void Read(const std::string& path, size_t size) {
        std::unique_ptr<BYTE[]> cells(new BYTE[size]);
        if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
            BYTE header[40];
            const bool ok = std::fread(header, 1, sizeof header, f) == sizeof header &&
                            std::fread(cells.get(), 1, size, f) == size;
            std::fclose(f);
            benchmark::DoNotOptimize(ok);
        }
        // Both old buffers go before the new picture is allocated. With 16 MiB each, the old pair
        // and the new cells make 48 MiB at the peak; keeping the old pair longer would make it 64.
        m_cells.reset();
        m_picture.reset();
        m_picture.reset(new BYTE[size]);
        std::memcpy(m_picture.get(), cells.get(), size);
        m_cells = std::move(cells);
    }

private:
    std::unique_ptr<BYTE[]> m_cells;
    std::unique_ptr<BYTE[]> m_picture;
};

template <class Body>
void Register(const std::string& name, Body body) {
    // The closure holds its own copy of body, because the benchmark runs after Register has
    // returned. Real time is used because waiting for the disk is not CPU time and would otherwise
    // not count.
    benchmark::RegisterBenchmark(name.c_str(), [body](benchmark::State& st) {
        for (auto _ : st) {
            body();
            benchmark::ClobberMemory();
        }
    })->UseRealTime();
}

}  // namespace

// The maps and bytes are held by shared_ptr: the benchmarks and the table capture them and use
// them after this function has returned.
void RegisterFileBenchmarks(BenchSummary& summary, const std::string& directory) {
    const auto source = MakeSource();
    const auto target = std::make_shared<CGrid>();
    const auto bytes = std::make_shared<const std::vector<BYTE>>(MapFile(*source));
    const std::string fileA = directory + "/archive-file.map";
    const std::string fileB = directory + "/archive-memory.map";
    const std::string plain = directory + "/plain.map";
    const std::string synced = directory + "/plain-synced.map";
    // The readers have a file of their own, which no write benchmark touches, so they find it
    // whole whatever the order or filter of the run.
    const std::string input = directory + "/input.map";

    // Every writer gives the same bytes, and every reader gives the source's map back.
    try {
        WriteArchiveFile(*source, fileA);
        WriteArchiveMemory(*source, fileB);
        if (!WritePlain(*bytes, plain, false) || !WritePlain(*bytes, synced, true) ||
            !WritePlain(*bytes, input, false)) {
            summary.AddFailure("file: cannot write in " + directory);
            return;
        }
        for (const std::string& path : {fileA, fileB, plain, synced}) {
            if (Slurp(path) != *bytes) {
                summary.AddFailure("file: " + path + " does not hold the map's bytes");
                return;
            }
        }
        size_t got = 0;
        const auto buffer = ReadPlain(input, bytes->size(), got);
        if (got != bytes->size() || std::memcmp(buffer.get(), bytes->data(), got) != 0) {
            summary.AddFailure("file: fread does not give the file's bytes");
            return;
        }
        ReadArchiveFile(*target, input);
        if (!SameMap(*source, *target)) {
            summary.AddFailure("file: reading does not give the written map back");
            return;
        }
    } catch (const CFileException& e) {
        summary.AddFailure("file: " + e.m_strFileName + ": file error");
        return;
    } catch (const CArchiveException&) {
        summary.AddFailure("file: the map file was refused");
        return;
    }

    // The strings given to Register are used again in the ratios and the table below, which look
    // the times up by name; a renamed benchmark has to be renamed there too.
    Register("file/write/CArchive+CFile", [source, fileA] { WriteArchiveFile(*source, fileA); });
    Register("file/write/CArchive+CMemFile+WriteWholeFile",
             [source, fileB] { WriteArchiveMemory(*source, fileB); });
    Register("file/write/fwrite", [bytes, plain] { WritePlain(*bytes, plain, false); });
    Register("file/write/fwrite+fsync", [bytes, synced] { WritePlain(*bytes, synced, true); });
    Register("file/read/CArchive+CFile", [target, input] { ReadArchiveFile(*target, input); });
    Register("file/read/fread", [bytes, input] {
        size_t got = 0;
        const auto buffer = ReadPlain(input, bytes->size(), got);
        benchmark::DoNotOptimize(buffer.get());
    });

    const auto fresh = std::make_shared<FreshCopy>();
    Register("file/read/fread+fresh-picture",
             [fresh, input] { fresh->Read(input, size_t(SIDE) * SIDE); });

    using Goal = BenchSummary::Goal;
    // The goal is a bound on the quotient of the two times: 30 ms against 20 ms gives 1.5, within
    // 2. Lines with Goal::none are for information, and their 0 is no bound.
    summary.AddRatio("file write CFile / fwrite", "file/write/CArchive+CFile", "file/write/fwrite",
                     Goal::atMost, 2);
    summary.AddRatio("file write WriteWholeFile / fwrite+fsync",
                     "file/write/CArchive+CMemFile+WriteWholeFile", "file/write/fwrite+fsync",
                     Goal::atMost, 2);
    summary.AddRatio("file write WriteWholeFile / fwrite",
                     "file/write/CArchive+CMemFile+WriteWholeFile", "file/write/fwrite", Goal::none,
                     0);
    summary.AddRatio("file read CFile / fread", "file/read/CArchive+CFile", "file/read/fread",
                     Goal::none, 0);
    summary.AddRatio("file read fread+picture / fread", "file/read/fread+fresh-picture",
                     "file/read/fread", Goal::none, 0);
    // The archive's reader is held to the fread that also builds a picture, not to the bare one,
    // since it too has to leave a map with its picture behind.
    summary.AddRatio("file read CFile / fread+picture", "file/read/CArchive+CFile",
                     "file/read/fread+fresh-picture", Goal::atMost, 1.5);
    summary.AddTable([bytes](const BenchSummary& s, std::FILE* out) {
        std::fprintf(out, "Map file of %dx%d cells, %zu bytes (ms)\n", SIDE, SIDE, bytes->size());
        for (const char* name :
             {"file/write/CArchive+CFile", "file/write/CArchive+CMemFile+WriteWholeFile",
              "file/write/fwrite", "file/write/fwrite+fsync", "file/read/CArchive+CFile",
              "file/read/fread", "file/read/fread+fresh-picture"}) {
            // A filter may have left the benchmark out, and Nanoseconds would then give a negative
            // value. The factor 1e-6 turns nanoseconds into milliseconds: 12,500,000 ns prints as
            // 12.50.
            if (s.Ran({name})) {
                std::fprintf(out, "  %-45s %9.2f ms\n", name, s.Nanoseconds(name) * 1e-6);
            } else {
                std::fprintf(out, "  %-45s   not run\n", name);
            }
        }
    });
}
