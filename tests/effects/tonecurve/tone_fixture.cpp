/*
 * Builds images in memory, binds one to an effect record and drives the modal dialog of command 1
 * with synthetic mouse events. The line callback receives only a line number, so it finds its
 * pixels through a pointer shared by the file, which the ToneRecord constructor sets and its
 * destructor clears. The image must outlive its record, and lines can be fetched only while a
 * record is alive.
 */
#include "tone_fixture.h"

#include "effects/dialogs/tone_curve_dialog.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <cstring>

// Q_INIT_RESOURCE declares an extern function, so it has to be expanded outside any namespace or
// the link fails.
static void initHostResources() { Q_INIT_RESOURCE(vexora); }

namespace vxtest::tone {

namespace {

ToneImage* gImage = nullptr;

double dpiScale() { return 1.2; }

// As the host does: the dialog's size times its scale.
void applyDpiScale(void* widget, bool)
{
    ++ToneRecord::scaled;
    auto* w = static_cast<QWidget*>(widget);
    // Both sizes are cut down to whole pixels: a width of 258 becomes 309, not 309.6.
    w->resize(int(w->width() * 1.2), int(w->height() * 1.2));
}

void send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

int ToneRecord::scaled = 0;

void ToneImage::set(int x, int y, const uint32_t bgra[4])
{
    unsigned char* p = line(y) + size_t(x) * (sixteen ? 8 : 4);
    for (int c = 0; c < 4; ++c) {
        if (sixteen) {
            const uint16_t v = uint16_t(bgra[c]);
            std::memcpy(p + 2 * c, &v, 2);
        } else {
            p[c] = uint8_t(bgra[c]);
        }
    }
}

ToneImage ToneImage::filled(int w, int h, bool sixteen, const uint32_t bgra[4])
{
    ToneImage img;
    img.width = w;
    img.height = h;
    img.sixteen = sixteen;
    // Negative sizes count as 0 here; converted to size_t directly they would ask for an enormous
    // buffer.
    img.bytes.resize(size_t(std::max(w, 0)) * size_t(std::max(h, 0)) * (sixteen ? 8 : 4));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.set(x, y, bgra);
    return img;
}

ToneImage ToneImage::fromQImage(const QImage& source)
{
    const QImage rgb = source.convertToFormat(QImage::Format_ARGB32);
    ToneImage img;
    img.width = rgb.width();
    img.height = rgb.height();
    img.bytes.resize(size_t(img.width) * size_t(img.height) * 4);
    for (int y = 0; y < img.height; ++y)
        std::memcpy(img.line(y), rgb.constScanLine(y), size_t(img.width) * 4); // blue, green, red, alpha
    return img;
}

unsigned char* toneLine(int y)
{
    ++gImage->fetched;
    return gImage->line(y);
}

ToneRecord::ToneRecord(ToneImage& img)
{
    // The static initializer runs once per process, however many records the tests make.
    static const bool resources = (initHostResources(), true);
    (void)resources;
    record.width = img.width;
    record.height = img.height;
    record.selRight = img.width;
    record.selBottom = img.height;
    record.getSrcLine = toneLine;
    record.pixelFlags = img.sixteen ? 1 : 0;
    record.getDpiScaleCb = dpiScale;
    record.applyDpiScaleCb = applyDpiScale;
    gImage = &img;
}

ToneRecord::~ToneRecord() { gImage = nullptr; }

void resetCurve()
{
    int64_t slot = 0;
    FXEntry4(3, nullptr, &slot);
}

int64_t runDialog(const std::function<void(FXDlg&)>& script, ToneRecord& record)
{
    // Waits for the dialog's own event loop, however slowly the machine gets there.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<FXDlg*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before the script runs, because an event loop inside the script could fire the
        // timer again and start the script a second time.
        poll.stop();
        script(*dialog);
    });
    // Started before FXEntry4, which does not return while the dialog is open; the timer then
    // fires from the dialog's loop.
    poll.start();
    int64_t slot = -1;
    FXEntry4(1, &record.record, &slot);
    return slot;
}

void press(QWidget* w, QPoint at, Qt::MouseButton button) { send(w, QEvent::MouseButtonPress, at, button, button); }

void dragTo(QWidget* w, QPoint at) { send(w, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }

void hover(QWidget* w, QPoint at) { send(w, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }

void release(QWidget* w, QPoint at) { send(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }

} // namespace vxtest::tone
