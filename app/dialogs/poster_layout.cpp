/*
 * Computes how an image is spread over a grid of printer pages and how each page's share is cut
 * into blocks, marks and glue strips. readPageSize() has to run first, because the border
 * rectangle is built from the cached page size. The size operations change info->placement,
 * UpdatePageCount() derives the page counts from it, and PositionPosterImg() uses those counts to
 * place the image on the grid. GetImgRect() then turns placement and borders into one page's
 * source and destination. The free functions at the end keep no state and work on such rectangles.
 */
#include "app/dialogs/poster_layout.h"

#include <QPaintDevice>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMMPerInch = 25.4;

// Rounds up without adding to value first: 3000 by 1940 gives 2, 3880 by 1940 also gives 2. The
// divisor must not be 0; UpdatePageCount() checks that before it calls.
int ceilDiv(int value, int divisor)
{
    if (value <= 0)
        return 0;
    return value / divisor + (value % divisor ? 1 : 0);
}

// Keeps an extent of at least 8 pixels by moving its start edge.
void keepMin8(int32_t& start, int32_t end)
{
    // With start 0 and end 3 the start becomes -5; the end edge stays where it is.
    if (start >= end - 8)
        start = end - 8;
}

} // namespace

// Both resolutions carry the same fixed point scale, so it cancels in the ratio. 3000 x 2000
// pixels at 300 by 150 give 1.5 / 2 = 0.75. The result is above 0 even for an image without width,
// which matters because the size operations divide by it.
double PosterImageInfo::aspect() const
{
    if (height <= 0)
        return 1.0;
    const double ratio =
        horizontalResolution == 0 ? 1.0 : double(horizontalResolution) / std::max(1, verticalResolution);
    const double a = (double(width) / height) / ratio;
    return a > 0.0 ? a : 1.0;
}

int PosterLayout::pageMetric(int which) const
{
    if (!printer)
        return 0;
    switch (which) {
    case 0: return printer->width();
    case 1: return printer->height();
    case 2: return printer->widthMM();
    default: return printer->heightMM();
    }
}

// The conversions ask the printer directly, but GetBorderRect() and CheckBorder() use these cached
// values. After a change of printer or paper this has to run before them.
void PosterLayout::readPageSize()
{
    pageWidth = pageMetric(0);
    pageHeight = pageMetric(1);
}

// On a page of 2100 pixels and 210 mm, 8 mm become 80 pixels and 1 inch becomes 254. If the device
// reports 0 mm, the value passes through as pixels, whatever its unit, instead of being divided by
// 0.
static double unitToPixels(bool printer, double value, int unit, int pixels, int mm)
{
    if (!printer)
        return 0.0;
    if (mm == 0)
        return value;
    return unit == kUnitInch ? value * kMMPerInch * pixels / mm : value * pixels / mm;
}

static double pixelsToUnit(bool printer, double p, int unit, int pixels, int mm)
{
    if (!printer)
        return 0.0;
    // The reverse of unitToPixels(): 80 pixels on 2100 pixels and 210 mm are 8 mm. A page of 0
    // pixels takes p as millimetres to avoid the division.
    const double millimetres = pixels == 0 ? p : p * mm / pixels;
    return unit == kUnitInch ? millimetres / kMMPerInch : millimetres;
}

double PosterLayout::toPixelsX(double value, int unit) const
{
    return unitToPixels(printer, value, unit, pageMetric(0), pageMetric(2));
}

double PosterLayout::toPixelsY(double value, int unit) const
{
    return unitToPixels(printer, value, unit, pageMetric(1), pageMetric(3));
}

double PosterLayout::fromPixelsX(double pixels, int unit) const
{
    return pixelsToUnit(printer, pixels, unit, pageMetric(0), pageMetric(2));
}

double PosterLayout::fromPixelsY(double pixels, int unit) const
{
    return pixelsToUnit(printer, pixels, unit, pageMetric(1), pageMetric(3));
}

// Right and bottom lie one past the printable area, so plain differences give its size. A page
// 2100 pixels wide with 80 pixel borders gives left 80, right 2020 and a printable width of 1940.
cbl::_trect PosterLayout::GetBorderRect() const
{
    // Every border uses the x-axis pair, the top and bottom ones too.
    cbl::_trect r;
    r.left = int32_t(toPixelsX(borderLeft, borderUnit));
    r.top = int32_t(toPixelsX(borderTop, borderUnit));
    r.right = pageWidth - int32_t(toPixelsX(borderRight, borderUnit));
    r.bottom = pageHeight - int32_t(toPixelsX(borderBottom, borderUnit));
    return r;
}

// Can be 0 or negative when the borders meet or cross; UpdatePageCount() treats that as a page
// without room.
int PosterLayout::printableWidth() const
{
    const cbl::_trect b = GetBorderRect();
    return b.right - b.left;
}

int PosterLayout::printableHeight() const
{
    const cbl::_trect b = GetBorderRect();
    return b.bottom - b.top;
}

// A border above a third of the page is set back to that third, so left and right together leave
// about a third of the width. On 2100 pixels and 210 mm the limit is 700 pixels: a left border of
// 90 mm becomes 70 mm, one of exactly 70 mm stays. Without a printer or a page size nothing is
// changed and the result is 0.
int PosterLayout::CheckBorder()
{
    if (!printer || pageWidth == 0 || pageHeight == 0)
        return 0;
    int reduced = 0;
    const int thirdW = pageWidth / 3;
    const int thirdH = pageHeight / 3;
    if (thirdW < int(toPixelsX(borderLeft, borderUnit))) {
        borderLeft = fromPixelsX(thirdW, borderUnit);
        reduced |= kLeft;
    }
    if (thirdH < int(toPixelsX(borderTop, borderUnit))) {
        borderTop = fromPixelsY(thirdH, borderUnit);
        reduced |= kTop;
    }
    if (thirdH < int(toPixelsX(borderBottom, borderUnit))) {
        borderBottom = fromPixelsY(thirdH, borderUnit);
        reduced |= kBottom;
    }
    if (thirdW < int(toPixelsX(borderRight, borderUnit))) {
        borderRight = fromPixelsX(thirdW, borderUnit);
        reduced |= kRight;
    }
    return reduced;
}

void PosterLayout::UpdatePageCount()
{
    // Without an image record the counts are 1 x 1, and countsChanged is not called.
    if (!info) {
        pagesAcross = pagesDown = 1;
        return;
    }
    const int pw = printableWidth();
    const int ph = printableHeight();
    const cbl::_trect& p = info->placement;
    if (pw <= 0 || ph <= 0) {
        // A page without printable area holds no part of the poster.
        pagesAcross = pagesDown = 0;
    } else {
        pagesDown = ceilDiv(p.bottom - p.top, ph);
        pagesAcross = ceilDiv(p.right - p.left, pw);
    }
    // The last counts start at -1, so the first result is reported as a change. They are stored
    // before the call, so a callback that runs UpdatePageCount() again with the same counts does
    // not recurse.
    if (pagesAcross != lastPagesAcross || pagesDown != lastPagesDown) {
        lastPagesAcross = pagesAcross;
        lastPagesDown = pagesDown;
        if (countsChanged)
            countsChanged();
    }
}

// Moves the placement without changing its size: first to the origin, then to the centre of the
// page grid, then to the wanted edge. It relies on current page counts, so UpdatePageCount() has
// to run before it.
void PosterLayout::PositionPosterImg(int pos)
{
    if (!info)
        return;
    cbl::_trect& p = info->placement;
    // The extents are taken before left and top are cleared; the other way round the size would be
    // lost.
    p.right -= p.left;
    p.bottom -= p.top;
    p.left = p.top = 0;
    const int sx = pagesAcross * printableWidth() - p.right;
    const int sy = pagesDown * printableHeight() - p.bottom;
    // Two pages of 1940 pixels and an image of 3000 leave 880, so the image lies from 440 to 3440.
    // An image larger than the grid leaves a negative rest and stays at 0.
    if (sx >= 0) {
        p.left += sx / 2;
        p.right += sx / 2;
    }
    if (sy >= 0) {
        p.top += sy / 2;
        p.bottom += sy / 2;
    }
    // A position outside 0 to 8 leaves the image centred.
    if (pos < 0 || pos > 8)
        return;
    // The positions run down the columns: 5 is column 1 and row 2, centred at the bottom.
    const int column = pos / 3; // 0 left, 1 centred, 2 right
    const int row = pos % 3;    // 0 top, 1 centred, 2 bottom
    if (column == 0) {
        p.right -= p.left;
        p.left = 0;
    } else if (column == 2) {
        // The left margin equals half the free space, so adding it once more reaches the right
        // edge: 440 to 3440 becomes 880 to 3880. Right has to move before left is doubled.
        p.right += p.left;
        p.left *= 2;
    }
    if (row == 0) {
        p.bottom -= p.top;
        p.top = 0;
    } else if (row == 2) {
        p.bottom += p.top;
        p.top *= 2;
    }
}

// Source edges are inclusive, while the destination's right and bottom lie one past the area. On
// null pointers or an empty placement both rectangles keep what the caller put in them.
void PosterLayout::GetImgRect(int c, int r, cbl::_trect* source, cbl::_trect* destination, double bleed) const
{
    if (!info || !source || !destination)
        return;
    const cbl::_trect& p = info->placement;
    const int spanX = p.right - p.left;
    const int spanY = p.bottom - p.top;
    if (spanX <= 0 || spanY <= 0)
        return;
    const cbl::_trect B = GetBorderRect();
    const int pw = B.right - B.left;
    const int ph = B.bottom - B.top;
    // Source pixels per page pixel; an image 6000 wide on a placement of 3000 gives 2.
    const double kx = double(info->width) / spanX;
    const double ky = double(info->height) / spanY;
    const int W = info->width;
    const int H = info->height;

    if (c == 0) {
        destination->left = B.left + p.left;
        source->left = 0;
    } else {
        // Later pages start a little early and repeat the end of the page before. The bleed is
        // capped by the border, so the destination does not begin off the sheet. With kx 2, pw
        // 1940, left border 80, placement left 0 and bleed 20, page 1 starts at 60 and reads from
        // source column 3880 - 40 = 3840.
        const double b = std::min<double>(B.left, bleed);
        destination->left = int32_t(B.left - b);
        source->left = int32_t(c * pw * kx - p.left * kx - b * kx);
        // When the bleed would reach back before the first image column, it is dropped and the
        // page starts at its border.
        if (source->left < 0) {
            source->left = 0;
            destination->left = B.left;
        }
    }
    // Page pixels from this page's start to the image's right edge. For a placement from 0 to 3000
    // and pw 1940, page 0 has 3000 and is filled; page 1 has 1060 and ends at the last source
    // column.
    const int ex = p.right - c * pw;
    if (ex < pw) {
        destination->right = B.left + ex;
        source->right = W - 1;
    } else {
        destination->right = B.right;
        // The source column under the page's last printable pixel; for page 0 of the same example
        // (1940 - 1) * 2 = 3878.
        source->right = int32_t(((c + 1) * pw - 1) * kx - p.left * kx);
    }

    // The rows follow the same rules as the columns, with their own scale ky and the top border as
    // the limit of the bleed.
    if (r == 0) {
        destination->top = B.top + p.top;
        source->top = 0;
    } else {
        const double b = std::min<double>(B.top, bleed);
        destination->top = int32_t(B.top - b);
        source->top = int32_t(r * ph * ky - p.top * ky - b * ky);
        if (source->top < 0) {
            source->top = 0;
            destination->top = B.top;
        }
    }
    const int ey = p.bottom - r * ph;
    if (ey < ph) {
        destination->bottom = B.top + ey;
        source->bottom = H - 1;
    } else {
        destination->bottom = B.bottom;
        source->bottom = int32_t(((r + 1) * ph - 1) * ky - p.top * ky);
    }
}

// Keeps left and top and derives the height from the aspect. 1000 pixels at aspect 1.5 give a
// height of 666. The page counts are not updated here, so the caller has to do that.
double PosterLayout::setWidth(double value, int unit)
{
    if (!info)
        return 0.0;
    cbl::_trect& p = info->placement;
    const int w = std::max(8, int(toPixelsX(value, unit)));
    p.right = p.left + w;
    p.bottom = p.top + int32_t(w / info->aspect());
    keepMin8(p.top, p.bottom);
    return shownHeight(unit);
}

double PosterLayout::setHeight(double value, int unit)
{
    if (!info)
        return 0.0;
    cbl::_trect& p = info->placement;
    const int h = std::max(8, int(toPixelsY(value, unit)));
    p.bottom = p.top + h;
    p.right = p.left + int32_t(h * info->aspect());
    keepMin8(p.left, p.right);
    return shownWidth(unit);
}

// Counts one pixel more than the difference of the edges: an extent of 1000 at 10 pixels per mm
// shows as 100.1 mm.
double PosterLayout::shownWidth(int unit) const
{
    return info ? fromPixelsX(info->placement.right - info->placement.left + 1, unit) : 0.0;
}

double PosterLayout::shownHeight(int unit) const
{
    return info ? fromPixelsY(info->placement.bottom - info->placement.top + 1, unit) : 0.0;
}

void PosterLayout::grow10()
{
    if (!info)
        return;
    cbl::_trect& p = info->placement;
    const int d = p.right - p.left;
    // At least one pixel, so that widths below 10 grow too.
    const int s = std::max(1, d / 10);
    p.right += s;
    p.bottom = p.top + int32_t((d + s) / info->aspect());
    keepMin8(p.top, p.bottom);
}

// Takes a tenth of the present width, so it does not exactly undo grow10(): 1000 grows to 1100 and
// shrinks to 990. A width below 8 is left alone.
void PosterLayout::shrink10()
{
    if (!info)
        return;
    cbl::_trect& p = info->placement;
    if (p.right - 8 < p.left)
        return;
    const int s = std::max(1, (p.right - p.left) / 10);
    p.right -= s;
    p.bottom = p.top + int32_t((p.right - p.left) / info->aspect());
    keepMin8(p.top, p.bottom);
}

// Fills the current number of pages across and lets the height follow: 2 pages of 1940 pixels at
// aspect 1.5 give 3880 x 2586.
void PosterLayout::fitToPageWidth()
{
    if (!info || pagesAcross <= 0)
        return;
    cbl::_trect& p = info->placement;
    p.left = p.top = 0;
    p.right = pagesAcross * printableWidth();
    p.bottom = int32_t(p.right / info->aspect());
    if (p.bottom <= 8)
        p.top = p.bottom - 8;
    // The new height may need another number of pages down, and the positioning depends on that
    // number, so the count comes first.
    UpdatePageCount();
    PositionPosterImg(position);
}

// The counterpart of fitToPageWidth(): pagesDown is the given value, and the width and the pages
// across follow from it.
void PosterLayout::fitToPageHeight()
{
    if (!info || pagesDown < 1)
        return;
    cbl::_trect& p = info->placement;
    p.bottom = pagesDown * printableHeight();
    p.left = p.top = 0;
    p.right = int32_t(p.bottom * info->aspect());
    if (p.right <= 8)
        p.left = p.right - 8;
    UpdatePageCount();
    PositionPosterImg(position);
}

// Fits to the width first, and if that takes more than one page down, fits to a single page height
// instead. With aspect 0.5 on 1940 x 2810, one page across needs a height of 3880 and so 2 pages;
// the second step makes it 1405 x 2810 on one page.
void PosterLayout::initialFit(int pages)
{
    if (pages > 0) {
        pagesAcross = pages;
        fitToPageWidth();
    }
    if (pagesDown > 1) {
        pagesDown = 1;
        fitToPageHeight();
    }
}

// The caller names the old unit; borderUnit is not consulted. Equal or unknown units return false
// and leave the borders untouched. The overlap is kept in millimetres and is not converted.
bool PosterLayout::changeBorderUnit(int oldUnit, int newUnit)
{
    double factor = 0.0;
    if (oldUnit == kUnitMillimetre && newUnit == kUnitInch)
        factor = 1.0 / kMMPerInch;
    else if (oldUnit == kUnitInch && newUnit == kUnitMillimetre)
        factor = kMMPerInch;
    else
        return false;
    borderLeft *= factor;
    borderTop *= factor;
    borderRight *= factor;
    borderBottom *= factor;
    borderUnit = newUnit;
    return true;
}

PosterBlockPlan posterBlockPlan(int sourceWidth, double columnScale)
{
    // The smallest run of source pixels that spans a whole number of printer pixels; blocks of
    // rows that are a multiple of it keep the scaled blocks free of seams.
    int u0 = 65536; // none found: halved below to the row limit
    for (int n = 1; n <= 65536; ++n) {
        const double v = n * columnScale;
        // A scale of 1.25 stops at n = 4, which spans 5 printer pixels; a whole-number scale stops
        // at 1.
        if (std::fabs(v - std::round(v)) <= 0.01) {
            u0 = n;
            break;
        }
    }
    PosterBlockPlan plan;
    plan.blockWidth = std::clamp(sourceWidth, 1, 1024);
    // The row limit falls as the block gets wider: 1024 columns allow 1024 rows, while 100 columns
    // would allow 10485 and are held to 4096.
    const int m = std::clamp(4194304 / (4 * plan.blockWidth), 1, 4096);
    while (u0 > m)
        u0 /= 2;
    u0 = std::max(1, u0);
    int u = u0;
    // Doubling keeps u a multiple of u0. With u0 = 3 and m = 1024 it ends at 768, and the plan
    // takes half of that, 384 rows.
    while (u * 2 <= m)
        u *= 2;
    plan.rowsPerBlock = std::max(1, u / 2);
    return plan;
}

// Walks the share in blocks and rounds each start from its source offset, so rounding errors do
// not add up over the page. An empty source gives no calls. The block callback has to be set;
// onRowDone may be empty.
void forEachPosterBlock(const cbl::_trect& s, const cbl::_trect& d,
                        const std::function<void(const PosterBlock&)>& block, const std::function<void(int)>& onRowDone)
{
    const int sw = s.right - s.left + 1;
    const int sh = s.bottom - s.top + 1;
    if (sw <= 0 || sh <= 0)
        return;
    const double cs = double(d.right + 1 - d.left) / sw;
    const double rs = double(d.bottom + 1 - d.top) / sh;
    const PosterBlockPlan plan = posterBlockPlan(sw, cs);
    const int R = plan.rowsPerBlock;
    const int bw = plan.blockWidth;
    int previousBottom = 0;
    for (int i = 0; i <= sh - 1; i += R) {
        const int y = int(i * rs + 0.5) + d.top;
        // Starts where the row of blocks above ended, not at the rounded position, so no gap or
        // overlap appears; the height takes up the difference.
        const int top = i == 0 ? y : previousBottom;
        const int rows = std::min(R, sh - i);
        const int height = int(rs * rows + 0.5 + (y - top));
        int previousRight = 0;
        for (int j = 0; j <= sw - 1; j += bw) {
            PosterBlock b;
            b.sourceX = s.left + j;
            b.sourceY = s.top + i;
            b.columns = std::min(s.left + j + bw, s.right + 1) - b.sourceX;
            b.rows = rows;
            const int x = int(j * cs + 0.5) + d.left;
            b.left = j == 0 ? x : previousRight;
            // The rounded start minus the real one, made up for in the width. At scale 0.7 with
            // 1024 columns per block and left 0, the fourth block should start at 2150 but the
            // third ended at 2151, so diff is -1 and the width 716 instead of 717.
            const int diff = x - b.left;
            const bool last = s.left + j + bw >= s.right + 1;
            b.width = last ? int(diff + b.columns * cs + 0.5) : diff + int(bw * cs + 0.5);
            b.top = top;
            b.height = height;
            previousRight = b.left + b.width;
            block(b);
        }
        previousBottom = top + height;
        if (onRowDone)
            onRowDone(i);
    }
}

// Each mark runs outward from d to L away from a corner and is cut off at the sheet's edge; it is
// left out when the gap d does not fit. With x0 = 80, d = 20 and L = 100 the left mark runs from
// 60 to 0. Marks for the right edge need lastColumn and those for the bottom edge lastRow, because
// elsewhere posterGlueStrips() uses these edges.
std::vector<PosterLine> posterCutMarks(const cbl::_trect& dst, int pageWidth, int pageHeight, double L, double d,
                                       bool lastColumn, bool lastRow)
{
    const int x0 = dst.left, y0 = dst.top, x1 = dst.right, y1 = dst.bottom;
    const int xd0 = int(x0 - d), yd0 = int(y0 - d), xd1 = int(x1 + d), yd1 = int(y1 + d);
    const int xl0 = std::max(0, int(x0 - L)), yl0 = std::max(0, int(y0 - L));
    const int xl1 = std::min(pageWidth, int(x1 + L)), yl1 = std::min(pageHeight, int(y1 + L));
    std::vector<PosterLine> lines;
    if (x0 - d >= 0)
        lines.push_back({xd0, y0, xl0, y0});
    if (y0 - d >= 0)
        lines.push_back({x0, yd0, x0, yl0});
    if (x1 + d <= pageWidth)
        lines.push_back({xd1, y0, xl1, y0});
    if (y0 - d >= 0 && lastColumn)
        lines.push_back({x1, yd0, x1, yl0});
    if (x0 - d >= 0 && lastRow)
        lines.push_back({xd0, y1, xl0, y1});
    if (y1 + d <= pageHeight)
        lines.push_back({x0, yd1, x0, yl1});
    if (x1 + d <= pageWidth && lastRow)
        lines.push_back({xd1, y1, xl1, y1});
    if (y1 + d <= pageHeight && lastColumn)
        lines.push_back({x1, yd1, x1, yl1});
    return lines;
}

// A page gets a strip on the right if another column follows and one below if another row follows,
// so the last page of the grid has none.
std::vector<cbl::_trect> posterGlueStrips(const cbl::_trect& dst, int pageWidth, int pageHeight, double g,
                                          bool lastColumn, bool lastRow)
{
    std::vector<cbl::_trect> strips;
    if (!lastColumn) {
        // The strip keeps g away from the image and the sheet's edge. With dst.right 2019, g 6 and
        // a page width of 2100 it runs from 2025 to 2092. A border too narrow for it gives no
        // strip.
        const int left = int(dst.right + g), top = int(dst.top + g);
        const int right = int(pageWidth - g + 1), bottom = int(dst.bottom - g + 1);
        if (left < right && top < bottom)
            strips.push_back({left, top, right - 3, bottom - 2});
    }
    if (!lastRow) {
        const int left = int(dst.left + g), top = int(dst.bottom + g);
        const int right = int(dst.right - g + 1), bottom = int(pageHeight - g + 1);
        if (left < right && top < bottom)
            strips.push_back({left, top, right - 2, bottom - 3});
    }
    return strips;
}
