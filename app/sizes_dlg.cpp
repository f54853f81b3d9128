#include "app/sizes_dlg.h"

#include <algorithm>
#include <iterator>

#include "platform/ui/data_exchange.h"

namespace {

template <size_t N>
int IndexOf(const int (&table)[N], int nValue) {
    const auto it = std::find(std::begin(table), std::end(table), nValue);
    return it == std::end(table) ? 0 : int(it - std::begin(table));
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

int CSizesDlg::DoModal() {
    // The given values to list positions; gap y is not consulted.
    m_nMapWidthIndex = IndexOfMapSize(m_sizeMap.cx);
    m_nMapHeightIndex = IndexOfMapSize(m_sizeMap.cy);
    m_nCellWidthIndex = IndexOfCellSize(m_sizeCell.cx);
    m_nCellHeightIndex = IndexOfCellSize(m_sizeCell.cy);
    m_nBorderIndex = IndexOfBorder(m_sizeBorder.cx);

    const int nResult = CDialog::DoModal();

    // The positions back to values, after OK and after Cancel alike.
    const int nCols = s_mapSizes[m_nMapWidthIndex];
    const int nRows = s_mapSizes[m_nMapHeightIndex];
    const int nCellWidth = s_cellSizes[m_nCellWidthIndex];
    const int nCellHeight = s_cellSizes[m_nCellHeightIndex];
    const int nBorder = s_borderSizes[m_nBorderIndex];

    m_bGeometryChanged = !(nCellWidth == m_sizeCell.cx && nCellHeight == m_sizeCell.cy &&
                           nBorder == m_sizeBorder.cx && nBorder == m_sizeBorder.cy);
    m_bSizeChanged = !(nCols == m_sizeMap.cx && nRows == m_sizeMap.cy);

    m_sizeMap = CSize(nCols, nRows);
    m_sizeCell = CSize(nCellWidth, nCellHeight);
    m_sizeBorder = CSize(nBorder, nBorder);
    return nResult;
}

void CSizesDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_CBIndex(pDX, IDC_MAP_WIDTH, m_nMapWidthIndex);
    DDX_CBIndex(pDX, IDC_BORDER, m_nBorderIndex);
    DDX_CBIndex(pDX, IDC_CELL_HEIGHT, m_nCellHeightIndex);
    DDX_CBIndex(pDX, IDC_CELL_WIDTH, m_nCellWidthIndex);
    DDX_CBIndex(pDX, IDC_MAP_HEIGHT, m_nMapHeightIndex);
}
