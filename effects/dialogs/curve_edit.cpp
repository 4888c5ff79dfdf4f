/*
 * Edits a 256-entry lookup table with the mouse: mode 0 draws it by hand, mode 1 runs a spline
 * through control points and mode 2 joins them with straight lines. Mouse positions become curve
 * coordinates, change the table or the points, and the points are then rendered into the table.
 * The table is written with fx::previewLock held; the render, point and line helpers do not take
 * it themselves, so their callers must. Painting redraws everything into an image and copies that
 * to the widget.
 */
#include "effects/dialogs/curve_edit.h"

#include "effects/exports.h"
#include "effects/preview/after_rows.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <mutex>

namespace {

int clampLevel(int v) { return std::clamp(v, 0, 255); }

bool byX(const cbl::tpoint& a, const cbl::tpoint& b) { return a.x < b.x; }

} // namespace

TCurveEdit::TCurveEdit(QWidget* parent) : QWidget(parent), penColor(qRgb(0, 0, 0))
{
    // Move events are needed without a button held, so that the cursor can change near a point.
    setMouseTracking(true);
}

TCurveEdit::~TCurveEdit() = default;

void TCurveEdit::SetMode(int m)
{
    // Without a curve the call is dropped whole and mode keeps its old value, so the curve has to
    // be set first.
    if (!curve)
        return;
    mode = m;
    UpdateCurves();
}

void TCurveEdit::UpdateCurves()
{
    if (!curve)
        return;
    {
        std::lock_guard<std::mutex> lock(fx::previewLock());
        // Strokes and Smooth change lut only, so this copy replaces them unless manualLut was
        // brought up to date.
        if (mode == 0)
            std::copy(curve->manualLut, curve->manualLut + 256, curve->lut);
        else
            RenderCurves();
    }
    update();
}

void TCurveEdit::RenderCurves()
{
    // An empty list (from a parameter block or a file) leaves the table as it is.
    if (!curve || curve->points.empty())
        return;
    const std::vector<cbl::tpoint>& p = curve->points;
    const int n = int(p.size());
    // Missing neighbours are replaced by the end points: three points give (0,0,1,2), (0,1,2,2)
    // and (1,2,2,2). The points must be in order of x.
    for (int i = 0; i < n; ++i)
        RenderSegment(std::max(i - 1, 0), i, std::min(i + 1, n - 1), std::min(i + 2, n - 1));
    // Flat beyond the end points.
    for (int x = 0; x < std::min(p.front().x, 256); ++x)
        curve->lut[x] = uint8_t(clampLevel(p.front().y));
    // The flat ends are filled after the segments because a spline can swing past the end points
    // in x and leave entries there.
    for (int x = std::max(p.back().x + 1, 0); x < 256; ++x)
        curve->lut[x] = uint8_t(clampLevel(p.back().y));
}

void TCurveEdit::RenderLine(int i, int j)
{
    const cbl::tpoint q1 = curve->points[size_t(i)], q2 = curve->points[size_t(j)];
    // Also keeps the division below from meeting a zero width, as in the last segment, whose two
    // ends are the same point.
    if (q2.x <= q1.x)
        return;
    const double step = double(q2.y - q1.y) / double(q2.x - q1.x);
    double y = q1.y;
    // From (10,20) to (14,30) the step is 2.5 and the entries are 20, 23, 25, 28, 30. y advances
    // over columns outside the table too, so the visible part keeps its slope.
    for (int x = q1.x; x <= q2.x; ++x, y += step) {
        if (x >= 0 && x <= 255)
            curve->lut[x] = uint8_t(clampLevel(int(y + 0.5)));
    }
}

// Draws only the stretch from b to c; in the spline, a and d merely shape how it bends.
void TCurveEdit::RenderSegment(int a, int b, int c, int d)
{
    if (mode == 2) {
        RenderLine(b, c);
        return;
    }
    const std::vector<cbl::tpoint>& p = curve->points;
    const cbl::tpoint q0 = p[size_t(a)], q1 = p[size_t(b)], q2 = p[size_t(c)], q3 = p[size_t(d)];
    // A Catmull-Rom spline: t = 0 gives v1 and t = 1 gives v2, so the curve passes through the
    // points. Values 0, 0, 10, 20 give 4.375 at t = 0.5.
    auto spline = [](double v0, double v1, double v2, double v3, double t) {
        return 0.5 * (2 * v1 + (v2 - v0) * t + (2 * v0 - 5 * v1 + 4 * v2 - v3) * t * t +
                      (-v0 + 3 * v1 - 3 * v2 + v3) * t * t * t);
    };
    double t = 0.0;
    // t ends near 0.999; the point c itself is written by the next segment at its t = 0. Where
    // several steps round to one column, the last wins.
    for (int k = 0; k < 1000; ++k, t += 0.001) {
        const double x = spline(q0.x, q1.x, q2.x, q3.x, t);
        const double y = spline(q0.y, q1.y, q2.y, q3.y, t);
        const int xi = clampLevel(int(x + 0.5));
        const int yi = clampLevel(int(y + 0.5));
        curve->lut[xi] = uint8_t(yi);
    }
}

void TCurveEdit::Smooth()
{
    if (!curve || mode != 0)
        return;
    {
        std::lock_guard<std::mutex> lock(fx::previewLock());
        // Averages are read from a copy, so smoothed entries do not feed into their neighbours.
        // Values 0, 0, 10, 10, 10 give (30 + 2) / 5 = 6 in the middle; entries 0 and 255 stay as
        // they are.
        uint8_t old[256];
        std::copy(curve->lut, curve->lut + 256, old);
        for (int j = 1; j <= 254; ++j)
            curve->lut[j] = uint8_t(
                (old[std::max(j - 2, 0)] + old[j - 1] + old[j] + old[j + 1] + old[std::min(j + 2, 255)] + 2) / 5);
    }
    update();
}

bool TCurveEdit::hold_point(cbl::tpoint p, int x, int y) const
{
    // The reach is in curve units, not pixels: a distance of 8 still holds, 9 does not.
    return std::abs(p.x - x) <= 8 && std::abs(p.y - y) <= 8;
}

void TCurveEdit::Set_Active(int x, int y)
{
    if (!curve || curve->points.empty()) {
        activePoint = -1;
        return;
    }
    const std::vector<cbl::tpoint>& p = curve->points;
    const int n = int(p.size());
    if (x <= p.front().x) {
        activePoint = hold_point(p.front(), x, y) ? 0 : -1;
        return;
    }
    if (x >= p.back().x) {
        activePoint = hold_point(p.back(), x, y) ? n - 1 : -1;
        return;
    }
    for (int i = 0; i + 1 < n; ++i) {
        if (!(p[size_t(i)].x <= x && x <= p[size_t(i + 1)].x))
            continue;
        activePoint = -1;
        // The point nearer in x is tried first, the right one on a tie. Between 100 and 110, a
        // press at 104 tries 100 first.
        const bool leftFirst = x - p[size_t(i)].x < p[size_t(i + 1)].x - x;
        const int first = leftFirst ? i : i + 1, second = leftFirst ? i + 1 : i;
        if (hold_point(p[size_t(first)], x, y))
            activePoint = first;
        else if (hold_point(p[size_t(second)], x, y))
            activePoint = second;
        if (activePoint >= 0)
            return;
    }
}

void TCurveEdit::check_delete(int index)
{
    std::vector<cbl::tpoint>& p = curve->points;
    const int n = int(p.size());
    if (index < 0 || index >= n)
        return;
    // With two points none is removed: a dragged point that passes the other changes places with
    // it, and activePoint follows it to its new index.
    if (n == 2) {
        const int other = 1 - index;
        if (p[size_t(index)].x == p[size_t(other)].x) {
            // At the left edge the dragged point cannot go one left: it goes one right instead.
            if (p[size_t(index)].x > 0)
                p[size_t(index)].x -= 1;
            else
                p[size_t(index)].x += 1;
        }
        if (p[0].x > p[1].x) {
            std::swap(p[0], p[1]);
            activePoint = activePoint == 1 ? 0 : 1;
        }
        return;
    }
    // A point dragged onto or past a neighbour's x is taken out, which keeps x strictly rising.
    // Its slot is remembered so that the same drag can bring it back.
    if ((index > 0 && p[size_t(index)].x <= p[size_t(index - 1)].x) ||
        (index < n - 1 && p[size_t(index)].x >= p[size_t(index + 1)].x)) {
        p.erase(p.begin() + index);
        activePoint = -1;
        deletedIndex = index;
    }
}

void TCurveEdit::check_insert(int x, int y)
{
    if (deletedIndex == -1)
        return;
    std::vector<cbl::tpoint>& p = curve->points;
    const int n = int(p.size());
    // With points at 0 and 200 left and slot 1 remembered, a drag back to x = 150 fits and the
    // point returns; at 200 it stays out.
    const int k = deletedIndex;
    bool fits = false;
    if (k == 0)
        fits = n == 0 || x < p[0].x;
    else if (k < n)
        fits = p[size_t(k - 1)].x < x && x < p[size_t(k)].x;
    else if (k == n && n > 0)
        fits = p[size_t(n - 1)].x < x;
    if (!fits)
        return;
    p.insert(p.begin() + k, cbl::tpoint{x, y});
    activePoint = k;
}

void TCurveEdit::InsertPoint(int x, int y)
{
    std::vector<cbl::tpoint>& p = curve->points;
    // At twenty points a further one is ignored, and the press then leaves activePoint at -1.
    if (p.size() >= 20)
        return;
    p.push_back(cbl::tpoint{x, y});
    std::stable_sort(p.begin(), p.end(), byX);
}

QPoint TCurveEdit::toCurve(const QPoint& pos) const
{
    const int gx = int(pos.x() / scaleX() + 0.5);
    const int gy = int(pos.y() / scaleY() + 0.5);
    // y is turned over and a one-pixel border allowed for: at scale 1, pixel (1,256) is (0,0) and
    // pixel (1,1) is (0,255). The result is not clamped.
    return QPoint(gx - 1, 256 - gy);
}

int TCurveEdit::entryY(int value) const { return int((256 - value) * scaleY() + 0.5); }

bool TCurveEdit::nearAnyPoint(int x, int y) const
{
    for (const cbl::tpoint& p : curve->points)
        if (hold_point(p, x, y))
            return true;
    return false;
}

void TCurveEdit::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !curve)
        return;
    // Forgets the slot of an earlier drag, which must not revive its point in this one.
    deletedIndex = -1;
    const QPoint c = toCurve(event->pos());
    const int x = c.x(), y = c.y();
    lastX = x;
    lastY = y;
    if (mode == 1 || mode == 2) {
        bool nearPoint;
        {
            std::lock_guard<std::mutex> lock(fx::previewLock());
            Set_Active(x, y);
            if (activePoint < 0)
                InsertPoint(x, y);
            // Looked up again because sorting may have put the new point at any index.
            Set_Active(x, y);
            int cx = x, cy = y;
            if (activePoint >= 0) {
                cx = clampLevel(x);
                cy = clampLevel(y);
                curve->points[size_t(activePoint)] = cbl::tpoint{cx, cy};
                check_delete(activePoint);
                RenderCurves();
            }
            nearPoint = nearAnyPoint(cx, cy);
        }
        setCursor(nearPoint ? Qt::CrossCursor : Qt::ArrowCursor);
    } else if (mode == 0) {
        if (x >= 0 && x <= 255) {
            std::lock_guard<std::mutex> lock(fx::previewLock());
            curve->lut[x] = uint8_t(clampLevel(y));
        }
        setCursor(Qt::ArrowCursor);
    }
    update();
    // Emitted with the lock released, so that a slot may take it; a std::mutex cannot be locked
    // twice by one thread.
    emit changed();
}

void TCurveEdit::drawManualLine(int fromX, int fromY, int toX, int toY)
{
    int x0 = fromX, y0 = fromY, x1 = toX, y1 = toY;
    if (fromX > toX) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    // 16.16 steps; 64 bits so that far positions outside the widget do not overflow.
    const int64_t step = x1 == x0 ? 0 : (int64_t(y0 - y1) * 65536) / (x1 - x0);
    // Fills each column between two mouse positions, as a quick drag skips some. From (10,50) to
    // (14,60) the shift rounds down and gives 50, 52, 55, 57, 60.
    for (int64_t k = 0; k <= int64_t(x1) - x0; ++k) {
        const int64_t x = x0 + k;
        if (x < 0 || x > 255)
            continue;
        const int64_t v = y0 + ((-k * step) >> 16);
        curve->lut[x] = uint8_t(std::clamp<int64_t>(v, 0, 255));
    }
}

void TCurveEdit::mouseMoveEvent(QMouseEvent* event)
{
    if (!curve)
        return;
    const QPoint c = toCurve(event->pos());
    const int x = c.x(), y = c.y();
    setCursor((mode == 1 || mode == 2) && nearAnyPoint(x, y) ? Qt::CrossCursor : Qt::ArrowCursor);
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const int prevX = lastX, prevY = lastY;
    lastX = x;
    lastY = y;
    {
        std::lock_guard<std::mutex> lock(fx::previewLock());
        if (mode == 1 || mode == 2) {
            const int cx = clampLevel(x), cy = clampLevel(y);
            if (activePoint >= 0 && activePoint < int(curve->points.size())) {
                curve->points[size_t(activePoint)] = cbl::tpoint{cx, cy};
                check_delete(activePoint);
                RenderCurves();
            } else if (activePoint == -1 && deletedIndex >= 0) {
                check_insert(cx, cy);
                // Still -1 when the point did not fit back in; the table then needs no new
                // rendering.
                if (activePoint >= 0)
                    RenderCurves();
            }
        } else if (mode == 0) {
            drawManualLine(prevX, prevY, x, y);
        }
    }
    update();
    emit changed();
}

void TCurveEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        activePoint = -1;
}

void TCurveEdit::initBuffer()
{
    if (buffer.width() != width() || buffer.height() != height())
        buffer = QImage(width(), height(), QImage::Format_RGB32);
}

void TCurveEdit::DrawRaster(QPainter* painter)
{
    const int w = width(), h = height();
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 1, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
    // At a width of 258 the lines stand at 64, 128 and 192.
    const int q = (w - 2) / 4;
    for (int k = 1; k <= 3; ++k) {
        painter->drawLine(1, k * q, w - 1, k * q);
        painter->drawLine(k * q, 1, k * q, h - 1);
    }
}

void TCurveEdit::DrawPoints(QPainter* painter)
{
    const int h = height();
    painter->setPen(QColor(penColor));
    for (int i = 0; i < int(curve->points.size()); ++i) {
        const cbl::tpoint& p = curve->points[size_t(i)];
        const int xp = int(p.x * scaleX() + 0.5), yp = int(p.y * scaleY() + 0.5);
        // Corners (xp - 1, h - 4 - yp) and (xp + 2, h - 1 - yp), both included.
        const QRect box(QPoint(xp - 1, h - 4 - yp), QPoint(xp + 2, h - 1 - yp));
        if (i == activePoint)
            painter->fillRect(box, Qt::red);
        painter->setBrush(Qt::NoBrush);
        // One less each way, since a one-pixel pen draws a rectangle one pixel wider and higher
        // than its size.
        painter->drawRect(box.adjusted(0, 0, -1, -1));
    }
}

void TCurveEdit::Update()
{
    if (!curve)
        return;
    initBuffer();
    const int w = width(), h = height();
    buffer.fill(QColor(0xDD, 0xDD, 0xDD));
    QPainter p(&buffer);

    // Histogram bars: the channel colour half-way to the background.
    int64_t counts[256];
    // Channel 0 adds the three histograms, in 64 bits so that the sum cannot overflow; 1 to 3 pick
    // one.
    for (int i = 0; i < 256; ++i)
        counts[i] = histChannel == 0 ? int64_t(histogram[0][i]) + histogram[1][i] + histogram[2][i]
                                     : histogram[std::clamp(histChannel, 1, 3) - 1][i];
    const int64_t m = *std::max_element(counts, counts + 256);
    static const QColor barColours[4] = {QColor(110, 110, 110), QColor(238, 110, 110), QColor(110, 238, 110),
                                         QColor(110, 110, 238)};
    p.setPen(barColours[std::clamp(histChannel, 0, 3)]);
    for (int x = 1; x <= w - 2; ++x) {
        // At a width of 258, columns 1 to 256 show bins 0 to 255.
        const int bin = std::clamp((256 * x) / (w - 2) - 1, 0, 255);
        // The tallest bin fills the height; an empty histogram gives bars of no height instead of
        // a division by zero.
        const int64_t bh = m > 0 ? counts[bin] * (h - 2) / m : 0;
        p.drawLine(x, h - 1, x, int(h - 2 - bh));
    }

    DrawRaster(&p);

    p.setPen(QColor(penColor));
    p.drawPoint(1, entryY(curve->lut[0]));
    // Entry i is drawn at i + 1 to match the border that toCurve takes off.
    for (int i = 1; i < 256; ++i)
        p.drawLine(int(i * scaleX() + 0.5), entryY(curve->lut[i - 1]), int((i + 1) * scaleX() + 0.5),
                   entryY(curve->lut[i]));

    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(0, h - 1, 0, 0);
    p.drawLine(0, 0, w - 1, 0);
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(w - 1, 0, w - 1, h - 1);
    p.drawLine(w - 1, h - 1, 0, h - 1);

    // Drawn last, so that the curve and the grid do not cover the markers.
    if (mode == 1 || mode == 2)
        DrawPoints(&p);
}

void TCurveEdit::paintEvent(QPaintEvent*)
{
    initBuffer();
    // Redrawn at each paint, so a change needs no more than update() to appear.
    Update();
    QPainter p(this);
    p.drawImage(QRect(0, 0, width(), height()), buffer);
}
