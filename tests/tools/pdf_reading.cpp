/*
 * Reads a PDF back by running poppler's tools through the shell: each reader builds a command, has
 * its result written beside the PDF under a name derived from the PDF's own, and parses that file.
 * A command that fails adds a test failure without stopping the test, and the caller gets an empty
 * result.
 */
#include "tests/tools/pdf_reading.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>

#include "tests/support/png_file.h"

namespace {

// The text must hold no single quote, which would end the shell's quoting early.
std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

}  // namespace

RgbImage RasterisePdf(const std::string& pdf, int page, int dpi) {
    const std::string base = pdf + ".page" + std::to_string(page);
    // With -singlefile the tool adds no page number to the name, so the picture is found at base +
    // ".png".
    const std::string command = "pdftoppm -png -singlefile -r " + std::to_string(dpi) + " -f " +
                                std::to_string(page) + " -l " + std::to_string(page) + " " +
                                Quoted(pdf) + " " + Quoted(base);
    if (std::system(command.c_str()) != 0) {
        ADD_FAILURE() << "failed: " << command;
        return {};
    }
    return ReadPngFile(base + ".png");
}

std::vector<std::vector<PdfWord>> PdfWords(const std::string& pdf) {
    const std::string listing = pdf + ".words.html";
    const std::string command = "pdftotext -bbox " + Quoted(pdf) + " " + Quoted(listing);
    std::vector<std::vector<PdfWord>> pages;
    if (std::system(command.c_str()) != 0) {
        ADD_FAILURE() << "failed: " << command;
        return pages;
    }
    std::ifstream in(listing);
    const std::regex word(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" )re"
                          R"re(yMax="([0-9.]+)">([^<]*)</word>)re");
    for (std::string line; std::getline(in, line);) {
        std::smatch match;
        // A page without words still gets its empty entry, so page n stays at index n - 1.
        if (line.find("<page ") != std::string::npos) {
            pages.emplace_back();
        } else if (std::regex_search(line, match, word) && !pages.empty()) {
            pages.back().push_back(PdfWord{std::stod(match[1]), std::stod(match[2]),
                                           std::stod(match[3]), std::stod(match[4]), match[5]});
        }
    }
    return pages;
}
