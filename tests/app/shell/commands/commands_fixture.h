/*
 * Drives a real VexoraQT main window inside a test and puts back the process-wide state that the
 * test replaces. SetUp of the fixture saves the globals, builds the window, redirects the prompt
 * hooks to the static answers in Prompts and hangs MainEvents on the window as an event filter. A
 * test then calls window actions and reads what the boxes, notes and events recorded. TearDown
 * undoes this in an order that matters, because the base fixture expects a Toolbox to delete and
 * the window must go before the globals return.
 */
#pragma once
// A shown main window with the program's own plug-ins, a recording host, and the file dialogs
// and message boxes answered by the test.
#include "app/shell/host_callbacks.h"
#include "app/shell/mainwindow/my_mdi_area.h"
#include "app/shell/prompts.h"
#include "app/shell/startup.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "engine/document/global_config.h"
#include "tests/app/shell/docwindow/document_window_fixture.h"
#include "tests/support/recording_host.h"
#include "tests/support/test_data.h"

#include <QApplication>
#include <QChildEvent>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vxtest {

struct Box {
    QMessageBox::Icon icon;
    QString title, text;
};

// What the dialogs were asked and what they answer.
struct Prompts {
    static inline std::vector<Box> boxes;
    static inline QMessageBox::StandardButton boxAnswer = QMessageBox::Ok;
    static inline std::deque<QString> folders; // answers of the folder question, then ""
    static inline int folderQuestions = 0;
    static inline QString folderStart; // where the last folder question opened
    static inline std::function<QString(const QString& caption, const QString& folder)> openFile;
    static inline std::function<QStringList(const QString& caption, const QString& folder, bool multiple)> openFiles;
    static inline std::function<QString(const QString& caption, const QString& proposal)> saveFile;
    static inline std::vector<QString> notes; // "title|text|check box"
    static inline bool noteTicked = false;

    // The answers are static and outlive a test, so they are reset here before the hooks are set.
    // A test sets its own answers after SetUp, or they are lost.
    static void install()
    {
        boxes.clear();
        boxAnswer = QMessageBox::Ok;
        folders.clear();
        folderQuestions = 0;
        openFile = nullptr;
        openFiles = nullptr;
        saveFile = nullptr;
        notes.clear();
        noteTicked = false;
        cbl::prompts::note = [](QWidget*, const QString& title, const QString& text, const QString& check) {
            notes.push_back(title + "|" + text + "|" + check);
            return noteTicked;
        };
        // Gives boxAnswer for every box, whichever buttons were offered, so a test whose code asks
        // a yes or no question sets boxAnswer first.
        cbl::prompts::box = [](QWidget*, QMessageBox::Icon icon, const QString& title, const QString& text,
                               QMessageBox::StandardButtons, QMessageBox::StandardButton) {
            boxes.push_back({icon, title, text});
            return boxAnswer;
        };
        cbl::prompts::folder = [](QWidget*, const QString&, const QString& start) {
            ++folderQuestions;
            folderStart = start;
            // With one queued folder, the first question gets it and the second gets an empty
            // string, while folderQuestions reaches 2.
            if (folders.empty())
                return QString();
            const QString f = folders.front();
            folders.pop_front();
            return f;
        };
        // Inside the lambda the plain name openFile is the static member of Prompts, not the hook
        // being assigned. Without a handler the empty result is what a cancelled Qt file dialog
        // returns.
        cbl::prompts::openFile = [](QWidget*, const QString& caption, const QString& folder, const QString&,
                                    QString*) { return openFile ? openFile(caption, folder) : QString(); };
        cbl::prompts::openFiles = [](QWidget*, const QString& caption, const QString& folder, const QString&,
                                     bool multiple, QString*) {
            return openFiles ? openFiles(caption, folder, multiple) : QStringList();
        };
        cbl::prompts::saveFile = [](QWidget*, const QString& caption, const QString& proposal, const QString&,
                                    QString*) { return saveFile ? saveFile(caption, proposal) : QString(); };
    }
};

// Records the events posted or sent to the main window that the commands hand on.
struct MainEvents : QObject {
    std::vector<int> types;
    // Filled in step with types, with null for each event other than 1712. A test that clears
    // types alone loses the match between the two indexes.
    std::vector<QObject*> children;
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Events outside 1700 to 1799 pass through unrecorded. Inside the range only 1712 is
        // swallowed by returning true; 1714, for example, is noted and still reaches the window.
        if (int(e->type()) >= 1700 && int(e->type()) < 1800) {
            types.push_back(int(e->type()));
            children.push_back(int(e->type()) == 1712 ? static_cast<QChildEvent*>(e)->child() : nullptr);
            return int(e->type()) == 1712; // the project-type dialog stays away
        }
        return false;
    }
    int count(int type) const { return int(std::count(types.begin(), types.end(), type)); }
};

class MainWindowCommands : public DocumentWindowTest {
protected:
    void SetUp() override
    {
        DocumentWindowTest::SetUp();
        MDIChildWin::eventSink = nullptr; // the documents' events go to the main window
        // Copied before anything below changes it; TearDown writes the whole copy back.
        savedConfig = cbl::globalConfig;
        savedExe = ExeDir;
        savedAppData = AppDataDir;
        savedUnattended = cbl::host::unattended();
        cbl::host::setUnattended(true);
        ExeDir = QString::fromUtf8(VX_BIN_DIR "/").toStdWString();
        // The settings the commands keep (the print borders, ...) go to a folder of the test's own,
        // never to the working folder.
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir().mkpath(folder.filePath("config")));
        AppDataDir = (folder.filePath("config") + "/").toStdWString();
        // Otherwise closing the last window could make the shared QApplication quit in the middle
        // of a test.
        QApplication::setQuitOnLastWindowClosed(false);
        delete Toolbox; // the main window builds its own
        Toolbox = nullptr;
        window = std::make_unique<VexoraQT>();
        PanoMain = window.get();
        window->show();
        // Set after the window is built, so these values hold over whatever its construction left
        // in the configuration.
        cbl::globalConfig.showProjectDialog = false;
        cbl::globalConfig.autoUpdateCheck = false;
        cbl::globalConfig.zoomAfterLoad = 0;
        cbl::globalConfig.suggestNameFromSrc = false;
        cbl::globalConfig.useImportAsExportDir = false;
        host = std::make_unique<RecordingHost>();
        Prompts::install();
        // Installed after the window is shown, so events delivered before this point are not in
        // the record.
        window->installEventFilter(&events);
        ASSERT_TRUE(folder.isValid());
        workingFolder = QDir::currentPath();
    }
    void TearDown() override
    {
        window->removeEventFilter(&events);
        host.reset();
        cbl::prompts::useQtDialogs();
        // The window is destroyed while ExeDir, AppDataDir and the configuration still hold the
        // test's values. The deferred deletes are then run by hand, since no event loop is running
        // here.
        window.reset();
        PanoMain = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Toolbox = new ToolboxDialog; // the base fixture deletes one
        cbl::globalConfig = savedConfig;
        ExeDir = savedExe;
        AppDataDir = savedAppData;
        cbl::host::setUnattended(savedUnattended);
        QDir::setCurrent(workingFolder);
        DocumentWindowTest::TearDown();
    }

    // Oldest first, so back() is the newest document. Subwindows of other types are left out, and
    // a closed window can still be listed until settle() has run.
    std::vector<MDIChildWin*> documents() const
    {
        std::vector<MDIChildWin*> out;
        for (QMdiSubWindow* sub : window->mdiArea->subWindowList(QMdiArea::CreationOrder))
            if (auto* w = dynamic_cast<MDIChildWin*>(sub))
                out.push_back(w);
        return out;
    }
    // Null when no subwindow is active or the active one is not a document.
    MDIChildWin* active() const { return dynamic_cast<MDIChildWin*>(window->mdiArea->activeSubWindow()); }
    MDIChildWin* newActiveDocument(const wchar_t* name = L"Neues Panorama 1")
    {
        MDIChildWin* doc = window->createMDIChild(name);
        window->mdiArea->setActiveSubWindow(doc);
        return doc;
    }
    // Closed windows go at the next round of the event loop.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    QString path(const QString& name) const { return folder.filePath(name); }
    static std::wstring weir(int i)
    {
        return QString::fromStdString(dataDir() + "/real/weir/weir_" + std::to_string(i) + ".jpg").toStdWString();
    }

    std::unique_ptr<VexoraQT> window;
    std::unique_ptr<RecordingHost> host;
    MainEvents events;
    // Removed with its contents when the fixture object is destroyed, which is after TearDown.
    QTemporaryDir folder;
    cbl::_CONFIG savedConfig;
    std::wstring savedExe;
    std::wstring savedAppData;
    bool savedUnattended = false;
    QString workingFolder;
};

} // namespace vxtest
