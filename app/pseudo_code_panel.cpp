/*
 * Shows an algorithm's pseudo-code as rows and marks the row the studied step is at. ShowStudy
 * does the work that depends on the study: it splits the text into lines, picks one, measures them
 * and asks for a repaint. OnPaint and GetLineRect then use only those stored lines and sizes, so
 * the window must exist before ShowStudy runs, and a new step appears only after another call to
 * it.
 */
#include "app/pseudo_code_panel.h"

#include <algorithm>

#include "app/commands.h"
#include "map/run_study.h"
#include "map/step_pseudo_code.h"
#include "platform/ui/client_dc.h"
#include "platform/ui/gdi.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/string_table.h"
#include "platform/ui/wnd_class.h"
#include "res/resource.h"

namespace {

constexpr COLORREF BACKGROUND_COLOR = RGB(255, 255, 255);
// The picked line's frame and bar, the colour of the waves panel's shown wave.
constexpr COLORREF PICKED_COLOR = RGB(0, 0, 255);
constexpr int MARGIN = 12;   // left of the lines, where the bar stands, and right of them
constexpr int TOP = 6;       // above the first line
constexpr int BAR_LEFT = 3;  // the bar's left edge and width
constexpr int BAR_WIDTH = 4;
constexpr int FRAME = 1;  // the frame's thickness, round the row with a pixel free inside it

struct PseudoCodeText {
    Algorithm algorithm;
    UINT nID;
};

constexpr PseudoCodeText PSEUDO_CODE_TEXTS[] = {
    {Algorithm::Lee, IDS_PSEUDO_CODE_LEE},
    {Algorithm::Bidirectional, IDS_PSEUDO_CODE_BIDIRECTIONAL},
    {Algorithm::Hadlock, IDS_PSEUDO_CODE_HADLOCK},
    {Algorithm::AStar, IDS_PSEUDO_CODE_ASTAR},
    {Algorithm::Soukup, IDS_PSEUDO_CODE_SOUKUP},
    {Algorithm::Mikami, IDS_PSEUDO_CODE_MIKAMI},
    {Algorithm::Akers, IDS_PSEUDO_CODE_AKERS},
};

}  // namespace

UINT PseudoCodeTextId(Algorithm algorithm) {
    for (const PseudoCodeText& entry : PSEUDO_CODE_TEXTS) {
        if (entry.algorithm == algorithm) {
            return entry.nID;
        }
    }
    // An algorithm without a row in the table gets Lee's text.
    return IDS_PSEUDO_CODE_LEE;
}

BOOL CPseudoCodePanel::CreatePanel(CWnd* pParent, const RECT& rect) {
    return Create(AfxRegisterWndClass(0), nullptr, WS_CHILD, rect, pParent, PSEUDO_CODE_PANEL_ID);
}

void CPseudoCodePanel::ShowStudy(const RunStudy& study) {
    m_lines.clear();
    const std::string text = AfxLoadString(PseudoCodeTextId(study.GetAlgorithm()));
    std::string line;
    // The extraction fails once i passes the last line, which ends the loop.
    for (int i = 0; AfxExtractSubString(line, text.c_str(), i); ++i) {
        m_lines.push_back(line);
    }
    m_nPicked = study.IsActive() ? StepPseudoCodeLine(study, study.Step()) : -1;

    CClientDC dc(this);
    m_nLineHeight = dc.GetTextExtent("Ay", 2).cy;
    m_nIdealWidth = 0;
    for (const std::string& each : m_lines) {
        m_nIdealWidth =
            std::max<int>(m_nIdealWidth, dc.GetTextExtent(each.c_str(), int(each.size())).cx);
    }
    m_nIdealWidth += 2 * MARGIN;

    std::string name;
    AfxExtractSubString(name, AfxLoadString(ID_VIEW_PSEUDO_CODE).c_str(), 1);
    // The index is checked against the lines just split, here and again in OnPaint, so that
    // neither -1 nor an index past the end reaches m_lines.
    const bool bPicked = m_nPicked >= 0 && m_nPicked < int(m_lines.size());
    SetAccessibleText(name.c_str(), bPicked ? m_lines[size_t(m_nPicked)].c_str() : "");
    // No erase is needed, since OnPaint fills the whole client area first.
    Invalidate(FALSE);
}

RECT CPseudoCodePanel::GetLineRect(int i) const {
    RECT client;
    GetClientRect(&client);
    const LONG top = TOP + LONG(i) * (m_nLineHeight + 2 * (FRAME + 1));
    return RECT{MARGIN - 2 * FRAME, top, client.right - 2, top + m_nLineHeight + 2 * (FRAME + 1)};
}

void CPseudoCodePanel::OnPaint() {
    CPaintDC dc(this);
    RECT client;
    GetClientRect(&client);
    CBrush background(BACKGROUND_COLOR);
    dc.FillRect(&client, &background);
    for (int i = 0; i < int(m_lines.size()); ++i) {
        const RECT row = GetLineRect(i);
        const std::string& line = m_lines[size_t(i)];
        dc.TextOut(MARGIN, int(row.top) + FRAME + 1, line.c_str(), int(line.size()));
    }
    if (m_nPicked < 0 || m_nPicked >= int(m_lines.size())) {
        return;
    }
    const RECT row = GetLineRect(m_nPicked);
    CBrush picked(PICKED_COLOR);
    // FillRect leaves out the right and bottom edges, so the bar covers x from 3 to 6 and the
    // frame's left side is x 10, clear of the text at 12.
    const RECT edges[] = {
        {row.left, row.top, row.right, row.top + FRAME},
        {row.left, row.bottom - FRAME, row.right, row.bottom},
        {row.left, row.top, row.left + FRAME, row.bottom},
        {row.right - FRAME, row.top, row.right, row.bottom},
        {BAR_LEFT, row.top, BAR_LEFT + BAR_WIDTH, row.bottom},
    };
    for (const RECT& rc : edges) {
        dc.FillRect(&rc, &picked);
    }
}
