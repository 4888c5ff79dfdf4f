// The main window: the settings it reads when built and writes when closed, the instance lock
// and the clean-up of the first instance, its placement on the screens and its view toolbar.
#include "app/shell/host_callbacks.h"
#include "app/shell/mainwindow/main_window_settings.h"
#include "app/shell/startup.h"
#include "app/shell/translator.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/mainwindow/my_mdi_area.h"
#include "engine/document/editor_colors.h"
#include "app/views/preview_renderer.h"
#include "app/views/renderer_3d.h"
#include "app/views/thumbnail_renderer.h"
#include "engine/document/global_config.h"
#include "engine/imaging/color/color_management.h"
#include "engine/singlerow/overlap.h"
#include "tests/app/shell/docwindow/document_window_fixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLockFile>
#include <QMdiSubWindow>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

using cbl::globalConfig;

// Takes the main window through construction, use and close in folders made for each test. A test
// usually stores settings, calls build(), which reads them into process globals, changes
// something, calls close(), which writes them back, and then inspects the INI file. The fixture
// points the settings, home and temporary folders below one temporary root and resets the statics,
// so that neither the user's files nor an earlier test shows through. TempFiles adds leftovers and
// a second process that holds lock files, to check which instance may clean up. The remaining
// tests cover window placement, the dark palette and the toolbars.
class MainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        savedConfig = globalConfig;
        savedAppData = AppDataDir;
        savedOwnFiles = OwnFilesDir;
        savedLanguages = tTranslator::languageList;
        savedIndex = tTranslator::currentIndex;
        savedTmp = qgetenv("TMPDIR");
        savedInit = VexoraQT::initStreamImages;
        savedExe = ExeDir;
        savedUnattended = cbl::host::unattended();
        // A shown window loads the program's plug-ins and must never wait on a box.
        ExeDir = QString::fromUtf8(VX_BIN_DIR "/").toStdWString();
        cbl::host::setUnattended(true);
        // Gives language index 0 an entry to refer to when no translation list has been built in
        // this process.
        if (tTranslator::languageList.isEmpty())
            tTranslator::languageList = {{"", "Automatisch", "system"}};
        QApplication::setQuitOnLastWindowClosed(false);
        // Must follow the saving of globalConfig, because it also clears darkPalette there.
        resetStatics();
        for (const char* name : {"home", "config/Corbelle/Vexora3Zel", "tmp"})
            ASSERT_TRUE(QDir().mkpath(root.filePath(name)));
        // Set before any window exists, since the window makes its temporary folder while it is
        // being built.
        qputenv("TMPDIR", QFile::encodeName(root.filePath("tmp")));
        AppDataDir = (root.filePath("config/Corbelle/Vexora3Zel") + "/").toStdWString();
        OwnFilesDir = (root.filePath("home") + "/").toStdWString();
    }
    void TearDown() override
    {
        // Freed first, while the redirected folders are still in force, because the window removes
        // its own run folder and lock as it goes.
        window.reset();
        PanoMain = nullptr;
        // Comes before globalConfig is restored; afterwards it would overwrite the saved
        // darkPalette.
        resetStatics();
        globalConfig = savedConfig;
        AppDataDir = savedAppData;
        OwnFilesDir = savedOwnFiles;
        tTranslator::languageList = savedLanguages;
        tTranslator::currentIndex = savedIndex;
        qputenv("TMPDIR", savedTmp);
        VexoraQT::initStreamImages = savedInit;
        ExeDir = savedExe;
        cbl::host::setUnattended(savedUnattended);
    }

    // What a new process starts with, whatever an earlier test left.
    static void resetStatics()
    {
        // Most of these statics live outside globalConfig, so putting back savedConfig alone would
        // not undo a test's changes to them.
        cbl::ThumbnailRenderer::thumbSize = 196;
        cbl::Renderer3D::showImgNumber = false;
        cbl::PreviewRenderer::showHotspotsPermanently = false;
        cbl::ColorManagement::cmsEnabled = true;
        cbl::ColorManagement::displayTransformEnabled = true;
        // Index 0 is what Stitch/MinTileSize sets and index 1 what Stitch/Iterations sets; the
        // tests below rely on both positions.
        const int vals[6] = {16, 6, 66, 9, 2, 1};
        std::copy(vals, vals + 6, cbl::singlerow::Overlap::vals);
        cbl::mainWindowSettings::applyWorkingAreaProfile(1);
        globalConfig.darkPalette = false;
    }

    QString ini() const { return QString::fromStdWString(AppDataDir) + "Vexora.INIq"; }
    // Has to match the folder the window itself uses: one per effective user below TMPDIR, so user
    // id 1000 gives tmp/pano_temp-1000/.
    QString tempFolder() const { return root.filePath("tmp") + "/pano_temp-" + QString::number(::geteuid()) + "/"; }
    // How this process's own instance folder and its lock begin.
    static QString ownRunPrefix() { return "run-" + QString::number(QCoreApplication::applicationPid()) + "-"; }
    QByteArray iniBytes() const
    {
        // A missing file reads as empty, so comparing the bytes before and after also notices a
        // file that newly appears.
        QFile f(ini());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void store(const QString& key, const QVariant& value) const
    {
        // The QSettings object is local so that its destructor writes the value to disk before the
        // window reads the file.
        QSettings s(ini(), QSettings::IniFormat);
        s.setValue(key, value);
    }
    // A key that is not in the file gives an invalid QVariant, which the tests use to tell "not
    // written" from "written empty".
    QVariant stored(const QString& key) const { return QSettings(ini(), QSettings::IniFormat).value(key); }
    int storedKeyCount() const { return QSettings(ini(), QSettings::IniFormat).allKeys().size(); }

    // The reference holds until the next build() or destroy(), both of which free the window.
    VexoraQT& build()
    {
        // The panels look the main window up while it is built: never the one just freed.
        window.reset();
        PanoMain = nullptr;
        window = std::make_unique<VexoraQT>();
        PanoMain = window.get();
        return *window;
    }
    // For tests that look at what remains on disk once the window is gone. It is separate from
    // close(), after which the object still exists.
    void destroy()
    {
        window.reset();
        PanoMain = nullptr;
    }

    // Declared before window, so members are destroyed with the window first and the folder tree
    // last.
    QTemporaryDir root;
    std::unique_ptr<VexoraQT> window;
    std::wstring savedExe;
    bool savedUnattended = false;
    cbl::_CONFIG savedConfig;
    std::wstring savedAppData, savedOwnFiles;
    QList<tLanguage> savedLanguages;
    int savedIndex = 0;
    QByteArray savedTmp;
    // A hook that runs in the middle of reading the settings; one test replaces it to stop the
    // reading there.
    std::function<void(const std::wstring&)> savedInit;
};

TEST_F(MainWindow, FreshStartGivesEveryDefaultAndCloseWritesThemAll)
{
    VexoraQT& w = build();
    EXPECT_FALSE(QFileInfo::exists(ini())) << "reading made a file";
    EXPECT_FALSE(w.tempFolderFailed);
    EXPECT_TRUE(w.firstInstance);
    EXPECT_EQ(w.windowTitle(), "Vexora 3 Zel");
    EXPECT_TRUE(w.startupPending);
    EXPECT_FALSE(w.closing);
    EXPECT_EQ(w.documentCount, 0);
    EXPECT_EQ(strpmain18, L"Bilder in Ebenen speichern...");
    EXPECT_EQ(strpmain23, L"Multipage-TIFF (*.tif;*.tiff)|*.tif;*.tiff");
    EXPECT_EQ(w.rotateCursor.hotSpot(), QPoint(16, 16));
    EXPECT_FALSE(w.rightDownCursor.pixmap().isNull());

    const cbl::_CONFIG& c = globalConfig;
    const cbl::StitchSettings& s = c.stitch;
    EXPECT_EQ(cbl::ThumbnailRenderer::thumbSize, 196);
    EXPECT_EQ(cbl::EditorColors::current_profile, 1);
    EXPECT_EQ(cbl::EditorColors::editor_background, 0x444444u);
    EXPECT_EQ(s.backgroundColor, 0x444444);
    EXPECT_EQ(s.interpolation, 0);
    EXPECT_EQ(s.minOverlap, 10);
    EXPECT_EQ(s.maxOverlap, 85);
    EXPECT_EQ(s.proposedRenderSize, 250);
    EXPECT_EQ(s.fillGaps, 2);
    EXPECT_EQ(s.detection, 1);
    EXPECT_EQ(s.previewSize, 1000000);
    EXPECT_EQ(s.rawBrightness, 1.0f);
    EXPECT_EQ(s.rawOptionsSet, 1);
    EXPECT_EQ(s.optimizeModeF, 1);
    EXPECT_EQ(s.alignMinSize, 64);
    EXPECT_EQ(s.focalRefineMinSize, 128);
    EXPECT_EQ(s.defaultFocalLength, 40.0);
    EXPECT_EQ(s.defaultHorizonPos, 0.5);
    EXPECT_EQ(s.processId, QCoreApplication::applicationPid());
    EXPECT_EQ(c.loadProjDir, OwnFilesDir);
    EXPECT_EQ(c.maskSaveDir, OwnFilesDir);
    EXPECT_EQ(c.tempDir, QDir::homePath().toStdWString() + L"/");
    EXPECT_TRUE(c.useSystemTemp);
    // Its own folder inside the temporary folder.
    const QString own = QString::fromStdWString(c.tempPath);
    // The prefix holds this process's id; what follows it is left open, so only the beginning is
    // compared.
    EXPECT_TRUE(own.startsWith(tempFolder() + ownRunPrefix()))
        << own.toStdString();
    EXPECT_TRUE(own.endsWith('/'));
    EXPECT_TRUE(QFileInfo(own).isDir());
    EXPECT_EQ(c.zoomAfterLoad, 2);
    EXPECT_EQ(c.appletWinX, 1024);
    EXPECT_EQ(c.hotspotColor, 0xffa040);
    EXPECT_EQ(c.imageManagerWidth, 398);
    EXPECT_TRUE(c.showProjectDialog);
    // The array counts from 0 and the keys from 1: entry 0 is stored as Form/ProjectionLastUsed1.
    EXPECT_FALSE(c.projectionLastUsed[0].valid);
    EXPECT_TRUE(cbl::ColorManagement::cmsEnabled);
    EXPECT_TRUE(cbl::ColorManagement::displayTransformEnabled);
    const int vals[6] = {16, 6, 66, 9, 2, 1};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(cbl::singlerow::Overlap::vals[i], vals[i]) << i;

    // Values changed while running come back on the next start.
    cbl::ThumbnailRenderer::thumbSize = 300;
    globalConfig.stitch.minOverlap = 20;
    // A negative value, to show that the sign survives being written and read.
    globalConfig.stitch.optimizeModeR = -2;
    globalConfig.stitch.rawBrightness = 1.5f;
    // The umlaut checks that a path outside ASCII survives the INI file.
    globalConfig.importDir = L"/pictures/\u00e4/";
    cbl::mainWindowSettings::applyWorkingAreaProfile(2);
    cbl::ColorManagement::displayTransformEnabled = false;
    globalConfig.projectionLastUsed[1].valid = 1;
    globalConfig.projectionLastUsed[1].yaw = 12.5;
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(w.closing);
    // The total is fixed here and tied to writtenKeyCount() below, so a new setting means changing
    // both this number and the 113 of the next test.
    EXPECT_EQ(storedKeyCount(), 112);
    EXPECT_EQ(cbl::mainWindowSettings::writtenKeyCount() + 6, 112);
    // The old key is not created where the file did not already have it.
    EXPECT_FALSE(stored("Stitch/BicubicCrop").isValid());
    // Entry 0 was never made valid, so its key is written with an empty value instead of being
    // left out.
    EXPECT_EQ(stored("Form/ProjectionLastUsed1").toString(), "");
    EXPECT_EQ(stored("ColorManagement/displayCMSEnabled").toString(), "0");
    destroy();

    // Wipes what the first window left in memory, with a thumbnail size of 0 that no reading would
    // produce, so the values checked next can only come from the file.
    globalConfig.setDefaults();
    cbl::ThumbnailRenderer::thumbSize = 0;
    build();
    EXPECT_EQ(cbl::ThumbnailRenderer::thumbSize, 300);
    EXPECT_EQ(globalConfig.stitch.minOverlap, 20);
    EXPECT_EQ(globalConfig.stitch.optimizeModeR, -2);
    EXPECT_EQ(globalConfig.stitch.rawBrightness, 1.5f);
    EXPECT_EQ(globalConfig.importDir, L"/pictures/\u00e4/");
    EXPECT_EQ(cbl::EditorColors::current_profile, 2);
    EXPECT_EQ(globalConfig.stitch.backgroundColor, 0x000000);
    EXPECT_FALSE(cbl::ColorManagement::displayTransformEnabled);
    EXPECT_TRUE(globalConfig.projectionLastUsed[1].valid);
    EXPECT_DOUBLE_EQ(globalConfig.projectionLastUsed[1].yaw, 12.5);
    EXPECT_FALSE(globalConfig.projectionLastUsed[0].valid);
}

TEST_F(MainWindow, OldInterpolationKeySurvivesAClose)
{
    // With no Stitch/Interpolation in the file, the old flag decides and gives 1. Closing then
    // writes the new key beside the old one: 112 + 1 = 113 keys.
    store("Stitch/BicubicCrop", true);
    VexoraQT& w = build();
    EXPECT_EQ(globalConfig.stitch.interpolation, 1);
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(stored("Stitch/BicubicCrop").toBool());
    EXPECT_EQ(stored("Stitch/Interpolation").toInt(), 1);
    EXPECT_EQ(storedKeyCount(), 113);
}

TEST_F(MainWindow, StoredValuesAreBroughtIntoRange)
{
    using Check = std::function<bool()>;
    // Refers to the global itself, so each check sees the values of the window just built.
    const auto& s = globalConfig.stitch;
    struct Case {
        QVector<QPair<QString, QVariant>> values;
        Check check;
        const char* what;
    };
    // Some keys are pulled to the nearest limit: a thumbnail size of 10 becomes 32 and 1000
    // becomes 512. Others fall back to a fixed value: fill gaps 3 and -1 both become 0, a
    // brightness of 0 or below becomes 1.0. Text that is no number does not bring the default
    // back: "abc" for the minimum overlap ends at 5, not 10. Byte-sized settings keep the low byte
    // only, so 256 reads as off, 257 as on, and 255 as the signed value -1.
    const Case cases[] = {
        {{{"Form/WorkSpaceProfile", "7"}}, [] { return cbl::EditorColors::current_profile == 0 && cbl::EditorColors::editor_background == 0xffffff; }, "profile 7"},
        {{{"Form/WorkSpaceProfile", "-1"}}, [] { return cbl::EditorColors::current_profile == 0 && cbl::EditorColors::grid == 0xa0404040; }, "profile -1"},
        {{{"Stitch/Interpolation", "2"}}, [&] { return s.interpolation == 0; }, "interpolation 2"},
        {{{"Stitch/Interpolation", "13"}}, [&] { return s.interpolation == 1; }, "interpolation 13"},
        {{{"Stitch/Interpolation", "-5"}}, [&] { return s.interpolation == 1; }, "interpolation -5"},
        {{{"Stitch/Interpolation", "7"}, {"Stitch/BicubicCrop", "true"}}, [&] { return s.interpolation == 7; }, "interpolation over BicubicCrop"},
        {{{"Form/ThumbnailSize", "10"}}, [] { return cbl::ThumbnailRenderer::thumbSize == 32; }, "thumb 10"},
        {{{"Form/ThumbnailSize", "1000"}}, [] { return cbl::ThumbnailRenderer::thumbSize == 512; }, "thumb 1000"},
        {{{"Stitch/MinOverlap", "50"}}, [&] { return s.minOverlap == 40; }, "min overlap 50"},
        {{{"Stitch/MinOverlap", "abc"}}, [&] { return s.minOverlap == 5; }, "min overlap abc"},
        {{{"Stitch/MaxOverlap", "20"}}, [&] { return s.maxOverlap == 40; }, "max overlap 20"},
        {{{"Stitch/ProposedRenderSize", "20000"}}, [&] { return s.proposedRenderSize == 10000; }, "render size 20000"},
        {{{"Stitch/ProposedRenderSize", "10000"}}, [&] { return s.proposedRenderSize == 10000; }, "render size 10000"},
        {{{"Stitch/Detection", "9"}}, [&] { return s.detection == 3; }, "detection 9"},
        {{{"Stitch/FillGaps", "3"}}, [&] { return s.fillGaps == 0; }, "fill gaps 3"},
        {{{"Stitch/FillGaps", "-1"}}, [&] { return s.fillGaps == 0; }, "fill gaps -1"},
        {{{"Stitch/Iterations", "1"}}, [] { return cbl::singlerow::Overlap::vals[1] == 2; }, "iterations 1"},
        {{{"Stitch/MinTileSize", "99"}}, [] { return cbl::singlerow::Overlap::vals[0] == 32; }, "tile size 99"},
        {{{"ColorManagement/displayCMSEnabled", "256"}}, [] { return !cbl::ColorManagement::displayTransformEnabled; }, "display 256"},
        {{{"ColorManagement/displayCMSEnabled", "257"}}, [] { return cbl::ColorManagement::displayTransformEnabled; }, "display 257"},
        {{{"Raw/Brightness", "0"}}, [&] { return s.rawBrightness == 1.0f; }, "brightness 0"},
        {{{"Raw/Brightness", "-2.5"}}, [&] { return s.rawBrightness == 1.0f; }, "brightness -2.5"},
        {{{"Raw/Brightness", "0.25"}}, [&] { return s.rawBrightness == 0.25f; }, "brightness 0.25"},
        {{{"Images/PreviewSize", "5"}}, [&] { return s.previewSize == 200000; }, "preview size 5"},
        {{{"ImageManager/ThumbSize", "9"}}, [] { return globalConfig.imageManagerThumbSize == 2; }, "manager thumbs 9"},
        {{{"Stitch/optimizeModeR", "255"}}, [&] { return s.optimizeModeR == -1; }, "byte 255"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without a file, so that keys of the case before, such as BicubicCrop,
        // cannot influence it.
        QFile::remove(ini());
        for (const auto& v : c.values)
            store(v.first, v.second);
        build();
        EXPECT_TRUE(c.check());
        destroy();
    }
}

TEST_F(MainWindow, BrokenProjectionIsReadInvalidAndWrittenBackEmpty)
{
    // Keys 2 and 3 land in entries 1 and 2. The first value breaks off after something that is no
    // number; the second has numbers throughout but starts with 99. Both must be read as invalid
    // without disturbing the start.
    store("Form/ProjectionLastUsed2", "1;abc");
    store("Form/ProjectionLastUsed3", "99;1;2;3;4;5;1;100;100;0;");
    VexoraQT& w = build();
    EXPECT_FALSE(globalConfig.projectionLastUsed[1].valid);
    EXPECT_FALSE(globalConfig.projectionLastUsed[2].valid);
    EXPECT_TRUE(w.close());
    EXPECT_EQ(stored("Form/ProjectionLastUsed2").toString(), "");
    EXPECT_EQ(stored("Form/ProjectionLastUsed3").toString(), "");
}

// Made in the temporary folder before the window is built.
class TempFiles : public MainWindow {
protected:
    void SetUp() override
    {
        // The base fixture comes first, because tempFolder() lies below the root and TMPDIR it
        // prepares.
        MainWindow::SetUp();
        ASSERT_TRUE(QDir().mkpath(tempFolder() + "sub"));
        // mkpath leaves the mode to the umask; setting it here makes the folder owner-only
        // whatever the umask is.
        ASSERT_EQ(::chmod(QFile::encodeName(tempFolder()).constData(), 0700), 0);
        // The bmp and both jpg spellings are what the clean-up removes. The png and the file in
        // the subfolder must survive it.
        for (const char* name : {"a.bmp", "b.jpg", "C.JPG", "d.png", "sub/e.jpg"})
            touch(tempFolder() + name);
        outside = root.filePath("outside.jpg");
        touch(outside);
        // The clean-up may remove the link but must not follow it to the file outside.
        ASSERT_TRUE(QFile::link(outside, tempFolder() + "link.jpg"));
    }
    static void touch(const QString& path)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // What is in the temporary folder, but for this process's own instance folder and its lock.
    QStringList left() const
    {
        const QString own = ownRunPrefix();
        QStringList names;
        // QDir::System also lists entries such as broken links, which would otherwise be missed.
        for (const QString& name : QDir(tempFolder()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            if (!name.startsWith(own))
                names << name;
        // The sort is case-sensitive, so C.JPG comes before a.bmp in the expected lists.
        names.sort();
        return names;
    }
    QString lockFile() const { return tempFolder() + "instance.lock"; }

    // Another test process that holds the lock (by default instance.lock), and keeps it until
    // its input closes or quits at once without giving it up.
    void startHolder(QProcess& holder, const char* mode, const QString& lock = QString())
    {
        // The holder is this same test program, run with a filter for InstanceLockHolder.Hold; the
        // lock path and the mode travel in its environment.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VX_HOLD_LOCK", lock.isEmpty() ? lockFile() : lock);
        env.insert("VX_HOLD_LOCK_MODE", mode);
        holder.setProcessEnvironment(env);
        holder.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=InstanceLockHolder.Hold"});
        ASSERT_TRUE(holder.waitForStarted());
        QByteArray out;
        // The test framework prints lines of its own, so output is gathered until the word
        // appears. Without this wait the window could take the lock before the holder does. The
        // loop gives up after 30 seconds of silence or when the holder ends.
        while (!out.contains("locked") && holder.waitForReadyRead(30000))
            out += holder.readAll();
        ASSERT_TRUE(out.contains("locked")) << out.toStdString();
    }

    QString outside;
};

TEST_F(TempFiles, FirstInstanceClearsOnlyOldImagesOfItsOwnFolder)
{
    VexoraQT& w = build();
    EXPECT_TRUE(w.firstInstance);
    // The image link is gone with the images, and instance.lock is the one this window now holds.
    EXPECT_EQ(left(), QStringList({"d.png", "instance.lock", "sub"}));
    EXPECT_TRUE(QFileInfo::exists(tempFolder() + "sub/e.jpg"));
    EXPECT_TRUE(QFileInfo::exists(outside));
    destroy();
    EXPECT_FALSE(QFileInfo::exists(lockFile()));
}

TEST_F(TempFiles, RunningInstanceKeepsItsFilesHoweverOldItsLock)
{
    QProcess holder;
    startHolder(holder, "wait");
    // By default QLockFile treats a lock older than 30 seconds as stale. An hour shows that age
    // alone must not cost a running instance its lock.
    const struct timeval hourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimes(QFile::encodeName(lockFile()).constData(), hourAgo), 0);
    VexoraQT& w = build();
    EXPECT_FALSE(w.firstInstance);
    EXPECT_EQ(left(), QStringList({"C.JPG", "a.bmp", "b.jpg", "d.png", "instance.lock", "link.jpg", "sub"}));
    destroy();
    EXPECT_TRUE(QFileInfo::exists(lockFile())) << "the other instance's lock was released";
    // Ends the holder's standard input, which is its signal to stop and release the lock.
    holder.closeWriteChannel();
    EXPECT_TRUE(holder.waitForFinished(30000));
}

TEST_F(TempFiles, ALockLeftByAnEndedProcessIsTakenOver)
{
    QProcess holder;
    startHolder(holder, "exit");
    // Waits until the process has really ended, since a lock whose owner still runs would not be
    // taken over.
    ASSERT_TRUE(holder.waitForFinished(30000));
    ASSERT_TRUE(QFileInfo::exists(lockFile()));
    VexoraQT& w = build();
    EXPECT_TRUE(w.firstInstance);
    EXPECT_EQ(left(), QStringList({"d.png", "instance.lock", "sub"}));
    destroy();
    EXPECT_FALSE(QFileInfo::exists(lockFile()));
}

// Another instance's folder stays while its lock is held, whether that instance came first
// or not; the folder of one that ended goes with its lock. The window's own folder goes when
// the window does.
TEST_F(TempFiles, AnInstanceFolderGoesOnlyWhenItsInstanceHasEnded)
{
    // Named like run folders, each with a lock of the same name plus ".lock" beside it. The
    // numbers are not the holders' process ids; the lock decides whether the instance still lives.
    const QString live = tempFolder() + "run-1-0";
    const QString ended = tempFolder() + "run-2-0";
    ASSERT_TRUE(QDir().mkpath(live) && QDir().mkpath(ended));
    touch(live + "/pan_oi_0.bmp");
    touch(ended + "/pan_oi_0.bmp");
    QProcess holder;
    startHolder(holder, "wait", live + ".lock");
    QProcess gone;
    startHolder(gone, "exit", ended + ".lock");
    ASSERT_TRUE(gone.waitForFinished(30000));
    VexoraQT& w = build();
    EXPECT_TRUE(w.firstInstance);
    EXPECT_TRUE(QFileInfo::exists(live + "/pan_oi_0.bmp"));
    EXPECT_FALSE(QFileInfo::exists(ended));
    EXPECT_FALSE(QFileInfo::exists(ended + ".lock"));
    // tempPath ends with a slash, so the file name is appended directly. The file makes the folder
    // non-empty, so removing it has to include its contents.
    const QString own = QString::fromStdWString(globalConfig.tempPath);
    touch(own + "pan_oi_0.bmp");
    destroy();
    EXPECT_FALSE(QFileInfo::exists(own));
    // instance.lock went with the window, while the folder and the lock of the live instance stay.
    EXPECT_EQ(left(), QStringList({"d.png", "run-1-0", "run-1-0.lock", "sub"}));
    holder.closeWriteChannel();
    EXPECT_TRUE(holder.waitForFinished(30000));
}

// Not a test of its own: the lock holder that the tests above start as a second process.
TEST(InstanceLockHolder, Hold)
{
    const QString path = qEnvironmentVariable("VX_HOLD_LOCK");
    // In an ordinary run of all tests the variable is unset and this one is skipped instead of
    // waiting for input.
    if (path.isEmpty()) {
        GTEST_SKIP() << "only run as the other instance of the lock tests";
    }
    QLockFile lock(path);
    ASSERT_TRUE(lock.tryLock(0));
    std::fputs("locked\n", stdout);
    // Output to a pipe is buffered and _exit does not flush it, so without this the parent would
    // never see the word.
    std::fflush(stdout);
    if (qEnvironmentVariable("VX_HOLD_LOCK_MODE") == "exit")
        ::_exit(0); // ends without giving the lock up, as a crash would
    char c;
    // Blocks until the parent closes the pipe or ends; then read returns 0 and the QLockFile
    // destructor removes the lock file.
    while (::read(0, &c, 1) > 0) {
    }
}

TEST_F(MainWindow, ReadingStoppedEarlyWritesOnlyTheKeysRead)
{
    // One key that is read before the hook runs and two that come after it.
    store("Form/ThumbnailSize", "100");
    store("ColorManagement/cmsEnabled", "false");
    store("Stitch/MinTileSize", "20");
    // The exception ends the reading midway, yet the window must still be built.
    VexoraQT::initStreamImages = [](const std::wstring&) { throw std::bad_alloc(); };
    VexoraQT& w = build();
    EXPECT_TRUE(w.settingsRead().contains("Stitch/useOrientationMetadata"));
    EXPECT_FALSE(w.settingsRead().contains("ColorManagement/cmsEnabled"));
    // Still the 16 from resetStatics, because the stored 20 was never reached.
    EXPECT_EQ(cbl::singlerow::Overlap::vals[0], 16);
    cbl::ThumbnailRenderer::thumbSize = 120;
    EXPECT_TRUE(w.close());
    EXPECT_EQ(stored("Form/ThumbnailSize").toInt(), 120);
    // The unread keys keep their stored text, so a start that broke off cannot replace them with
    // defaults. Stitch/Iterations was not in the file and must not be added either.
    EXPECT_EQ(stored("ColorManagement/cmsEnabled").toString(), "false");
    EXPECT_EQ(stored("Stitch/MinTileSize").toString(), "20");
    EXPECT_FALSE(stored("Stitch/Iterations").isValid());
}

TEST_F(MainWindow, AnUnwritableSettingsFolderIsReportedOnce)
{
    const QString blocker = root.filePath("blocker");
    {
        QFile f(blocker);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    VexoraQT& w = build();
    // Changed only after the window is built, so that reading works normally and just the writing
    // on close fails.
    AppDataDir = (blocker + "/Vexora3Zel/").toStdWString(); // below a plain file: fails even for root
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(w.close());
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("blocker/Vexora3Zel/Vexora.INIq"), std::string::npos) << err;
    // The first line break is also the last character, so exactly one line was printed.
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
}

// A document window that may refuse to close; it notes its number when asked.
// Reaches the document-window fixture's image maker.
struct Images : DocumentWindowTest {
    using DocumentWindowTest::addImage;
};

class Document : public QWidget {
public:
    Document(int number, bool refuse, QVector<int>& asked) : number(number), refuse(refuse), asked(asked) {}

protected:
    void closeEvent(QCloseEvent* event) override
    {
        asked << number;
        // A close event is accepted unless told otherwise, so doing nothing here lets the window
        // close.
        if (refuse)
            event->ignore();
    }

private:
    int number;
    bool refuse;
    // Held by reference: the vector must still exist whenever a close can reach this window.
    QVector<int>& asked;
};

TEST_F(MainWindow, ADocumentThatRefusesKeepsTheWindowOpenAndTheFileUnchanged)
{
    store("Form/ThumbnailSize", "250");
    VexoraQT& w = build();
    QVector<int> asked;
    w.mdiArea->addSubWindow(new Document(1, true, asked));
    w.mdiArea->addSubWindow(new Document(2, false, asked));
    const QByteArray before = iniBytes();
    // Document 2 agrees and document 1 refuses. One refusal is enough to make close() fail, and it
    // has to be known before any setting is written.
    EXPECT_FALSE(w.close());
    EXPECT_EQ(asked, QVector<int>({2, 1})); // the last created first, and both
    EXPECT_FALSE(w.closing);
    EXPECT_EQ(iniBytes(), before);
}

TEST_F(MainWindow, CloseStoresPlacementAndLanguage)
{
    tTranslator::languageList = {{"", "Automatisch", "system"}, {"vexora_de.qm", "Deutsch", "de-DE"}};
    // Beyond the two entries of the list. Closing falls back to index 0 and stores that entry's
    // locale, "system".
    tTranslator::currentIndex = 9;
    VexoraQT& w = build();
    // Both coordinates are negative and are stored as 0, while the size is stored unchanged.
    w.move(-40, -25);
    w.resize(700, 500);
    EXPECT_TRUE(w.close());
    EXPECT_EQ(stored("Form/Left").toInt(), 0);
    EXPECT_EQ(stored("Form/Top").toInt(), 0);
    EXPECT_EQ(stored("Form/Width").toInt(), 700);
    EXPECT_EQ(stored("Form/Height").toInt(), 500);
    EXPECT_FALSE(stored("Form/InitMax").toBool());
    EXPECT_EQ(stored("Form/LanguageLocale").toString(), "system");
    EXPECT_EQ(tTranslator::currentIndex, 0);

    tTranslator::currentIndex = 1;
    VexoraQT& m = build();
    m.show(); // the first show places the window where it was closed (not maximised)
    m.showMaximized();
    QApplication::processEvents();
    ASSERT_TRUE(m.isMaximized());
    // Taken before closing; a maximised window stores its current client size along with the
    // InitMax flag.
    const QSize client = m.geometry().size();
    EXPECT_TRUE(m.close());
    EXPECT_TRUE(stored("Form/InitMax").toBool());
    EXPECT_EQ(stored("Form/Width").toInt(), client.width());
    EXPECT_EQ(stored("Form/Height").toInt(), client.height());
    EXPECT_EQ(stored("Form/LanguageLocale").toString(), "de-DE");
}

TEST(MainWindowPlacement, SavedRectangleMustLieOnTheScreens)
{
    // The second screen continues to the right of the first, from x = 1920.
    const QRect hd(0, 0, 1920, 1080), second(1920, 0, 1280, 1024);
    struct Case {
        QVector<QRect> screens;
        QRect saved;
        QRect expected;
        int screen;
        const char* what;
    };
    // The default leaves a tenth of the screen at the left and top and takes seven tenths of its
    // size: 1920 gives 192 and 1344, 1080 gives 108 and 756.
    const QRect hdDefault(192, 108, 1344, 756);
    // Both the top left corner and the centre must lie on a screen, and the centre picks the
    // screen. Left 1800 with width 800 has its centre at 2200, off a single 1920 screen, so the
    // default is used. Left -300 has its centre at 100, but the corner is off. With two screens,
    // left 1500 and width 1000 put the centre at 2000, on screen 1, although the corner is on
    // screen 0.
    const Case cases[] = {
        {{hd}, QRect(100, 50, 800, 600), QRect(100, 50, 800, 600), 0, "on the screen"},
        {{hd}, QRect(1800, 100, 800, 600), hdDefault, 0, "corner on, centre off"},
        {{hd}, QRect(-300, 100, 800, 600), hdDefault, 0, "corner off"},
        {{hd, second}, QRect(2000, 100, 800, 600), QRect(2000, 100, 800, 600), 1, "on the second screen"},
        {{hd, second}, QRect(1500, 100, 1000, 600), QRect(1500, 100, 1000, 600), 1, "centre on the second"},
        {{}, QRect(100, 50, 800, 600), QRect(0, 0, 1024, 720), 0, "no screen"},
        {{QRect(0, 0, 0, 0)}, QRect(0, 0, 10, 10), QRect(0, 0, 1024, 720), 0, "empty screen"},
    };
    EXPECT_EQ(VexoraQT::defaultWindowRect({hd}), hdDefault);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MainWindowPlacement p = VexoraQT::placeWindow(c.screens, c.saved);
        EXPECT_EQ(QRect(p.left, p.top, p.width, p.height), c.expected);
        EXPECT_EQ(p.screenIndex, c.screen);
    }
}

TEST_F(MainWindow, SavedPlacementIsReadBack)
{
    int l, t, wd, h, screen;
    bool max;
    // No settings file exists yet, so this gives the default rectangle of the primary screen and a
    // maximised window.
    VexoraQT::mainWindowPositionFromInI(l, t, wd, h, max, screen);
    const QRect d = VexoraQT::defaultWindowRect({QGuiApplication::primaryScreen()->geometry()});
    EXPECT_EQ(QRect(l, t, wd, h), d);
    EXPECT_TRUE(max);
    store("Form/Left", 10);
    store("Form/Top", 20);
    store("Form/Width", 300);
    store("Form/Height", 200);
    store("Form/InitMax", false);
    VexoraQT::mainWindowPositionFromInI(l, t, wd, h, max, screen);
    EXPECT_EQ(QRect(l, t, wd, h), QRect(10, 20, 300, 200));
    EXPECT_FALSE(max);
    EXPECT_EQ(screen, 0);
}

TEST_F(MainWindow, DarkPaletteInvertsTheManagerIconOnce)
{
    const QPalette saved = QApplication::palette();
    QPalette dark = saved;
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    QApplication::setPalette(dark);
    VexoraQT& w = build();
    // The palette belongs to the whole application and is only needed while the window is built.
    // It is put back before the first assertion that could leave the test early.
    QApplication::setPalette(saved);
    EXPECT_TRUE(globalConfig.darkPalette);
    QAction* action = w.ui.actionImgManage2;
    EXPECT_TRUE(action->property("dark").toBool());
    const QImage original(":/icons/icons/VexoIcons/png/manager_3.png");
    ASSERT_FALSE(original.isNull());
    auto pixel = [&] { return action->icon().pixmap(16, 16).toImage().pixel(8, 3); };
    const QRgb o = original.pixel(8, 3);
    // Each colour channel becomes 255 minus itself, so 40 turns into 215, and the transparency is
    // kept.
    const QRgb inverted = qRgba(255 - qRed(o), 255 - qGreen(o), 255 - qBlue(o), qAlpha(o));
    EXPECT_EQ(pixel(), inverted);
    for (int i = 0; i < 2; ++i) {
        QEvent change(QEvent::StyleChange);
        // sendEvent delivers at once, so the window has handled the change before the pixel is
        // read again.
        QApplication::sendEvent(&w, &change);
    }
    EXPECT_EQ(pixel(), inverted);
    EXPECT_TRUE(action->property("dark").toBool());
}

TEST_F(MainWindow, ViewToolbarHasAZoomAndAThumbnailFace)
{
    VexoraQT& w = build();
    auto zoomShown = [&] {
        // These are actions, whose visibility does not depend on the window being shown, so the
        // test needs no show().
        return w.viewComboAction->isVisible() && w.ui.actionZoomIn->isVisible() && w.ui.actionZoomOut->isVisible()
               && w.ui.actionZoomOriginal->isVisible() && w.ui.actionOverview->isVisible();
    };
    EXPECT_TRUE(zoomShown());
    EXPECT_FALSE(w.viewSliderAction->isVisible());
    EXPECT_EQ(w.viewComboBox->count(), 21);
    EXPECT_EQ(w.viewComboBox->itemText(14), "1:1");

    // Changed after the window was built, so the toolbar has to fetch the current values when it
    // switches faces.
    cbl::ThumbnailRenderer::thumbSize = 300;
    cbl::Renderer3D::showImgNumber = true;
    cbl::PreviewRenderer::showHotspotsPermanently = false;
    int moves = 0;
    QObject::connect(w.viewSlider, &QSlider::valueChanged, [&] {
        ++moves;
        // Setting the slider from code emits valueChanged just as a user's drag does. The flag is
        // up during that signal and down again afterwards, which lets a handler tell the two
        // apart.
        EXPECT_TRUE(VexoraQT::lockViewSlider);
    });
    w.updateViewToolbar(true);
    EXPECT_EQ(moves, 1);
    EXPECT_FALSE(VexoraQT::lockViewSlider);
    EXPECT_EQ(w.viewSlider->value(), 300);
    EXPECT_TRUE(w.viewSliderAction->isVisible());
    EXPECT_FALSE(w.viewComboAction->isVisible() || w.ui.actionZoomIn->isVisible() || w.ui.actionOverview->isVisible());
    EXPECT_TRUE(w.ui.actionShowImgNumbers->isChecked());
    EXPECT_FALSE(w.ui.actionShowHotspots->isChecked());
    EXPECT_EQ(w.viewLabel->text(), QString::fromUtf8("Größe Miniaturbilder: "));

    w.updateViewToolbar(false);
    EXPECT_TRUE(zoomShown());
    EXPECT_FALSE(w.viewSliderAction->isVisible());
    EXPECT_EQ(w.viewLabel->text(), "Ansicht: ");
    cbl::Renderer3D::showImgNumber = false;
}

TEST_F(MainWindow, ToolboxLocksTheToolbarsOfTheActiveDocument)
{
    VexoraQT& w = build();
    auto* doc = new MDIChildWin(nullptr, L"Projekt", 0);
    for (int i = 0; i < 2; ++i)
        Images::addImage(doc->project->document, 40, 30, 40 * i);
    doc->project->status.stitchState = 1;
    w.mdiArea->addSubWindow(doc);
    w.show();
    doc->show();
    w.mdiArea->setActiveSubWindow(doc);
    // The toolbars follow the active document, so the checks below mean nothing unless the
    // activation took effect.
    ASSERT_EQ(w.mdiArea->activeSubWindow(), doc);
    w.DisableAll();
    EXPECT_FALSE(w.ui.actionZoomIn->isEnabled());
    EXPECT_FALSE(w.ui.actionImgManage2->isEnabled());
    EXPECT_FALSE(w.stitchTBAction->isEnabled());
    // The task box is the one checked control that stays usable while the others are locked.
    EXPECT_TRUE(w.taskComboBox->isEnabled());
    w.EnableAll();
    EXPECT_TRUE(w.ui.actionZoomIn->isEnabled());
    EXPECT_TRUE(w.stitchTBAction->isEnabled());
    EXPECT_EQ(w.stitchTBAction->menu(), w.stitchPopup); // a single-row panorama offers the 360° alignment
}

} // namespace
