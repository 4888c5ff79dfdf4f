// The control-point editor: bringing two 24-megapixel pictures in (the old ones freed, the
// new ones reloaded from their backup files), 8- and 16-bit, and the link and point list
// rebuild and fill for 40 pairs of 100 points. Offscreen; prints ms and peak memory.
#include "app/dialogs/keypoint_editor_dialog.h"
#include "app/shell/commands/stitch_engine.h"
#include "engine/document/input_image.h"
#include "engine/document/multirow/keypoint_editor_mgr.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/features/image_match.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/formats/bmp_io.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <sys/resource.h>

namespace {

// Times the editor on documents made up in memory. changeImages has fill build four pictures with
// backup files, then makes the dialog swap between pair 0/1 and pair 2/3; lists builds small
// pictures with many pairs and times each list's rebuild together with its fill. The peak memory
// is a high-water mark of the whole process that never falls, so the order of the calls in main
// matters: a later figure includes what earlier runs reached.
long peakMB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, so dividing by 1024 yields megabytes.
    return usage.ru_maxrss / 1024;
}

// Four pictures of w x h in the given type, saved as their backups, with one feature each.
void fill(cbl::PanoramaMultiRow& doc, QTemporaryDir& dir, int w, int h, cbl::tPixelType type, int bytes)
{
    for (int i = 0; i < 4; ++i) {
        auto* image = new cbl::InputImage();
        auto* picture = new cbl::PanoImage(w, h, type);
        // Each row gets one byte value, shifted by 40 per picture so that the four differ: row 0
        // of picture 2 is filled with 80.
        for (int y = 0; y < h; ++y)
            std::memset(picture->row<unsigned char>(y), (y + 40 * i) & 255, size_t(w) * size_t(bytes));
        const std::wstring file = dir.filePath(QStringLiteral("b%1_%2.bmp").arg(bytes).arg(i)).toStdWString();
        // The file has to be written while the pixels are still in memory, before pictures 2 and 3
        // are freed below.
        cbl::BmpIO::saveAsRGBBMP(picture, file.c_str());
        picture->fileInfo.backup.name = file;
        picture->fileInfo.backup.fromOriginal = false;
        picture->fileInfo.backup.width = w;
        picture->fileInfo.backup.height = h;
        // Pictures 0 and 1 stay in memory and 2 and 3 are left with their backup only, so the
        // first timed change has to load both of its pictures.
        if (i >= 2)
            picture->freeMemory();
        image->fullImage = picture;
        image->features.push_back(new cbl::VXDetection::Feature());
        cbl::InputImage::take(image);
        doc.images.push_back(image);
    }
}

void changeImages(const char* what, cbl::tPixelType type, int bytes)
{
    // Declared before the project and the dialog, so it is destroyed after them and the backup
    // files exist as long as anything may read them.
    QTemporaryDir dir;
    cbl::PanoramaProject project(L"b", 1, 2);
    // The cast is unchecked and relies on the project arguments giving a multi-row document.
    auto* doc = static_cast<cbl::PanoramaMultiRow*>(project.document);
    fill(*doc, dir, 6000, 4000, type, bytes);
    KeypointEditorDialog dialog(nullptr, doc, -1, -1);
    // This first change to 0 and 1 is not timed; it puts the dialog in the state from which each
    // round swaps both sides.
    dialog.requestedLeft = 0;
    dialog.requestedRight = 1;
    dialog.ChangeImages();
    QElapsedTimer timer;
    double total = 0;
    const int rounds = 3;
    for (int r = 0; r < rounds; ++r) {
        // Rounds 0 and 2 ask for pictures 2 and 3, round 1 for 0 and 1, so no round requests a
        // picture that is already shown.
        dialog.requestedLeft = r % 2 ? 0 : 2;
        dialog.requestedRight = r % 2 ? 1 : 3;
        timer.start();
        dialog.ChangeImages();
        total += timer.nsecsElapsed() / 1e6;
    }
    std::printf("ChangeImages %s, two 24 MP pictures freed and reloaded: %.0f ms each, peak %ld MB\n", what,
                total / rounds, peakMB());
}

void lists()
{
    cbl::PanoramaProject project(L"b", 1, 2);
    auto* doc = static_cast<cbl::PanoramaMultiRow*>(project.document);
    for (int i = 0; i < 20; ++i) {
        auto* image = new cbl::InputImage();
        image->fullImage = new cbl::PanoImage(64, 48, cbl::tPixelType::pixRGBA8);
        image->features.push_back(new cbl::VXDetection::Feature());
        cbl::InputImage::take(image);
        doc->images.push_back(image);
    }
    for (int p = 0; p < 40; ++p) {
        // The first 20 pairs join direct neighbours and the next 20 join pictures two apart: p =
        // 19 gives 19 and 0, p = 20 gives 0 and 2, p = 39 gives 19 and 1. All 40 pairs are
        // therefore distinct and none joins a picture with itself.
        auto* pair = new cbl::VXMatching::MatchingImgPair(doc->images, p % 20, (p + 1 + p / 20) % 20, {64, 48},
                                                         {64, 48}, 1.0, 1.0, 0, nullptr, nullptr, false);
        // The remainders keep every point inside 64 x 48. The left positions repeat only after 192
        // steps, so the 100 points of a pair differ.
        for (int k = 0; k < 100; ++k)
            pair->addInlier(k % 64, k % 48, (k * 7) % 64, (k * 3) % 48, false, false);
        // Errors run from 0.0 to 2.4 and start over at p = 25.
        pair->rms = 0.1 * (p % 25);
        doc->imageMatch->pairs.push_back(pair);
    }
    KeypointEditorDialog dialog(nullptr, doc, -1, -1);
    // Images 0 and 1 are the ones joined by pair 0, so the selected pair has points.
    dialog.leftImage = 0;
    dialog.rightImage = 1;
    QElapsedTimer timer;
    const int rounds = 20;
    timer.start();
    for (int r = 0; r < rounds; ++r) {
        dialog.RebuildLinkRecord();
        dialog.UpdateLinkView();
    }
    const double links = timer.nsecsElapsed() / 1e6 / rounds;
    timer.start();
    for (int r = 0; r < rounds; ++r) {
        dialog.RebuildKPRecord();
        dialog.UpdateKPView();
    }
    const double points = timer.nsecsElapsed() / 1e6 / rounds;
    std::printf("40 pairs x 100 points: link list rebuild and fill %.2f ms (%zu rows), point list %.2f ms (%zu rows)\n",
                links, dialog.linkRecords.size(), points, dialog.kpRecords.size());
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication, which picks its platform plugin on construction. A value set
    // by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Replaces the extraction step with an empty one before any dialog exists, so a call to it
    // adds no time and no features.
    cbl::engineSteps::steps.featureExtraction = [](cbl::PanoramaMultiRow&) {};
    changeImages("8-bit", cbl::tPixelType::pixRGBA8, 4);
    changeImages("16-bit", cbl::tPixelType::pixRGBA16, 8);
    lists();
    return 0;
}
