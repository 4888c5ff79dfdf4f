/*
 * Builds a small project in memory, opens the mask editor on it and drives the editor with mouse
 * events sent straight to its two canvases. SetUp swaps process-wide state (prompts, the realign
 * hook, the configuration, the mask clipboard) and creates the project; a test then calls open
 * before it uses any helper that reaches into the dialog. Strokes and image choices act through
 * the dialog's widgets, and the mask queries read the working copy of the left or right side.
 * TearDown destroys the dialog before it puts the shared state back.
 */
#pragma once
// The mask editor on a multi-row document of four synthetic images: 600 x 400 in 8 bits,
// 16 bits and half float, and a 300 x 200 8-bit one, each with half-size previews and two
// keypoints. Boxes and file choosers are answered by DialogAnswers.
#include "file_dialogs_fixture.h"

#include "app/dialogs/mask_dialog.h"
#include "app/shell/docwindow/scroll_canvas_widget.h"
#include "app/views/mask_brush.h"
#include "app/views/mask_renderer.h"
#include "common/pixel_types.h"
#include "engine/document/global_config.h"
#include "engine/document/input_image.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/editing/pano_image.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

#include <memory>
#include <string>

namespace vxtest {

// The caller owns the returned picture. Red rises with x and green with y, so a shifted or flipped
// copy differs from the source.
inline cbl::PanoImage* maskTestPicture(int w, int h, cbl::tPixelType type)
{
    auto* image = new cbl::PanoImage(w, h, type);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The checkerboard has 20-pixel squares: (0, 0) gives 0.2, (20, 0) gives 0.8 and (20,
            // 20) gives 0.2 again. r and g stay below 1, as x < w and y < h.
            const double r = double(x) / w, g = double(y) / h, b = ((x / 20 + y / 20) % 2) ? 0.8 : 0.2;
            // The initialisers run blue, green, red, alpha. The integer types start with alpha 0,
            // which is unmasked, and half float with 1.0; a type not listed is written as
            // pixRGBA8.
            switch (type) {
            case cbl::tPixelType::pixRGBA16: image->row<cbl::pixRGBA16>(y)[x] = {uint16_t(b * 65535), uint16_t(g * 65535), uint16_t(r * 65535), 0}; break;
            case cbl::tPixelType::pixRGBAHalf: image->row<cbl::pixRGBAHalf>(y)[x] = {cbl::half(float(b)), cbl::half(float(g)), cbl::half(float(r)), cbl::half(1.0f)}; break;
            default: image->row<cbl::pixRGBA8>(y)[x] = {uint8_t(b * 255), uint8_t(g * 255), uint8_t(r * 255), 0}; break;
            }
        }
    return image;
}

inline cbl::InputImage* maskTestInput(int w, int h, cbl::tPixelType type, const std::wstring& name)
{
    auto* image = new cbl::InputImage();
    image->fullImage = maskTestPicture(w, h, type);
    image->fullImage->fileInfo.fileName = name;
    // The preview is 8-bit whatever the type of the full image; 600 x 400 becomes 300 x 200.
    image->workImage = maskTestPicture(w / 2, h / 2, cbl::tPixelType::pixRGBA8);
    image->workImage->fileInfo.fileName = name;
    // Positions are in pixels of the full image: (100, 100) and, for 600 x 400, (550, 350). Both
    // sides must exceed 50 for the second to lie inside.
    for (auto [x, y] : {std::pair<float, float>{100.0f, 100.0f}, std::pair<float, float>{float(w) - 50, float(h) - 50}}) {
        auto* f = new cbl::VXDetection::Feature();
        f->x = x, f->y = y;
        image->features.push_back(f);
    }
    cbl::InputImage::take(image);
    return image;
}

// Bits of a mask as a string, for comparing whole masks.
inline std::string maskBits(const cbl::BinaryImage* m)
{
    if (!m)
        return "none";
    // The size goes in front so that masks of different shape cannot compare equal through the
    // same bytes. Whole strides are copied, so padding bits count in the comparison too.
    std::string out = std::to_string(m->width) + "x" + std::to_string(m->height) + ":";
    for (int y = 0; y < m->height; ++y)
        out.append(reinterpret_cast<const char*>(m->line(y)), size_t(m->stride));
    return out;
}

// A missing mask counts 0 just like an empty one; maskBits tells the two apart.
inline int maskedCount(const cbl::BinaryImage* m)
{
    int n = 0;
    if (m)
        for (int y = 0; y < m->height; ++y)
            for (int x = 0; x < m->width; ++x)
                n += m->bit(x, y);
    return n;
}

class MaskDialogTest : public ::testing::Test {
public:
    std::unique_ptr<cbl::PanoramaProject> project;
    // Declared after project and so destroyed before it, since the dialog holds a plain pointer to
    // the document.
    std::unique_ptr<MaskDialog> dialog;
    // Taken when the fixture is constructed, before SetUp installs its own hook; configBefore
    // works the same way.
    std::function<void()> realignBefore = MaskDialog::realign;
    int realigned = 0;
    cbl::_CONFIG configBefore = cbl::globalConfig;

    void SetUp() override
    {
        DialogAnswers::install();
        // The hook captures this fixture, so TearDown must take it out before the fixture dies.
        MaskDialog::realign = [this] { ++realigned; };
        cbl::globalConfig.maskDualView = true;
        cbl::globalConfig.maskBrushSize = 10;
        cbl::globalConfig.maskColorIdx = 0;
        cbl::globalConfig.maskBrushShape = 1;
        // The clipboard is static and would carry a mask from one test to the next. The pointer is
        // set to null after the delete so that nobody frees or reads the old bitmap.
        delete MaskDialog::maskClipboard.bitmap;
        MaskDialog::maskClipboard.bitmap = nullptr;
        project = std::make_unique<cbl::PanoramaProject>(L"masks", 1, 2);
        auto& images = project->document->images;
        images.push_back(maskTestInput(600, 400, cbl::tPixelType::pixRGBA8, L"/photos/a_1.jpg"));
        images.push_back(maskTestInput(600, 400, cbl::tPixelType::pixRGBA16, L"/photos/b_2.tif"));
        images.push_back(maskTestInput(600, 400, cbl::tPixelType::pixRGBAHalf, L"/photos/c_3.exr"));
        images.push_back(maskTestInput(300, 200, cbl::tPixelType::pixRGBA8, L"/photos/d_4.jpg"));
    }
    void TearDown() override
    {
        // Goes first, while the document and the counting hook still exist.
        dialog.reset();
        MaskDialog::realign = realignBefore;
        cbl::prompts::useQtDialogs();
        // Restored after the dialog is gone, so that settings changed by the test or the dialog
        // are undone together.
        cbl::globalConfig = configBefore;
    }

    cbl::PanoramaBase* doc() const { return project->document; }
    cbl::InputImage* input(int i) const { return doc()->images[size_t(i)]; }

    // Opens the editor as the mask command sets it up, at 100 % so that canvas pixels are image pixels.
    void open(int left = 0, bool actualSize = true)
    {
        dialog = std::make_unique<MaskDialog>(nullptr);
        // The fields are filled before show, and SetUp's configuration supplies brush and view, so
        // a test that wants other settings changes globalConfig before calling open.
        dialog->document = doc();
        dialog->leftImage = left;
        dialog->rightImage = -1;
        dialog->rightPanel->setVisible(cbl::globalConfig.maskDualView);
        dialog->brushSizeBar->setValue(cbl::globalConfig.maskBrushSize);
        dialog->brushShapeBox->setCurrentIndex(cbl::globalConfig.maskBrushShape);
        dialog->controlPointsBefore = project->options.maskControlPoints;
        dialog->controlPointsBox->setChecked(project->options.maskControlPoints);
        dialog->show();
        // A failed ASSERT returns from open only, so the zoom and the scrolling below are then
        // skipped.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        if (actualSize)
            dialog->rSizeButton->click();
        // Comes after the zoom, which can change the scroll ranges.
        scrollHome();
    }
    // Canvas pixel (x, y) shows image pixel (x, y) at 100 %.
    void scrollHome()
    {
        for (ScrollCanvasWidget* c : {dialog->leftImgPanel, dialog->rightImgPanel}) {
            c->horizontalScrollBar()->setValue(0);
            c->verticalScrollBar()->setValue(0);
        }
    }
    QWidget* view(bool right = false) const
    {
        // A scroll area gets its mouse events through the viewport, so the events go there and
        // positions count from its corner.
        return (right ? dialog->rightImgPanel : dialog->leftImgPanel)->viewport();
    }
    MaskDialog::MaskPanel& side(bool right = false) const { return right ? dialog->rightSide : dialog->leftSide; }
    void press(QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = Qt::NoModifier, bool right = false)
    {
        // A press lists its button in the held buttons too. sendEvent delivers at once, so the
        // result can be read on return.
        QMouseEvent e(QEvent::MouseButtonPress, p, view(right)->mapToGlobal(p), b, b, m);
        QApplication::sendEvent(view(right), &e);
    }
    void release(QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = Qt::NoModifier, bool right = false)
    {
        // The held buttons are those after the release, hence none.
        QMouseEvent e(QEvent::MouseButtonRelease, p, view(right)->mapToGlobal(p), b, Qt::NoButton, m);
        QApplication::sendEvent(view(right), &e);
    }
    void moveTo(QPoint p, Qt::MouseButtons held, Qt::KeyboardModifiers m = Qt::NoModifier, bool right = false)
    {
        // A move has no button of its own; held tells the editor whether it is a drag.
        QMouseEvent e(QEvent::MouseMove, p, view(right)->mapToGlobal(p), Qt::NoButton, held, m);
        QApplication::sendEvent(view(right), &e);
    }
    void strokeLeft(QPoint from, QPoint to, bool right = false)
    {
        // Only one move is sent, straight to the end point, so whatever is masked in between comes
        // from the editor and not from further events.
        press(from, Qt::LeftButton, Qt::NoModifier, right);
        moveTo(to, Qt::LeftButton, Qt::NoModifier, right);
        release(to, Qt::LeftButton, Qt::NoModifier, right);
    }
    // Whether the shown working copy is masked at (x, y).
    bool maskedAt(int x, int y, bool right = false) const
    {
        const cbl::PanoImage* image = side(right).image;
        // 65279 is 0xFEFF, so a 16-bit alpha counts once its high byte is 255, matching the 8-bit
        // test below. Other types are read as pixRGBA8.
        if (image->pixelType == cbl::tPixelType::pixRGBA16)
            return image->row<cbl::pixRGBA16>(y)[x].A > 65279;
        return image->row<cbl::pixRGBA8>(y)[x].A == 255;
    }
    int maskedPixels(bool right = false) const
    {
        // The extracted mask belongs to the caller, so the unique_ptr frees it; maskedCount
        // accepts null.
        std::unique_ptr<cbl::BinaryImage> m(cbl::Mask::extract(side(right).image));
        return maskedCount(m.get());
    }
    void chooseRight(int column)
    {
        // Chooses through the image row as a user would. The new image may differ in size, like
        // the 300 x 200 one, so the canvases are scrolled home again to keep canvas and image
        // pixels equal.
        dialog->rightImgRow->setCurrentCell(0, column);
        scrollHome();
    }
    void chooseLeft(int column)
    {
        dialog->leftImgRow->setCurrentCell(0, column);
        scrollHome();
    }
};

} // namespace vxtest
