// The readable colours' contrast where the map's kinds of cell meet, computed as WCAG 2 computes it
// (relative luminance of linear RGB, (lighter + 0.05) / (darker + 0.05)), for normal vision and
// for the simulations of protanopia, deuteranopia and tritanopia of Machado, Oliveira and
// Fernandes (2009) at severity 1.0, whose matrices work on linear RGB.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <string>

#include "map/map_colors.h"
#include "wave/cell_codes.h"

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

struct Vision {
    const char* name;
    Matrix matrix;
};

const Vision NORMAL{"Normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}};
const Vision PROTANOPIA{"Protanopia",
                        {{{0.152286, 1.052583, -0.204868},
                          {0.114503, 0.786281, 0.099216},
                          {-0.003882, -0.048116, 1.051998}}}};
const Vision DEUTERANOPIA{"Deuteranopia",
                          {{{0.367322, 0.860646, -0.227968},
                            {0.280085, 0.672501, 0.047413},
                            {-0.011820, 0.042940, 0.968881}}}};
const Vision TRITANOPIA{"Tritanopia",
                        {{{1.255528, -0.076749, -0.178779},
                          {-0.078411, 0.930809, 0.147602},
                          {0.004733, 0.691367, 0.303900}}}};

double Linear(BYTE channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The relative luminance of the colour as the vision sees it; the simulated channels are kept
// within the screen's range.
double Luminance(COLORREF color, const Vision& vision) {
    const std::array<double, 3> rgb{Linear(GetRValue(color)), Linear(GetGValue(color)),
                                    Linear(GetBValue(color))};
    constexpr std::array<double, 3> WEIGHTS{0.2126, 0.7152, 0.0722};
    double luminance = 0;
    for (int i = 0; i < 3; ++i) {
        double seen = 0;
        for (int j = 0; j < 3; ++j) {
            seen += vision.matrix[size_t(i)][size_t(j)] * rgb[size_t(j)];
        }
        luminance += WEIGHTS[size_t(i)] * std::clamp(seen, 0.0, 1.0);
    }
    return luminance;
}

double Contrast(COLORREF a, COLORREF b, const Vision& vision) {
    const double la = Luminance(a, vision);
    const double lb = Luminance(b, vision);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The path shows two colours, its fill and its outline: it stands out by the one that stands
// out more.
double PathContrast(const MapColors& colors, COLORREF other, const Vision& vision) {
    return std::max(Contrast(colors.path, other, vision),
                    Contrast(colors.pathOutline, other, vision));
}

constexpr double LEAST_CONTRAST = 3.0;  // WCAG 2's least for the parts of a graphic

// The arithmetic itself, against values worked out apart from it: black on white, the bitmap
// table's walls against its passable cells and its path against its walls, and red on black,
// which protanopia sees through the matrix's first column, as (0.152, 0.115, 0) in linear RGB.
TEST(ColourContrast, AgreesWithKnownRatios) {
    EXPECT_NEAR(Contrast(RGB(0, 0, 0), RGB(255, 255, 255), NORMAL), 21.0, 1e-9);
    const MapColors& bitmap = BitmapColors();
    EXPECT_NEAR(Contrast(bitmap.code[CELL_WALL], bitmap.code[CELL_FREE], NORMAL), 1.91, 0.005);
    EXPECT_NEAR(Contrast(bitmap.path, bitmap.code[CELL_WALL], NORMAL), 1.29, 0.005);
    // A grey keeps its lightness in every simulation.
    for (const Vision* vision : {&PROTANOPIA, &DEUTERANOPIA, &TRITANOPIA}) {
        EXPECT_NEAR(Luminance(RGB(128, 128, 128), *vision), Luminance(RGB(128, 128, 128), NORMAL),
                    1e-3)
            << vision->name;
    }
    EXPECT_NEAR(Contrast(RGB(255, 0, 0), RGB(0, 0, 0), NORMAL), 5.252, 0.001);
    EXPECT_NEAR(Contrast(RGB(255, 0, 0), RGB(0, 0, 0), PROTANOPIA), 3.285, 0.001);
}

// Two kinds of cell that meet on the map, each as the readable table colours it.
struct MeetingCase {
    const char* name;
    double (*contrast)(const MapColors&, const Vision&);
};

struct ReadableCase {
    MeetingCase meeting;
    const Vision* vision;
};

void PrintTo(const ReadableCase& c, std::ostream* os) {
    *os << c.meeting.name << " in " << c.vision->name;
}

double Code(const MapColors& colors, BYTE a, BYTE b, const Vision& vision) {
    return Contrast(colors.code[a], colors.code[b], vision);
}

const MeetingCase MEETINGS[] = {
    {"WallAndFree",
     [](const MapColors& c, const Vision& v) { return Code(c, CELL_WALL, CELL_FREE, v); }},
    {"StartAndFree",
     [](const MapColors& c, const Vision& v) { return Code(c, CELL_START, CELL_FREE, v); }},
    {"EndAndFree",
     [](const MapColors& c, const Vision& v) { return Code(c, CELL_END, CELL_FREE, v); }},
    {"PathAndWall",
     [](const MapColors& c, const Vision& v) { return PathContrast(c, c.code[CELL_WALL], v); }},
    {"PathAndFree",
     [](const MapColors& c, const Vision& v) { return PathContrast(c, c.code[CELL_FREE], v); }},
    // The least over every wave: the path runs over waves of every number.
    {"PathAndEveryWave",
     [](const MapColors& c, const Vision& v) {
         double least = 21;
         for (int wave = 1; wave <= MAX_WAVE; ++wave) {
             least = std::min(least, PathContrast(c, c.code[size_t(wave)], v));
         }
         return least;
     }},
};

class ReadableContrast : public testing::TestWithParam<ReadableCase> {};

TEST_P(ReadableContrast, IsAtLeastThreeToOne) {
    EXPECT_GE(GetParam().meeting.contrast(ReadableColors(), *GetParam().vision), LEAST_CONTRAST);
}

std::vector<ReadableCase> ReadableCases() {
    std::vector<ReadableCase> cases;
    for (const MeetingCase& meeting : MEETINGS) {
        for (const Vision* vision : {&NORMAL, &PROTANOPIA, &DEUTERANOPIA, &TRITANOPIA}) {
            cases.push_back(ReadableCase{meeting, vision});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Meetings, ReadableContrast, testing::ValuesIn(ReadableCases()),
                         [](const testing::TestParamInfo<ReadableCase>& info) {
                             return std::string(info.param.meeting.name) + "In" +
                                    info.param.vision->name;
                         });

}  // namespace
