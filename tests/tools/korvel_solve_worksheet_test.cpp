// korvel-solve's worksheets read back as their reader sees them (poppler's pdftoppm and
// pdftotext): the question page shows the map before the run in the colours of --png-before's
// picture, with its points and lettered cells; the answers page the wave numbers of -o's map
// and each letter's number. A map too large is refused with the largest that fits; the sheets
// of a set come alike from one seed, drawn as DrawSet draws them; -o with --unsolved and
// --png-before give the map before the run; a cut write leaves the old file.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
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

// A map too large for cells of 8 mm is refused before its run, with the largest sizes that fit:
// maps of those sizes are taken, upright and across the page. The sizes of a set are checked as
// it is asked for.
TEST_F(SolverTest, WorksheetRefusesAMapTooLargeWithTheLargestThatFits) {
    const std::string sheet = (m_dir / "w.pdf").string();
    const std::string after = (m_dir / "after.map").string();
    CGridMap large;
    large.Init(24, 26, 8, 8, 1, 1);
    const std::string map = StoreMapFile(large, "large.map");
    const Outcome o = Run({"--worksheet", sheet, "-o", after, map});
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err.find("korvel-solve: " + map +
                         ": a map of 24x26 cells does not fit on an A4 worksheet with cells of "
                         "8 mm: it takes at most 23x25 upright or 34x14 across"),
              std::string::npos)
        << o.err;
    EXPECT_FALSE(fs::exists(sheet));
    EXPECT_FALSE(fs::exists(after));

    struct Largest {
        int cols, rows;
        bool across;
    };
    for (const Largest& size : {Largest{23, 25, false}, Largest{34, 14, true}}) {
        CGridMap fitting;
        fitting.Init(size.cols, size.rows, 8, 8, 1, 1);
        const Outcome fits = Run({"--worksheet", sheet, StoreMapFile(fitting, "fits.map")});
        ASSERT_EQ(fits.status, 0) << fits.err;
        const RgbImage page = RasterisePdf(sheet, 1, DPI);
        EXPECT_EQ(page.width > page.height, size.across) << size.cols << "x" << size.rows;
    }

    const Outcome set = Run(
        {"--worksheet", sheet, "--seed", "1", "--count", "2", "--new", "random", "--size", "35x9"});
    EXPECT_EQ(set.status, 1);
    EXPECT_NE(set.err.find("korvel-solve: --size: a map of 35x9 cells does not fit"),
              std::string::npos)
        << set.err;
}

// The sheets of a set: OUT-01.pdf to OUT-K.pdf, byte for byte alike on two runs, each of its
// own map; each sheet's lettered cells and points are those DrawSet draws for the set.
TEST_F(SolverTest, SheetsOfASetComeAlikeFromOneSeed) {
    const int count = 3;
    for (const char* folder : {"a", "b"}) {
        fs::create_directory(m_dir / folder);
        const Outcome o = Run({"--worksheet", (m_dir / folder / "set.pdf").string(), "--seed", "7",
                               "--count", std::to_string(count)});
        ASSERT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(o.out, "");
    }
    EXPECT_FALSE(fs::exists(m_dir / "a" / "set-04.pdf"));
    ExerciseSet set;
    set.seed = 7;
    set.kinds = {ExerciseKind::NumberCell};
    set.count = count;
    set.cellsAsked = WORKSHEET_LETTERS;
    const std::vector<ExerciseQuestion> questions = DrawSet(set);
    std::vector<std::vector<BYTE>> sheets;
    for (int i = 0; i < count; ++i) {
        const std::string name = "set-0" + std::to_string(i + 1) + ".pdf";
        sheets.push_back(ReadFileBytes(m_dir / "a" / name));
        EXPECT_EQ(sheets.back(), ReadFileBytes(m_dir / "b" / name)) << name;
        for (int j = 0; j < i; ++j) {
            EXPECT_NE(sheets[size_t(j)], sheets.back()) << name;
        }
        const GeneratedMap& map = questions[size_t(i)].map;
        ASSERT_EQ(map.cols, 15);
        ASSERT_EQ(map.rows, 11);
        const SheetPlacement at = *PlaceOnSheet(map.cols, map.rows);
        const std::map<int, std::vector<std::string>> asked =
            WordsInCells(PdfWords((m_dir / "a" / name).string())[0], at, map.cols, map.rows);
        EXPECT_EQ(CellsOf(LetteredCells(asked), map.cols), questions[size_t(i)].cells) << name;
        const auto labelAt = [&](POINT cell) { return asked.at(int(cell.y) * map.cols + cell.x); };
        EXPECT_EQ(labelAt(map.start), std::vector<std::string>{"S"}) << name;
        EXPECT_EQ(labelAt(map.end), std::vector<std::string>{"E"}) << name;
    }
}

struct BeforeCase {
    const char* name;
    std::vector<std::string> options;  // before the map's name
    bool solvedFirst;                  // the map given is the example after an earlier run
    std::optional<POINT> start;        // where the options put the start point
};

void PrintTo(const BeforeCase& c, std::ostream* os) {
    *os << c.name;
}

class KorvelSolveBefore : public SolverTest, public testing::WithParamInterface<BeforeCase> {};

// -o with --unsolved writes, and --png-before draws in the view asked, the map before the run:
// the map read with the points placed, without the waves of the run or of an earlier one.
TEST_P(KorvelSolveBefore, OutputsAreTheMapBeforeTheRun) {
    const BeforeCase& c = GetParam();
    std::string map = EXAMPLES_DIR "/maze.map";
    if (c.solvedFirst) {
        map = (m_dir / "solved.map").string();
        ASSERT_EQ(Run({"-o", map, EXAMPLES_DIR "/maze.map"}).status, 0);
    }
    const std::string unsolved = (m_dir / "unsolved.map").string();
    const std::string picture = (m_dir / "before.png").string();
    std::vector<std::string> args = c.options;
    args.insert(args.end(), {"--unsolved", "-o", unsolved, "--png-before", picture, "--scale", "2",
                             "--numbers", map});
    const Outcome o = Run(args);
    ASSERT_EQ(o.status, 0) << o.err;

    CGridMap expected;
    LoadFile(expected, EXAMPLES_DIR "/maze.map");
    PlacePoints(expected, c.start, std::nullopt);
    EXPECT_EQ(ReadFileBytes(unsolved), Store(expected));
    const MapView view{.scale = 2, .readable = false, .numbers = true};
    EXPECT_EQ(ReadPngFile(picture).rgb, ComposePicture(expected, view).rgb);
}

INSTANTIATE_TEST_SUITE_P(
    Maps, KorvelSolveBefore,
    testing::Values(BeforeCase{"MapAsRead", {}, false, std::nullopt},
                    BeforeCase{"MapHoldingAnEarlierRun", {}, true, std::nullopt},
                    BeforeCase{"StartPointPlaced", {"--start", "5,3"}, false, POINT{5, 3}}),
    [](const testing::TestParamInfo<BeforeCase>& info) { return std::string(info.param.name); });

struct CutCase {
    const char* name;
    std::vector<std::string> args;  // "SHEET" stands for the sheet's path
    const char* written;            // the file the cut write leaves as it was
};

void PrintTo(const CutCase& c, std::ostream* os) {
    *os << c.name;
}

class KorvelSolveCutSheet : public SolverTest, public testing::WithParamInterface<CutCase> {};

// Written over an old file with a file size limit below the sheet's size: the old file stays as
// it was, and no temporary file is left beside it.
TEST_P(KorvelSolveCutSheet, LeavesTheOldFileIntact) {
    const CutCase& c = GetParam();
    std::vector<std::string> args;
    for (const std::string& arg : c.args) {
        args.push_back(arg == "SHEET" ? (m_dir / "sheet.pdf").string() : arg);
    }
    const std::vector<BYTE> old(1000, 'x');
    WriteFileBytes(m_dir / c.written, old);
    const Outcome o = RunWith(args, "trap '' XFSZ; ulimit -f 8", "");
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find((m_dir / c.written).string()), std::string::npos) << o.err;
    EXPECT_EQ(ReadFileBytes(m_dir / c.written), old);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(m_dir)) {
        left.push_back(entry.path().filename().string());
    }
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{c.written, "stderr", "stdout"}));
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, KorvelSolveCutSheet,
    testing::Values(
        CutCase{
            "OfAMap", {"--worksheet", "SHEET", "--new", "maze", "--size", "15x11"}, "sheet.pdf"},
        CutCase{"OfASet", {"--worksheet", "SHEET", "--seed", "3", "--count", "2"}, "sheet-01.pdf"}),
    [](const testing::TestParamInfo<CutCase>& info) { return std::string(info.param.name); });

// The sheet's texts come in korvel-solve's language: the locale's, or --lang's over it.
struct LanguageCase {
    const char* name;
    const char* locale;             // LANG, no other locale variable set
    std::vector<std::string> lang;  // --lang and its value, or nothing
    const char* title;              // the first word of the question page's title
};

void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << c.name;
}

class KorvelSolveSheetLanguage : public SolverTest,
                                 public testing::WithParamInterface<LanguageCase> {};

TEST_P(KorvelSolveSheetLanguage, FollowsTheProgramsLanguage) {
    const std::string sheet = (m_dir / "w.pdf").string();
    std::vector<std::string> args = {"--worksheet", sheet, "--new", "maze", "--size", "9x9"};
    args.insert(args.end(), GetParam().lang.begin(), GetParam().lang.end());
    const Outcome o = RunInLocale(args, GetParam().locale);
    ASSERT_EQ(o.status, 0) << o.err;
    const std::vector<std::vector<PdfWord>> words = PdfWords(sheet);
    ASSERT_FALSE(words.empty());
    ASSERT_FALSE(words[0].empty());
    EXPECT_EQ(words[0][0].text, GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, KorvelSolveSheetLanguage,
    testing::Values(LanguageCase{"RussianLocale", "ru_RU.UTF-8", {}, "Волновой"},
                    LanguageCase{"EnglishByDefault", "de_DE.UTF-8", {}, "The"},
                    LanguageCase{"RussianByOption", "en_GB.UTF-8", {"--lang", "ru"}, "Волновой"},
                    LanguageCase{"SourceByOption", "ru_RU.UTF-8", {"--lang=none"}, "The"}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

}  // namespace
