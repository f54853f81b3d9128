// The worksheets korvel-solve writes as PDF: one of a map after its run, or the sheets of a set
// drawn from a seed (exercise/exercise_set.h), each a question page and an answers page
// (worksheet/worksheet_layout.h). Their texts are in korvel-solve's language (SheetTranslation).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/types.h"

class CGridMap;
struct SolveOptions;

// Throws FileFailure on the file's name when the map is too large for a worksheet.
void CheckWorksheetFits(const CGridMap& map, const std::string& file);

// The worksheet of the map after its run, which fits one, with its lettered cells drawn from
// the seed among those the run numbered. Throws FileFailure on path when the PDF cannot be made.
std::vector<BYTE> EncodeWorksheet(const CGridMap& solved, std::uint32_t seed,
                                  const std::string& path);

// The sheets of the set that --seed, --count, --new, --size and --density give (by default a
// set's 15 x 11 mazes), in order, each solved under --moves. Throws FileFailure on path
// when a PDF cannot be made.
std::vector<std::vector<BYTE>> EncodeWorksheetSet(const SolveOptions& options,
                                                  const std::string& path);

// Where the sheet numbered number (from 1) of a set written as path goes: OUT.pdf gives
// OUT-01.pdf, OUT gives OUT-01.
std::string SetSheetPath(const std::string& path, int number);
