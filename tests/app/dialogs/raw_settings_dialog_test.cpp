// The RAW settings dialog: controls and settings, zoom steps, wheel and drag, the zoom label
// and the framed preview.
#include "file_dialogs_fixture.h"

#include "app/dialogs/raw_settings_dialog.h"
#include "engine/document/editor_colors.h"
#include "engine/imaging/color/color_management.h"
#include "engine/imaging/editing/pano_image.h"

#include <QAction>
#include <QLocale>
#include <QMainWindow>
#include <QToolBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>

namespace {

// Puts the RAW settings, colour management and number format into a known state before each test
// and restores the globals it saved. It builds on the file dialog fixture, which supplies the
// folder, the files and the reading plugin.
class RawDialogTest : public vxtest::FileDialogsTest {
protected:
    void SetUp() override
    {
        FileDialogsTest::SetUp();
        savedCms = cbl::ColorManagement::cmsEnabled;
        savedDisplay = cbl::ColorManagement::displayTransformEnabled;
        savedBackground = cbl::EditorColors::editor_background;
        savedLocale = QLocale();
        // With the C locale the fields show a decimal point whatever the user's system is set to.
        QLocale::setDefault(QLocale::c());
        cbl::ColorManagement::cmsEnabled = true;
        cbl::StitchSettings& s = cbl::globalConfig.stitch;
        s.raw16Bit = s.rawCameraWB = s.rawAutoWB = s.rawColorProfile = s.rawOptionsSet = 1;
        s.rawBrightness = 1.0f;
    }
    void TearDown() override
    {
        // The dialog goes first, while the settings and the base fixture it was built with are
        // still in place.
        dialog.reset();
        cbl::ColorManagement::cmsEnabled = savedCms;
        cbl::ColorManagement::displayTransformEnabled = savedDisplay;
        cbl::EditorColors::editor_background = savedBackground;
        QLocale::setDefault(savedLocale);
        FileDialogsTest::TearDown();
    }
    // A shown dialog for a file that no format reads (so without a preview), or for path.
    RawSettingsDialog& open(const QString& path = QString())
    {
        // The new dialog is built before the old one is deleted. A reference from an earlier call
        // is dead from here on.
        dialog = std::make_unique<RawSettingsDialog>(nullptr, (path.isEmpty() ? folder.filePath("none.nef") : path)
                                                                  .toStdWString());
        dialog->show();
        return *dialog;
    }

    std::unique_ptr<RawSettingsDialog> dialog;
    bool savedCms = false, savedDisplay = false;
    uint32_t savedBackground = 0;
    QLocale savedLocale;
};

// The slider counts in hundredths of the factor, so 150 stands for 1.5. Each control sets the
// other without starting a loop.
TEST_F(RawDialogTest, BrightnessSliderAndEditFollowEachOther)
{
    cbl::globalConfig.stitch.rawBrightness = 1.5f;
    RawSettingsDialog& d = open();
    EXPECT_EQ(d.brightBar->value(), 150);
    EXPECT_DOUBLE_EQ(d.brightEdit->value(), 1.5);
    EXPECT_EQ(d.brightEdit->text(), QStringLiteral("1.50"));

    d.brightBar->setValue(57);
    EXPECT_DOUBLE_EQ(d.brightEdit->value(), 0.57);

    QSignalSpy moved(d.brightBar, &QSlider::valueChanged);
    d.brightEdit->setValue(1.25);
    EXPECT_EQ(d.brightBar->value(), 125);
    EXPECT_EQ(moved.count(), 1) << "the slider does not write back into the edit";
    EXPECT_DOUBLE_EQ(d.brightEdit->value(), 1.25);

    // A typed value of hundredths survives the way through the slider.
    d.brightEdit->setValue(0.57);
    d.okButton->click();
    EXPECT_FLOAT_EQ(cbl::globalConfig.stitch.rawBrightness, 0.57f);
}

TEST_F(RawDialogTest, TheToolBarSitsInsideTheDialog)
{
    RawSettingsDialog& d = open();
    // The tool bar sits in a main window that is itself a child widget, so it is looked up through
    // the dialog's placeholder.
    auto* frame = d.tbWidget->findChild<QMainWindow*>();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->isWindow()) << "a window of its own would float away from the dialog";
    EXPECT_TRUE(frame->isVisible());
    auto* bar = frame->findChild<QToolBar*>();
    ASSERT_NE(bar, nullptr);
    const QList<QAction*> actions = bar->actions();
    ASSERT_GE(actions.size(), 4);
    // Compares the first four entries and leaves room for further ones. The extra parentheses
    // protect the commas from the macro.
    EXPECT_EQ(actions.mid(0, 4), (QList<QAction*>{d.fitAction, d.rSizeAction, d.zoomInAction, d.zoomOutAction}));
    EXPECT_TRUE(d.fitAction->isCheckable());
    EXPECT_TRUE(d.fitAction->isChecked());
    EXPECT_TRUE(d.zoomLabel->isVisible());
}

TEST_F(RawDialogTest, ColourSpaceBoxMapsTheStoredProfile)
{
    struct Case {
        int stored;
        const char* shown;
        int written;
    };
    // A stored 3 has no entry in the box. It is shown as sRGB and written back as 1, while 1, 2
    // and 4 survive unchanged.
    const Case cases[] = {{1, "sRGB", 1}, {2, "kompatibel zu AdobeRGB (1998)", 2}, {3, "sRGB", 1}, {4, "ProPhoto RGB", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        cbl::globalConfig.stitch.rawColorProfile = c.stored;
        RawSettingsDialog& d = open();
        EXPECT_EQ(d.colorModeBox->currentText(), QString::fromUtf8(c.shown));
        d.okButton->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(cbl::globalConfig.stitch.rawColorProfile, c.written);
    }
}

TEST_F(RawDialogTest, ControlsWriteAllSixSettingsAndResetSetsDefaults)
{
    // A reference to the global settings, so the checks below read what the dialog has written.
    cbl::StitchSettings& s = cbl::globalConfig.stitch;
    s.raw16Bit = 0;
    s.rawCameraWB = 0;
    s.rawAutoWB = 1;
    s.rawOptionsSet = 0;
    RawSettingsDialog& d = open();
    // The box lists the greater depth first, so a stored 0 selects index 1.
    EXPECT_EQ(d.depthBox->currentIndex(), 1);
    EXPECT_EQ(d.depthBox->currentText(), QStringLiteral("8 Bit/Kanal"));
    EXPECT_FALSE(d.cameraWBBox->isChecked());
    EXPECT_TRUE(d.autoWBBox->isChecked());

    d.resetButton->click(); // the settings change at once
    EXPECT_EQ(s.raw16Bit, 1);
    EXPECT_EQ(s.rawCameraWB, 1);
    EXPECT_EQ(s.rawAutoWB, 1);
    EXPECT_FLOAT_EQ(s.rawBrightness, 1.0f);
    EXPECT_EQ(s.rawColorProfile, 1);
    EXPECT_EQ(s.rawOptionsSet, 1);
    EXPECT_EQ(d.brightBar->value(), 100);
    EXPECT_TRUE(d.cameraWBBox->isChecked());

    // Changes made after a reset still count and reach the settings with OK.
    d.autoWBBox->setChecked(false);
    d.brightBar->setValue(80);
    d.okButton->click();
    EXPECT_EQ(s.rawAutoWB, 0);
    EXPECT_FLOAT_EQ(s.rawBrightness, 0.8f);
}

// The box is hidden but keeps its entries, and OK writes its choice: index 1 is stored as profile
// 2.
TEST_F(RawDialogTest, WithoutColourManagementTheHiddenBoxStillCounts)
{
    // Switched off before the dialog is opened, because the dialog decides while it is set up
    // which controls to show.
    cbl::ColorManagement::cmsEnabled = false;
    RawSettingsDialog& d = open();
    EXPECT_FALSE(d.colorModeBox->isVisible());
    EXPECT_FALSE(d.colorModeLabel->isVisible());
    d.colorModeBox->setCurrentIndex(1);
    d.okButton->click();
    EXPECT_EQ(cbl::globalConfig.stitch.rawColorProfile, 2);
}

// Zoom steps are powers of two from 0.0625 to 16. A fitted zoom lies somewhere between them, and
// the first step goes to the neighbouring power and ends the fit.
TEST_F(RawDialogTest, ZoomStepsSnapFromFitAndStopAtTheirLimits)
{
    struct Case {
        double start;
        bool fit;
        bool in;
        double once, twice;
    };
    // From a fitted 0.3 the first step leads to 0.5 or 0.25. A fitted 0.5 zoomed out stays at 0.5
    // once and halves with the second step, while a fitted 1.0 zoomed in goes straight to 2.0.
    const Case cases[] = {
        {0.3, true, true, 0.5, 1.0},     {0.3, true, false, 0.25, 0.125},
        {3.0, true, true, 4.0, 8.0},     {3.0, true, false, 2.0, 1.0},
        {8.0, false, true, 16.0, 16.0},  {0.125, false, false, 0.0625, 0.0625},
        {1.0, true, true, 2.0, 4.0},     {0.5, true, false, 0.5, 0.25},
    };
    RawSettingsDialog& d = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << (c.fit ? " fit " : " ") << (c.in ? "in" : "out"));
        d.zoom = c.start;
        d.fitAction->setChecked(c.fit);
        QAction* step = c.in ? d.zoomInAction : d.zoomOutAction;
        step->trigger();
        EXPECT_DOUBLE_EQ(d.zoom, c.once);
        EXPECT_FALSE(d.fitAction->isChecked());
        step->trigger();
        EXPECT_DOUBLE_EQ(d.zoom, c.twice);
    }
    d.rSizeAction->trigger();
    EXPECT_DOUBLE_EQ(d.zoom, 1.0);
}

// A delta of 120 is one notch of an ordinary wheel. Finer devices send smaller parts of it.
void wheel(QWidget* target, int delta, Qt::MouseButtons buttons)
{
    QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), buttons, Qt::NoModifier, Qt::NoScrollPhase,
                  false);
    QApplication::sendEvent(target, &e);
}

// Small movements add up until they reach a full notch: 40 + 40 + 40 = 120 gives one step and
// leaves nothing over.
TEST_F(RawDialogTest, WheelStepsAccumulateAndALeftButtonStopsThem)
{
    RawSettingsDialog& d = open();
    d.fitAction->setChecked(false);
    d.zoom = 1.0;
    QWidget* view = d.preview->viewport();
    wheel(view, 40, Qt::NoButton);
    wheel(view, 40, Qt::NoButton);
    EXPECT_DOUBLE_EQ(d.zoom, 1.0);
    wheel(view, 40, Qt::NoButton);
    EXPECT_DOUBLE_EQ(d.zoom, 2.0);
    EXPECT_EQ(d.wheelDelta, 0);
    // With the left button held the view is being dragged, so the wheel neither zooms nor saves up
    // movement for later.
    for (int i = 0; i < 3; ++i)
        wheel(view, -120, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(d.zoom, 2.0);
    EXPECT_EQ(d.wheelDelta, 0);
    wheel(view, -130, Qt::NoButton);
    EXPECT_DOUBLE_EQ(d.zoom, 1.0);
}

// The label is written along with the scroll bars and uses the default locale at that moment, so
// one dialog can be checked with several locales.
TEST_F(RawDialogTest, ZoomLabelUsesTheUsersNumbers)
{
    struct Case {
        QLocale locale;
        double zoom;
        const char* text;
    };
    const Case cases[] = {{QLocale::c(), 0.5, " Ansicht: 50.00%"},
                          {QLocale::c(), 1.0, " Ansicht: 100.00%"},
                          {QLocale(QLocale::German, QLocale::Germany), 0.125, " Ansicht: 12,50%"}};
    RawSettingsDialog& d = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QLocale::setDefault(c.locale);
        d.zoom = c.zoom;
        // Setting the zoom member alone does not touch the label.
        d.updateScrollBars();
        EXPECT_EQ(d.zoomLabel->text(), QString::fromUtf8(c.text));
    }
}

// A 4 x 3 preview of distinct pixels in a 20 x 20 viewport.
void givePreview(RawSettingsDialog& d)
{
    // The dialog's picture is a plain pointer, so the old one is deleted before it is replaced.
    // Null is fine here.
    delete d.previewImage;
    d.previewImage = new cbl::PanoImage(4, 3, cbl::tPixelType::pixRGBA8);
    // The lower byte holds the row in its high digit and the column in its low one, both from 1:
    // the first row runs from 0x11 to 0x14, the last from 0x31 to 0x34.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            d.previewImage->row<uint32_t>(y)[x] = 0xff000000u | uint32_t(0x10 * (y + 1) + x + 1);
}

TEST_F(RawDialogTest, ThePreviewIsCentredInABlackOnePixelFrame)
{
    // A display transform would change the colours, and the test compares them bit by bit.
    cbl::ColorManagement::displayTransformEnabled = false;
    cbl::EditorColors::editor_background = 0xff808080u;
    dialog = std::make_unique<RawSettingsDialog>(nullptr, L"/nowhere.nef"); // not shown: no layout
    RawSettingsDialog& d = *dialog;
    d.preview->viewport()->resize(20, 20);
    ASSERT_EQ(d.preview->viewport()->size(), QSize(20, 20));
    givePreview(d);
    d.fitAction->setChecked(false);
    d.zoom = 1.0;
    QImage canvas(20, 20, QImage::Format_RGB32);
    // A colour that is expected nowhere, so a pixel that was not painted is found.
    canvas.fill(0x12345678u);
    d.renderCanvas(canvas, canvas.rect());
    // The image at (8..11, 8..10); the ring one pixel around it.
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            uint32_t expected = 0xff808080u;
            if (x >= 8 && x <= 11 && y >= 8 && y <= 10)
                expected = 0xff000000u | uint32_t(0x10 * (y - 8 + 1) + x - 8 + 1);
            else if (x >= 7 && x <= 12 && y >= 7 && y <= 11)
                expected = 0;
            // Reads the memory directly: pixel() would report a full alpha byte in this format,
            // and the frame is expected to be 0 in all four bytes.
            ASSERT_EQ(reinterpret_cast<const uint32_t*>(canvas.constScanLine(y))[x], expected)
                << "at " << x << "," << y;
        }
    }
}

// The view moves by the difference between two recorded positions, against the mouse. A release
// forgets the position, so the next drag starts afresh.
TEST_F(RawDialogTest, DraggingScrollsOnlyFromARecordedPress)
{
    dialog = std::make_unique<RawSettingsDialog>(nullptr, L"/nowhere.nef");
    RawSettingsDialog& d = *dialog;
    d.preview->viewport()->resize(20, 20);
    givePreview(d);
    d.fitAction->setChecked(false);
    d.zoom = 16.0; // 64 x 48 in 20 x 20
    // Sets the ranges for the new zoom. Without it the scroll bars could refuse the values that
    // follow.
    d.updateScrollBars();
    QScrollBar* h = d.preview->horizontalScrollBar();
    QScrollBar* v = d.preview->verticalScrollBar();
    h->setValue(10);
    v->setValue(10);
    QWidget* view = d.preview->viewport();
    auto send = [view](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, at, view->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(view, &e);
    };
    // Held without a recorded press: only the position is recorded.
    send(QEvent::MouseMove, QPoint(15, 15), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(h->value(), 10);
    EXPECT_EQ(v->value(), 10);
    // From (15, 15) to (12, 13) the mouse goes 3 left and 2 up, so the bars go from 10 to 13 and
    // from 10 to 12.
    send(QEvent::MouseMove, QPoint(12, 13), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(h->value(), 13);
    EXPECT_EQ(v->value(), 12);
    send(QEvent::MouseButtonRelease, QPoint(12, 13), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(d.lastMouseX, RawSettingsDialog::kNoPosition);
    send(QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    // Counted from the press at (5, 5): 2 to the right takes 13 to 11, and 1 up takes 12 to 13.
    send(QEvent::MouseMove, QPoint(7, 4), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(h->value(), 11);
    EXPECT_EQ(v->value(), 13);
}

// The dialog stays usable without a preview: the settings are still written and OK still accepts.
TEST_F(RawDialogTest, AReadableFileGivesAFittedPreviewAndAnUnreadableOneNone)
{
    const QString nef = file("p.nef");
    cbl::globalConfig.stitch.rawBrightness = 0.7f;
    RawSettingsDialog& d = open(nef);
    ASSERT_NE(d.previewImage, nullptr);
    EXPECT_EQ(d.previewImage->width, 5);
    EXPECT_EQ(d.previewImage->height, 3);
    EXPECT_EQ(d.previewImage->row<uint32_t>(1)[0], 0x02020202u) << "the decoded lines";
    const QSize view = d.preview->viewport()->size();
    // Two pixels are taken off each side length for the frame, and the tighter direction decides
    // the zoom.
    EXPECT_DOUBLE_EQ(d.zoom, std::min((view.width() - 2) / 5.0, (view.height() - 2) / 3.0));
    const std::vector<vxtest::recording::Call> read = reads();
    ASSERT_FALSE(read.empty());
    // The last read is the one that made the preview, so it has to carry the brightness set before
    // the dialog was opened.
    EXPECT_FLOAT_EQ(float(read.back().record.rawBrightness), 0.7f) << "decoded with the settings";

    // Makes both plugin entries fail to load, so the next preview finds no reader for the same
    // file.
    plugin->entries[0].loadAnswer = plugin->entries[1].loadAnswer = 0;
    d.brightBar->setValue(120);
    d.previewButton->click();
    EXPECT_EQ(d.previewImage, nullptr);
    EXPECT_FLOAT_EQ(cbl::globalConfig.stitch.rawBrightness, 1.2f) << "the preview button writes the settings";
    QImage canvas(d.preview->viewport()->size(), QImage::Format_RGB32);
    d.renderCanvas(canvas, canvas.rect()); // the frame of a 1 x 1 picture, no crash
    d.okButton->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

} // namespace
