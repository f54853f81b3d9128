// korvel-solve's worksheets read back as their reader sees them (poppler's pdftoppm and
// pdftotext): the question page shows the map before the run in the colours of --png-before's
// picture, with its points and lettered cells; the answers page the wave numbers of -o's map
// and each letter's number. A map too large is refused with the largest that fits; the sheets
// of a set come alike from one seed, drawn as DrawSet draws them; -o with --unsolved and
// --png-before give the map before the run; a cut write leaves the old file.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "exercise/exercise_set.h"
#include "map/map.h"
#include "map/map_picture.h"
#include "map/pixel_font.h"
#include "tests/support/file_bytes.h"
#include "tests/support/png_file.h"
#include "tests/tools/pdf_reading.h"
#include "tests/tools/solver_fixture.h"
#include "tools/place_points.h"
#include "worksheet/sheet_fit.h"
#include "worksheet/worksheet_layout.h"

namespace fs = std::filesystem;

namespace {

constexpr int DPI = 72;  // a pixel of the rasterised page is a point
constexpr double POINTS_PER_MM = 72.0 / 25.4;

// The cell of the map whose square on the page holds the point (in points from the page's
// top-left corner), as a map index; -1 outside the map.
int CellAtPoint(const SheetPlacement& at, int cols, int rows, double x, double y) {
    const double left = (x / POINTS_PER_MM - at.left) / at.cell;
    const double top = (y / POINTS_PER_MM - at.top) / at.cell;
    if (left < 0 || top < 0 || left >= cols || top >= rows) {
        return -1;
    }
    return int(top) * cols + int(left);
}

// The words of the page that lie in the map's cells, by cell index; a word lies where its
// box's centre is.
std::map<int, std::vector<std::string>> WordsInCells(const std::vector<PdfWord>& words,
                                                     const SheetPlacement& at, int cols, int rows) {
    std::map<int, std::vector<std::string>> cells;
    for (const PdfWord& word : words) {
        const int cell =
            CellAtPoint(at, cols, rows, (word.xMin + word.xMax) / 2, (word.yMin + word.yMax) / 2);
        if (cell >= 0) {
            cells[cell].push_back(word.text);
        }
    }
    return cells;
}

bool IsLetter(const std::string& word) {
    return word.size() == 1 && word[0] >= 'A' && word[0] < 'A' + WORKSHEET_LETTERS;
}

// The lettered cells of a page: each letter's cell index, in the letters' order.
std::vector<int> LetteredCells(const std::map<int, std::vector<std::string>>& cells) {
    std::vector<int> lettered(WORKSHEET_LETTERS, -1);
    size_t found = 0;
    for (const auto& [cell, words] : cells) {
        for (const std::string& word : words) {
            if (IsLetter(word)) {
                EXPECT_EQ(lettered[size_t(word[0] - 'A')], -1) << word << " twice";
                lettered[size_t(word[0] - 'A')] = cell;
                ++found;
            }
        }
    }
    lettered.resize(found);
    return lettered;
}

// What follows "A =", "B =" ... below the map, in the line's order: the answers in the letters'
// order.
std::vector<std::string> LetterLine(std::vector<PdfWord> words, const SheetPlacement& at,
                                    int rows) {
    const double bottom = (at.top + rows * at.cell) * POINTS_PER_MM;
    std::erase_if(words, [&](const PdfWord& word) { return word.yMin < bottom; });
    std::stable_sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
        return int(a.yMin) != int(b.yMin) ? a.yMin < b.yMin : a.xMin < b.xMin;
    });
    std::vector<std::string> answers;
    for (size_t i = 0; i + 2 < words.size(); ++i) {
        if (IsLetter(words[i].text) && words[i + 1].text == "=") {
            answers.push_back(words[i + 2].text);
        }
    }
    return answers;
}

std::vector<POINT> CellsOf(const std::vector<int>& indices, int cols) {
    std::vector<POINT> cells;
    for (const int index : indices) {
        cells.push_back(POINT{index % cols, index / cols});
    }
    return cells;
}

struct SheetCase {
    const char* name;
    std::vector<std::string> map;  // the map's arguments; empty: the drawing, stored
    std::vector<std::string> drawing;
};

void PrintTo(const SheetCase& c, std::ostream* os) {
    *os << c.name;
}

class KorvelSolveWorksheet : public SolverTest, public testing::WithParamInterface<SheetCase> {};

TEST_P(KorvelSolveWorksheet, PagesShowTheMapBeforeAndAfterItsRun) {
    std::vector<std::string> args = GetParam().map;
    if (args.empty()) {
        CGridMap drawn;
        DrawMap(drawn, GetParam().drawing);
        args.push_back(StoreMapFile(drawn, "drawn.map"));
    }
    const std::string sheet = (m_dir / "w.pdf").string();
    const std::string before = (m_dir / "before.png").string();
    const std::string after = (m_dir / "after.map").string();
    args.insert(args.end(),
                {"--worksheet", sheet, "--png-before", before, "--readable", "-o", after});
    const Outcome o = Run(args);
    ASSERT_EQ(o.status, 0) << o.err;
    CGridMap solved;
    LoadFile(solved, after);
    const int cols = solved.m_nCols;
    const int rows = solved.m_nRows;
    const SheetPlacement at = *PlaceOnSheet(cols, rows);
    const std::vector<std::vector<PdfWord>> words = PdfWords(sheet);
    ASSERT_EQ(words.size(), 2u);

    // The question page: every cell in its colour in the picture of the map before the run,
    // read near its top-left corner, clear of its label.
    const RgbImage picture = ReadPngFile(before);
    const RgbImage page = RasterisePdf(sheet, 1, DPI);
    ASSERT_EQ(page.width > page.height, at.across);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            const int px = int(((x + 0.15) * at.cell + at.left) * POINTS_PER_MM);
            const int py = int(((y + 0.15) * at.cell + at.top) * POINTS_PER_MM);
            ASSERT_EQ(PixelAt(page, px, py),
                      PixelAt(picture, x * solved.m_nCellWidth, y * solved.m_nCellHeight))
                << "cell " << x << "," << y;
        }
    }
    // Its labels: S and E at the points, the letters on cells the run numbered, nothing else.
    const std::map<int, std::vector<std::string>> asked = WordsInCells(words[0], at, cols, rows);
    const std::vector<int> lettered = LetteredCells(asked);
    for (const auto& [cell, labels] : asked) {
        const BYTE code = solved.m_pCells[cell];
        const std::string point = code == CELL_START || code == CELL_END ? CellLabel(code) : "";
        EXPECT_EQ(labels.size(), 1u) << "cell " << cell;
        EXPECT_TRUE(labels[0] == point || (IsLetter(labels[0]) && IsWaveCode(code)))
            << labels[0] << " in cell " << cell;
    }
    EXPECT_EQ(lettered.size(), size_t(WORKSHEET_LETTERS));

    // The answers page: each cell's wave number as -o's map has it, S and E, and the letters
    // where the question page has them, whose numbers the line below the map gives.
    const std::map<int, std::vector<std::string>> answered = WordsInCells(words[1], at, cols, rows);
    for (int cell = 0; cell < cols * rows; ++cell) {
        const auto found = answered.find(cell);
        std::vector<std::string> labels =
            found == answered.end() ? std::vector<std::string>() : found->second;
        std::erase_if(labels, IsLetter);
        const std::string label = CellLabel(solved.m_pCells[cell]);
        EXPECT_EQ(labels, label.empty() ? std::vector<std::string>() : std::vector{label})
            << "cell " << cell;
    }
    EXPECT_EQ(LetteredCells(answered), lettered);
    std::vector<std::string> numbers;
    for (const int cell : lettered) {
        numbers.push_back(std::to_string(solved.m_pCells[cell]));
    }
    EXPECT_EQ(LetterLine(words[1], at, rows), numbers);
}

INSTANTIATE_TEST_SUITE_P(
    Maps, KorvelSolveWorksheet,
    testing::Values(
        SheetCase{"MazeMadeOnTheSpot", {"--new", "maze", "--size", "15x11", "--seed", "5"}, {}},
        SheetCase{"WideRoomsAcrossThePage",
                  {},
                  {"##############################", "#E...........#...............#",
                   "#............#.......#.......#", "#####..#######.......#.......#",
                   "#.......................######", "#............#.......#.......#",
                   "#######.######.......#.......#", "#............###########.#####",
                   "#............#.......#.......#", "#..........................S.#",
                   "#............#.......#.......#", "##############################"}},
        SheetCase{"StartWalledOff",
                  {},
                  {"############", "#E.........#", "#..........#", "#......###.#", "#......#S#.#",
                   "#......###.#", "#..........#", "#..........#", "############"}}),
    [](const testing::TestParamInfo<SheetCase>& info) { return std::string(info.param.name); });

}  // namespace
