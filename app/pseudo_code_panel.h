// CPseudoCodePanel: the panel beside the map window (View > Pseudo-code) that shows the
// pseudo-code of the algorithm in force, a line a row, and while a run is studied picks out the
// line its step is at (map/step_pseudo_code.h): a frame round the line's row and a bar in the
// margin before it. A screen reader reads the panel's name and the line picked out.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/wnd.h"
#include "search/route_search.h"

class RunStudy;

constexpr UINT PSEUDO_CODE_PANEL_ID = 4098;

// The string table's entry of the algorithm's pseudo-code, its lines apart by line breaks.
UINT PseudoCodeTextId(Algorithm algorithm);

class CPseudoCodePanel : public CWnd {
public:
    BOOL CreatePanel(CWnd* pParent, const RECT& rect);
    // The lines of the study's algorithm, the line of its step picked out while it is active,
    // none otherwise; the panel repaints.
    void ShowStudy(const RunStudy& study);

    const std::vector<std::string>& GetLines() const { return m_lines; }
    // The line picked out (0 first), -1 for none.
    int GetPickedLine() const { return m_nPicked; }
    // Line i's row in client coordinates.
    RECT GetLineRect(int i) const;
    // The width the longest line needs, with the margins, as the window's font measures it.
    int GetIdealWidth() const { return m_nIdealWidth; }

    void OnPaint() override;

private:
    std::vector<std::string> m_lines;
    int m_nPicked = -1;
    // Measured as the lines are taken.
    int m_nLineHeight = 0;
    int m_nIdealWidth = 0;
};
