// Reading project files of older versions, made by a test-only writer that lays out each
// section as the version held it: the defaults for what is absent and the conversions.
#include "tests/engine/document/projectfile/project_load_fixture.h"

#include "engine/document/projectfile/parameter_block.h"
#include "engine/geometry/exposure_correction.h"
#include "engine/singlerow/panorama_single_row.h"

#include <cmath>

using namespace cbl;
using singlerow::PanoramaSingleRow;

namespace {

// Builds project files byte by byte as versions between 4 and 46 laid them out, loads them and
// checks defaults and conversions. An OldFile picks version, level and a few values; multiRowFile
// or singleRowFile turns it into a string by appending sections to a Bytes, and
// OldVersions::loadOf hands that string to the loader. The sections carry no tags here, so their
// order and sizes are the format: one field too many or too few shifts everything after it. Each
// version test in the writers marks where a field appeared or went away.
struct Bytes {
    std::string s;
    // Appends the value as it lies in memory, so the files have the byte order of the machine
    // running the test. Returning the object lets a record be written as one chain.
    Bytes& i32(int32_t v)
    {
        s.append(reinterpret_cast<const char*>(&v), 4);
        return *this;
    }
    Bytes& f64(double v)
    {
        s.append(reinterpret_cast<const char*>(&v), 8);
        return *this;
    }
    Bytes& f32(float v)
    {
        s.append(reinterpret_cast<const char*>(&v), 4);
        return *this;
    }
    Bytes& u8(int v)
    {
        s += static_cast<char>(v);
        return *this;
    }
    Bytes& zeros(size_t n)
    {
        s.append(n, '\0');
        return *this;
    }
    // Names are stored with a closing zero byte and no length.
    Bytes& text(const std::string& t)
    {
        s += t;
        s += '\0';
        return *this;
    }
};

// What the old files below hold beyond their version's layout.
struct OldFile {
    int version = 46;
    int level = 2;
    bool imported = false;
    // The pictures on disk are 16 wide. Any other value makes a file from version 31 on load as
    // loadSizeChanged, while version 30 still accepts it.
    int32_t storedWidth = 16;          // the stored size of every image
    // Deliberately not symmetric about 0, so that a sign change or swap on loading shows in the
    // result.
    double tilt[2] = {10.0, 80.0};     // rendered section of a multi-row level-3 file
    int32_t brightness = 5;            // old exposure records
    int32_t percentage = 100;
    double response = 0.5;
    double importedFov = 200.0;        // imported panoramas
    double importedYaw = 30.0;
};

// The header is 16 bytes: 4 of signature, 4 single bytes, 2 flag bytes, 2 zero bytes and the image
// count. The flags must agree with the writer that follows, as imported and multi-row files
// continue differently.
void header(Bytes& b, const OldFile& f, bool multiRow, int images)
{
    b.s += "VXPF";
    b.u8(f.version).u8(f.level).u8(255).u8(1);
    b.u8(0x01 | (f.imported ? 0x04 : 0)).u8(multiRow ? 0x08 : 0).zeros(2).i32(images);
}

// Multi-row files have this block from version 24, single-row files only from 27. It takes 4 + 4 +
// 1 + 247 = 256 bytes, followed from version 30 by the geotag.
void settings(Bytes& b, const OldFile& f, bool multiRow)
{
    if (f.version < (multiRow ? 24 : 27))
        return;
    b.i32(0).i32(1).u8(1).zeros(247);
    if (f.version >= 30) {
        Bytes geotag;
        geotag.f64(8.5).f64(47.25).zeros(135 - 16);
        const double x = 0.5; // position x, beyond the old record's 107 bytes
        // The full 135-byte record is built first and then cut. Up to version 36 only bytes 0 to
        // 106 are written, so x at 107 to 114 is lost and must load as 0, while the latitude at
        // bytes 8 to 15 survives.
        geotag.s.replace(107, 8, std::string(reinterpret_cast<const char*>(&x), 8));
        b.s += geotag.s.substr(0, f.version <= 36 ? 107 : 135);
    }
}

// Names and sizes are interleaved per image, but the eight 4-byte fields added in version 10
// follow as a second run over the images, after the last name.
void entries(Bytes& b, const OldFile& f, const std::vector<std::string>& names)
{
    b.i32(0); // no thumbnail (every version here has the field)
    for (const std::string& name : names) {
        b.text(name);
        if (f.version >= 28)
            b.i32(f.storedWidth).i32(16).u8(0);
    }
    if (f.version >= 10)
        for (size_t i = 0; i < names.size(); ++i)
            b.i32(1).i32(1).i32(1).f32(1.0f).i32(1).i32(1).i32(0).i32(0);
}

// Uses the program's own writer, so the block has the same form in all versions built here. The
// crop width of 60 matters to the level 2 test of an imported panorama, which needs a yaw other
// than its half, 30.
void paramBlock(Bytes& b)
{
    _panoconfig c;
    c.focalLength = 35.0;
    c.focalMode = 1;
    c.cropWidth = 60.0;
    c.horizonPos = 0.4;
    std::ostringstream out;
    ProjectWriter w(out);
    writeParamBlock(w, c);
    b.s += out.str();
}

// The record grows from 32 bytes to 64 in version 17 and 68 in version 19. The four added values
// differ from each other, so a test can tell which one landed in shiftLandscape.y: the last, 0.4.
void lensRecord(Bytes& b, int v)
{
    b.f64(0.01).f64(0.0).f64(0.0).f64(0.0);
    if (v >= 17)
        b.f64(0.1).f64(0.2).f64(0.3).f64(0.4);
    if (v >= 19)
        b.i32(1);
}

// Single-row form of an alignment record; image 0 has a lens.
void alignment(Bytes& b, int v, bool lens)
{
    // Before version 12 there is not even the flag that says whether a lens follows.
    if (v >= 12) {
        b.i32(lens ? 1 : 0);
        if (lens)
            lensRecord(b, v);
    }
    if (v >= 29)
        b.zeros(64);
    if (v >= 32)
        b.i32(7).i32(1).i32(0).i32(0);
}

// 288 bytes whatever the values: brightness at 0, percentage at 4, response at 24 and zeros to the
// end.
void oldRecord(Bytes& b, const OldFile& f)
{
    Bytes r;
    r.i32(f.brightness).i32(f.percentage).zeros(16).f64(f.response).zeros(288 - 32);
    b.s += r.s;
}

// Each version only added to the end. The byte from version 45 is written as 1 so that its arrival
// shows in maskControlPoints, which the tests expect to be false for older files.
void alignmentOptions(Bytes& b, int v)
{
    if (v >= 42)
        b.f64(1.0);
    if (v >= 44)
        b.u8(0);
    if (v >= 45)
        b.u8(1);
}

// New fields went in front here: the two bytes of version 46 precede the factors of 40, which
// precede the layer count of 23. A version 22 file therefore ends without this block.
void colourFactors(Bytes& b, int v)
{
    if (v >= 46)
        b.u8(0).u8(0);
    if (v >= 40)
        b.f64(1.0).f64(1.0).f64(1.0);
    if (v >= 23)
        b.i32(0); // no layers
}

// Writes two images joined by one pair. The level decides where the file stops: before the
// alignment below level 2, before the rendered section below level 3.
std::string multiRowFile(const OldFile& f)
{
    const int v = f.version;
    Bytes b;
    header(b, f, true, 2);
    settings(b, f, true);
    b.f64(1.0).i32(0).f64(0).f64(0).i32(1).i32(1).i32(0).i32(1).zeros(112);
    if (v >= 17)
        b.f64(40.0).i32(0);
    if (v >= 33)
        b.zeros(124);
    entries(b, f, {"a.png", "b.png"});
    b.i32(2);
    if (f.level >= 1)
        paramBlock(b);
    if (v >= 18)
        b.i32(0).i32(0);
    if (f.level >= 1) {
        if (v >= 21)
            b.zeros(48);
        if (v >= 34)
            b.i32(0).i32(0);
    }
    if (f.level < 2)
        return b.s;
    for (int i = 0; i < 2; ++i) {
        // The second number is the yaw: 10 for image 0 and 10 + 30 = 40 for image 1.
        b.f64(50.0).f64(10.0 + 30 * i).f64(0.0).f64(0.0);
        alignment(b, v, i == 0);
    }
    b.i32(1).i32(1).i32(0).i32(1).i32(16).i32(16).i32(16).i32(16).i32(5).i32(2); // one pair, two points
    for (int k = 0; k < 2; ++k) {
        // A point is 7 doubles, 2 bytes and 6 of padding, 64 in all, and 72 with the weight added
        // in version 16. The fourth double is y2, so point 1 has y2 = 1 + 3 = 4.
        b.f64(k).f64(k + 1).f64(k + 2).f64(k + 3).f64(0).f64(0).f64(-1).u8(2).u8(0).zeros(6);
        if (v >= 16)
            b.f64(0.5);
    }
    // The inlier limit; 9 differs from the 2 expected when the field is absent, so the test can
    // tell a read value from a default.
    if (v >= 14)
        b.i32(9);
    if (v >= 20)
        b.u8(0);
    // The list of connected images, a count and then the indices. A version 13 file lacks it, yet
    // the test still expects both images to be connected.
    if (v >= 14)
        b.i32(2).i32(0).i32(1);
    alignmentOptions(b, v);
    for (int i = 0; i < 2; ++i) {
        if (v <= 41)
            oldRecord(b, f);
        b.i32(0);
    }
    colourFactors(b, v);
    if (f.level < 3)
        return b.s;
    b.i32(1).f64(0.0).f64(360.0).f64(f.tilt[0]).f64(f.tilt[1]).i32(0xFFFFFF);
    b.i32(0).i32(0); // history, hotspots
    return b.s;
}

// Writes three neighbouring images, or one for an imported panorama. Unlike the multi-row form,
// the crop parameters come after the image entries and histories, and the overlaps take the place
// of point pairs.
std::string singleRowFile(const OldFile& f)
{
    const int v = f.version;
    const int n = f.imported ? 1 : 3;
    Bytes b;
    header(b, f, false, n);
    settings(b, f, false);
    if (v >= 11)
        b.f64(1.0);
    if (v >= 7)
        b.i32(0).f64(0).f64(0);
    if (v >= 11)
        b.i32(1).i32(1).i32(0).i32(1);
    if (v >= 8)
        b.i32(0).zeros(32);
    if (v >= 9)
        b.i32(0).zeros(72);
    if (v >= 17)
        b.f64(40.0).i32(0);
    std::vector<std::string> names = {"s0.png", "s1.png", "s2.png"};
    names.resize(static_cast<size_t>(n));
    entries(b, f, names);
    for (int i = 0; i < n; ++i)
        b.i32(0); // histories
    if (v >= 18)
        for (int i = 0; i < n; ++i)
            b.i32(0);
    if (v >= 21)
        b.zeros(24 * static_cast<size_t>(n));
    if (v >= 34)
        b.i32(0).i32(0);
    if (f.level >= 1) {
        paramBlock(b);
        if (f.imported) {
            if (v >= 25)
                b.f64(f.importedFov).f64(0.5);
            if (v >= 41)
                b.f64(70.0).f64(f.importedYaw).f64(0.0).f64(0.0);
        }
    }
    if (f.level < 2)
        return b.s;
    // Image 0 has no left neighbour and stores 0; images 1 and 2 store 5 and 6.
    for (int i = 0; i < n; ++i) // overlap with the left neighbour, vertical offset
        b.i32(i == 0 ? 0 : 4 + i).i32(0);
    // From version 22 the alignment is stored and the old exposure records sit inside it, up to
    // version 41. Up to version 21 they come after the tiles and blend zones instead, so a file
    // has them in one place or the other, or from 42 on not at all.
    if (v >= 22) {
        for (int i = 0; i < n; ++i)
            alignment(b, v, i == 0);
        alignmentOptions(b, v);
        for (int i = 0; i < n; ++i) {
            if (v <= 41)
                oldRecord(b, f);
            b.i32(0);
        }
    }
    if (!f.imported) {
        // There is one entry per gap, two for three images. The offsets (0, 0) and (1, -1) differ
        // so that swapped overlaps would be noticed.
        for (int k = 0; k + 1 < n; ++k) // one tile: rectangle, offset
            b.i32(1).i32(0).i32(0).i32(2).i32(2).i32(k).i32(-k);
        if (v != 0)
            for (int k = 0; k + 1 < n; ++k) // blend zone
                b.i32(1).i32(3 + k);
        if (v <= 21)
            for (int i = 0; i < n; ++i)
                oldRecord(b, f);
    }
    colourFactors(b, v);
    if (f.level < 3)
        return b.s;
    b.i32(1);
    // The crop (1, 2), (7, 2), (7, 8), (1, 8) in 1/256 pixel, as the program writes one.
    for (int v : {1, 2, 7, 2, 7, 8, 1, 8})
        b.i32(256 * v);
    if (v >= 5)
        b.i32(7);
    if (v >= 6)
        b.i32(0x112233);
    b.i32(0).i32(0); // history, hotspots
    return b.s;
}

class OldVersions : public vxtest::ProjectLoadTest {
protected:
    // The files name their pictures, so these must exist before a load. The base fixture is set up
    // first because picture() and the folder come from it.
    void SetUp() override
    {
        vxtest::ProjectLoadTest::SetUp();
        for (const wchar_t* name : {L"a.png", L"b.png", L"s0.png", L"s1.png", L"s2.png"})
            picture(name);
    }
    // Replaces the project in p, so pointers taken from an earlier load must not be used
    // afterwards. The type must match the writer: 2 for multiRowFile, 0 for singleRowFile.
    int loadOf(const std::string& bytes, std::unique_ptr<PanoramaProject>& p, int type)
    {
        p = std::make_unique<PanoramaProject>(L"o", 1, type);
        int level = -1;
        // The files hold bare names such as a.png, so the picture folder is made current while
        // loading and the guard lives until the return.
        const vxtest::CurrentFolder here(folder);
        return vxtest::loadBytes(bytes, folder + L"o.vxp", *p, level);
    }
    // The casts are unchecked; use multi() only on a project loaded with type 2 and single() only
    // with type 0.
    PanoramaMultiRow* multi(PanoramaProject& p) { return static_cast<PanoramaMultiRow*>(p.document); }
    PanoramaSingleRow* single(PanoramaProject& p) { return static_cast<PanoramaSingleRow*>(p.document); }
};

} // namespace

TEST_F(OldVersions, MultiRowPairsPointsAndLensesByVersion)
{
    struct Case {
        int version;
        bool weights;   // 72-byte points
        bool shifts;    // shift points in the lens record
        bool oldModel;
        int maxInliers; // 2 when the file has no field
        bool connectedList;
    };
    // The versions lie on both sides of the changes: limit and list between 13 and 15, weights
    // between 15 and 16, shifts and the lens model between 16 and 17.
    const Case cases[] = {
        {13, false, false, true, 2, false},
        {15, false, false, true, 9, true},
        {16, true, false, true, 9, true},
        {17, true, true, false, 9, true},
        {46, true, true, false, 9, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.version);
        OldFile f;
        f.version = k.version;
        std::unique_ptr<PanoramaProject> p;
        ASSERT_EQ(loadOf(multiRowFile(f), p, 2), ProjectFile::loadOk);
        PanoramaMultiRow* doc = multi(*p);
        EXPECT_EQ(p->status.stitchState, 10);
        ASSERT_EQ(doc->imageMatch->pairs.size(), 1u);
        const VXMatching::MatchingImgPair* pair = doc->imageMatch->pairs[0];
        ASSERT_EQ(pair->numInliers, 2);
        EXPECT_EQ(pair->inliers[1].y2, 4.0);
        // Points without a stored weight must count fully, hence 1.0 rather than 0.
        EXPECT_EQ(pair->inliers[1].weight, k.weights ? 0.5 : 1.0);
        EXPECT_EQ(pair->maxInliers, k.maxInliers);
        EXPECT_EQ(pair->focal1, 1.0);
        const VXRegistration::ImageDistortion* lens = doc->images[0]->projection.distortion;
        ASSERT_TRUE(lens);
        EXPECT_EQ(lens->a, 0.01);
        EXPECT_EQ(lens->shiftLandscape.y, k.shifts ? 0.4 : 0.0);
        EXPECT_EQ(lens->oldModel, k.oldModel);
        EXPECT_EQ(p->options.maskControlPoints, k.version >= 45) << "no file before 45 holds the flag";
        EXPECT_EQ(doc->connectedImages.size(), 2u);
        EXPECT_EQ(doc->images[1]->projection.yaw, 40.0);
    }
    OldFile current;
    std::unique_ptr<PanoramaProject> p;
    ASSERT_EQ(loadOf(multiRowFile(current), p, 2), ProjectFile::loadOk);
    EXPECT_TRUE(p->options.maskControlPoints);
}

TEST_F(OldVersions, MultiRowGeotagSizesLayersAndTilt)
{
    std::unique_ptr<PanoramaProject> p;
    OldFile v22;
    v22.version = 22; // no layer block at level 2
    EXPECT_EQ(loadOf(multiRowFile(v22), p, 2), ProjectFile::loadOk);

    OldFile v30;
    v30.version = 30; // 107-byte geotag, sizes not compared
    v30.storedWidth = 99;
    ASSERT_EQ(loadOf(multiRowFile(v30), p, 2), ProjectFile::loadOk);
    EXPECT_EQ(static_cast<double>(p->metadata.location.block.latitude), 47.25);
    EXPECT_EQ(static_cast<double>(p->metadata.location.block.x), 0.0) << "bytes 107 on are cleared";
    OldFile v37 = v30;
    v37.version = 37;
    v37.storedWidth = 16;
    ASSERT_EQ(loadOf(multiRowFile(v37), p, 2), ProjectFile::loadOk);
    EXPECT_EQ(static_cast<double>(p->metadata.location.block.x), 0.5);
    // The same mismatch of 99 against 16 that version 30 let pass is now reported, which fixes the
    // change between these two versions.
    OldFile v31 = v30;
    v31.version = 31;
    EXPECT_EQ(loadOf(multiRowFile(v31), p, 2), ProjectFile::loadSizeChanged);

    for (int version : {45, 46}) {
        OldFile f;
        f.version = version;
        f.level = 3;
        ASSERT_EQ(loadOf(multiRowFile(f), p, 2), ProjectFile::loadOk) << version;
        const _tFOVSection& s = multi(*p)->section;
        EXPECT_EQ(s.panMax, 360.0);
        // Up to version 45 the limits are negated, which also exchanges them: 10 to 80 becomes -80
        // to -10, keeping the minimum below the maximum.
        EXPECT_EQ(s.tiltMin, version == 45 ? -80.0 : 10.0);
        EXPECT_EQ(s.tiltMax, version == 45 ? -10.0 : 80.0);
    }
}

TEST_F(OldVersions, SingleRowOldExposureRecords)
{
    struct Case {
        int version;
        bool converted;   // handed to the engine's conversion
        int32_t stored;   // brightness as stored
    };
    // 500 steps of 1/8000 come back as 499: the conversion truncates log2(2^(500 / 8000)) x 8000.
    const int32_t back = static_cast<int32_t>(std::log2(1.0 / (1.0 / std::pow(2.0, 5.0 / 80.0))) * 8000.0);
    // Guards the expected value itself: the exact result would be 500, and it is the rounding of
    // log2 and pow just below it that truncates to 499.
    ASSERT_EQ(back, 499);
    // A brightness of 5 up to version 38 and of 500 in version 39 stand for the same exposure, so
    // both must end at the same imageExposure. Version 42 has no old record, and its value is not
    // written.
    const Case cases[] = {{21, true, 5}, {38, true, 5}, {39, false, 500}, {42, false, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.version);
        OldFile f;
        f.version = k.version;
        f.brightness = k.stored;
        std::unique_ptr<PanoramaProject> p;
        ASSERT_EQ(loadOf(singleRowFile(f), p, 0), ProjectFile::loadOk);
        PanoramaSingleRow* doc = single(*p);
        ASSERT_EQ(doc->images.size(), 3u);
        // The stitch resumed with the stored overlaps, tiles and blend zones.
        EXPECT_EQ(p->status.stitchState, 10);
        ASSERT_EQ(doc->overlaps.size(), 2u);
        // This k counts the overlaps and hides the test case of the outer loop, which the checks
        // after it use again.
        for (int k = 0; k < 2; ++k) {
            const singlerow::Overlap& o = *doc->overlaps[size_t(k)];
            ASSERT_EQ(o.tiles.size(), 1u) << k;
            EXPECT_EQ(o.tiles[0].offset.x, k);
            EXPECT_EQ(o.blendZoneStart, 1);
            EXPECT_EQ(o.blendZoneEnd, 3 + k);
        }
        EXPECT_EQ(doc->images[2]->workImage->overlapWidth, 6);
        EXPECT_EQ(doc->images[0]->projection.distortion != nullptr, k.version >= 22);
        const _panoconfig& c = p->options.panoConfig;
        if (k.version <= 41) {
            // The record's response and brightness reach the exposure correction; the old
            // curve conversion then refits the gain.
            const VXRegistration::ExposureCorrection* e = doc->images[2]->projection.exposure;
            // Without the conversion the gain is exactly the stored response. After a refit its
            // value is not fixed here, only that it is finite and positive.
            if (!k.converted) {
                EXPECT_EQ(e->gain, 0.5);
            }
            EXPECT_TRUE(std::isfinite(e->gain) && e->gain > 0.0);
            // back / 100 / 80 is 0.062375, slightly under the stored 5 / 80 = 0.0625, because of
            // the truncated step.
            EXPECT_DOUBLE_EQ(e->imageExposure, 1.0 / std::pow(2.0, back / 100.0 / 80.0));
        }
        // The conversion leaves the settings in the response-curve form.
        if (k.converted) {
            EXPECT_TRUE(c.exposureAutoCorrect);
            EXPECT_EQ(c.exposureOffset, 0.0);
            EXPECT_EQ(c.exposureCorrectionAmount, 100.0);
        }
    }
}

TEST_F(OldVersions, SingleRowImportedYawAndVersionFourCrop)
{
    struct Case {
        int version;
        double fov;
        double yaw;       // stored
        double expected;  // of image 0
        bool full360;
    };
    // The first two cases differ only in version: 42 has its stored yaw converted from 30 to 110,
    // 43 keeps it. The last two show that 359.99 degrees does not count as a full circle.
    const Case cases[] = {{42, 200.0, 30.0, 110.0, false}, {43, 200.0, 30.0, 30.0, false},
                          {43, 360.0, 20.0, 20.0, true}, {43, 359.99, 20.0, 20.0, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.version);
        OldFile f;
        f.version = k.version;
        f.imported = true;
        f.level = 1;
        f.importedFov = k.fov;
        f.importedYaw = k.yaw;
        std::unique_ptr<PanoramaProject> p;
        ASSERT_EQ(loadOf(singleRowFile(f), p, 0), ProjectFile::loadOk);
        PanoramaSingleRow* doc = single(*p);
        EXPECT_TRUE(doc->importedPano());
        EXPECT_EQ(doc->importedFov, k.fov);
        EXPECT_EQ(doc->images[0]->projection.yaw, k.expected);
        EXPECT_EQ(doc->images[0]->projection.hFov, 70.0);
        EXPECT_EQ(p->options.panoConfig.full360, k.full360);
    }

    // Version 4 has neither the pan shift nor the background colour at the end of the crop,
    // version 6 has both.
    for (int version : {4, 6}) {
        OldFile f;
        f.version = version;
        f.level = 3;
        std::unique_ptr<PanoramaProject> p;
        ASSERT_EQ(loadOf(singleRowFile(f), p, 0), ProjectFile::loadOk) << version;
        PanoramaSingleRow* doc = single(*p);
        EXPECT_EQ(doc->crop.x0, 1.0);
        EXPECT_EQ(doc->crop.y3, 8.0);
        EXPECT_EQ(doc->panShift, version >= 5 ? 7 : 0);
        // Taken from a new project instead of written as a number, so the check follows the
        // default if that changes.
        const int32_t fresh = PanoramaProject(L"d", 2, 0).options.panoConfig.backgroundColor;
        EXPECT_EQ(p->options.panoConfig.backgroundColor, version >= 6 ? 0xFFFFFF : fresh);
        EXPECT_TRUE(doc->panoImage);
        // A level 3 file must come back rendered, one stage beyond the 10 that the level 2 files
        // reach.
        EXPECT_EQ(p->status.stitchState, 12);
    }
}

TEST_F(OldVersions, ImportedPanoramaAtLevelTwoRunsTheEngineOnceAndKeepsItsExposure)
{
    OldFile f;
    f.imported = true;
    f.level = 2;
    f.importedFov = 360.0;
    // paramBlock stores a crop width of 60, so half of it is 30 and the yaw of 20 differs.
    f.importedYaw = 20.0; // not half the crop width: the horizon is straightened
    std::unique_ptr<PanoramaProject> p;
    ASSERT_EQ(loadOf(singleRowFile(f), p, 0), ProjectFile::loadOk);
    PanoramaSingleRow* doc = single(*p);
    EXPECT_TRUE(doc->overlaps.empty()) << "one image, stitched anew";
    EXPECT_TRUE(doc->images[0]->workImage->hasPixels());
    EXPECT_TRUE(p->options.panoConfig.full360) << "restored after the run";
    EXPECT_FALSE(p->options.panoConfig.exposureAutoMatch);
    const tImageProjection& image = doc->images[0]->projection;
    // The stored 20 is replaced: half of the 360 degree section is 180.
    EXPECT_EQ(image.yaw, 180.0) << "half the section the stitch measured";
    EXPECT_EQ(image.pitch, 0.0);
    EXPECT_EQ(image.roll, 0.0);
    EXPECT_EQ(p->status.stitchState, 10);
}
