// The help menu's documentation and about commands and the window menu's arrangements.
#include "app/dialogs/about_dialog.h"
#include "app/shell/update_check.h"
#include "tests/app/shell/commands/commands_fixture.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace {

// Receives the addresses QDesktopServices is asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl& url) { urls << url; }
};

class HelpWindowCommands : public vxtest::MainWindowCommands {
protected:
    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        MainWindowCommands::TearDown();
    }
};

TEST_F(HelpWindowCommands, DocumentationOpensAsLocalFilesOfTheProgramFolder)
{
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    ExeDir = L"/opt/vexora dir/";
    window->on_actionOpenManual_triggered();
    window->on_actionOpenViewerDocu_triggered();
    ASSERT_EQ(recorder.urls.size(), 2);
    EXPECT_EQ(recorder.urls[0], QUrl::fromLocalFile(QStringLiteral("/opt/vexora dir/Vexora Handbuch.pdf")));
    EXPECT_EQ(recorder.urls[0].toLocalFile(), QStringLiteral("/opt/vexora dir/Vexora Handbuch.pdf"));
    EXPECT_EQ(recorder.urls[1].toLocalFile(), QStringLiteral("/opt/vexora dir/VexoraViewer/Dokumentation.pdf"));
}

TEST_F(HelpWindowCommands, AboutRunsOneModalBoxOverTheMainWindowAndDeletesIt)
{
    QPointer<AboutDialog> seen;
    int runs = 0;
    bool modal = false;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* about = qobject_cast<AboutDialog*>(QApplication::activeModalWidget());
        if (!about || !about->isVisible() || about == seen)
            return;
        seen = about;
        ++runs;
        modal = about->isModal();
        EXPECT_EQ(about->parentWidget(), window.get());
        // Laid out by the set-up: the version label right of the logo.
        EXPECT_EQ(about->versionLabel->x(), int(about->imgLabel->x() + about->imgLabel->width() + 7.2));
        about->accept();
    });
    closer.start();
    window->on_actionAbout_triggered();
    closer.stop();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(modal);
    EXPECT_TRUE(seen.isNull()); // deleted once it ran
}

TEST_F(HelpWindowCommands, UpdateCommandIsTheUsersCheck)
{
    // No update host in a test build: the user's check fails and sends nothing.
    const UpdateCheckDialog::Hosts saved = UpdateCheckDialog::hosts;
    UpdateCheckDialog::hosts = {};
    const int before = UpdateCheckDialog::requests;
    window->on_actionCheckForUpdates_triggered();
    UpdateCheckDialog::hosts = saved;
    EXPECT_EQ(UpdateCheckDialog::requests, before + 1);
    ASSERT_EQ(vxtest::Prompts::boxes.size(), 1u);
    EXPECT_EQ(vxtest::Prompts::boxes[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(vxtest::Prompts::boxes[0].text.contains(QStringLiteral("Webseite konnte nicht erreicht werden")));
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(HelpWindowCommands, WindowArrangements)
{
    MDIChildWin* first = newActiveDocument(L"Eins");
    MDIChildWin* second = newActiveDocument(L"Zwei");
    window->on_windowTileAction_triggered();
    // Tiled: side by side, not overlapping.
    EXPECT_FALSE(first->geometry().intersects(second->geometry()));
    window->on_windowCascadeAction_triggered();
    EXPECT_NE(first->pos(), second->pos());
    EXPECT_TRUE(first->geometry().intersects(second->geometry()));
    window->on_windowMinimizeAction_triggered();
    EXPECT_TRUE(first->isMinimized());
    EXPECT_TRUE(second->isMinimized());
}

TEST_F(HelpWindowCommands, MapperActivatesTheWindowItWasGiven)
{
    MDIChildWin* first = newActiveDocument(L"Eins");
    newActiveDocument(L"Zwei");
    window->setActiveSubWindow(first);
    EXPECT_EQ(active(), first);
    window->setActiveSubWindow(nullptr);
    window->setActiveSubWindow(window->ui.menuWindow); // not a sub-window
    EXPECT_EQ(active(), first);
}

} // namespace

#include "help_window_commands_test.moc"
