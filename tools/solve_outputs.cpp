/*
 * Reads maps and writes what korvel-solve makes of a run, turning failures of the file layer into
 * FileFailure with a text for the user. A single-file output is encoded to bytes in memory and
 * passed to Write, which picks standard output or a file; frames go through a FramesFolder
 * instead. Outputs that show the map before the run are rebuilt by MapBefore from the solved map,
 * so one run serves them all. An encoder that fails surfaces as std::bad_alloc, not as
 * FileFailure.
 */
#include "tools/solve_outputs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <vector>

#include "map/map.h"
#include "map/map_drawing.h"
#include "map/map_picture.h"
#include "map/run_comparison.h"
#include "map/run_frames.h"
#include "map/run_gif.h"
#include "map/run_recorder.h"
#include "map/study_view.h"
#include "picture/png_encoder.h"
#include "picture/png_frame_encoder.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "platform/core/mapped_file.h"
#include "tools/frames_folder.h"
#include "tools/solve_options.h"
#include "tools/solve_texts.h"
#include "tools/solve_worksheet.h"

namespace {

// stat follows links, so a link to a folder counts as a folder. A path that cannot be examined
// gives false.
bool IsDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A regular file is read through a mapping of it: the run lasts only as long as korvel-solve.
bool IsRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

std::string IsADirectory() {
    return SolveText(AFX_TEXT("KorvelSolve", "is a directory"));
}

}  // namespace

// lstat looks at the link itself and stat at what it leads to: the link is dangling when the first
// succeeds and the second fails.
std::string LinkFault(const std::string& path) {
    struct stat st {};
    const bool link = ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
    // The order of the operands matters, as errno must be read right after the stat that set it.
    // ENOENT means a missing target and ELOOP a loop; another error, such as EACCES, does not show
    // that the target is missing, so it gives the empty string.
    return link && ::stat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ELOOP)
               ? SolveText(AFX_TEXT("KorvelSolve", "is a dangling link"))
               : "";
}

std::string FolderFault(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    // A bare OUT.png goes to the current folder and /OUT.png to the root, so neither has a folder
    // to check. For out/a/x.png the folder checked is out/a.
    if (slash == std::string::npos || slash == 0) {
        return "";
    }
    const std::string folder = path.substr(0, slash);
    if (IsDirectory(folder)) {
        return "";
    }
    // For notes.txt/x.png, where notes.txt is a regular file, the first text is chosen; where
    // nothing has that name, the second.
    return Exists(folder)
               ? SolveText(AFX_TEXT("KorvelSolve", "%1 is not a folder"), {folder})
               : SolveText(AFX_TEXT("KorvelSolve", "the folder %1 does not exist"), {folder});
}

// The file layer gives the kind of failure; a directory in place of a file reads as an
// input/output error there, and a missing folder as a missing file, so they are told apart here.
std::string DescribeFault(const std::string& path, CFileException::Cause cause) {
    // The path is examined anew after the failure, and cause decides only when neither the path
    // nor its folder explains it. If out is missing, out/x.png with fileNotFound gives the text
    // about the folder, not "file not found".
    if (IsDirectory(path)) {
        return IsADirectory();
    }
    if (const std::string fault = FolderFault(path); !fault.empty()) {
        return fault;
    }
    switch (cause) {
        case CFileException::fileNotFound:
            return SolveText(AFX_TEXT("KorvelSolve", "file not found"));
        case CFileException::accessDenied:
            return SolveText(AFX_TEXT("KorvelSolve", "access denied"));
        case CFileException::diskFull:
            return SolveText(AFX_TEXT("KorvelSolve", "disk full"));
        case CFileException::tooLarge:
            return SolveText(AFX_TEXT("KorvelSolve", "larger than the file size limit allows"));
        case CFileException::noReader:
            return SolveText(AFX_TEXT("KorvelSolve", "nothing reads the pipe"));
        case CFileException::notRegularFile:
            return SolveText(AFX_TEXT("KorvelSolve", "not a regular file, a pipe or a device"));
        default:
            return SolveText(AFX_TEXT("KorvelSolve", "input/output error"));
    }
}

namespace {

// Standard input as the map reader takes it: as many bytes as it asks for at a time and no
// more, so that the reading stops where the map ends, however much follows it (an endless
// stream too). A read error throws FileFailure.
class StandardInput : public CFile {
public:
    UINT Read(void* buffer, UINT count) override {
        auto* bytes = static_cast<BYTE*>(buffer);
        UINT done = 0;
        // read may return less than it was asked for, as a pipe often does: for a count of 100 it
        // may give 60 bytes and then 40, which are joined at bytes + done. A result below count
        // therefore means that the input ended.
        while (done < count) {
            const ssize_t n = ::read(STDIN_FILENO, bytes + done, count - done);
            // A signal came before any byte was read, so nothing is lost and the call is simply
            // repeated.
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0) {
                throw FileFailure(STANDARD_STREAM, std::strerror(errno));
            }
            if (n == 0) {
                break;
            }
            done += UINT(n);
        }
        return done;
    }
};

// A file, or with "-" standard output, whose errors show when it is flushed at the end.
void Write(const std::string& path, const std::vector<BYTE>& data) {
    if (path == STANDARD_STREAM) {
        std::fwrite(data.data(), 1, data.size(), stdout);
        return;
    }
    if (const std::string fault = LinkFault(path); !fault.empty()) {
        throw FileFailure(path, fault);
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
    // The drawing goes into a new map, which leaves the solved one unchanged for the outputs still
    // to be written.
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
        // The file is declared before the archive that reads through it, so it is destroyed after
        // it. What is not a regular file, such as a pipe or a device, is read through a plain
        // CFile. A FileFailure from StandardInput matches neither handler below and leaves with
        // its own reason.
        const std::unique_ptr<CFile> file =
            path == STANDARD_STREAM ? std::make_unique<StandardInput>()
            : IsRegularFile(path)   ? std::make_unique<CMappedFile>(path)
                                    : std::make_unique<CFile>(path, CFile::modeRead);
        CArchive ar(file.get(), CArchive::load);
        map.Serialize(ar);
    } catch (const CFileException& e) {
        throw FileFailure(path, DescribeFault(path, e.m_cause));
    } catch (const CArchiveException& e) {
        // A folder can also end up here, as an archive that yields no map, and calling it a
        // damaged map file would mislead the user.
        if (IsDirectory(path)) {
            throw FileFailure(path, IsADirectory());
        }
        const std::string refused =
            SolveText(AFX_TEXT("KorvelSolve", "not a map file, or a damaged one"));
        // The archive's own reason, when it has one, follows the general text after a colon.
        throw FileFailure(path, e.m_strReason.empty() ? refused : refused + ": " + e.m_strReason);
    }
}

void StoreMap(CGridMap& map, const std::string& path) {
    // The map is serialized to memory, so an exception on the way leaves the file at path
    // untouched.
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    map.Serialize(ar);
    Write(path, file.Data());
}

void StorePicture(const RunRecorder& run, const MapView& view, const std::string& path) {
    StorePng(ComposeRunEnd(run, run.Study(), view), path);
}

void StoreMapBefore(const CGridMap& map, const std::string& path) {
    // The temporary map lives until the whole statement ends, and so for as long as StoreMap uses
    // it.
    StoreMap(*MapBefore(map), path);
}

void StorePictureBefore(const CGridMap& map, const MapView& view, const std::string& path) {
    StorePng(ComposePicture(*MapBefore(map), view), path);
}

void StoreWorksheet(const CGridMap& map, std::uint32_t seed, const std::string& path) {
    // EncodeWorksheet takes the path only to name it in a failure; the writing is done here.
    Write(path, EncodeWorksheet(map, seed, path));
}

void StoreWorksheetSet(const SolveOptions& options, const std::string& path) {
    // A sheet that cannot be encoded stops the set before any file is written. Once writing has
    // begun, a failure leaves the sheets already written in place.
    const std::vector<std::vector<BYTE>> sheets = EncodeWorksheetSet(options, path);
    for (size_t i = 0; i < sheets.size(); ++i) {
        Write(SetSheetPath(path, int(i) + 1), sheets[i]);
    }
}

void StoreGif(const RunRecorder& run, const RunAnimation& animation, const MapView& view,
              const std::string& path) {
    std::vector<BYTE> gif;
    if (!EncodeRunGif(run, animation, view, gif)) {
        throw std::bad_alloc();
    }
    Write(path, gif);
}

namespace {

// The frames a player shows, as directory/0000.png, 0001.png, ...
void StoreViewFrames(const std::function<void(const std::function<void(const ViewFrame&)>&)>& play,
                     const std::string& directory) {
    // The folder, the encoder, the buffer and the counter last for the whole playback. The
    // callback refers to them by reference, so play must call it before it returns and not keep
    // it.
    FramesFolder folder(directory);
    PngFrameEncoder encoder;
    std::vector<BYTE> png;
    int number = 0;
    play([&](const ViewFrame& frame) {
        if (!encoder.Encode(*frame.screen, *frame.parts, png)) {
            // The exception passes out through play, so Commit is not reached and the frames
            // stored so far do not take the place of the old ones.
            throw std::bad_alloc();
        }
        folder.Store(number++, png);
    });
    folder.Commit();
}

}  // namespace

void StoreFrames(const RunRecorder& run, const MapView& view, bool trace,
                 const std::string& directory) {
    // The lambda fits PlayRunView to the one-argument player that StoreViewFrames expects, binding
    // the run, the view and trace. StoreComparisonFrames does the same for PlayComparison.
    StoreViewFrames([&](const auto& show) { PlayRunView(run, view, show, trace); }, directory);
}

void StoreComparisonPicture(const RunComparison& comparison, const MapView& view,
                            const std::string& path) {
    StorePng(ComposeComparisonEnd(comparison, view, PairLayout::sideBySide), path);
}

void StoreComparisonGif(const RunComparison& comparison, const RunAnimation& animation,
                        const MapView& view, const std::string& path) {
    std::vector<BYTE> gif;
    if (!EncodeComparisonGif(comparison, animation, view, PairLayout::sideBySide, gif)) {
        throw std::bad_alloc();
    }
    Write(path, gif);
}

void StoreComparisonFrames(const RunComparison& comparison, const MapView& view,
                           const std::string& directory) {
    StoreViewFrames(
        [&](const auto& show) { PlayComparison(comparison, view, PairLayout::sideBySide, show); },
        directory);
}
