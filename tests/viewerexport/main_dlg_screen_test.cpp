// The export dialog on laptop and desktop screens: it opens inside the screen's available area,
// title bar included, with Reset, Save and Cancel whole, its settings pages scrolling where the
// screen is lower than the dialog; and its texts fit in German, English and French.
#include "settings_dialog_fixture.h"
#include "tests/support/clipped_texts.h"

#include "viewerexport/main_dlg.h"
#include "support/program_language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QFile>
#include <QListWidget>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTranslator>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using cbl::MainDlg;

// As the program scales its dialogs on a screen of higher density: every size and limit by 1.2,
// which makes the export dialog 974 x 756.
void scaleFor120Percent(QWidget* widget, bool withPosition)
{
    const auto scaled = [](int v) { return v >= QWIDGETSIZE_MAX ? v : int(v * 1.2 + 0.5); };
    const QRect before = widget->geometry();
    widget->setMinimumSize(scaled(widget->minimumWidth()), scaled(widget->minimumHeight()));
    widget->setMaximumSize(scaled(widget->maximumWidth()), scaled(widget->maximumHeight()));
    if (withPosition)
        widget->setGeometry(scaled(before.x()), scaled(before.y()), scaled(before.width()), scaled(before.height()));
    else
        widget->resize(scaled(before.width()), scaled(before.height()));
    for (QObject* child : widget->children())
        if (auto* w = qobject_cast<QWidget*>(child))
            scaleFor120Percent(w, true);
}

class ExportDialogScreen : public vxtest::SettingsDialogTest {
protected:
    void SetUp() override
    {
        SettingsDialogTest::SetUp();
        savedArea = MainDlg::availableArea;
    }
    void TearDown() override
    {
        dialog.reset();
        MainDlg::availableArea = savedArea;
        SettingsDialogTest::TearDown();
    }
    MainDlg& makeDialog()
    {
        std::wstring buffer = (dir.path() + "/pano").toStdWString();
        buffer.resize(1024, L'\0');
        dialog = std::make_unique<MainDlg>(nullptr, buffer.data(), properties);
        return *dialog;
    }
    std::unique_ptr<MainDlg> dialog;
    std::function<QRect(const QWidget*)> savedArea;
};

TEST_F(ExportDialogScreen, OpensInsideTheScreenWithItsButtonsAndScrollingPages)
{
    record.applyDpiScale = scaleFor120Percent;
    const struct {
        const char* what;
        QRect area;
        bool scrolls;
    } screens[] = {
        {"1366 x 768, panel below", QRect(0, 0, 1366, 728), true},
        {"1366 x 768, panel above", QRect(0, 27, 1366, 741), true},
        {"1024 x 600", QRect(0, 0, 1024, 600), true},
        {"1600 x 1000", QRect(0, 0, 1600, 960), false},
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(s.what);
        MainDlg::availableArea = [area = s.area](const QWidget*) { return area; };
        MainDlg& d = makeDialog();
        // Where an earlier dialog was left: low on the screen and far right.
        d.move(s.area.right() - 300, s.area.bottom() - 200);
        d.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(s.area.contains(d.frameGeometry()));
        // Lower than the scaled form only where the form with its frame does not fit.
        const bool scrolls = 756 + d.frameGeometry().height() - d.height() > s.area.height();
        EXPECT_EQ(scrolls, s.scrolls);
        int buttons = 0;
        for (QAbstractButton* b : d.ui.buttonBox->buttons()) {
            ++buttons;
            EXPECT_TRUE(b->isVisible()) << b->text().toStdString();
            EXPECT_TRUE(d.rect().contains(QRect(b->mapTo(&d, QPoint(0, 0)), b->size()))) << b->text().toStdString();
        }
        EXPECT_EQ(buttons, 3);
        // The pages scroll up and down where they must, and show their whole width.
        const QScrollArea* pages = d.ui.settingsScroll;
        const int pageHeight = d.settingsWidget->minimumSizeHint().expandedTo(d.settingsWidget->minimumSize()).height();
        EXPECT_EQ(pages->viewport()->height() < pageHeight, scrolls);
        EXPECT_EQ(pages->verticalScrollBar()->isVisible(), scrolls);
        EXPECT_GE(pages->viewport()->width(), d.settingsWidget->minimumWidth());
        EXPECT_FALSE(pages->horizontalScrollBar()->isVisible());
        if (!scrolls) {
            EXPECT_EQ(d.size(), QSize(974, 756)) << "the form's own size where the screen has room";
        }
        d.hide();
    }
}

// When the window manager frames the dialog, it may first report the frame's own corner as the
// dialog's place before the place it really gives it. The dialog refits its size with the frame
// but takes no place from that passing report: moving inside from there left it in the screen's
// top-left corner.
TEST_F(ExportDialogScreen, APlaceReportedWithTheFrameIsNotMovedFrom)
{
    const QRect area(0, 0, 1600, 960);
    MainDlg::availableArea = [area](const QWidget*) { return area; };
    MainDlg& d = makeDialog();
    const QPoint placed(300, 100);
    d.move(placed);
    d.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(d.pos(), placed);
    QWindow* window = d.windowHandle();
    ASSERT_NE(window, nullptr);
    if (window->frameMargins().isNull())
        GTEST_SKIP() << "the platform gives the window no frame";
    using Report = QWindowSystemInterface::SynchronousDelivery;
    QWindowSystemInterface::handleGeometryChange<Report>(window, QRect(QPoint(0, 0), d.size()));
    QCoreApplication::processEvents();
    EXPECT_EQ(d.geometry().topLeft(), QPoint(0, 0)) << "no move of its own from the passing place";
    QWindowSystemInterface::handleGeometryChange<Report>(window, QRect(placed, d.size()));
    QCoreApplication::processEvents();
    EXPECT_EQ(d.geometry().topLeft(), placed);
    EXPECT_TRUE(area.contains(QRect(d.geometry().topLeft(), d.size())));
}

class ExportDialogTexts : public ExportDialogScreen, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        translation = std::make_unique<vxtest::ProgramLanguage>(GetParam());
        ASSERT_TRUE(translation->loaded()) << qPrintable(translation->file());
        ExportDialogScreen::SetUp();
    }
    void TearDown() override
    {
        ExportDialogScreen::TearDown();
        translation.reset();
    }
    std::unique_ptr<vxtest::ProgramLanguage> translation;
};

TEST_P(ExportDialogTexts, EveryPagesTextsFit)
{
    // The desktop's default font, as the program gets it on X11 without a desktop theme.
    const QFont saved = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 9));
    MainDlg::availableArea = [](const QWidget*) { return QRect(0, 0, 1366, 728); };
    MainDlg& d = makeDialog();
    d.show();
    QCoreApplication::processEvents();
    QListWidget* categories = d.settingsWidget->ui.catList;
    for (int row = 0; row < categories->count(); ++row) {
        SCOPED_TRACE(categories->item(row)->text().toStdString());
        categories->setCurrentRow(row);
        QCoreApplication::processEvents();
        for (const std::string& clipped : vxtest::clippedTexts(&d))
            ADD_FAILURE() << clipped;
    }
    dialog.reset();
    QApplication::setFont(saved);
}

INSTANTIATE_TEST_SUITE_P(Languages, ExportDialogTexts, ::testing::Values("de", "en", "fr"));

} // namespace
