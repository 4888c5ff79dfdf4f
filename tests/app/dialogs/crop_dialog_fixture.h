#pragma once
// A document of circular-fisheye images for the crop dialog tests: three 800 x 600 images,
// black outside a centred circle of radius 280 and checkered inside, with half-size
// previews, and one 640 x 480 picture textured all over. The detection runs behind a
// recorder that counts the images it was asked to determine.
#include "app/dialogs/crop_dialog.h"
#include "app/shell/docwindow/scroll_canvas_widget.h"
#include "app/views/crop_renderer.h"
#include "engine/document/input_image.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/color/color_management.h"
#include "engine/registration/crop_detection.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <cmath>
#include <memory>
#include <string>

namespace vxtest {

inline cbl::PanoImage* fisheyePicture(int w, int h, double radius)
{
    auto* image = new cbl::PanoImage(w, h, cbl::tPixelType::pixRGBA8);
    for (int y = 0; y < h; ++y) {
        uint8_t* p = image->rows[y];
        for (int x = 0; x < w; ++x, p += 4) {
            const bool inside = std::hypot(x + 0.5 - w * 0.5, y + 0.5 - h * 0.5) <= radius;
            const uint8_t level = inside ? uint8_t(130 + 70 * (((x * 16 / w) + (y * 16 / w)) % 2)) : 0;
            p[0] = level, p[1] = uint8_t(level * 3 / 4), p[2] = uint8_t(level / 2), p[3] = 0;
        }
    }
    return image;
}

inline cbl::InputImage* fisheyeInput(int w, int h, double radius, const std::wstring& name)
{
    auto* image = new cbl::InputImage();
    image->fullImage = fisheyePicture(w, h, radius);
    image->fullImage->fileInfo.fileName = name;
    image->workImage = fisheyePicture(w / 2, h / 2, radius / 2);
    image->workImage->fileInfo.fileName = name;
    cbl::InputImage::take(image);
    return image;
}

inline std::unique_ptr<cbl::PanoramaProject> fisheyeDocument(int fisheyes = 3, bool withOther = true)
{
    auto project = std::make_unique<cbl::PanoramaProject>(L"crop", 1, 2);
    for (int i = 0; i < fisheyes; ++i)
        project->document->images.push_back(
            fisheyeInput(800, 600, 280.0, L"/photos/fish_" + std::to_wstring(i + 1) + L".jpg"));
    if (withOther)
        project->document->images.push_back(fisheyeInput(640, 480, 1000.0, L"/photos/wide.jpg"));
    return project;
}

struct DetectionRecorder {
    static inline int calls = 0;
    static inline int undetermined = 0; // images with a negative radius at the calls
    static inline bool runReal = true;
    static void record(cbl::InputImages& images)
    {
        ++calls;
        for (const cbl::InputImage* image : images)
            undetermined += image && image->projection.radius < 0.0 ? 1 : 0;
        if (runReal)
            cbl::CropDetection::detectFisheyeCrop(images);
    }
};

class CropDialogTest : public ::testing::Test {
public:
    std::unique_ptr<cbl::PanoramaProject> project;
    std::unique_ptr<CropDialog> dialog;
    void (*detectBefore)(cbl::InputImages&) = CropDialog::detectCrops;
    void (*loadBefore)(cbl::PanoImage*, cbl::InputImage*, cbl::PanoramaBase*) = CropDialog::loadFullPixels;
    bool displayBefore = cbl::ColorManagement::displayTransformEnabled;

    void SetUp() override
    {
        cbl::ColorManagement::displayTransformEnabled = false;
        DetectionRecorder::calls = DetectionRecorder::undetermined = 0;
        DetectionRecorder::runReal = true;
        CropDialog::detectCrops = DetectionRecorder::record;
    }
    void TearDown() override
    {
        dialog.reset();
        CropDialog::detectCrops = detectBefore;
        CropDialog::loadFullPixels = loadBefore;
        cbl::ColorManagement::displayTransformEnabled = displayBefore;
    }

    cbl::PanoramaBase* doc() const { return project->document; }
    cbl::_CircularCrop crop(int i) const { return doc()->images[size_t(i)]->projection; }
    void setCrop(int i, double cx, double cy, double r)
    {
        cbl::_CircularCrop& c = doc()->images[size_t(i)]->projection;
        c.centreX = cx, c.centreY = cy, c.radius = r;
    }
    void setAllCrops(double cx, double cy, double r)
    {
        for (size_t i = 0; i < doc()->images.size(); ++i)
            setCrop(int(i), cx, cy, r);
    }

    // Opens the dialog on the document and paints the canvas once.
    void open()
    {
        dialog = std::make_unique<CropDialog>(nullptr, doc());
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        paint();
    }
    void paint() { dialog->imgPanel->viewport()->repaint(); }
    QWidget* view() const { return dialog->imgPanel->viewport(); }

    // The shown circle on the canvas; fails the test when it cannot be placed.
    void circle(cbl::_tpointd& centre, double& radius)
    {
        paint();
        ASSERT_TRUE(dialog->renderer->getCropCircleInCanvas(&centre, &radius));
    }
    void press(QPoint p) { QTest::mousePress(view(), Qt::LeftButton, Qt::NoModifier, p); }
    void release(QPoint p) { QTest::mouseRelease(view(), Qt::LeftButton, Qt::NoModifier, p); }
    void moveTo(QPoint p, Qt::MouseButtons buttons)
    {
        QMouseEvent move(QEvent::MouseMove, p, view()->mapToGlobal(p), Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(view(), &move);
    }
    // Fit mode off at a zoom step with a known scale.
    void zoomTo(int step)
    {
        dialog->rSizeButton->click();
        while (dialog->zoomStep < step)
            dialog->zoomOutButton->click();
        paint();
    }
};

inline QPoint at(double x, double y) { return QPoint(int(std::lround(x)), int(std::lround(y))); }

} // namespace vxtest
