/*
 * Runs korvel-solve as a command on a small map and checks the pictures it writes pixel by pixel.
 * A test stores a map file, runs the tool on it, reads back the GIF, PNG frames or saved map from
 * the test's folder, and compares them with pictures composed in process by the map code from the
 * same map. CompositeFrames turns the GIF's partial frames into full screens, so that they can be
 * set against the PNG files. The expected waves and path come from running FindPath on a loaded
 * copy, and a RunStudy taken after that call supplies the single steps.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>
#include <vector>

#include "map/map.h"
#include "map/map_picture.h"
#include "map/run_study.h"
#include "map/study_view.h"
#include "platform/core/rect.h"
#include "tests/support/file_bytes.h"
#include "tests/support/png_file.h"
#include "tests/tools/gif_file.h"
#include "tests/tools/solver_fixture.h"

namespace fs = std::filesystem;

namespace {

// Cell size in pixels, gap included: a cell is a 5 x 5 block followed by one pixel of gap to its
// right and below, so the 30 x 20 map draws as 180 x 120.
constexpr int PITCH = 6;
constexpr int GAP = 1;

// The sizes are compared as well as the bytes, since a 2 x 3 and a 3 x 2 image hold equally many
// bytes.
bool SameImage(const RgbImage& a, const RgbImage& b) {
    return a.width == b.width && a.height == b.height && a.rgb == b.rgb;
}

// True for a pixel in a cell's block, false in the gap. Offsets 0 to 4 within a pitch are block
// and 5 is gap: px 17 gives 17 % 6 = 5, a gap, and px 18 gives 0, the first pixel of column 3.
// Coordinates must not be negative.
bool InBlock(int px, int py) {
    return px % PITCH < PITCH - GAP && py % PITCH < PITCH - GAP;
}

void AddToBounds(RECT& bounds, const RECT& rc) {
    // An empty rectangle means nothing has been added yet. Joining with it instead would pull the
    // bounds to 0,0: a first block of {18, 96, 23, 101} would give {0, 0, 23, 101}.
    if (IsRectEmpty(&bounds)) {
        bounds = rc;
        return;
    }
    bounds = RECT{std::min(bounds.left, rc.left), std::min(bounds.top, rc.top),
                  std::max(bounds.right, rc.right), std::max(bounds.bottom, rc.bottom)};
}

class KorvelSolveGif : public SolverTest {
protected:
    // A map of 30 x 20 cells at pitch 6 with a wall across most of it and the waves of an earlier
    // run from another end point still in its cells.
    std::string StoreMapWithOldWaves(bool walledIn) {
        CGridMap grid;
        grid.Init(30, 20, PITCH, PITCH, GAP, GAP);
        for (int y = 1; y < 15; ++y) {
            grid.SetCell(12, y, CELL_WALL);
        }
        // This run goes to the end point Init left, and its wave labels stay in the cells. It has
        // to come before the end is moved and the extra walls are set.
        grid.FindPath();
        // The end is held twice, as a cell code and in m_ptEnd, so both are moved. The former end
        // cell is freed first, or the map would show two ends.
        grid.SetCell(grid.m_ptEnd.x, grid.m_ptEnd.y, CELL_FREE);
        grid.m_ptEnd = POINT{3, 16};
        grid.SetCell(3, 16, CELL_END);
        // The two walls form a corner that shuts off cells 26 to 28 of rows 16 to 18 from the rest
        // of the map, with the new end at 3,16 outside it.
        if (walledIn) {
            for (int x = 25; x <= 28; ++x) {
                grid.SetCell(x, 15, CELL_WALL);
            }
            for (int y = 16; y <= 18; ++y) {
                grid.SetCell(25, y, CELL_WALL);
            }
        }
        return StoreMapFile(grid, "waves.map");
    }

    // Runs the tool with every output switched on and returns the "waves" array of its JSON
    // report, which holds the number of cells each wave labelled, the first wave at index 0.
    std::vector<int> RunAnimation(const std::string& map) {
        const Outcome o =
            Run({"--json", "--delay", "45", "--gif", (m_dir / "run.gif").string(), "--frames",
                 (m_dir / "frames").string(), "-o", (m_dir / "out.map").string(), "--png",
                 (m_dir / "out.png").string(), map});
        // A fatal assertion can't be used in a function that returns a value, so a failure is only
        // recorded here and callers check HasFailure() before they read the output files.
        EXPECT_EQ(o.status, 0) << o.err;
        return nlohmann::json::parse(o.out).at("waves").get<std::vector<int>>();
    }
};

TEST_F(KorvelSolveGif, PlaysTheRunAsTheWindowShowsIt) {
    const std::string map = StoreMapWithOldWaves(false);
    const std::vector<int> waves = RunAnimation(map);
    ASSERT_FALSE(HasFailure());
    const GifFileContents gif = ReadGifFile((m_dir / "run.gif").string());
    CGridMap after;
    LoadFile(after, m_dir / "out.map");
    CGridMap before;
    LoadFile(before, map);

    // One frame for the start, one for each wave and one for the path, so frame w belongs to wave
    // w and waves[w - 1] is its count.
    ASSERT_EQ(gif.frames.size(), waves.size() + 2);
    EXPECT_TRUE(gif.loops);
    EXPECT_EQ(gif.width, 30 * PITCH);
    EXPECT_EQ(gif.height, 20 * PITCH);
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(gif.palette[i], after.GetCodeColor(BYTE(i))) << i;
    }
    for (size_t i = 0; i < gif.frames.size(); ++i) {
        // GIF delays are in hundredths of a second: the 45 ms of --delay become 5, and the last
        // frame stays for 200, two seconds.
        EXPECT_EQ(gif.frames[i].delay, i + 1 < gif.frames.size() ? 5 : 200) << i;
        EXPECT_EQ(gif.frames[i].disposal, 1) << i;  // left in place
        // Only the last frame carries its own palette, as the path colour is not among the cell
        // colours of the shared one.
        EXPECT_EQ(gif.frames[i].hasPalette, i + 1 == gif.frames.size()) << i;
    }

    // The first frame: the whole map as the run begins, old waves erased.
    const std::vector<RgbImage> screens = CompositeFrames(gif);
    EXPECT_EQ(gif.frames[0].rect, (RECT{0, 0, gif.width, gif.height}));
    // No transparent index: the first frame has to cover the whole screen, since later frames draw
    // only their changes over it.
    EXPECT_EQ(gif.frames[0].transparent, -1);
    before.Clear(FALSE);
    EXPECT_TRUE(SameImage(screens[0], ComposePicture(before)));

    // Each wave: exactly the blocks of the cells it labelled, in its grey, in their bounds.
    for (size_t w = 1; w <= waves.size(); ++w) {
        const GifFileFrame& frame = gif.frames[w];
        RECT bounds{};
        for (int y = 0; y < after.m_nRows; ++y) {
            for (int x = 0; x < after.m_nCols; ++x) {
                // A cell's code in the saved map is the number of the wave that reached it, so the
                // expected bounds can be gathered from the cells alone.
                if (CellAt(after, x, y) == w) {
                    RECT rc;
                    after.GetCellBlock(x, y, &rc);
                    AddToBounds(bounds, rc);
                }
            }
        }
        // Fatal, because the loops below index the frame's pixels by this rectangle.
        ASSERT_EQ(frame.rect, bounds) << "wave " << w;
        const LONG width = frame.rect.right - frame.rect.left;
        int opaque = 0;
        for (LONG py = frame.rect.top; py < frame.rect.bottom; ++py) {
            for (LONG px = frame.rect.left; px < frame.rect.right; ++px) {
                // Pixels are stored row by row from the frame's own corner. With a frame at 18,96
                // that is 5 wide, screen pixel 20,97 is at 1 * 5 + 2 = 7.
                const BYTE index =
                    frame.pixels[(py - frame.rect.top) * width + px - frame.rect.left];
                // A gap pixel also divides down to a labelled cell, so InBlock must rule it out:
                // gaps stay transparent.
                const bool labelled = InBlock(px, py) && CellAt(after, px / PITCH, py / PITCH) == w;
                ASSERT_EQ(index != frame.transparent, labelled)
                    << "wave " << w << " " << px << "," << py;
                if (labelled) {
                    ++opaque;
                    ASSERT_EQ(frame.palette[index], after.GetCodeColor(BYTE(w)));
                }
            }
        }
        // Ties the picture to the report: each cell gives 5 * 5 = 25 opaque pixels, so a wave of 4
        // cells must show 100.
        EXPECT_EQ(opaque, waves[w - 1] * (PITCH - GAP) * (PITCH - GAP)) << "wave " << w;
    }

    // The last frame: the path's blocks in magenta, through an entry no wave of the run uses.
    before.FindPath();
    // Without a path the overlay checks below would have nothing to compare.
    ASSERT_GT(before.m_nPathLength, 1);
    const std::vector<RECT> path = PathOverlay(before);
    RECT bounds{};
    for (const RECT& rc : path) {
        AddToBounds(bounds, rc);
    }
    const GifFileFrame& last = gif.frames.back();
    EXPECT_EQ(last.rect, bounds);
    const LONG width = last.rect.right - last.rect.left;
    for (LONG py = last.rect.top; py < last.rect.bottom; ++py) {
        for (LONG px = last.rect.left; px < last.rect.right; ++px) {
            const BYTE index = last.pixels[(py - last.rect.top) * width + px - last.rect.left];
            bool onPath = false;
            for (const RECT& rc : path) {
                // The rectangles are half open, as RECTs are: right and bottom lie just outside.
                onPath |= px >= rc.left && px < rc.right && py >= rc.top && py < rc.bottom;
            }
            ASSERT_EQ(index != last.transparent, onPath) << px << "," << py;
            if (onPath) {
                ASSERT_EQ(last.palette[index], PATH_COLOR);
                // Wave w is drawn with index w, so an index above the wave count is free to hold
                // the path colour in this frame's palette.
                ASSERT_GT(index, waves.size());
                ASSERT_LE(index, MAX_WAVE);
            }
        }
    }
    EXPECT_TRUE(SameImage(screens.back(), ReadPngFile((m_dir / "out.png").string())));
}

// The frames written as PNG files are the screens the GIF shows, one by one, with no more files.
TEST_F(KorvelSolveGif, FramesAreTheScreensOfTheGif) {
    for (bool walledIn : {false, true}) {
        const std::vector<int> waves = RunAnimation(StoreMapWithOldWaves(walledIn));
        ASSERT_FALSE(HasFailure());
        const std::vector<RgbImage> screens =
            CompositeFrames(ReadGifFile((m_dir / "run.gif").string()));
        // This holds for the walled-in map too: a run that finds no path still gets its closing
        // frame.
        ASSERT_EQ(screens.size(), waves.size() + 2);
        size_t files = 0;
        for (const auto& entry : fs::directory_iterator(m_dir / "frames")) {
            // Adds 1 for a file and 0 for anything else, so a stray picture would make the count
            // too high.
            files += entry.is_regular_file();
        }
        EXPECT_EQ(files, screens.size());
        for (size_t i = 0; i < screens.size(); ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "%04zu.png", i);
            EXPECT_TRUE(SameImage(ReadPngFile((m_dir / "frames" / name).string()), screens[i]))
                << name << (walledIn ? " walled in" : "");
        }
        EXPECT_TRUE(SameImage(screens.back(), ReadPngFile((m_dir / "out.png").string())));
        if (walledIn) {
            // With the way shut, the run ends on a wave that finds no new cell, and that wave is
            // still reported, with a count of 0.
            EXPECT_EQ(waves.back(), 0);
        }
        // Both passes use the same folder, so it is emptied to let the second count only its own
        // files.
        fs::remove_all(m_dir / "frames");
    }
}

// Reads one pixel of three bytes, red first, from rows without padding: in an image 10 wide, pixel
// 2,1 starts at byte (10 + 2) * 3 = 36. The caller keeps x and y inside the image.
COLORREF PixelOf(const RgbImage& image, int x, int y) {
    const BYTE* p = image.rgb.data() + (size_t(y) * image.width + x) * 3;
    return RGB(p[0], p[1], p[2]);
}

// --scale draws the picture of the plain view block for block larger; with --readable and
// --numbers the picture is the view's composed from the map after the run, and the GIF and the
// frames, both at the scale, show the same screens.
TEST_F(KorvelSolveGif, ScaleAndViewsDrawEveryPictureAlike) {
    const std::string map = StoreMapWithOldWaves(false);
    Outcome o = Run({"--png", (m_dir / "plain.png").string(), map});
    ASSERT_EQ(o.status, 0) << o.err;
    o = Run({"--png", (m_dir / "scaled.png").string(), "--scale", "3", map});
    ASSERT_EQ(o.status, 0) << o.err;
    const RgbImage plain = ReadPngFile((m_dir / "plain.png").string());
    const RgbImage scaled = ReadPngFile((m_dir / "scaled.png").string());
    // The sizes are settled first, since the loop derives its positions in the plain picture from
    // the scaled size.
    ASSERT_EQ(scaled.width, plain.width * 3);
    ASSERT_EQ(scaled.height, plain.height * 3);
    for (int y = 0; y < scaled.height; ++y) {
        for (int x = 0; x < scaled.width; ++x) {
            // Integer division maps each 3 x 3 square to one plain pixel: columns 3, 4 and 5 all
            // read column 1.
            ASSERT_EQ(PixelOf(scaled, x, y), PixelOf(plain, x / 3, y / 3)) << x << "," << y;
        }
    }

    o = Run({"--scale=3", "--readable", "--numbers", "--gif", (m_dir / "run.gif").string(),
             "--frames", (m_dir / "frames").string(), "--png", (m_dir / "view.png").string(), "-o",
             (m_dir / "out.map").string(), map});
    ASSERT_EQ(o.status, 0) << o.err;
    CGridMap after;
    LoadFile(after, m_dir / "out.map");
    after.FindPath();
    const RgbImage view = ReadPngFile((m_dir / "view.png").string());
    EXPECT_TRUE(SameImage(view, ComposePicture(after, MapView{3, true, true})));
    // Both pictures are at scale 3, so a difference shows that --readable and --numbers had an
    // effect.
    EXPECT_FALSE(SameImage(view, scaled));

    const std::vector<RgbImage> screens =
        CompositeFrames(ReadGifFile((m_dir / "run.gif").string()));
    ASSERT_GT(screens.size(), 2u);
    for (size_t i = 0; i < screens.size(); ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "%04zu.png", i);
        EXPECT_TRUE(SameImage(ReadPngFile((m_dir / "frames" / name).string()), screens[i])) << name;
    }
    EXPECT_TRUE(SameImage(screens.back(), view));
}

// --front draws every picture with the front view's marks: each frame is its step of the run as
// the study composes it with them, the GIF shows the same screens and the picture is the end;
// without it the frames keep their pixels.
TEST_F(KorvelSolveGif, FrontDrawsTheMarksOfEachStep) {
    const std::string map = StoreMapWithOldWaves(false);
    const Outcome o =
        Run({"--front", "--scale=2", "--gif", (m_dir / "run.gif").string(), "--frames",
             (m_dir / "frames").string(), "--png", (m_dir / "end.png").string(), map});
    ASSERT_EQ(o.status, 0) << o.err;
    // The same run at the same scale without --front, in a folder of its own, so that only the
    // marks can set the two series apart.
    ASSERT_EQ(Run({"--scale=2", "--frames", (m_dir / "plain").string(), map}).status, 0);
    CGridMap after;
    LoadFile(after, map);
    after.FindPath();
    RunStudy study;
    // Take records a finished run, so FindPath has to come first.
    ASSERT_TRUE(study.Take(after));
    const MapView view{2, false, false, true};
    const SIZE size = ViewSize(view, LayoutOf(after));
    const RECT whole{0, 0, size.cx, size.cy};
    const std::vector<RgbImage> screens =
        CompositeFrames(ReadGifFile((m_dir / "run.gif").string()));
    ASSERT_EQ(screens.size(), size_t(study.WaveCount()) + 2);
    int nDiffering = 0;
    for (size_t i = 0; i < screens.size(); ++i) {
        // Without --trace the back-trace is skipped: screens 0 to WaveCount() are the steps of the
        // same number and the last jumps to the end. With 40 waves there are 42 screens, and
        // screen 41 shows LastStep().
        const int nStep = i + 1 == screens.size() ? study.LastStep() : int(i);
        char name[32];
        std::snprintf(name, sizeof name, "%04zu.png", i);
        const RgbImage frame = ReadPngFile((m_dir / "frames" / name).string());
        EXPECT_TRUE(SameImage(frame, ComposeStepView(after, study, nStep, view, whole))) << name;
        EXPECT_TRUE(SameImage(frame, screens[i])) << name;
        nDiffering += SameImage(frame, ReadPngFile((m_dir / "plain" / name).string())) ? 0 : 1;
    }
    // Every single frame must differ from its plain twin, the first and the last included.
    EXPECT_EQ(nDiffering, int(screens.size()));
    EXPECT_TRUE(SameImage(ReadPngFile((m_dir / "end.png").string()), screens.back()));
}

// With --trace the waves are followed by a frame for each step of the back-trace before its end:
// the GIF and the frames show the study's steps one by one, in the plain view and in any other,
// each trace step adding its path cell and no step marker; --hold times the last frame. Without
// them, and with the hold at its two seconds, the GIF keeps its bytes.
TEST_F(KorvelSolveGif, TraceAnimatesTheStudysStepsOfTheBackTrace) {
    const std::string map = StoreMapWithOldWaves(false);
    CGridMap after;
    LoadFile(after, map);
    after.FindPath();
    RunStudy study;
    ASSERT_TRUE(study.Take(after));
    ASSERT_GT(study.TraceLength(), 2);
    // The args and the view describe the same settings, once for the command line and once for
    // ComposeStepView, so a change to one needs the same change to the other.
    struct ViewCase {
        const char* name;
        std::vector<std::string> args;
        MapView view;
    };
    for (const ViewCase& c :
         {ViewCase{"plain", {}, MapView{}},
          ViewCase{"readable", {"--scale=3", "--readable", "--numbers"}, MapView{3, true, true}},
          ViewCase{"front", {"--scale=2", "--front"}, MapView{2, false, false, true}}}) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = c.args;
        // The wrapping in std::string gives the braced list a single element type. The map goes
        // last, after the options.
        for (const std::string& arg :
             {std::string("--delay=45"), std::string("--trace"), std::string("--hold"),
              std::string("1234"), std::string("--gif"), (m_dir / "trace.gif").string(),
              std::string("--frames"), (m_dir / "frames").string(), map}) {
            args.push_back(arg);
        }
        ASSERT_EQ(Run(args).status, 0);
        const GifFileContents gif = ReadGifFile((m_dir / "trace.gif").string());
        // With --trace there is a frame for every step, from 0 to LastStep(), so frame and step
        // numbers agree throughout.
        ASSERT_EQ(gif.frames.size(), size_t(study.LastStep()) + 1);
        const SIZE size = ViewSize(c.view, LayoutOf(after));
        const RECT whole{0, 0, size.cx, size.cy};
        const std::vector<RgbImage> screens = CompositeFrames(gif);
        for (int nStep = 0; nStep <= study.LastStep(); ++nStep) {
            SCOPED_TRACE(nStep);
            EXPECT_TRUE(SameImage(screens[size_t(nStep)],
                                  ComposeStepView(after, study, nStep, c.view, whole)));
            // Times are rounded up to whole hundredths: 45 ms gives 5 and 1234 ms gives 124.
            EXPECT_EQ(gif.frames[size_t(nStep)].delay, nStep < study.LastStep() ? 5 : 124);
            char name[32];
            std::snprintf(name, sizeof name, "%04d.png", nStep);
            EXPECT_TRUE(
                SameImage(ReadPngFile((m_dir / "frames" / name).string()), screens[size_t(nStep)]));
        }
        // A step of the back-trace before the end changes its own cell's block only.
        for (int i = 1; i < study.TraceLength(); ++i) {
            const POINT cell = study.TraceCell(i);
            RECT rc;
            after.GetCellBlock(cell.x, cell.y, &rc);
            // Trace step i follows the waves, so its frame is WaveCount() + i. The block is in
            // unscaled pixels and is multiplied to match: {18, 96, 23, 101} becomes {54, 288, 69,
            // 303} at scale 3. The frame may be smaller than the block but must not reach outside
            // it.
            const RECT shown = gif.frames[size_t(study.WaveCount() + i)].rect;
            EXPECT_GE(shown.left, rc.left * c.view.scale) << i;
            EXPECT_GE(shown.top, rc.top * c.view.scale) << i;
            EXPECT_LE(shown.right, rc.right * c.view.scale) << i;
            EXPECT_LE(shown.bottom, rc.bottom * c.view.scale) << i;
        }
    }

    ASSERT_EQ(Run({"--gif", (m_dir / "plain.gif").string(), map}).status, 0);
    ASSERT_EQ(Run({"--hold=2000", "--gif", (m_dir / "held.gif").string(), map}).status, 0);
    EXPECT_EQ(ReadFileBytes((m_dir / "held.gif").string()),
              ReadFileBytes((m_dir / "plain.gif").string()));
    // A hold of 0 is a valid value and must reach the file as 0 rather than fall back to the
    // default 200.
    ASSERT_EQ(Run({"--hold=0", "--gif", (m_dir / "short.gif").string(), map}).status, 0);
    const GifFileContents plain = ReadGifFile((m_dir / "plain.gif").string());
    const GifFileContents held = ReadGifFile((m_dir / "short.gif").string());
    ASSERT_EQ(held.frames.size(), size_t(study.WaveCount()) + 2);
    EXPECT_EQ(held.frames.back().delay, 0);
    EXPECT_EQ(plain.frames.back().delay, 200);
}

}  // namespace
