// The sections of both project bodies on small fixtures: every section's place and length,
// the parameter block's table, the mask code and the thumbnail.
#include "engine/document/editing/img_history.h"
#include "engine/document/layers/hotspots.h"
#include "engine/document/layers/layer_images.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/document/projectfile/parameter_block.h"
#include "engine/document/projectfile/project_file.h"
#include "engine/features/image_match.h"
#include "engine/geometry/image_distortion.h"
#include "engine/singlerow/panorama_single_row.h"
#include "tests/support/posed_images.h"
#include "tests/support/recording_host.h"
#include "tests/support/test_output.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <sstream>

using namespace cbl;

namespace {

// Reads a value at a byte offset through memcpy, because odd-length sections such as the 135-byte
// geotag leave later fields unaligned. Past the end it gives zero instead of reading outside the
// string, so an expected 0 means something only together with a check of the length.
template <typename T>
T at(const std::string& b, size_t offset)
{
    T v{};
    if (offset + sizeof(T) <= b.size())
        std::memcpy(&v, b.data() + offset, sizeof(T));
    return v;
}

// A file that can't be opened gives an empty string, which then fails the caller's checks of size
// or content.
std::string readAll(const std::wstring& path)
{
    QFile f(QString::fromStdWString(path));
    if (!f.open(QIODevice::ReadOnly))
        return std::string();
    const QByteArray a = f.readAll();
    return std::string(a.constData(), static_cast<size_t>(a.size()));
}

// Full and working image get the same size, so a test that must tell which of them the writer
// reads has to resize one afterwards. The file name goes on the working image.
InputImage* addImage(PanoramaBase* doc, const std::wstring& file, int w, int h)
{
    auto* im = new InputImage();
    im->fullImage = new PanoImage(w, h, tPixelType::pixRGBA8);
    im->workImage = new PanoImage(w, h, tPixelType::pixRGBA8);
    im->workImage->fileInfo.fileName = file;
    InputImage::take(im);
    doc->images.push_back(im);
    return im;
}

// Builds a raw history record: the kind in the first four bytes and zeros after it, so fields a
// caller leaves unset have a known value in the file. The caller hands the block to append and
// doesn't free it.
unsigned char* historyRecord(int32_t kind, size_t bytes)
{
    auto* r = static_cast<unsigned char*>(std::calloc(1, bytes));
    std::memcpy(r, &kind, 4);
    return r;
}

// One record of every kind.
void everyHistoryKind(ImgHistory& h)
{
    // The six records are appended in the order of their kind numbers, 0 to 5, which lets the
    // section test walk them in the file by kind and length.
    h.addQuarterRotation(90);
    unsigned char* free = historyRecord(histFreeRotation, 16);
    const double angle = 0.25;
    const int32_t flag = 1;
    // In memory the angle follows the kind directly, at byte 4, and the flag is at 12, making 16
    // bytes. The file spreads the same record over 24 bytes, with the angle at 8 and the flag at
    // 16.
    std::memcpy(free + 4, &angle, 8);
    std::memcpy(free + 12, &flag, 4);
    h.append(free);
    unsigned char* crop = historyRecord(histCrop, 36);
    for (int32_t k = 0; k < 8; ++k)
        std::memcpy(crop + 4 + 4 * k, &k, 4);
    h.append(crop);
    unsigned char* resize = historyRecord(histResize, 12);
    const int32_t wh[2] = {640, 480};
    std::memcpy(resize + 4, wh, 8);
    h.append(resize);
    // An effect has a variable length: twelve bytes of kind, payload size and a number, then the
    // payload. The size field must agree with the bytes that follow, here 5 for "abcde".
    unsigned char* effect = historyRecord(histEffect, 12 + 5);
    const int32_t ne[2] = {5, 77};
    std::memcpy(effect + 4, ne, 8);
    std::memcpy(effect + 12, "abcde", 5);
    h.append(effect);
    h.addFlip();
}

class ProjectSections : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        folder = dir.path().toStdWString() + L"/";
    }
    // Each call writes to the same name in the test's temporary folder, so a later save replaces
    // the earlier one. A failed save is reported but doesn't stop the test; the bytes returned
    // then fail the checks that follow.
    std::string save(PanoramaProject& p)
    {
        const std::wstring path = folder + L"p.vxp";
        EXPECT_TRUE(ProjectFile::saveProject(path, &p));
        return readAll(path);
    }

    vxtest::RecordingHost host;
    QTemporaryDir dir;
    std::wstring folder;
};

} // namespace

TEST(ProjectParameterBlock, TableCoversTheLeadingFieldsAndRoundTrips)
{
    // The table is the record's fields in order up to byte 128, each at its own offset.
    int end = 0;
    // A field may start at or after the end of the one before, so gaps are allowed as padding but
    // overlaps and a wrong order are not. The last end must then land exactly on the block's size.
    for (const ParamBlockField& f : kParamBlockFields) {
        EXPECT_GE(f.offset, end) << f.name;
        end = f.offset + f.width;
    }
    EXPECT_EQ(end, kParamBlockBytes);

    _panoconfig c;
    c.full360 = true;
    c.focalLength = 12.5;
    c.horizonPos = 0.25;
    c.reserved42 = -2;
    c.focalMode = 2;
    // 65536000 is 1000 times 65536, so its low half is zero and its high half is 1000. Reading
    // 1000 at byte 62 below shows that the value is written at full width from byte 60, low bytes
    // first.
    c.value60 = 65536000;
    c.cropWidth = 1234.0;
    c.cropHeight = 567.0;
    c.exposureAutoCorrect = true;
    c.whiteLevel = 255;
    c.exposureGain = 1.5;
    c.parametersValid = true;
    c.interpolation = 7;
    c.fillGaps = 2;
    c.backgroundColor = 0x123456; // byte 128 on: not in the block
    std::stringstream s;
    ProjectWriter w(s);
    writeParamBlock(w, c);
    const std::string b = s.str();
    ASSERT_EQ(b.size(), 128u);
    EXPECT_EQ(b[0], 1);
    EXPECT_EQ(at<double>(b, 8), 12.5);
    EXPECT_EQ(at<double>(b, 32), 0.25);
    EXPECT_EQ(at<int16_t>(b, 42), -2);
    EXPECT_EQ(at<int32_t>(b, 44), 2);
    EXPECT_EQ(at<int16_t>(b, 62), 1000);
    EXPECT_EQ(at<double>(b, 64), 1234.0);
    EXPECT_EQ(at<double>(b, 72), 567.0);
    EXPECT_EQ(b[97], 1);
    EXPECT_EQ(at<double>(b, 112), 1.5);
    EXPECT_EQ(b[120], 1);
    EXPECT_EQ(b[121], 7);
    EXPECT_EQ(at<int32_t>(b, 124), 2);
    // These are the gaps between fields, such as bytes 1 to 7 between the flag at 0 and the double
    // at 8. They must be written as zeros, or equal settings could give different files.
    for (int pad : {1, 2, 3, 4, 5, 6, 7, 98, 99, 108, 109, 110, 111, 122, 123})
        EXPECT_EQ(b[pad], 0) << pad;

    _panoconfig back;
    std::stringstream r(b);
    ProjectReader reader(r, b.size());
    ASSERT_TRUE(readParamBlock(reader, back));
    EXPECT_EQ(back.full360, true);
    EXPECT_EQ(back.focalLength, 12.5);
    EXPECT_EQ(back.reserved42, -2);
    EXPECT_EQ(back.cropHeight, 567.0);
    EXPECT_EQ(back.interpolation, 7);
    EXPECT_EQ(back.fillGaps, 2);
    EXPECT_EQ(back.backgroundColor, 0); // untouched
    // One byte short of the block must make the read fail rather than leave the last field half
    // filled.
    std::stringstream shortStream(b.substr(0, 127));
    ProjectReader cut(shortStream, 127);
    EXPECT_FALSE(readParamBlock(cut, back));
}

TEST_F(ProjectSections, MultiRowLevelThreeEverySectionInPlace)
{
    PanoramaProject p(L"p", 1, 2);
    auto* doc = static_cast<PanoramaMultiRow*>(p.document);
    p.status.stitchState = 12;
    // The two paths differ on purpose: an image in the project's own folder is stored by bare
    // name, one elsewhere by its full path. The entries below are therefore 6 and 17 bytes of
    // name, terminator included.
    InputImage* a = addImage(doc, folder + L"a.jpg", 16, 8);
    InputImage* b = addImage(doc, L"/elsewhere/b.jpg", 16, 8);
    a->mask.bitmap = new BinaryImage(16, 4);
    a->mask.bitmap->data[0] = 0xF0;
    // Only the first image gets a distortion, so the file shows both forms of the alignment
    // record: with the 68-byte lens block and without it.
    a->projection.distortion = new VXRegistration::ImageDistortion();
    a->projection.distortion->a = 0.01;
    a->projection.hFov = 50.0;
    b->projection.yaw = 33.0;
    // The reverse of the document's order, so that the stored indices 1 and 0 can't be mistaken
    // for a plain count upwards.
    doc->connectedImages = {b, a};

    VXRegistration::ImageDistortion lens1, lens2;
    lens2.lensType = VXRegistration::lensCircularFisheye;
    auto* pair = new VXMatching::MatchingImgPair(doc->images, 0, 1, {16, 8}, {16, 8}, 2.0, 3.0, 0, &lens1, &lens2,
                                                 false);
    for (int k = 0; k < 3; ++k)
        pair->addInlier(k, k + 1, k + 2, k + 3, true, false);
    for (int k = 0; k < 3; ++k)
        std::memset(pair->inliers[k].reserved, 0xAB, 6); // stray bytes never reach the file
    pair->numOverlap = 9;
    pair->maxInliers = 4;
    doc->imageMatch->pairs.push_back(pair);

    _LayerImage layer;
    layer.fileName = folder + L"layer.png";
    doc->layerImages->list.push_back(layer);
    auto* hs = new hotSpotv3();
    hs->type = hsPolygon;
    hs->points = new tPolygon();
    for (int k = 0; k < 3; ++k)
        hs->points->append(new tVertex(0.1 * k, 0.2 * k));
    hs->tooltip = "tip";
    doc->hotspots->addHotspot(hs);
    everyHistoryKind(doc->history);
    doc->panoImage = new PanoImage(4, 4, tPixelType::pixRGBA8);
    doc->section = {10.0, 350.0, -40.0, 60.0};
    doc->renderedSection = doc->section; // as the render left them
    p.options.panoConfig.backgroundColor = 0x203040;
    // A viewer blob begins with its own total length, these four bytes included. The mark in byte
    // 19, the last of 20, shows that the blob is written to its end.
    const int32_t blob = 20;
    p.options.viewerConfig = new uint8_t[blob]();
    std::memcpy(p.options.viewerConfig, &blob, 4);
    p.options.viewerConfig[19] = 0x5A;

    const std::string f = save(p);
    ASSERT_EQ(f[5], 3);
    // The cursor starts after the 16-byte header and moves by each section's length. Field checks
    // are relative to it, so they must come before the call that steps over their section.
    size_t c = 16;
    // A single call only proves that the section fits in the file. The lengths are proven by the
    // fields found at the next cursor position and by the last check, where the cursor must equal
    // the file size.
    auto expect = [&](size_t length, const char* section) {
        SCOPED_TRACE(section);
        EXPECT_LE(c + length, f.size()) << section;
        c += length;
    };
    expect(256, "settings");
    expect(135, "geotag");
    expect(8, "render scale");
    expect(36, "lens settings");
    expect(112, "single-row values");
    expect(12, "section 5");
    expect(124, "grid");
    ASSERT_EQ(at<int32_t>(f, c), 0) << "no thumbnail for a document without a size";
    expect(4, "thumbnail");
    EXPECT_EQ(f.substr(c, 6), std::string("a.jpg\0", 6));
    EXPECT_EQ(at<int32_t>(f, c + 6), 16);
    EXPECT_EQ(at<int32_t>(f, c + 10), 8);
    // After the name and its terminator come nine bytes: width, height and one more byte.
    expect(6 + 9, "entry a");
    EXPECT_EQ(f.substr(c, 17), std::string("/elsewhere/b.jpg\0", 17));
    expect(17 + 9, "entry b");
    EXPECT_EQ(at<int32_t>(f, c), 1);
    EXPECT_EQ(at<float>(f, c + 12), 1.0f);
    expect(64, "RAW records");
    expect(4, "preset");
    expect(128, "parameter block");
    // A mask record is the encoded length, the width and the height, then that many coded bytes.
    // The length depends on the coding, so it is read from the file to find the next record; an
    // image without a mask has just a zero length.
    const int32_t s = at<int32_t>(f, c);
    EXPECT_GT(s, 0);
    EXPECT_EQ(at<int32_t>(f, c + 4), 16);
    EXPECT_EQ(at<int32_t>(f, c + 8), 4);
    expect(12 + static_cast<size_t>(s), "mask a");
    EXPECT_EQ(at<int32_t>(f, c), 0);
    expect(4, "mask b");
    EXPECT_EQ(at<double>(f, c + 16), -1.0);
    expect(48, "circles");
    EXPECT_EQ(at<int32_t>(f, c), 20);
    EXPECT_EQ(static_cast<unsigned char>(f[c + 19]), 0x5A);
    EXPECT_EQ(at<int32_t>(f, c + 20), 0);
    expect(20 + 4, "viewer blobs");
    // Alignment starts with four doubles, the field of view first and the yaw second. An int at 32
    // then tells whether a 68-byte lens block follows, which is why the fields behind it sit 68
    // bytes earlier for the second image.
    EXPECT_EQ(at<double>(f, c), 50.0);
    EXPECT_EQ(at<int32_t>(f, c + 32), 1);
    EXPECT_EQ(at<double>(f, c + 36), 0.01);
    expect(32 + 4 + 68 + 64 + 16, "alignment a");
    EXPECT_EQ(at<double>(f, c + 8), 33.0);
    EXPECT_EQ(at<int32_t>(f, c + 32), 0);
    EXPECT_EQ(at<int32_t>(f, c + 32 + 4 + 64), 7);
    expect(32 + 4 + 64 + 16, "alignment b");
    EXPECT_EQ(at<int32_t>(f, c), 1);
    expect(4, "pair count");
    // A pair has a 36-byte head, 72 bytes for each inlier, five bytes, then two lens blocks of 68
    // bytes, each followed by its focal length as a double. With three inliers that is 41 + 216 +
    // 152 = 409 bytes.
    const size_t pairAt = c;
    EXPECT_EQ(at<int32_t>(f, pairAt + 8), 1);
    EXPECT_EQ(at<int32_t>(f, pairAt + 12), 16);
    EXPECT_EQ(at<int32_t>(f, pairAt + 28), 9);
    EXPECT_EQ(at<int32_t>(f, pairAt + 32), 3);
    for (int k = 0; k < 3; ++k) {
        const size_t cp = pairAt + 36 + 72 * k;
        EXPECT_EQ(at<double>(f, cp + 8), k + 1.0);
        EXPECT_EQ(f[cp + 56], 2);
        EXPECT_EQ(f.substr(cp + 58, 6), std::string(6, '\0')) << "spare bytes of point " << k;
        EXPECT_EQ(at<double>(f, cp + 64), 1.0);
    }
    EXPECT_EQ(at<int32_t>(f, pairAt + 36 + 216), 4);
    EXPECT_EQ(f[pairAt + 40 + 216], 1);
    EXPECT_EQ(at<double>(f, pairAt + 41 + 216 + 68), 2.0);
    // The lens type is at byte 64 of its block. The second block starts 76 bytes after the first,
    // 68 for the lens and 8 for the focal length, so a circular fisheye here proves that the two
    // lenses aren't swapped.
    EXPECT_EQ(at<int32_t>(f, pairAt + 41 + 216 + 76 + 64), VXRegistration::lensCircularFisheye);
    EXPECT_EQ(at<double>(f, pairAt + 41 + 216 + 76 + 68), 3.0);
    expect(41 + 216 + 152, "pair");
    EXPECT_EQ(at<int32_t>(f, c), 2);
    EXPECT_EQ(at<int32_t>(f, c + 4), 1);
    EXPECT_EQ(at<int32_t>(f, c + 8), 0);
    expect(12, "connected images");
    expect(10, "alignment options");
    EXPECT_EQ(at<int32_t>(f, c), 1);
    expect(2 * 181, "exposure blocks");
    expect(26, "colour factors");
    // A layer record has a fixed 1128 bytes behind the count, with the name at byte 104. As with
    // images, the folder is dropped for a file beside the project.
    EXPECT_EQ(at<int32_t>(f, c), 1);
    EXPECT_EQ(f.substr(c + 4 + 104, 10), "layer.png" + std::string(1, '\0'));
    expect(4 + 1128, "layers");
    EXPECT_EQ(at<int32_t>(f, c), 1);
    EXPECT_EQ(at<double>(f, c + 4), 10.0);
    EXPECT_EQ(at<double>(f, c + 28), 60.0);
    EXPECT_EQ(at<int32_t>(f, c + 36), 0x203040);
    expect(4 + 32 + 4, "rendered crop");
    EXPECT_EQ(at<int32_t>(f, c), 6);
    // Records have no common length, so their starts add up from the earlier ones: 8, 24, 36, 12
    // and 17 bytes put them at 0, 8, 32, 68, 80 and 97. The last, a flip, is its kind alone.
    const size_t h = c + 4;
    EXPECT_EQ(at<int32_t>(f, h), 0);
    EXPECT_EQ(at<int32_t>(f, h + 4), 90);
    EXPECT_EQ(at<int32_t>(f, h + 8), 1);
    EXPECT_EQ(at<double>(f, h + 16), 0.25);
    EXPECT_EQ(at<int32_t>(f, h + 24), 1);
    EXPECT_EQ(at<int32_t>(f, h + 32), 2);
    EXPECT_EQ(at<int32_t>(f, h + 64), 7);
    EXPECT_EQ(at<int32_t>(f, h + 68), 3);
    EXPECT_EQ(at<int32_t>(f, h + 72), 640);
    EXPECT_EQ(at<int32_t>(f, h + 80), 4);
    EXPECT_EQ(at<int32_t>(f, h + 84), 5);
    EXPECT_EQ(at<int32_t>(f, h + 88), 77);
    EXPECT_EQ(f.substr(h + 92, 5), "abcde");
    EXPECT_EQ(at<int32_t>(f, h + 97), 5);
    expect(4 + 8 + 24 + 36 + 12 + 17 + 4, "panorama history");
    EXPECT_EQ(at<int32_t>(f, c), 1);
    EXPECT_EQ(at<int32_t>(f, c + 4), hsPolygon);
    // The variable part is 3 bytes for the text "tip" and 48 for three vertices of two doubles.
    // Another tooltip or corner count changes this length.
    expect(4 + 112 + 30 + 3 + 4 + 48, "hotspots");
    EXPECT_EQ(c, f.size());
}

TEST_F(ProjectSections, MultiRowLevelsEndAfterTheirLastSection)
{
    // An empty project shows which sections a level adds, since lists shrink to their counts.
    // Valid parameters alone give the 128-byte block and two empty viewer blobs. State 10 adds the
    // empty pair, connection and layer counts plus the two fixed groups of 10 and 26 bytes, 891
    // bytes in total, even with the parameters marked invalid.
    struct Case {
        int state;
        bool valid;
        size_t tail; // bytes after the 707 of an empty project
    };
    const Case cases[] = {{0, false, 0}, {0, true, 128 + 8}, {10, false, 128 + 8 + 4 + 4 + 10 + 26 + 4}};
    for (const Case& k : cases) {
        PanoramaProject p(L"p", 1, 2);
        p.status.stitchState = k.state;
        p.options.panoConfig.parametersValid = k.valid;
        EXPECT_EQ(save(p).size(), 707 + k.tail) << k.state;
    }
}

TEST_F(ProjectSections, SingleRowSecondGroupOffsetsAndOverlaps)
{
    PanoramaProject p(L"p", 1, 0);
    auto* doc = static_cast<singlerow::PanoramaSingleRow*>(p.document);
    p.status.stitchState = 10;
    // With a full circle the last image repeats the first to close it. Three images are added, yet
    // the list of entries holds two, while the overlap, alignment and exposure sections still
    // cover all three.
    p.options.panoConfig.full360 = true;
    for (int k = 0; k < 4; ++k)
        p.options.singleRowAlign1[k] = 100 + k;
    for (int k = 0; k < 9; ++k)
        p.options.singleRowAlign2[k] = k + 1; // place k + 1 holds k + 1
    // Each image gets its own overlap width, vertical offset and crops, so the sums checked below
    // show which neighbour a crop was taken from.
    for (int i = 0; i < 3; ++i) {
        InputImage* im = addImage(doc, folder + L"s" + std::to_wstring(i) + L".jpg", 10, 10);
        im->workImage->overlapWidth = 100 * i;
        im->workImage->verticalOffset = i;
        im->workImage->cropLeft = 2 + i;
        im->workImage->cropRight = 10 * (i + 1);
    }
    // The rectangle is left, right, top, bottom. The save must derive the crop size from it: 305 -
    // 5 = 300 wide and 81 - 1 = 80 high.
    doc->cropRect[0] = 5;
    doc->cropRect[1] = 305;
    doc->cropRect[2] = 1;
    doc->cropRect[3] = 81;
    auto* o0 = new singlerow::Overlap();
    singlerow::_tileoffset t;
    t.rect = {1, 2, 3, 4};
    t.offset = {5, -6};
    o0->tiles = {t, t};
    o0->tiles[1].rect.left = 9;
    o0->blendZoneStart = 7;
    o0->blendZoneEnd = 8;
    auto* o2 = new singlerow::Overlap();
    o2->tiles = {t};
    doc->overlaps = {o0, nullptr, o2}; // writing stops at the missing one

    const std::string f = save(p);
    EXPECT_EQ(at<int32_t>(f, 12), 2); // the closing repeat is not stored
    // Header, settings, geotag, render scale and lens settings come first, and the single-row
    // values start here. Unlike the multi-row body, this one has no 124-byte grid before the
    // thumbnail.
    size_t c = 16 + 256 + 135 + 8 + 36;
    EXPECT_EQ(at<int32_t>(f, c), 0);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(at<double>(f, c + 4 + 8 * k), 100 + k);
    EXPECT_EQ(at<int32_t>(f, c + 36), 0);
    // The second group isn't stored in array order. As place n holds the value n, this list reads
    // directly as the sequence of places in the file: the ninth first, then the third, the fourth
    // and so on.
    const double order[9] = {9, 3, 4, 7, 1, 2, 5, 6, 8};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(at<double>(f, c + 40 + 8 * k), order[k]) << k;
    c += 112 + 12;
    EXPECT_EQ(at<int32_t>(f, c), 0); // thumbnail
    c += 4 + 2 * (7 + 9) + 2 * 32 + 2 * 4 + 2 * 4 + 2 * 24 + 8; // entries, RAW, histories, masks, circles, blobs
    EXPECT_EQ(at<double>(f, c + 64), 300.0); // crop width into the parameter block
    EXPECT_EQ(at<double>(f, c + 72), 80.0);
    // The crop size isn't only written: saving also updates the project's own configuration.
    EXPECT_EQ(p.options.panoConfig.cropWidth, 300.0);
    c += 128;
    // Overlap width and vertical offset of all three images, the width as before cropping.
    const int32_t xs[3] = {0, 100 + 10 + 3, 200 + 20 + 4};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(at<int32_t>(f, c + 8 * i), xs[i]) << i;
        EXPECT_EQ(at<int32_t>(f, c + 8 * i + 4), i);
    }
    // Each of the three images takes 84 bytes of alignment here, without the four angles of the
    // multi-row record, and a 181-byte exposure block.
    c += 24 + 3 * (4 + 64 + 16) + 10 + 3 * 181;
    EXPECT_EQ(at<int32_t>(f, c), 2); // tiles: rectangle, offset
    const int32_t tiles[12] = {1, 2, 3, 4, 5, -6, 9, 2, 3, 4, 5, -6};
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(at<int32_t>(f, c + 4 + 4 * k), tiles[k]) << k;
    c += 4 + 48;
    EXPECT_EQ(at<int32_t>(f, c), 7);
    EXPECT_EQ(at<int32_t>(f, c + 4), 8);
    // Only the 26 bytes of colour factors and an empty layer count are left. Ending exactly here
    // shows that nothing of the third overlap, which has a tile of its own, was written after the
    // gap.
    c += 8 + 26 + 4;
    EXPECT_EQ(c, f.size());
}

TEST(ProjectMasks, RunsAndLiteralsOfTheByteRunCode)
{
    // A header with the top bit set means a run of its low seven bits plus one. For 1000 zeros
    // that is seven runs of 128 (0xFF), or 896 bytes, and one of 104, whose header is 0x80 + 103 =
    // 0xE7.
    std::vector<unsigned char> out;
    const std::vector<unsigned char> zeros(1000, 0);
    ProjectFile::encodeMask(zeros.data(), zeros.size(), out);
    std::vector<unsigned char> expected;
    for (int k = 0; k < 7; ++k)
        expected.insert(expected.end(), {0xFF, 0x00});
    expected.insert(expected.end(), {0xE7, 0x00});
    EXPECT_EQ(out, expected);

    // Without repeats the bytes go out as literals: a header below 128 announces that number plus
    // one. So 256 bytes make two packets of 128, each 129 bytes long with its header of 127.
    std::vector<unsigned char> alternating(256);
    for (size_t k = 0; k < alternating.size(); ++k)
        alternating[k] = k % 2 ? 0xAA : 0x55;
    out.clear();
    ProjectFile::encodeMask(alternating.data(), alternating.size(), out);
    ASSERT_EQ(out.size(), 2u * 129);
    EXPECT_EQ(out[0], 127);
    EXPECT_EQ(out[129], 127);
    EXPECT_TRUE(std::equal(out.begin() + 1, out.begin() + 129, alternating.begin()));

    // Two equal bytes are no run; three are.
    const unsigned char mixed[] = {1, 1, 2, 3, 3, 3, 4};
    out.clear();
    ProjectFile::encodeMask(mixed, sizeof mixed, out);
    EXPECT_EQ(out, (std::vector<unsigned char>{2, 1, 1, 2, 0x82, 3, 0, 4}));

    // The fixed seed keeps a failure repeatable. One round in four uses arbitrary bytes, the
    // others just 0 and 0xFF with zeros growing more frequent, so both literals and runs are
    // exercised.
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        std::vector<unsigned char> mask(1 + random() % 3000);
        const int runny = round % 4;
        for (auto& v : mask)
            v = runny ? static_cast<unsigned char>(random() % (runny + 1) ? 0 : 0xFF) : static_cast<unsigned char>(random());
        out.clear();
        ProjectFile::encodeMask(mask.data(), mask.size(), out);
        // The worst case is pure literals, which cost one header for each 128 bytes or part of
        // them. A mask of 129 bytes may therefore take at most 131.
        EXPECT_LE(out.size(), mask.size() + (mask.size() + 127) / 128) << round;
        std::vector<unsigned char> back(mask.size());
        ASSERT_TRUE(ProjectFile::decodeMask(out.data(), out.size(), back.data(), back.size())) << round;
        EXPECT_EQ(back, mask) << round;
    }
    // The decoder stops at a packet past either end.
    unsigned char small[4];
    // 0x84 asks for a run of 4 + 1 = 5 bytes, one more than the target holds. In the next case the
    // header 3 announces four literals but just two follow, so the source runs out.
    const unsigned char tooLong[] = {0x84, 0};
    EXPECT_FALSE(ProjectFile::decodeMask(tooLong, sizeof tooLong, small, sizeof small));
    const unsigned char cut[] = {3, 1, 2};
    EXPECT_FALSE(ProjectFile::decodeMask(cut, sizeof cut, small, sizeof small));
}

TEST_F(ProjectSections, MaskRecordsDecodeToTheBitmap)
{
    PanoramaProject p(L"p", 1, 2);
    InputImage* a = addImage(p.document, folder + L"a.jpg", 8, 8);
    addImage(p.document, folder + L"b.jpg", 8, 8);
    // A width that isn't a multiple of eight tests the rounding: 21 bits need 3 bytes, so five
    // rows make the 15 bytes decoded below. Rows are compared through line(), which leaves their
    // spacing in memory open.
    a->mask.bitmap = new BinaryImage(21, 5); // rows of 3 bytes
    std::mt19937 random(3);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 21; ++x)
            if (random() % 3 == 0)
                a->mask.bitmap->setBit(x, y);
    std::stringstream s;
    ProjectWriter w(s);
    // The image count comes from the caller: with 0 nothing is written, not even a zero length,
    // although the document has two images.
    ProjectFile::writeMasks(w, p.document, 0);
    EXPECT_TRUE(s.str().empty());
    ProjectFile::writeMasks(w, p.document, 2);
    const std::string f = s.str();
    const int32_t n = at<int32_t>(f, 0);
    ASSERT_EQ(at<int32_t>(f, 4), 21);
    ASSERT_EQ(at<int32_t>(f, 8), 5);
    std::vector<unsigned char> back(15);
    ASSERT_TRUE(ProjectFile::decodeMask(reinterpret_cast<const unsigned char*>(f.data()) + 12, size_t(n), back.data(),
                                        back.size()));
    for (int y = 0; y < 5; ++y)
        EXPECT_EQ(std::memcmp(back.data() + 3 * y, a->mask.bitmap->line(y), 3), 0) << y;
    EXPECT_EQ(f.size(), 12u + size_t(n) + 4);
    EXPECT_EQ(at<int32_t>(f, 12 + size_t(n)), 0);
}

TEST(ProjectThumbnail, SizeRule)
{
    struct Case {
        int w, h, tw, th;
    };
    // The picture must fit into 280 x 56 with its proportions kept, and small ones aren't
    // enlarged. For 600 x 200 the height decides: 56 / 200 = 0.28 gives 168 x 56. Fractions are
    // cut, so 1399 x 280 yields 279 from 279.8, but a side never falls below 1 unless the document
    // has a zero side.
    const Case cases[] = {{1000, 100, 280, 28}, {600, 200, 168, 56}, {100, 50, 100, 50}, {280, 56, 280, 56},
                          {0, 50, 0, 0},        {100, 0, 0, 0},      {100000, 10, 280, 1}, {10, 100000, 1, 56},
                          {1399, 280, 279, 56}};
    for (const Case& c : cases) {
        const auto [tw, th] = ProjectFile::thumbSize(c.w, c.h);
        EXPECT_EQ(tw, c.tw) << c.w << " x " << c.h;
        EXPECT_EQ(th, c.th) << c.w << " x " << c.h;
    }
}

TEST_F(ProjectSections, ThumbnailIsAJpegOfTheRenderedPanoramaOrNothing)
{
    PanoramaProject p(L"p", 1, 2);
    PanoramaBase* doc = p.document;
    doc->docWidth = 1000;
    doc->docHeight = 100;
    doc->panoImage = new PanoImage(1000, 100, tPixelType::pixRGBA8);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 1000; ++x) {
            // Pixels have four bytes with blue first. The gradient to the right reveals a mirrored
            // picture, while constant red reveals swapped channels.
            unsigned char* px = doc->panoImage->rows[y] + 4 * x;
            px[0] = static_cast<unsigned char>(x / 4); // blue rises to the right
            px[1] = static_cast<unsigned char>(y * 2);
            px[2] = 200;
            px[3] = 0;
        }
    std::stringstream s;
    ProjectWriter w(s);
    ProjectFile::embedThumbnail(w, doc);
    const std::string f = s.str();
    const int32_t length = at<int32_t>(f, 0);
    ASSERT_GT(length, 0);
    ASSERT_EQ(f.size(), 4u + size_t(length));
    ASSERT_EQ(host.callsOf(17).size(), 1u);
    EXPECT_EQ(host.callsOf(17)[0].text, L"280 x 28");
    EXPECT_EQ(host.callsOf(18).size(), 1u);
    // The shared buffer pointer must be null again once the thumbnail is written, so nothing is
    // left over for the next save.
    EXPECT_EQ(ProjectFile::thumbdata, nullptr);
    const QImage thumb = QImage::fromData(reinterpret_cast<const uchar*>(f.data()) + 4, length, "JPG");
    ASSERT_FALSE(thumb.isNull());
    EXPECT_EQ(thumb.size(), QSize(280, 28));
    // Column 5 of 280 stands for about column 18 of 1000, where blue is near 4; column 274 stands
    // for about 980, near 245. The bounds are wide because JPEG is lossy and scaling mixes
    // neighbours.
    EXPECT_LT(qBlue(thumb.pixel(5, 14)), 40);
    EXPECT_GT(qBlue(thumb.pixel(274, 14)), 200);
    EXPECT_NEAR(qRed(thumb.pixel(140, 14)), 200, 12);
    thumb.save(QString::fromStdString(vxtest::testOutputDir() + "/project_thumbnail.png"));

    // A failing coder or an empty document: length 0, and the save goes on.
    vxtest::RecordingHost::setJpegFails(true);
    EXPECT_EQ(save(p).size(), 707u); // thumbnail length 0
    std::stringstream t;
    ProjectWriter tw(t);
    ProjectFile::embedThumbnail(tw, doc);
    EXPECT_EQ(t.str(), std::string(4, '\0'));
    // The switch is static and outlives the single call, so it is turned back before the next
    // case. Otherwise the zero length below could come from the failing coder instead of the zero
    // width.
    vxtest::RecordingHost::setJpegFails(false);
    doc->docWidth = 0;
    std::stringstream e;
    ProjectWriter ew(e);
    ProjectFile::embedThumbnail(ew, doc);
    EXPECT_EQ(e.str(), std::string(4, '\0'));
}

TEST_F(ProjectSections, ThumbnailOfAnUnrenderedMultiRowProjectShowsItsImagesInPlace)
{
    PanoramaProject p(L"p", 1, 2);
    auto* doc = static_cast<PanoramaMultiRow*>(p.document);
    // Red, green and blue views side by side, 50 degrees apart, in a section that holds them.
    const vxtest::PixelFill fills[3] = {
        [](int, int, uint8_t* c) { c[0] = 0, c[1] = 0, c[2] = 220, c[3] = 0; },
        [](int, int, uint8_t* c) { c[0] = 0, c[1] = 220, c[2] = 0, c[3] = 0; },
        [](int, int, uint8_t* c) { c[0] = 220, c[1] = 0, c[2] = 0, c[3] = 0; },
    };
    // Views 60 degrees wide centred on 40, 90 and 140 cover 10 to 170, overlapping by 10 degrees
    // at each seam. They are also put in the connected list, as a stitched project would have
    // them; no panorama image is set.
    for (int i = 0; i < 3; ++i) {
        InputImage* im = vxtest::posedImage(120, 90, {40.0 + 50.0 * i, 0.0, 0.0, 60.0}, fills[i]).release();
        InputImage::take(im);
        doc->images.push_back(im);
        doc->connectedImages.push_back(im);
    }
    // The section is 160 by 46.8 degrees, which at 1600 x 468 is ten pixels per degree both ways.
    // The thumbnail's height decides its scale: 56 / 468 x 1600 is about 191.5, cut to 191.
    doc->section = {10.0, 170.0, -23.4, 23.4};
    doc->docWidth = 1600;
    doc->docHeight = 468;
    std::stringstream s;
    ProjectWriter w(s);
    ProjectFile::embedThumbnail(w, doc);
    const std::string f = s.str();
    const int32_t length = at<int32_t>(f, 0);
    ASSERT_GT(length, 0);
    const QImage thumb = QImage::fromData(reinterpret_cast<const uchar*>(f.data()) + 4, length, "JPG");
    ASSERT_EQ(thumb.size(), QSize(191, 56));
    thumb.save(QString::fromStdString(vxtest::testOutputDir() + "/project_thumbnail_projected.png"));
    const int y = thumb.height() / 2;
    // The samples lie away from the seams: an eighth of the width is about 29 degrees, in the red
    // view alone, the middle about 90, and seven eighths about 150, in the blue view alone.
    const QRgb left = thumb.pixel(thumb.width() / 8, y), middle = thumb.pixel(thumb.width() / 2, y),
               right = thumb.pixel(thumb.width() * 7 / 8, y);
    EXPECT_GT(qRed(left), 150);
    EXPECT_LT(qGreen(left), 80);
    EXPECT_GT(qGreen(middle), 150);
    EXPECT_LT(qRed(middle), 80);
    EXPECT_GT(qBlue(right), 150);
    EXPECT_LT(qGreen(right), 80);
}

TEST_F(ProjectSections, ImportedSingleRowAtLevelThree)
{
    PanoramaProject p(L"p", 1, 0);
    auto* doc = static_cast<singlerow::PanoramaSingleRow*>(p.document);
    p.status.stitchState = 12;
    p.options.panoConfig.parametersValid = true;
    doc->imported = true;
    doc->importedFov = 200.0;
    doc->importedHorizon = 0.4;
    InputImage* im = addImage(doc, folder + L"pano.jpg", 40, 10);
    // The full image stays at 40 x 10, so finding 20 x 5 in the entry shows which image the size
    // was taken from.
    im->workImage->setSize(20, 5); // the entry's size comes from the working image here
    im->projection.hFov = 200.0;
    im->projection.yaw = 100.0;
    doc->overlaps = {new singlerow::Overlap()}; // not written for an imported panorama
    doc->panoImage = new PanoImage(4, 4, tPixelType::pixRGBA8);
    doc->renderedCrop = {1.5, -0.7, 10.0, 0.0, 10.0, 5.0, 0.0, 5.0};
    doc->renderedPanShift = 12;
    p.options.panoConfig.backgroundColor = 0x010203;

    const std::string f = save(p);
    EXPECT_EQ(f[5], 3);
    EXPECT_EQ(f[8] & 0x04, 0x04);
    size_t c = 16 + 256 + 135 + 8 + 36 + 112 + 12 + 4;
    EXPECT_EQ(f.substr(c, 9), std::string("pano.jpg\0", 9));
    EXPECT_EQ(at<int32_t>(f, c + 9), 20);
    EXPECT_EQ(at<int32_t>(f, c + 13), 5);
    c += 9 + 9 + 32 + 4 + 4 + 24 + 8 + 128; // entry, RAW, history, mask, circle, blobs, parameters
    // An imported panorama stores its field of view and horizon first, then the image's four
    // angles, 48 bytes in all. The ordinary single-row body has no such group.
    const double angles[6] = {200.0, 0.4, 200.0, 100.0, 0.0, 0.0};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(at<double>(f, c + 8 * k), angles[k]) << k;
    c += 48 + 8 + 4 + 64 + 16 + 10 + 181 + 26 + 4; // no overlap results
    EXPECT_EQ(at<int32_t>(f, c), 1);
    // Corners are stored as whole numbers of 1/256 pixel: 1.5 becomes 384, 10 becomes 2560, and
    // -0.7 becomes -179 from -179.2.
    const int32_t corners[8] = {384, -179, 2560, 0, 2560, 1280, 0, 1280};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(at<int32_t>(f, c + 4 + 4 * k), corners[k]) << k;
    EXPECT_EQ(at<int32_t>(f, c + 36), 12);
    EXPECT_EQ(at<int32_t>(f, c + 40), 0x010203);
    // The crop record is 44 bytes: a flag, eight corner values, the pan shift and the background
    // colour. The history and the hotspots are empty, so a zero count for each ends the file.
    c += 44 + 4 + 4; // history, hotspots
    EXPECT_EQ(c, f.size());
}
