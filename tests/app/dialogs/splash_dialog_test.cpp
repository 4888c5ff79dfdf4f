/*
 * Checks the splash dialog: its fixed geometry, the two ways it closes, the texts it holds while
 * shown, the screen it picks and the web page its link opens. Most tests build a SplashDialog on
 * the stack, show it and then drive its public labels and button directly. The timeout and screen
 * tests call static functions and need no dialog. The environment and the installed translators
 * are shared by the whole process, so the tests that change them put them back.
 */
#include "app/dialogs/splash_dialog.h"
#include "tests/app/dialogs/dialogs_fixture.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

class SplashDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        initDialogResources();
        vxtest::OpenedPages::install();
    }
};

TEST_F(SplashDialogTest, SizedToTheLogoAndFrameless)
{
    SplashDialog splash;
    EXPECT_EQ(splash.minimumSize(), QSize(400, 420));
    EXPECT_EQ(splash.maximumSize(), QSize(400, 420));
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    // Integer arithmetic: 27 * 120 / 100 is 3240 / 100, which gives 32.
    EXPECT_EQ(splash.Button1->height(), 27 * 120 / 100);
    EXPECT_TRUE(splash.bgLabel->hasMouseTracking());
    EXPECT_FALSE(splash.isVisible()); // made at start-up, shown by the main window
}

TEST_F(SplashDialogTest, ClosesByItselfAfterShowing)
{
    SplashDialog splash;
    QSignalSpy finished(&splash, &QDialog::finished);
    splash.show();
    EXPECT_TRUE(splash.isVisible());
    // wait() returns as soon as the signal arrives. The 10 seconds are a ceiling well above the
    // usual 1500 ms, not a delay.
    EXPECT_TRUE(finished.wait(10000));
    EXPECT_FALSE(splash.isVisible());
}

// The program runs of the tests shorten the wait; nothing makes it longer than usual.
TEST(SplashAutoClose, TheEnvironmentMayOnlyShortenIt)
{
    const QByteArray saved = qgetenv("VX_SPLASH_MS");
    // qgetenv() returns an empty array both for an unset and for an empty variable, so this flag
    // is needed to restore the right one of the two.
    const bool wasSet = qEnvironmentVariableIsSet("VX_SPLASH_MS");
    struct Case {
        const char* value; // null: not set
        int ms;
    };
    // Values from 0 to 1499 pass through. From 1500 upwards, below zero, empty or not a number,
    // the result is 1500.
    for (const Case c : {Case{nullptr, 1500}, Case{"0", 0}, Case{"200", 200}, Case{"1499", 1499},
                         Case{"1500", 1500}, Case{"600000", 1500}, Case{"-1", 1500}, Case{"soon", 1500},
                         Case{"", 1500}}) {
        SCOPED_TRACE(c.value ? c.value : "unset");
        if (c.value)
            qputenv("VX_SPLASH_MS", c.value);
        else
            qunsetenv("VX_SPLASH_MS");
        EXPECT_EQ(SplashDialog::autoCloseMs(), c.ms);
    }
    if (wasSet)
        qputenv("VX_SPLASH_MS", saved);
    else
        qunsetenv("VX_SPLASH_MS");
}

TEST_F(SplashDialogTest, LeftReleaseClosesRightDoesNot)
{
    SplashDialog splash;
    QSignalSpy finished(&splash, &QDialog::finished);
    splash.show();
    // The right button goes first, while the dialog is still open. The count of 1 further down
    // then shows that this release sent no finished signal.
    QTest::mouseRelease(splash.Label2, Qt::RightButton);
    EXPECT_TRUE(splash.isVisible());
    QTest::mouseRelease(splash.Label2, Qt::LeftButton);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(finished.count(), 1);

    splash.show();
    QTest::mouseRelease(splash.bgLabel, Qt::LeftButton);
    EXPECT_FALSE(splash.isVisible());
}

TEST_F(SplashDialogTest, TextLinesEmptyAfterClosingAndBackAtTheNextShow)
{
    SplashDialog splash;
    // The second pass shows the same object again, so the texts emptied by the first close must
    // have been filled in anew.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        splash.show();
        EXPECT_TRUE(splash.Label1->text().contains("Vexora 3.6.7 Zel"));
        EXPECT_TRUE(splash.Label2->text().contains(cbl::maker::copyrightLine().toHtmlEscaped()));
        // contains() is true for an empty string, so the check above proves something only if the
        // line has text.
        EXPECT_FALSE(cbl::maker::copyrightLine().isEmpty());
        splash.Button1->click();
        EXPECT_FALSE(splash.isVisible());
        EXPECT_EQ(splash.Label1->text(), "");
        EXPECT_EQ(splash.Label2->text(), "");
    }
}

TEST(SplashScreenChoice, OutsideTheListFallsBackToTheFirstScreen)
{
    const QVector<QRect> screens = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    EXPECT_EQ(SplashDialog::chooseScreen(-1, screens), screens[0]);
    EXPECT_EQ(SplashDialog::chooseScreen(5, screens), screens[0]);
    // Index 2 is the first one past a list of two screens.
    EXPECT_EQ(SplashDialog::chooseScreen(2, screens), screens[0]);
    EXPECT_EQ(SplashDialog::chooseScreen(1, screens), screens[1]);
    EXPECT_EQ(SplashDialog::chooseScreen(0, {}), QRect());
    // Inclusive right and bottom edges, integer halves.
    EXPECT_EQ(SplashDialog::centredOn(screens[1], QRect(0, 0, 400, 420)), QPoint(2559 - 199, 511 - 209));
}

TEST_F(SplashDialogTest, LinkOpensThePageOfTheInterfaceLanguage)
{
    struct Case {
        const char* catalogue; // nullptr: no translator
        cbl::maker::Language page;
    };
    const Case cases[] = {{nullptr, cbl::maker::Language::German},
                          {"vexora_fr.qm", cbl::maker::Language::French},
                          {"vexora_en.qm", cbl::maker::Language::International}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.catalogue ? c.catalogue : "none");
        QTranslator translator;
        if (c.catalogue) {
            ASSERT_TRUE(translator.load(QString::fromUtf8(VX_BIN_DIR "/") + c.catalogue));
            QCoreApplication::installTranslator(&translator);
        }
        SplashDialog splash;
        vxtest::OpenedPages::urls.clear();
        splash.Label7Click(QString());
        // Removed before the checks, because a failing ASSERT leaves the function at once.
        QCoreApplication::removeTranslator(&translator);
        ASSERT_EQ(vxtest::OpenedPages::urls.size(), 1);
        EXPECT_EQ(vxtest::OpenedPages::urls[0], QUrl(cbl::maker::webAddress(c.page)));
        EXPECT_TRUE(splash.Label7->text().contains(QUrl(cbl::maker::webAddress(c.page)).host()));
    }
}

} // namespace
