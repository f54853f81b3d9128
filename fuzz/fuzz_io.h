// What the fuzz targets share: a broken invariant aborts (libFuzzer reports it as a finding),
// and a map is read from and stored into bytes through the archive, as Open and Save do.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "archive.h"
#include "file.h"
#include "grid_map.h"

inline void Require(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

inline void LoadMapBytes(CGridMap& grid, std::vector<BYTE> bytes) {
    CMemFile file(std::move(bytes));
    CArchive ar(&file, CArchive::load);
    grid.Serialize(ar);
}

inline std::vector<BYTE> StoreMapBytes(CGridMap& grid) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    grid.Serialize(ar);
    return file.Data();
}
