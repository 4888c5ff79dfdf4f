#pragma once
// The crop dialog tests on the fisheye document of the test support: the detection runs
// behind a recorder that counts the images it was asked to determine.
#include "app/dialogs/crop_dialog.h"
#include "app/shell/docwindow/scroll_canvas_widget.h"
#include "app/views/crop_renderer.h"
#include "engine/document/input_image.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/color/color_management.h"
#include "engine/registration/crop_detection.h"
#include "support/fisheye_document.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <cmath>
#include <memory>
#include <string>

namespace vxtest {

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
