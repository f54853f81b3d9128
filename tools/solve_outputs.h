// The files korvel-solve reads and writes. Each file written is encoded in memory first and then
// written whole or not at all, with the same safe write as Save; a failure throws.
#pragma once

#include "map/map_view.h"
#include "map/run_gif.h"
#include "platform/core/file.h"

#include <cstdint>
#include <stdexcept>
#include <string>

class CGridMap;
class RunComparison;
class RunRecorder;
struct SolveOptions;

// A file that could not be read or written, with the reason as the user reads it.
class FileFailure : public std::runtime_error {
public:
    FileFailure(const std::string& path, const std::string& reason)
        : std::runtime_error(reason), m_path(path) {}
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// The reason when the path is a symbolic link to nothing (a missing file, a loop of links),
// which an output refuses rather than replace the link by a file; empty otherwise.
std::string LinkFault(const std::string& path);

// The reason when the folder that holds the path is missing or no folder; empty when it is one
// (or the path names none).
std::string FolderFault(const std::string& path);

// The reason as the user reads it why the file layer could not read or write the path.
std::string DescribeFault(const std::string& path, CFileException::Cause cause);

// Reads the map as Open does, through the archive straight from the file ("-": from standard
// input, up to the map's end and no further). Throws FileFailure
// when the file cannot be read or is no map, std::bad_alloc when the map does not fit in memory.
void LoadMap(CGridMap& map, const std::string& path);

// Each writer takes "-" for standard output, where the bytes go as they are. A symbolic link
// to a file is written through, as Save does; one to nothing is refused.

// The map after the run, as Save writes it.
void StoreMap(CGridMap& map, const std::string& path);
// The map before the run, as Save writes it: the map after it with the waves taken back to free
// cells, which is the map as read with the points placed and any waves it held erased, as the
// run erases them first.
void StoreMapBefore(const CGridMap& map, const std::string& path);
// The picture the map window shows at scroll (0, 0) in the view after the recorded run
// (ComposeRunEnd, map/study_view.h): the run's last step, with the labels of another algorithm
// than Lee's, which the cells do not hold.
void StorePicture(const RunRecorder& run, const MapView& view, const std::string& path);
// The picture of the map before the run in the view: no waves, no path.
void StorePictureBefore(const CGridMap& map, const MapView& view, const std::string& path);
// The worksheet of the map after its run (tools/solve_worksheet.h), its lettered cells drawn
// from the seed; the map fits one.
void StoreWorksheet(const CGridMap& map, std::uint32_t seed, const std::string& path);
// The sheets of the set the options give (--count of them) as path's OUT-01.pdf, OUT-02.pdf
// ...; all are made before the first is written.
void StoreWorksheetSet(const SolveOptions& options, const std::string& path);
// The recorded run as an animated GIF in the view, played as the animation says.
void StoreGif(const RunRecorder& run, const RunAnimation& animation, const MapView& view,
              const std::string& path);
// The recorded run's frames in the view (with trace, those of the back-trace too) as
// directory/0000.png, 0001.png, ..., in place of the
// frames it held; the directory is made when it does not exist, and refused when it holds
// anything else. A failure leaves the directory as it was.
void StoreFrames(const RunRecorder& run, const MapView& view, bool trace,
                 const std::string& directory);

// The same three of a comparison (map/run_comparison.h): its two runs side by side, the map's
// own algorithm on the left.
void StoreComparisonPicture(const RunComparison& comparison, const MapView& view,
                            const std::string& path);
void StoreComparisonGif(const RunComparison& comparison, const RunAnimation& animation,
                        const MapView& view, const std::string& path);
void StoreComparisonFrames(const RunComparison& comparison, const MapView& view,
                           const std::string& directory);
