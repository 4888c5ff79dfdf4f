// Start-up pieces: plug-in search folders, the offscreen choice and the file-open request.
#include "app/shell/pano_application.h"
#include "app/shell/startup.h"
#include "app/shell/vexoraqt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileOpenEvent>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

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

// Sets or clears the display variables for its lifetime.
class DisplayVariables {
public:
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
        EXPECT_TRUE(cbl::startup::wantsOffscreen({"vexora", "a.jpg", "-x"}));
        EXPECT_FALSE(cbl::startup::wantsOffscreen({"vexora"}));
        EXPECT_FALSE(cbl::startup::wantsOffscreen({"vexora", "a.jpg", "-h"}));
    }
    DisplayVariables some(false);
    EXPECT_FALSE(cbl::startup::wantsOffscreen({"vexora", "-x"}));
}

// Counts the open-project requests it receives.
class Receiver : public VexoraQT {
public:
    int requests = 0;
    std::wstring path;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == OpenProjectEvent::kType) {
            ++requests;
            path = static_cast<OpenProjectEvent*>(e)->path;
            return true;
        }
        return VexoraQT::event(e);
    }
};

TEST(Startup, FileOpenRequestGoesToTheMainWindow)
{
    QFileOpenEvent early(QStringLiteral("/p/a.pano"));
    EXPECT_TRUE(handleFileOpen(&early)); // accepted, dropped: no window yet
    QApplication::processEvents();

    Receiver window;
    PanoMain = &window;
    QWidget splash;
    labDialog = &splash;
    splash.show();
    QFileOpenEvent request(QStringLiteral("/p/\u00E4.pano"));
    EXPECT_TRUE(handleFileOpen(&request));
    EXPECT_FALSE(window.startupPending);
    EXPECT_FALSE(splash.isVisible());
    QApplication::processEvents();
    EXPECT_EQ(window.requests, 1);
    EXPECT_EQ(window.path, L"/p/\u00E4.pano");

    QEvent other(QEvent::User);
    EXPECT_FALSE(handleFileOpen(&other));
    labDialog = nullptr;
    PanoMain = nullptr;
}

} // namespace
