#include "tools/solve_outputs.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "map/map.h"
#include "map/map_drawing.h"
#include "map/map_picture.h"
#include "map/run_frames.h"
#include "map/run_gif.h"
#include "map/run_recorder.h"
#include "picture/png_encoder.h"
#include "picture/png_frame_encoder.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "tools/frames_folder.h"
#include "tools/solve_options.h"
#include "tools/solve_worksheet.h"

namespace {

bool IsDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

}  // namespace

std::string FolderFault(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos || slash == 0) {
        return "";
    }
    const std::string folder = path.substr(0, slash);
    if (IsDirectory(folder)) {
        return "";
    }
    return Exists(folder) ? folder + " is not a folder"
                          : "the folder " + folder + " does not exist";
}

// The file layer gives the kind of failure; a directory in place of a file reads as an
// input/output error there, and a missing folder as a missing file, so they are told apart here.
std::string DescribeFault(const std::string& path, CFileException::Cause cause) {
    if (IsDirectory(path)) {
        return "is a directory";
    }
    if (const std::string fault = FolderFault(path); !fault.empty()) {
        return fault;
    }
    switch (cause) {
        case CFileException::fileNotFound:
            return "file not found";
        case CFileException::accessDenied:
            return "access denied";
        case CFileException::diskFull:
            return "disk full";
        case CFileException::noReader:
            return "nothing reads the pipe";
        case CFileException::notRegularFile:
            return "not a regular file, a pipe or a device";
        default:
            return "input/output error";
    }
}

namespace {

// Standard input, read whole; a read error throws FileFailure.
std::vector<BYTE> ReadStandardInput(const std::string& path) {
    std::vector<BYTE> data;
    BYTE buffer[65536];
    size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) {
        data.insert(data.end(), buffer, buffer + count);
    }
    if (std::ferror(stdin)) {
        throw FileFailure(path, std::strerror(errno));
    }
    return data;
}

// A file, or with "-" standard output, whose errors show when it is flushed at the end.
void Write(const std::string& path, const std::vector<BYTE>& data) {
    if (path == STANDARD_STREAM) {
        std::fwrite(data.data(), 1, data.size(), stdout);
        return;
    }
    try {
        WriteFileOrDevice(path, data);
    } catch (const CFileException& e) {
        throw FileFailure(path, DescribeFault(path, e.m_cause));
    }
}

// The map before its run: the map after it with the waves taken back to free cells and no path.
std::unique_ptr<CGridMap> MapBefore(const CGridMap& map) {
    auto before = std::make_unique<CGridMap>();
    before->PutDrawing(TakeDrawing(map));
    return before;
}

void StorePng(const RgbImage& picture, const std::string& path) {
    std::vector<BYTE> png;
    // The encoders fail only when their memory runs out.
    if (!EncodePng(picture, png)) {
        throw std::bad_alloc();
    }
    Write(path, png);
}

}  // namespace

void LoadMap(CGridMap& map, const std::string& path) {
    try {
        const std::unique_ptr<CFile> file =
            path == STANDARD_STREAM ? std::make_unique<CMemFile>(ReadStandardInput(path))
                                    : std::make_unique<CFile>(path, CFile::modeRead);
        CArchive ar(file.get(), CArchive::load);
        map.Serialize(ar);
    } catch (const CFileException& e) {
        throw FileFailure(path, DescribeFault(path, e.m_cause));
    } catch (const CArchiveException& e) {
        if (IsDirectory(path)) {
            throw FileFailure(path, "is a directory");
        }
        throw FileFailure(path, e.m_strReason.empty()
                                    ? "not a map file, or a damaged one"
                                    : "not a map file, or a damaged one: " + e.m_strReason);
    }
}

void StoreMap(CGridMap& map, const std::string& path) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    map.Serialize(ar);
    Write(path, file.Data());
}

void StoreMapBefore(const CGridMap& map, const std::string& path) {
    StoreMap(*MapBefore(map), path);
}

void StorePicture(const CGridMap& map, const MapView& view, const std::string& path) {
    StorePng(ComposePicture(map, view), path);
}

void StorePictureBefore(const CGridMap& map, const MapView& view, const std::string& path) {
    StorePicture(*MapBefore(map), view, path);
}

void StoreWorksheet(const CGridMap& map, std::uint32_t seed, const std::string& path) {
    Write(path, EncodeWorksheet(map, seed, path));
}

void StoreWorksheetSet(const SolveOptions& options, const std::string& path) {
    const std::vector<std::vector<BYTE>> sheets = EncodeWorksheetSet(options, path);
    for (size_t i = 0; i < sheets.size(); ++i) {
        Write(SetSheetPath(path, int(i) + 1), sheets[i]);
    }
}

void StoreGif(const RunRecorder& run, int delayMs, const MapView& view, const std::string& path) {
    std::vector<BYTE> gif;
    if (!EncodeRunGif(run, delayMs, view, gif)) {
        throw std::bad_alloc();
    }
    Write(path, gif);
}

void StoreFrames(const RunRecorder& run, const MapView& view, const std::string& directory) {
    FramesFolder folder(directory);
    PngFrameEncoder encoder;
    std::vector<BYTE> png;
    int number = 0;
    PlayRunView(run, view, [&](const ViewFrame& frame) {
        if (!encoder.Encode(*frame.screen, *frame.parts, png)) {
            throw std::bad_alloc();
        }
        folder.Store(number++, png);
    });
    folder.Commit();
}
