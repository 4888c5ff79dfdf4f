/*
 * Answers the program's choosers and message boxes from scripted queues and loads the recording
 * plug-in as its format library, so that file dialog code runs without a real chooser or box.
 * Tests fill the static queues; a hook notes what it was asked, takes one answer, and falls back
 * to cancelled or No once its queue is empty. The test base class brings up the plug-in, the
 * format services and the host in that order, then installs the hooks. Teardown releases the host
 * before it closes the library.
 */
#pragma once
// The file dialogs under test: the recording format plug-in registered as the program's format
// host (entry 1 reads "*.jpg", entry 2 is camera RAW reading "*.nef"), the shell's format
// services, and every chooser and box answered here.
#include "support/recording_format_plugin/recording_plugin.h"

#include "app/shell/format_services.h"
#include "app/shell/host_callbacks.h"
#include "app/shell/prompts.h"
#include "engine/document/global_config.h"
#include "engine/imaging/formats/image_formats.h"
#include "tests/support/modal_watch.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <dlfcn.h>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vxtest {

struct AskedBox {
    QString title, text;
    QMessageBox::StandardButton defaultButton;
};

// What the choosers and boxes were asked, and what they answer next.
struct DialogAnswers {
    // One entry serves one chooser call, whichever of the two open hooks asks; an empty list in
    // the queue also counts as cancelled.
    static inline std::deque<QStringList> files;  // open choosers, then "cancelled"
    static inline std::deque<QString> saveAs;     // the system save dialog, then "cancelled"
    static inline QString saveAsFilter;           // the filter it reports for a chosen file
    static inline std::deque<QMessageBox::StandardButton> buttons; // boxes, then No
    static inline std::vector<AskedBox> boxes;
    static inline std::vector<QString> openFolders, saveProposals;
    static inline QString filterSeen;             // the preselected filter of the last chooser
    static inline QString currentFolderSeen;
    // Runs inside chosen() after the request is noted and before the answer is taken, so it can
    // still push the answer for the call in progress.
    static inline std::function<void()> duringChooser;

    // The queues are static and would carry over from the previous test, so they are emptied
    // before the hooks are replaced. The lambdas capture nothing and work on the static members.
    static void install()
    {
        files.clear();
        saveAs.clear();
        saveAsFilter.clear();
        buttons.clear();
        boxes.clear();
        openFolders.clear();
        saveProposals.clear();
        filterSeen.clear();
        duringChooser = nullptr;
        cbl::prompts::openFiles = [](QWidget*, const QString&, const QString& folder, const QString&, bool multiple,
                                     QString* filter) { return chosen(folder, multiple, filter); };
        cbl::prompts::openFile = [](QWidget*, const QString&, const QString& folder, const QString&,
                                    QString* filter) {
            const QStringList one = chosen(folder, false, filter);
            return one.isEmpty() ? QString() : one.front();
        };
        cbl::prompts::saveFile = [](QWidget*, const QString&, const QString& proposal, const QString&,
                                    QString* filter) {
            saveProposals.push_back(proposal);
            if (saveAs.empty())
                return QString();
            const QString answer = saveAs.front();
            saveAs.pop_front();
            // Without a filter pointer or a scripted filter the caller keeps the filter it passed
            // in.
            if (filter && !saveAsFilter.isEmpty())
                *filter = saveAsFilter;
            return answer;
        };
        cbl::prompts::box = [](QWidget*, QMessageBox::Icon, const QString& title, const QString& text,
                               QMessageBox::StandardButtons, QMessageBox::StandardButton defaultButton) {
            // The default button is only noted for the test to check; the answer comes from the
            // queue, or is No.
            boxes.push_back({title, text, defaultButton});
            if (buttons.empty())
                return QMessageBox::No;
            const QMessageBox::StandardButton b = buttons.front();
            buttons.pop_front();
            return b;
        };
    }

private:
    static QStringList chosen(const QString& folder, bool multiple, QString* filter)
    {
        openFolders.push_back(folder);
        currentFolderSeen = QDir::currentPath();
        // Read before the answer overwrites the same string further down.
        filterSeen = filter ? *filter : QString();
        if (duringChooser)
            duringChooser();
        if (files.empty())
            return {};
        QStringList answer = files.front();
        files.pop_front();
        // A single chooser uses up the whole entry but returns its first name: {"a", "b"} gives
        // "a".
        if (!multiple && answer.size() > 1)
            answer = answer.mid(0, 1);
        if (filter && !answer.isEmpty())
            *filter = QStringLiteral("chosen (*.jpg)");
        return answer;
    }
};

class FileDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        const std::string p = std::string(VX_BIN_DIR) + "/testplugins/recording_124.fmx";
        handle = dlopen(p.c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_TRUE(handle) << dlerror();
        auto control = reinterpret_cast<recording::ControlFn>(dlsym(handle, "recordingFormatControl"));
        ASSERT_TRUE(control);
        plugin = control();
        plugin->reset();
        plugin->entries[0].filter = "JPEG (*.jpg)|*.jpg";
        plugin->entries[1].filter = "RAW (*.nef)|*.nef";
        plugin->entries[1].isRaw = true;
        savedConfig = cbl::globalConfig.stitch;
        savedUnattended = cbl::host::unattended();
        cbl::host::setUnattended(false);
        cbl::setFormatHostServices(&cbl::startup::shellFormatServices());
        host = std::make_unique<ImageFormats>();
        // The plug-in describes two entries, hence the 2. The host gets the same path that was
        // opened above, and dlopen keeps one instance per library, so plugin shows the calls that
        // reach it.
        ASSERT_EQ(host->AddFormat(0, std::wstring(p.begin(), p.end())), 2);
        host->formatCount = 2;
        Formats = host.get();
        DialogAnswers::install();
    }
    void TearDown() override
    {
        // The global pointer is cleared before the host it points to is destroyed, and the library
        // is closed last because the host was set up with its formats.
        Formats = nullptr;
        host.reset();
        cbl::setFormatHostServices(nullptr);
        cbl::prompts::useQtDialogs();
        cbl::globalConfig.stitch = savedConfig;
        cbl::host::setUnattended(savedUnattended);
        // A failed assertion in SetUp still leads here, possibly before the library was opened.
        if (handle)
            dlclose(handle);
    }

    // A file of a few bytes in the test's folder.
    QString file(const QString& name)
    {
        const QString path = folder.filePath(name);
        QFile f(path);
        // ASSERT_TRUE would not compile here, since it needs a function returning void. The file
        // is closed when f goes out of scope.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        return path;
    }
    std::vector<recording::Call> reads() { return plugin->callsWith(cbl::format::kRead); }

    QTemporaryDir folder;
    void* handle = nullptr;
    // Owned by the plug-in library, so not to be used after dlclose.
    recording::State* plugin = nullptr;
    std::unique_ptr<ImageFormats> host;
    cbl::StitchSettings savedConfig;
    bool savedUnattended = false;
};

} // namespace vxtest
