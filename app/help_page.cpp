/*
 * Builds one HTML page by walking the program's resources and appending to a string. HelpPage
 * writes the headings and hands each top-level menu to AddRows, which descends into submenus and
 * writes the command rows. Resource text passes through Escaped on its way into the markup. A menu
 * or accelerator table that is not found leaves its part empty.
 */
#include "app/help_page.h"

#include <span>

#include "platform/ui/frame_resources.h"
#include "platform/ui/framework_ids.h"
#include "platform/ui/string_table.h"
#include "res/resource.h"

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

// A menu text without its mnemonic mark and its key text.
std::string PlainText(LPCTSTR lpszText) {
    std::string text;
    for (const char* p = lpszText; *p != '\0' && *p != '\t'; ++p) {
        // The mark is skipped and the character after it is taken as it stands: "&Open\tCtrl+O"
        // gives "Open", and "&&" gives one "&". A mark at the very end must stop the loop here, or
        // ++p would step past the terminator.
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

std::string KeysOf(UINT nID) {
    std::string keys;
    if (const AcceleratorTemplate* pAccel = AfxFindAccelerators(IDR_MAINFRAME)) {
        for (const ACCEL& accel : pAccel->entries) {
            if (accel.cmd == nID) {
                keys += (keys.empty() ? "" : ", ") + AfxAcceleratorText(accel);
            }
        }
    }
    return keys;
}

// A row for each command of the menu and of its submenus ("Точка › Начальная"); the
// placeholder of the recent files is no command.
void AddRows(std::span<const MenuItemTemplate> items, const std::string& prefix,
             std::string& html) {
    for (const MenuItemTemplate& item : items) {
        // A submenu gets no row of its own, only its name in the prefix of its commands; an entry
        // without text is passed over.
        if (!item.popup.empty()) {
            AddRows(item.popup, prefix + PlainText(item.lpszText) + " \u203a ", html);
        } else if (item.lpszText != nullptr && (item.nFlags & MF_GRAYED) == 0) {
            std::string prompt;
            AfxExtractSubString(prompt, AfxLoadString(item.nID).c_str(), 0);
            html += "<tr><td>" + Escaped(prefix + PlainText(item.lpszText)) + "</td><td>" +
                    Escaped(KeysOf(item.nID)) + "</td><td>" + Escaped(prompt) + "</td></tr>\n";
        }
    }
}

}  // namespace

std::string HelpPage() {
    std::string title;
    // Part 1 of the command's string is the title, the same one the help window gets; part 0 is
    // the prompt shown in the table.
    AfxExtractSubString(title, AfxLoadString(ID_HELP_FINDER).c_str(), 1);
    std::string html = "<html><body>\n" + Heading(1, title);
    html += Heading(2, AfxLoadString(IDS_HELP_COMMANDS));
    if (const MenuTemplate* pMenu = AfxFindMenu(IDR_MAINFRAME)) {
        for (const MenuItemTemplate& popup : pMenu->items) {
            html += Heading(3, PlainText(popup.lpszText));
            html += "<table cellpadding=\"3\">\n";
            AddRows(popup.popup, "", html);
            html += "</table>\n";
        }
    }
    html += Heading(2, AfxLoadString(IDS_HELP_MAP_WINDOW_TITLE)) + Paragraphs(IDS_HELP_MAP_WINDOW);
    html += Heading(2, AfxLoadString(IDS_HELP_WAVE_TITLE)) + Paragraphs(IDS_HELP_WAVE);
    return html + "</body></html>\n";
}
