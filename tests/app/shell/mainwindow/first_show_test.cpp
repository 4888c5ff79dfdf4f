// The main window's first show: the format plug-ins registered from the program folder's
// "io" files, the required formats, the effects menu, and that a later show loads nothing.
#include "app/shell/format_plugins.h"
#include "app/shell/host_callbacks.h"
#include "app/shell/docwindow/overview_thumb.h"
#include "app/shell/startup.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "engine/document/editing/effects_host.h"
#include "engine/document/global_config.h"
#include "engine/document/image_saving.h"
#include "engine/imaging/formats/image_formats.h"
#include "tests/support/recording_effects_plugin/recording_effects.h"
#include "tests/support/recording_format_plugin/recording_plugin.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QMenu>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// Root of the built files: the recording plug-ins, the program's own plug-ins in "io" and the
// program itself are all taken from here.
const QString kBin = QStringLiteral(VX_BIN_DIR);

// Deletes the global hosts a first show leaves behind. The pointers are set to null as well, so a
// second call does nothing and a test can read a null pointer as "not created by this show".
void dropHosts()
{
    delete Saving;
    Saving = nullptr;
    delete Formats;
    Formats = nullptr;
    delete FX;
    FX = nullptr;
}

// A program folder of its own: "io" with two separate copies of the recording format plug-in
// (each keeps its own answers) and, when asked, the recording effects plug-in.
class FirstShow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // The globals changed by the tests are saved before anything is replaced, so TearDown can
        // put them back for other tests in the same process.
        savedExe = ExeDir;
        savedUnattended = cbl::host::unattended();
        savedRectSave = cbl::globalConfig.rectSaveFormat;
        cbl::host::setUnattended(true);
        // A test's window is often the only one, and hiding or destroying it would otherwise let
        // Qt end the application in the middle of the run.
        QApplication::setQuitOnLastWindowClosed(false);
        // A host left by an earlier test would hide whether this test's show creates one, so each
        // test starts with none.
        dropHosts();
        ASSERT_TRUE(QDir().mkpath(folder.filePath("io")));
        // The path ends in a slash, as it does in the later test that points ExeDir at the built
        // files.
        ExeDir = (folder.path() + "/").toStdWString();
    }
    void TearDown() override
    {
        // The hosts go first, while the plug-in libraries and the folder still exist, since the
        // fixture's members are destroyed after TearDown.
        dropHosts();
        ExeDir = savedExe;
        cbl::host::setUnattended(savedUnattended);
        cbl::globalConfig.rectSaveFormat = savedRectSave;
    }

    // Entries 1 and 2 of the copy answer these names (the host stops at the missing third).
    void recordingFile(const char* name, const std::string& first, const std::string& second)
    {
        const QString path = folder.filePath(QStringLiteral("io/") + name);
        // A real copy and not a link: two links would lead the loader to the same file and thus to
        // one shared state, while each copy keeps its own names and calls.
        ASSERT_TRUE(QFile::copy(kBin + "/testplugins/recording_124.fmx", path));
        auto lib = std::make_unique<QLibrary>(path);
        // Resolving the symbol also loads the library. The function behind it gives the test
        // access to the recorded state inside this copy.
        auto control = reinterpret_cast<vxtest::recording::ControlFn>(lib->resolve("recordingFormatControl"));
        ASSERT_NE(control, nullptr) << lib->errorString().toStdString();
        vxtest::recording::State* s = control();
        // Clears what an earlier use may have left before the names are set. The other way round
        // the names would be lost again.
        s->reset();
        s->entries[0].name = first;
        s->entries[1].name = second;
        libraries.push_back(std::move(lib)); // stays loaded: the host opens the same file
    }
    // A copy of the six-entry variant answering these names, in order.
    void recordingFile(const char* name, const std::vector<std::string>& names)
    {
        const QString path = folder.filePath(QStringLiteral("io/") + name);
        ASSERT_TRUE(QFile::copy(kBin + "/testplugins/recording_123456.fmx", path));
        auto lib = std::make_unique<QLibrary>(path);
        auto control = reinterpret_cast<vxtest::recording::ControlFn>(lib->resolve("recordingFormatControl"));
        ASSERT_NE(control, nullptr) << lib->errorString().toStdString();
        vxtest::recording::State* s = control();
        s->reset();
        // Names after the sixth are ignored, as the library has six entries. With fewer names the
        // remaining entries keep what reset gave them.
        for (size_t i = 0; i < names.size() && i < 6; ++i)
            s->entries[i].name = names[i];
        libraries.push_back(std::move(lib));
    }
    // One of the program's own plug-in files under the given name.
    bool realFile(const char* name, const char* source)
    {
        const QString real = kBin + "/io/" + source;
        // A link is enough here because these files have no answers to set. False means that the
        // file is not built or could not be linked, and the callers then skip the test.
        return QFile::exists(real) && QFile::link(real, folder.filePath(QStringLiteral("io/") + name));
    }
    // The program's standard formats, then a RAW file of two recorded entries.
    bool standardThenRecordedRaw(const std::string& first = "RAW Camera File")
    {
        if (!realFile("stdformats.fmx", "stdformats.fmx"))
            return false;
        // The recorded file brings exactly two formats and is registered after the standard one,
        // so its entries are the last two in the list.
        recordingFile("rawformats.fmx", first, "Recorded");
        return true;
    }
    // variant: "" the two-entry library, else the one built with those entry numbers.
    vxtest::effects::State* effectsFile(const QString& variant = QString())
    {
        // The effects library lies in the program folder itself, not in "io", and has the same
        // name there whichever variant was copied.
        const QString path = folder.filePath("libfilters.so.1");
        const QString source = variant.isEmpty() ? QStringLiteral("libfilters.so.1") : "libfilters_" + variant + ".so.1";
        // This function returns a value, and the ASSERT macros of GoogleTest need a void function.
        // It therefore uses EXPECT and hands back null, which the callers that need the state
        // check.
        EXPECT_TRUE(QFile::copy(kBin + "/testfilters/" + source, path));
        auto lib = std::make_unique<QLibrary>(path);
        auto control = reinterpret_cast<vxtest::effects::ControlFn>(lib->resolve("recordingEffectsControl"));
        EXPECT_NE(control, nullptr) << lib->errorString().toStdString();
        if (!control)
            return nullptr;
        vxtest::effects::State* s = control();
        s->reset();
        libraries.push_back(std::move(lib));
        return s;
    }
    // The list includes separators, among them the one the form brings along, so an empty effects
    // list has size 1.
    static QList<QAction*> effectActions(VexoraQT& w) { return w.ui.menuOptimize->actions(); }

    QTemporaryDir folder;
    // Declared after the folder and so destroyed before it. Destroying a QLibrary does not unload
    // the module, so a plug-in path stays the same module for the rest of the process.
    std::vector<std::unique_ptr<QLibrary>> libraries;
    std::wstring savedExe;
    bool savedUnattended = false;
    int savedRectSave = 0;
};

TEST_F(FirstShow, TheRawFileFollowsTheStandardOne)
{
    if (!standardThenRecordedRaw()) {
        GTEST_SKIP() << "the format plug-ins are not built";
    }
    effectsFile();
    // Loading may change the working folder, but after the show it must be the one from before.
    const QString workingFolder = QDir::currentPath();
    VexoraQT w;
    w.show();
    EXPECT_EQ(w.startStatus, 0);
    ASSERT_NE(Formats, nullptr);
    ASSERT_GE(Formats->formatCount, 3);
    // The number of formats in the standard file, which is also the first id of the RAW file. With
    // 8 formats in all this is 6: ids 0 to 5 are standard, 6 and 7 are recorded.
    const int standard = Formats->formatCount - 2;
    EXPECT_EQ(Formats->rawId, standard); // the recorded file's first entry
    for (int id : {Formats->tiffId, Formats->bigTiffId, Formats->pngId, Formats->psdId, Formats->jpegId,
                   Formats->psbId}) {
        EXPECT_GE(id, 0);
        // Not just found, but found in the standard file, since ids from this value on belong to
        // the recorded one.
        EXPECT_LT(id, standard);
    }
    EXPECT_EQ(cbl::globalConfig.rectSaveFormat, Formats->jpegId);
    ASSERT_NE(Saving, nullptr);
    EXPECT_TRUE(Saving->saveFilter.contains("JPEG")) << Saving->saveFilter.toStdString();
    EXPECT_EQ(QDir::currentPath(), workingFolder);
    // The overview thumbnail has its picture (the bare background) before the first paint.
    ASSERT_NE(w.overviewThumb, nullptr);
    // The buffer must already have the widget's size although nothing has been painted, and a
    // thumbWidth of 0 says that no panorama is drawn in it yet.
    EXPECT_EQ(w.overviewThumb->buffer.size(), w.overviewThumb->size());
    EXPECT_EQ(w.overviewThumb->thumbWidth, 0);
}

// Each case in a fresh fixture: a plug-in file's path, once loaded, stays that module.
void expectStopsFor(const std::string& missing)
{
    // The capture covers construction and show, because the message is written during the show. It
    // is ended before the checks so that their own output is not swallowed.
    testing::internal::CaptureStderr();
    VexoraQT w;
    w.show();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(w.startStatus, 2);
    EXPECT_EQ(w.missingFormat, missing);
    EXPECT_NE(err.find("Required image format missing: " + missing), std::string::npos) << err;
    EXPECT_EQ(Formats, nullptr);
    EXPECT_EQ(FX, nullptr); // nothing after the formats runs
}

TEST_F(FirstShow, NoBigTiffStopsTheStart)
{
    // TIFF and PNG in the standard file; the program's RAW file lacks the rest.
    recordingFile("stdformats.fmx", "Tagged Image File Format (TIFF)", "Portable Network Graphics (PNG)");
    if (!realFile("rawformats.fmx", "rawformats.fmx")) {
        GTEST_SKIP() << "the format plug-ins are not built";
    }
    // The effects library is present on purpose. The null check in expectStopsFor then shows that
    // the start stopped before the effects, not that there was nothing to load.
    effectsFile();
    expectStopsFor("BigTIFF");
}

TEST_F(FirstShow, NoRawFormatStopsTheStart)
{
    // The RAW file itself loads and has two entries, but none answers with the required name, so
    // it is the name that counts and not the presence of the file.
    if (!standardThenRecordedRaw("Not a camera format")) {
        GTEST_SKIP() << "the format plug-ins are not built";
    }
    effectsFile();
    expectStopsFor("RAW Camera File");
}

TEST_F(FirstShow, NoFormatFilesNameTheStandardOne)
{
    testing::internal::CaptureStderr();
    VexoraQT w;
    // The "io" folder exists but is empty. The message must then name the file to look for, not
    // merely a format.
    w.show();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(w.startStatus, 2);
    EXPECT_NE(err.find("Required image format missing:"), std::string::npos) << err;
    EXPECT_NE(err.find("stdformats.fmx"), std::string::npos) << err;
}

TEST_F(FirstShow, EffectsGetMenuActionsOnceAndTheirIds)
{
    if (!standardThenRecordedRaw()) {
        GTEST_SKIP() << "the format plug-ins are not built";
    }
    vxtest::effects::State* effects = effectsFile();
    ASSERT_NE(effects, nullptr);
    // A name with an umlaut, so the test also covers the conversion from the library's 32-bit
    // characters to the menu text.
    effects->entries[0].name = U"Schärfen";
    effects->entries[1].name = U"Entrauschen";
    const QString workingFolder = QDir::currentPath();
    VexoraQT w;
    w.show();
    ASSERT_NE(FX, nullptr);
    QList<QAction*> actions = effectActions(w);
    // The form's separator, the two effects, the separator after the second.
    ASSERT_EQ(actions.size(), 4);
    EXPECT_TRUE(actions[0]->isSeparator());
    EXPECT_EQ(actions[1]->text(), QString::fromUtf8("Schärfen"));
    // Menu ids count up from 1801 in the order of the entries, so the first effect has 1801 and
    // the second 1802.
    EXPECT_EQ(actions[1]->data().toInt(), 1801);
    EXPECT_EQ(actions[2]->text(), QStringLiteral("Entrauschen"));
    EXPECT_EQ(actions[2]->data().toInt(), 1802);
    EXPECT_TRUE(actions[3]->isSeparator());
    // The lookup goes from the number an effect gives itself to its menu id. The first entry calls
    // itself 13 and the second 12, so the result follows the entry order and not the size of the
    // number.
    EXPECT_EQ(PFilters::filterGetID(13), 1801);
    EXPECT_EQ(PFilters::filterGetID(12), 1802);
    EXPECT_EQ(QDir::currentPath(), workingFolder);

    // Taken after the first show. If the second show asked the library for anything at all, the
    // number of recorded calls would grow.
    const size_t callsAfterFirst = effects->calls.size();
    w.hide();
    w.show();
    EXPECT_EQ(effectActions(w).size(), 4);
    EXPECT_EQ(effects->calls.size(), callsAfterFirst);
}

TEST_F(FirstShow, NoLargePhotoshopFormatLeavesItsIdUnsetAndLoadingGoesOn)
{
    // All six entries have names and the large Photoshop format is not among them. The last name
    // is just a filler that matches no required format.
    recordingFile("stdformats.fmx", {"Tagged Image File Format (TIFF)", "BigTIFF", "Portable Network Graphics (PNG)",
                                     "Adobe Photoshop", "JPEG Image", "Recorded"});
    recordingFile("rawformats.fmx", "RAW Camera File", "Recorded");
    effectsFile();
    VexoraQT w;
    w.show();
    EXPECT_EQ(w.startStatus, 0);
    ASSERT_NE(Formats, nullptr);
    // Six formats from the first file and two from the second. Ids are positions in this joint
    // list starting at 0, so the RAW format, first in the second file, has id 6.
    EXPECT_EQ(Formats->formatCount, 8);
    EXPECT_EQ(Formats->tiffId, 0);
    EXPECT_EQ(Formats->bigTiffId, 1);
    EXPECT_EQ(Formats->pngId, 2);
    EXPECT_EQ(Formats->psdId, 3);
    EXPECT_EQ(Formats->jpegId, 4);
    EXPECT_EQ(Formats->rawId, 6);
    // A missing format of this kind is marked by -1 and does not stop the start, unlike BigTIFF
    // and the RAW format in the tests above.
    EXPECT_EQ(Formats->psbId, -1);
    EXPECT_EQ(cbl::globalConfig.rectSaveFormat, 4);
    EXPECT_NE(FX, nullptr); // the effects still load
}

TEST_F(FirstShow, SixEffectsStandTwoAboveASeparatorAndFourBelow)
{
    if (!standardThenRecordedRaw()) {
        GTEST_SKIP() << "the format plug-ins are not built";
    }
    vxtest::effects::State* effects = effectsFile("123456");
    ASSERT_NE(effects, nullptr);
    // Set before the show, because the entries are read while the menu is built. The value needs
    // more than one byte, so a lookup that kept only the low byte would fail.
    effects->entries[0].effectId = 0x1234;
    effects->entries[5].nullDescription = true;
    effects->entries[0].scribbleOnName = true; // every later name request gets those bytes zero again
    const QString workingFolder = QDir::currentPath();
    VexoraQT w;
    w.show();
    ASSERT_NE(FX, nullptr);
    EXPECT_EQ(FX->entryCount, 6);
    QList<QAction*> actions = effectActions(w);
    // The form's separator, two effects, the separator, four effects.
    ASSERT_EQ(actions.size(), 8);
    EXPECT_TRUE(actions[0]->isSeparator());
    EXPECT_TRUE(actions[3]->isSeparator());
    // Positions of the effects in the menu, leaving out the separators at 0 and 3. Entry 2 stands
    // at position 4 and still has id 1803, so separators use up no id.
    const int effectAt[] = {1, 2, 4, 5, 6, 7};
    for (int p = 0; p < 6; ++p) {
        EXPECT_FALSE(actions[effectAt[p]]->isSeparator()) << p;
        EXPECT_EQ(actions[effectAt[p]]->data().toInt(), 1801 + p) << p;
    }
    // Byte 8 of the description names the effect; a null description names none.
    EXPECT_EQ(PFilters::filterGetID(0x1234), 1801);
    EXPECT_EQ(PFilters::filterGetID(12), 1802);
    EXPECT_EQ(PFilters::filterGetID(9), 1805);
    // A lookup that finds no effect gives 0, which cannot be mistaken for a menu id, as those
    // start at 1801.
    EXPECT_EQ(PFilters::filterGetID(8), 0);
    // The record every name request carried.
    int nameCalls = 0;
    for (const vxtest::effects::Call& c : effects->calls) {
        // The library records all its calls, and command 5 is the name request. The others are
        // passed over, and the count after the loop makes sure that each of the six entries was
        // asked once.
        if (c.command != 5)
            continue;
        ++nameCalls;
        ASSERT_TRUE(c.withRecord);
        EXPECT_EQ(c.record.parent, static_cast<void*>(&w));
        EXPECT_NE(c.record.progressCb, nullptr);
        EXPECT_NE(c.record.abortCb, nullptr);
        EXPECT_NE(c.record.applyDpiScaleCb, nullptr);
        EXPECT_NE(c.record.getDpiScaleCb, nullptr);
        // The record is looked at as raw bytes because these ranges must be zero as a whole. The
        // first entry writes into its record, so a record reused without clearing would show up in
        // the later calls.
        const auto* bytes = reinterpret_cast<const unsigned char*>(&c.record);
        EXPECT_TRUE(std::all_of(bytes + 64, bytes + 80, [](unsigned char b) { return b == 0; }));
        EXPECT_TRUE(std::all_of(bytes + 264, bytes + 360, [](unsigned char b) { return b == 0; }));
    }
    EXPECT_EQ(nameCalls, 6);
    EXPECT_EQ(QDir::currentPath(), workingFolder);
}

TEST_F(FirstShow, AGapInTheEffectEntriesEndsTheList)
{
    if (!standardThenRecordedRaw()) {
        GTEST_SKIP() << "the format plug-ins are not built";
    }
    // This variant has entries 1 and 3 but no entry 2. The host must stop at the gap, so entry 3
    // is never called even though it exists.
    vxtest::effects::State* effects = effectsFile("13");
    ASSERT_NE(effects, nullptr);
    VexoraQT w;
    w.show();
    ASSERT_NE(FX, nullptr);
    EXPECT_EQ(FX->entryCount, 1);
    QList<QAction*> actions = effectActions(w);
    // The second separator follows the second effect, and with a single effect it is therefore not
    // added.
    ASSERT_EQ(actions.size(), 2); // the form's separator and the one effect
    EXPECT_EQ(actions[1]->data().toInt(), 1801);
    for (const vxtest::effects::Call& c : effects->calls)
        EXPECT_EQ(c.entry, 1);
}

TEST_F(FirstShow, NoEffectsLibraryIsReportedAndTheStartGoesOn)
{
    if (!standardThenRecordedRaw()) {
        GTEST_SKIP() << "the format plug-ins are not built";
    }
    const QString workingFolder = QDir::currentPath();
    // No effects file was put into the folder, so the library is missing while all formats are
    // there. That is reported on stderr but leaves startStatus at 0.
    testing::internal::CaptureStderr();
    VexoraQT w;
    w.show();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(w.startStatus, 0);
    EXPECT_NE(err.find("filters not found!"), std::string::npos) << err;
    EXPECT_EQ(effectActions(w).size(), 1);
    EXPECT_NE(Formats, nullptr);
    // The check before it does not end the test, so a null host has to be caught here. The value
    // -2 stands in for the id and keeps the line from reading through a null pointer.
    EXPECT_EQ(cbl::globalConfig.rectSaveFormat, Formats ? Formats->jpegId : -2);
    EXPECT_EQ(QDir::currentPath(), workingFolder);
}

TEST_F(FirstShow, TheProgramsOwnPluginsGiveAllSevenFormats)
{
    if (!QFile::exists(kBin + "/io/stdformats.fmx") || !QFile::exists(kBin + "/io/rawformats.fmx")) {
        GTEST_SKIP() << "the format plug-ins are not built";
    }
    // Points at the built files in place of the temporary folder, so the real plug-ins are loaded.
    // TearDown restores the path.
    ExeDir = (kBin + "/").toStdWString();
    VexoraQT w;
    w.show();
    ASSERT_EQ(w.startStatus, 0);
    ASSERT_NE(Formats, nullptr);
    for (int id : {Formats->tiffId, Formats->bigTiffId, Formats->pngId, Formats->psdId, Formats->jpegId,
                   Formats->rawId, Formats->psbId})
        EXPECT_GE(id, 0);
    EXPECT_EQ(cbl::globalConfig.rectSaveFormat, Formats->jpegId);
    ASSERT_NE(Saving, nullptr);
    EXPECT_TRUE(Saving->saveFilter.contains("JPEG")) << Saving->saveFilter.toStdString();
}

// The program itself, from a folder of its own: what a user or a script sees.
class FirstShowProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFile::exists(kBin + "/vexora")) {
            // A skip in SetUp also keeps the test body from running, so the tests need no check of
            // their own for the program.
            GTEST_SKIP() << "build/bin/vexora is not built";
        }
        ASSERT_TRUE(folder.isValid());
        const QString program = folder.filePath("vexora");
        // A hard link is cheap; the program folder is where the link is.
        if (::link(QFile::encodeName(kBin + "/vexora").constData(), QFile::encodeName(program).constData()) != 0) {
            // Hard links do not work across file systems, and the temporary folder may be on
            // another one than the build. A copy then does the same job.
            ASSERT_TRUE(QFile::copy(kBin + "/vexora", program));
        }
    }
    // Runs the program to its end and gives its exit code, or -1 when it did not start or finish
    // in time and -2 when it crashed. The error output is filled in only when the program has
    // ended by itself.
    int run(const QStringList& args, QByteArray* err)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Settings and temporary files go into the test's folder, so the run neither reads nor
        // changes those of the user, and the offscreen platform needs no display.
        env.insert("XDG_CONFIG_HOME", folder.filePath("config"));
        env.insert("TMPDIR", folder.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(folder.path());
        p.start(folder.filePath("vexora"), args);
        if (!p.waitForFinished(60000)) {
            p.kill();
            // Waits until the killed process is really gone, since the QProcess is destroyed on
            // return and the folder is removed after the test.
            p.waitForFinished();
            return -1;
        }
        *err = p.readAllStandardError();
        // exitCode has a meaning only after a normal exit, so a crash gets a value of its own that
        // no check here expects.
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    }
    QTemporaryDir folder;
};

TEST_F(FirstShowProgram, WithoutFormatPluginsEndsWithStatusTwo)
{
    QByteArray err;
    // The folder holds nothing but the program, so no format can be registered, and the status 2
    // of the window has to arrive as the exit code of the process.
    EXPECT_EQ(run({"-x"}, &err), 2) << err.toStdString();
    EXPECT_TRUE(err.contains("Required image format missing:")) << err.toStdString();
}

TEST_F(FirstShowProgram, WithoutEffectsRunsOnAndSaysSo)
{
    if (!QFile::exists(kBin + "/io/stdformats.fmx")) {
        GTEST_SKIP() << "the format plug-ins are not built";
    }
    // Links the whole "io" folder next to the program. The formats are found this way, while the
    // effects library, which belongs in the program folder itself, is still missing.
    ASSERT_TRUE(QFile::link(kBin + "/io", folder.filePath("io")));
    QByteArray err;
    EXPECT_EQ(run({"-x"}, &err), 0) << err.toStdString();
    EXPECT_TRUE(err.contains("filters not found!")) << err.toStdString();
}

} // namespace
