/*
 * Counts the colour components of an image into 768 counters and draws them as overlaid bar
 * charts. The owner writes bins and then calls Update, directly or through one of the Set methods,
 * which renders the chart into buffer. paintEvent copies that buffer and renders again only after
 * a size change, so new counts stay invisible until Update has run. Update does not schedule a
 * paint; the Set methods do that through QWidget::update.
 */
#include "effects/dialogs/histogram.h"

#include "common/talloc.h"

#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <cstring>

void doHistogram(int* hist, unsigned char* (*getLine)(int y), int width, int height)
{
    // Cleared first, so a call replaces the former counts instead of adding to them.
    std::memset(hist, 0, 768 * sizeof(int));
    for (int y = 0; y < height; ++y) {
        const unsigned char* line = getLine(y);
        // A line that cannot be had is left out of the counts, and the rest still count.
        if (!line)
            continue;
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = line + 4 * size_t(x);
            ++hist[p[2]];
            ++hist[256 + p[1]];
            ++hist[512 + p[0]];
        }
    }
}

void doHistogram16(int* hist, unsigned char* (*getLine)(int y), int width, int height)
{
    std::memset(hist, 0, 768 * sizeof(int));
    for (int y = 0; y < height; ++y) {
        const unsigned char* line = getLine(y);
        if (!line)
            continue;
        for (int x = 0; x < width; ++x) {
            // Little-endian components: the high byte of each is the second.
            const unsigned char* p = line + 8 * size_t(x);
            // A 16-bit red of 0x80FF has the high byte 0x80 and counts in bin 128.
            ++hist[p[5]];
            ++hist[256 + p[3]];
            ++hist[512 + p[1]];
        }
    }
}

THistogram::THistogram(QWidget* parent)
    : QWidget(parent), bins(reinterpret_cast<int*>(cbl::talloc(768 * sizeof(int)))), buffer(10, 10, QImage::Format_RGB32)
{
    setAttribute(Qt::WA_MouseTracking);
}

// bins comes from talloc and so has to go back through tfree, not delete.
THistogram::~THistogram() { cbl::tfree(bins); }

void THistogram::SetRed(bool on)
{
    showRed = on;
    Update();
    QWidget::update();
}

void THistogram::SetGreen(bool on)
{
    showGreen = on;
    Update();
    QWidget::update();
}

void THistogram::SetBlue(bool on)
{
    showBlue = on;
    Update();
    QWidget::update();
}

void THistogram::SetGray(bool on)
{
    showGray = on;
    Update();
    QWidget::update();
}

void THistogram::initBuffer()
{
    // A new QImage has undefined pixels, so a caller must fill it before it is shown.
    if (buffer.width() != width() || buffer.height() != height())
        buffer = QImage(width(), height(), QImage::Format_RGB32);
}

namespace {

QRgb redOf(int idx) { return qRgb(idx, 0, 0); }
QRgb greenOf(int idx) { return qRgb(0, idx, 0); }
QRgb blueOf(int idx) { return qRgb(0, 0, idx); }

// Column x from the bottom row up to row hn - b + 1.
void fillColumn(QImage& img, int x, int hn, int64_t b, QRgb colour)
{
    const int h = img.height();
    // The image is hn + 2 rows high. With hn = 100, b = 100 fills rows 101 up to 1, just below the
    // frame's top line, and b = 0 fills only row 101, which the frame then covers.
    const int64_t top = std::max<int64_t>(int64_t(hn) - b + 1, 0);
    for (int64_t y = h - 1; y >= top; --y)
        reinterpret_cast<QRgb*>(img.scanLine(int(y)))[x] = colour;
}

} // namespace

// Interpolated between neighbouring bins; the last bin as it is.
void THistogram::plotChannel(const int* counts, int maxCount, QRgb (*colour)(int idx))
{
    const int n = width() - 2, hn = height() - 2;
    for (int i = 0; i < n; ++i) {
        // With n = 512, column 101 gives u = 50.5 and idx = 50, so the bar is the mean of bins 50
        // and 51. i stays below n, which keeps u below 256.
        const double u = std::min(256.0, i * 256.0 / n);
        const int idx = int(u);
        int64_t b = 0;
        if (maxCount > 0) {
            if (idx <= 254)
                b = int64_t((counts[idx] * (idx + 1 - u) + counts[idx + 1] * (u - idx)) * hn / maxCount);
            else
                b = int64_t(counts[std::min(idx, 255)]) * hn / maxCount;
        }
        fillColumn(buffer, i + 1, hn, b, colour(std::min(idx, 255)));
    }
}

void THistogram::Update()
{
    initBuffer();
    buffer.fill(qRgb(128, 128, 128));
    const int w = width(), h = height();
    const int n = w - 2, hn = h - 2;
    const int* red = bins;
    const int* green = bins + 256;
    const int* blue = bins + 512;
    // One maximum over the three channels gives them a common scale, so their heights can be
    // compared. It also keeps the grey mean from exceeding the chart.
    const int maxCount = *std::max_element(bins, bins + 768);
    if (n > 0) {
        if (showGray)
            for (int i = 0; i < n; ++i) {
                const int idx = int((int64_t(i) * 256) / n);
                // 64 bits: a mean of many millions times the height does not fit 32.
                const int64_t mean = (int64_t(red[idx]) + green[idx] + blue[idx]) / 3;
                const int64_t b = maxCount > 0 ? mean * hn / maxCount : 0;
                fillColumn(buffer, i + 1, hn, b, qRgb(idx, idx, idx));
            }
        // Later channels paint over earlier ones without blending, so blue hides green, red and
        // grey where the bars overlap.
        if (showRed)
            plotChannel(red, maxCount, redOf);
        if (showGreen)
            plotChannel(green, maxCount, greenOf);
        if (showBlue)
            plotChannel(blue, maxCount, blueOf);
    }
    // The frame comes last because the columns reach down into the bottom row.
    QPainter p(&buffer);
    p.setPen(Qt::black);
    p.drawLine(0, h - 1, 0, 0);
    p.drawLine(0, 0, w - 1, 0);
    p.drawLine(w - 1, 0, w - 1, h - 1);
    p.drawLine(w - 1, h - 1, 0, h - 1);
}

void THistogram::paintEvent(QPaintEvent*)
{
    if (buffer.width() != width() || buffer.height() != height()) {
        initBuffer();
        Update();
    }
    QPainter p(this);
    p.drawImage(QRect(0, 0, width(), height()), buffer);
}
