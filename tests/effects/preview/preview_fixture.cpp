#include "preview_fixture.h"

#include "effects/preview/after_rows.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstring>
#include <stdexcept>

// The host program's icons, which the box's actions fall back on.
static void initHostResources()
{
    Q_INIT_RESOURCE(vexora);
}

namespace vxtest::preview {

_EffectRecord* gRecord = nullptr;
EffectLog gLog;
std::atomic<int> gThrowOnOddLines{0};
int gParam = 0;

namespace {

SourceImage* gImage = nullptr;
// What the record and the source image must be again after every row.
_EffectRecord gExpected{};
// A copy of the source's bytes. A row function that changes the source does so at every
// row, so the rows compare it at every eighth: comparing at each cost most of a
// ThreadSanitizer run.
std::vector<unsigned char> gSourceCopy;

template <class C, uint32_t M> void invertLine(const C* src, C* dst, int x0, int x1, uint32_t& minFourth)
{
    for (int x = x0; x <= x1; ++x) {
        const C* s = src + 4 * x;
        const uint32_t a = s[3];
        minFourth = std::min(minFourth, a);
        for (int c = 0; c < 3; ++c)
            dst[4 * x + c] = C((a * (M - s[c]) + (M - a) * s[c]) / M);
        dst[4 * x + 3] = s[3];
    }
}

void recordingDisplayLine(void*, unsigned char* row, int count)
{
    gLog.displayRows.push_back(row);
    gLog.displayCounts.push_back(count);
    // The row function restores the record and the source line before it transforms the row.
    const _EffectRecord& r = *gRecord;
    if (r.selLeft != gExpected.selLeft || r.selTop != gExpected.selTop || r.selRight != gExpected.selRight ||
        r.selBottom != gExpected.selBottom || r.getDstLine != gExpected.getDstLine ||
        r.progressCb != gExpected.progressCb ||
        (gLog.displayRows.size() % 8 == 1 && gImage->bytes != gSourceCopy))
        ++gLog.recordChanged;
}

void recordingDisplayImage(void*, void*, int, int, int, int, bool)
{
    ++gLog.beforeDisplayCalls;
}

unsigned char* sourceLine(int y)
{
    return gImage->line(y);
}

void hostProgress(int, int) {}

} // namespace

int invertingEffect()
{
    const _EffectRecord& r = *gRecord;
    const int x0 = std::max(r.selLeft, 0), x1 = std::min(r.selRight, r.width - 1);
    const int y0 = std::max(r.selTop, 0), y1 = std::min(r.selBottom, r.height - 1);
    EffectLog::Call call{r.selLeft, r.selTop, r.selRight, r.selBottom, 0xffffffffu};
    volatile int param = gParam; // read as a real effect reads its parameters
    (void)param;
    for (int y = y0; y <= y1; ++y) {
        if (gThrowOnOddLines && (y & 1)) {
            gLog.calls.push_back(call);
            throw std::runtime_error("effect failed");
        }
        const unsigned char* src = r.getSrcLine(y);
        unsigned char* dst = r.getDstLine ? r.getDstLine(y) : nullptr;
        if (!dst)
            continue;
        if (r.pixelFlags & 1)
            invertLine<uint16_t, 65535>(reinterpret_cast<const uint16_t*>(src), reinterpret_cast<uint16_t*>(dst), x0,
                                        x1, call.minFourth);
        else
            invertLine<uint8_t, 255>(src, dst, x0, x1, call.minFourth);
    }
    gLog.calls.push_back(call);
    return 0;
}

uint32_t SourceImage::component(int x, int y, int c) const
{
    const unsigned char* p = bytes.data() + (size_t(y) * size_t(width) + size_t(x)) * bpp();
    if (sixteen)
        return reinterpret_cast<const uint16_t*>(p)[c];
    return p[c];
}

SourceImage SourceImage::ramp(int w, int h, bool sixteen)
{
    SourceImage img;
    img.width = w;
    img.height = h;
    img.sixteen = sixteen;
    img.bytes.resize(size_t(w) * size_t(h) * img.bpp());
    const uint32_t fourths[4] = {0, 1, 128, 255};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t v[4] = {uint32_t(x * 7 + y) & 255, uint32_t(x + y * 5) & 255, uint32_t(x * 3 ^ y) & 255,
                                   fourths[(x + y) & 3]};
            unsigned char* p = img.line(y) + size_t(x) * img.bpp();
            for (int c = 0; c < 4; ++c) {
                if (sixteen)
                    // Distinct low bytes, so that showing them instead of the high bytes shows.
                    reinterpret_cast<uint16_t*>(p)[c] = uint16_t(v[c] * 257 ^ (c == 3 ? 0 : 0x5a));
                else
                    p[c] = uint8_t(v[c]);
            }
        }
    return img;
}

PreviewRecord::PreviewRecord(SourceImage& img) : image(&img)
{
    record.width = img.width;
    record.height = img.height;
    record.selLeft = 0;
    record.selTop = 0;
    record.selRight = img.width;
    record.selBottom = img.height;
    record.getSrcLine = sourceLine;
    record.getDstLine = nullptr;
    record.progressCb = hostProgress;
    record.pixelFlags = img.sixteen ? 1 : 0;
    record.displayCmsLineCb = recordingDisplayLine;
    record.displayCmsImageCb = recordingDisplayImage;
    gImage = &img;
    gRecord = &record;
    gExpected = record;
    gSourceCopy = img.bytes;
    gLog = EffectLog();
    gThrowOnOddLines = 0;
}

PreviewRecord::~PreviewRecord()
{
    gRecord = nullptr;
    gImage = nullptr;
}

std::unique_ptr<PreviewBoxFilter> makeBox(QSize before, QSize after)
{
    static const bool resources = (initHostResources(), true);
    (void)resources;
    auto box = std::make_unique<PreviewBoxFilter>();
    box->before->setFixedSize(before);
    box->after->setFixedSize(after);
    box->show();
    QApplication::processEvents();
    return box;
}

bool waitForPass(QSignalSpy& spy, int count)
{
    // One generous limit for a loaded machine; the signal itself ends the wait.
    QElapsedTimer clock;
    clock.start();
    while (spy.count() < count) {
        if (clock.elapsed() > 120000)
            return false;
        spy.wait(1000);
    }
    return true;
}

bool startAndWaitForPass(PreviewBoxFilter& box)
{
    QApplication::processEvents(); // signals of earlier workers are not this pass's
    QSignalSpy spy(box.after, &CallbackPreview::rendered);
    box.Start();
    return waitForPass(spy, 1);
}

} // namespace vxtest::preview
