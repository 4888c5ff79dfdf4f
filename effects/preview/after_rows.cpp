#include "effects/preview/after_rows.h"

#include "common/talloc.h"
#include "common/widgets/callback_preview.h"
#include "effects/preview/preview_box_filter.h"
#include "effects/preview/preview_zoom.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>

namespace {

// Guards the registration and the pass state below; held by the row function for the whole row,
// so that two boxes' workers never share the line buffers.
std::mutex rowLock;
CallbackPreview* afterWidget = nullptr;
PreviewBoxFilter* currentBox = nullptr;

const PreviewBoxFilter* passOwner = nullptr; // the box whose pass set the buffers up
bool isInit = false;
unsigned char* templine = nullptr;
unsigned char* srcline = nullptr;
int templinewidth = 0;
int templineoffset = 0;
int templinebytes = 4;
int Thread_Delta = 4096;
int Thread_XOffset = 0;
int Thread_YOffset = 0;

void releaseLines()
{
    cbl::tfree(templine);
    cbl::tfree(srcline);
    templine = srcline = nullptr;
    isInit = false;
    passOwner = nullptr;
}

// Both line buffers of a pass: twice one line each.
bool obtainLines(int width, bool is16)
{
    releaseLines();
    const int64_t bytes = int64_t(width) << (3 + int(is16));
    if (width <= 0 || bytes > int64_t(UINT_MAX))
        return false;
    try {
        templine = cbl::talloc(unsigned(bytes));
        srcline = cbl::talloc(unsigned(bytes));
    } catch (const std::bad_alloc&) {
        releaseLines();
        return false;
    }
    return true;
}

void checkerRow(unsigned char* row, int width, int y)
{
    for (int x = 0; x < width; ++x) {
        unsigned char* d = row + 4 * x;
        d[0] = d[1] = d[2] = fx::zoom::checker(x, y);
    }
}

// View column x shows the effect's result for source column x0 + floor(x * s / 4096).
void sampleRow(unsigned char* row, int width, int y, int x0, int s, int imageW, bool is16)
{
    int64_t acc = 0;
    for (int x = 0; x < width; ++x, acc += s) {
        const int64_t c = x0 + (acc >> 12);
        unsigned char* d = row + 4 * x;
        if (c < 0 || c >= imageW) {
            d[0] = d[1] = d[2] = fx::zoom::checker(x, y);
        } else if (is16) {
            const auto* p = reinterpret_cast<const uint16_t*>(templine) + 4 * c;
            d[0] = uint8_t(p[0] >> 8);
            d[1] = uint8_t(p[1] >> 8);
            d[2] = uint8_t(p[2] >> 8);
        } else {
            const unsigned char* p = templine + 4 * c;
            d[0] = p[0];
            d[1] = p[1];
            d[2] = p[2];
        }
    }
}

// Saves the pixels of columns c0 ... c1 and forces their fourth component to full strength.
void forceFourth(unsigned char* src, int c0, int c1, bool is16)
{
    if (is16) {
        auto* s = reinterpret_cast<uint16_t*>(src);
        auto* saved = reinterpret_cast<uint16_t*>(srcline);
        for (int c = c0; c <= c1; ++c) {
            std::memcpy(saved + 4 * c, s + 4 * c, 8);
            s[4 * c + 3] = 65535;
        }
    } else {
        for (int c = c0; c <= c1; ++c) {
            std::memcpy(srcline + 4 * c, src + 4 * c, 4);
            src[4 * c + 3] = 255;
        }
    }
}

void restoreFourth(unsigned char* src, int c0, int c1, bool is16)
{
    if (is16) {
        auto* s = reinterpret_cast<uint16_t*>(src);
        const auto* saved = reinterpret_cast<const uint16_t*>(srcline);
        for (int c = c0; c <= c1; ++c)
            s[4 * c + 3] = saved[4 * c + 3];
    } else {
        for (int c = c0; c <= c1; ++c)
            src[4 * c + 3] = srcline[4 * c + 3];
    }
}

// Runs the effect on one source line with the record narrowed to the span x0 ... x1 and the
// result going to the private line; false when the effect threw. Record and line are restored.
bool runOnLine(_EffectRecord& r, PreviewBoxFilter::EffectFunction effect, unsigned char* src, int sy, int x0, int x1,
               bool is16)
{
    const auto getDstLine = r.getDstLine;
    const auto progressCb = r.progressCb;
    const int left = r.selLeft, top = r.selTop, right = r.selRight, bottom = r.selBottom;
    r.selLeft = x0;
    r.selRight = x1;
    r.selTop = r.selBottom = sy;
    templinewidth = r.width;
    templineoffset = sy;
    templinebytes = is16 ? 8 : 4;
    r.getDstLine = fx::getTempLine;
    r.progressCb = nullptr; // no progress for one line, nor host code on this thread
    const int c0 = std::max(x0, 0), c1 = std::min(x1, r.width - 1);
    forceFourth(src, c0, c1, is16);
    bool ok = true;
    try {
        effect();
    } catch (...) {
        ok = false;
    }
    restoreFourth(src, c0, c1, is16);
    r.getDstLine = getDstLine;
    r.progressCb = progressCb;
    r.selLeft = left;
    r.selTop = top;
    r.selRight = right;
    r.selBottom = bottom;
    return ok;
}

} // namespace

namespace fx {

std::mutex& previewLock()
{
    static std::mutex lock;
    return lock;
}

void registerPreviewBox(PreviewBoxFilter* box, CallbackPreview* after)
{
    std::lock_guard<std::mutex> lock(rowLock);
    currentBox = box;
    afterWidget = after;
}

void unregisterPreviewBox(PreviewBoxFilter* box)
{
    std::lock_guard<std::mutex> lock(rowLock);
    if (passOwner == box)
        releaseLines();
    if (currentBox == box) {
        currentBox = nullptr;
        afterWidget = nullptr;
    }
}

unsigned char* getTempLine(int y)
{
    // Only the row's own line (and the one after it) lies inside the private buffer.
    const int64_t i = int64_t(y) - templineoffset;
    if (!templine || i < 0 || i > 1)
        return nullptr;
    return templine + i * templinewidth * templinebytes;
}

int AfterCallback(int y, unsigned char* row)
{
    std::lock_guard<std::mutex> lock(rowLock);
    // Only the registered box's own worker: another box's rows are not ours to fill.
    if (!afterWidget || afterWidget->thread != QThread::currentThread() || !currentBox->afterVisible)
        return 0;
    PreviewBoxFilter* box = currentBox;
    _EffectRecord* record = box->effectRecord;
    const PreviewBoxFilter::EffectFunction effect = box->effectFunction;
    if (!effect || !record)
        return 0;
    const bool is16 = (record->pixelFlags & 1) != 0;
    // The worker holds the view's image lock while it calls us: image and recorded size are ours.
    const QImage& image = afterWidget->image;
    const int aw = image.width(), ah = image.height();
    if (y == 0) {
        QCoreApplication::postEvent(afterWidget, new WaitImgEvent(1));
        const PreviewBoxFilter::PassState pass = box->takePassState(aw, ah);
        Thread_Delta = pass.delta;
        Thread_XOffset = pass.offsetX;
        Thread_YOffset = pass.offsetY;
        if (!obtainLines(record->width, is16))
            return 0;
        isInit = true;
        passOwner = box;
    } else if (!isInit || passOwner != box) {
        return 0;
    }
    if (afterWidget->widgetSize != image.size())
        return 0; // being resized: the box restarts the worker
    const int s = Thread_Delta;
    const int64_t sy = zoom::sourceOf(Thread_YOffset, y, s);
    if (sy < 0 || sy >= record->height) {
        checkerRow(row, aw, y);
    } else {
        const int x0 = zoom::toInt(zoom::scaled(Thread_XOffset, s));
        const int x1 = zoom::toInt(x0 + zoom::scaled(int64_t(aw) - 1, s));
        bool ran = false;
        {
            std::lock_guard<std::mutex> preview(previewLock());
            unsigned char* src = record->getSrcLine ? record->getSrcLine(int(sy)) : nullptr;
            ran = src && runOnLine(*record, effect, src, int(sy), x0, x1, is16);
        }
        // A throwing effect leaves the row as it was.
        if (ran) {
            sampleRow(row, aw, y, x0, s, record->width, is16);
            if (record->displayCmsLineCb)
                record->displayCmsLineCb(record->cmsContext, row, aw);
        }
    }
    if (y == ah - 1)
        releaseLines();
    return 0;
}

} // namespace fx
