// The save dialog's list under the size limits, and the write records handed to a format.
#include "engine/singlerow/panorama_single_row.h"
#include "engine/imaging/color/color_management.h"
#include "engine/imaging/metadata/exif_info.h"
#include "engine/document/image_saving.h"
#include "engine/imaging/metadata/img_metadata.h"
#include "engine/imaging/editing/pano_image.h"
#include "common/palloc.h"
#include "tests/support/recording_host.h"

#include <gtest/gtest.h>
#include <cstring>
#include <vector>

using cbl::_FormatRecord;
using cbl::tPixelType;

namespace {

// One call of the recording format: the record and what its pointers showed at that moment.
struct Seen {
    int selector = -1;
    _FormatRecord record{};
    std::wstring path;
    std::string xmp;
    bool xmpNull = false;
    std::vector<unsigned char> block;
    int32_t iccLength = -1;
    unsigned char* iccBytes = nullptr;
    void* firstLine = nullptr;
};

std::vector<Seen> g_seen;
uint64_t g_answer = 1;

void recordingEntry(int selector, _FormatRecord* r, void* io)
{
    Seen s;
    s.selector = selector;
    s.record = *r;
    s.path = r->path ? r->path : L"";
    s.xmpNull = r->xmpPacket == nullptr;
    s.xmp = r->xmpPacket ? r->xmpPacket : "";
    if (r->exifBlockRef && *r->exifBlockRef) {
        const unsigned char* b = *r->exifBlockRef;
        s.block.assign(b, b + ((b[0] << 8) | b[1]));
    }
    if (r->iccLength)
        s.iccLength = *r->iccLength;
    if (r->iccData)
        s.iccBytes = *r->iccData;
    if (r->readLineProc)
        s.firstLine = r->readLineProc(r->readLineContext, 0);
    g_seen.push_back(s);
    *static_cast<uint64_t*>(io) = g_answer;
}

enum Id { kTiff = 0, kBigTiff = 1, kPng = 2, kJpeg = 3, kPsd = 4, kPsb = 5 };

ImageSaving sixFormats()
{
    ImageSaving s;
    const char* filters[] = {"TIFF (*.tif)|*.tif", "BigTIFF (*.tif)|*.tif", "PNG (*.png)|*.png",
                             "JPEG (*.jpg)|*.jpg", "PSD (*.psd)|*.psd", "PSB (*.psb)|*.psb"};
    for (int id = 0; id < 6; ++id)
        s.formats[id] = SaveFormat{recordingEntry, true, filters[id]};
    s.formatCount = 6;
    s.tiffId = kTiff;
    s.bigTiffId = kBigTiff;
    s.pngId = kPng;
    s.jpegId = kJpeg;
    s.psdId = kPsd;
    s.psbId = kPsb;
    return s;
}

std::vector<int> offeredIds(const ImageSaving& s, int w, int h, int b)
{
    std::vector<int> ids;
    for (int id = 0; id < s.formatCount; ++id)
        if (s.saveIndex(w, h, b, id) > (id == 0 ? 0 : s.saveIndex(w, h, b, id - 1)))
            ids.push_back(id);
    return ids;
}

TEST(SaveList, SizeClassesLimitTheFormats)
{
    struct Case {
        int w, h, b;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {70000, 20000, 4, {kBigTiff, kPsb}},              // over 4 GB and a side over 65500
        {31000, 10000, 8, {kTiff, kBigTiff, kJpeg, kPsb}}, // a side over 30000 only
        {20000, 20000, 8, {kTiff, kBigTiff, kJpeg, kPsb}}, // over 2 GB: 6 x 20000 x 20000
        {30000, 24000, 8, {kBigTiff, kJpeg, kPsb}},        // over 4 GB
        {66000, 100, 4, {kTiff, kBigTiff, kPsb}},          // a side over 65500
        {30000, 20000, 4, {kTiff, kBigTiff, kPng, kJpeg, kPsd, kPsb}}, // 1.8 GB, sides of 30000
        {30000, 30000, 4, {kTiff, kBigTiff, kJpeg, kPsb}},             // 2.7 GB
    };
    const ImageSaving s = sixFormats();
    for (const Case& c : cases)
        EXPECT_EQ(offeredIds(s, c.w, c.h, c.b), c.ids) << c.w << " x " << c.h << " x " << c.b;
}

TEST(SaveList, FilterTextJoinsTheOfferedFormats)
{
    ImageSaving s = sixFormats();
    s.SetupSaveFilter(true, true, true, true);
    EXPECT_EQ(s.saveFilter, "BigTIFF (*.tif)|*.tif|PSB (*.psb)|*.psb");
    s.SetupSaveFilter(false, false, false, false);
    EXPECT_EQ(s.saveFilter.count('|'), 11);
    s.formats[kPng].canSave = false;
    s.SetupSaveFilter(false, false, true, false);
    EXPECT_EQ(s.saveFilter, "TIFF (*.tif)|*.tif|BigTIFF (*.tif)|*.tif|JPEG (*.jpg)|*.jpg|PSB (*.psb)|*.psb");
}

TEST(SaveList, PositionsAndIdsTurnIntoEachOther)
{
    ImageSaving s;
    s.formatCount = 6;
    s.formats[0] = SaveFormat{recordingEntry, true, "TIFF|*.tif"};
    s.formats[3] = SaveFormat{recordingEntry, true, "JPEG|*.jpg"};
    s.formats[5] = SaveFormat{recordingEntry, true, "PNG|*.png"};
    s.formats[1] = SaveFormat{recordingEntry, false, "RAW|*.raw"}; // reads only
    s.tiffId = 0;
    s.jpegId = 3;
    s.pngId = 5;
    EXPECT_EQ(s.saveIndex(100, 100, 4, 3), 2);
    EXPECT_EQ(s.saveIndex(100, 100, 4, 4), 2) << "not offered: the position of the last one below";
    EXPECT_EQ(s.saveIndex(100, 100, 4, 5), 3);
    EXPECT_EQ(s.saveIndex(100, 100, 4, 9), 3);
    EXPECT_EQ(s.saveIndex(100, 100, 4, -1), 0);
    EXPECT_EQ(s.saveIndexToID(100, 100, 4, 1), 0);
    EXPECT_EQ(s.saveIndexToID(100, 100, 4, 2), 3);
    EXPECT_EQ(s.saveIndexToID(100, 100, 4, 3), 5);
    EXPECT_EQ(s.saveIndexToID(100, 100, 4, 7), 1);
    EXPECT_EQ(s.saveIndexToID(100, 100, 4, 0), 1);
}

// A raw block with XResolution and YResolution rationals at TIFF offsets 100 and 120.
unsigned char* resolutionBlock(bool bigEndian)
{
    const int length = 160;
    unsigned char* b = cbl::palloc(length);
    std::memset(b, 0, length);
    b[1] = length;
    std::memcpy(b + 2, "Exif", 4);
    b[8] = b[9] = bigEndian ? 'M' : 'I';
    auto put16 = [&](int at, unsigned v) {
        b[at] = uint8_t(bigEndian ? v >> 8 : v);
        b[at + 1] = uint8_t(bigEndian ? v : v >> 8);
    };
    auto put32 = [&](int at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = uint8_t(v >> (bigEndian ? 24 - 8 * i : 8 * i));
    };
    put16(10, 42);
    put32(12, 8);
    put16(16, 2);
    put16(18, 282), put16(20, 5), put32(22, 1), put32(26, 100);
    put16(30, 283), put16(32, 5), put32(34, 1), put32(38, 120);
    put32(8 + 100, 72), put32(8 + 104, 1), put32(8 + 120, 72), put32(8 + 124, 1);
    return b;
}

uint32_t read32(const std::vector<unsigned char>& b, size_t at, bool bigEndian)
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= uint32_t(b[at + size_t(i)]) << (bigEndian ? 24 - 8 * i : 8 * i);
    return v;
}

class SaveRecord : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_seen.clear();
        g_answer = 1;
    }
    ImageSaving saving = sixFormats();
    cbl::PanoImage image{4, 3, tPixelType::pixRGBA16};
    vxtest::RecordingHost host;
};

TEST_F(SaveRecord, ResolutionGoesIntoRecordAndBlockInItsByteOrder)
{
    struct Case {
        bool bigEndian;
        double dpi;
        int32_t recordResolution;
        uint32_t numerator, denominator;
    };
    const Case cases[] = {{false, 300, 19660800, 3000, 10}, {true, 300, 19660800, 3000, 10},
                          {false, 72, 4718592, 72, 1}, {true, 72, 4718592, 72, 1}};
    for (const Case& c : cases) {
        g_seen.clear();
        cbl::ImgMetadata metadata;
        metadata.exif = new cbl::ExifInfo;
        metadata.exif->block = resolutionBlock(c.bigEndian);
        metadata.resolution = c.dpi;
        ASSERT_TRUE(saving.save(&image, &metadata, L"/out/pano.tif", kTiff, nullptr, nullptr, 0));
        ASSERT_EQ(g_seen.size(), 1u);
        const Seen& s = g_seen[0];
        EXPECT_EQ(s.selector, cbl::format::kWrite);
        EXPECT_EQ(s.record.xResolution, c.recordResolution);
        EXPECT_EQ(s.record.yResolution, c.recordResolution);
        ASSERT_EQ(s.block.size(), 160u);
        for (size_t at : {108u, 128u}) {
            EXPECT_EQ(read32(s.block, at, c.bigEndian), c.numerator) << c.dpi << (c.bigEndian ? " MM" : " II");
            EXPECT_EQ(read32(s.block, at + 4, c.bigEndian), c.denominator);
        }
        EXPECT_EQ(s.record.exifInfo, metadata.exif);
        EXPECT_EQ(s.record.exifBlockRef, &metadata.exif->block);
    }
}

TEST_F(SaveRecord, CarriesTheImageAndItsLines)
{
    ASSERT_TRUE(saving.save(&image, nullptr, L"/out/pano.tif", kTiff, "<x/>", nullptr, 0));
    const Seen& s = g_seen.at(0);
    EXPECT_EQ(s.path, L"/out/pano.tif");
    EXPECT_EQ(s.record.width, 4);
    EXPECT_EQ(s.record.height, 3);
    EXPECT_EQ(s.record.pixelType, int32_t(tPixelType::pixRGBA16));
    EXPECT_EQ(s.record.filePixelType, int32_t(tPixelType::pixRGBA16));
    EXPECT_EQ(s.record.dataPixelType, int32_t(tPixelType::pixRGBA16));
    EXPECT_EQ(s.record.xResolution, 72 << 16);
    EXPECT_EQ(s.record.fixed80, 3);
    EXPECT_EQ(s.record.fixed248, 1);
    EXPECT_EQ(s.record.propertiesOnly, 1);
    EXPECT_EQ(s.firstLine, image.rows[0]);
    EXPECT_NE(s.record.readUnlockProc, nullptr);
    EXPECT_EQ(s.record.exifInfo, nullptr);
    EXPECT_EQ(s.record.exifBlockRef, nullptr);
    EXPECT_EQ(s.record.getExifTagProc, nullptr);
    EXPECT_EQ(s.xmp, "<x/>");
}

TEST_F(SaveRecord, EmptyOrMissingXmpIsWrittenAsEmptyText)
{
    for (const char* xmp : {static_cast<const char*>(nullptr), "empty"}) {
        g_seen.clear();
        ASSERT_TRUE(saving.save(&image, nullptr, L"/out/a.tif", kTiff, xmp, nullptr, 0));
        EXPECT_FALSE(g_seen.at(0).xmpNull);
        EXPECT_EQ(g_seen.at(0).xmp, "");
    }
}

TEST_F(SaveRecord, ProfileToEmbedIsPointedAtAndTheImagesOwnIsReleased)
{
    unsigned char icc[40] = {1, 2, 3};
    image.profile.data = new unsigned char[10];
    image.profile.length = 10;
    ASSERT_TRUE(saving.save(&image, nullptr, L"/out/a.tif", kTiff, nullptr, icc, 40));
    EXPECT_EQ(g_seen.at(0).iccLength, 40);
    EXPECT_EQ(g_seen.at(0).iccBytes, icc);
    EXPECT_EQ(image.profile.data, nullptr);
    EXPECT_EQ(image.profile.length, 0);

    g_seen.clear();
    ASSERT_TRUE(saving.save(&image, nullptr, L"/out/a.tif", kTiff, nullptr, nullptr, 0));
    EXPECT_EQ(g_seen.at(0).record.iccData, nullptr);
    EXPECT_EQ(g_seen.at(0).iccLength, 0);
}

TEST_F(SaveRecord, JpegIsWrittenAt72DpiWithoutMetadataAndWithTheTransform)
{
    int transform = 0;
    image.profile.data = new unsigned char[10];
    image.profile.length = 10;
    ASSERT_TRUE(saving.saveAsJPEG(&image, L"/out/tile.jpg", &transform));
    ASSERT_EQ(g_seen.size(), 1u);
    const Seen& s = g_seen[0];
    EXPECT_EQ(s.path, L"/out/tile.jpg");
    EXPECT_EQ(s.record.xResolution, 72 << 16);
    EXPECT_EQ(s.record.dataPixelType, int32_t(tPixelType::pixRGBA8));
    EXPECT_EQ(s.record.pixelType, int32_t(tPixelType::pixRGBA16));
    EXPECT_EQ(s.record.cmsTransform, &transform);
    EXPECT_TRUE(s.xmpNull);
    EXPECT_EQ(s.record.exifInfo, nullptr);
    EXPECT_EQ(s.record.getExifTagProc, nullptr);
    EXPECT_EQ(s.record.numExifTagsProc, nullptr);
    EXPECT_EQ(s.record.iccLength, &image.profile.length);
    EXPECT_EQ(s.iccLength, 0) << "no profile is offered";
    EXPECT_EQ(s.iccBytes, nullptr);
}

TEST_F(SaveRecord, RefusalGivesFalseAndOneMessage)
{
    g_answer = 0;
    EXPECT_FALSE(saving.save(&image, nullptr, L"/out/a.tif", kTiff, nullptr, nullptr, 0));
    auto boxes = host.callsOf(9);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, L"Fehler");
    EXPECT_EQ(boxes[0].text, L"Fehler beim Speichern! Bild wurde nicht gespeichert.");

    host.clear();
    EXPECT_FALSE(saving.saveAsJPEG(&image, L"/out/a.jpg", nullptr));
    EXPECT_EQ(host.callsOf(9).size(), 1u);

    host.clear();
    g_seen.clear();
    g_answer = 1;
    EXPECT_FALSE(saving.save(&image, nullptr, L"/out/a.tif", 17, nullptr, nullptr, 0)) << "not registered";
    EXPECT_TRUE(g_seen.empty());
    EXPECT_EQ(host.callsOf(9).size(), 1u);
}

// A document whose render is only recorded.
// The records a project would own, constructed before the document that refers to them.
struct FakeProjectRecords {
    cbl::PanoramaStatus statusRecord;
    cbl::PanoramaOptions optionsRecord;
    cbl::PanoramaMetadata metadataRecord;
};

class FakeDocument : private FakeProjectRecords, public cbl::singlerow::PanoramaSingleRow {
public:
    FakeDocument() : PanoramaSingleRow(L"fake", 1, statusRecord, optionsRecord, metadataRecord, 0)
    {
        delete colorManagement; // the cases lend their own
        colorManagement = nullptr;
    }
    ~FakeDocument() override { colorManagement = nullptr; }
    bool renders = true;
    int renderCalls = 0;
    _FormatRecord seen{};
    int32_t seenIccLength = -1;
    unsigned char* seenIccBytes = nullptr;
    void renderToDisk(cbl::FormatEntry entry, _FormatRecord* record, int64_t* result, AfterRender, bool) override
    {
        ++renderCalls;
        seen = *record;
        seenIccLength = record->iccLength ? *record->iccLength : -1;
        seenIccBytes = record->iccData ? *record->iccData : nullptr;
        if (!renders)
            return;
        if (!record->path || !*record->path) {
            *result = 1;
            return;
        }
        entry(cbl::format::kWrite, record, result);
    }
};

TEST_F(SaveRecord, RenderToDiskWithEmptyPathWritesNothing)
{
    FakeDocument doc;
    EXPECT_TRUE(saving.saveDiskRenderImgAndFlash(&doc, nullptr, L"", kTiff, nullptr, false));
    EXPECT_EQ(doc.renderCalls, 1);
    EXPECT_TRUE(g_seen.empty());
    ASSERT_NE(doc.seen.path, nullptr);
    EXPECT_EQ(std::wstring(doc.seen.path), L"");
}

TEST_F(SaveRecord, RenderToDiskFillsTheRecordAndAddsGps)
{
    cbl::ColorManagement cm;
    unsigned char working[8] = {9};
    cm.profileBytes = working;
    cm.profileLength = 8;
    FakeDocument doc;
    doc.colorManagement = &cm;
    doc.metadata->location.block.latLonEdited = 1;
    doc.metadata->location.block.latLonValid = 1;
    doc.metadata->location.block.latitude = 47.5;
    doc.metadata->location.block.longitude = 19.04;
    cbl::ImgMetadata metadata;
    metadata.exif = new cbl::ExifInfo;
    metadata.exif->block = resolutionBlock(false);
    metadata.resolution = 300;

    EXPECT_TRUE(saving.saveDiskRenderImgAndFlash(&doc, &metadata, L"/out/pano.tif", kTiff, nullptr, false));
    cm.profileBytes = nullptr; // not the manager's to free
    cm.profileLength = 0;
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_EQ(doc.seen.path, saving.DiskImageOutputFilenameShort.c_str());
    EXPECT_EQ(saving.DiskImageOutputFilenameShort, L"/out/pano.tif");
    EXPECT_EQ(doc.seen.xResolution, 72 << 16);
    EXPECT_EQ(doc.seen.cmsEnabled, 0);
    EXPECT_EQ(doc.seen.xmpPacket, nullptr);
    EXPECT_EQ(doc.seen.width, 0) << "the document fills size and lines";
    EXPECT_EQ(doc.seen.readLineProc, nullptr);
    EXPECT_EQ(doc.seenIccLength, 8);
    EXPECT_EQ(doc.seenIccBytes, working);
    EXPECT_EQ(metadata.exif->block, nullptr) << "GPS tags replace the raw block";
    int gpsTags = 0;
    for (const auto& t : metadata.exif->tags)
        gpsTags += t.tag >= 1 && t.tag <= 4;
    EXPECT_EQ(gpsTags, 4);
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(SaveRecord, RenderToDiskWithoutColourManagerOffersNoProfile)
{
    FakeDocument doc;
    EXPECT_TRUE(saving.saveDiskRenderImgAndFlash(&doc, nullptr, L"/out/p.tif", kTiff, nullptr, false));
    EXPECT_EQ(doc.seenIccLength, 0);
    EXPECT_EQ(doc.seen.iccData, nullptr);
}

TEST_F(SaveRecord, RenderToDiskFailureSpeaksUnlessQuiet)
{
    struct Case {
        bool renders;
        uint64_t answer;
        bool quiet;
        size_t boxes;
    };
    // An answer whose low 32 bits are zero counts as not written.
    const Case cases[] = {{false, 1, false, 1}, {false, 1, true, 0}, {true, 0, false, 1},
                          {true, 0x100000000ull, false, 1}, {true, 0, true, 0}};
    for (const Case& c : cases) {
        host.clear();
        g_answer = c.answer;
        FakeDocument doc;
        doc.renders = c.renders;
        EXPECT_FALSE(saving.saveDiskRenderImgAndFlash(&doc, nullptr, L"/out/p.tif", kTiff, nullptr, c.quiet));
        EXPECT_EQ(host.callsOf(9).size(), c.boxes);
    }
}

TEST(FakeLine, EveryLineIsTheSharedBuffer)
{
    unsigned char zeros[16] = {};
    fakeline = zeros;
    EXPECT_EQ(fakeGetLine(nullptr, 0), zeros);
    EXPECT_EQ(fakeGetLine(nullptr, 12345), zeros);
    fakeline = nullptr;
}

} // namespace

#include "engine/imaging/formats/format_host_services.h"
#include "engine/imaging/formats/image_formats.h"

namespace {

TEST(SaveThroughHost, UsesTheHostsFormatsDialogAndDefaultRecord)
{
    ImageFormats formats;
    cbl::StandInFileTypeList dialog;
    formats.saveDialog = &dialog;
    formats.appDataDir = L"/home/u/.vexora/";
    auto tiff = std::make_unique<viewerIOStruct>();
    tiff->entry = recordingEntry;
    tiff->saveIndex = 1;
    tiff->filter = "TIFF (*.tif)|*.tif";
    auto reader = std::make_unique<viewerIOStruct>();
    reader->entry = recordingEntry;
    reader->saveIndex = -1;
    reader->filter = "RAW (*.raw)|*.raw";
    formats.formats[0] = std::move(tiff);
    formats.formats[1] = std::move(reader);
    formats.formatCount = 2;
    formats.tiffId = 0;

    ImageSaving saving;
    saving.useHost(formats);
    saving.SetupSaveFilter(false, false, false, false);
    EXPECT_EQ(dialog.GetFilter(), "TIFF (*.tif)|*.tif");

    g_seen.clear();
    g_answer = 1;
    cbl::PanoImage image(2, 2, tPixelType::pixRGBA8);
    ASSERT_TRUE(saving.save(&image, nullptr, L"/out/a.tif", 0, nullptr, nullptr, 0));
    const _FormatRecord& r = g_seen.at(0).record;
    EXPECT_EQ(r.appDataDir, formats.appDataDir.c_str());
    EXPECT_NE(r.themeProc, nullptr);
    EXPECT_EQ(r.addExifTagProc, ImageFormats::AddExifTagProc);
    EXPECT_EQ(r.cmsLineProc, ImageFormats::CmsBGRALineProc);
    EXPECT_EQ(r.newImageProc, ImageFormats::NewImageProc);
    EXPECT_EQ(r.progressProc, cbl::displayProgress);
    EXPECT_EQ(r.programName, ImageFormats::programName.c_str());
}

} // namespace
