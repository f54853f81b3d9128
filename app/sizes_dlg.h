// CSizesDlg: the Sizes dialog. It offers the map size, the cell pitch and the gap from fixed
// lists, starting from the sizes the caller gives, and reports which of them changed. A given
// size that its list lacks (a map file may hold any), or two gaps that differ, join that list
// as one more entry in order, selected, so that OK keeps what the user did not change.
#pragma once

#include <iterator>
#include <span>
#include <vector>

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
    static constexpr const int (&s_mapSizes)[std::size(MAP_SIZES)] = MAP_SIZES;
    static constexpr const int (&s_cellSizes)[std::size(CELL_SIZES)] = CELL_SIZES;
    static constexpr const int (&s_borderSizes)[std::size(GAP_SIZES)] = GAP_SIZES;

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
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // One combo box's entries as values: a table's sizes as pairs of equal halves, and the given
    // value where the table lacks it.
    struct SizeList {
        int nIDC = 0;
        std::vector<CSize> values;
        int nGiven = 0;       // the given value's position
        bool bAdded = false;  // whether the table lacked it
    };

    static SizeList MakeList(int nIDC, std::span<const int> table, CSize given);

    SizeList m_lists[5];  // map width, map height, cell width, cell height, gaps
};
