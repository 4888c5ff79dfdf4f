// Layer images: the two 2-D layouts, copies, and the layer block of the project file.
#include "common/string_utils.h"
#include "engine/document/layers/layer_images.h"
#include "engine/document/panorama_project.h"
#include "engine/document/projectfile/project_file.h"
#include "tests/engine/imaging/formats/format_host_fixture.h"
#include "tests/support/recording_host.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <sstream>

using namespace cbl;

namespace {

// Checks LayerImages in three respects: converting flat layers between the spherical and the
// tangent layout, who owns the pictures after a copy, and the bytes of the layer block in a
// project file. The layout and copy tests work purely in memory on layers from the two small
// helpers. LayerBlock adds a project and a temporary folder, writes the block through save() or
// assembles it from record() and block(), and compares fields by their byte offset. Pictures put
// into a layer list belong to that list. The last test covers stored names and the file search on
// their own.
InputImage* layerPicture(int w, int h)
{
    auto* image = new InputImage();
    image->fullImage = new PanoImage(w, h, tPixelType::pixRGBA8);
    return image;
}

// Leaves the picture null and the layer flat, so it takes part in the layout conversion and has no
// pixels to free.
_LayerImage flatLayer(double x, double y)
{
    _LayerImage layer;
    layer.x = x;
    layer.y = y;
    return layer;
}

} // namespace

TEST(LayerLayouts, ConvertBetweenSphericalAndTangent)
{
    struct Case {
        bool toSpherical;
        double x, y;
        double expectX, expectY;
    };
    const double tan89 = std::tan(89.0 * kPi / 180.0);
    // A spherical y is linear in latitude and a tangent y follows its tangent. For y = 0.25 the
    // layer lies 45 degrees up, tan is 1, and the result is 0.5 minus the layout scale. The
    // horizon at 0.5 stays fixed both ways, and x is only wrapped into the turn: -0.25 becomes
    // 0.75.
    const Case cases[] = {
        {false, 0.3, 0.5, 0.3, 0.5},
        {true, 0.3, 0.5, 0.3, 0.5},
        {false, 0.1, 0.0, 0.1, 0.0}, // 90 degrees: kept at 89, then clamped to the edge
        {false, -0.25, 0.5, 0.75, 0.5},
        {false, 0.2, 0.25, 0.2, 0.5 - std::tan(kPi / 4.0) * kTangentLayoutScale},
        {true, 0.2, 0.0, 0.2, 0.5 - std::atan(0.5 / kTangentLayoutScale) / kPi},
    };
    EXPECT_LT(0.5 - tan89 * kTangentLayoutScale, 0.0); // so the clamp is what puts it at 0
    for (const Case& c : cases) {
        LayerImages layers;
        // Starts in the opposite layout, because asking for the layout already in use converts
        // nothing.
        layers.spherical2D = !c.toSpherical;
        layers.list.push_back(flatLayer(c.x, c.y));
        layers.setSpherical2D(c.toSpherical);
        EXPECT_EQ(layers.spherical2D, c.toSpherical);
        EXPECT_NEAR(layers.list[0].x, c.expectX, 1e-15) << c.x << ", " << c.y;
        // Looser than the check on x, since y passes through tan or atan while x is at most
        // shifted by a whole turn.
        EXPECT_NEAR(layers.list[0].y, c.expectY, 1e-12) << c.x << ", " << c.y;
    }
}

TEST(LayerLayouts, RoundTripAndWhatStaysUntouched)
{
    LayerImages layers;
    layers.spherical2D = false;
    layers.list.push_back(flatLayer(0.4, 0.3));
    // Both coordinates are ones a conversion would change: x would wrap to 0.5 and y would move
    // off 0. Finding them untouched shows that 3-D layers are skipped.
    _LayerImage solid = flatLayer(-0.5, 0.0);
    solid.is3D = true;
    layers.list.push_back(solid);
    layers.setSpherical2D(true);
    EXPECT_NE(layers.list[0].y, 0.3);
    layers.setSpherical2D(true); // already spherical: nothing
    const double spherical = layers.list[0].y;
    layers.setSpherical2D(true);
    EXPECT_EQ(layers.list[0].y, spherical);
    layers.setSpherical2D(false);
    // Comes back because no limit was reached on the way. A spherical y of 0 would not: it is
    // clamped to 0 in the tangent layout and returns as a larger value.
    EXPECT_NEAR(layers.list[0].y, 0.3, 1e-12);
    EXPECT_EQ(layers.list[1].x, -0.5);
    EXPECT_EQ(layers.list[1].y, 0.0);
}

TEST(LayerList, CopyOwnsItsPicturesAndListCopySharesThem)
{
    LayerImages layers;
    layers.spherical2D = false;
    // Set so that the -1 in the copy shows a reset and not a value taken over.
    layers.hoverLayer = 1;
    _LayerImage a = flatLayer(0.1, 0.2);
    a.image = layerPicture(4, 2);
    a.image->projection.yaw = 33.0;
    a.fileName = L"a.png";
    // Copies the struct with its picture pointer, so the local variable and the list entry share
    // one picture and only the list may free it.
    layers.list.push_back(a);
    layers.list.push_back(flatLayer(0.5, 0.5)); // no picture
    {
        LayerImages copy(&layers);
        ASSERT_EQ(copy.list.size(), 2u);
        EXPECT_FALSE(copy.spherical2D);
        EXPECT_EQ(copy.hoverLayer, -1);
        ASSERT_NE(copy.list[0].image, nullptr);
        EXPECT_NE(copy.list[0].image, layers.list[0].image);
        EXPECT_NE(copy.list[0].image->fullImage, layers.list[0].image->fullImage);
        EXPECT_EQ(copy.list[0].image->projection.yaw, 33.0);
        EXPECT_EQ(copy.list[0].fileName, L"a.png");
        EXPECT_EQ(copy.list[1].image, nullptr);
    } // the copy's destructor frees only its own pictures
    // Starts with an unrelated entry: two layers afterwards, not three, show that the target is
    // emptied before it is filled.
    std::vector<_LayerImage> shared{flatLayer(9, 9)};
    layers.getImageListCopy(&shared);
    ASSERT_EQ(shared.size(), 2u);
    // The same pointer, so a list obtained this way must not free its pictures and is usable only
    // while the source keeps them.
    EXPECT_EQ(shared[0].image, layers.list[0].image);
    EXPECT_EQ(layers.list[0].image->fullImage->width, 4);
}

namespace {

constexpr size_t kRecord = ProjectFile::kLayerRecordBytes;

// Goes through memcpy because the doubles are not aligned within the block: the first one sits at
// 4 + 8 = 12.
double doubleAt(const std::string& bytes, size_t offset)
{
    double v;
    std::memcpy(&v, bytes.data() + offset, 8);
    return v;
}

int32_t intAt(const std::string& bytes, size_t offset)
{
    int32_t v;
    std::memcpy(&v, bytes.data() + offset, 4);
    return v;
}

class LayerBlock : public vxtest::InstalledFormatHostTest {
protected:
    void SetUp() override
    {
        InstalledFormatHostTest::SetUp();
        project = std::make_unique<PanoramaProject>(L"layers", 1, 2);
        folder = shell.tempFolder();
        // The current folder belongs to the whole process, so it is remembered here and put back
        // in TearDown for the tests that follow.
        previousFolder = QDir::currentPath();
        // Stored names beside the project are bare; the shell makes its folder current to load them.
        QDir::setCurrent(QString::fromStdWString(folder));
        // A static that MissingPicturesAreSkippedAndTheRestLoads sets. Left over, it could let a
        // later test find a picture that should be missing.
        ProjectFile::altImagePath.clear();
    }
    void TearDown() override
    {
        QDir::setCurrent(previousFolder);
        project.reset();
        InstalledFormatHostTest::TearDown();
    }
    std::wstring makeFile(const std::wstring& name)
    {
        QFile f(QString::fromStdWString(folder + name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return folder + name;
    }
    // Dereferences the list, so it must not be called while the document has none.
    LayerImages& layers(PanoramaProject& p) { return *p.document->layerImages; }
    // Writes only to memory. The project path just tells the writer which folder counts as beside
    // the project.
    std::string save(PanoramaProject& p)
    {
        std::stringstream s;
        ProjectWriter w(s);
        ProjectFile::saveLayerImages(w, p.document, folder + L"project.vxp");
        EXPECT_TRUE(w.ok());
        return s.str();
    }
    // UINT64_MAX means that no limit was given, and the reader may then use all the bytes passed
    // in.
    bool load(const std::string& bytes, PanoramaProject& p, uint64_t total = UINT64_MAX)
    {
        std::stringstream s(bytes);
        ProjectReader r(s, total == UINT64_MAX ? bytes.size() : total);
        return ProjectFile::loadLayerImages(r, nullptr, p.document);
    }
    // A record: flag and name; every position a different number.
    static std::string record(int32_t flag, const std::string& name)
    {
        // Starting from zeros fills the four bytes between flag and first double as well as the
        // rest of the name field. The flag is at 0, the twelve doubles run from 8 to 103, and the
        // name starts at 104.
        std::string r(kRecord, '\0');
        std::memcpy(&r[0], &flag, 4);
        // Gives 1.5 to 12.5 in file order, so yaw reads 1.5, the field of view 4.5, x 5.5 and the
        // last render angle 12.5.
        for (int k = 0; k < 12; ++k) {
            const double v = 1.5 + k;
            std::memcpy(&r[8 + 8 * k], &v, 8);
        }
        // A name of 1024 bytes fills the field completely and leaves no terminator, which one test
        // relies on.
        std::memcpy(&r[104], name.data(), std::min(name.size(), size_t(1024)));
        return r;
    }
    static std::string block(std::initializer_list<std::string> records)
    {
        // The count always matches the records given, so tests of short blocks cut the finished
        // bytes instead.
        const int32_t n = static_cast<int32_t>(records.size());
        std::string b(reinterpret_cast<const char*>(&n), 4);
        for (const std::string& r : records)
            b += r;
        return b;
    }

    vxtest::RecordingHost shell;
    std::unique_ptr<PanoramaProject> project;
    std::wstring folder;
    QString previousFolder;
};

} // namespace

TEST_F(LayerBlock, RecordBytesAtEveryOffset)
{
    _LayerImage solid;
    solid.is3D = true;
    solid.image = layerPicture(4, 2);
    tImageProjection& p = solid.image->projection;
    p.yaw = 10.0;
    p.pitch = -20.0;
    p.roll = 30.0;
    p.hFov = 40.0;
    solid.x = 0.1;
    solid.y = 0.2;
    solid.size = 0.3;
    solid.angle = 0.4;
    solid.renderX = 0.5;
    solid.renderY = 0.6;
    solid.renderSize = 0.7;
    solid.renderAngle = 0.8;
    solid.fileName = folder + L"beside.png";
    _LayerImage flat;
    flat.fileName = L"C:\\elsewhere\\logo.png";
    layers(*project).list = {solid, flat};

    const std::string bytes = save(*project);
    ASSERT_EQ(bytes.size(), 4 + 2 * kRecord);
    EXPECT_EQ(intAt(bytes, 0), 2);
    const size_t a = 4, b = 4 + kRecord;
    EXPECT_EQ(intAt(bytes, a), 1);
    EXPECT_EQ(intAt(bytes, a + 4), 0);
    // File order: the four projection values, then position, size and angle, then the same four
    // for rendering.
    const double expected[] = {10, -20, 30, 40, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8};
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(doubleAt(bytes, a + 8 + 8 * k), expected[k]) << "offset " << 8 + 8 * k;
    EXPECT_EQ(bytes.substr(a + 104, 11), std::string("beside.png\0", 11));
    // Compares from the terminator to the end of the block, so stray bytes after the name would
    // show, as would a second record that starts at the wrong place.
    EXPECT_EQ(bytes.substr(a + 104 + 10), std::string(1024 - 10, '\0') + bytes.substr(b));
    // No picture: zero placement; the path elsewhere is kept whole, with "/".
    EXPECT_EQ(intAt(bytes, b), 0);
    // Four padding bytes and the four projection doubles, 4 + 32 = 36, which a layer without a
    // picture cannot supply.
    EXPECT_EQ(bytes.substr(b + 4, 36), std::string(36, '\0'));
    EXPECT_EQ(bytes.substr(b + 104, 22), std::string("C:/elsewhere/logo.png\0", 22));
    EXPECT_EQ(bytes.substr(b + 104 + 21), std::string(1024 - 21, '\0'));

    // Without a layer list the block is a count of 0.
    delete project->document->layerImages;
    project->document->layerImages = nullptr;
    EXPECT_EQ(save(*project), std::string(4, '\0'));
    project->document->layerImages = new LayerImages();
}

TEST_F(LayerBlock, AnyNonZeroFlagLoadsAs3DAndSavesAsOne)
{
    makeFile(L"pic.rec");
    ASSERT_TRUE(load(block({record(7, "pic.rec"), record(0, "pic.rec")}), *project));
    ASSERT_EQ(layers(*project).list.size(), 2u);
    const _LayerImage& l = layers(*project).list[0];
    EXPECT_TRUE(l.is3D);
    EXPECT_FALSE(layers(*project).list[1].is3D);
    EXPECT_EQ(l.fileName, L"pic.rec"); // as read, not the resolved path
    ASSERT_NE(l.image, nullptr);
    ASSERT_NE(l.image->fullImage, nullptr);
    EXPECT_EQ(l.image->fullImage->width, 5); // what the plug-in reports
    EXPECT_EQ(l.image->projection.yaw, 1.5);
    EXPECT_EQ(l.image->projection.hFov, 4.5);
    EXPECT_EQ(l.x, 5.5);
    EXPECT_EQ(l.renderAngle, 12.5);
    const std::string again = save(*project);
    EXPECT_EQ(intAt(again, 4), 1);
    // Skips the count and the flag, 4 bytes each. Everything else has to survive loading and
    // saving unchanged, including the bare name.
    EXPECT_EQ(again.substr(4 + 4, kRecord - 4), block({record(7, "pic.rec")}).substr(4 + 4, kRecord - 4));
}

TEST_F(LayerBlock, MissingPicturesAreSkippedAndTheRestLoads)
{
    makeFile(L"here.rec");
    makeFile(L"moved.rec");
    ProjectFile::altImagePath = folder; // where the user found moved files
    const std::string names[] = {"gone.rec", "here.rec", "D:\\old\\moved.rec"};
    // Returns true although one picture is missing: a lost file drops its own layer and does not
    // fail the block.
    ASSERT_TRUE(load(block({record(0, names[0]), record(0, names[1]), record(1, names[2])}), *project));
    ASSERT_EQ(layers(*project).list.size(), 2u);
    EXPECT_EQ(layers(*project).list[0].fileName, L"here.rec");
    // Found through the other folder by its last part, yet the layer keeps the stored path, with
    // only the separators changed.
    EXPECT_EQ(layers(*project).list[1].fileName, L"D:/old/moved.rec");
    EXPECT_TRUE(shell.callsOf(9).empty());
}

TEST_F(LayerBlock, NameFieldWithoutNulIsReadWithinTheRecord)
{
    makeFile(L"next.rec");
    const std::string full(1024, 'x');
    ASSERT_TRUE(load(block({record(0, full), record(1, "next.rec")}), *project));
    ASSERT_EQ(layers(*project).list.size(), 1u);
    EXPECT_EQ(layers(*project).list[0].fileName, L"next.rec");
    // The second record's own x shows that the reader stayed on the record boundary after the
    // overlong name.
    EXPECT_EQ(layers(*project).list[0].x, 5.5);
}

TEST_F(LayerBlock, LongNameIsCutOnACharacterBoundary)
{
    _LayerImage flat;
    flat.fileName = L"/xy/" + std::wstring(548, L'\u00e9'); // 4 + 1096 = 1100 bytes of UTF-8
    layers(*project).list = {flat};
    const std::string bytes = save(*project);
    ASSERT_EQ(bytes.size(), 4 + kRecord);
    const std::string field = bytes.substr(4 + 104, 1024);
    const size_t length = field.find('\0');
    // One of the 1024 bytes is kept for the terminator. After the 4 plain bytes, 1019 remain,
    // which hold 509 two-byte characters, and 4 + 1018 = 1022.
    EXPECT_EQ(length, 1022u); // 1023 would split a character
    EXPECT_EQ(field.substr(0, 4), "/xy/");
    EXPECT_EQ(field.substr(length), std::string(1024 - length, '\0'));
    EXPECT_EQ(Utf8ToWString(field.substr(0, length)), L"/xy/" + std::wstring(509, L'\u00e9'));
}

TEST_F(LayerBlock, BlockCutShortFailsWithoutReadingPastIt)
{
    makeFile(L"pic.rec");
    const std::string whole = block({record(0, "pic.rec"), record(0, "pic.rec")});
    struct Case {
        std::string bytes;
        uint64_t total;
    };
    const Case cases[] = {
        {whole.substr(0, 4 + kRecord + 500), 4 + kRecord + 500}, // count says two, one and a half there
        {block({}).substr(0, 2), 2},                             // not even the count
        {whole, 4 + kRecord},                                    // the block's share of the file ends early
    };
    for (const Case& c : cases) {
        PanoramaProject other(L"cut", 2, 2);
        // Uses its own stream and reader instead of load(), because the reader's state and the
        // stream position are checked afterwards.
        std::stringstream s(c.bytes);
        ProjectReader r(s, c.total);
        EXPECT_FALSE(ProjectFile::loadLayerImages(r, nullptr, other.document));
        EXPECT_FALSE(r.ok());
        // Nothing is kept from a block that fails, not even the first record, which is complete in
        // two of the cases.
        EXPECT_TRUE(other.document->layerImages->list.empty());
        // tellg returns -1 once the stream has failed; raising that to 0 first keeps the cast to
        // unsigned from producing a huge number.
        EXPECT_LE(static_cast<uint64_t>(std::max<std::streamoff>(s.tellg(), 0)), c.total);
    }
}

TEST(ProjectNames, StoredNamesAndExistence)
{
    struct Case {
        const wchar_t* project;
        const wchar_t* image;
        const char* stored;
    };
    // Only a picture directly in the project's folder is stored by its bare name. A subfolder or a
    // folder differing in case keeps the full path, and two names without any folder count as
    // being in the same one.
    const Case cases[] = {
        {L"/home/u/pano/p.vxp", L"/home/u/pano/a.jpg", "a.jpg"},
        {L"/home/u/PANO/p.vxp", L"/home/u/pano/a.jpg", "/home/u/pano/a.jpg"}, // another folder here
        {L"/home/u/pano/p.vxp", L"/home/u/other/a.jpg", "/home/u/other/a.jpg"},
        {L"/home/u/pano/p.vxp", L"/home/u/pano/sub/a.jpg", "/home/u/pano/sub/a.jpg"},
        {L"p.vxp", L"a.jpg", "a.jpg"},
        {L"/home/u/pano/p.vxp", L"/home/u/pano/\u00fc\U0001F600.jpg", "\xc3\xbc\xf0\x9f\x98\x80.jpg"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProjectFile::getImgFileName(c.project, c.image), c.stored) << c.stored;

    vxtest::RecordingHost shell;
    const std::wstring dir = shell.tempFolder();
    QFile f(QString::fromStdWString(dir + L"there.rec"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    std::wstring backslashed = dir + L"there.rec";
    std::replace(backslashed.begin(), backslashed.end(), L'/', L'\\');
    EXPECT_EQ(ProjectFile::checkExistence(backslashed, L""), dir + L"there.rec");
    // The folder in the stored path is dropped and the bare name is joined to the second argument.
    // That folder is passed without its trailing separator here, so the function has to supply
    // one.
    EXPECT_EQ(ProjectFile::checkExistence(L"/nowhere/there.rec", dir.substr(0, dir.size() - 1)), dir + L"there.rec");
    EXPECT_EQ(ProjectFile::checkExistence(L"/nowhere/there.rec", L""), L"");
    EXPECT_EQ(ProjectFile::checkExistence(L"/nowhere/else.rec", dir), L"");
}
