// What the file commands leave on disk, read back: the type list offered for a panorama's size,
// the projection and metadata in a saved image, and the layered exports of a document whose
// layers render (made-up layers, through the program's own plug-ins).
#include "app/dialogs/save_dialog.h"
#include "app/shell/format_plugins.h"
#include "app/imagemanager/image_manage_widget.h"
#include "app/shell/progress.h"
#include "app/views/display_props.h"
#include "engine/document/image_saving.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/buffers/image_data.h"
#include "engine/imaging/color/color_management.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/formats/image_load_options.h"
#include "engine/imaging/metadata/exif_info.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/registration/registration_config.h"
#include "tests/app/shell/commands/commands_fixture.h"
#include "tests/app/shell/commands/save_form.h"
#include "tests/support/layer_document.h"
#include "tests/support/test_data.h"

#include <QFile>
#include <QFileInfo>
#include <QSize>

#include <tiffio.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using vxtest::answerSaveForm;
using vxtest::LayerDocument;
using vxtest::Prompts;

// A big-endian word of a file's bytes; 0 past the end.
uint32_t be32(const QByteArray& b, int at)
{
    if (at < 0 || at + 4 > b.size())
        return 0;
    return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 | uint32_t(uint8_t(b[at + 2])) << 8 |
           uint32_t(uint8_t(b[at + 3]));
}

class SavedFiles : public vxtest::MainWindowCommands {
protected:
    void SetUp() override
    {
        MainWindowCommands::SetUp();
        cbl::globalConfig.saveImgDir = folder.path().toStdWString();
        cbl::globalConfig.saveLayerDir = folder.path().toStdWString();
    }

    // A new active document of the kind whose panorama is a w x h image of the type.
    cbl::PanoramaBase* withPanorama(int kind, int w, int h, cbl::tPixelType type = cbl::tPixelType::pixRGBA8)
    {
        auto* win = new MDIChildWin(nullptr, L"Neues Panorama 1", kind);
        window->mdiArea->addSubWindow(win);
        win->show();
        window->mdiArea->setActiveSubWindow(win);
        cbl::PanoramaBase* doc = win->project->document;
        doc->panoramaType = kind;
        win->project->status.stitchState = 12;
        auto* image = new cbl::PanoImage(w, h, type);
        for (int y = 0; y < h; ++y)
            std::memset(image->rows[y], 0x60, size_t(w) * size_t(image->bytesPerPixel));
        doc->panoImage = image;
        doc->docWidth = w;
        doc->docHeight = h;
        return doc;
    }

    // The first input image of doc, with an EXIF record naming its camera.
    static cbl::InputImage* addPhotoWithExif(cbl::PanoramaBase* doc)
    {
        auto* image = new cbl::InputImage();
        image->fullImage = new cbl::PanoImage(8, 8, cbl::tPixelType::pixRGBA8);
        image->fullImage->fileInfo.fileName = L"/fotos/wehr.jpg";
        image->metadata.exif = new cbl::ExifInfo();
        image->metadata.exif->addExifTag(271, "Make", "TestCam", nullptr);
        cbl::InputImage::take(image);
        doc->images.push_back(image);
        return image;
    }

    // Loads a written file through the program's plug-ins; its EXIF tags into exif.
    static bool load(const QString& path, cbl::ExifInfo* exif)
    {
        cbl::tbaseImageData image(1, 1, cbl::tPixelType::pixRGBA8);
        cbl::ImageLoadOptions options;
        const bool loaded = Formats->loadImage(path.toStdWString(), nullptr, nullptr, &image, &options, exif, nullptr,
                                               true, 0, nullptr, false);
        return loaded;
    }

    static const cbl::_exif_tag_info* tagOf(const cbl::ExifInfo& exif, int tag)
    {
        for (const cbl::_exif_tag_info& t : exif.tags)
            if (t.tag == tag)
                return &t;
        return nullptr;
    }
};

// The types offered are those of the panorama's size class: the file's bytes (three or six a
// pixel) against 2 and 4 GB, the longer side against 30000 and 65500. The huge panoramas are
// described only: their pixels are never needed before the form is cancelled.
TEST_F(SavedFiles, TheTypeListFollowsThePanoramaSize)
{
    ASSERT_NE(SaveDialog, nullptr);
    struct Case {
        int w, h;
        cbl::tPixelType type;
        bool over2GB, over4GB, side30000, side65500;
    };
    const Case cases[] = {
        {64, 32, cbl::tPixelType::pixRGBA8, false, false, false, false},
        {40000, 10000, cbl::tPixelType::pixRGBA8, false, false, true, false}, // 1.2 GB in the file
        {70000, 2, cbl::tPixelType::pixRGBA8, false, false, true, true},
        {20000, 20000, cbl::tPixelType::pixRGBA16, true, false, false, false}, // 2.4 GB
        {30000, 30000, cbl::tPixelType::pixRGBA16, true, true, false, false}, // 5.4 GB, sides not over
    };
    ImageSaving small;
    small.SetupSaveFilter(*Formats, false, false, false, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        cbl::PanoramaBase* doc = withPanorama(2, 8, 8, c.type);
        doc->panoImage->freeMemory();
        doc->panoImage->width = c.w;
        doc->panoImage->height = c.h;
        Prompts::notes.clear();
        answerSaveForm(QString());
        window->on_actionSaveAsImage_triggered();
        const QString offered = Saving->saveFilter;
        ImageSaving expected;
        expected.SetupSaveFilter(*Formats, c.over2GB, c.over4GB, c.side30000, c.side65500);
        EXPECT_EQ(offered, expected.saveFilter);
        const bool large = c.over2GB || c.side30000;
        EXPECT_EQ(offered != small.saveFilter, large) << "a large panorama is offered fewer types";
        EXPECT_EQ(Prompts::notes.size(), large ? 1u : 0u) << "the format-limit notice";
        EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    }
}

// The saved file names the panorama's projection in its XMP packet: none for a flat document,
// spherical or cylindrical for a multi-row panorama by its option. A whole sphere in the full
// form takes its heading from the geotag when that is valid.
TEST_F(SavedFiles, TheSavedImageNamesItsProjection)
{
    struct Case {
        int kind, cylindricalOutput;
        const char* projection; // null: no packet
        bool full, headingValid;
        const char* heading; // null: the short form
    };
    const Case cases[] = {
        {1, 0, nullptr, false, false, nullptr},
        {2, 0, "-projection spherical", false, false, nullptr},
        {2, 1, "-projection cylindrical", false, false, nullptr},
        {2, 1, "-projection cylindrical", true, true, nullptr}, // the full form is spherical only
        {2, 0, "-projection spherical", true, true, "GPano:PoseHeadingDegrees=\"123.5\""},
        {2, 0, "-projection spherical", true, false, "GPano:PoseHeadingDegrees=\"0.0\""},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(++n);
        cbl::globalConfig.pSphereXMP = c.full;
        cbl::PanoramaBase* doc = withPanorama(c.kind, 64, 32);
        doc->options->cylindricalOutput = c.cylindricalOutput;
        if (auto* multiRow = dynamic_cast<cbl::PanoramaMultiRow*>(doc))
            multiRow->section = cbl::_tFOVSection{0.0, 360.0, -90.0, 90.0};
        ASSERT_NE(doc->metadata, nullptr);
        doc->metadata->location.block.direction = 123.5;
        doc->metadata->location.block.directionValid = c.headingValid ? 1 : 0;
        const QString target = path(QStringLiteral("pano%1.jpg").arg(n));
        answerSaveForm(target);
        window->on_actionSaveAsImage_triggered();
        ASSERT_TRUE(QFileInfo::exists(target));
        const std::string xmp = Formats->readXMPData(target.toStdWString());
        if (!c.projection) {
            EXPECT_EQ(xmp.find("-projection"), std::string::npos) << xmp;
            continue;
        }
        EXPECT_NE(xmp.find(c.projection), std::string::npos) << xmp;
        EXPECT_NE(xmp.find("-maxpan 360.0000"), std::string::npos) << xmp;
        if (c.heading)
            EXPECT_NE(xmp.find(c.heading), std::string::npos) << xmp;
        else
            EXPECT_EQ(xmp.find("GPano:"), std::string::npos) << xmp;
    }
}

// With keepExif the saved file carries the first photograph's tags and the panorama's geotag;
// without it, neither.
TEST_F(SavedFiles, TheFirstPhotographsExifAndTheGeotagGoIntoTheFile)
{
    for (bool keep : {true, false}) {
        SCOPED_TRACE(keep);
        cbl::globalConfig.keepExif = keep;
        cbl::PanoramaBase* doc = withPanorama(2, 64, 32);
        addPhotoWithExif(doc);
        ASSERT_NE(doc->metadata, nullptr);
        cbl::LocationBlock& where = doc->metadata->location.block;
        where.latitude = 47.5;
        where.longitude = -8.25;
        where.latLonValid = where.latLonEdited = 1;
        const QString target = path(keep ? QStringLiteral("kept.jpg") : QStringLiteral("plain.jpg"));
        answerSaveForm(target);
        window->on_actionSaveAsImage_triggered();
        ASSERT_TRUE(QFileInfo::exists(target));

        cbl::ExifInfo exif;
        ASSERT_TRUE(load(target, &exif));
        const cbl::_exif_tag_info* make = tagOf(exif, 271);
        const cbl::_exif_tag_info* latitudeRef = tagOf(exif, 1);
        const cbl::_exif_tag_info* latitude = tagOf(exif, 2);
        const cbl::_exif_tag_info* longitudeRef = tagOf(exif, 3);
        if (!keep) {
            EXPECT_EQ(make, nullptr);
            EXPECT_EQ(latitude, nullptr);
            continue;
        }
        ASSERT_NE(make, nullptr);
        EXPECT_EQ(make->value, "TestCam");
        ASSERT_NE(latitudeRef, nullptr);
        EXPECT_EQ(latitudeRef->value.substr(0, 1), "N");
        ASSERT_NE(longitudeRef, nullptr);
        EXPECT_EQ(longitudeRef->value.substr(0, 1), "W");
        ASSERT_NE(latitude, nullptr);
        const uint32_t dms[6] = {47, 1, 30, 1, 0, 1000};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(latitude->raw[i], dms[i]) << i;
    }
}

// Layered exports of a document whose three layers render at the panorama's size, 50 x 40, as
// the documents render them.
class LayerFiles : public SavedFiles {
protected:
    LayerDocument* withLayers()
    {
        if (!cbl::VXRenderer::DiskStreamImgManager::initialized) {
            cbl::VXRenderer::DiskStreamImgManager::initialize(path(QStringLiteral("swap/")).toStdWString());
            ownManager = true;
        }
        MDIChildWin* w = newActiveDocument();
        cbl::PanoramaProject* p = w->project;
        auto* doc = new LayerDocument(3, 50, 40, 50, 40, false);
        doc->name = L"Neues Panorama 1";
        cbl::PanoramaBase* old = p->document;
        p->document = doc;
        p->rebindEditor();
        w->displayProps->document = doc;
        if (w->imageManager)
            w->imageManager->document = doc;
        w->EditMode(0);
        delete old;
        p->status.stitchState = 12;
        if (cbl::ColorManagement* cm = doc->colorManagement) {
            cm->profileBytes = new unsigned char[kProfile.size()];
            std::memcpy(cm->profileBytes, kProfile.data(), kProfile.size());
            cm->profileLength = int32_t(kProfile.size());
        }
        return doc;
    }
    void TearDown() override
    {
        for (MDIChildWin* w : documents())
            w->close();
        settle();
        if (ownManager)
            cbl::VXRenderer::DiskStreamImgManager::initialize(L"");
        SavedFiles::TearDown();
    }

    // The pages of a TIFF file: width, height and the 8-bit R, G, B, A rows.
    struct Page {
        int width = 0, height = 0;
        float dpi = 0;
        QByteArray profile;
        std::vector<std::vector<uint8_t>> rows;
    };
    static std::vector<Page> tiffPages(const QString& file)
    {
        std::vector<Page> pages;
        TIFF* t = TIFFOpen(QFile::encodeName(file).constData(), "r");
        if (!t)
            return pages;
        do {
            Page page;
            uint32_t w = 0, h = 0;
            TIFFGetField(t, TIFFTAG_IMAGEWIDTH, &w);
            TIFFGetField(t, TIFFTAG_IMAGELENGTH, &h);
            page.width = int(w);
            page.height = int(h);
            TIFFGetField(t, TIFFTAG_XRESOLUTION, &page.dpi);
            uint32_t iccSize = 0;
            void* icc = nullptr;
            if (TIFFGetField(t, TIFFTAG_ICCPROFILE, &iccSize, &icc) && icc)
                page.profile = QByteArray(static_cast<const char*>(icc), int(iccSize));
            std::vector<uint8_t> row(size_t(TIFFScanlineSize(t)));
            for (uint32_t y = 0; y < h; ++y) {
                if (TIFFReadScanline(t, row.data(), y, 0) != 1)
                    break;
                page.rows.push_back(row);
            }
            pages.push_back(std::move(page));
        } while (TIFFReadDirectory(t));
        TIFFClose(t);
        return pages;
    }
    // The page holds layer i (the file's R, G, B, A against the layer's B, G, R, A) at 72 dpi.
    static ::testing::AssertionResult holdsLayer(const Page& page, const LayerDocument& doc, int layer)
    {
        if (page.width != doc.layerWidth || int(page.rows.size()) != doc.layerHeight)
            return ::testing::AssertionFailure() << "page of " << page.width << " x " << page.rows.size();
        const int order[] = {2, 1, 0, 3};
        for (int y = 0; y < doc.layerHeight; ++y) {
            const std::vector<uint8_t> want = doc.fileRow(layer, y, false);
            for (int x = 0; x < doc.layerWidth; ++x)
                for (int c = 0; c < 4; ++c)
                    if (page.rows[size_t(y)][size_t(x) * 4 + size_t(c)] != want[size_t(x) * 4 + size_t(order[c])])
                        return ::testing::AssertionFailure() << "x " << x << " y " << y << " c " << c;
        }
        if (page.dpi != 72.0f)
            return ::testing::AssertionFailure() << page.dpi << " dpi";
        return ::testing::AssertionSuccess();
    }
    // The layer records of a PSD file: signature, then the count in its layer section.
    static int psdLayerCount(const QString& file)
    {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray b = in.readAll();
        if (!b.startsWith("8BPS"))
            return -1;
        int at = 26;
        at += 4 + int(be32(b, at)); // colour mode data
        at += 4 + int(be32(b, at)); // image resources
        at += 8;                // layer and mask length, layer info length
        if (at + 2 > b.size())
            return -1;
        const int16_t count = int16_t(uint8_t(b[at]) << 8 | uint8_t(b[at + 1]));
        return count < 0 ? -count : count;
    }

    static QSize psdSize(const QString& file)
    {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            return {};
        const QByteArray b = in.read(22);
        if (b.size() < 22)
            return {};
        return QSize(int(be32(b, 18)), int(be32(b, 14)));
    }

    // The image resources of a PSD file by id.
    static std::map<int, QByteArray> psdResources(const QString& file)
    {
        std::map<int, QByteArray> out;
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            return out;
        const QByteArray b = in.readAll();
        int at = 26;
        at += 4 + int(be32(b, at)); // colour mode data
        const int end = at + 4 + int(be32(b, at));
        at += 4;
        while (at + 12 <= end && end <= b.size() && b.mid(at, 4) == "8BIM") {
            const int id = uint8_t(b[at + 4]) << 8 | uint8_t(b[at + 5]);
            int name = 1 + uint8_t(b[at + 6]);
            name += name & 1;
            const int size = int(be32(b, at + 6 + name));
            out[id] = b.mid(at + 10 + name, size);
            at += 10 + name + size + (size & 1);
        }
        return out;
    }
    // The profile the document works in; the exports embed it.
    static inline const QByteArray kProfile = QByteArray("profile of the panorama, 40 bytes long..");

    bool ownManager = false;
};

TEST_F(LayerFiles, PsdLayersAreWrittenWithEveryLayer)
{
    LayerDocument* doc = withLayers();
    const QString target = path(QStringLiteral("layers.psd"));
    answerSaveForm(target);
    window->on_action_exportPSDLayers_triggered();
    EXPECT_TRUE(Prompts::boxes.empty());
    EXPECT_EQ(psdLayerCount(target), 3);
    EXPECT_EQ(doc->initCalls, 1);
    EXPECT_EQ(doc->exitCalls, 1);
    EXPECT_NE(doc->panoImage, nullptr) << "the panorama is back";
    EXPECT_EQ(psdSize(target), QSize(50, 40)) << "the panorama's size";
    const std::map<int, QByteArray> resources = psdResources(target);
    ASSERT_EQ(resources.count(1005), 1u) << "the resolution";
    EXPECT_EQ(be32(resources.at(1005), 0), 72u << 16) << "72 dpi";
    ASSERT_EQ(resources.count(1039), 1u) << "the profile";
    EXPECT_EQ(resources.at(1039), kProfile);
    EXPECT_FALSE(Progress::open);
    EXPECT_EQ(QDir::currentPath(), workingFolder);
}

TEST_F(LayerFiles, AMultiPageTiffHoldsOnePagePerLayer)
{
    LayerDocument* doc = withLayers();
    const QString target = path(QStringLiteral("pages.tif"));
    answerSaveForm(target);
    window->on_actionExportMultipageTIFF_triggered();
    EXPECT_TRUE(Prompts::boxes.empty());
    const std::vector<Page> pages = tiffPages(target);
    ASSERT_EQ(pages.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(holdsLayer(pages[size_t(i)], *doc, i)) << "page " << i;
    EXPECT_EQ(pages[0].profile, kProfile) << "the file carries the document's profile";
    EXPECT_EQ(doc->exitCalls, 1);
    EXPECT_FALSE(Progress::open);
}

// One numbered file per layer; a layer that fails is reported and the others are written.
TEST_F(LayerFiles, ATiffSeriesNumbersOneFilePerLayer)
{
    for (int failing : {-1, 1}) {
        SCOPED_TRACE(failing);
        LayerDocument* doc = withLayers();
        doc->failAt = failing;
        Prompts::boxes.clear();
        const QString sub = failing < 0 ? QStringLiteral("all") : QStringLiteral("one.failing");
        ASSERT_TRUE(QDir(folder.path()).mkpath(sub));
        answerSaveForm(path(sub + QStringLiteral("/set.tif")));
        window->on_actionExportTIFFSeries_triggered();
        for (int i = 0; i < 3; ++i) {
            const QString file = path(sub + QStringLiteral("/set%1.tif").arg(i + 1, 2, 10, QLatin1Char('0')));
            if (i == failing) {
                EXPECT_FALSE(QFileInfo::exists(file));
                continue;
            }
            const std::vector<Page> pages = tiffPages(file);
            ASSERT_EQ(pages.size(), 1u) << file.toStdString();
            EXPECT_TRUE(holdsLayer(pages[0], *doc, i)) << file.toStdString();
            EXPECT_EQ(pages[0].profile, kProfile);
        }
        EXPECT_EQ(QDir(path(sub)).entryList(QDir::Files).size(), failing < 0 ? 3 : 2);
        EXPECT_EQ(Prompts::boxes.size(), failing < 0 ? 0u : 1u);
        EXPECT_EQ(doc->exitCalls, 1);
        EXPECT_NE(doc->panoImage, nullptr) << "the panorama is back";
        EXPECT_FALSE(Progress::open);
    }
}

// A series whose render cannot start writes nothing and says so once.
TEST_F(LayerFiles, ATiffSeriesThatCannotRenderIsReported)
{
    LayerDocument* doc = withLayers();
    delete doc->panoImage;
    doc->panoImage = nullptr;
    Prompts::boxes.clear();
    answerSaveForm(path(QStringLiteral("set.tif")));
    window->on_actionExportTIFFSeries_triggered();
    ASSERT_EQ(Prompts::boxes.size(), 1u);
    EXPECT_EQ(Prompts::boxes[0].title, QStringLiteral("Fehler"));
    EXPECT_EQ(Prompts::boxes[0].text, QStringLiteral("Fehler beim Speichern! Bild wurde nicht gespeichert."));
    EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("set*.tif")}, QDir::Files).isEmpty());
    EXPECT_EQ(doc->renderCalls, 0);
    EXPECT_FALSE(Progress::open);
}

// A panorama that renders fewer layers than it has images (an image left out of a multi-row
// panorama) writes one file per rendered layer and reports nothing as failed.
TEST_F(LayerFiles, ATiffSeriesHoldsTheLayersTheDocumentRenders)
{
    LayerDocument* doc = withLayers();
    doc->renderable = 2;
    Prompts::boxes.clear();
    answerSaveForm(path(QStringLiteral("set.tif")));
    window->on_actionExportTIFFSeries_triggered();
    EXPECT_TRUE(Prompts::boxes.empty()) << "no layer reported as not saved";
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("set*.tif")}, QDir::Files),
              QStringList({QStringLiteral("set01.tif"), QStringLiteral("set02.tif")}));
    EXPECT_EQ(doc->exitCalls, 1);
}

} // namespace

namespace {

// The weir's three photographs aligned and rendered in a document window, then written as a
// TIFF series: one file per photograph, each the panorama's size, opaque where its photograph
// lies and clear elsewhere.
class WeirSeries : public SavedFiles {
protected:
    void SetUp() override
    {
        SavedFiles::SetUp();
        savedReg = GlobalRegConfig;
        InitRegistrationConfig(&GlobalRegConfig, 0);
    }
    void TearDown() override
    {
        GlobalRegConfig = savedReg; // the changed document goes with the main window, unasked
        SavedFiles::TearDown();
    }
    _REGISTRATION_CONFIG savedReg;
};

TEST_F(WeirSeries, EveryPhotographBecomesAFileOfThePanoramasSize)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    MDIChildWin* w = newActiveDocument();
    auto* doc = dynamic_cast<cbl::PanoramaMultiRow*>(w->project->document);
    ASSERT_NE(doc, nullptr);
    std::vector<std::wstring> files = {weir(1), weir(2), weir(3)};
    ASSERT_TRUE(doc->loadImages(files, true, nullptr, -1, true));
    ASSERT_EQ(doc->images.size(), 3u);
    cbl::PanoramaOptions& o = *doc->options;
    o.panoConfig.detection = 1;
    SetRegistrationQuality(&o.registration, 1);
    o.lensKind = 1;
    o.panoConfig.focalMode = 0;
    o.panoConfig.focalTolerance = 15;
    doc->StitchMultirow(true, true, false, false);
    ASSERT_EQ(doc->connectedImages.size(), 3u);
    o.panoConfig.interpolation = 1;
    o.panoConfig.fillGaps = 0;
    o.pixelType = cbl::tPixelType::pixRGBA8;
    o.cylindricalOutput = 0;
    o.panoConfig.renderScale = 0.25;
    doc->calcCrop(false);
    ASSERT_TRUE(doc->render());
    ASSERT_NE(doc->panoImage, nullptr);
    const int W = doc->panoImage->width, H = doc->panoImage->height;
    w->project->status.stitchState = 12;

    answerSaveForm(path(QStringLiteral("weir.tif")));
    window->on_actionExportTIFFSeries_triggered();
    EXPECT_TRUE(Prompts::boxes.empty());
    std::vector<int> covered(size_t(W) * size_t(H), 0);
    for (int i = 1; i <= 3; ++i) {
        const QString file = path(QStringLiteral("weir0%1.tif").arg(i));
        TIFF* t = TIFFOpen(QFile::encodeName(file).constData(), "r");
        ASSERT_NE(t, nullptr) << file.toStdString();
        uint32_t fw = 0, fh = 0;
        TIFFGetField(t, TIFFTAG_IMAGEWIDTH, &fw);
        TIFFGetField(t, TIFFTAG_IMAGELENGTH, &fh);
        EXPECT_EQ(int(fw), W);
        EXPECT_EQ(int(fh), H);
        std::vector<uint8_t> row(size_t(TIFFScanlineSize(t)));
        int opaque = 0;
        for (uint32_t y = 0; y < fh && int(y) < H; ++y) {
            ASSERT_EQ(TIFFReadScanline(t, row.data(), y, 0), 1);
            for (uint32_t x = 0; x < fw && int(x) < W; ++x)
                if (row[size_t(x) * 4 + 3] == 255) {
                    ++opaque;
                    ++covered[size_t(y) * size_t(W) + x];
                }
        }
        TIFFClose(t);
        EXPECT_GT(opaque, W * H / 5) << "photograph " << i << " shows in its file";
        EXPECT_LT(opaque, W * H) << "photograph " << i << " covers only its part";
    }
    int twice = 0;
    for (int c : covered)
        twice += c >= 2 ? 1 : 0;
    EXPECT_GT(twice, 0) << "neighbouring photographs overlap";
    ASSERT_NE(doc->panoImage, nullptr) << "the panorama is back";
    EXPECT_TRUE(doc->panoImage->hasPixels());
    EXPECT_FALSE(Progress::open);
}

} // namespace
