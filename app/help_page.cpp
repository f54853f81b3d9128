#include "app/help_page.h"

#include <cstdio>
#include <vector>

#include "app/commands.h"
#include "map/map_colors.h"
#include "platform/ui/frame_resources.h"
#include "platform/ui/framework_ids.h"
#include "platform/ui/string_table.h"
#include "platform/ui/translation.h"
#include "res/resource.h"
#include "wave/cell_codes.h"

namespace {

std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        // Each source character is looked at once, so the ampersand that begins an entity is not
        // escaped a second time.
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// A menu text as the menu shows it, translated, without its mnemonic mark and its key text.
std::string PlainText(LPCTSTR lpszText) {
    const std::string shown = AfxTranslate(AFX_CONTEXT_MENU, lpszText);
    std::string text;
    for (const char* p = shown.c_str(); *p != '\0' && *p != '\t'; ++p) {
        if (*p == '&' && *++p == '\0') {
            break;
        }
        text += *p;
    }
    return text;
}

// The string's lines, a paragraph each.
std::string Paragraphs(UINT nID) {
    std::string html;
    std::string line;
    // The extraction fails after the last line, which ends the loop.
    for (int i = 0; AfxExtractSubString(line, AfxLoadString(nID).c_str(), i); ++i) {
        html += "<p>" + Escaped(line) + "</p>\n";
    }
    return html;
}

std::string Heading(int level, const std::string& text) {
    const std::string tag = "h" + std::to_string(level);
    return "<" + tag + ">" + Escaped(text) + "</" + tag + ">\n";
}

std::string KeysOf(const CommandRow& row) {
    std::string keys;
    for (const CommandKey& key : row.keys) {
        if (key.key != 0) {
            keys += (keys.empty() ? "" : ", ") + AfxAcceleratorText(AccelOf(row, key));
        }
    }
    return keys;
}

// A heading for each menu of the menu bar, and a table row for each command of the menu and of
// its submenus ("Точка › Начальная"); the placeholder of the recent files is no command.
std::string CommandTables() {
    std::string html;
    std::vector<std::string> path;  // the open menus' names
    for (const CommandRow& row : COMMANDS) {
        if (row.kind == RowKind::Popup) {
            if (path.empty()) {
                html += Heading(3, PlainText(row.lpszMenu)) + "<table cellpadding=\"3\">\n";
            }
            path.push_back(PlainText(row.lpszMenu));
        } else if (row.kind == RowKind::PopupEnd) {
            path.pop_back();
            if (path.empty()) {
                html += "</table>\n";
            }
        } else if (row.kind == RowKind::Command && !path.empty() && row.lpszMenu != nullptr &&
                   (row.nMenuFlags & MF_GRAYED) == 0) {
            std::string name;
            for (size_t i = 1; i < path.size(); ++i) {
                name += path[i] + " \u203a ";
            }
            std::string prompt;
            AfxExtractSubString(prompt, AfxLoadString(row.nID).c_str(), 0);
            html += "<tr><td>" + Escaped(name + PlainText(row.lpszMenu)) + "</td><td>" +
                    Escaped(KeysOf(row)) + "</td><td>" + Escaped(prompt) + "</td></tr>\n";
        }
    }
    return html;
}

// What a row of the colour legend shows: cells of codes, the path or the gaps.
enum class Swatch { Codes, Path, Gap };

struct LegendRow {
    UINT nID;  // its name in the string table
    Swatch swatch;
    std::vector<BYTE> codes;
};

// The waves the legend shows: the readable table's whole cycle of greys.
const std::vector<BYTE> LEGEND_WAVES = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

const LegendRow LEGEND[] = {
    {IDS_HELP_COLOUR_END, Swatch::Codes, {CELL_END}},
    {IDS_HELP_COLOUR_WAVES, Swatch::Codes, LEGEND_WAVES},
    {IDS_HELP_COLOUR_START, Swatch::Codes, {CELL_START}},
    {IDS_HELP_COLOUR_FREE, Swatch::Codes, {CELL_FREE}},
    {IDS_HELP_COLOUR_WALL, Swatch::Codes, {CELL_WALL}},
    {IDS_HELP_COLOUR_PATH, Swatch::Path, {}},
    {IDS_HELP_COLOUR_GAP, Swatch::Gap, {}},
};

std::string HtmlColor(COLORREF color) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", GetRValue(color), GetGValue(color),
                  GetBValue(color));
    return text;
}

// A cell's block in the fill, framed in the outline as the path's blocks are (a block with no
// outline is framed in its own colour, so that every block has one size).
std::string Block(COLORREF fill, COLORREF outline) {
    return "<td><table cellspacing=\"2\" bgcolor=\"" + HtmlColor(outline) +
           "\"><tr><td width=\"14\" height=\"14\" bgcolor=\"" + HtmlColor(fill) +
           "\"></td></tr></table></td>";
}

std::string Swatches(const LegendRow& row, const MapColors& colors) {
    std::string html = "<td><table cellspacing=\"2\"><tr>";
    switch (row.swatch) {
        case Swatch::Codes:
            for (const BYTE code : row.codes) {
                html += Block(colors.code[code], colors.code[code]);
            }
            break;
        case Swatch::Path:
            html += Block(colors.path, colors.pathOutline);
            break;
        case Swatch::Gap:
            html += Block(colors.gap, colors.gap);
            break;
    }
    return html + "</tr></table></td>";
}

// A row for each kind of cell, with its colours in the bitmap's table and in the readable one.
std::string ColourLegend() {
    const CommandRow* pReadable = FindCommand(ID_VIEW_READABLE_COLORS);
    std::string html = "<table cellpadding=\"3\">\n<tr><th></th><th>" +
                       Escaped(AfxLoadString(IDS_HELP_COLOURS_DEFAULT)) + "</th><th>" +
                       Escaped(PlainText(pReadable->lpszMenu)) + "</th></tr>\n";
    for (const LegendRow& row : LEGEND) {
        html += "<tr><td>" + Escaped(AfxLoadString(row.nID)) + "</td>" +
                Swatches(row, BitmapColors()) + Swatches(row, ReadableColors()) + "</tr>\n";
    }
    return html + "</table>\n";
}

}  // namespace

std::string HelpPage() {
    std::string title;
    AfxExtractSubString(title, AfxLoadString(ID_HELP_FINDER).c_str(), 1);
    std::string html = "<html><body>\n" + Heading(1, title);
    html += Heading(2, AfxLoadString(IDS_HELP_COMMANDS));
    html += CommandTables();
    html += Heading(2, AfxLoadString(IDS_HELP_MAP_WINDOW_TITLE)) + Paragraphs(IDS_HELP_MAP_WINDOW);
    html += Heading(2, AfxLoadString(IDS_HELP_KEYS_TITLE)) + Paragraphs(IDS_HELP_KEYS);
    html += Heading(2, AfxLoadString(IDS_HELP_WAVE_TITLE)) + Paragraphs(IDS_HELP_WAVE);
    html += Heading(2, AfxLoadString(IDS_HELP_RULES_TITLE)) + Paragraphs(IDS_HELP_RULES);
    html += Heading(2, AfxLoadString(IDS_HELP_FAMILY_TITLE)) + Paragraphs(IDS_HELP_FAMILY);
    html += Heading(2, AfxLoadString(IDS_HELP_EXERCISES_TITLE)) + Paragraphs(IDS_HELP_EXERCISES);
    html += Heading(2, AfxLoadString(IDS_HELP_COLOURS_TITLE)) + Paragraphs(IDS_HELP_COLOURS) +
            ColourLegend();
    return html + "</body></html>\n";
}
