// The viewer export bridge: the record it fills for the library, the two steps with the real
// libvexlet, the project's blobs and the callbacks.
#include "app/shell/commands/pano_export.h"

#include "app/shell/progress.h"
#include "app/shell/startup.h"
#include "app/shell/cmdline/write_jpeg.h"
#include "common/hotspot_record.h"
#include "engine/document/global_config.h"
#include "engine/document/layers/hotspots.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/editing/pano_image.h"
#include "tests/support/recording_host.h"
#include "tests/support/stream_test_env.h"
#include "tests/app/shell/commands/example_pano.h"
#include "tests/support/test_data.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>

#include <cstring>
#include <memory>
#include <new>

namespace {

using cbl::PanoramaProject;

// Reads the global record by byte offset instead of by member name, so a member that moved shows
// up as a wrong value. T must have the exact size of the field: fieldAt<double>(0x030) takes bytes
// 48 to 55. The memcpy avoids reading through a pointer of another type.
template <class T>
T fieldAt(size_t offset)
{
    T value;
    std::memcpy(&value, reinterpret_cast<const char*>(&rec) + offset, sizeof value);
    return value;
}

// Turns a function pointer into the void* that fieldAt<void*> reads, so that callbacks of
// different signatures fit one table.
template <class F>
void* address(F function)
{
    return reinterpret_cast<void*>(function);
}

// The library's settings blob as it stands, copied.
std::vector<uint8_t> librarySettingsBlob()
{
    // The library returns the blob's address through the third argument, hence the cast. If it
    // sets none, the pointer stays null and the result is an empty vector.
    const unsigned char* blob = nullptr;
    export_applet(cbl::exportGetConfig, &rec, reinterpret_cast<unsigned long*>(&blob));
    std::vector<uint8_t> copy;
    if (blob) {
        int32_t length = 0;
        // The first four bytes hold the length of the whole blob, these four included, so the copy
        // starts at the blob itself.
        std::memcpy(&length, blob, 4);
        copy.assign(blob, blob + length);
    }
    // The blob is released by the library, so this has to follow the copy; the pointer must not be
    // used afterwards.
    export_applet(cbl::exportFreeConfig, &rec, nullptr);
    return copy;
}

// Builds a view blob of 48 bytes: the length at 0, four zero bytes, then five doubles from 8 on,
// with the pan at 32 and the tilt at 40. It comes from new[]; the tests pass it to setViewerView
// or hold it in a unique_ptr<uint8_t[]>.
uint8_t* viewBlob(double hfov, double pan, double tilt)
{
    auto* blob = new uint8_t[48]();
    const int32_t length = 48;
    std::memcpy(blob, &length, 4);
    const double values[5] = {hfov, 140.0, 5.0, pan, tilt};
    std::memcpy(blob + 8, values, sizeof values);
    return blob;
}

// The pan is the fourth double after the 8-byte head: 8 + 3 * 8 = 32.
double viewBlobPan(const uint8_t* blob)
{
    double pan = 0;
    std::memcpy(&pan, blob + 32, sizeof pan);
    return pan;
}

// Cancels each export dialog that comes up, as the user would.
class CancelExportDialogs {
public:
    // Must exist before the call that opens the dialog, since that call blocks: the timer fires
    // inside the dialog's own event loop and rejects it from there.
    CancelExportDialogs()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // With no modal widget, or one that is not a dialog, the cast gives null and the next
            // tick tries again. A message box is a QDialog as well and would be closed and
            // counted.
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ++shown;
                dialog->reject();
            }
        });
        timer_.start();
    }
    // Counts rejections, so a test that expects 1 also notices a second dialog.
    int shown = 0;

private:
    QTimer timer_;
};

// Points the global settings and folders into a temporary folder and gives each test a fresh
// multi-row project. The paths are mere names at first: a test that needs files on disk creates
// the folders itself.
class PanoExportTest : public vxtest::StreamImageTest {
protected:
    void SetUp() override
    {
        vxtest::StreamImageTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        savedConfig = cbl::globalConfig;
        savedExe = ExeDir;
        savedAppData = AppDataDir;
        ExeDir = folder(L"program");      // no trailing "/": the bridge adds it
        AppDataDir = folder(L"appdata/");
        cbl::_CONFIG& c = cbl::globalConfig;
        c.appletSaveDir = folder(L"out");
        c.importDir = folder(L"import/");
        c.useImportAsExportDir = false;
        c.suggestNameFromSrc = false;
        c.tempPath = folder(L"temp/vexora-test/");
        c.hiQualityMotion = true;
        c.scrQuality = 3;
        // The sizes and percentages all differ, so two fields swapped on their way into the record
        // or back would be noticed.
        c.appletWinX = 800;
        c.appletWinY = 500;
        c.appletWinXPct = 70;
        c.appletWinYPct = 60;
        // Neither 0 nor 1 on purpose: the record holds the unit as a switch, so 2 afterwards means
        // the setting was left alone and 1 means it was written back.
        c.appletWinUnit = 2;
        c.appletWinAdjust = 1;
        c.appletJpegQuality = 90;

        project = std::make_unique<PanoramaProject>(L"/data/pan.vxp", 1, 2);
        doc = static_cast<cbl::PanoramaMultiRow*>(project->document);
        // Starts at -180 so that the shift to 0..360 in the record can be seen.
        doc->section = {-180.0, 180.0, -90.0, 90.0};
        for (int i = 0; i < 3; ++i)
            doc->hotspots->addHotspot(new cbl::hotSpotv3());
        cbl::LocationBlock& b = doc->metadata->location.block;
        b.latitude = 47.5;
        b.longitude = 19.05;
        b.latLonValid = 1;
        b.direction = 123.0;
        b.directionValid = 1;
        double* view = project->options.panoConfig.viewerValues;
        // The first value is the pan, which tests look for as 10. A third value of 0 stands for a
        // project without a stored view.
        view[0] = 10.0, view[1] = -5.0, view[2] = 50.0, view[3] = 20.0, view[4] = 120.0;
    }
    void TearDown() override
    {
        // The project goes first, while the settings and the stream environment it was made in are
        // still there. doc points into it and is dangling from here on.
        project.reset();
        cbl::globalConfig = savedConfig;
        ExeDir = savedExe;
        AppDataDir = savedAppData;
        vxtest::StreamImageTest::TearDown();
    }

    // Joins the names only: it creates nothing, and a trailing "/" is there only if the caller
    // writes one.
    std::wstring folder(const std::wstring& name) const
    {
        return (dir.path() + "/").toStdWString() + name;
    }
    std::wstring page() const { return folder(L"out/pan.html"); }
    // A program folder holding the viewer script.
    void installViewerScript()
    {
        // The presence of this file is what lets a save get past result 5. The script is closed at
        // the end of the function, so its content is on disk before the export looks for it.
        ASSERT_TRUE(QDir().mkpath(QString::fromStdWString(folder(L"program/VexoraViewer"))));
        QFile script(QString::fromStdWString(folder(L"program/VexoraViewer/vexoViewer.js")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("// viewer script stand-in for the bridge tests\n");
    }

    QTemporaryDir dir;
    cbl::_CONFIG savedConfig;
    std::wstring savedExe, savedAppData;
    // Owns the document; doc is a plain pointer to it.
    std::unique_ptr<PanoramaProject> project;
    cbl::PanoramaMultiRow* doc = nullptr;
    vxtest::RecordingHost host;
};

TEST_F(PanoExportTest, DialogStepFillsTheRecordAndTheSaveStepOnlyItsOwnFields)
{
    // The fourth argument, true, runs the step without a dialog, so the path passed in comes
    // straight back.
    const std::wstring html = PanoExport::exportAppletShowDialog(doc, 4000, 2000, true, page());
    EXPECT_EQ(html, page());

    // The first step knows the planned size of 4000 x 2000 but has no image yet; the pointer
    // arrives with the save step.
    EXPECT_EQ(fieldAt<void*>(0x000), nullptr);
    EXPECT_EQ(fieldAt<int32_t>(0x008), 1);
    EXPECT_EQ(fieldAt<int32_t>(0x00C), 4000);
    EXPECT_EQ(fieldAt<int32_t>(0x010), 2000);
    EXPECT_EQ(fieldAt<double>(0x030), -90.0);
    EXPECT_EQ(fieldAt<double>(0x038), 90.0);
    EXPECT_EQ(fieldAt<double>(0x040), 0.0);
    // A multi-row section of -180..180 is handed over with pan 0 at the image's left edge.
    EXPECT_EQ(fieldAt<double>(0x048), 0.0);
    EXPECT_EQ(fieldAt<double>(0x050), 360.0);
    EXPECT_EQ(fieldAt<double>(0x058), 0.0);
    // Set because the section spans the full 360 degrees; the section of 200 degrees further down
    // gives 0.
    EXPECT_EQ(fieldAt<int32_t>(0x070), 1);
    EXPECT_EQ(std::wstring(fieldAt<const wchar_t*>(0x098)), folder(L"temp/vexora-test/"));
    EXPECT_EQ(fieldAt<int32_t>(0x0A0), 1);
    EXPECT_EQ(fieldAt<void*>(0x0A8), nullptr); // no main window in the tests
    EXPECT_EQ(fieldAt<int32_t>(0x0C0), 100);
    // The record points at the document's own list, not at a copy, so the list has to stay alive
    // for as long as the library may read the record.
    const auto* hotspots = fieldAt<std::vector<cbl::hotSpotv3*>*>(0x0D0);
    ASSERT_EQ(hotspots, &doc->hotspots->list);
    EXPECT_EQ(hotspots->size(), 3u);
    EXPECT_EQ(std::wstring(fieldAt<const wchar_t*>(0x0D8)), page());
    // The library cleared the first character of the initial path when its dialog command ended.
    EXPECT_EQ(fieldAt<const wchar_t*>(0x0B8)[0], L'\0');
    // The fixture gives the program folder without its "/"; the record has it added.
    EXPECT_EQ(std::wstring(fieldAt<const wchar_t*>(0x0E8)), folder(L"program/"));
    EXPECT_EQ(fieldAt<int32_t>(0x100), 1);
    EXPECT_EQ(fieldAt<void*>(0x108), doc->colorManagement);
    EXPECT_EQ(std::wstring(fieldAt<const wchar_t*>(0x118)), folder(L"appdata/"));
    EXPECT_EQ(fieldAt<int32_t>(0x128), 3);
    EXPECT_EQ(fieldAt<double>(0x148), 10.0);
    EXPECT_EQ(fieldAt<double>(0x150), -5.0);
    EXPECT_EQ(fieldAt<double>(0x158), 50.0);
    EXPECT_EQ(fieldAt<double>(0x160), 20.0);
    EXPECT_EQ(fieldAt<double>(0x168), 120.0);
    EXPECT_EQ(fieldAt<void*>(0x1A8), doc);
    EXPECT_EQ(fieldAt<int32_t>(0x1B0), 0);
    EXPECT_EQ(fieldAt<int32_t>(0x1B4), 800);
    EXPECT_EQ(fieldAt<int32_t>(0x1B8), 500);
    EXPECT_EQ(fieldAt<int32_t>(0x1BC), 70);
    EXPECT_EQ(fieldAt<int32_t>(0x1C0), 60);
    // Read as a single byte. The configured unit of 2 does not appear in the record, which knows
    // it only as 0 or 1.
    EXPECT_EQ(fieldAt<uint8_t>(0x1C4), 1);
    EXPECT_EQ(fieldAt<int32_t>(0x1C8), 1);
    EXPECT_EQ(fieldAt<int32_t>(0x1D4), 90);
    EXPECT_EQ(fieldAt<int32_t>(0x1DC), 1);

    // Pairs each offset with the function expected there; the name is just for the failure
    // message. A wrong pointer would otherwise show only when the library calls it.
    const struct {
        size_t offset;
        void* function;
        const char* name;
    } callbacks[] = {
        {0x018, address(&Progress::setProgress), "progressStep"},
        {0x028, address(&Progress::Close), "progressClose"},
        {0x0F0, address(&WriteJPEG), "WriteJPEG"},
        {0x0F8, address(&ShowJPEGOptions), "ShowJPEGOptions"},
        {0x120, address(&fovPreview), "fovPreview"},
        {0x170, address(&WriteTiledImageData), "WriteTiledImageData"},
        {0x178, address(&ExportResourceHotspot), "ExportResourceHotspot"},
        {0x180, address(&GetDpiScale), "GetDpiScale"},
        {0x188, address(&ApplyDpiScale), "ApplyDpiScale"},
        {0x190, address(&GetJsonLocationData), "GetJsonLocationData"},
        {0x198, address(&HasLocationData), "HasLocationData"},
        {0x1A0, address(&EditLocationData), "EditLocationData"},
    };
    for (const auto& c : callbacks)
        EXPECT_EQ(fieldAt<void*>(c.offset), c.function) << c.name;
    // Compared with null alone, as the table above does not name a function for this field.
    EXPECT_NE(fieldAt<void*>(0x020), nullptr) << "progressShow";

    // The save steps (the viewer script is missing: nothing is written) refresh only their fields.
    const cbl::_VXAQTVRRecord afterDialog = rec;
    doc->section = {0.0, 200.0, -30.0, 60.0};
    project->options.panoConfig.viewerValues[0] = 33.0;
    cbl::PanoImage flat(300, 100, cbl::tPixelType::pixRGBA8);
    std::unique_ptr<vxtest::StreamImage> streamed = makeImage(500, 250, cbl::tPixelType::pixRGBA8);
    // The same pointer type carries both image classes; the kind tells them apart, 0 for a
    // PanoImage and 1 for a stream image.
    const struct {
        void* image;
        int kind, width, height;
    } saves[] = {{&flat, 0, 300, 100}, {streamed.get(), 1, 500, 250}};
    for (const auto& s : saves) {
        SCOPED_TRACE(s.kind);
        // A save uses up what the dialog step prepared, so the dialog step runs again for each
        // image.
        PanoExport::exportAppletShowDialog(doc, 4000, 2000, true, page());
        EXPECT_EQ(PanoExport::exportAppletSaveImage(doc, s.image, s.kind, true), 5);
        EXPECT_EQ(rec.image, s.image);
        EXPECT_EQ(rec.imageKind, s.kind);
        // The size now comes from the image: 300 x 100 replaces the 4000 x 2000 announced by the
        // dialog step.
        EXPECT_EQ(rec.width, s.width);
        EXPECT_EQ(rec.height, s.height);
        EXPECT_EQ(rec.tiltMin, -30.0);
        EXPECT_EQ(rec.tiltMax, 60.0);
        EXPECT_EQ(rec.panMin, 0.0);
        EXPECT_EQ(rec.panMax, 200.0);
        EXPECT_EQ(rec.full360, 0);
        EXPECT_EQ(rec.viewPan, 33.0);
        EXPECT_EQ(rec.context, doc);
        // What only the dialog step writes is as it left it.
        EXPECT_EQ(rec.progressShow, afterDialog.progressShow);
        EXPECT_EQ(rec.writeTiledImageData, afterDialog.writeTiledImageData);
        // Compares addresses: the record still points at the same text buffer, not merely at equal
        // text.
        EXPECT_EQ(rec.programDir, afterDialog.programDir);
        EXPECT_EQ(rec.tempDir, afterDialog.tempDir);
        EXPECT_EQ(rec.pageWidth, 800);
        EXPECT_EQ(rec.jpegQuality, 90);
        EXPECT_EQ(rec.value0C0, 100);
        EXPECT_EQ(rec.noDialog, 1);
    }
    EXPECT_TRUE(host.callsOf(9).empty()); // quiet
}

TEST_F(PanoExportTest, PathProposal)
{
    // The suggestion from the source needs an input image with a file name: IMG_0001.JPG loses
    // folder and extension and becomes IMG_0001_pano.
    auto* image = new cbl::InputImage();
    image->fullImage = new cbl::PanoImage(4, 4, cbl::tPixelType::pixRGBA8);
    image->fullImage->fileInfo.fileName = L"/photos/IMG_0001.JPG";
    cbl::InputImage::take(image);
    doc->images.push_back(image);
    // The name loses its folder and the .vxp, and a "/" is put in only where the export folder
    // lacks one. An empty folder leaves the bare name. "Panorama 1" has no path and so counts as
    // not yet saved; only such a document takes its name from the source image.
    const struct {
        std::wstring documentName, folder;
        bool suggest;
        std::wstring expected;
    } cases[] = {
        {L"/data/pan.vxp", L"/out", false, L"/out/pan"},
        {L"/data/pan.vxp", L"/out/", false, L"/out/pan"},
        {L"/data/pan", L"/out", false, L"/out/pan"},
        {L"/data/pan.vxp", L"", false, L"pan"},
        {L"Panorama 1", L"/out", true, L"/out/IMG_0001_pano"},
        {L"/data/pan.vxp", L"/out", true, L"/out/pan"}, // saved: its own name
        {L"Panorama 1", L"/out", false, L"/out/Panorama 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromStdWString(c.documentName + L" in " + c.folder).toStdString());
        doc->name = c.documentName;
        cbl::globalConfig.appletSaveDir = c.folder;
        cbl::globalConfig.suggestNameFromSrc = c.suggest;
        EXPECT_EQ(PanoExport::proposedPath(doc), c.expected);
        // The proposal is the page path of a run without dialog and without a path of its own.
        EXPECT_EQ(std::wstring(PanoExport::exportAppletShowDialog(doc, 100, 50, true, L"")), c.expected);
    }
    // The import folder now wins, although appletSaveDir still names /out from the last case.
    cbl::globalConfig.useImportAsExportDir = true;
    doc->name = L"/data/pan.vxp";
    EXPECT_EQ(PanoExport::proposedPath(doc), folder(L"import/pan"));
}

TEST_F(PanoExportTest, PathsThatDoNotFitRefuseTheExport)
{
    // The page path has 1106 characters and the folder 1031. The cases put the excess in turn into
    // the caller's path, the proposed path and the program folder, and any one of them is enough
    // to refuse.
    const std::wstring tooLong = L"/" + std::wstring(1100, L'a') + L".html";
    const std::wstring longFolder = L"/" + std::wstring(1030, L'b');
    const struct {
        std::wstring callerPath, exportFolder, programFolder;
    } cases[] = {
        {tooLong, folder(L"out"), folder(L"program")},
        {L"", longFolder, folder(L"program")},
        {page(), folder(L"out"), longFolder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.callerPath.size() + c.exportFolder.size() + c.programFolder.size());
        host.clear();
        cbl::globalConfig.appletSaveDir = c.exportFolder;
        ExeDir = c.programFolder;
        // The record is global and keeps what earlier tests left, so it is cleared first; the
        // width of -7 then shows whether the step wrote anything.
        rec = cbl::_VXAQTVRRecord{};
        rec.width = -7; // the library is not called and the record not filled
        // Asks for the dialog, yet nothing here closes one: the refusal comes before the dialog
        // would open. It also makes the step report the error in a box.
        const std::wstring html = PanoExport::exportAppletShowDialog(doc, 100, 50, false, c.callerPath);
        EXPECT_TRUE(html.empty());
        EXPECT_EQ(rec.width, -7);
        EXPECT_EQ(rec.htmlPath, nullptr);
        const auto boxes = host.callsOf(9);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, L"Fehler beim Speichern! Datenträger voll oder schreibgeschützt!");
        EXPECT_EQ(boxes[0].title, L"Fehler");
        // Nothing prepared: the save step hands nothing over either.
        cbl::PanoImage image(8, 4, cbl::tPixelType::pixRGBA8);
        // The -1 comes from the missing preparation, not from the image, which is valid; the
        // record's image pointer stays null.
        EXPECT_EQ(PanoExport::exportAppletSaveImage(doc, &image, 0, true), -1);
        EXPECT_EQ(rec.image, nullptr);
    }
}

TEST_F(PanoExportTest, WithoutDialogTheProjectBlobsAndPageSettingsStayUntouched)
{
    cbl::PanoramaOptions& o = project->options;
    uint8_t* view = viewBlob(60.0, 123.0, 4.0);
    o.setViewerView(view, 48);
    // Takes the library's own settings, so the blob stored in the project is one the library would
    // accept.
    const std::vector<uint8_t> defaults = librarySettingsBlob();
    ASSERT_GE(defaults.size(), 8u);
    auto* settings = new uint8_t[defaults.size()];
    std::memcpy(settings, defaults.data(), defaults.size());
    o.setViewerConfig(settings, defaults.size());

    PanoExport::exportAppletShowDialog(doc, 100, 50, true, page());
    // The same addresses as before the call: without a dialog the project's blocks are neither
    // replaced nor freed.
    EXPECT_EQ(o.viewerConfig, settings);
    EXPECT_EQ(o.viewerConfigBytes, defaults.size());
    EXPECT_EQ(o.viewerView, view);
    EXPECT_EQ(viewBlobPan(o.viewerView), 123.0);
    EXPECT_EQ(cbl::globalConfig.appletWinX, 800);
    EXPECT_EQ(cbl::globalConfig.appletWinUnit, 2); // not even normalised
}

TEST_F(PanoExportTest, ACancelledDialogStillStoresBothBlobsAndWritesThePageSettingsBack)
{
    // A dialog needs a QApplication; with a plain QCoreApplication the cast gives null and the
    // test is skipped.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        GTEST_SKIP() << "needs a QApplication";
    }
    cbl::PanoramaOptions& o = project->options;
    uint8_t* oldView = viewBlob(60.0, 123.0, 4.0);
    o.setViewerView(oldView, 48);
    // Created before the next call, which does not return until the dialog has been closed.
    CancelExportDialogs cancel;
    const std::wstring html = PanoExport::exportAppletShowDialog(doc, 100, 50, false, page());
    EXPECT_EQ(cancel.shown, 1);
    EXPECT_TRUE(html.empty());
    // Both blobs fetched again, copied by the length they declare.
    ASSERT_NE(o.viewerConfig, nullptr);
    // Fetched a second time to compare by content; the project holds its own copy of the bytes.
    const std::vector<uint8_t> current = librarySettingsBlob();
    ASSERT_EQ(o.viewerConfigBytes, current.size());
    EXPECT_EQ(std::memcmp(o.viewerConfig, current.data(), current.size()), 0);
    ASSERT_NE(o.viewerView, nullptr);
    EXPECT_EQ(o.viewerViewBytes, 48u);
    EXPECT_EQ(viewBlobPan(o.viewerView), 123.0); // the project's view went in and came back
    // Written back as the record held them (the unit as its 0/1 switch).
    EXPECT_EQ(cbl::globalConfig.appletWinX, 800);
    // 60 is the percentage of the height; together with the width of 800 it shows that pixels and
    // percentages did not change places.
    EXPECT_EQ(cbl::globalConfig.appletWinYPct, 60);
    EXPECT_EQ(cbl::globalConfig.appletWinUnit, 1);
    EXPECT_EQ(cbl::globalConfig.appletJpegQuality, 90);
    // Nothing chosen, nothing to save.
    cbl::PanoImage image(8, 4, cbl::tPixelType::pixRGBA8);
    // A cancelled dialog prepares nothing, so the save step answers -1 as it would without any
    // dialog step.
    EXPECT_EQ(PanoExport::exportAppletSaveImage(doc, &image, 0, true), -1);
}

TEST_F(PanoExportTest, ABlobWhoseLengthIsNotItsBlocksSizeIsNotHandedOver)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        GTEST_SKIP() << "needs a QApplication";
    }
    // Declared too long for the block, block shorter than declared, both equal but not the 48
    // bytes of a view, and a block with nothing but its length. Agreement alone is not enough, as
    // the third case shows.
    const struct {
        size_t blockBytes;
        int32_t declared;
    } cases[] = {{48, 4096}, {40, 48}, {56, 56}, {4, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blockBytes);
        // At least 48 bytes are really allocated, even where the project is told 40 or 4, so
        // filling in or reading a whole view stays inside the memory.
        auto* block = new uint8_t[std::max<size_t>(c.blockBytes, 48)]();
        std::unique_ptr<uint8_t[]> valid(viewBlob(60.0, 123.0, 4.0));
        // Copies a good view with a pan of 123 first and then overwrites its length, so a block
        // used in spite of its length would be found out by that pan.
        std::memcpy(block, valid.get(), std::min<size_t>(c.blockBytes, 48));
        std::memcpy(block, &c.declared, 4);
        project->options.setViewerView(block, c.blockBytes);
        CancelExportDialogs cancel;
        PanoExport::exportAppletShowDialog(doc, 100, 50, false, page());
        // The library took its view from the record (the project's stored view), not the block.
        ASSERT_NE(project->options.viewerView, nullptr);
        // 10 is the pan the fixture put into viewerValues; the block's pan would be 123.
        EXPECT_EQ(viewBlobPan(project->options.viewerView), 10.0);
    }
}

TEST_F(PanoExportTest, SaveResults)
{
    cbl::PanoImage image(64, 32, cbl::tPixelType::pixRGBA8);
    // A program folder without the viewer script: 5, told only when not quiet.
    for (bool quiet : {true, false}) {
        SCOPED_TRACE(quiet);
        host.clear();
        // Stored anew in each round, so the check at the end of the round does not rest on the
        // round before.
        project->options.setViewerView(viewBlob(60.0, 123.0, 4.0), 48);
        PanoExport::exportAppletShowDialog(doc, 64, 32, true, page());
        EXPECT_EQ(PanoExport::exportAppletSaveImage(doc, &image, 0, quiet), 5);
        const auto boxes = host.callsOf(9);
        if (quiet) {
            EXPECT_TRUE(boxes.empty());
        } else {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, L"Installation möglicherweise fehlerhaft. Viewer-Dateien nicht gefunden!");
            EXPECT_EQ(boxes[0].title, L"Fehler");
        }
        // The opposite of a successful save, after which the project has no view blob left.
        EXPECT_NE(project->options.viewerView, nullptr); // a failed save leaves the blobs
    }
    // A save step needs its dialog step, for the same document, and an image of a known kind.
    host.clear();
    // The saves in the loop have used up their dialog steps, so this one has none to go with.
    EXPECT_EQ(PanoExport::exportAppletSaveImage(doc, &image, 0, false), -1);
    PanoramaProject other(L"/data/other.vxp", 2, 2);
    PanoExport::exportAppletShowDialog(doc, 64, 32, true, page());
    // Prepared for doc but saved for another document: the two steps must name the same one.
    EXPECT_EQ(PanoExport::exportAppletSaveImage(other.document, &image, 0, false), -1);
    PanoExport::exportAppletShowDialog(doc, 64, 32, true, page());
    EXPECT_EQ(PanoExport::exportAppletSaveImage(doc, nullptr, 0, false), -1);
    PanoExport::exportAppletShowDialog(doc, 64, 32, true, page());
    EXPECT_EQ(PanoExport::exportAppletSaveImage(doc, &image, 2, false), -1);
    // One box for each of the four refused saves. The dialog steps between them were quiet and add
    // none.
    EXPECT_EQ(host.callsOf(9).size(), 4u);
}

TEST_F(PanoExportTest, WritesTheViewerFilesOfARealPanorama)
{
    VX_REQUIRE_DATA("equirect/examplepano.jpg");
    installViewerScript();
    // The page's folder is made beforehand, as the fixture has only named it.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdWString(folder(L"out"))));
    const std::unique_ptr<cbl::PanoImage> pano = vxtest::examplePanoImage();
    ASSERT_TRUE(pano);
    cbl::PanoImage& image = *pano;
    ASSERT_EQ(image.width, 4096);
    doc->section = {0.0, 360.0, -90.0, 90.0};
    project->options.panoConfig.viewerValues[2] = 0.0; // no stored view: the library's default
    project->options.setViewerView(viewBlob(60.0, 123.0, 4.0), 48);

    const std::wstring html = PanoExport::exportAppletShowDialog(doc, 4096, 2048, true, page());
    ASSERT_EQ(html, page());
    ASSERT_EQ(PanoExport::exportAppletSaveImage(doc, &image, 0, true), 0);
    EXPECT_TRUE(host.callsOf(9).empty());

    const QDir out(QString::fromStdWString(folder(L"out")));
    const QStringList files = out.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const char* name : {"pan.html", "vexoViewer.js"})
        EXPECT_TRUE(files.contains(name)) << name << " in " << files.join(", ").toStdString();
    // At least two script or data files must carry the page's own name; vexoViewer.js does not
    // match the pattern.
    EXPECT_TRUE(files.filter(QRegExp("^pan.*\\.(js|json)$")).size() >= 2) << files.join(", ").toStdString();
    const QDir tiles(out.filePath("pan_tiles"));
    ASSERT_TRUE(tiles.exists()) << files.join(", ").toStdString();
    const QStringList tileFiles = tiles.entryList({"*.jpg"}, QDir::Files);
    // One picture for each of the six cube faces would not be enough to pass.
    EXPECT_GT(tileFiles.size(), 6);
    // value(0) gives an empty name when no preview matches; the path is then the folder itself,
    // the image is null and the next line fails instead of crashing.
    const QImage preview(tiles.filePath(tileFiles.filter("_preview").value(0)));
    EXPECT_FALSE(preview.isNull());
    // A saved export keeps its settings in the project, and no view.
    ASSERT_NE(project->options.viewerConfig, nullptr);
    int32_t declared = 0;
    std::memcpy(&declared, project->options.viewerConfig, 4);
    EXPECT_EQ(size_t(declared), project->options.viewerConfigBytes);
    EXPECT_EQ(project->options.viewerView, nullptr);
    // With VX_KEEP_EXPORT set, the result is moved out before the temporary folder is deleted, so
    // it can be looked at.
    if (const char* keep = std::getenv("VX_KEEP_EXPORT"))
        QDir().rename(out.path(), QString::fromLocal8Bit(keep));
}

// WriteJPEG's two steps replaced: the sizes they are asked for, without giant images.
struct JpegSteps {
    // The steps are plain function pointers and cannot carry an object, so what they see goes into
    // statics. These live on between cases and tests and have to be reset by hand.
    static inline int scaled = 0, saved = 0;
    static inline int scaleW = 0, scaleH = 0;
    static inline const cbl::PanoImage* savedImage = nullptr;
    static inline bool failScale = false;
    static cbl::PanoImage* scale(cbl::PanoImage&, int w, int h)
    {
        if (failScale)
            throw std::bad_alloc();
        ++scaled;
        scaleW = w, scaleH = h;
        // One pixel whatever size was asked for: the test reads the requested size from scaleW and
        // scaleH.
        return new cbl::PanoImage(1, 1, cbl::tPixelType::pixRGBA8);
    }
    static bool save(cbl::PanoImage& image, const wchar_t*, void*)
    {
        ++saved;
        // Kept for comparing addresses only. After the call the scaled copy may be gone, so this
        // pointer must not be followed.
        savedImage = &image;
        return true;
    }
};

TEST(PanoExportCallbacks, WriteJpegLimitsTheSizeAndCopiesOnlyWhenItDiffers)
{
    vxtest::RecordingHost host;
    // The steps are global and are put back at the end for whoever writes a JPEG next.
    const cbl::JpegWriteSteps savedSteps = cbl::jpegWriteSteps;
    cbl::jpegWriteSteps = {&JpegSteps::scale, &JpegSteps::save};
    cbl::PanoImage image(1, 1, cbl::tPixelType::pixRGBA8);
    const int realW = image.width, realH = image.height;
    // No side may exceed 65500, and both shrink by the same factor: 1000 x 70000 becomes 1000 *
    // 65500 / 70000 = 935.7, rounded to 936, by 65500. Exactly 65500 on both sides needs no copy,
    // while 640 x 480 is copied because a smaller size was asked for.
    const struct {
        int imageW, imageH, askW, askH;
        bool copy;
        int copyW, copyH;
    } cases[] = {
        {65501, 1000, 65501, 1000, true, 65500, 1000},
        {65500, 65500, 65500, 65500, false, 0, 0},
        {1000, 70000, 1000, 70000, true, 936, 65500},
        {640, 480, 320, 240, true, 320, 240},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.askW << " x " << c.askH);
        JpegSteps::scaled = JpegSteps::saved = 0;
        image.width = c.imageW; // only the size is read: the steps are replaced
        image.height = c.imageH;
        EXPECT_TRUE(WriteJPEG(&image, L"/nowhere/x.jpg", c.askW, c.askH, nullptr));
        EXPECT_EQ(JpegSteps::scaled, c.copy ? 1 : 0);
        EXPECT_EQ(JpegSteps::saved, 1);
        // Without scaling the image itself is saved; with scaling it has to be a different one.
        EXPECT_EQ(JpegSteps::savedImage == &image, !c.copy);
        if (c.copy) {
            EXPECT_EQ(JpegSteps::scaleW, c.copyW);
            EXPECT_EQ(JpegSteps::scaleH, c.copyH);
        }
    }
    // The size must match the pixels again before the image is used further and destroyed.
    image.width = realW;
    image.height = realH;
    EXPECT_FALSE(WriteJPEG(nullptr, L"/nowhere/x.jpg", 10, 10, nullptr));
    EXPECT_TRUE(host.callsOf(9).empty());

    // Asking for 2 x 2 from a 1 x 1 image forces the scaling step, which now throws. WriteJPEG
    // turns that into false and one message box and does not get as far as saving.
    JpegSteps::failScale = true;
    JpegSteps::saved = 0;
    EXPECT_FALSE(WriteJPEG(&image, L"/nowhere/x.jpg", 2, 2, nullptr));
    EXPECT_EQ(JpegSteps::saved, 0);
    const auto boxes = host.callsOf(9);
    ASSERT_EQ(boxes.size(), 1u);
    // rfind with position 0 tests the beginning only; whatever follows the line break is left
    // open.
    EXPECT_EQ(boxes[0].text.rfind(L"Nicht ausreichend Speicher im System verfügbar!\n", 0), 0u);
    EXPECT_EQ(boxes[0].title, L"Fehler");
    JpegSteps::failScale = false;
    cbl::jpegWriteSteps = savedSteps;
}

TEST(PanoExportCallbacks, LocationData)
{
    PanoramaProject project(L"loc", 1, 2);
    cbl::LocationBlock& b = project.metadata.location.block;
    b.latitude = 47.5, b.longitude = 19.05, b.latLonValid = 1;
    b.direction = 123.0, b.directionValid = 1;
    // Altitude and z have values but no valid flag, so they must not appear among the keys below.
    b.altitude = 300.0, b.altitudeValid = 0;
    b.z = 2.0, b.zValid = 0;
    cbl::PanoramaBase* doc = project.document;
    // The document uses the project's metadata itself, so later changes through b reach the
    // callbacks.
    ASSERT_EQ(doc->metadata, &project.metadata);

    // The two flags select position and heading independently. The expected keys are in
    // alphabetical order because QJsonObject returns them that way.
    const struct {
        bool position, heading;
        QStringList keys;
    } cases[] = {
        {true, true, {"heading", "lat", "lon"}},
        {true, false, {"lat", "lon"}},
        {false, true, {"heading"}},
        {false, false, {}},
    };
    for (const auto& c : cases) {
        QJsonObject location;
        GetJsonLocationData(doc, &location, c.position, c.heading);
        EXPECT_EQ(location.keys(), c.keys);
    }
    QJsonObject all;
    GetJsonLocationData(doc, &all, true, true);
    EXPECT_EQ(all.value("lat").toDouble(), 47.5);
    EXPECT_EQ(all.value("lon").toDouble(), 19.05);
    EXPECT_EQ(all.value("heading").toDouble(), 123.0);
    // With their flags set, altitude and x, y, z come along with the position, even though the
    // heading is not asked for.
    b.altitudeValid = 1, b.zValid = 1, b.x = 1.5, b.y = -2.5, b.xAndYValid = 1;
    QJsonObject more;
    GetJsonLocationData(doc, &more, true, false);
    EXPECT_EQ(more.keys(), QStringList({"alt", "lat", "lon", "x", "y", "z"}));
    EXPECT_EQ(more.value("y").toDouble(), -2.5);

    QJsonObject none;
    GetJsonLocationData(nullptr, &none, true, true);
    EXPECT_TRUE(none.isEmpty());
    GetJsonLocationData(doc, nullptr, true, true); // nothing to fill, nothing done

    // The start values differ, so a null document is seen to leave both untouched. The valid flags
    // are then set the other way round, and both have to flip.
    bool position = true, heading = false;
    HasLocationData(nullptr, position, heading);
    EXPECT_TRUE(position);
    EXPECT_FALSE(heading);
    b.latLonValid = 0;
    HasLocationData(doc, position, heading);
    EXPECT_FALSE(position);
    EXPECT_TRUE(heading);
}

TEST(PanoExportCallbacks, HotspotImagesAreCopiedThroughTheImageLoader)
{
    QTemporaryDir dir;
    const std::wstring target = (dir.path() + "/copy.png").toStdWString();
    // A source that cannot be loaded returns false and leaves no empty target behind.
    EXPECT_FALSE(ExportResourceHotspot((dir.path() + "/missing.png").toStdWString().c_str(), target.c_str()));
    EXPECT_FALSE(QFile::exists(QString::fromStdWString(target)));

    for (const char* name : {"marker_redorange.png", "marker_lima.png"}) {
        SCOPED_TRACE(name);
        // The leading ":" names a Qt resource compiled into the program, not a file on disk.
        const QString source = QString(":/marker/BMPS/hotspots/marker/") + name;
        const QString copy = dir.filePath(QString("vxp_") + name);
        ASSERT_TRUE(ExportResourceHotspot(source.toStdWString().c_str(), copy.toStdWString().c_str()));
        // Reads the written file back: its format and size show that a real PNG was written.
        QImageReader reader(copy);
        EXPECT_EQ(reader.format(), "png");
        EXPECT_EQ(reader.size(), QSize(61, 96));
        if (const char* keep = std::getenv("VX_KEEP_EXPORT"))
            QFile::copy(copy, QString::fromLocal8Bit(keep) + "_" + name);
    }
    // A target that cannot be written: false, and the good file in place stays.
    const QString kept = dir.filePath("vxp_marker_lima.png");
    const qint64 size = QFileInfo(kept).size();
    // The folder does not exist, so the write fails; the copy made in the loop must keep its size.
    EXPECT_FALSE(ExportResourceHotspot(L":/marker/BMPS/hotspots/marker/marker_lima.png",
                                       (dir.path() + "/no/such/folder/x.png").toStdWString().c_str()));
    EXPECT_EQ(QFileInfo(kept).size(), size);
}

TEST(PanoExportCallbacks, SmallCallbacks)
{
    EXPECT_EQ(GetDpiScale(), 1.2);
    QJsonObject node;
    // Called without a document or an image: it answers 0 and leaves the node empty.
    EXPECT_EQ(WriteTiledImageData(nullptr, 0, L"/tmp", L"", L"x", node, 100, 50, 0, 1, 80, 360, -90, 90, 1,
                                  nullptr, 0, nullptr, nullptr),
              0);
    EXPECT_TRUE(node.isEmpty());
    // Values beyond the usual ranges, with an hfov of 200 above the 120 passed as an argument: the
    // callback returns them unchanged and does not clamp them.
    double pan = 400, tilt = 100, hfov = 200;
    EXPECT_EQ(fovPreview(&rec, &pan, &tilt, &hfov, 320, 200, 10, 120, nullptr), 0);
    EXPECT_EQ(pan, 400);
    EXPECT_EQ(tilt, 100);
    EXPECT_EQ(hfov, 200);
}

} // namespace
