// korvel-solve: reads a map file, runs the search with no window and no pause, and prints the
// result and the path. Optionally writes the map after the run and the picture of it.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "archive.h"
#include "file.h"
#include "grid_map.h"
#include "map_picture.h"
#include "png_encoder.h"

namespace {

constexpr int kExitRun = 0;
constexpr int kExitUsage = 1;
constexpr int kExitFile = 2;

struct Options {
    std::string mapPath;
    std::string outPath;
    std::string pngPath;
};

void PrintUsage() {
    std::fprintf(stderr, "usage: korvel-solve [-o OUT.map] [--png OUT.png] MAP.map\n");
}

bool ParseArguments(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "-o" || arg == "--png") && i + 1 < argc) {
            (arg == "-o" ? options.outPath : options.pngPath) = argv[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            return false;
        } else if (options.mapPath.empty()) {
            options.mapPath = arg;
        } else {
            return false;
        }
    }
    return !options.mapPath.empty();
}

const char* DescribeFileError(const CFileException& e) {
    switch (e.m_cause) {
        case CFileException::fileNotFound:
            return "file not found";
        case CFileException::accessDenied:
            return "access denied";
        case CFileException::diskFull:
            return "disk full";
        default:
            return "input/output error";
    }
}

// Reads the map as Open does: through the archive straight from the file, so only the bytes the
// map needs are read.
void LoadMap(CGridMap& grid, const std::string& path) {
    CFile file(path, CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    grid.Serialize(ar);
}

void StoreMap(CGridMap& grid, const std::string& path) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    grid.Serialize(ar);
    WriteWholeFile(path, file.Data());
}

// The picture the map window shows at scroll (0, 0), encoded in memory and written whole.
void StorePicture(const CGridMap& grid, const std::string& path) {
    std::vector<BYTE> png;
    if (!EncodePng(ComposePicture(grid), png)) {
        throw CFileException(CFileException::genericException, path);
    }
    WriteWholeFile(path, png);
}

void PrintResult(const CGridMap& grid) {
    std::printf("result: %d\npath:", grid.m_nPathLength);
    for (int i = 0; i < grid.m_nPathLength; ++i) {
        std::printf(" %d,%d", int(grid.m_path[i].x), int(grid.m_path[i].y));
    }
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseArguments(argc, argv, options)) {
        PrintUsage();
        return kExitUsage;
    }

    CGridMap grid;
    std::string current = options.mapPath;
    try {
        LoadMap(grid, options.mapPath);
        grid.FindPath();
        PrintResult(grid);
        if (!options.outPath.empty()) {
            current = options.outPath;
            StoreMap(grid, options.outPath);
        }
        if (!options.pngPath.empty()) {
            current = options.pngPath;
            StorePicture(grid, options.pngPath);
        }
    } catch (const CFileException& e) {
        std::fprintf(stderr, "korvel-solve: %s: %s\n", current.c_str(), DescribeFileError(e));
        return kExitFile;
    } catch (const CArchiveException&) {
        std::fprintf(stderr, "korvel-solve: %s: not a map file, or a damaged one\n",
                     current.c_str());
        return kExitFile;
    }
    return kExitRun;
}
