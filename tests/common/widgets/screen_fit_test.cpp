// Dialogs kept inside the screen: placed inside its available area when shown, frame
// included, and left where the user puts them afterwards; other windows are not touched.
#include "common/widgets/screen_fit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMainWindow>

namespace {

class DialogKeeper : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            GTEST_SKIP() << "needs a QApplication";
        keeper.areaOf = [this](const QWidget*) { return area; };
        qApp->installEventFilter(&keeper);
    }
    void TearDown() override { qApp->removeEventFilter(&keeper); }

    cbl::DialogScreenKeeper keeper;
    QRect area;
};

TEST_F(DialogKeeper, ADialogOpensInsideTheAreaWithItsFrame)
{
    const struct {
        const char* what;
        QRect area;
        QPoint at;
    } cases[] = {
        {"low and far right", QRect(0, 0, 1366, 728), QPoint(1200, 600)},
        {"above a panel at the top", QRect(0, 27, 1366, 741), QPoint(100, 0)},
        {"left of the screen", QRect(0, 0, 1366, 768), QPoint(-300, 200)},
        {"already inside", QRect(0, 0, 1600, 960), QPoint(200, 150)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        area = c.area;
        QDialog dialog;
        dialog.resize(500, 400);
        dialog.move(c.at);
        dialog.show();
        QCoreApplication::processEvents();
        // Reckoned with the frame as the window manager would draw it before it is known.
        const QMargins frame = cbl::windowFrame(&dialog);
        const QRect outer(dialog.geometry().topLeft() - QPoint(frame.left(), frame.top()),
                          dialog.size().grownBy(frame));
        EXPECT_TRUE(c.area.contains(outer)) << outer.x() << "," << outer.y();
        EXPECT_TRUE(c.area.contains(dialog.frameGeometry()));
        if (c.area.contains(QRect(c.at, dialog.size()).adjusted(-frame.left(), -frame.top(), frame.right(), frame.bottom()))) {
            EXPECT_EQ(dialog.pos(), c.at) << "a dialog inside stays where it is";
        }
    }
}

// A dialog asking for more than the screen leaves (a form scaled for the screen's density, or
// made as large as the main window) gets less, title bar included.
TEST_F(DialogKeeper, ADialogLargerThanTheAreaIsMadeToFit)
{
    area = QRect(0, 0, 1366, 728);
    for (bool maximised : {false, true}) {
        SCOPED_TRACE(maximised);
        QDialog dialog;
        dialog.setMinimumSize(960, 768);
        dialog.resize(1366, 768);
        if (maximised)
            dialog.setWindowState(Qt::WindowMaximized);
        dialog.show();
        QCoreApplication::processEvents();
        const QMargins frame = cbl::windowFrame(&dialog);
        EXPECT_LE(dialog.minimumHeight() + frame.top() + frame.bottom(), area.height());
        EXPECT_EQ(dialog.minimumWidth(), 960) << "a width that fits stays";
        if (!maximised) {
            EXPECT_TRUE(area.contains(dialog.frameGeometry()));
            EXPECT_LE(dialog.height() + frame.top() + frame.bottom(), area.height());
        }
    }
}

TEST_F(DialogKeeper, WhereTheUserMovesItLaterItStays)
{
    area = QRect(0, 0, 1366, 728);
    QDialog dialog;
    dialog.resize(500, 400);
    dialog.show();
    QCoreApplication::processEvents();
    dialog.move(1100, 500); // dragged partly off the screen
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.pos(), QPoint(1100, 500));
}

TEST_F(DialogKeeper, OtherWindowsAreLeftAlone)
{
    area = QRect(0, 0, 800, 600);
    QMainWindow window;
    window.resize(500, 400);
    window.move(700, 500);
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.pos(), QPoint(700, 500));
}

// A box asked right after start-up: the main window is maximised but not yet of the screen's
// size (the window manager has not answered). The box is centred over the area the window fills.
TEST_F(DialogKeeper, ABoxOverAMaximisedWindowIsCentredOnItsArea)
{
    area = QRect(0, 0, 1366, 768);
    QMainWindow owner;
    owner.setGeometry(0, 0, 1228, 600);
    owner.setWindowState(Qt::WindowMaximized);
    owner.show();
    owner.activateWindow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(owner.isMaximized());
    ASSERT_NE(owner.frameGeometry().center(), area.center()) << "the offscreen screen differs from the area";
    QDialog box(&owner);
    box.resize(500, 108);
    box.show();
    QCoreApplication::processEvents();
    const QMargins frame = cbl::windowFrame(&box);
    const QRect outer(box.geometry().topLeft() - QPoint(frame.left(), frame.top()), box.size().grownBy(frame));
    EXPECT_LE(std::abs(outer.center().x() - area.center().x()), 1) << outer.center().x();
    EXPECT_LE(std::abs(outer.center().y() - area.center().y()), 1) << outer.center().y();
}

} // namespace
