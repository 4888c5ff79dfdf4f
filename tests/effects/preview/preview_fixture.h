#pragma once
// A fake effect module for the preview box: its line function inverts the record's rectangle,
// weighted by each pixel's fourth component, reading through getSrcLine and writing through
// getDstLine; it records what it saw and can be told to throw. A record over a synthetic image
// with recording display callbacks.
#include "common/widgets/callback_preview.h"
#include "effects/preview/preview_box_filter.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace vxtest::preview {

// Written by the worker, read by the test after Stop() (the join orders them).
struct EffectLog {
    struct Call {
        int left, top, right, bottom;
        uint32_t minFourth; // the smallest fourth component inside the span
    };
    std::vector<Call> calls;
    std::vector<const unsigned char*> displayRows; // rows handed to the line transform
    std::vector<int> displayCounts;
    int beforeDisplayCalls = 0; // GUI thread
    int recordChanged = 0;      // rows after which the record or source was not as before
};

extern _EffectRecord* gRecord; // the fake module's record global
extern EffectLog gLog;
extern std::atomic<int> gThrowOnOddLines;
extern int gParam; // a parameter global; the GUI changes it under the preview lock

int invertingEffect();

// An image of pixels with blue, green, red from the position and the fourth component a
// pattern of 0, partial and full; 8 or 16 bits a component.
struct SourceImage {
    int width = 0, height = 0;
    bool sixteen = false;
    std::vector<unsigned char> bytes;
    int bpp() const { return sixteen ? 8 : 4; }
    unsigned char* line(int y) { return bytes.data() + size_t(y) * size_t(width) * bpp(); }
    uint32_t component(int x, int y, int c) const;
    static SourceImage ramp(int w, int h, bool sixteen);
};

// The record of a dialog over img (getDstLine null, the selection the whole image), with the
// recording display callbacks; binds the fake module's record global.
struct PreviewRecord {
    _EffectRecord record{};
    explicit PreviewRecord(SourceImage& img);
    ~PreviewRecord();
    SourceImage* image;
};

// The box at a known size, shown, with the views of the given sizes.
std::unique_ptr<PreviewBoxFilter> makeBox(QSize before, QSize after);

// Starts the box and waits for the first complete pass; false on a generous time limit.
bool startAndWaitForPass(PreviewBoxFilter& box);
// Until the spy on the after view's `rendered` has count signals; false on a generous limit.
bool waitForPass(QSignalSpy& spy, int count);

// Blue, green, red of pixel x of an after/before view row.
inline const unsigned char* viewPixel(const QImage& img, int x, int y)
{
    return img.constScanLine(y) + 4 * x;
}

// Counts the hourglass events reaching the after view.
class WaitEventCounter : public QObject {
public:
    int shown = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == WaitImgEvent::kType)
            ++shown;
        return false;
    }
};

} // namespace vxtest::preview
