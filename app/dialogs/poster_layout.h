#pragma once
// The page geometry of a poster: borders and their units, the printable rectangle of a page,
// where the image lies on the grid of pages, how many pages it needs, and which part of the
// image and of the sheet each page gets. Everything is in printer device pixels ("page
// pixels"); the printer is only asked for its metrics, so a test can stand in any paint device.
#include "common/trect.h"

#include <functional>
#include <vector>

class QPaintDevice;

namespace cbl {
class PanoImage;
}

// The image to print and where it lies on the poster.
struct PosterImageInfo {
    int width = 0;
    int height = 0;
    int horizontalResolution = 72 * 65536; // 16.16 fixed point
    int verticalResolution = 72 * 65536;
    int pixelType = 0;
    cbl::PanoImage* image = nullptr; // not owned
    cbl::_trect placement{0, 0, 10, 10};
    void* displayTransform = nullptr;
    unsigned char* iccProfile = nullptr;
    int iccProfileLength = 0;

    // Width over height, corrected by the resolution ratio; 1 for an image without height.
    double aspect() const;
};

enum PosterUnit { kUnitMillimetre = 0, kUnitInch = 1 };

class PosterLayout {
public:
    static constexpr double kMaxBorderMM = 1000.0;
    static constexpr double kMaxBorderInch = 40.0;
    static double maxBorder(int unit) { return unit == kUnitInch ? kMaxBorderInch : kMaxBorderMM; }

    const QPaintDevice* printer = nullptr; // not owned; null: no printer
    PosterImageInfo* info = nullptr;       // not owned; null: no image record

    int pageWidth = 0; // printer pixels, re-read by readPageSize()
    int pageHeight = 0;
    double borderLeft = 8.0; // in borderUnit
    double borderTop = 8.0;
    double borderRight = 8.0;
    double borderBottom = 8.0;
    int borderUnit = kUnitMillimetre;
    double overlap = 0.0; // millimetres
    int position = 0;
    int pagesAcross = 1;
    int pagesDown = 1;
    int lastPagesAcross = -1;
    int lastPagesDown = -1;

    // Called when updatePageCount() finds new counts (the page boxes are built again).
    std::function<void()> countsChanged;

    void readPageSize();

    // Unit <-> page pixels; x uses the width metrics, y the height metrics. 0 without a printer.
    double toPixelsX(double value, int unit) const;
    double toPixelsY(double value, int unit) const;
    double fromPixelsX(double pixels, int unit) const;
    double fromPixelsY(double pixels, int unit) const;
    double overlapPixels() const { return toPixelsX(overlap, kUnitMillimetre); }

    cbl::_trect GetBorderRect() const;
    int printableWidth() const;
    int printableHeight() const;

    // Limits each border to a third of the page. Bits of the borders it reduced.
    enum Border { kLeft = 1, kTop = 2, kBottom = 4, kRight = 8 };
    int CheckBorder();
    // Pages across and down; 0 x 0 when a page has no printable area.
    void UpdatePageCount();
    void PositionPosterImg(int position);
    void GetImgRect(int column, int row, cbl::_trect* source, cbl::_trect* destination, double bleed) const;

    // Size operations; each gives the value the other size field shows afterwards (in unit).
    double setWidth(double value, int unit);
    double setHeight(double value, int unit);
    void grow10();
    void shrink10();
    void fitToPageWidth();
    void fitToPageHeight();
    void initialFit(int pages);
    // The placement's extent as the size fields show it, in unit.
    double shownWidth(int unit) const;
    double shownHeight(int unit) const;
    // Converts the four borders between the units; false when nothing changed.
    bool changeBorderUnit(int oldUnit, int newUnit);

private:
    int pageMetric(int which) const;
};

// Rows and columns in which the print job sends one page's share of the image.
struct PosterBlockPlan {
    int blockWidth = 0;   // columns per block
    int rowsPerBlock = 0; // R
};
// columnScale: printer pixels per source column.
PosterBlockPlan posterBlockPlan(int sourceWidth, double columnScale);

// One block of a page share: source columns and rows (start, count) and the printer
// rectangle it is drawn into (left, top, width, height).
struct PosterBlock {
    int sourceX = 0;
    int sourceY = 0;
    int columns = 0;
    int rows = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};
// Every block of a share in sending order (row of blocks by row of blocks); source and
// destination rectangles are inclusive. onRowDone(i) after each row of blocks, i its first row.
void forEachPosterBlock(const cbl::_trect& source, const cbl::_trect& destination,
                        const std::function<void(const PosterBlock&)>& block,
                        const std::function<void(int)>& onRowDone = {});

struct PosterLine {
    int x0, y0, x1, y1;
};
// The cut marks around a page's destination (right and bottom already pulled in by one).
// length, distance: the 10 mm and 2 mm in pixels.
std::vector<PosterLine> posterCutMarks(const cbl::_trect& destination, int pageWidth, int pageHeight, double length,
                                       double distance, bool lastColumn, bool lastRow);
// The glue strips right of and below a destination; g the 0.6 mm in pixels. Corners inclusive,
// as QRect(QPoint, QPoint) takes them.
std::vector<cbl::_trect> posterGlueStrips(const cbl::_trect& destination, int pageWidth, int pageHeight, double g,
                                          bool lastColumn, bool lastRow);
