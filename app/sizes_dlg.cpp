/*
 * Translates sizes into combo box positions before the dialog runs and back into sizes after it.
 * DoModal builds five lists, each sure to hold its given value, and takes the starting positions
 * from them; OnInitDialog then puts the added entries into the boxes, and DoDataExchange moves the
 * selections. The positions are read back through the same lists, so a list and its box must keep
 * the same entries in the same order.
 */
#include "app/sizes_dlg.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "platform/ui/combo_box.h"
#include "platform/ui/data_exchange.h"

namespace {

// A miss gives 0, just as a hit on the first entry does, so the result alone does not tell the two
// apart.
template <size_t N>
int IndexOf(const int (&table)[N], int nValue) {
    const auto it = std::find(std::begin(table), std::end(table), nValue);
    return it == std::end(table) ? 0 : int(it - std::begin(table));
}

// Orders by cx, then by cy: (2, 5) comes after (2, 4) and before (3, 1).
bool Before(CSize a, CSize b) {
    return a.cx < b.cx || (a.cx == b.cx && a.cy < b.cy);
}

bool Same(CSize a, CSize b) {
    return a.cx == b.cx && a.cy == b.cy;
}

// An entry's text: the number, or both gaps when they differ.
std::string EntryText(CSize value) {
    return value.cx == value.cy ? std::to_string(value.cx)
                                : std::to_string(value.cx) + " × " + std::to_string(value.cy);
}

}  // namespace

CSizesDlg::CSizesDlg(CWnd* pParent)
    : CDialog(IDD, pParent),
      m_bGeometryChanged(FALSE),
      m_bSizeChanged(FALSE),
      m_nMapWidthIndex(-1),
      m_nBorderIndex(-1),
      m_nCellHeightIndex(-1),
      m_nCellWidthIndex(-1),
      m_nMapHeightIndex(-1) {}

int CSizesDlg::IndexOfMapSize(int nSize) {
    return IndexOf(s_mapSizes, nSize);
}

int CSizesDlg::IndexOfCellSize(int nSize) {
    return IndexOf(s_cellSizes, nSize);
}

int CSizesDlg::IndexOfBorder(int nSize) {
    return IndexOf(s_borderSizes, nSize);
}

CSizesDlg::SizeList CSizesDlg::MakeList(int nIDC, std::span<const int> table, CSize given) {
    SizeList list;
    list.nIDC = nIDC;
    for (int nSize : table) {
        list.values.push_back(CSize(nSize, nSize));
    }
    const auto same = std::find_if(list.values.begin(), list.values.end(),
                                   [given](CSize value) { return Same(value, given); });
    if (same != list.values.end()) {
        list.nGiven = int(same - list.values.begin());
        return list;
    }
    // The first entry that sorts after the given value marks its place, which counts on an
    // ascending table. With sizes 1, 2, 3 and a given (2, 5), that entry is (3, 3), so the pair
    // goes in at position 2.
    const auto after = std::find_if(list.values.begin(), list.values.end(),
                                    [given](CSize value) { return Before(given, value); });
    // The position is taken before the insertion, which may invalidate the iterators; the new
    // entry lands at this very index.
    list.nGiven = int(after - list.values.begin());
    list.bAdded = true;
    list.values.insert(after, given);
    return list;
}

int CSizesDlg::DoModal() {
    // The given values to list positions, each list holding its given value. The map's sides
    // and the cell's are single values, the gaps a pair.
    const int ids[] = {IDC_MAP_WIDTH, IDC_MAP_HEIGHT, IDC_CELL_WIDTH, IDC_CELL_HEIGHT, IDC_BORDER};
    const std::span<const int> tables[] = {s_mapSizes, s_mapSizes, s_cellSizes, s_cellSizes,
                                           s_borderSizes};
    const CSize given[] = {CSize(m_sizeMap.cx, m_sizeMap.cx), CSize(m_sizeMap.cy, m_sizeMap.cy),
                           CSize(m_sizeCell.cx, m_sizeCell.cx), CSize(m_sizeCell.cy, m_sizeCell.cy),
                           m_sizeBorder};
    int* const positions[] = {&m_nMapWidthIndex, &m_nMapHeightIndex, &m_nCellWidthIndex,
                              &m_nCellHeightIndex, &m_nBorderIndex};
    // The arrays above and m_lists share one order, and the fixed subscripts after the dialog
    // depend on it too.
    for (size_t i = 0; i < std::size(m_lists); ++i) {
        m_lists[i] = MakeList(ids[i], tables[i], given[i]);
        *positions[i] = m_lists[i].nGiven;
    }

    const int nResult = CDialog::DoModal();

    // The positions back to values, after OK and after Cancel alike.
    const int nCols = m_lists[0].values[m_nMapWidthIndex].cx;
    // Either half would do for the four single sizes, as their entries have equal halves.
    const int nRows = m_lists[1].values[m_nMapHeightIndex].cx;
    const int nCellWidth = m_lists[2].values[m_nCellWidthIndex].cx;
    const int nCellHeight = m_lists[3].values[m_nCellHeightIndex].cx;
    const CSize border = m_lists[4].values[m_nBorderIndex];

    // Compared while the members still hold the given sizes; the assignments below overwrite them.
    m_bGeometryChanged = !(nCellWidth == m_sizeCell.cx && nCellHeight == m_sizeCell.cy &&
                           Same(border, m_sizeBorder));
    m_bSizeChanged = !(nCols == m_sizeMap.cx && nRows == m_sizeMap.cy);

    m_sizeMap = CSize(nCols, nRows);
    m_sizeCell = CSize(nCellWidth, nCellHeight);
    m_sizeBorder = border;
    return nResult;
}

BOOL CSizesDlg::OnInitDialog() {
    for (const SizeList& list : m_lists) {
        if (list.bAdded) {
            CComboBox(this, list.nIDC)
                .InsertString(list.nGiven, EntryText(list.values[list.nGiven]).c_str());
        }
    }
    // The base class moves the positions into the boxes, so the added entries must be there first,
    // or a position would select the wrong entry.
    return CDialog::OnInitDialog();
}

void CSizesDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_CBIndex(pDX, IDC_MAP_WIDTH, m_nMapWidthIndex);
    DDX_CBIndex(pDX, IDC_BORDER, m_nBorderIndex);
    DDX_CBIndex(pDX, IDC_CELL_HEIGHT, m_nCellHeightIndex);
    DDX_CBIndex(pDX, IDC_CELL_WIDTH, m_nCellWidthIndex);
    DDX_CBIndex(pDX, IDC_MAP_HEIGHT, m_nMapHeightIndex);
}
