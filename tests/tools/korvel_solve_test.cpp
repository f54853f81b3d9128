#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "archive.h"
#include "file.h"
#include "file_bytes.h"
#include "png_file.h"
#include "grid_map.h"

namespace fs = std::filesystem;

namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::vector<BYTE>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void LoadFile(CGridMap& grid, const fs::path& path) {
    CMemFile file(ReadFileBytes(path));
    CArchive ar(&file, CArchive::load);
    grid.Serialize(ar);
}

std::vector<BYTE> StoreBytes(CGridMap& grid) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    grid.Serialize(ar);
    return file.Data();
}

std::vector<BYTE> Cells(const CGridMap& grid) {
    return {grid.m_pCells, grid.m_pCells + size_t(grid.m_nCols) * grid.m_nRows};
}

class KorvelSolve : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = testing::TempDir() + "korvel-solve-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Runs the solver with the arguments (each quoted) and collects its status and output.
    Outcome Run(const std::vector<std::string>& args) {
        std::string command = std::string("'") + KORVEL_SOLVE + "'";
        for (const std::string& a : args)
            command += " '" + a + "'";
        const fs::path out = m_dir / "stdout";
        const fs::path err = m_dir / "stderr";
        command += " >'" + out.string() + "' 2>'" + err.string() + "'";
        const int raw = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(raw)) << command;
        return {WEXITSTATUS(raw), ReadText(out), ReadText(err)};
    }

    fs::path m_dir;
};

std::vector<POINT> ParsePath(const std::string& line) {
    std::vector<POINT> cells;
    std::istringstream in(line.substr(line.find(':') + 1));
    std::string cell;
    while (in >> cell) {
        const size_t comma = cell.find(',');
        cells.push_back(POINT{std::stoi(cell.substr(0, comma)), std::stoi(cell.substr(comma + 1))});
    }
    return cells;
}

TEST_F(KorvelSolve, CorridorExampleTakes252StepsToTheEnd) {
    const Outcome o = Run({EXAMPLES_DIR "/corridor.map"});
    ASSERT_EQ(o.status, 0) << o.err;
    const size_t newline = o.out.find('\n');
    ASSERT_NE(newline, std::string::npos);
    EXPECT_EQ(o.out.substr(0, newline), "result: 252");
    const std::string pathLine = o.out.substr(newline + 1);
    ASSERT_EQ(pathLine.rfind("path: ", 0), 0u) << pathLine;
    ASSERT_EQ(pathLine.back(), '\n');
    EXPECT_EQ(pathLine.find('\n'), pathLine.size() - 1);
    EXPECT_EQ(pathLine.find("  "), std::string::npos);

    CGridMap grid;
    LoadFile(grid, EXAMPLES_DIR "/corridor.map");
    const std::vector<POINT> path = ParsePath(pathLine);
    ASSERT_EQ(path.size(), 252u);
    EXPECT_EQ(path.back().x, grid.m_ptEnd.x);
    EXPECT_EQ(path.back().y, grid.m_ptEnd.y);
    POINT previous = grid.m_ptStart;
    for (const POINT& p : path) {
        EXPECT_LE(std::abs(p.x - previous.x), 1);
        EXPECT_LE(std::abs(p.y - previous.y), 1);
        EXPECT_NE(grid.m_pCells[p.y * grid.m_nCols + p.x], CELL_WALL);
        previous = p;
    }
}

TEST_F(KorvelSolve, MapWithNoRoutePrintsZeroAndAnEmptyPath) {
    CGridMap grid;
    grid.Init(16, 16, 8, 8, 1, 1);
    for (int y = 1; y < 15; ++y)
        grid.SetCell(8, y, CELL_WALL);
    WriteBytes(m_dir / "split.map", StoreBytes(grid));
    const Outcome o = Run({(m_dir / "split.map").string()});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, "result: 0\npath:\n");
}

TEST_F(KorvelSolve, DamagedFileExitsWithTwoAndSaysWhy) {
    std::vector<BYTE> bytes = ReadFileBytes(EXAMPLES_DIR "/open.map");
    bytes.resize(39);
    WriteBytes(m_dir / "cut.map", bytes);
    const Outcome o = Run({(m_dir / "cut.map").string()});
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find("cut.map"), std::string::npos) << o.err;
    EXPECT_EQ(o.out, "");
}

TEST_F(KorvelSolve, MissingFileExitsWithTwo) {
    const Outcome o = Run({(m_dir / "none.map").string()});
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find("none.map"), std::string::npos) << o.err;
}

TEST_F(KorvelSolve, UnwritableOutputExitsWithTwo) {
    const Outcome o = Run({"-o", (m_dir / "no" / "out.map").string(), EXAMPLES_DIR "/open.map"});
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find("out.map"), std::string::npos) << o.err;
}

struct UsageCase {
    const char* name;
    std::vector<std::string> args;
};

void PrintTo(const UsageCase& c, std::ostream* os) {
    *os << c.name;
}

class KorvelSolveUsage : public KorvelSolve, public testing::WithParamInterface<UsageCase> {};

TEST_P(KorvelSolveUsage, ExitsWithOneAndPrintsTheUsage) {
    const Outcome o = Run(GetParam().args);
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.err.find("usage"), std::string::npos) << o.err;
    EXPECT_EQ(o.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, KorvelSolveUsage,
    testing::Values(UsageCase{"NoMap", {}},
                    UsageCase{"UnknownOption", {"--verbose", EXAMPLES_DIR "/open.map"}},
                    UsageCase{"OptionWithoutValue", {EXAMPLES_DIR "/open.map", "-o"}},
                    UsageCase{"TwoMaps", {EXAMPLES_DIR "/open.map", EXAMPLES_DIR "/maze.map"}}),
    [](const testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.name); });

TEST_F(KorvelSolve, OutputFileHoldsTheMapWithItsWaves) {
    const fs::path out = m_dir / "solved.map";
    const Outcome o = Run({"-o", out.string(), EXAMPLES_DIR "/maze.map"});
    ASSERT_EQ(o.status, 0) << o.err;

    CGridMap expected;
    LoadFile(expected, EXAMPLES_DIR "/maze.map");
    expected.FindPath();
    ASSERT_GT(expected.m_nPathLength, 0);

    CGridMap written;
    LoadFile(written, out);
    EXPECT_EQ(Cells(written), Cells(expected));
    EXPECT_EQ(written.m_ptStart.x, expected.m_ptStart.x);
    EXPECT_EQ(written.m_ptEnd.y, expected.m_ptEnd.y);
    EXPECT_EQ(written.m_nCellWidth, expected.m_nCellWidth);
    EXPECT_EQ(o.out.rfind("result: " + std::to_string(expected.m_nPathLength) + "\n", 0), 0u);
}

TEST_F(KorvelSolve, PictureShowsBlocksGapsAndThePath) {
    CGridMap grid;
    grid.Init(32, 32, 8, 8, 1, 1);
    WriteBytes(m_dir / "default.map", StoreBytes(grid));
    const fs::path png = m_dir / "default.png";
    const Outcome o = Run({"--png", png.string(), (m_dir / "default.map").string()});
    ASSERT_EQ(o.status, 0) << o.err;

    const RgbImage image = ReadPngFile(png.string());
    ASSERT_EQ(image.width, 256);
    ASSERT_EQ(image.height, 256);

    grid.FindPath();
    ASSERT_EQ(grid.m_nPathLength, 29);
    std::vector<bool> onPath(32 * 32, false);
    for (int i = 0; i + 1 < grid.m_nPathLength; ++i) {
        onPath[grid.m_path[i].y * 32 + grid.m_path[i].x] = true;
    }
    int wrong = 0;
    for (int py = 0; py < 256; ++py) {
        for (int px = 0; px < 256; ++px) {
            const int x = px / 8;
            const int y = py / 8;
            COLORREF expected = RGB(129, 129, 129);
            if (px % 8 < 7 && py % 8 < 7) {
                expected = onPath[y * 32 + x] ? RGB(255, 0, 255)
                                              : grid.GetCodeColor(grid.m_pCells[y * 32 + x]);
            }
            const COLORREF actual = PixelAt(image, px, py);
            if (actual != expected && ++wrong <= 5) {
                ADD_FAILURE() << "pixel (" << px << "," << py << ") is " << std::hex << actual
                              << ", expected " << expected << std::dec;
            }
        }
    }
    EXPECT_EQ(wrong, 0);
    // The end stays almost black, the start cyan, and a path cell is magenta.
    EXPECT_EQ(PixelAt(image, 10, 10), RGB(1, 1, 1));
    EXPECT_EQ(PixelAt(image, 30 * 8 + 3, 30 * 8 + 3), RGB(0, 255, 255));
    EXPECT_EQ(PixelAt(image, 15 * 8, 15 * 8), RGB(255, 0, 255));
}

}  // namespace
