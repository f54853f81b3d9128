#include "search/pseudo_code.h"

namespace {

// Each algorithm's lines in the order of the phases: start, step, met, no route, trace, end.
struct PseudoCodeLines {
    Algorithm algorithm;
    int lines[6];
};

constexpr PseudoCodeLines PSEUDO_CODE_LINES[] = {
    {Algorithm::Lee, {1, 4, 5, 6, 8, 9}},     {Algorithm::Bidirectional, {0, 4, 5, 7, 8, 8}},
    {Algorithm::Hadlock, {2, 6, 5, 7, 8, 9}}, {Algorithm::AStar, {2, 6, 5, 7, 8, 9}},
    {Algorithm::Soukup, {0, 3, 4, 7, 8, 9}},  {Algorithm::Mikami, {0, 2, 4, 6, 7, 8}},
    {Algorithm::Akers, {1, 3, 4, 6, 7, 8}},
};

}  // namespace

int PseudoCodeLine(Algorithm algorithm, PseudoCodePhase phase) {
    for (const PseudoCodeLines& entry : PSEUDO_CODE_LINES) {
        if (entry.algorithm == algorithm) {
            return entry.lines[int(phase)];
        }
    }
    return 0;
}
