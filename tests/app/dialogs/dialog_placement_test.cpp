// Where the program's dialogs and boxes open: centred over the window they belong to, inside
// the screen, the first time and every later time, whatever their own show handling does.
#include "app/dialogs/about_dialog.h"
#include "app/dialogs/licenses_dialog.h"
#include "app/dialogs/project_type_dialog.h"
#include "common/widgets/file_dialog.h"
#include "common/widgets/screen_fit.h"
#include "tests/app/dialogs/built_format_host.h"
#include "tests/app/dialogs/dialogs_fixture.h"
#include "tests/support/modal_watch.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const QRect kScreen(0, 0, 1366, 768);

class DialogPlacement : public ::testing::Test {
protected:
    void SetUp() override
    {
        initDialogResources();
        keeper.areaOf = [](const QWidget*) { return kScreen; };
        qApp->installEventFilter(&keeper);
        owner.setGeometry(260, 140, 900, 560);
        owner.show();
        owner.activateWindow();
        QCoreApplication::processEvents();
    }
    void TearDown() override { qApp->removeEventFilter(&keeper); }

    // The dialog's outer rectangle as the window manager will frame it.
    static QRect outerOf(const QWidget* dialog)
    {
        const QMargins frame = cbl::windowFrame(dialog);
        return QRect(dialog->geometry().topLeft() - QPoint(frame.left(), frame.top()),
                     dialog->size().grownBy(frame));
    }

    // Runs open (which shows a modal dialog and returns when it closes) twice; each time the
    // shown dialog's outer centre is recorded and the dialog closed. During the first showing
    // the window manager (the user dragging it) moves it away.
    void expectCentredTwice(const std::function<void()>& open, const QWidget* over)
    {
        for (int showing = 0; showing < 2; ++showing) {
            SCOPED_TRACE(showing == 0 ? "first show" : "shown again");
            const vxtest::ModalWatch<QDialog> watch([&](QDialog* dialog) {
                const QRect outer = outerOf(dialog);
                const QPoint offset = outer.center() - over->frameGeometry().center();
                EXPECT_LE(std::abs(offset.x()), 1) << dialog->metaObject()->className();
                EXPECT_LE(std::abs(offset.y()), 1) << dialog->metaObject()->className();
                EXPECT_TRUE(kScreen.contains(outer)) << dialog->metaObject()->className();
                if (showing == 0 && dialog->windowHandle())
                    dialog->windowHandle()->setPosition(20, 40);
                dialog->reject();
            });
            open();
            EXPECT_TRUE(watch.seen());
        }
    }

    cbl::DialogScreenKeeper keeper;
    QMainWindow owner;
};

TEST_F(DialogPlacement, TheProgramsDialogsOpenCentredOverTheirParent)
{
    // Each is one dialog object shown twice, as the program keeps some of its dialogs.
    const struct {
        const char* what;
        std::function<QDialog*(QWidget*)> make;
    } cases[] = {
        {"about box, whose show handling is empty",
         [](QWidget* p) {
             auto* d = new AboutDialog(p);
             d->setUp();
             return static_cast<QDialog*>(d);
         }},
        {"licence texts, also without show handling", [](QWidget* p) { return new LicensesDialog(p); }},
        {"project-type wizard", [](QWidget* p) { return new ProjectTypeDialog(p); }},
        {"file dialog", [](QWidget* p) { return new TFileDialog(p, "Import", QDir::tempPath(), "*.jpg"); }},
        {"message box (the render-discarded note)",
         [](QWidget* p) {
             return new QMessageBox(QMessageBox::Warning, "Note", "The panorama will be discarded.\nGo on?",
                                    QMessageBox::Yes | QMessageBox::No, p);
         }},
        {"plain dialog (save as image, options)",
         [](QWidget* p) {
             auto* d = new QDialog(p);
             d->resize(380, 200);
             return d;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<QDialog> dialog(c.make(&owner));
        expectCentredTwice([&] { dialog->exec(); }, &owner);
    }
}

TEST_F(DialogPlacement, ADialogOverADialogIsCentredOverThatOne)
{
    QDialog about(&owner);
    about.resize(420, 420);
    about.move(300, 200); // placed by its code: it stays
    about.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(about.pos(), QPoint(300, 200));
    LicensesDialog licences(&about);
    expectCentredTwice([&] { licences.exec(); }, &about);
}

TEST_F(DialogPlacement, ABoxWhoseParentIsHiddenOrMissingIsCentredOverTheWindow)
{
    // An error box over a progress box that was put away, and one without a parent while the
    // main window is active.
    QDialog hiddenProgress(&owner);
    hiddenProgress.resize(472, 87);
    hiddenProgress.show();
    QCoreApplication::processEvents();
    hiddenProgress.hide();
    for (QWidget* parent : {static_cast<QWidget*>(&hiddenProgress), static_cast<QWidget*>(nullptr)}) {
        SCOPED_TRACE(parent ? "hidden parent" : "no parent");
        owner.activateWindow();
        QCoreApplication::processEvents();
        QMessageBox box(QMessageBox::Critical, "Error", "The project was not opened.", QMessageBox::Ok, parent);
        expectCentredTwice([&] { box.exec(); }, &owner);
    }
}

TEST_F(DialogPlacement, TheFormatOptionsDialogOpensOverItsParent)
{
    vxtest::BuiltFormatHost formats;
    ASSERT_GE(formats.host.jpegId, 0);
    expectCentredTwice([&] { formats.host.ShowOptions(formats.host.jpegId, &owner); }, &owner);
}

TEST_F(DialogPlacement, ADialogOverAWindowNearTheEdgeStaysInsideTheScreen)
{
    owner.setGeometry(1000, 500, 360, 260);
    QCoreApplication::processEvents();
    QDialog dialog(&owner);
    dialog.resize(500, 400);
    const vxtest::ModalWatch<QDialog> watch([&](QDialog* shown) {
        EXPECT_EQ(shown, &dialog);
        EXPECT_TRUE(kScreen.contains(outerOf(shown)));
        shown->reject();
    });
    dialog.exec();
    EXPECT_TRUE(watch.seen());
}

} // namespace
