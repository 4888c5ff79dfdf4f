// The main window's custom events: the project-type choices, start-up from the event loop and
// from the command line, and a project the desktop opens while the project-type dialog runs.
#include "app/dialogs/project_type_dialog.h"
#include "app/shell/custom_events.h"
#include "app/shell/host_callbacks.h"
#include "app/shell/mainwindow/my_mdi_area.h"
#include "app/shell/pano_application.h"
#include "app/shell/startup.h"
#include "app/shell/update_check.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/views/preview_renderer.h"
#include "engine/document/global_config.h"
#include "tests/app/shell/docwindow/document_window_fixture.h"

#include <QApplication>
#include <QChildEvent>
#include <QComboBox>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

namespace {

// Counts the load requests (1753) on their way to the main window, and their paths.
struct LoadRequests : QObject {
    std::vector<std::wstring> paths;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == LoadProjectEvent::kType)
            paths.push_back(static_cast<LoadProjectEvent*>(e)->path);
        return false;
    }
};

// The window's splash for a case: counts its runs and closes as soon as its exec shows it.
struct ClosingSplash {
    explicit ClosingSplash(QWidget* window) : dialog(window)
    {
        QObject::connect(&dialog, &QDialog::finished, [this] {
            ++runs;
            if (onFinished)
                onFinished();
        });
        closer.setInterval(5);
        QObject::connect(&closer, &QTimer::timeout, [this] {
            if (dialog.isVisible())
                dialog.accept();
        });
        closer.start();
        labDialog = &dialog;
    }
    ~ClosingSplash() { labDialog = nullptr; }
    QDialog dialog;
    QTimer closer;
    int runs = 0;
    std::function<void()> onFinished;
};

class CustomEvents : public DocumentWindowTest {
protected:
    void SetUp() override
    {
        DocumentWindowTest::SetUp();
        savedConfig = cbl::globalConfig;
        savedExe = ExeDir;
        savedUnattended = cbl::host::unattended();
        cbl::host::setUnattended(true);
        ExeDir = QString::fromUtf8(VX_BIN_DIR "/").toStdWString();
        QApplication::setQuitOnLastWindowClosed(false);
        window = std::make_unique<VexoraQT>();
        PanoMain = window.get();
        window->show();
        // After the window read its settings: nothing asks unless a case turns it on.
        cbl::globalConfig.showProjectDialog = false;
        cbl::globalConfig.autoUpdateCheck = false;
        requestsBefore = UpdateCheckDialog::requests;
        // Whatever host the build names, these cases send nothing.
        savedHosts = UpdateCheckDialog::hosts;
        UpdateCheckDialog::hosts = {};
    }
    void TearDown() override
    {
        UpdateCheckDialog::hosts = savedHosts;
        window.reset();
        PanoMain = nullptr;
        labDialog = nullptr;
        cbl::globalConfig = savedConfig;
        ExeDir = savedExe;
        cbl::host::setUnattended(savedUnattended);
        DocumentWindowTest::TearDown();
    }
    void send(QEvent::Type type) { QEvent e(type); QCoreApplication::sendEvent(window.get(), &e); }
    void sendChild(QEvent::Type type, QObject* child)
    {
        QChildEvent e(type, child);
        QCoreApplication::sendEvent(window.get(), &e);
    }
    MDIChildWin* activeDocument()
    {
        MDIChildWin* doc = window->createMDIChild(L"a");
        window->mdiArea->setActiveSubWindow(doc);
        return doc;
    }
    int documents() const { return int(window->mdiArea->subWindowList().size()); }

    std::unique_ptr<VexoraQT> window;
    cbl::_CONFIG savedConfig;
    std::wstring savedExe;
    bool savedUnattended = false;
    int requestsBefore = 0;
    UpdateCheckDialog::Hosts savedHosts;
};

TEST_F(CustomEvents, ProjectTypeChoicesSwitchTheTaskThroughTheComboAndOnceMore)
{
    send(cbl::events::singleRowChosen); // no document window: nothing
    EXPECT_EQ(window->taskComboBox->currentIndex(), 0);
    EXPECT_EQ(window->modeRequests, 0);

    MDIChildWin* doc = activeDocument();
    ASSERT_EQ(window->mdiArea->activeSubWindow(), doc);
    struct Case {
        QEvent::Type type;
        int index;
        int requests; // the combo's signal when the item changes, then the handler's own call
        int kind;     // the document's kind afterwards
    };
    for (const Case& c : {Case{cbl::events::singleRowChosen, 1, 2, 0}, Case{cbl::events::documentChosen, 2, 2, 1},
                          Case{cbl::events::multiRowChosen, 0, 2, 2}, Case{cbl::events::multiRowChosen, 0, 1, 2}}) {
        SCOPED_TRACE(int(c.type));
        if (doc->renderer)
            doc->renderer->tooltip.active = false;
        const int before = window->modeRequests;
        send(c.type);
        EXPECT_EQ(window->taskComboBox->currentIndex(), c.index);
        EXPECT_EQ(window->modeRequests, before + c.requests);
        EXPECT_EQ(window->lastModeIndex, c.index);
        ASSERT_NE(doc->project, nullptr);
        EXPECT_EQ(doc->project->document->panoramaType, c.kind);
        if (doc->renderer) {
            EXPECT_TRUE(doc->renderer->tooltip.active);
        }
    }

    // The dialog's button posts its choice, once the dialog is armed.
    ProjectTypeDialog dialog(window.get());
    dialog.onTimer();
    dialog.singleRowButton->click();
    QCoreApplication::sendPostedEvents(window.get());
    EXPECT_EQ(window->taskComboBox->currentIndex(), 1);
    EXPECT_TRUE(dialog.done);
}

TEST_F(CustomEvents, StartupCompleteMakesTheFirstDocumentAndShowsTheSplashOnce)
{
    const ClosingSplash splash(window.get());
    window->documentCount = 3;
    window->startupPending = true;
    sendChild(cbl::events::startupComplete, nullptr);
    ASSERT_EQ(documents(), 1);
    auto* doc = dynamic_cast<MDIChildWin*>(window->mdiArea->subWindowList().front());
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(doc->project && doc->project->document);
    EXPECT_EQ(doc->project->document->name, L"Neues Panorama 4");
    EXPECT_EQ(splash.runs, 1);
    EXPECT_FALSE(window->startupPending);
    EXPECT_EQ(UpdateCheckDialog::requests, requestsBefore); // automatic check off
    EXPECT_EQ(projTypeDialog, nullptr);

    // With a document window: no new one, no splash (start-up is no longer pending).
    cbl::globalConfig.autoUpdateCheck = true;
    sendChild(cbl::events::startupComplete, doc);
    EXPECT_EQ(documents(), 1);
    EXPECT_EQ(splash.runs, 1);
    EXPECT_EQ(UpdateCheckDialog::requests, requestsBefore + 1);
}

TEST_F(CustomEvents, CommandLineStartupShowsTheSplashThenChecksOnlyWhenAsked)
{
    ClosingSplash splash(window.get());
    int requestsDuringSplash = -1;
    splash.onFinished = [&] { requestsDuringSplash = UpdateCheckDialog::requests; };

    struct Case {
        bool autoUpdateCheck;
        int checks;
        bool startupPending; // the splash runs either way, and the check follows only the setting
    };
    int runs = 0;
    for (const Case c : {Case{false, 0, true}, Case{true, 1, false}, Case{false, 0, false}, Case{true, 1, true}}) {
        SCOPED_TRACE(std::string(c.autoUpdateCheck ? "check" : "no check") + (c.startupPending ? ", pending" : ""));
        cbl::globalConfig.autoUpdateCheck = c.autoUpdateCheck;
        window->startupPending = c.startupPending;
        const int before = UpdateCheckDialog::requests;
        sendChild(cbl::events::commandLineStartup, nullptr);
        EXPECT_EQ(splash.runs, ++runs);
        EXPECT_EQ(requestsDuringSplash, before) << "the check waits for the splash";
        EXPECT_EQ(UpdateCheckDialog::requests, before + c.checks);
        // The command line itself ends start-up, and makes its own document.
        EXPECT_EQ(window->startupPending, c.startupPending);
        EXPECT_EQ(documents(), 0);
    }
}

TEST_F(CustomEvents, ProjectDialogOnlyWhenAsked)
{
    sendChild(cbl::events::askProjectType, nullptr); // showProjectDialog off
    EXPECT_EQ(projTypeDialog, nullptr);

    // On: the dialog runs until a button closes it, and is gone afterwards.
    cbl::globalConfig.showProjectDialog = true;
    QPointer<ProjectTypeDialog> seen;
    bool wasRunning = false;
    QTimer::singleShot(0, [&] {
        seen = projTypeDialog;
        wasRunning = seen && seen->isVisible();
        if (projTypeDialog) {
            projTypeDialog->onTimer();
            projTypeDialog->projectButton->click();
        }
    });
    sendChild(cbl::events::askProjectType, nullptr);
    EXPECT_TRUE(wasRunning);
    EXPECT_TRUE(seen.isNull()); // deleted after exec
    EXPECT_EQ(projTypeDialog, nullptr);
}

TEST_F(CustomEvents, AProjectOpenedDuringTheProjectDialogEndsItAndLoadsOnce)
{
    cbl::globalConfig.showProjectDialog = true;
    LoadRequests loads;
    window->installEventFilter(&loads);
    QPointer<ProjectTypeDialog> running;
    bool wasRunning = false;
    QTimer::singleShot(0, [&] {
        running = projTypeDialog;
        wasRunning = running && running->isVisible();
        QCoreApplication::postEvent(window.get(), new OpenProjectEvent(L"/photos/weir.vxp"));
    });
    window->startupPending = true;
    sendChild(cbl::events::askProjectType, nullptr); // returns once the open request closed it
    EXPECT_TRUE(wasRunning);
    EXPECT_TRUE(running.isNull());
    EXPECT_EQ(projTypeDialog, nullptr);
    EXPECT_FALSE(window->startupPending);
    QCoreApplication::sendPostedEvents(window.get());
    ASSERT_EQ(loads.paths.size(), 1u);
    EXPECT_EQ(loads.paths.front(), L"/photos/weir.vxp");
    window->removeEventFilter(&loads);
}

} // namespace
