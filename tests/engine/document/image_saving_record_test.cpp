// The save dialog's list under the size limits, and the write records handed to a format.
#include "engine/singlerow/panorama_single_row.h"
#include "engine/imaging/color/color_management.h"
#include "engine/imaging/metadata/exif_info.h"
#include "engine/document/image_saving.h"
#include "engine/imaging/metadata/img_metadata.h"
#include "engine/imaging/editing/pano_image.h"
#include "common/palloc.h"
#include "tests/engine/imaging/formats/format_host_fixture.h"
#include "tests/support/recording_host.h"

#include <gtest/gtest.h>
#include <cstring>
#include <vector>

using cbl::_FormatRecord;
using cbl::tPixelType;

namespace {

// One save as the recording plug-in saw it: the record and what its pointers showed then.
struct Seen {
    int selector = -1;
    // The record is a plain copy, so its pointers may lead nowhere once the save has returned.
    // That is why the texts and the block they led to are kept separately below.
    _FormatRecord record{};
    std::wstring path;
    std::string xmp;
    // Tells a null packet pointer from a pointer to empty text, since xmp is empty in both cases.
    bool xmpNull = false;
    std::vector<unsigned char> block;
    int32_t iccLength = -1;
    // This and firstLine are kept as addresses to compare with the caller's buffers. They are not
    // copies and are not meant to be read through.
    const unsigned char* iccBytes = nullptr;
    const void* firstLine = nullptr;
};

// The values are the ids under which RecordingFormats registers the formats, and they also index
// its filter list, so the order of the two must agree.
enum Id { kTiff = 0, kBigTiff = 1, kPng = 2, kJpeg = 3, kPsd = 4, kPsb = 5 };

// A format host with six save formats, all served by the recording plug-in (its file
// registered three times), filtered and remembered like the program's own.
class RecordingFormats {
public:
    RecordingFormats()
    {
        plugin = vxtest::recordingState("124");
        EXPECT_NE(plugin, nullptr);
        // Without the plug-in the host stays empty. Tests that use the pointer therefore assert it
        // before going on.
        if (!plugin)
            return;
        plugin->reset();
        plugin->entries[0].canSave = plugin->entries[1].canSave = true;
        // The plug-in file holds two formats, so registering it at 0, 2 and 4 fills ids 0 to 5.
        for (int first = 0; first < 6; first += 2)
            EXPECT_EQ(host.AddFormat(first, vxtest::recordingPluginPath("124")), 2);
        host.formatCount = 6;
        const char* filters[] = {"TIFF (*.tif)|*.tif", "BigTIFF (*.tif)|*.tif", "PNG (*.png)|*.png",
                                 "JPEG (*.jpg)|*.jpg", "PSD (*.psd)|*.psd", "PSB (*.psb)|*.psb"};
        for (int id = 0; id < 6; ++id)
            host.formats.at(id)->filter = filters[id];
        // The size limits find their formats through these ids and not through the filter text, so
        // they have to match the registration above.
        host.tiffId = kTiff;
        host.bigTiffId = kBigTiff;
        host.pngId = kPng;
        host.jpegId = kJpeg;
        host.psdId = kPsd;
        host.psbId = kPsb;
    }
    // What every format answers to a save.
    void answer(int64_t value)
    {
        // Two plug-in entries stand behind all six ids, so both need the same answer.
        plugin->entries[0].saveAnswer = plugin->entries[1].saveAnswer = value;
    }
    // Pairs the n-th write call with the n-th saved content, which holds as long as the plug-in
    // records one of each per save. The loop ends at the shorter list. The lock is taken for
    // reading the saves, after the calls have been fetched.
    std::vector<Seen> seen() const
    {
        std::vector<Seen> out;
        const std::vector<vxtest::recording::Call> calls = plugin->callsWith(cbl::format::kWrite);
        std::lock_guard<std::mutex> lock(plugin->mutex);
        for (size_t i = 0; i < calls.size() && i < plugin->saves.size(); ++i) {
            const vxtest::recording::Saved& s = plugin->saves[i];
            Seen v;
            v.selector = calls[i].selector;
            v.record = calls[i].record;
            v.path = s.path;
            v.xmp = s.xmp;
            v.xmpNull = s.xmpNull;
            v.block = s.exifBlock;
            v.iccLength = s.iccLength;
            v.iccBytes = s.iccBytes;
            v.firstLine = s.firstLine;
            out.push_back(v);
        }
        return out;
    }
    // Both lists are emptied together, because seen() matches them by index. The answers set on
    // the entries stay as they are.
    void clear()
    {
        std::lock_guard<std::mutex> lock(plugin->mutex);
        plugin->calls.clear();
        plugin->saves.clear();
    }

    ImageFormats host;
    vxtest::recording::State* plugin = nullptr;
};

// saveIndex gives an offered id its position counted from 1, and an id that is not offered the
// position of the last offered one below it. An id is therefore in the list exactly when its
// number is higher than its predecessor's. If the positions run 0, 1, 1, 1, 1, 2, the ids offered
// are 1 and 5.
std::vector<int> offeredIds(const ImageFormats& f, int w, int h, int b)
{
    const ImageSaving s;
    std::vector<int> ids;
    for (int id = 0; id < f.formatCount; ++id)
        if (s.saveIndex(f, w, h, b, id) > (id == 0 ? 0 : s.saveIndex(f, w, h, b, id - 1)))
            ids.push_back(id);
    return ids;
}

TEST(SaveList, SizeClassesLimitTheFormats)
{
    // b is the bytes per pixel with four channels, while the sizes in the remarks count three: 4
    // becomes 3 and 8 becomes 6. So 31000 x 10000 x 8 counts as 1.86 GB and loses PNG and PSD
    // through its side alone. The 66000 x 100 row keeps plain TIFF, which shows that size and not
    // side removes it in the first row, while JPEG goes by the side.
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
    const RecordingFormats f;
    for (const Case& c : cases)
        EXPECT_EQ(offeredIds(f.host, c.w, c.h, c.b), c.ids) << c.w << " x " << c.h << " x " << c.b;
}

TEST(SaveList, FilterTextJoinsTheOfferedFormats)
{
    RecordingFormats f;
    ImageSaving s;
    s.SetupSaveFilter(f.host, true, true, true, true);
    EXPECT_EQ(s.saveFilter, "BigTIFF (*.tif)|*.tif|PSB (*.psb)|*.psb");
    s.SetupSaveFilter(f.host, false, false, false, false);
    // Six filters with one bar inside each make 6, and joining them adds 5 more.
    EXPECT_EQ(s.saveFilter.count('|'), 11);
    f.host.formats.at(kPng)->saveIndex = -1; // read only: seen at the next call
    // PNG is gone because of its saveIndex. PSD can still be saved and was in the list before, so
    // it is the one flag set here that removes it.
    s.SetupSaveFilter(f.host, false, false, true, false);
    EXPECT_EQ(s.saveFilter, "TIFF (*.tif)|*.tif|BigTIFF (*.tif)|*.tif|JPEG (*.jpg)|*.jpg|PSB (*.psb)|*.psb");
}

TEST(SaveList, PositionsAndIdsTurnIntoEachOther)
{
    RecordingFormats f;
    ImageFormats& h = f.host;
    // The map now has holes at 2 and 4 while formatCount stays 6, so a walk over the ids must cope
    // with missing ones. With id 1 reading only, ids 0, 3 and 5 are offered at positions 1, 2 and
    // 3.
    h.formats.erase(2);
    h.formats.erase(4);
    h.formats.at(1)->saveIndex = -1; // reads only
    h.bigTiffId = h.psdId = h.psbId = -1;
    h.pngId = 5;
    const ImageSaving s;
    EXPECT_EQ(s.saveIndex(h, 100, 100, 4, 3), 2);
    EXPECT_EQ(s.saveIndex(h, 100, 100, 4, 4), 2) << "not offered: the position of the last one below";
    EXPECT_EQ(s.saveIndex(h, 100, 100, 4, 5), 3);
    // Ids past the end count as "after the last", and those below 0 as "before the first", which
    // gives 0.
    EXPECT_EQ(s.saveIndex(h, 100, 100, 4, 9), 3);
    EXPECT_EQ(s.saveIndex(h, 100, 100, 4, -1), 0);
    EXPECT_EQ(s.saveIndexToID(h, 100, 100, 4, 1), 0);
    EXPECT_EQ(s.saveIndexToID(h, 100, 100, 4, 2), 3);
    EXPECT_EQ(s.saveIndexToID(h, 100, 100, 4, 3), 5);
    // Positions 7 and 0 lie outside the list of three and both give 1, so the result alone does
    // not tell a caller whether the position was valid.
    EXPECT_EQ(s.saveIndexToID(h, 100, 100, 4, 7), 1);
    EXPECT_EQ(s.saveIndexToID(h, 100, 100, 4, 0), 1);
}

// A raw block with XResolution and YResolution rationals at TIFF offsets 100 and 120.
unsigned char* resolutionBlock(bool bigEndian)
{
    // Layout: a two-byte length, "Exif" with two zero bytes, and the TIFF header at byte 8. TIFF
    // offsets count from that header, so offset 100 is byte 108 of the block and offset 120 is
    // byte 128. The length is big-endian in both variants; 160 fits its low byte, and the high
    // byte stays 0 from the memset.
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
    // Header: the number 42, then the offset 8 of the directory, which therefore starts at byte 16
    // with its count of two entries.
    put16(10, 42);
    put32(12, 8);
    put16(16, 2);
    // A directory entry takes 12 bytes: tag, type 5 for a rational, count 1, and the offset of the
    // value, as eight bytes do not fit into the entry itself.
    put16(18, 282), put16(20, 5), put32(22, 1), put32(26, 100);
    put16(30, 283), put16(32, 5), put32(34, 1), put32(38, 120);
    put32(8 + 100, 72), put32(8 + 104, 1), put32(8 + 120, 72), put32(8 + 124, 1);
    return b;
}

// Reverses put32 of resolutionBlock. The position counts from the start of the block and not from
// the TIFF header.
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
        // A fatal failure here keeps the test body from running, which matters because the tests
        // use the plug-in pointer without checking it.
        ASSERT_NE(formats.plugin, nullptr);
        formats.clear();
        formats.answer(1);
    }
    RecordingFormats formats;
    ImageSaving saving;
    cbl::PanoImage image{4, 3, tPixelType::pixRGBA16};
    // Records the messages shown to the user. It is a different thing from formats.host, which
    // holds the list of formats.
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
    // The record holds 16.16 fixed point: 300 * 65536 = 19660800 and 72 * 65536 = 4718592. In the
    // block, 300 is stored as 3000/10, while 72 comes out as 72/1, which is also what the block
    // started with.
    const Case cases[] = {{false, 300, 19660800, 3000, 10}, {true, 300, 19660800, 3000, 10},
                          {false, 72, 4718592, 72, 1}, {true, 72, 4718592, 72, 1}};
    for (const Case& c : cases) {
        formats.clear();
        cbl::ImgMetadata metadata;
        metadata.exif = new cbl::ExifInfo;
        metadata.exif->block = resolutionBlock(c.bigEndian);
        metadata.resolution = c.dpi;
        ASSERT_TRUE(saving.save(formats.host, &image, &metadata, L"/out/pano.tif", kTiff, nullptr, nullptr, 0));
        const std::vector<Seen> seen = formats.seen();
        ASSERT_EQ(seen.size(), 1u);
        const Seen& s = seen[0];
        EXPECT_EQ(s.selector, cbl::format::kWrite);
        EXPECT_EQ(s.record.xResolution, c.recordResolution);
        EXPECT_EQ(s.record.yResolution, c.recordResolution);
        ASSERT_EQ(s.block.size(), 160u);
        for (size_t at : {108u, 128u}) {
            EXPECT_EQ(read32(s.block, at, c.bigEndian), c.numerator) << c.dpi << (c.bigEndian ? " MM" : " II");
            EXPECT_EQ(read32(s.block, at + 4, c.bigEndian), c.denominator);
        }
        // The plug-in gets the caller's own EXIF object and the address of its block pointer, not
        // copies, so metadata has to outlive the save.
        EXPECT_EQ(s.record.exifInfo, metadata.exif);
        EXPECT_EQ(s.record.exifBlockRef, &metadata.exif->block);
    }
}

TEST_F(SaveRecord, CarriesTheImageAndItsLines)
{
    ASSERT_TRUE(saving.save(formats.host, &image, nullptr, L"/out/pano.tif", kTiff, "<x/>", nullptr, 0));
    const std::vector<Seen> seen = formats.seen();
    const Seen& s = seen.at(0);
    EXPECT_EQ(s.path, L"/out/pano.tif");
    EXPECT_EQ(s.record.width, 4);
    EXPECT_EQ(s.record.height, 3);
    EXPECT_EQ(s.record.pixelType, int32_t(tPixelType::pixRGBA16));
    EXPECT_EQ(s.record.filePixelType, int32_t(tPixelType::pixRGBA16));
    EXPECT_EQ(s.record.dataPixelType, int32_t(tPixelType::pixRGBA16));
    // Without metadata the resolution falls back to 72 dpi, and the EXIF pointers and the tag
    // callback below stay null.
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
    // A missing packet and the literal word "empty" mean the same to the saver: the plug-in gets a
    // valid pointer to an empty text in both cases.
    for (const char* xmp : {static_cast<const char*>(nullptr), "empty"}) {
        formats.clear();
        ASSERT_TRUE(saving.save(formats.host, &image, nullptr, L"/out/a.tif", kTiff, xmp, nullptr, 0));
        EXPECT_FALSE(formats.seen().at(0).xmpNull);
        EXPECT_EQ(formats.seen().at(0).xmp, "");
    }
}

TEST_F(SaveRecord, ProfileToEmbedIsPointedAtAndTheImagesOwnIsReleased)
{
    unsigned char icc[40] = {1, 2, 3};
    // Allocated with new[] because the image owns its profile and the save frees it. The icc array
    // is on the stack and only lent, so the record points straight at it.
    image.profile.data = new unsigned char[10];
    image.profile.length = 10;
    ASSERT_TRUE(saving.save(formats.host, &image, nullptr, L"/out/a.tif", kTiff, nullptr, icc, 40));
    EXPECT_EQ(formats.seen().at(0).iccLength, 40);
    EXPECT_EQ(formats.seen().at(0).iccBytes, icc);
    EXPECT_EQ(image.profile.data, nullptr);
    EXPECT_EQ(image.profile.length, 0);

    formats.clear();
    ASSERT_TRUE(saving.save(formats.host, &image, nullptr, L"/out/a.tif", kTiff, nullptr, nullptr, 0));
    EXPECT_EQ(formats.seen().at(0).record.iccData, nullptr);
    EXPECT_EQ(formats.seen().at(0).iccLength, 0);
}

TEST_F(SaveRecord, JpegIsWrittenAt72DpiWithoutMetadataAndWithTheTransform)
{
    // Only the address matters here: the test checks that the pointer reaches the record
    // unchanged.
    int transform = 0;
    image.profile.data = new unsigned char[10];
    image.profile.length = 10;
    ASSERT_TRUE(saving.saveAsJPEG(formats.host, &image, L"/out/tile.jpg", &transform));
    const std::vector<Seen> seen = formats.seen();
    ASSERT_EQ(seen.size(), 1u);
    const Seen& s = seen[0];
    EXPECT_EQ(s.path, L"/out/tile.jpg");
    EXPECT_EQ(s.record.xResolution, 72 << 16);
    EXPECT_EQ(s.record.dataPixelType, int32_t(tPixelType::pixRGBA8));
    EXPECT_EQ(s.record.pixelType, int32_t(tPixelType::pixRGBA16));
    EXPECT_EQ(s.record.cmsTransform, &transform);
    EXPECT_TRUE(s.xmpNull);
    EXPECT_EQ(s.record.exifInfo, nullptr);
    EXPECT_EQ(s.record.getExifTagProc, nullptr);
    EXPECT_EQ(s.record.numExifTagsProc, nullptr);
    // The record points at the image's own length field, which held 10 before the call. The
    // plug-in read 0 through it, so the field is cleared before the write and not after it.
    EXPECT_EQ(s.record.iccLength, &image.profile.length);
    EXPECT_EQ(s.iccLength, 0) << "no profile is offered";
    EXPECT_EQ(s.iccBytes, nullptr);
}

TEST_F(SaveRecord, RefusalGivesFalseAndOneMessage)
{
    formats.answer(0);
    EXPECT_FALSE(saving.save(formats.host, &image, nullptr, L"/out/a.tif", kTiff, nullptr, nullptr, 0));
    auto boxes = host.callsOf(9);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, L"Fehler");
    EXPECT_EQ(boxes[0].text, L"Fehler beim Speichern! Bild wurde nicht gespeichert.");

    host.clear();
    EXPECT_FALSE(saving.saveAsJPEG(formats.host, &image, L"/out/a.jpg", nullptr));
    EXPECT_EQ(host.callsOf(9).size(), 1u);

    host.clear();
    formats.clear();
    formats.answer(1);
    // The plug-in would accept the save now, so the failure can come only from the unknown id. It
    // is reported with the same single message, and the plug-in is not called.
    EXPECT_FALSE(saving.save(formats.host, &image, nullptr, L"/out/a.tif", 17, nullptr, nullptr, 0)) << "not registered";
    EXPECT_TRUE(formats.seen().empty());
    EXPECT_EQ(host.callsOf(9).size(), 1u);
}

// A document whose render is only recorded.
// The records a project would own, constructed before the document that refers to them.
struct FakeProjectRecords {
    cbl::PanoramaStatus statusRecord;
    cbl::PanoramaOptions optionsRecord;
    cbl::PanoramaMetadata metadataRecord;
};

// The order of the bases matters: the records are built before the document that refers to them
// and destroyed after it. Everything the tests read from a render is captured in renderToDisk,
// which can also leave the result untouched to act as a failed render.
class FakeDocument : private FakeProjectRecords, public cbl::singlerow::PanoramaSingleRow {
public:
    FakeDocument() : PanoramaSingleRow(L"fake", 1, statusRecord, optionsRecord, metadataRecord, 0)
    {
        delete colorManagement; // the cases lend their own
        colorManagement = nullptr;
    }
    // The base class would otherwise free a manager that is only borrowed from the test.
    ~FakeDocument() override { colorManagement = nullptr; }
    bool renders = true;
    int renderCalls = 0;
    _FormatRecord seen{};
    int32_t seenIccLength = -1;
    unsigned char* seenIccBytes = nullptr;
    void renderToDisk(cbl::FormatEntry entry, _FormatRecord* record, int64_t* result, AfterRender, bool) override
    {
        ++renderCalls;
        // The profile length and data are reached through pointers that may be gone after the
        // save, so their targets are read here, while the call is running. A length of -1 means
        // that there was no pointer at all.
        seen = *record;
        seenIccLength = record->iccLength ? *record->iccLength : -1;
        seenIccBytes = record->iccData ? *record->iccData : nullptr;
        if (!renders)
            return;
        // An empty path asks for a render without a file, so success is reported and the format
        // entry is not called.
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
    EXPECT_TRUE(saving.saveDiskRenderImgAndFlash(formats.host, &doc, nullptr, L"", kTiff, nullptr, false));
    EXPECT_EQ(doc.renderCalls, 1);
    EXPECT_TRUE(formats.seen().empty());
    // The path is an empty text and not a null pointer, so the renderer may look at its first
    // character.
    ASSERT_NE(doc.seen.path, nullptr);
    EXPECT_EQ(std::wstring(doc.seen.path), L"");
}

TEST_F(SaveRecord, RenderToDiskFillsTheRecordAndAddsGps)
{
    cbl::ColorManagement cm;
    unsigned char working[8] = {9};
    // The manager is lent a stack buffer. It has to be taken away again before the manager is
    // destroyed, and that happens ahead of the next ASSERT, which could leave the test early.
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

    EXPECT_TRUE(saving.saveDiskRenderImgAndFlash(formats.host, &doc, &metadata, L"/out/pano.tif", kTiff, nullptr, false));
    cm.profileBytes = nullptr; // not the manager's to free
    cm.profileLength = 0;
    ASSERT_EQ(formats.seen().size(), 1u);
    // The record points into the saver's own string, so the saver must stay alive and keep that
    // string unchanged during the render.
    EXPECT_EQ(doc.seen.path, saving.DiskImageOutputFilenameShort.c_str());
    EXPECT_EQ(saving.DiskImageOutputFilenameShort, L"/out/pano.tif");
    // The metadata asks for 300 dpi, but on this path the record stays at 72.
    EXPECT_EQ(doc.seen.xResolution, 72 << 16);
    EXPECT_EQ(doc.seen.cmsEnabled, 0);
    EXPECT_EQ(doc.seen.xmpPacket, nullptr);
    EXPECT_EQ(doc.seen.width, 0) << "the document fills size and lines";
    EXPECT_EQ(doc.seen.readLineProc, nullptr);
    EXPECT_EQ(doc.seenIccLength, 8);
    EXPECT_EQ(doc.seenIccBytes, working);
    EXPECT_EQ(metadata.exif->block, nullptr) << "GPS tags replace the raw block";
    int gpsTags = 0;
    // EXIF numbers the GPS latitude and longitude with their references 1 to 4, so one complete
    // position counts as four tags.
    for (const auto& t : metadata.exif->tags)
        gpsTags += t.tag >= 1 && t.tag <= 4;
    EXPECT_EQ(gpsTags, 4);
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(SaveRecord, RenderToDiskWithoutColourManagerOffersNoProfile)
{
    FakeDocument doc;
    EXPECT_TRUE(saving.saveDiskRenderImgAndFlash(formats.host, &doc, nullptr, L"/out/p.tif", kTiff, nullptr, false));
    // The length pointer is still set and leads to 0, while the data pointer is null: a format
    // must check the length and not rely on the pointer being absent.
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
        formats.answer(c.answer);
        FakeDocument doc;
        doc.renders = c.renders;
        EXPECT_FALSE(saving.saveDiskRenderImgAndFlash(formats.host, &doc, nullptr, L"/out/p.tif", kTiff, nullptr, c.quiet));
        EXPECT_EQ(host.callsOf(9).size(), c.boxes);
    }
}

TEST(FakeLine, EveryLineIsTheSharedBuffer)
{
    unsigned char zeros[16] = {};
    fakeline = zeros;
    EXPECT_EQ(fakeGetLine(nullptr, 0), zeros);
    EXPECT_EQ(fakeGetLine(nullptr, 12345), zeros);
    // fakeline is a global, and the buffer it points at ends with this test.
    fakeline = nullptr;
}

} // namespace

#include "engine/imaging/formats/format_host_services.h"
#include "engine/imaging/formats/image_formats.h"

namespace {

TEST(SaveThroughHost, UsesTheHostsFormatsDialogAndDefaultRecord)
{
    RecordingFormats f;
    ASSERT_NE(f.plugin, nullptr);
    ImageFormats& formats = f.host;
    cbl::StandInFileTypeList dialog;
    formats.saveDialog = &dialog;
    formats.appDataDir = L"/home/u/.vexora/";
    // Only formats 0 and 1 remain, and format 1 cannot save yet, so the dialog is first offered
    // TIFF alone.
    for (int id = 2; id < 6; ++id)
        formats.formats.erase(id);
    formats.formats.at(1)->saveIndex = -1;
    formats.formats.at(1)->filter = "RAW (*.raw)|*.raw";
    formats.formatCount = 2;

    ImageSaving saving;
    saving.SetupSaveFilter(formats, false, false, false, false);
    EXPECT_EQ(dialog.GetFilter(), "TIFF (*.tif)|*.tif");

    cbl::PanoImage image(2, 2, tPixelType::pixRGBA8);
    ASSERT_TRUE(saving.save(formats, &image, nullptr, L"/out/a.tif", 0, nullptr, nullptr, 0));
    const std::vector<Seen> seen = f.seen();
    ASSERT_EQ(seen.size(), 1u);
    const _FormatRecord& r = seen[0].record;
    // These comparisons are by address: the record is filled from the host's defaults and borrows
    // its strings, so the host has to stay in place during the save.
    EXPECT_EQ(r.appDataDir, formats.appDataDir.c_str());
    EXPECT_NE(r.themeProc, nullptr);
    EXPECT_EQ(r.addExifTagProc, ImageFormats::AddExifTagProc);
    EXPECT_EQ(r.cmsLineProc, ImageFormats::CmsBGRALineProc);
    EXPECT_EQ(r.newImageProc, ImageFormats::NewImageProc);
    EXPECT_EQ(r.progressProc, cbl::displayProgress);
    EXPECT_EQ(r.programName, ImageFormats::programName.c_str());
    EXPECT_EQ(seen[0].firstLine, image.rows[0]);

    // A format registered after the saver was made is offered at once.
    formats.formats.at(1)->saveIndex = 2;
    saving.SetupSaveFilter(formats, false, false, false, false);
    EXPECT_EQ(dialog.GetFilter(), "TIFF (*.tif)|*.tif|RAW (*.raw)|*.raw");
}

} // namespace
