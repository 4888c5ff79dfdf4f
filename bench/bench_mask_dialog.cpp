// The mask editor: brush dabs per second with the 721-px brush on a 6000 x 4000 8-bit copy,
// ChangeImage on 24-megapixel images in 8 and 16 bits, and the peak memory with both panels
// on different 24-megapixel images. Offscreen; prints its figures.
#include "app/dialogs/mask_dialog.h"
#include "app/views/mask_brush.h"
#include "engine/document/input_image.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/editing/pano_image.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstring>
#include <sys/resource.h>

namespace {

// First times single brush dabs on a bare picture, then builds a four-image document and times how
// the dialog switches between images of the same depth. The document comes from input, which gives
// each image full pixels, a small work image and a mask. Memory is sampled between the stages as a
// process-wide peak that never falls, so the stages must stay in this order for the three figures
// to mean anything.
constexpr int kW = 6000, kH = 4000;

cbl::InputImage* input(cbl::tPixelType type)
{
    auto* image = new cbl::InputImage();
    image->fullImage = new cbl::PanoImage(kW, kH, type);
    // Writing every row also makes the system back the pixels with real memory, so they count in
    // the peak.
    for (int y = 0; y < kH; ++y)
        std::memset(image->fullImage->rows[y], y & 0x7f, size_t(kW) * size_t(image->fullImage->bytesPerPixel));
    image->workImage = new cbl::PanoImage(kW / 8, kH / 8, cbl::tPixelType::pixRGBA8);
    for (int y = 0; y < kH / 8; ++y)
        std::memset(image->workImage->rows[y], 0x40, size_t(kW / 8) * 4);
    // A mask to apply on every visit and to extract on every hand-back.
    image->mask.bitmap = new cbl::BinaryImage(kW, kH);
    // Sets one bit in every third row, at column y, which makes a thin diagonal of 1334 bits.
    for (int y = 0; y < kH; y += 3)
        image->mask.bitmap->setBit(y % kW, y);
    cbl::InputImage::take(image);
    return image;
}

long peakKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    // Kilobytes on Linux; the callers divide by 1024 when printing.
    return u.ru_maxrss;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    {
        // Lives in its own block, so it is freed before the document is built. The first memory
        // figure still includes it, being a peak.
        cbl::PanoImage copy(kW, kH, cbl::tPixelType::pixRGBA8);
        // Touches all pages beforehand, so the first dabs do not pay for page faults.
        for (int y = 0; y < kH; ++y)
            std::memset(copy.rows[y], 0, size_t(kW) * 4);
        cbl::MaskBrush brush;
        brush.setBrushType(0);
        brush.setBrushSize(MaskDialog::brushSizeFor(100, &copy));
        constexpr int kDabs = 400;
        QElapsedTimer t;
        t.start();
        // Centres stay within 500 to 5499 across and 500 to 3499 down. With a radius of about 360
        // every stamp lies fully inside the picture, so no dab is made cheaper by clipping.
        for (int i = 0; i < kDabs; ++i)
            brush.applyBrush(&copy, 500 + (i * 13) % 5000, 500 + (i * 7) % 3000, i % 2 == 0);
        const double s = t.nsecsElapsed() / 1e9;
        std::printf("dabs, %d px round brush on 6000 x 4000 8-bit: %.0f dabs/s (%.1f Mpx/s of stamp)\n", brush.size,
                    kDabs / s, kDabs * double(brush.size) * brush.size / s / 1e6);
    }

    const long before = peakKb();
    cbl::PanoramaProject project(L"bench", 1, 2);
    auto& images = project.document->images;
    images.push_back(input(cbl::tPixelType::pixRGBA8));
    images.push_back(input(cbl::tPixelType::pixRGBA8));
    images.push_back(input(cbl::tPixelType::pixRGBA16));
    images.push_back(input(cbl::tPixelType::pixRGBA16));
    const long documentKb = peakKb();

    MaskDialog dialog(nullptr);
    dialog.document = project.document;
    dialog.leftImage = 0;
    dialog.rightImage = -1;
    dialog.rightPanel->setVisible(true);
    dialog.resize(1143, 560);
    dialog.show();
    // Lets the pending show and layout events run now rather than inside the timing.
    QCoreApplication::processEvents();
    QElapsedTimer t;
    struct Case {
        const char* what;
        int first, second;
    };
    // The 8-bit case starts from image 0 and ends on it again. The 16-bit case also starts there,
    // so the first of its six changes leaves an 8-bit image.
    for (const Case& c : {Case{"8-bit", 1, 0}, Case{"16-bit", 2, 3}}) {
        constexpr int kRounds = 3;
        t.restart();
        for (int r = 0; r < kRounds; ++r) {
            dialog.ChangeImage(c.first, dialog.leftSide);
            dialog.ChangeImage(c.second, dialog.leftSide);
        }
        std::printf("ChangeImage, 24 megapixels %s (hand back, copy, apply): %.1f ms\n", c.what,
                    t.nsecsElapsed() / 1e6 / (2 * kRounds));
    }
    // Brings the left side back from image 3 to image 0, so that the panels end up holding one
    // 8-bit and one 16-bit image when the last peak is read.
    dialog.ChangeImage(0, dialog.leftSide);
    dialog.ChangeImage(2, dialog.rightSide);
    QCoreApplication::processEvents();
    std::printf("peak RSS: %ld MB before the document, %ld MB with it (4 x 24 Mpx, two 16-bit), %ld MB with both "
                "panels on different images (8- and 16-bit)\n",
                before / 1024, documentKb / 1024, peakKb() / 1024);
    dialog.reject();
    return 0;
}
