// The help menu's documentation and about commands and the window menu's arrangements.
#include "app/dialogs/about_dialog.h"
#include "app/shell/update_check.h"
#include "tests/app/shell/commands/commands_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace {

using vxtest::Prompts;

// Stands in for the desktop's opener: records the addresses, and fails when told to.
struct Opener {
    // Static because the lambda put in place by install captures nothing. Both values therefore
    // outlast a test.
    static inline QList<QUrl> urls;
    static inline bool opens = true;
    // Clears what an earlier test left behind, then swaps the recording opener in. The opener in
    // use before must already be saved, since nothing here keeps it.
    static void install()
    {
        urls.clear();
        opens = true;
        cbl::help::openDocument = [](const QUrl& url, const std::function<void()>& failed) {
            // The address is recorded before the failure is reported, so a refused document still
            // counts as one request. The failure callback runs inside the call, not later from the
            // event loop.
            urls << url;
            if (!opens)
                failed();
        };
    }
};

class HelpWindowCommands : public vxtest::MainWindowCommands {
protected:
    void SetUp() override
    {
        MainWindowCommands::SetUp();
        // Saved before install overwrites it; the other way round TearDown would put the recording
        // opener back and it would stay for later tests.
        saved = cbl::help::openDocument;
        Opener::install();
    }
    void TearDown() override
    {
        cbl::help::openDocument = saved;
        MainWindowCommands::TearDown();
    }
    decltype(cbl::help::openDocument) saved = nullptr;
};

TEST_F(HelpWindowCommands, DocumentationOpensAsLocalFilesOfTheProgramFolder)
{
    // The blanks in the folder name, like the one in the manual's file name, check that the path
    // is turned into an address as a file path and not pasted together as text.
    QTemporaryDir program(QDir::tempPath() + "/vexora dir XXXXXX");
    ASSERT_TRUE(program.isValid());
    // Opening a file for writing does not create its folder, so this comes first.
    ASSERT_TRUE(QDir().mkpath(program.filePath("VexoraViewer")));
    for (const char* name : {"Vexora Handbuch.pdf", "VexoraViewer/Dokumentation.pdf"}) {
        QFile f(program.filePath(name));
        // Empty files are enough, because the recording opener never reads them. Each is closed
        // when f goes out of scope.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ExeDir = (program.path() + "/").toStdWString();
    window->on_actionOpenManual_triggered();
    window->on_actionOpenViewerDocu_triggered();
    // Fatal on purpose: the two lines below index the list.
    ASSERT_EQ(Opener::urls.size(), 2);
    EXPECT_EQ(Opener::urls[0], QUrl::fromLocalFile(program.filePath("Vexora Handbuch.pdf")));
    EXPECT_EQ(Opener::urls[1].toLocalFile(), program.filePath("VexoraViewer/Dokumentation.pdf"));
    EXPECT_TRUE(Prompts::boxes.empty());
}

// Without a viewer for the file (or without the file) the user is told which file did not open.
TEST_F(HelpWindowCommands, AManualThatCannotBeOpenedIsNamed)
{
    QTemporaryDir program;
    ASSERT_TRUE(program.isValid());
    ASSERT_TRUE(QDir().mkpath(program.filePath("VexoraViewer")));
    for (const char* name : {"Vexora Handbuch.pdf", "VexoraViewer/Dokumentation.pdf"}) {
        QFile f(program.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ExeDir = (program.path() + "/").toStdWString();
    // Each row pairs a command with the opener's answer. A row with an empty file name expects no
    // message; the others expect one box that contains the full path.
    const struct {
        const char* what;
        bool opens;
        std::function<void()> command;
        QString file;
    } cases[] = {
        {"no viewer for the manual", false, [this] { window->on_actionOpenManual_triggered(); },
         program.filePath("Vexora Handbuch.pdf")},
        {"no viewer for the viewer's documentation", false, [this] { window->on_actionOpenViewerDocu_triggered(); },
         program.filePath("VexoraViewer/Dokumentation.pdf")},
        {"a viewer", true, [this] { window->on_actionOpenManual_triggered(); }, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Opener::urls.clear();
        Opener::opens = c.opens;
        Prompts::boxes.clear();
        c.command();
        // The opener is asked once even when it fails, so here the message comes from the failure
        // callback and not from a check made beforehand.
        EXPECT_EQ(Opener::urls.size(), 1);
        if (c.file.isEmpty()) {
            EXPECT_TRUE(Prompts::boxes.empty());
            continue;
        }
        ASSERT_EQ(Prompts::boxes.size(), 1u);
        EXPECT_EQ(Prompts::boxes[0].title, QStringLiteral("Fehler"));
        EXPECT_TRUE(Prompts::boxes[0].text.contains(c.file)) << Prompts::boxes[0].text.toStdString();
    }
    // A missing file is named without asking the desktop.
    ASSERT_TRUE(QFile::remove(program.filePath("Vexora Handbuch.pdf")));
    // The last row left Opener::opens true, so the box expected below cannot come from a refusing
    // opener. Only the command's own look at the file can raise it.
    Opener::urls.clear();
    Prompts::boxes.clear();
    window->on_actionOpenManual_triggered();
    EXPECT_TRUE(Opener::urls.isEmpty());
    ASSERT_EQ(Prompts::boxes.size(), 1u);
    EXPECT_TRUE(Prompts::boxes[0].text.contains(program.filePath("Vexora Handbuch.pdf")));
}

TEST_F(HelpWindowCommands, AboutRunsOneModalBoxOverTheMainWindowAndDeletesIt)
{
    // A QPointer becomes null when its object is destroyed, which is how the last check sees the
    // deletion.
    QPointer<AboutDialog> seen;
    int runs = 0;
    bool modal = false;
    QTimer closer;
    closer.setInterval(10);
    // The command blocks while the box runs its own event loop, so the box can only be examined
    // from a timer that fires inside that loop.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* about = qobject_cast<AboutDialog*>(QApplication::activeModalWidget());
        // Skips the ticks before the box is up and any tick that still finds the box already
        // accepted. Without the last condition one box could be counted twice.
        if (!about || !about->isVisible() || about == seen)
            return;
        seen = about;
        ++runs;
        modal = about->isModal();
        EXPECT_EQ(about->parentWidget(), window.get());
        // Laid out by the set-up: the version label right of the logo.
        EXPECT_EQ(about->versionLabel->x(), int(about->imgLabel->x() + about->imgLabel->width() + 7.2));
        // Ends the modal loop; without it the command would not return and the test would hang.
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
    // The hosts are static, so they are put back right after the command and before the first
    // ASSERT, which could leave the test early.
    UpdateCheckDialog::hosts = {};
    // The counter is static too and may already have counted other tests' checks, so only the
    // difference is compared.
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
    // Cascaded windows are offset but still overlap, the opposite of the tiled check above.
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
    // Neither a null pointer nor a widget that is no sub-window may change the active window, so
    // the first document stays active.
    window->setActiveSubWindow(nullptr);
    window->setActiveSubWindow(window->ui.menuWindow); // not a sub-window
    EXPECT_EQ(active(), first);
}

} // namespace

