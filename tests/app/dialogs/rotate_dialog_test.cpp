/*
 * Drives the rotate dialog as a user would and checks its form, the coupling of the angle
 * controls, the preview and what OK and Cancel leave behind. The fixture replaces
 * RotateDialog::findSource so that the dialog works on a small filled image. The dialog passes
 * angle, check marks and source to the preview through the global RotPrevVals, which the tests
 * read under RotPrevValsLock because the preview's thread may be running. Showing the dialog
 * starts the preview and hiding it stops the thread. The last test opens the dialog on a
 * photograph, and only on request.
 */
#include "rotate_fixture.h"

#include "engine/document/global_config.h"
#include "support/test_data.h"

#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>

namespace {

// Keeps the two settings and the source hook as they were before each test and puts them back
// afterwards, so the tests do not depend on their order.
class RotateDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedCrop = cbl::globalConfig.rotCrop;
        savedRaster = cbl::globalConfig.rotShowRaster;
        savedFind = RotateDialog::findSource;
        source = vxtest::filledImage(300, 200, 0x00506070u);
        shownSource = source.get();
        RotateDialog::findSource = [] { return RotateSource{shownSource, nullptr}; };
    }
    void TearDown() override
    {
        cbl::globalConfig.rotCrop = savedCrop;
        cbl::globalConfig.rotShowRaster = savedRaster;
        RotateDialog::findSource = savedFind;
        // The image dies with the fixture, so the static pointer must not keep its address.
        shownSource = nullptr;
    }
    bool savedCrop = false;
    bool savedRaster = false;
    RotateSource (*savedFind)() = nullptr;
    std::unique_ptr<cbl::PanoImage> source;
    // Static because findSource is a plain function pointer: a lambda with captures would not
    // convert to it, so the image has to be reached without one.
    static inline cbl::PanoImage* shownSource = nullptr;
};

TEST_F(RotateDialogTest, FormAsDesignedAfterTheInterfaceScale)
{
    RotateDialog d;
    EXPECT_EQ(d.objectName(), "RotateDialog");
    EXPECT_EQ(d.qt_metacast("RotateDialog"), &d);
    // The form class is a second base, so its address may differ from the dialog's. The cast gives
    // the pointer that has to come back.
    EXPECT_EQ(d.qt_metacast("Ui::RotateDialog"), static_cast<Ui::RotateDialog*>(&d));
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Bild drehen"));
    EXPECT_EQ(d.size(), QSize(636, 552));
    EXPECT_EQ(d.minimumSize(), QSize(636, 552));
    EXPECT_EQ(d.maximumSize(), QSize(636, 552));
    EXPECT_TRUE(d.isModal());
    EXPECT_EQ(d.windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(d.windowFlags() & Qt::Tool);
    EXPECT_TRUE(d.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(d.previewWidget->parentWidget(), d.groupBox);
    EXPECT_EQ(d.previewWidget->geometry(), QRect(12, 12, 480, 432));
    EXPECT_EQ(RotateImgPreview, d.previewWidget);
    EXPECT_EQ(rotDlg, &d);
    EXPECT_EQ(d.previewWidget->lineCallback, &RotateCallback);
    // Constructing the dialog only connects the preview. It starts with show().
    EXPECT_FALSE(d.previewWidget->started);

    struct Geometry {
        QWidget* widget;
        QRect rect; // before the scale
    };
    const Geometry geometries[] = {{d.degControl, {420, 56, 89, 77}}, {d.label, {420, 8, 93, 16}},
                                   {d.degEdit, {420, 28, 77, 21}},    {d.cropBox, {12, 380, 271, 20}},
                                   {d.rasterBox, {300, 380, 211, 20}}};
    for (const Geometry& g : geometries) {
        SCOPED_TRACE(g.widget->objectName().toStdString());
        EXPECT_EQ(g.widget->parentWidget(), d.groupBox);
        const QRect& r = g.rect;
        // The scale is 1.2 and each number is cut to an integer on its own: the dial's width 89
        // becomes 106.8 and so 106, the label's 93 becomes 111.6 and so 111.
        auto scaled = [](int v) { return int(v * 1.2); };
        EXPECT_EQ(g.widget->geometry(), QRect(scaled(r.x()), scaled(r.y()), scaled(r.width()), scaled(r.height())));
    }
    EXPECT_EQ(d.degControl->minimum(), 0);
    // The dial counts hundredths of a degree, which matches the two decimals of the spin box:
    // 36000 is 360.00.
    EXPECT_EQ(d.degControl->maximum(), 36000);
    EXPECT_TRUE(d.degControl->wrapping());
    EXPECT_TRUE(d.degControl->notchesVisible());
    EXPECT_DOUBLE_EQ(d.degControl->notchTarget(), 45.0);
    EXPECT_EQ(d.degControl->orientation(), Qt::Vertical);
    EXPECT_DOUBLE_EQ(d.degEdit->minimum(), 0.0);
    EXPECT_DOUBLE_EQ(d.degEdit->maximum(), 360.0);
    EXPECT_DOUBLE_EQ(d.degEdit->singleStep(), 0.1);
    EXPECT_EQ(d.degEdit->decimals(), 2);
    EXPECT_TRUE(d.degEdit->wrapping());
    EXPECT_EQ(d.degEdit->suffix(), QString::fromUtf8("°"));
    EXPECT_EQ(d.label->text(), "Winkel:");
    EXPECT_EQ(d.cropBox->text(), QString::fromUtf8("Ränder automatisch beschneiden"));
    EXPECT_EQ(d.rasterBox->text(), "Raster einblenden");
    EXPECT_TRUE(d.groupBox->title().isEmpty());
    EXPECT_EQ(d.buttonBox->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_TRUE(d.buttonBox->centerButtons());
    EXPECT_EQ(d.verticalLayout->contentsMargins(), QMargins(4, 4, 4, 8));
    // Tab order.
    const QVector<QWidget*> tabStops{d.degEdit, d.degControl, d.cropBox, d.rasterBox};
    QVector<QWidget*> order;
    // The focus chain is a ring that also holds widgets outside this list, so only the four stops
    // are collected, in the order met. The break after a full round ends the loop if one of them
    // is missing from the chain.
    for (QWidget* w = d.degEdit; order.size() < tabStops.size(); w = w->nextInFocusChain()) {
        if (tabStops.contains(w) && !order.contains(w))
            order << w;
        if (w->nextInFocusChain() == d.degEdit)
            break;
    }
    EXPECT_EQ(order, tabStops);
}

TEST_F(RotateDialogTest, CheckBoxesStartFromTheSettings)
{
    for (bool crop : {false, true}) {
        for (bool raster : {false, true}) {
            cbl::globalConfig.rotCrop = crop;
            cbl::globalConfig.rotShowRaster = raster;
            RotateDialog d;
            EXPECT_EQ(d.cropBox->isChecked(), crop);
            EXPECT_EQ(d.rasterBox->isChecked(), raster);
            EXPECT_EQ(d.degEdit->value(), 0.0);
            EXPECT_EQ(d.degControl->value(), 0);
        }
    }
}

TEST_F(RotateDialogTest, AngleControlsFollowEachOtherWithoutEcho)
{
    RotateDialog d;
    d.show();
    struct Case {
        bool viaDial;
        double set; // dial position or spin value
        int dial;
        double spin;
        double degrees;
    };
    // The factor of 100 is not exact in binary: 0.29 x 100 is slightly below 29 and is cut to 28,
    // and 0.57 x 100 is slightly below 57. Each case also differs from the one before in both
    // controls, since an unchanged value sends no signal.
    const Case cases[] = {
        {true, 12345, 12345, 123.45, 123.45},
        {false, 10.56, 1056, 10.56, 10.56},
        // The dial truncates; the spin box and the angle keep the value typed.
        {false, 0.29, 28, 0.29, 0.29},
        // An echo from the spin box would turn 57 into 56.
        {true, 57, 57, 0.57, 0.57},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.set));
        // New spies for each case, so the counts start at 0. Exactly one signal from each control
        // shows that the second one was updated without answering back.
        QSignalSpy dialMoves(d.degControl, &QDial::valueChanged);
        QSignalSpy spinMoves(d.degEdit, qOverload<double>(&QDoubleSpinBox::valueChanged));
        if (c.viaDial)
            d.degControl->setValue(int(c.set));
        else
            d.degEdit->setValue(c.set);
        EXPECT_EQ(dialMoves.count(), 1);
        EXPECT_EQ(spinMoves.count(), 1);
        EXPECT_EQ(d.degControl->value(), c.dial);
        EXPECT_DOUBLE_EQ(d.degEdit->value(), c.spin);
        EXPECT_DOUBLE_EQ(d.degrees, c.degrees);
        std::lock_guard<std::mutex> lock(RotPrevValsLock);
        // The dialog keeps degrees, the preview gets radians.
        EXPECT_DOUBLE_EQ(RotPrevVals.angle, c.degrees / 180 * 3.141592653589793);
    }
    d.hide();
}

TEST_F(RotateDialogTest, ShowStartsThePreviewOfTheCurrentImage)
{
    cbl::globalConfig.rotCrop = true;
    cbl::globalConfig.rotShowRaster = true;
    RotateDialog d;
    QSignalSpy rendered(d.previewWidget, &CallbackPreview::rendered);
    d.show();
    EXPECT_TRUE(d.previewWidget->started);
    // The first picture may already be there when show() returns, and wait() only notices signals
    // that arrive after it is called. Hence the count is looked at first.
    ASSERT_TRUE(rendered.count() > 0 || rendered.wait(60000));
    {
        std::lock_guard<std::mutex> lock(RotPrevValsLock);
        EXPECT_EQ(RotPrevVals.source, source.get());
        EXPECT_EQ(RotPrevVals.angle, 0.0);
        EXPECT_TRUE(RotPrevVals.showCrop);
        EXPECT_TRUE(RotPrevVals.showRaster);
        EXPECT_EQ(RotPrevVals.cropBoxWidget, d.cropBox);
        EXPECT_EQ(RotPrevVals.windowColor, d.palette().color(QPalette::Current, QPalette::Window).rgba());
        // The image is narrower than the preview and is not enlarged. It is centred, with (480 -
        // 300) / 2 = 90 pixels on the left.
        EXPECT_EQ(RotPrevVals.left, (480 - 300) / 2);
    }
    d.hide();
    EXPECT_FALSE(d.previewWidget->started);
}

TEST_F(RotateDialogTest, CropBoxFollowsTheCropEvents)
{
    RotateDialog d;
    QEvent impossible(kRotateCropImpossibleEvent);
    // Sent directly to the dialog and handled before the call returns, so neither a preview nor an
    // event loop is needed.
    QCoreApplication::sendEvent(&d, &impossible);
    EXPECT_FALSE(d.cropBox->isEnabled());
    {
        std::lock_guard<std::mutex> lock(RotPrevValsLock);
        // The preview has to learn of it too, not just the check box.
        EXPECT_FALSE(RotPrevVals.cropEnabled);
    }
    QEvent possible(kRotateCropPossibleEvent);
    QCoreApplication::sendEvent(&d, &possible);
    EXPECT_TRUE(d.cropBox->isEnabled());
    QEvent other(QEvent::Type(QEvent::User + 7));
    QCoreApplication::sendEvent(&d, &other);
    EXPECT_TRUE(d.cropBox->isEnabled());
}

TEST_F(RotateDialogTest, OkStoresTheCheckMarksCancelLeavesEverything)
{
    // This constructor copies the bytes, so the comparison after Cancel is against the old first
    // row and not against the image itself.
    const QByteArray pixelsBefore(reinterpret_cast<const char*>(source->row<uint32_t>(0)), 300 * 4);
    {
        cbl::globalConfig.rotCrop = false;
        cbl::globalConfig.rotShowRaster = false;
        RotateDialog d;
        d.show();
        d.cropBox->setChecked(true);
        d.rasterBox->setChecked(true);
        d.degEdit->setValue(30.0);
        d.buttonBox->button(QDialogButtonBox::Cancel)->click();
        EXPECT_EQ(d.result(), QDialog::Rejected);
        EXPECT_FALSE(cbl::globalConfig.rotCrop);
        EXPECT_FALSE(cbl::globalConfig.rotShowRaster);
    }
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(source->row<uint32_t>(0)), 300 * 4), pixelsBefore);
    EXPECT_EQ(source->width, 300);
    {
        RotateDialog d;
        d.show();
        d.cropBox->setChecked(true);
        // Crop is ticked and then disabled. OK must store the tick all the same: being impossible
        // at one angle does not change the user's choice.
        QEvent impossible(kRotateCropImpossibleEvent);
        QCoreApplication::sendEvent(&d, &impossible);
        ASSERT_FALSE(d.cropBox->isEnabled());
        d.buttonBox->button(QDialogButtonBox::Ok)->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_TRUE(cbl::globalConfig.rotCrop);
        EXPECT_FALSE(cbl::globalConfig.rotShowRaster);
    }
}

// Atomic because the preview's thread counts while the test reads.
std::atomic<int> rowCalls{0};

int countedRotateRow(int line, unsigned char* buffer)
{
    ++rowCalls;
    return RotateCallback(line, buffer);
}

TEST_F(RotateDialogTest, NoRowAfterHideReturns)
{
    RotateDialog d;
    // Set before show(), which starts the thread that calls it.
    d.previewWidget->lineCallback = countedRotateRow;
    QSignalSpy rendered(d.previewWidget, &CallbackPreview::rendered);
    d.show();
    ASSERT_TRUE(rendered.count() > 0 || rendered.wait(60000));
    // Keep the worker busy with fresh requests, then hide in the middle of them.
    for (int i = 0; i < 200; ++i)
        d.degControl->setValue(i * 37 % 36000);
    d.hide();
    // Read once hide() has returned. If the thread were still drawing, the count could grow past
    // this value by the comparison below.
    const int callsAtHide = rowCalls;
    EXPECT_FALSE(d.previewWidget->thread->isRunning());
    // Changes made while hidden must not wake the preview. Events still waiting are delivered
    // before the count is compared.
    d.degControl->setValue(4500);
    d.rasterBox->toggle();
    QCoreApplication::processEvents();
    EXPECT_EQ(rowCalls, callsAtHide);
    // Without any counted row the equality above would prove nothing.
    EXPECT_GT(callsAtHide, 0);
}

} // namespace

// For looking at the dialog by hand (under Xvfb): VX_SHOW_ROTATE_DIALOG=1 runs it on the first
// weir photograph at 10 degrees with raster and crop marks until it is closed.
TEST(RotateDialogWindow, WeirPhotographAtTenDegrees)
{
    if (qEnvironmentVariableIsEmpty("VX_SHOW_ROTATE_DIALOG"))
        GTEST_SKIP() << "set VX_SHOW_ROTATE_DIALOG=1 to open the dialog";
    VX_REQUIRE_DATA("real/weir");
    const QDir weir(QString::fromStdString(vxtest::dataDir() + "/real/weir"));
    const QStringList files = weir.entryList({"*.jpg", "*.JPG", "*.jpeg"}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    // Static so that the lambda below can use it without a capture, as findSource requires.
    static std::unique_ptr<cbl::PanoImage> photo = vxtest::imageFromPicture(QImage(weir.filePath(files.first())));
    RotateDialog::findSource = [] { return RotateSource{photo.get(), nullptr}; };
    cbl::globalConfig.rotCrop = true;
    cbl::globalConfig.rotShowRaster = true;
    RotateDialog d;
    // With a delay of 0 this runs as soon as exec() processes events. The angle is thus set on the
    // open dialog, as if typed.
    QTimer::singleShot(0, &d, [&d] { d.degEdit->setValue(10.0); });
    d.exec();
}
