// korvel-window: one map window in a top-level window, for trying the map window by hand. Keys:
// R runs the search, P shows or hides the path, E erases the waves, C clears everything, and
// 1 to 4 choose the drawing code: start, end, passable, wall. An optional argument names a
// map file to show instead of the default map.
#include <cstdio>
#include <string>

#include "archive.h"
#include "file.h"
#include "grid.h"
#include "message_loop.h"

namespace {

// The top-level window: the map window fills its client area.
class CGridFrame : public CWnd {
public:
    int OnCreate(LPCREATESTRUCT) override {
        RECT rc;
        GetClientRect(&rc);
        m_grid.CreateGrid(this, rc);
        if (m_grid.m_pCells == nullptr) {
            m_grid.Init(32, 32, 8, 8, 1, 1);
        }
        return 0;
    }

    void OnSize(UINT, int cx, int cy) override { m_grid.MoveWindow(0, 0, cx, cy); }

    void OnKeyDown(UINT nChar, UINT, UINT) override {
        switch (nChar) {
            case 'R':
                m_grid.FindPath();
                break;
            case 'P':
                m_grid.ShowPath(!m_grid.m_bShowPath);
                break;
            case 'E':
                m_grid.Clear(FALSE);
                break;
            case 'C':
                m_grid.Clear(TRUE);
                break;
            case '1':
                m_grid.SetBrush(CELL_START);
                break;
            case '2':
                m_grid.SetBrush(CELL_END);
                break;
            case '3':
                m_grid.SetBrush(CELL_FREE);
                break;
            case '4':
                m_grid.SetBrush(CELL_WALL);
                break;
            default:
                break;
        }
    }

    CGrid m_grid;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: korvel-window [MAP.map]\n");
        return 1;
    }
    CMessageLoop loop(argc, argv);
    CGridFrame frame;
    if (argc == 2) {
        try {
            CMemFile file(ReadWholeFile(argv[1]));
            CArchive ar(&file, CArchive::load);
            frame.m_grid.Serialize(ar);
        } catch (const CFileException&) {
            std::fprintf(stderr, "korvel-window: %s: cannot be read\n", argv[1]);
            return 2;
        } catch (const CArchiveException&) {
            std::fprintf(stderr, "korvel-window: %s: not a map file, or a damaged one\n", argv[1]);
            return 2;
        }
    }
    if (!frame.Create(nullptr, "korvel-window", WS_VISIBLE, CRect(100, 100, 420, 400), nullptr,
                      0)) {
        std::fprintf(stderr, "korvel-window: cannot create the window\n");
        return 2;
    }
    return loop.Run();
}
