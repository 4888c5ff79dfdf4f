// What the image manager dock costs on a 1000-image document: the first build (thumbnails
// included), a rearrange after one image moved, and a forced status refresh with every text.
// Offscreen; prints milliseconds and the peak resident memory.
#include "app/imagemanager/image_manage_widget.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "engine/document/input_image.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/editing/pano_image.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace {

// Fills a document with synthetic images, opens the dock through its window and times three calls
// on it in sequence. The later steps depend on the tree built by the first one, so their order
// cannot change. Memory is read from the process's high-water mark, once before the dock exists
// and once at the end.
double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in kilobytes. The value never falls, so a later reading includes all
    // earlier peaks.
    return usage.ru_maxrss / 1024.0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir root;
    qputenv("HOME", QFile::encodeName(root.path()));
    qputenv("TMPDIR", QFile::encodeName(root.path()));
    QApplication app(argc, argv);

    MDIChildWin window(nullptr, L"bench", 2);
    window.show();
    QCoreApplication::processEvents();
    cbl::PanoramaBase* doc = window.project->document;
    constexpr int kImages = 1000;
    for (int i = 0; i < kImages; ++i) {
        auto* image = new cbl::InputImage();
        // One pixel is allocated and the size fields are then overwritten, so the image claims 24
        // MP without the memory: real RGBA8 buffers would take 96 MB each, 96 GB for the document.
        // The pixels of this image must not be read by the claimed size.
        image->fullImage = new cbl::PanoImage(1, 1, cbl::tPixelType::pixRGBA8);
        image->fullImage->width = 6000;
        image->fullImage->height = 4000;
        image->workImage = new cbl::PanoImage(1, 1, cbl::tPixelType::pixRGBA8);
        image->thumbImage = new cbl::PanoImage(128, 85, cbl::tPixelType::pixRGBA8);
        for (int y = 0; y < 85; ++y) {
            auto* row = image->thumbImage->row<cbl::pixRGBA8>(y);
            // The first two channels stay in byte range (127 * 2 = 254, 84 * 3 = 252). The third
            // wraps after 256 images.
            for (int x = 0; x < 128; ++x)
                row[x] = {{uint8_t(x * 2), uint8_t(y * 3), uint8_t(i), 0}};
        }
        cbl::InputImage::take(image);
        doc->images.push_back(image);
    }
    window.project->status.stitchState = 1;
    const double before = peakMegabytes();

    QElapsedTimer t;
    t.start();
    window.showImageManager(); // shown at once: the first show builds the tree
    const double buildMs = t.nsecsElapsed() / 1e6;
    ImageManageWidget* dock = window.imageManager;
    // A missing dock, or a tree whose root does not have exactly one child, ends the run with an
    // error instead of printing meaningless times.
    if (!dock || dock->imageTree->treeModel()->rootItem()->childCount() != 1) {
        std::fprintf(stderr, "the dock was not built\n");
        return 1;
    }

    // Image 0 moves to index 499 and images 1 to 499 move up by one; the second half keeps its
    // places.
    std::rotate(doc->images.begin(), doc->images.begin() + 1, doc->images.begin() + kImages / 2);
    t.restart();
    dock->rearrangeItems();
    const double rearrangeMs = t.nsecsElapsed() / 1e6;

    t.restart();
    dock->updatePanoramaStatus(true, true);
    const double statusMs = t.nsecsElapsed() / 1e6;

    // The first memory figure covers all three steps, not the build alone.
    std::printf("image manager, %d images at 38 px: first build %.1f ms, rearrange after one move %.1f ms, "
                "updatePanoramaStatus(true, true) %.1f ms; peak memory %.0f MB (%.0f MB before the dock)\n",
                kImages, buildMs, rearrangeMs, statusMs, peakMegabytes(), before);
    return 0;
}
