#pragma once
// A record of the tone-curve dialog over an image made in the test (8 or 16 bits a component),
// mouse events for the curve widgets, and command 1 run with a script for the open dialog.
#include "engine/document/editing/effects_host.h"

#include <QImage>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class FXDlg;
class QWidget;

extern "C" void FXEntry4(unsigned command, _EffectRecord* record, void* io);

namespace vxtest::tone {

// Pixels of 4 components (blue, green, red, fourth), 8 or 16 bits each; lines fetched are counted.
struct ToneImage {
    int width = 0, height = 0;
    bool sixteen = false;
    std::vector<unsigned char> bytes;
    int fetched = 0;
    unsigned char* line(int y) { return bytes.data() + size_t(y) * size_t(width) * (sixteen ? 8 : 4); }
    void set(int x, int y, const uint32_t bgra[4]);
    static ToneImage filled(int w, int h, bool sixteen, const uint32_t bgra[4]);
    static ToneImage fromQImage(const QImage& img); // 8-bit
};

// The line getter of the image bound by the newest ToneRecord.
unsigned char* toneLine(int y);

struct ToneRecord {
    _EffectRecord record{};
    explicit ToneRecord(ToneImage& img);
    ~ToneRecord();
    static int scaled; // calls of the DPI callback
};

// Command 3: the tone curve's defaults.
void resetCurve();
// Runs command 1; script gets the shown dialog and must close it. Returns the slot.
int64_t runDialog(const std::function<void(FXDlg&)>& script, ToneRecord& record);

void press(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void dragTo(QWidget* w, QPoint at); // a move with the left button held
void hover(QWidget* w, QPoint at);
void release(QWidget* w, QPoint at);

// The widget pixel of curve position (x, y) in a 258 x 258 editor.
inline QPoint curvePixel(int x, int y) { return QPoint(x + 1, 256 - y); }

} // namespace vxtest::tone
