// Saving a project: the golden bytes of an empty project, the header and settings bits, and
// a save that fails leaving the old file exactly as it was.
#include "engine/document/layers/hotspots.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/document/projectfile/project_file.h"
#include "engine/geometry/image_distortion.h"
#include "engine/singlerow/panorama_single_row.h"
#include "tests/support/recording_host.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace cbl;

namespace {

// Little-endian bytes as the file holds them.
struct Bytes {
    // Every method appends here and returns *this, so a whole record can be written as one chain
    // in file order.
    std::string s;
    Bytes& i32(int32_t v)
    {
        // Low byte first: 0x01020304 is appended as 04 03 02 01. The cast to unsigned makes the
        // shifts well defined for negative values, so -1 gives four FF bytes.
        for (int k = 0; k < 4; ++k)
            s += static_cast<char>((static_cast<uint32_t>(v) >> (8 * k)) & 0xFF);
        return *this;
    }
    Bytes& f64(double v)
    {
        uint64_t b;
        // Takes the bit pattern of the double, where a plain cast would convert the number: 1.0
        // becomes 0x3FF0000000000000 and ends in F0 3F.
        std::memcpy(&b, &v, 8);
        for (int k = 0; k < 8; ++k)
            s += static_cast<char>((b >> (8 * k)) & 0xFF);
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
    Bytes& raw(const std::string& t)
    {
        // Appends by the length of t, so zero bytes inside it are kept.
        s += t;
        return *this;
    }
};

// Reads in the byte order of the host, which matches the file's fields on a little-endian machine.
// There is no bounds check: b must hold at least at + 4 bytes. The copy also allows unaligned
// offsets such as 439, where the focal code lies.
int32_t intAt(const std::string& b, size_t at)
{
    int32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

std::string readAll(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened gives the same empty string as an empty file, so a test that
    // compares contents has to rule out the empty result first.
    if (!f.open(QIODevice::ReadOnly))
        return std::string();
    const QByteArray a = f.readAll();
    return std::string(a.constData(), static_cast<size_t>(a.size()));
}

// Options fixed so that every header and settings bit is known.
void neutralOptions(PanoramaProject& p)
{
    _panoconfig& c = p.options.panoConfig;
    // The table cases start from these values and change only what they name, so a further bit in
    // the saved bytes comes from that change.
    c.interpolation = 0;
    c.fillGaps = 0;
    // White is also the colour for which fill mode 1 sets no header flag; a case has to change the
    // colour as well to see 0x08.
    c.backgroundColor = 0xFFFFFF;
    c.adaptive = false;
    c.equalFocalLength = false;
    c.parametersValid = false;
    c.megapixelLimit = 255;
    c.renderScale = 1.0;
    c.manualFocalLength = 40.0;
    c.detection = 2;
    PanoramaOptions& o = p.options;
    o.pixelType = tPixelType::pixRGBA8;
    o.cylindricalOutput = 0;
    o.autoOptimize = false;
    o.optimizeModeR = 0;
    o.optimizeModeF = 0;
    o.optimizeSwitch = 1;
    o.optimizeValues[0] = o.optimizeValues[1] = 0.0;
    o.exposureMode = 1;
    // Kind 3 is stored as code 4, which is the value the golden bytes hold.
    o.panoConfig.lensKind = 3;
    o.panoConfig.distortionValue = 0;
    o.lensKind = 1;
    o.lensFixed = o.vignettingFixed = false;
    p.status.categoryFlags = 1;
    p.status.rendered = p.status.parametersChanged = p.status.singleRowState = false;
    p.status.stitchState = 0;
    p.document->grid.metaDataOn = false;
}

// Gives each test its own temporary folder with helpers to build a project, save it and see what
// is left on disk. Within one test save() writes to the same p.vxp unless another name is passed,
// so each case of a loop replaces the file of the case before.
class ProjectSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The trailing slash lets the tests append a bare file name.
        folder = dir.path().toStdWString() + L"/";
    }
    // The type selects the document class: the tests cast the document of type 0 to
    // singlerow::PanoramaSingleRow and that of type 2 to PanoramaMultiRow. Type 1 shows up as flag
    // 0x80 in header byte 8.
    std::unique_ptr<PanoramaProject> make(int type)
    {
        auto p = std::make_unique<PanoramaProject>(L"p", 1, type);
        neutralOptions(*p);
        return p;
    }
    // The bytes saveProject writes, through a real file.
    std::string save(PanoramaProject& p, const std::wstring& name = L"p.vxp")
    {
        const std::wstring path = folder + name;
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be
        // used in this function. After a failed save the caller still gets whatever lies at the
        // path.
        EXPECT_TRUE(ProjectFile::saveProject(path, &p));
        return readAll(QString::fromStdWString(path));
    }
    // Hidden entries are listed too, so a temporary file left behind under a dot name would be
    // noticed.
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }

    // As a fixture member it outlives the projects, which are locals of the test bodies.
    vxtest::RecordingHost host;
    QTemporaryDir dir;
    std::wstring folder;
};

// The file is only a name: no picture is written to the folder, which is why entries() lists
// nothing but the project after a save. With working set to false the name is ignored and no
// working image is attached, a state in which saveProject is expected to fail.
InputImage* image(PanoramaBase* doc, const std::wstring& file, int w, int h, bool working = true)
{
    auto* im = new InputImage();
    im->fullImage = new PanoImage(w, h, tPixelType::pixRGBA8);
    if (working) {
        im->workImage = new PanoImage(w, h, tPixelType::pixRGBA8);
        im->workImage->fileInfo.fileName = file;
    }
    InputImage::take(im);
    doc->images.push_back(im);
    return im;
}

} // namespace

// The sizes add up as 16 header bytes, 256 of settings, 135 of geotag, 8 for the render scale, 36
// for the lens, 112 single-row values, 12 for section 5, 124 from the grid defaults up to the
// thumbnail, and 4 each for thumbnail and preset: 707.
TEST_F(ProjectSave, EmptyMultiRowProjectIsTheGoldenSevenHundredSevenBytes)
{
    auto p = make(2);
    _panoconfig& c = p->options.panoConfig;
    // These options mix several bits in the two flag bytes. Byte 8 is 0x01 + 0x02 (interpolation)
    // + 0x10 (fill mode 2) = 0x13; byte 9 is 0x02 (adaptive) + 0x08 (multi-row) + 0x20 (auto
    // optimise) + 0x80 (focal mode 1) = 0xAA.
    c.interpolation = 1;
    c.fillGaps = 2;
    c.adaptive = true;
    p->options.autoOptimize = true;
    p->options.optimizeModeF = 1;
    p->metadata.location.block.longitude = 8.5;
    unsigned char geotag[135];
    // The expected block comes from the project itself, so this test pins where the 135 bytes go
    // in the file, while their inner layout is left to getBlockBytes.
    p->metadata.location.getBlockBytes(geotag);

    Bytes g;
    // Byte 5 is the content level, byte 6 the megapixel limit, byte 7 the flag for not being in
    // single-row state, and bytes 12-15 the image count.
    g.raw("VXPF").u8(46).u8(0).u8(255).u8(1).u8(0x13).u8(0xAA).zeros(2).i32(0); // header, N 0
    // Settings: the fill colour, marked as stored, at bytes 12-15.
    g.i32(0).i32(1).u8(1).zeros(3).i32(int32_t(0x01000000u | (uint32_t(c.backgroundColor) & 0xFFFFFFu))).zeros(240);
    // The length is passed explicitly because a string built from the bare pointer would end at
    // the first zero byte.
    g.raw(std::string(reinterpret_cast<const char*>(geotag), 135));            // geotag
    g.f64(1.0);                                                                // render scale
    g.i32(1).f64(0).f64(0).i32(1).i32(4).i32(0).i32(1);                        // lens settings, focal code 3 -> 4
    g.zeros(112);                                                              // single-row values
    g.f64(40.0).i32(0);                                                        // section 5
    g.u8(0).zeros(3).i32(1).i32(1).i32(0).i32(0);                              // grid defaults
    for (double v : {50.0, 1.0, 50.0, 1.0, 180.0, 0.0, 0.0})
        g.f64(v);
    g.i32(0).i32(0).i32(0).i32(0).u8(0).u8(0).zeros(30);
    g.i32(0);                                                                  // no thumbnail
    g.i32(2);                                                                  // preset
    // Checks the hand-built expectation before the writer is judged by it.
    ASSERT_EQ(g.s.size(), 707u);

    const std::string bytes = save(*p);
    ASSERT_EQ(bytes.size(), 707u);
    // Compared one by one so that a failure names the offset of the first differing byte.
    for (size_t i = 0; i < bytes.size(); ++i)
        ASSERT_EQ(static_cast<unsigned char>(bytes[i]), static_cast<unsigned char>(g.s[i])) << "byte " << i;
    EXPECT_TRUE(p->status.hasProjectFile);
    EXPECT_FALSE(p->status.modified);
    EXPECT_EQ(entries(), QStringList{"p.vxp"});
}

TEST_F(ProjectSave, ContentLevelFollowsTheState)
{
    struct Case {
        const char* what;
        std::function<void(PanoramaProject&)> setup;
        int level;
    };
    // The stitch state alone gives level 2 at 10 and 11 and level 3 at 12. A hotspot at state 5 or
    // a flip in the history of a rendered panorama also gives 3, whereas the same panorama without
    // edits stays at 0.
    const Case cases[] = {
        {"new", [](PanoramaProject&) {}, 0},
        {"parameters valid", [](PanoramaProject& p) { p.options.panoConfig.parametersValid = true; }, 1},
        {"state 10", [](PanoramaProject& p) { p.status.stitchState = 10; }, 2},
        {"state 11", [](PanoramaProject& p) { p.status.stitchState = 11; }, 2},
        {"state 12", [](PanoramaProject& p) { p.status.stitchState = 12; }, 3},
        {"state 5 with a hotspot",
         [](PanoramaProject& p) {
             p.status.stitchState = 5;
             p.document->hotspots->addHotspot(new hotSpotv3());
         },
         3},
        {"edited rendered panorama",
         [](PanoramaProject& p) {
             p.document->panoImage = new PanoImage(4, 4, tPixelType::pixRGBA8);
             p.document->history.addFlip();
         },
         3},
        {"rendered panorama without edits",
         [](PanoramaProject& p) { p.document->panoImage = new PanoImage(4, 4, tPixelType::pixRGBA8); }, 0},
    };
    for (const Case& c : cases) {
        auto p = make(2);
        c.setup(*p);
        EXPECT_EQ(ProjectFile::makeHeader(*p).level, c.level) << c.what;
    }

    // Level 3 reached through a hotspot holds every level-2 section too, whatever they hold.
    auto p = make(2);
    p->status.stitchState = 5;
    p->document->hotspots->addHotspot(new hotSpotv3()); // an up arrow: 112 bytes, six empty strings
    const std::string bytes = save(*p);
    // 48 bytes in all, with the two lists and the layers empty.
    const size_t level2 = 4 + 4 + 10 + 26 + 4; // pairs, connected list, options, colour, layers
    // 707 + 128 + 8 + 48 = 891 is where the level-3 data starts; the hotspot part brings the file
    // to 1045 bytes.
    EXPECT_EQ(bytes.size(), 707u + 128 + 8 + level2 + 4 + 4 + 4 + 112 + 30);
    EXPECT_EQ(bytes[5], 3);
}

// The rendered-crop record holds the section the panorama was rendered with, not one the
// user has moved to since.
TEST_F(ProjectSave, RenderedCropHoldsTheRenderedSection)
{
    auto p = make(2);
    auto* doc = static_cast<PanoramaMultiRow*>(p->document);
    p->status.stitchState = 12;
    doc->panoImage = new PanoImage(4, 4, tPixelType::pixRGBA8);
    // The two sections differ in all four values, so even a single field taken from the wrong one
    // is caught.
    doc->renderedSection = {10.0, 200.0, -30.0, 40.0};
    doc->section = {0.0, 360.0, -90.0, 90.0};
    const std::string bytes = save(*p);
    ASSERT_EQ(bytes[5], 3);
    const size_t level2 = 4 + 4 + 10 + 26 + 4; // pairs, connected list, options, colour, layers
    // Offset 891, the first byte after the level-2 sections. The int there is 1 when a crop record
    // follows.
    const size_t at = 707 + 128 + 8 + level2;
    // Has to come before the reads below, since intAt does not check the length.
    ASSERT_GE(bytes.size(), at + 4 + 32 + 4);
    EXPECT_EQ(intAt(bytes, at), 1);
    const std::string expected = Bytes().f64(10.0).f64(200.0).f64(-30.0).f64(40.0).i32(0xFFFFFF).s;
    EXPECT_EQ(bytes.substr(at + 4, expected.size()), expected);
}

TEST_F(ProjectSave, HeaderFlagBytes)
{
    using Setup = std::function<void(PanoramaProject&)>;
    struct Case {
        const char* what;
        int type;
        Setup setup;
        int a, b;
    };
    // Both casts are unchecked, so single may be used only in rows of type 0 and multi only in
    // rows of type 2.
    auto single = [](PanoramaProject& p) { return static_cast<singlerow::PanoramaSingleRow*>(p.document); };
    auto multi = [](PanoramaProject& p) { return static_cast<PanoramaMultiRow*>(p.document); };
    // The expected bytes are whole values, not single bits: 0x01 is set in every row, and
    // multi-row documents add 0x08, so the Exif flag 0x10 appears as 0x18. Rotation mode 2 sets no
    // bit, unlike mode 1.
    const Case cases[] = {
        {"nothing", 0, [](PanoramaProject&) {}, 0x01, 0x00},
        {"interpolation", 0, [](PanoramaProject& p) { p.options.panoConfig.interpolation = 3; }, 0x03, 0},
        {"imported", 0, [&](PanoramaProject& p) { single(p)->imported = true; }, 0x05, 0},
        {"fill colour", 0,
         [](PanoramaProject& p) {
             p.options.panoConfig.fillGaps = 1;
             p.options.panoConfig.backgroundColor = 0x123456;
         },
         0x09, 0},
        {"fill white", 0, [](PanoramaProject& p) { p.options.panoConfig.fillGaps = 1; }, 0x01, 0},
        {"fill mode 2", 0, [](PanoramaProject& p) { p.options.panoConfig.fillGaps = 2; }, 0x11, 0},
        {"16-bit", 0, [&](PanoramaProject& p) { single(p)->workIn16Bit = true; }, 0x41, 0},
        {"document", 1, [](PanoramaProject&) {}, 0x81, 0},
        {"adaptive", 0, [](PanoramaProject& p) { p.options.panoConfig.adaptive = true; }, 0x01, 0x02},
        {"equal focal", 0, [](PanoramaProject& p) { p.options.panoConfig.equalFocalLength = true; }, 0x01, 0x04},
        {"multi-row", 2, [](PanoramaProject&) {}, 0x01, 0x08},
        {"exif orientation", 2, [&](PanoramaProject& p) { multi(p)->useExifOrientation = true; }, 0x01, 0x18},
        {"auto optimise", 0, [](PanoramaProject& p) { p.options.autoOptimize = true; }, 0x01, 0x20},
        {"rotation mode 1", 0, [](PanoramaProject& p) { p.options.optimizeModeR = 1; }, 0x01, 0x40},
        {"rotation mode 2", 0, [](PanoramaProject& p) { p.options.optimizeModeR = 2; }, 0x01, 0x00},
        {"focal mode 1", 0, [](PanoramaProject& p) { p.options.optimizeModeF = 1; }, 0x01, 0x80},
    };
    for (const Case& c : cases) {
        auto p = make(c.type);
        c.setup(*p);
        const std::string bytes = save(*p);
        ASSERT_GE(bytes.size(), 16u) << c.what;
        EXPECT_EQ(static_cast<unsigned char>(bytes[8]), c.a) << c.what;
        EXPECT_EQ(static_cast<unsigned char>(bytes[9]), c.b) << c.what;
        EXPECT_EQ(bytes[10], 0) << c.what;
        EXPECT_EQ(bytes[11], 0) << c.what;
    }
    auto p = make(0);
    p->options.panoConfig.megapixelLimit = 100;
    // The header stores the opposite of this status: true gives 0 here, and the golden project
    // with false has 1 in byte 7.
    p->status.singleRowState = true;
    const pano_header h = ProjectFile::makeHeader(*p);
    EXPECT_EQ(h.megapixelLimit, 100);
    EXPECT_EQ(h.notSingleRowState, 0);
}

TEST_F(ProjectSave, SettingsFlagsAndFocalCodes)
{
    struct PixelCase {
        tPixelType type;
        uint32_t bits;
    };
    // The half type sets both bits, 0x80 + 0x01 = 0x81, so neither bit alone identifies a pixel
    // type.
    const PixelCase pixels[] = {{tPixelType::pixRGBA8, 0},
                                {tPixelType::pixRGBA16, 0x01},
                                {tPixelType::pixRGBAFloat, 0x80},
                                {tPixelType::pixRGBAHalf, 0x81},
                                {static_cast<tPixelType>(2), 0}};
    for (const PixelCase& c : pixels) {
        auto p = make(2);
        // The flags are the first int of the settings, directly after the 16-byte header.
        p->options.pixelType = c.type;
        EXPECT_EQ(static_cast<uint32_t>(intAt(save(*p), 16)), c.bits) << static_cast<int>(c.type);
    }
    struct FlagCase {
        const char* what;
        std::function<void(PanoramaProject&)> setup;
        uint32_t bits;
    };
    // Whole values are compared, so an extra bit fails as well. Only value 1 of cylindricalOutput
    // sets its bit; 2 leaves it clear.
    const FlagCase flags[] = {
        {"cylindrical", [](PanoramaProject& p) { p.options.cylindricalOutput = 1; }, 0x02},
        {"cylindrical 2", [](PanoramaProject& p) { p.options.cylindricalOutput = 2; }, 0x00},
        {"rendered", [](PanoramaProject& p) { p.status.rendered = true; }, 0x08},
        {"parameters changed", [](PanoramaProject& p) { p.status.parametersChanged = true; }, 0x10},
        {"lens fixed", [](PanoramaProject& p) { p.options.lensFixed = true; }, 0x20},
        {"vignetting fixed", [](PanoramaProject& p) { p.options.vignettingFixed = true; }, 0x40},
    };
    for (const FlagCase& c : flags) {
        auto p = make(2);
        c.setup(*p);
        EXPECT_EQ(static_cast<uint32_t>(intAt(save(*p), 16)), c.bits) << c.what;
    }
    {
        auto p = make(2);
        // Flag 0x04 follows from the distortion object of an image and not from an option, so this
        // case needs an image in the document.
        InputImage* first = image(p->document, folder + L"a.jpg", 8, 8);
        first->projection.distortion = new VXRegistration::ImageDistortion(true);
        EXPECT_EQ(intAt(save(*p), 16), 0x04);
    }
    // Pairs of lens kind and stored code. The order is not kept: 128 takes code 2, and kinds 2 and
    // 3 are stored one higher.
    const int32_t codes[][2] = {{0, 0}, {1, 1}, {2, 3}, {3, 4}, {128, 2}};
    for (const auto& c : codes) {
        auto p = make(2);
        p->options.panoConfig.lensKind = c[0];
        // Offset 439: header, settings, geotag, render scale and the 24 bytes of lens settings
        // before the code.
        EXPECT_EQ(intAt(save(*p), 16 + 256 + 135 + 8 + 24), c[1]) << c[0];
    }
}

TEST_F(ProjectSave, ClosedCircleDoesNotStoreItsRepeatedImage)
{
    struct Case {
        int type;
        bool full360;
        int images;
        int stored;
    };
    // The count drops by one only for type 0 with a full circle and more than one image: 5 become
    // 4, but a single image stays 1 and none stays 0. The multi-row document keeps all 5.
    const Case cases[] = {{0, true, 5, 4}, {0, true, 1, 1}, {0, false, 5, 5}, {0, true, 0, 0}, {2, true, 5, 5}};
    for (const Case& c : cases) {
        auto p = make(c.type);
        p->options.panoConfig.full360 = c.full360;
        for (int i = 0; i < c.images; ++i)
            image(p->document, folder + L"i" + std::to_wstring(i) + L".jpg", 8, 8);
        EXPECT_EQ(ProjectFile::makeHeader(*p).imageCount, c.stored) << c.images;
        EXPECT_EQ(intAt(save(*p), 12), c.stored) << c.images;
    }
}

TEST_F(ProjectSave, NullProjectFailsWithoutTouchingTheFile)
{
    EXPECT_FALSE(ProjectFile::saveProject(folder + L"p.vxp", nullptr));
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(ProjectSave, FailedSaveKeepsTheOldFileByteForByte)
{
    const std::wstring path = folder + L"p.vxp";
    auto good = make(2);
    image(good->document, folder + L"a.jpg", 8, 8);
    const std::string old = save(*good);
    // Without this check, two failed reads would compare as equal below.
    ASSERT_FALSE(old.empty());

    // An image without its working image.
    {
        auto p = make(2);
        image(p->document, folder + L"a.jpg", 8, 8);
        image(p->document, folder + L"b.jpg", 8, 8, false);
        EXPECT_FALSE(ProjectFile::saveProject(path, p.get()));
        // A failed save must not mark the project as having a file; a successful one does, as the
        // golden test shows.
        EXPECT_FALSE(p->status.hasProjectFile);
        EXPECT_EQ(readAll(QString::fromStdWString(path)), old);
        EXPECT_EQ(entries(), QStringList{"p.vxp"});
    }
    // A write that hits the file-size limit (a full disk for this process).
    {
        auto p = make(2);
        p->options.panoConfig.parametersValid = true;
        // The blob alone is larger than the limit of 65536 bytes set below, so the save cannot
        // complete whatever else it writes.
        const int32_t blob = 200000;
        p->options.viewerConfig = new uint8_t[blob]();
        // The first four bytes of the blob carry its size, equal to the allocation.
        std::memcpy(p->options.viewerConfig, &blob, 4);
        rlimit saved{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // The default action of SIGXFSZ ends the process; with the signal ignored, the write
        // returns an error that saveProject can report.
        auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft
        // one again afterwards.
        small.rlim_cur = 64 * 1024;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        // The result is kept and checked only after limit and signal handler are restored, so that
        // reading back and reporting run under normal conditions.
        const bool saved_ok = ProjectFile::saveProject(path, p.get());
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
        EXPECT_FALSE(saved_ok);
        EXPECT_EQ(readAll(QString::fromStdWString(path)), old);
        EXPECT_EQ(entries(), QStringList{"p.vxp"});
    }
    // A folder that cannot be written to.
    {
        auto p = make(2);
        // Permission bits do not stop the superuser, so this part would not fail as expected when
        // run as root.
        if (geteuid() != 0) {
            ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
            EXPECT_FALSE(ProjectFile::saveProject(path, p.get()));
            ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
            // The folder is writable again by now, which the removal of the temporary directory
            // also needs.
            EXPECT_EQ(readAll(QString::fromStdWString(path)), old);
            EXPECT_EQ(entries(), QStringList{"p.vxp"});
        }
        // Also for the superuser: a folder no file can be created in.
        EXPECT_FALSE(ProjectFile::saveProject(L"/proc/self/p.vxp", p.get()));
        // Saving does not create missing folders on the way to the file.
        EXPECT_FALSE(ProjectFile::saveProject(folder + L"missing/p.vxp", p.get()));
        EXPECT_EQ(entries(), QStringList{"p.vxp"});
    }
}
