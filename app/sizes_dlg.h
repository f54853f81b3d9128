// CSizesDlg: the Sizes dialog. It offers the map size, the cell pitch and the gap from fixed
// lists, starting from the sizes the caller gives, and reports which of them changed.
#pragma once

#include <iterator>

#include "map/cell_sizes.h"
#include "platform/core/rect.h"
#include "platform/ui/dialog.h"
#include "res/resource.h"

class CSizesDlg : public CDialog {
public:
    enum { IDD = IDD_SIZES };

    explicit CSizesDlg(CWnd* pParent = nullptr);

    // Turns the three pairs into list positions, runs the dialog, and whatever its result turns
    // the positions back into the pairs and sets the two flags. IDOK or IDCANCEL.
    int DoModal() override;

    // The position of the value's first occurrence in its table; 0 when it is not there.
    static int IndexOfMapSize(int nSize);
    static int IndexOfCellSize(int nSize);
    static int IndexOfBorder(int nSize);

    // Each combo box lists its table's values in this order.
    static constexpr int s_mapSizes[] = {16, 32, 48, 64, 80, 96, 112, 128};
    static constexpr const int (&s_cellSizes)[std::size(CELL_SIZES)] = CELL_SIZES;
    static constexpr int s_borderSizes[] = {0, 1, 2, 3};

    BOOL m_bGeometryChanged;  // the cell pitch or a gap differs from the one given
    BOOL m_bSizeChanged;      // the map size differs from the one given
    CSize m_sizeBorder;       // gap x, gap y
    CSize m_sizeCell;         // cell width, cell height
    CSize m_sizeMap;          // columns, rows
    int m_nMapWidthIndex;
    int m_nBorderIndex;
    int m_nCellHeightIndex;
    int m_nCellWidthIndex;
    int m_nMapHeightIndex;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
