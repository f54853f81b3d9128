/*
 * Moves maps and run pictures between memory and files or the standard streams. The store
 * functions build the full bytes of a file first and then pass them to Write, so an encoder
 * failure leaves no partial file; StoreFrames does this once per frame. LoadMap goes the other
 * way, through an archive. File exceptions become FileFailure with a reason from Describe, which
 * looks at the disk again after the failure, while running out of memory stays std::bad_alloc.
 */
#include "tools/solve_outputs.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "map/grid_map.h"
#include "map/map_picture.h"
#include "picture/png_encoder.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "tools/run_frames.h"
#include "tools/run_gif.h"
#include "tools/run_recorder.h"
#include "tools/solve_options.h"

namespace {

bool IsDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// The reason when the folder the path names is missing or no folder; empty when it is one.
std::string FolderFault(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    // A bare name lies in the current folder and "/a.png" in the root, so neither has a folder to
    // check; "out/a.png" gives "out".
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
std::string Describe(const std::string& path, CFileException::Cause cause) {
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
        default:
            return "input/output error";
    }
}

// Standard input, read whole; a read error throws FileFailure.
std::vector<BYTE> ReadStandardInput(const std::string& path) {
    std::vector<BYTE> data;
    BYTE buffer[65536];
    size_t count = 0;
    // fread may return fewer bytes than asked, so only a count of 0 ends the loop, and ferror then
    // tells an error from the end of input. Empty input gives an empty vector.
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
        WriteWholeFile(path, data);
    } catch (const CFileException& e) {
        throw FileFailure(path, Describe(path, e.m_cause));
    }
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
        // Both sources are held as a CFile, so one archive path serves them. The archive is
        // declared after the file and so is destroyed before it, also when Serialize throws.
        const std::unique_ptr<CFile> file =
            path == STANDARD_STREAM ? std::make_unique<CMemFile>(ReadStandardInput(path))
                                    : std::make_unique<CFile>(path, CFile::modeRead);
        CArchive ar(file.get(), CArchive::load);
        map.Serialize(ar);
    } catch (const CFileException& e) {
        throw FileFailure(path, Describe(path, e.m_cause));
    } catch (const CArchiveException&) {
        // A directory that opened but failed in the archive lands here, and would otherwise be
        // called a damaged map.
        if (IsDirectory(path)) {
            throw FileFailure(path, "is a directory");
        }
        throw FileFailure(path, "not a map file, or a damaged one");
    }
}

void StoreMap(CGridMap& map, const std::string& path) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    map.Serialize(ar);
    Write(path, file.Data());
}

void StorePicture(const CGridMap& map, const std::string& path) {
    StorePng(ComposePicture(map), path);
}

void StoreGif(const RunRecorder& run, int delayMs, const std::string& path) {
    std::vector<BYTE> gif;
    if (!EncodeRunGif(run, delayMs, gif)) {
        throw std::bad_alloc();
    }
    Write(path, gif);
}

void StoreFrames(const RunRecorder& run, const std::string& directory) {
    // An existing directory is accepted, but EEXIST also comes back for a plain file of that name,
    // which the IsDirectory test below rejects. mkdir makes one level only, so a missing parent
    // ends in FolderFault's message.
    if (::mkdir(directory.c_str(), 0777) != 0 && errno != EEXIST) {
        const std::string fault = FolderFault(directory);
        throw FileFailure(directory, !fault.empty() ? fault
                                                    : std::string("cannot make the directory: ") +
                                                          std::strerror(errno));
    }
    if (!IsDirectory(directory)) {
        throw FileFailure(directory, "not a directory");
    }
    // Captured by reference so that it counts across the callback's calls: the first frame is
    // /0000.png, the thirteenth /0012.png, and past 9999 the name simply grows a digit.
    int number = 0;
    PlayRun(run, [&](const RunFrame& frame) {
        static const std::vector<RECT> NO_PATH;
        char name[32];
        std::snprintf(name, sizeof name, "/%04d.png", number++);
        // frame.path is read for the last frame only; the others are drawn with an empty path.
        StorePng(ComposePixels(frame.pixels, size_t(run.m_nBitmapWidth), run.m_nBitmapWidth,
                               run.m_nBitmapHeight, run.m_pPalette,
                               frame.kind == RunFrame::last ? *frame.path : NO_PATH),
                 directory + name);
    });
}
