// Start-up pieces: plug-in search folders, the offscreen choice and the file-open request.
#include "app/dialogs/dconsole_dialog.h"
#include "app/shell/debug_console.h"
#include "app/shell/pano_application.h"
#include "app/shell/startup.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "engine/features/orb_detector.h"
#include "engine/imaging/metadata/camera_database.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/interpolation/byte_luts.h"
#include "engine/singlerow/image_compare.h"
#include "engine/singlerow/singlerow_tables.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QDir>
#include <QFile>
#include <QFileOpenEvent>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

// Relative entries such as "plugins" and "." are dropped and the program folder is added. Its
// sibling "lib" is missing from the first result because it does not exist yet; once made, it
// follows "bin". A relative program folder contributes nothing.
TEST(Startup, LibraryPathsAreAbsoluteOnly)
{
    QTemporaryDir dir;
    const QString bin = dir.filePath("bin");
    ASSERT_TRUE(QDir().mkpath(bin));
    EXPECT_EQ(cbl::startup::libraryPaths({"/usr/lib/qt5/plugins", "plugins", "."}, bin),
              QStringList({"/usr/lib/qt5/plugins", bin}));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("lib")));
    EXPECT_EQ(cbl::startup::libraryPaths({}, bin), QStringList({bin, dir.filePath("lib")}));
    EXPECT_EQ(cbl::startup::libraryPaths({}, "bin"), QStringList());
    EXPECT_TRUE(QDir::isAbsolutePath(cbl::startup::programFolder()));
}

TEST(Startup, EngineStartFillsTheTablesAndStopTakesTheServicesDown)
{
    cbl::startup::startEngine();
    EXPECT_TRUE(cbl::ThreadPool::pool.isRunning());
    // The table value agrees with 255 * (128/255)^(1/1.8), about 173.9, rounded to 174.
    EXPECT_EQ(cbl::singlerow::ImageCompare::Gamma18[128], 174);
    EXPECT_EQ(cbl::singlerow::ImageCompare::Gamma18[255], 255);
    EXPECT_DOUBLE_EQ(cbl::singlerow::acos_lut[0], std::acos(0.0));
    // 65025 is 255 * 255, the largest product of two bytes, so this reads the div255 entry for
    // that product.
    EXPECT_EQ(cbl::ByteLUTs::div255[65025], 255);
    EXPECT_EQ(cbl::ByteLUTs::mul[255][255], 65025);
    // A row is indexed by a difference k from -255 to 255, shifted by 255 to start at zero. In row
    // 0 a k of -3 reads entry 252 and gives 1, a k of 3 reads entry 258 and gives 2, and equality
    // gives 0.
    const uint8_t* row0 = cbl::VXDetection::WORBDetector::threshold_tabs[0];
    for (int k = -255; k <= 255; ++k)
        ASSERT_EQ(row0[k + 255], k < 0 ? 1 : k > 0 ? 2 : 0) << k;
    // The largest index in use is 255 + 255 = 510, so the last of the 512 entries stays zero.
    EXPECT_EQ(row0[511], 0);
    // No difference of two bytes exceeds 255, so the row for that threshold holds nothing but
    // zeros.
    for (int i = 0; i < 512; ++i)
        ASSERT_EQ(cbl::VXDetection::WORBDetector::threshold_tabs[255][i], 0) << i;
    ASSERT_NE(cbl::Digicams, nullptr);

    // Stopping must also reset the global pointers and flags, not just end the threads, as the
    // checks below show.
    cbl::startup::stopEngine();
    EXPECT_EQ(cbl::Digicams, nullptr);
    EXPECT_FALSE(cbl::ThreadPool::pool.isRunning());
    EXPECT_EQ(cbl::VXRenderer::DiskStreamImgManager::rleBuffer, nullptr);
    EXPECT_FALSE(cbl::VXRenderer::DiskStreamImgManager::initialized);
}

TEST(Startup, CameraDatabaseReadsBothFilesAndSkipsWhatIsMissing)
{
    QTemporaryDir program, user;
    // The assertion returns from the function it stands in, so a failure here leaves the lambda
    // and not the test.
    const auto write = [](const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    write(program.filePath("camdb.dat"), "Acme\tOne\tACME\tONE\t5\t20\t28\t112\t5.6\t0\t\n");
    write(user.filePath("camdb.dat"), "Zeta\tTwo\tZETA\tTWO\t4\t8\t24\t48\t6\t1\t\n");
    // The folder names are passed with their closing slash, which absolutePath() does not supply.
    const std::wstring p = QDir(program.path()).absolutePath().toStdWString() + L"/";
    const std::wstring u = QDir(user.path()).absolutePath().toStdWString() + L"/";
    struct Case {
        std::wstring programFolder, userFolder;
        size_t cameras;
    };
    // Each file holds one camera, so the count tells how many files were read: 2 for both, 1 for
    // one, 0 for none. An empty name and a folder that does not exist are both passed over.
    for (const Case& c : {Case{p, u, 2}, Case{p, L"", 1}, Case{L"", u, 1}, Case{L"", L"", 0},
                          Case{p + L"missing/", u, 1}}) {
        // The caller owns the database. It is created even when no file could be read, and is then
        // empty.
        std::unique_ptr<cbl::CamDB> db(cbl::startup::makeCameraDatabase(c.programFolder, c.userFolder));
        ASSERT_NE(db, nullptr);
        EXPECT_EQ(db->cameras.size(), c.cameras);
    }
}

TEST(Startup, DebugConsoleIsAHiddenChildWithItsForm)
{
    QWidget main;
    // This static text is read while the console is created and appears in its upper text box, so
    // it must be set first. It is cleared afterwards to keep it out of later consoles.
    DConsoleDialog::init = QStringLiteral("early line");
    DConsoleDialog* console = cbl::startup::createDebugConsole(&main);
    DConsoleDialog::init.clear();
    ASSERT_NE(console, nullptr);
    // With the parent on screen, a console found invisible below is hidden in its own right.
    main.show();
    QApplication::processEvents();
    EXPECT_EQ(console->parentWidget(), &main);
    EXPECT_FALSE(console->isVisible());
    EXPECT_EQ(console->objectName(), QStringLiteral("DConsoleDialog"));
    EXPECT_EQ(console->size(), QSize(435, 556));
    EXPECT_DOUBLE_EQ(console->windowOpacity(), 0.8);
    EXPECT_EQ(console->windowTitle(), QStringLiteral("DConsole"));

    auto* splitter = console->findChild<QSplitter*>("splitter");
    ASSERT_NE(splitter, nullptr);
    EXPECT_EQ(splitter->orientation(), Qt::Vertical);
    // An assertion, because the loop below dereferences four widgets by index.
    ASSERT_EQ(splitter->count(), 4);
    const char* order[] = {"text", "text2", "chartView", "comboBox"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(splitter->widget(i)->objectName(), QLatin1String(order[i])) << i;
    EXPECT_EQ(console->text->toPlainText(), QStringLiteral("early line"));
    EXPECT_EQ(console->text->minimumHeight(), 256);
    EXPECT_EQ(console->text->font().family(), QStringLiteral("Courier New"));
    // Colours belong to a palette group, so the active and disabled states are asked for
    // separately.
    EXPECT_EQ(console->text2->palette().color(QPalette::Active, QPalette::Text), QColor(0, 170, 0));
    EXPECT_EQ(console->text2->palette().color(QPalette::Active, QPalette::Base), QColor(0, 0, 0));
    EXPECT_EQ(console->text->palette().color(QPalette::Disabled, QPalette::Base), QColor(240, 240, 240));
    EXPECT_TRUE(console->text2->toPlainText().isEmpty());
    EXPECT_TRUE(console->chartView->hasMouseTracking());
    EXPECT_EQ(console->comboBox->minimumHeight(), 20);
    EXPECT_EQ(console->comboBox->maximumHeight(), 20);
    EXPECT_EQ(console->findChild<QPushButton*>("pushButton")->text(), QStringLiteral("PushButton"));
    EXPECT_EQ(console->findChild<QPushButton*>("clearButton")->text(), QStringLiteral("clear"));
}

// Sets or clears the display variables for its lifetime.
class DisplayVariables {
public:
    // Values are saved in the order of kNames, which the destructor relies on. Whether a variable
    // was set is kept apart from its value, because qgetenv gives an empty array both for an unset
    // and for an empty one.
    explicit DisplayVariables(bool none)
    {
        for (const char* name : kNames) {
            saved_.append(qgetenv(name));
            had_.append(qEnvironmentVariableIsSet(name));
            if (none)
                qunsetenv(name);
            else
                qputenv(name, ":0");
        }
    }
    // A variable that was unset is removed again, not left behind as an empty one.
    ~DisplayVariables()
    {
        for (int i = 0; i < 3; ++i) {
            if (had_[i])
                qputenv(kNames[i], saved_[i]);
            else
                qunsetenv(kNames[i]);
        }
    }

private:
    static constexpr const char* kNames[3] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    QList<QByteArray> saved_;
    QList<bool> had_;
};

TEST(Startup, OffscreenOnlyForCommandLineRunsWithoutADisplay)
{
    {
        DisplayVariables none(true);
        EXPECT_TRUE(cbl::startup::wantsOffscreen({"vexora", "-h"}));
        EXPECT_TRUE(cbl::startup::wantsOffscreen({"vexora", "-help"}));
        // The "-x" counts even after a file name, whereas "-h" in the same place does not, as the
        // last case of this block shows.
        EXPECT_TRUE(cbl::startup::wantsOffscreen({"vexora", "a.jpg", "-x"}));
        EXPECT_FALSE(cbl::startup::wantsOffscreen({"vexora"}));
        EXPECT_FALSE(cbl::startup::wantsOffscreen({"vexora", "a.jpg", "-h"}));
    }
    // The block above has ended, so the variables have their old values again when this object
    // saves them.
    DisplayVariables some(false);
    EXPECT_FALSE(cbl::startup::wantsOffscreen({"vexora", "-x"}));
}

// Counts the open-project requests it receives.
class Receiver : public VexoraQT {
public:
    int requests = 0;
    std::wstring path;
    int completions = 0;

protected:
    // Both events are counted and consumed, so the real window neither completes its start-up nor
    // opens a project. All others go on to the base class.
    bool event(QEvent* e) override
    {
        if (e->type() == cbl::events::startupComplete) {
            ++completions;
            return true;
        }
        if (e->type() == OpenProjectEvent::kType) {
            ++requests;
            // The cast relies on the type check just above.
            path = static_cast<OpenProjectEvent*>(e)->path;
            return true;
        }
        return VexoraQT::event(e);
    }
};

TEST(Startup, CompletionIsPostedOnceWhileStartupIsPending)
{
    Receiver window;
    ASSERT_TRUE(window.startupPending);
    cbl::startup::postStartupCompletion(window);
    EXPECT_EQ(window.completions, 0); // posted, not sent
    QApplication::processEvents();
    EXPECT_EQ(window.completions, 1);
}

TEST(Startup, FileOpenRequestGoesToTheMainWindow)
{
    QFileOpenEvent early(QStringLiteral("/p/a.pano"));
    EXPECT_TRUE(handleFileOpen(&early)); // accepted, dropped: no window yet
    // Empties the queue while there is no window, so that the count of one further down belongs to
    // the second request.
    QApplication::processEvents();

    Receiver window;
    // The handler finds the window and the splash through these globals, not through arguments.
    PanoMain = &window;
    QWidget splash;
    labDialog = &splash;
    splash.show();
    QFileOpenEvent request(QStringLiteral("/p/\u00E4.pano"));
    EXPECT_TRUE(handleFileOpen(&request));
    // Start-up is taken over and the splash hidden within the call itself, whereas the request
    // reaches the window through the event queue.
    EXPECT_FALSE(window.startupPending);
    EXPECT_FALSE(splash.isVisible());
    QApplication::processEvents();
    EXPECT_EQ(window.requests, 1);
    EXPECT_EQ(window.path, L"/p/\u00E4.pano");

    // Start-up was taken over: no completion event.
    cbl::startup::postStartupCompletion(window);
    QApplication::processEvents();
    EXPECT_EQ(window.completions, 0);

    QEvent other(QEvent::User);
    EXPECT_FALSE(handleFileOpen(&other));
    // Both globals point to objects local to this test and must not outlive them.
    labDialog = nullptr;
    PanoMain = nullptr;
}

} // namespace
