/*
 * Draws and operates a bar with a low and a high pointer, and draws a colour strip. In THiLoBar a
 * press picks the pointer to drag, moves write its position and emit changed, and the release ends
 * the drag; columnOf and valueAt convert between levels and pixel columns. Its setters repaint
 * without emitting changed, so an owner can mirror other controls into the bar without getting an
 * answer. TGradientBar takes no input and shows its colour table from a cached image.
 */
#include "effects/dialogs/level_bars.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace {

int clampLevel(int v) { return std::clamp(v, 0, 255); }

void resizeBuffer(QImage& buffer, const QWidget& w)
{
    // Replacing the image leaves its pixels undefined; both Update methods therefore fill it right
    // after this.
    if (buffer.width() != w.width() || buffer.height() != w.height())
        buffer = QImage(w.width(), w.height(), QImage::Format_RGB32);
}

} // namespace

THiLoBar::THiLoBar(QWidget* parent) : QWidget(parent), buffer(10, 10, QImage::Format_RGB32)
{
    setAttribute(Qt::WA_MouseTracking);
}

void THiLoBar::SetPositionLo(int value)
{
    posLo = clampLevel(value);
    repaint();
}

void THiLoBar::SetPositionHi(int value)
{
    posHi = clampLevel(value);
    repaint();
}

void THiLoBar::SetDown(bool d)
{
    if (d == down)
        return;
    down = d;
    repaint();
}

void THiLoBar::initBuffer() { resizeBuffer(buffer, *this); }

int THiLoBar::columnOf(int value) const
{
    // With a width of 266 and a margin of 5 the span is 255 pixels, so level 128 stands at column
    // 133.
    return margin + ((width() - 2 * margin - 1) * value) / 255;
}

int THiLoBar::valueAt(int px) const
{
    const int span = width() - 1 - 2 * margin;
    // A widget no wider than its margins would otherwise divide by zero.
    if (span <= 0)
        return 0;
    // Both conversions truncate, so they are not exact inverses. With a span of 100, level 128
    // stands at column 5 + 50 = 55, and column 55 reads back as 127.
    return clampLevel(((px - margin) * 255) / span);
}

void THiLoBar::Update()
{
    initBuffer();
    buffer.fill(palette().color(backgroundRole()));
    QPainter p(&buffer);
    // The low pointer is drawn second and so lies on top where the two overlap.
    PointerPaint(true, &p);
    PointerPaint(false, &p);
}

void THiLoBar::PointerPaint(bool high, QPainter* painter)
{
    const int h = height();
    const int x = columnOf(high ? posHi : posLo);
    painter->setPen(Qt::black);
    painter->setBrush(Qt::NoBrush);
    // Rows of the triangle counted from its base edge; mirrored when the apex points up.
    auto row = [&](int fromBottom) { return down ? h - fromBottom : h - 11 + fromBottom; };
    // Nested triangles drawn as one line blacken the inside of the low pointer; the high one stays
    // hollow.
    if (!high) {
        const int fill[][2] = {{0, 2}, {-4, 9}, {4, 9}, {0, 2}, {0, 3}, {-3, 8}, {3, 8},
                               {0, 3}, {0, 4}, {-2, 7}, {2, 7}, {0, 4}, {0, 7}};
        QPolygon line;
        for (const auto& pt : fill)
            line << QPoint(x + pt[0], row(pt[1]));
        painter->drawPolyline(line);
    }
    // Row 1 is the apex and row 10 the base: h - 1 and h - 10 when pointing down, h - 10 and h - 1
    // when pointing up.
    QPolygon outline;
    outline << QPoint(x, row(1)) << QPoint(x - 5, row(10)) << QPoint(x + 5, row(10));
    painter->drawPolygon(outline);
}

void THiLoBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int v = valueAt(event->pos().x());
    int* moved = nullptr;
    // The reach of 5 is in levels, not pixels, and the low pointer is tried first: with pointers
    // at 100 and 103, a press at 102 takes the low one.
    if (posLo >= v - 5 && posLo <= v + 5) {
        dragging = 1;
        moved = &posLo;
    } else if (posHi >= v - 5 && posHi <= v + 5) {
        dragging = 2;
        moved = &posHi;
    } else {
        dragging = 0;
        return;
    }
    // The pointer jumps to the pressed level at once, and changed is emitted only if that alters
    // the value.
    const int old = *moved;
    *moved = v;
    repaint();
    if (old != v)
        emit changed();
}

void THiLoBar::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking delivers moves without a button held, so both the button and a pointer taken
    // by the press are required.
    if (!(event->buttons() & Qt::LeftButton) || dragging == 0)
        return;
    int& moved = dragging == 1 ? posLo : posHi;
    const int v = valueAt(event->pos().x());
    const int old = moved;
    // valueAt keeps the level within 0 to 255 even outside the widget, but nothing stops one
    // pointer from passing the other.
    moved = v;
    repaint();
    if (old != v)
        emit changed();
}

void THiLoBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        dragging = 0;
}

void THiLoBar::paintEvent(QPaintEvent*)
{
    initBuffer();
    Update();
    QPainter p(this);
    p.drawImage(QRect(0, 0, width(), height()), buffer);
}

TGradientBar::TGradientBar(QWidget* parent) : QWidget(parent), buffer(10, 10, QImage::Format_RGB32)
{
    setAttribute(Qt::WA_MouseTracking);
    for (int i = 0; i < 256; ++i)
        colors[i] = qRgb(i, i, i);
}

void TGradientBar::initBuffer() { resizeBuffer(buffer, *this); }

void TGradientBar::Update()
{
    initBuffer();
    const int w = width(), h = height();
    buffer.fill(palette().color(backgroundRole()));
    const int length = vertical ? h : w;
    // At least two steps, so that the divisor is never 0. A length of 258 gives 256 steps and a
    // divisor of 255, one step for each table entry.
    const int count = length - 2 > 1 ? length - 2 : 2;
    const int divisor = count - 1;
    const int e = (vertical ? w : h) - 1;
    QPainter p(&buffer);
    for (int i = 0; i < count; ++i) {
        const int idx = (255 * i) / divisor;
        // Turned round when vertical, so that entry 255 is at the top and entry 0 at the bottom.
        p.setPen(QColor::fromRgb(colors[vertical ? 255 - idx : idx] | 0xFF000000u));
        if (vertical)
            p.drawLine(1, i + 1, e, i + 1);
        else
            p.drawLine(i + 1, 1, i + 1, e);
    }
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(0, h - 1, 0, 0);
    p.drawLine(0, 0, w - 1, 0);
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(w - 1, 0, w - 1, h - 1);
    p.drawLine(w - 1, h - 1, 0, h - 1);
}

void TGradientBar::paintEvent(QPaintEvent*)
{
    // The table is not compared, only the size; after a change to colors or vertical, Update has
    // to be called before the next paint.
    if (buffer.width() != width() || buffer.height() != height()) {
        initBuffer();
        Update();
    }
    QPainter p(this);
    p.drawImage(QRect(0, 0, width(), height()), buffer);
}
