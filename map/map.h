// CGridMap: the map side of the map window, with no window at all. It owns the cell map with
// its wall ring, points and geometry, the 8-bit bitmap that shows it, the wave engine and the
// last path; it runs the search and reads and writes map files. A window that shows the map
// derives from it and overrides the few hooks through which the map tells it what changed;
// without a window they do nothing. Every change of the drawing (an edit, Clear, a new size or
// pitch, a drawing put in, a map read) raises one of them, OnDrawingChanged, with its record.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "map/drawing_change.h"
#include "map/search_record.h"
#include "platform/core/owned_bytes.h"
#include "platform/core/types.h"
#include "wave/cell_codes.h"
#include "wave/wave.h"

class CArchive;
struct MapDrawing;

constexpr int MAX_PATH_POINTS = 256;
constexpr BYTE GAP_INDEX = 128;  // the pixel value of every gap pixel

class CGridMap {
public:
    CGridMap();
    CGridMap(const CGridMap&) = delete;
    CGridMap& operator=(const CGridMap&) = delete;
    virtual ~CGridMap();

    // Map (map_cells.cpp).
    // Rebuilds map, bitmap and engine for the sizes; TRUE when the bitmap was created. When
    // memory for any of them cannot be had it throws CMemoryException and the map, bitmap,
    // engine and path are exactly as they were.
    BOOL Init(int nCols, int nRows, int nCellWidth, int nCellHeight, int nBorderX, int nBorderY);
    // Writes the wall ring and the default points.
    void InitBorder();
    // Stores the code in the map and the cell's block of the bitmap; paints nothing and tells
    // nothing: the building block of EditCells and of maps made with no window.
    void SetCell(int x, int y, BYTE code);
    // One edit of the drawing: stores the cells in order (as SetCell) and then, when pPoint is
    // one of the two points, moves it to the cell to; tells OnDrawingChanged the cells whose
    // code changed, unless nothing changed.
    void EditCells(const std::vector<CodedCell>& cells, POINT* pPoint, POINT to);
    // Makes the drawing the map: a new geometry rebuilds the map, bitmap and engine (a window
    // scrolls back to the origin and fits its bars), the same geometry keeps them. No waves and
    // no path are left. Throws CMemoryException, changing nothing, as Init does.
    void PutDrawing(const MapDrawing& drawing);
    // TRUE clears everything; FALSE erases the waves only.
    void Clear(BOOL bAll);
    // Changes pitch and gaps, keeping cells, points and path; FALSE (nothing changed) when a gap
    // is not smaller than its pitch. Throws CMemoryException, changing nothing, as Init does.
    BOOL SetCellGeometry(int nCellWidth, int nCellHeight, int nBorderX, int nBorderY);
    void GetGeometry(SIZE& sizeMap, SIZE& sizeCell, SIZE& sizeBorder) const;

    // Search (map_search.cpp).
    // Runs the search of m_algorithm with the moves of m_moveRule. Lee's is the engine's run,
    // which writes its waves into the cells and its path into m_path, the window painting each
    // wave as it is spread. Any other erases the old waves, stamps the points and leaves no
    // label in the cells: the labels go to m_searchRecord and the path, which may be longer than
    // m_path holds, to m_searchPath; it runs before any of the map changes, so that memory
    // running out (std::bad_alloc) leaves the map as it was.
    void FindPath();
    // The cells of the last run's path from the start point (the end point last); none when
    // it found none.
    std::span<const POINT> PathCells() const;
    // Shows or hides the path overlay; returns the previous setting.
    BOOL ShowPath(BOOL bShow);
    // The engine's per-wave callback; the context is the map as a CGridMap* (for a window,
    // its CGridMap part, not the window itself).
    static int WaveCallback(void* context);

    // File (map_file.cpp).
    // Stores the map in its binary format, or reads a map file: a binary one, or a text grid
    // map (text_map.h), told apart by their first four bytes.
    void Serialize(CArchive& ar);
    // TRUE when a map file may ask for the geometry: sides of 3 to 4096 cells, pitches of 1 to
    // 256 pixels, gaps of 0 to 256, and a picture of at most 16384 pixels a side and 64 MiB.
    static BOOL IsAcceptableGeometry(int nCols, int nRows, int nCellWidth, int nCellHeight,
                                     int nBorderX, int nBorderY);
    // How many bytes of a map file Serialize reads at most, told from its first nHead bytes
    // (FILE_BOUND_HEAD of them, fewer only when the file is shorter): a binary map's header and
    // its columns × rows cells (the header alone when those are out of range, which the reader
    // refuses), or a text map's largest size. What a reader of a stream that may go on without
    // end (a deflated link, standard input) stops at, since what follows changes nothing.
    static size_t FileBound(const BYTE* head, size_t nHead);
    static constexpr size_t FILE_BOUND_HEAD = 8;
    // TRUE when the last map read came from a text grid map, a format that Serialize does not
    // write.
    BOOL LastReadWasText() const { return m_bReadText; }

    // Bitmap (map_bitmap.cpp).
    void UpdateBitmap();
    // Rebuilds the bitmap when the cells changed since it was last built (after a run or an
    // erase with no window to show them), so that whoever reads the pixels sees the cells. The
    // bitmap is a picture of the cells, so this changes nothing of the map itself.
    void EnsureBitmap() const;
    COLORREF GetCodeColor(BYTE code) const;
    // The cell's visible block in bitmap pixels (its pitch less the gaps).
    void GetCellBlock(int x, int y, RECT* rect) const;

    BOOL m_bShowPath;
    MoveRule m_moveRule;    // the moves of a run: a setting of the map's, kept by a new map
    Algorithm m_algorithm;  // the search of a run: the same
    // The last run's record and path when another algorithm than Lee made it; a new map, a map
    // read, an erase of the waves and a run of Lee's forget the record, as they do the engine's.
    SearchRecord m_searchRecord;
    std::vector<POINT> m_searchPath;
    int m_nPathLength;
    POINT m_path[MAX_PATH_POINTS];
    POINT m_ptEnd;
    POINT m_ptStart;
    CWave* m_pWave;
    int m_nBitmapWidth;
    int m_nBitmapHeight;
    int m_nBorderX;
    int m_nBorderY;
    HBITMAP m_hBitmap;
    RGBQUAD* m_pPalette;
    BITMAPINFO* m_pBitmapInfo;
    int m_nCellWidth;
    int m_nCellHeight;
    BYTE* m_pBits;
    int m_nCols;
    int m_nRows;
    BYTE* m_pCells;

protected:
    // The hooks of a window that shows the map; each does nothing here.
    // Init made a map of new sizes.
    virtual void OnMapRebuilt() {}
    // The drawing changed as the record says; raised once per operation, after it.
    virtual void OnDrawingChanged(const DrawingChange&) {}
    // The map's picture changed; a window repaints it when it next paints.
    virtual void OnMapChanged() {}
    // A run begins on a map with its waves erased; a window shows that map before the first
    // wave.
    virtual void OnRunStarting() {}
    // The engine spread one wave (its front holds the wave's cells); the result is the
    // per-wave callback's, nonzero to stop the run after this wave.
    virtual int OnWave() { return 0; }
    // Whether a run calls OnWave after every wave; a map that only records its runs, and reads
    // their waves from the record afterwards, has its runs make no call between waves.
    virtual BOOL WatchesWaves() const { return TRUE; }
    // The cells changed without the bitmap following them: the bitmap is rebuilt when next
    // read (EnsureBitmap); a window that shows it at all times rebuilds it here.
    virtual void OnBitmapStale() {}

private:
    // A record of the kind with the points as they are now, before the change.
    DrawingChange ChangeOfKind(DrawingChangeKind kind) const;
    // Marks the bitmap as behind the cells and tells the hook.
    void MarkBitmapStale();
    // Sets every wave number back to a free cell, by a pass over every cell.
    void EraseWaves();
    // Sets the waves of the last run back to free cells by the cells its record lists, so that
    // the cost is the cells the run reached; by a pass over every cell (EraseWaves) when the
    // cells may hold waves that no recorded run gave them.
    void EraseRunWaves();
    // The cells hold no wave number: the record of the last run is emptied with them.
    void CellsHoldNoWaves();
    // Forgets the record of the last run, the engine's and the other algorithms'.
    void ForgetRun();
    // FindPath by an algorithm other than Lee.
    void FindPathBySearch();
    // UpdateBitmap's work. Writes only the pixels, which picture the cells.
    void RebuildBitmap() const;
    // Reads the text map that follows the tag and makes it the map (map_file.cpp).
    void LoadTextMap(CArchive& ar);
    // Memory for cols x rows cell codes, not yet written; CMemoryException when there is none.
    static std::unique_ptr<BYTE[]> NewCells(int nCols, int nRows);
    // Makes the map of the sizes whose codes the cells hold (their owner from here on): the
    // header, bitmap and engine are made first (or kept, when they have their new sizes
    // already) and the current ones given up only once all exist, so that when memory fails
    // (CMemoryException) nothing of the map has changed. The points, the path and the
    // bitmap's pixels are the caller's to set.
    void Rebuild(OwnedBytes cells, int nCols, int nRows, int nCellWidth, int nCellHeight,
                 int nBorderX, int nBorderY);
    void FreeMap();
    // Frees the bitmap and its header.
    void FreeBitmap();
    // A bitmap header of the size with the map's colour table after it, in one block of BYTEs;
    // null when there is no memory for it.
    static BITMAPINFO* NewBitmapInfo(int nWidth, int nHeight);
    // Fills the visible block of cell (x, y) in the bitmap with the code.
    void FillBlock(int x, int y, BYTE code);

    OwnedBytes m_cellBlock;  // the memory of m_pCells
    mutable BOOL m_bBitmapStale;
    BOOL m_bReadText;
    // The cells may hold wave numbers that the engine's record does not list: cells read from a
    // file in which the reader found some or copied in (Rebuild), a wave number set by SetCell.
    BOOL m_bUnrecordedWaves;
};
