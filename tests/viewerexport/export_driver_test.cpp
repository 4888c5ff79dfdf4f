/*
 * Runs viewer exports into a temporary folder, with the dialog, message boxes, browser, progress
 * window and tile writer replaced by fakes. A test shapes the fakes through one Program object,
 * usually sends command 0 to take the dialog's choice and command 1 to save, then checks the
 * result, the files on disk and what was written back to the record. The fakes find that object
 * through a global pointer, valid from SetUp to TearDown. The library's settings are static too,
 * so the fixture resets them before and after a test; within a test they carry over from one
 * export to the next.
 */
#include "viewerexport/export_applet.h"
#include "viewerexport/export_driver.h"
#include "viewerexport/export_hooks.h"

#include "blob_fixtures.h"
#include "viewer_test_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QLockFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QUrl>

#include <clocale>
#include <csignal>
#include <map>
#include <sys/resource.h>
#include <sys/time.h>
#include <ctime>
#include <iostream>
#include <cstring>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using cbl::Settings;
using vxtest::readAll;

// The program's side of one export, as the tests see it.
struct Program {
    int dialogs = 0;
    // 1 stands for an accepted dialog; the cancel test uses 0. Only an accepted dialog passes the
    // chosen settings and view on.
    int dialogResult = 1;
    std::wstring chosenPath;
    cbl::_ViewerSettings chosenSettings;
    cbl::_FovSettings chosenView{};
    bool applyChoice = true;

    struct Message {
        cbl::MessageKind kind;
        QString title, text;
    };
    std::vector<Message> messages;
    // Returned for every box, errors included. With No the closing question ends the export
    // without a browser.
    int answer = QMessageBox::No;
    std::vector<QUrl> opened;

    // lastCancelFlag starts at -1 because 0 is a value the library really passes; a progress
    // window that was never shown can thus be told from one shown with 0.
    int progressShown = 0, progressClosed = 0, lastCancelFlag = -1;
    int tileCalls = 0;
    bool tilesThrow = false;
    bool tilesFailAfterSome = false; // the thumbnail and one tile are written, then a failure
    int tileBytes = 50000;
    // Above 0, the thumbnail gets this size instead of its 3000 bytes. It is set by resizing,
    // without writing data, so a file of several gigabytes costs next to no time or disk space.
    qint64 sparseTileBytes = 0;
};
// The progress and tile callbacks are plain functions and the hooks capture nothing, so they reach
// the current test's data through this pointer. It does not own the object, which is a member of
// the fixture.
Program* program = nullptr;

// Stands in for the real dialog. It hands over its result the way the library reads it: settings
// and view through the static Settings members, the page path through outputPath.
class FakeDialog : public cbl::ExportDialog {
public:
    int exec() override
    {
        // A cancelled dialog must leave the static settings alone, so they are written only on
        // acceptance.
        if (program->dialogResult == 1 && program->applyChoice) {
            Settings::aconfig = program->chosenSettings;
            Settings::fovconfig = program->chosenView;
        }
        return program->dialogResult;
    }
    std::wstring outputPath() const override { return program->chosenPath; }
};

void progressShow(int cancel)
{
    ++program->progressShown;
    program->lastCancelFlag = cancel;
}
void progressClose() { ++program->progressClosed; }

// Writes a minimal tile set, <base>_tiles with a thumbnail and a level1 subfolder holding one
// tile, and adds an image entry to the node. imageFolder is joined to the base name without a
// separator, so it has to end in a slash.
int fakeTiles(void*, int, const wchar_t* imageFolder, const wchar_t*, const wchar_t* baseName,
              QJsonObject& node, int, int, int, int, int, double, double, double, int, void*, int,
              int*, int*)
{
    ++program->tileCalls;
    // Thrown before any file is created, so this case tests the exception alone;
    // tilesFailAfterSome covers the failure that leaves files behind.
    if (program->tilesThrow)
        throw std::runtime_error("tile writer failed");
    const QString base = QString::fromWCharArray(baseName);
    const QString tiles = QString::fromWCharArray(imageFolder) + base + "_tiles";
    QDir().mkpath(tiles + "/level1");
    QFile deeper(tiles + "/level1/tile.jpg");
    bool written = deeper.open(QIODevice::WriteOnly) &&
                   deeper.write(QByteArray(program->tileBytes, 't')) == program->tileBytes;
    QFile thumb(tiles + "/" + base + "_thumb.jpg");
    if (thumb.open(QIODevice::WriteOnly)) {
        if (program->sparseTileBytes > 0)
            thumb.resize(program->sparseTileBytes);
        else
            written = thumb.write(QByteArray(3000, 'j')) == 3000 && written;
    }
    node.insert("image", QJsonObject{{"levels", 1}});
    // With tilesFailAfterSome both files are already on disk when 0 is returned, so the export has
    // something to clean up. A return of 0 has to end in a failed save, just as an exception does.
    return written && !program->tilesFailAfterSome ? 1 : 0;
}

class ExportDriver : public testing::Test {
protected:
    void SetUp() override
    {
        vxtest::resetLibraryState();
        ASSERT_TRUE(dir_.isValid());
        program = &program_;
        out_ = dir_.path() + "/out/";
        prog_ = dir_.path() + "/prog/";
        ASSERT_TRUE(QDir().mkpath(out_));
        ASSERT_TRUE(QDir().mkpath(prog_ + "VexoraViewer"));
        put(prog_ + "VexoraViewer/vexoViewer.js", QByteArray(1000, 'v'));
        programDir_ = prog_.toStdWString();

        record_ = {};
        record_.width = 8000;
        record_.height = 4000;
        record_.panMax = 360;
        record_.tiltMin = -90;
        record_.tiltMax = 90;
        record_.spherical = 1;
        record_.full360 = 1;
        record_.pageWidth = 1024;
        record_.pageHeight = 540;
        record_.jpegQuality = 80;
        record_.progressShow = progressShow;
        record_.progressClose = progressClose;
        record_.writeTiledImageData = fakeTiles;
        // The record keeps a bare pointer into programDir_. Whoever assigns programDir_ anew has
        // to set this pointer again, as the full sequence test does.
        record_.programDir = programDir_.c_str();
        record_.parent = reinterpret_cast<QWidget*>(&parentStandIn_); // only ever compared
        // Both buffers get their full 1024 characters before data() is taken. Growing them later
        // could move the storage and leave the record with stale pointers.
        initPath_.assign(1024, L'\0');
        htmlPath_.assign(1024, L'\0');
        record_.initPath = initPath_.data();
        record_.htmlPath = htmlPath_.data();
        setInitPath(out_ + "tour");

        cbl::parcd = &record_;
        Settings::initConfig();
        program_.chosenSettings = Settings::aconfig;
        program_.chosenSettings.Title = L"Tour";
        // In order: smallest and largest field of view, pan, tilt, starting field of view. The
        // full sequence test finds them in the record as 10, 120, 33, -4.5 and 70.
        program_.chosenView = {10, 120, 33, -4.5, 70};
        program_.chosenPath = (out_ + "tour.html").toStdWString();
        // The defaults now live in chosenSettings only. With the static copy blanked, a title or
        // option found in the output must have come through the dialog; tests without a dialog
        // have to fill aconfig themselves.
        Settings::aconfig = {};

        // Counts how often a dialog is created, not how often it is run, so a test can show that
        // an export with noDialog set does not even build one.
        cbl::setExportDialogFactory([](QWidget*, wchar_t*, cbl::ViewerProperties&) {
            ++program->dialogs;
            return std::make_unique<FakeDialog>();
        });
        cbl::setMessageHook([](cbl::MessageKind kind, QWidget*, const QString& title,
                               const QString& text) {
            program->messages.push_back({kind, title, text});
            return program->answer;
        });
        cbl::setBrowserHook([](const QUrl& url) { program->opened.push_back(url); });
    }
    void TearDown() override
    {
        // Empty functions take the fakes out again. The pointer is cleared last because the hooks
        // and callbacks dereference it without a check.
        cbl::setExportDialogFactory({});
        cbl::setMessageHook({});
        cbl::setBrowserHook({});
        cbl::viewerProps = {};
        vxtest::resetLibraryState();
        program = nullptr;
    }

    // Has to return void because ASSERT_TRUE leaves the function with a plain return. A failure
    // here is recorded but does not stop the calling test. The file is flushed and closed when f
    // goes out of scope.
    static void put(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The path must be shorter than the 1024-character buffer: the copy does not check its length,
    // and the terminator is one of the zeros filled in beforehand. That filling also removes the
    // tail of a longer earlier path.
    void setInitPath(const QString& path)
    {
        const std::wstring w = path.toStdWString();
        std::fill(initPath_.begin(), initPath_.end(), L'\0');
        std::copy(w.begin(), w.end(), initPath_.begin());
    }
    long call(unsigned command, unsigned long* io = nullptr)
    {
        return export_applet(command, &record_, io);
    }
    // Command 0, then command 1: the save result.
    long dialogAndSave()
    {
        // 77 is a value no command is expected to answer, so a 0 afterwards proves that the
        // command wrote its result and did not just leave io as it was.
        unsigned long io = 77;
        call(cbl::exportShowDialog, &io);
        // EXPECT and not ASSERT, since a function that returns a value cannot use the fatal form.
        // The save therefore runs even if the dialog command answered wrongly.
        EXPECT_EQ(io, 0u);
        io = 77;
        call(cbl::exportSave, &io);
        // The tests rely on these results: 0 for a finished save and also for nothing to save, 1
        // for a page that cannot be written, 2 for a failure while the file set is made or put in
        // place, 5 for a missing viewer script.
        return static_cast<long>(io);
    }
    QStringList outFiles() const
    {
        // Hidden entries are listed too, so a leftover temporary folder of the export makes an
        // exact comparison fail. Sorting by name gives the order the expected lists are written
        // in.
        return QDir(out_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                    QDir::Name);
    }
    QJsonObject params(const QString& name = "tour.js") const
    {
        QByteArray text = readAll(out_ + name);
        // The parameter file may have script text before its object; everything up to the first
        // brace is dropped so that the rest parses as JSON. If parsing fails the result is an
        // empty object, and the lookups then yield empty strings or 0.
        text.remove(0, text.indexOf('{'));
        return QJsonDocument::fromJson(text).object().value("vexoraViewer").toObject();
    }
    // Every file under the output folder (hidden ones too) with its bytes.
    std::map<QString, QByteArray> snapshot() const
    {
        std::map<QString, QByteArray> files;
        QDirIterator it(out_, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Keys are relative to out_, such as tour_tiles/level1/tile.jpg. Folders have no
            // entry, so an empty folder left behind does not show here and has to be checked with
            // outFiles.
            files[path.mid(out_.size())] = readAll(path);
        }
        return files;
    }
    QString closingText() const
    {
        return program_.messages.empty() ? QString() : program_.messages.back().text;
    }

    QTemporaryDir dir_;
    Program program_;
    QString out_, prog_;
    std::wstring programDir_;
    std::vector<wchar_t> initPath_, htmlPath_;
    char parentStandIn_ = 0;
    cbl::_VXAQTVRRecord record_;
};

TEST_F(ExportDriver, FullSequenceWritesTheFileSetAndHandsBackPageAndView)
{
    // The built viewer script when the build has one, else the stand-in of the fixture.
    const QString built = QStringLiteral(VX_BIN_DIR "/VexoraViewer/vexoViewer.js");
    if (QFileInfo(built).isFile()) {
        programDir_ = QStringLiteral(VX_BIN_DIR "/").toStdWString();
        record_.programDir = programDir_.c_str();
    }
    const QString script = QString::fromStdWString(programDir_) + "VexoraViewer/vexoViewer.js";
    program_.chosenSettings.AddGallery = true;

    unsigned long io = 0;
    call(cbl::exportSetConfig, &io);
    call(cbl::exportSetFov, &io);
    EXPECT_EQ(dialogAndSave(), 0);
    // io is reset for each command because these commands can both read and write it. After the
    // four of them the settings and view blobs must be released, which the two null pointers below
    // show.
    for (unsigned command : {2u, 3u, 4u, 5u}) {
        io = 0;
        call(command, &io);
    }
    EXPECT_EQ(Settings::currentConfigData, nullptr);
    EXPECT_EQ(Settings::currentFovData, nullptr);

    EXPECT_EQ(program_.dialogs, 1);
    EXPECT_EQ(outFiles(), (QStringList{"tour.html", "tour.js", "tour_controls.js", "tour_tiles",
                                       "vexoViewer.js", "vexoViewerGallery.js"}));
    EXPECT_EQ(readAll(out_ + "vexoViewer.js"), readAll(script));
    EXPECT_TRUE(readAll(out_ + "tour.html").contains("vexoViewer.insert(\"vexoViewerID\",\"tour.js\""));
    EXPECT_EQ(params().value("node").toObject().value("view").toObject().value("hfov").toDouble(), 70);
    const std::wstring page = (out_ + "tour.html").toStdWString();
    EXPECT_EQ(std::wstring(htmlPath_.data()), page);
    // The same page path goes to both buffers, replacing the start path without extension that
    // SetUp put into initPath.
    EXPECT_EQ(std::wstring(initPath_.data()), page);
    EXPECT_EQ(record_.viewFovMin, 10);
    EXPECT_EQ(record_.viewFovMax, 120);
    EXPECT_EQ(record_.viewPan, 33);
    EXPECT_EQ(record_.viewTilt, -4.5);
    EXPECT_EQ(record_.viewHFov, 70);
    EXPECT_EQ(program_.progressShown, 1);
    EXPECT_EQ(program_.lastCancelFlag, 0);
    EXPECT_EQ(program_.progressClosed, 1);

    // The closing question, answered No: nothing opened.
    ASSERT_EQ(program_.messages.size(), 1u);
    EXPECT_EQ(program_.messages[0].kind, cbl::MessageKind::question);
    EXPECT_EQ(program_.messages[0].title, "Hinweis");
    EXPECT_TRUE(closingText().startsWith(
        QString::fromUtf8("Die Dateien für das interaktive Panorama/Zoom-Bild wurden erfolgreich "
                          "gespeichert!\nIm Ordner ") + out_ +
        " wurden folgende Dateien erstellt:\nvexoViewer.js            ("));
    EXPECT_TRUE(closingText().endsWith("KB\n\nJetzt im Browser anzeigen?"));
    EXPECT_TRUE(program_.opened.empty());

    // One accepted dialog, one save.
    QDir(out_).removeRecursively();
    QDir().mkpath(out_);
    // Accepting the dialog is good for a single save. A second save without a new dialog answers 0
    // but writes nothing, and the emptied folder would show any file it made.
    io = 77;
    call(cbl::exportSave, &io);
    EXPECT_EQ(io, 0u);
    EXPECT_TRUE(outFiles().isEmpty());
}

// The list names every file of the set as it is called in the folder, the controls and
// gallery files too.
TEST_F(ExportDriver, SummaryCountsKilobytesAsTheListSays)
{
    put(out_ + "vexoViewer.js", QByteArray(1000, 'v'));
    put(out_ + "tour.html", QByteArray(10, 'h'));
    put(out_ + "tour.js", QByteArray(2000, 'p'));
    put(out_ + "tour_controls.js", QByteArray(5000, 'c'));
    put(out_ + "vexoViewerGallery.js", QByteArray(2100, 'g'));
    QDir().mkpath(out_ + "tour_tiles/sub");
    put(out_ + "tour_tiles/a.jpg", QByteArray(3000, 'a'));
    put(out_ + "tour_tiles/sub/b.jpg", QByteArray(90000, 'b'));
    const cbl::SaveSummary s =
        cbl::saveSummary(out_.toStdWString(), L"tour.html", L"tour.js", L"tour_controls.js");
    // Sizes are divided by 1024 and rounded down: 1000 bytes give 0 KB, 2000 give 1, 5000 give 4.
    // The page is the exception, its 10 bytes being listed as 1 KB. The image line counts only
    // files directly in the tile folder, so a.jpg gives 2 KB and sub/b.jpg is left out.
    EXPECT_EQ(s.list, "vexoViewer.js            (0 KB)\n"
                      "tour.html            (1 KB)\n"
                      "tour.js            (1 KB)\n"
                      "tour_controls.js            (4 KB)\n"
                      "Bilddaten:             (2 KB)\n");
    // The total is a sum of bytes, not of the rounded kilobytes. The page enters with 1024 instead
    // of its 10 bytes, which makes 12024 here.
    EXPECT_EQ(s.totalBytes, 1000 + 1024 + 2000 + 5000 + 3000);
    Settings::aconfig.AddGallery = true;
    const cbl::SaveSummary withGallery =
        cbl::saveSummary(out_.toStdWString(), L"tour.html", L"tour.js", L"tour_controls.js");
    // The gallery file was in the folder all along; the setting alone decides whether it is
    // listed. Its 2100 bytes give 2 KB.
    EXPECT_TRUE(withGallery.list.contains("tour_controls.js            (4 KB)\nvexoViewerGallery.js            (2 KB)\nBilddaten:"))
        << withGallery.list.toStdString();
    EXPECT_EQ(withGallery.totalBytes, s.totalBytes + 2100);
}

TEST_F(ExportDriver, HugeTileFoldersAreCountedIn64Bits)
{
    // 3 << 30 is 3221225472 bytes, more than a signed 32-bit number can hold, and 3145728 KB after
    // division by 1024.
    program_.sparseTileBytes = 3ll << 30;
    program_.answer = QMessageBox::No;
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string old = std::setlocale(LC_ALL, nullptr);
    const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    const QLocale oldDefault;
    // German formatting would group the number as 3.145.728. The export runs under both a German C
    // locale, where installed, and a German Qt default, to show that the digits stay ungrouped.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const long result = dialogAndSave();
    // Both locales are restored before the first fatal check; a failure there returns at once and
    // would otherwise leave German settings to the following tests.
    std::setlocale(LC_ALL, old.c_str());
    QLocale::setDefault(oldDefault);
    ASSERT_EQ(result, 0);
    if (!german)
        std::cout << "[ note ] de_DE.UTF-8 not installed: numbers checked under C only\n";
    // The tile in the level folder is not counted.
    EXPECT_TRUE(closingText().contains("Bilddaten:             (3145728 KB)\n"))
        << closingText().toStdString();
    const int at = closingText().indexOf(QString::fromUtf8("Gesamtgröße der Dateien: "));
    ASSERT_GE(at, 0);
    // 25 is the length of the label in QString characters, where ö and ß count as one each. The
    // number then runs up to the next space.
    const qint64 total = closingText().mid(at + 25).section(' ', 0, 0).toLongLong();
    EXPECT_GT(total, 3145728);
    EXPECT_LT(total, 3145728 + 32); // the script, page, parameter and controls files

}

TEST_F(ExportDriver, YesOpensThePageByItsFileUrl)
{
    out_ = dir_.path() + "/a#b %c/";
    ASSERT_TRUE(QDir().mkpath(out_));
    program_.chosenPath = (out_ + "tour.html").toStdWString();
    program_.answer = QMessageBox::Yes;
    ASSERT_EQ(dialogAndSave(), 0);
    ASSERT_EQ(program_.opened.size(), 1u);
    EXPECT_EQ(program_.opened[0], QUrl::fromLocalFile(out_ + "tour.html"));
    EXPECT_EQ(program_.opened[0].toLocalFile(), out_ + "tour.html");
}

TEST_F(ExportDriver, NoDialogRecordSavesSilently)
{
    record_.noDialog = 1;
    // Without a dialog the page path comes from the record's initPath, and the settings from what
    // is already in Settings::aconfig.
    setInitPath(out_ + "tour.html");
    program_.answer = QMessageBox::Yes;
    Settings::aconfig = program_.chosenSettings;
    EXPECT_EQ(dialogAndSave(), 0);
    EXPECT_EQ(program_.dialogs, 0);
    EXPECT_TRUE(program_.messages.empty());
    EXPECT_TRUE(program_.opened.empty());
    EXPECT_TRUE(QFileInfo(out_ + "tour.html").isFile());
    EXPECT_EQ(std::wstring(htmlPath_.data()), (out_ + "tour.html").toStdWString());

    // With no path at all nothing is accepted, so nothing lands in the current folder.
    setInitPath("");
    QDir(out_).removeRecursively();
    QDir().mkpath(out_);
    EXPECT_EQ(dialogAndSave(), 0);
    EXPECT_TRUE(outFiles().isEmpty());
}

TEST_F(ExportDriver, InitialPathIsReadWithinItsBuffer)
{
    // 1024 characters and no terminator: read no further (AddressSanitizer watches), and a
    // path that does not fit the page-path buffer is not cut into another name there.
    record_.noDialog = 1;
    const std::wstring folder = (dir_.path() + "/missing/").toStdWString();
    std::fill(initPath_.begin(), initPath_.end(), L'x');
    std::copy(folder.begin(), folder.end(), initPath_.begin());
    // A visible mark, since an untouched buffer would already start with a zero and the check
    // below could not tell whether it was emptied.
    htmlPath_[0] = L'?';
    call(cbl::exportShowDialog);
    EXPECT_TRUE(cbl::viewerProps.dialogAccepted);
    // All 1024 characters are taken as the path. Together with a terminator they would need 1025
    // places, so the page-path buffer is left empty and does not get a shortened name.
    EXPECT_EQ(cbl::viewerProps.outputPath.size(), 1024u);
    EXPECT_EQ(htmlPath_[0], L'\0');
    EXPECT_EQ(initPath_[0], L'\0');
}

TEST_F(ExportDriver, CancelEmptiesTheInitialPathOnly)
{
    const std::wstring before = L"/earlier/page.html";
    std::copy(before.begin(), before.end(), htmlPath_.begin());
    program_.dialogResult = 0;
    unsigned long io = 77;
    call(cbl::exportShowDialog, &io);
    EXPECT_EQ(io, 0u);
    EXPECT_EQ(initPath_[0], L'\0');
    EXPECT_EQ(std::wstring(htmlPath_.data()), before);
    // The save after a cancelled dialog is no error: it answers 0, shows no progress window and
    // writes no file.
    io = 77;
    call(cbl::exportSave, &io);
    EXPECT_EQ(io, 0u);
    EXPECT_TRUE(outFiles().isEmpty());
    EXPECT_EQ(program_.progressShown, 0);
}

TEST_F(ExportDriver, ZeroStartFovTakesTheViewFromTheRecord)
{
    // A starting field of view of 0 means that the dialog chose no view. The whole view then comes
    // from the record, so the limits 5 and 140 given here are dropped too and 8 stays in
    // viewFovMin.
    program_.chosenView = {5, 140, 0, 0, 0};
    record_.viewPan = 100;
    record_.viewTilt = 7;
    record_.viewHFov = 55;
    record_.viewFovMin = 8;
    record_.viewFovMax = 110;
    ASSERT_EQ(dialogAndSave(), 0);
    EXPECT_EQ(params().value("node").toObject().value("view").toObject().value("hfov").toDouble(), 55);
    EXPECT_EQ(record_.viewHFov, 55);
    EXPECT_EQ(record_.viewPan, 100);
    EXPECT_EQ(record_.viewFovMin, 8);
}

TEST_F(ExportDriver, JsonExtensionNamesTheParameterFiles)
{
    program_.chosenSettings.ExtensionJSON = true;
    program_.chosenSettings.AddGallery = true;
    ASSERT_EQ(dialogAndSave(), 0);
    // The setting changes the extension of the parameter, controls and gallery files. The viewer
    // script remains a .js file.
    EXPECT_EQ(outFiles(), (QStringList{"tour.html", "tour.json", "tour_controls.json",
                                       "tour_tiles", "vexoViewer.js", "vexoViewerGallery.json"}));
}

TEST_F(ExportDriver, MissingViewerScriptWritesNothing)
{
    QFile::remove(prog_ + "VexoraViewer/vexoViewer.js");
    // The script is looked for before the tile writer runs, so this failure costs no tile work and
    // leaves nothing to undo.
    EXPECT_EQ(dialogAndSave(), 5);
    EXPECT_TRUE(outFiles().isEmpty());
    EXPECT_TRUE(program_.messages.empty());
    EXPECT_EQ(program_.tileCalls, 0);
}

TEST_F(ExportDriver, UnwritablePageStopsBeforeAnythingIsWritten)
{
    struct Case {
        const char* what;
        bool readOnlyFile;
    };
    for (const Case c : {Case{"read-only page", true}, Case{"folder in the page's place", false}}) {
        SCOPED_TRACE(c.what);
        QDir(out_).removeRecursively();
        QDir().mkpath(out_);
        program_.messages.clear();
        const QString page = out_ + "tour.html";
        if (c.readOnlyFile) {
            // Root may write to a file whatever its permissions are, so the page would simply be
            // replaced and the case would prove nothing.
            if (geteuid() == 0) {
                std::cout << "[ note ] running as root: a read-only file is writable, case skipped\n";
                continue;
            }
            put(page, "old page");
            QFile::setPermissions(page, QFileDevice::ReadOwner);
        } else {
            QDir().mkpath(page);
        }
        EXPECT_EQ(dialogAndSave(), 1);
        // The obstacle itself is all the folder may hold afterwards, whether it is the old page or
        // the folder with its name.
        EXPECT_EQ(outFiles(), QStringList{"tour.html"});
        if (c.readOnlyFile) {
            EXPECT_EQ(readAll(page), "old page");
        }
        ASSERT_EQ(program_.messages.size(), 1u);
        EXPECT_EQ(program_.messages[0].kind, cbl::MessageKind::critical);
        EXPECT_EQ(program_.messages[0].title, "Fehler");
        EXPECT_EQ(program_.messages[0].text, "Die Datei " + page + " kann nicht geschrieben werden!");
        EXPECT_EQ(program_.tileCalls, 0);
    }
}

// Without its dialog nobody could answer a box: the folder error, naming the folder that is not
// there, goes to stderr, the save fails.
TEST_F(ExportDriver, NoDialogFolderErrorGoesToStderr)
{
    record_.noDialog = 1;
    const QString page = dir_.path() + "/missing/tour.html";
    setInitPath(page);
    Settings::aconfig = program_.chosenSettings;
    testing::internal::CaptureStderr();
    const long result = dialogAndSave();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(program_.messages.empty()) << "no box is shown";
    const QString cause = "Die Datei " + page + " kann nicht geschrieben werden: Der Ordner " + dir_.path() +
                          "/missing existiert nicht!";
    EXPECT_NE(err.find(cause.toStdString()), std::string::npos) << err;
    // The next export with its dialog shows its boxes again.
    record_.noDialog = 0;
    // The hook's answer coming back proves that the box was really asked for and not sent to
    // stderr again.
    EXPECT_EQ(cbl::showMessage(cbl::MessageKind::critical, nullptr, "t", "x"), program_.answer);
    EXPECT_EQ(program_.messages.size(), 1u);
}

TEST_F(ExportDriver, FailedParameterFileLeavesNoPage)
{
    QDir().mkpath(out_ + "tour.js"); // the parameter file cannot replace a folder
    EXPECT_EQ(dialogAndSave(), 2);
    EXPECT_FALSE(QFileInfo(out_ + "tour.html").exists());
    EXPECT_EQ(program_.progressShown, 1);
    // The progress window has to be closed on the failing path as well, exactly once for the one
    // time it was shown.
    EXPECT_EQ(program_.progressClosed, 1);
    EXPECT_TRUE(program_.messages.empty());
    EXPECT_EQ(initPath_[0], L'\0'); // the record is not updated
}

TEST_F(ExportDriver, ThrowingTileWriterIsAFailedSave)
{
    program_.tilesThrow = true;
    // The exception must not leave the library: it is turned into the same result as a tile writer
    // that returns 0.
    EXPECT_EQ(dialogAndSave(), 2);
    EXPECT_EQ(program_.progressClosed, 1);
    EXPECT_FALSE(QFileInfo(out_ + "tour.html").exists());
    EXPECT_FALSE(QFileInfo(out_ + "tour.js").exists());
}

// The hidden folder of an export killed before its end goes with the next export into that
// folder; one whose export still runs (its lock held), or that was made a moment ago, stays.
TEST_F(ExportDriver, AbandonedExportFoldersAreRemovedByTheNext)
{
    const auto makeHidden = [&](const QString& name, bool old) {
        const QString path = out_ + name;
        EXPECT_TRUE(QDir().mkpath(path + "/new/tour_tiles"));
        put(path + "/new/tour_tiles/tour_t_1_1_1.jpg", QByteArray(100, 't'));
        if (old) {
            // The time is set back by an hour after the contents are made, because creating an
            // entry in a folder renews that folder's modification time.
            const timeval past[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
            EXPECT_EQ(::utimes(QFile::encodeName(path).constData(), past), 0);
        }
        return path;
    };
    const QString killed = makeHidden(".vexora-export-killed", true);
    const QString young = makeHidden(".vexora-export-young", false);
    const QString running = makeHidden(".vexora-export-running", true);
    QLockFile held(running + "/lock");
    ASSERT_TRUE(held.tryLock(0));
    const timeval past[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
    // Taking the lock created a file in the folder and made it look new. Set back once more, the
    // folder is old enough to go, so only the held lock can be what keeps it.
    ASSERT_EQ(::utimes(QFile::encodeName(running).constData(), past), 0);
    ASSERT_EQ(dialogAndSave(), 0);
    EXPECT_FALSE(QFileInfo::exists(killed));
    EXPECT_TRUE(QFileInfo::exists(young));
    EXPECT_TRUE(QFileInfo::exists(running + "/new/tour_tiles/tour_t_1_1_1.jpg"));
    held.unlock();
}

// Files larger than limit cannot be written while it lives: a write that fails part-way, as on
// a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        // The limit applies to the whole process, test output written to files included, so an
        // object of this class should live only around the export.
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN); // a failed write, not the end of the process
        // Only the soft limit is lowered. A process without special rights cannot raise its hard
        // limit again, and the destructor could then not restore the old value.
        const rlimit lower{limit, saved_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~FileSizeLimit()
    {
        // The limit goes back first; with the signal's default action restored before it, a large
        // write in between would end the process.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

// A failed export changes nothing of the one before it, wherever it fails, and leaves nothing
// where there was none: the new files are put in place only when all of them are complete.
TEST_F(ExportDriver, FailedExportLeavesTheEarlierOneAsItWas)
{
    program_.chosenSettings.AddGallery = true;
    program_.tileBytes = 500;
    ASSERT_EQ(dialogAndSave(), 0);
    // The limit is taken from the real files: one byte less than the larger of the two cuts it
    // short, while the 2000-byte tile and the 3000-byte thumbnail still fit.
    const qint64 viewerFiles = std::max(QFileInfo(out_ + "tour.js").size(),
                                        QFileInfo(out_ + "tour_controls.js").size());
    ASSERT_GT(viewerFiles, 4000) << "the limit must fall between the tiles and the viewer files";
    // A tile of the old set that the new one would not have.
    put(out_ + "tour_tiles/tour_t_2_1_1.jpg", QByteArray(700, 'o'));
    program_.chosenSettings.Title = L"Another tour";
    program_.chosenView.HFov = 50;
    program_.tileBytes = 2000; // the old tile differs from the new one

    struct Case {
        const char* what;
        bool failAfterSome, throws;
        rlim_t limit; // 0: none
    };
    const Case cases[] = {
        {"the tile writer fails after some tiles", true, false, 0},
        {"the tile writer throws", false, true, 0},
        {"the parameter or controls file is cut short", false, false, rlim_t(viewerFiles - 1)},
        {"the viewer script's copy is cut short", false, false, 500},
    };
    for (const bool earlier : {true, false}) {
        if (!earlier) {
            QDir(out_).removeRecursively();
            QDir().mkpath(out_);
        }
        // Taken once per round, not per case, so damage done by one case also shows in the cases
        // after it.
        const std::map<QString, QByteArray> before = snapshot();
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << (earlier ? ", over an earlier export" : ""));
            program_.tilesFailAfterSome = c.failAfterSome;
            program_.tilesThrow = c.throws;
            long result = 0;
            {
                // A pointer because only some cases need a limit. The inner block ends its life
                // before the checks, which may have to write themselves.
                std::unique_ptr<FileSizeLimit> limit;
                if (c.limit > 0)
                    limit = std::make_unique<FileSizeLimit>(c.limit);
                result = dialogAndSave();
            }
            EXPECT_EQ(result, 2);
            EXPECT_EQ(snapshot(), before);
            // Six entries are the page, the parameter, controls and gallery files, the viewer
            // script and the tile folder. This also catches an empty folder left behind, which the
            // snapshot does not hold.
            EXPECT_EQ(outFiles().size(), earlier ? 6 : 0) << outFiles().join(' ').toStdString();
        }
    }
    program_.tilesFailAfterSome = program_.tilesThrow = false;
}

// A successful export replaces the old file set whole: its old tiles go, what else the tile
// folder holds stays, and no temporary is left.
TEST_F(ExportDriver, NewExportReplacesTheOldSetAndKeepsOtherFiles)
{
    ASSERT_EQ(dialogAndSave(), 0);
    put(out_ + "tour_tiles/tour_t_2_1_1.jpg", QByteArray(700, 'o'));
    put(out_ + "tour_tiles/notes.txt", "mine");
    put(out_ + "holiday.txt", "mine too");
    program_.chosenSettings.Title = L"Another tour";
    program_.tileBytes = 2000;
    ASSERT_EQ(dialogAndSave(), 0);
    EXPECT_EQ(outFiles(), (QStringList{"holiday.txt", "tour.html", "tour.js", "tour_controls.js",
                                       "tour_tiles", "vexoViewer.js"}));
    // Both extra files lie in the same folder, yet only the one named like a tile of this tour is
    // removed; notes.txt is not part of the set and stays.
    EXPECT_FALSE(QFileInfo::exists(out_ + "tour_tiles/tour_t_2_1_1.jpg"));
    EXPECT_EQ(readAll(out_ + "tour_tiles/notes.txt"), "mine");
    EXPECT_EQ(readAll(out_ + "tour_tiles/level1/tile.jpg"), QByteArray(2000, 't'));
    EXPECT_TRUE(readAll(out_ + "tour.html").contains("Another tour"));
}

TEST_F(ExportDriver, LogoAndSoundAreCopiedOnlyWhenFitForThePage)
{
    const QString src = dir_.path() + "/src/";
    QDir().mkpath(src);
    put(src + "tour.js", "var x;");
    put(src + "notes.txt", "text");
    put(src + "logo.png", QByteArray(2048, 'l'));
    put(src + "vxp_marker_lima.png", QByteArray(10, 'm'));
    put(src + "sound.mp3", QByteArray(4096, 's'));
    put(src + "sound.exe", "MZ");
    // A file that is missing or of an unsuitable type is left out and its src stays empty, but the
    // save still succeeds. The last logo is copied under a new name although the folder was just
    // emptied, so the _2 does not come from a file left there.
    struct Case {
        QString logo, sound;
        QString logoCopy, soundCopy; // "" when left out
    };
    const Case cases[] = {
        {src + "tour.js", src + "missing.mp3", "", ""},
        {src + "notes.txt", src + "sound.exe", "", ""},
        {src + "logo.png", src + "sound.mp3", "logo.png", "sound.mp3"},
        {src + "vxp_marker_lima.png", "", "vxp_marker_lima_2.png", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logo.toStdString() + " " + c.sound.toStdString());
        QDir(out_).removeRecursively();
        QDir().mkpath(out_);
        program_.messages.clear();
        program_.chosenSettings.LogoImage = c.logo.toStdWString();
        program_.chosenSettings.Sound = c.sound.toStdWString();
        ASSERT_EQ(dialogAndSave(), 0);
        const QJsonObject p = params();
        EXPECT_EQ(p.value("logo").toObject().value("src").toString(), c.logoCopy);
        EXPECT_EQ(p.value("node").toObject().value("audio").toObject().value("src").toString(),
                  c.soundCopy);
        EXPECT_EQ(readAll(src + "tour.js"), "var x;"); // the source is never touched
        // Had the logo named tour.js been copied under its own name, it would have taken the place
        // of the generated parameter file.
        EXPECT_NE(readAll(out_ + "tour.js"), "var x;");
        for (const QString& copy : {c.logoCopy, c.soundCopy}) {
            if (copy.isEmpty())
                continue;
            EXPECT_TRUE(QFileInfo(out_ + copy).isFile()) << copy.toStdString();
            EXPECT_TRUE(closingText().contains(copy + "            (")) << copy.toStdString();
        }
        EXPECT_FALSE(closingText().contains("notes.txt"));
        EXPECT_FALSE(closingText().contains("missing.mp3"));
        EXPECT_FALSE(closingText().contains("sound.exe"));
        EXPECT_FALSE(QFileInfo(out_ + "notes.txt").exists());
        EXPECT_FALSE(QFileInfo(out_ + "sound.exe").exists());
        if (c.logoCopy == "logo.png") {
            EXPECT_TRUE(closingText().contains("logo.png            (2 KB)\n"));
            EXPECT_TRUE(closingText().contains("sound.mp3            (4 KB)\n"));
        }
    }
}

TEST(ExportMessages, PlaceholdersTakeValuesInOrderAndNeverAsFormat)
{
    // The third value looks like a placeholder itself and must arrive unchanged, so inserted text
    // is not scanned again. %% becomes a single percent sign and uses up no value.
    EXPECT_EQ(cbl::filledMessage("a %ls b %d c %s %% d", {"X", "7", "%ls"}), "a X b 7 c %ls % d");
    // A placeholder without a value becomes empty text, and a lone percent sign at the end stays
    // as it is.
    EXPECT_EQ(cbl::filledMessage("%ls and %ls", {"only"}), "only and ");
    EXPECT_EQ(cbl::filledMessage("100%", {}), "100%");
}

} // namespace
