// Reading broken, moved and cut multi-row projects: the result codes, the bounds on every
// count and size read from the file, and a document left empty after a failure.
#include "tests/engine/document/projectfile/project_load_fixture.h"

#include "engine/geometry/exposure_correction.h"
#include "engine/imaging/color/color_management.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <random>

using namespace cbl;
using vxtest::kMultiRowThumbAt;

namespace {

// The fields lie at odd offsets as well, so the value is copied out with memcpy and not read
// through a cast pointer. There is no bounds check: at + 4 must not pass the end of b.
int32_t intAt(const std::string& b, size_t at)
{
    int32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

// Overwrites four bytes in place. The length of b stays the same, so offsets taken by walk before
// the change still hold afterwards.
void putInt(std::string& b, size_t at, int32_t v) { std::memcpy(&b[at], &v, 4); }

// Where the counts and sizes of a version-46 multi-row file of two images lie.
struct Layout {
    // An offset stays 0 when walk returns before reaching its section, and img1 and points also
    // stay 0 when the file has no pairs. Use an offset only for a file whose level has that
    // section.
    size_t names = 0, raws = 0, mask = 0, blob = 0, align = 0, pairs = 0, points = 0, img1 = 0, connected = 0,
           factors = 0, layers = 0, rendered = 0, history = 0, hotspots = 0;
};

// Steps a cursor through the file by adding up section sizes, reading just the counts and flags
// that decide a size. It does not use the reader under test, so a mistake there cannot hide here.
// The input must be well formed, as nothing is checked against the end: take the offsets from a
// good file first, then patch it.
Layout walk(const std::string& f)
{
    Layout l;
    const int n = intAt(f, 12);
    const int level = f[5];
    size_t c = kMultiRowThumbAt;
    // The thumbnail is a length followed by that many bytes. With the thumbnail taken out, this
    // step still has to find a length here.
    c += 4 + static_cast<size_t>(intAt(f, c));
    l.names = c;
    // A name has no stored length: it ends at its NUL, and 9 more bytes belong to the entry. That
    // is why a test can swap in a longer name without correcting another field.
    for (int i = 0; i < n; ++i)
        c = f.find('\0', c) + 1 + 9;
    l.raws = c;
    c += 32 * static_cast<size_t>(n) + 4;
    // This block of 128 bytes ends exactly where the masks begin; NumbersOutsideTheirDomains finds
    // it again as l.mask - 128.
    if (level >= 1)
        c += 128;
    l.mask = c;
    for (int i = 0; i < n; ++i) {
        const int32_t s = intAt(f, c);
        // With data there are three integers (size, width, height) and then s bytes. Without data
        // there is just the size, so a mask of 4 bytes takes 16 and an absent one takes 4.
        c += s > 0 ? 12 + static_cast<size_t>(s) : 4;
    }
    if (level < 1)
        return l;
    // Three doubles per image, the circle centre and radius. For two images they start 48 bytes
    // before l.blob.
    c += 24 * static_cast<size_t>(n);
    l.blob = c;
    for (int k = 0; k < 2; ++k) {
        const int32_t z = intAt(f, c);
        // The length of a blob counts its own four bytes: a stored 8 means four bytes of data
        // follow. Anything below 4 means an empty blob, which still takes up the length field.
        c += z >= 4 ? static_cast<size_t>(z) : 4;
    }
    if (level < 2)
        return l;
    l.align = c;
    // The integer at offset 32 of an image's record tells whether 68 bytes of lens data follow it.
    // A record is therefore 184 bytes long with a lens and 116 without.
    for (int i = 0; i < n; ++i)
        c += 32 + 4 + (intAt(f, c + 32) ? 68 : 0) + 64 + 16;
    l.pairs = c;
    const int p = intAt(f, c);
    c += 4;
    for (int k = 0; k < p; ++k) {
        // Just the first pair is noted, since the tests patch one pair. The later ones are walked
        // to find where the list ends.
        if (k == 0) {
            l.img1 = c + 4;
            l.points = c + 32;
        }
        c += 36 + 72 * static_cast<size_t>(intAt(f, c + 32)) + 4;
        // The flag byte is counted first and then tested, so c must still point at it when the
        // condition is read.
        c += 1 + (f[c] ? 152 : 0);
    }
    l.connected = c;
    c += 4 + 4 * static_cast<size_t>(intAt(f, c)) + 10;
    // An exposure block takes 181 bytes with its flag, or the flag alone when the image has none.
    for (int i = 0; i < n; ++i)
        c += intAt(f, c) ? 181 : 4;
    l.factors = c;
    c += 26;
    l.layers = c;
    c += 4 + 1128 * static_cast<size_t>(intAt(f, c));
    if (level < 3)
        return l;
    l.rendered = c;
    c += intAt(f, c) ? 40 : 4;
    l.history = c;
    const int r = intAt(f, c);
    c += 4;
    for (int k = 0; k < r; ++k) {
        const int kind = intAt(f, c);
        // Record sizes by kind, the four bytes of the kind included. Kind 4 carries data of its
        // own length and is handled apart. The table ends at kind 5, so a history with another
        // kind must not be walked.
        const size_t bytes[] = {8, 24, 36, 12, 12, 4};
        c += kind == 4 ? 12 + static_cast<size_t>(intAt(f, c + 4)) : bytes[kind];
    }
    l.hotspots = c;
    return l;
}

// Tells whether a failed load left a usable but empty multi-row project: the document object still
// exists, while its images, panorama, layers and hotspots are gone and the state is back at 0. The
// test for a null document has to come first, as the other conditions read through the pointer.
bool emptied(PanoramaProject& p)
{
    return p.document && p.document->images.empty() && !p.document->panoImage && p.status.stitchState == 0 &&
           dynamic_cast<PanoramaMultiRow*>(p.document) && p.document->layerImages->list.empty() &&
           p.document->hotspots->list.empty();
}

// Tests that save a good project, change its bytes or its pictures, and load the result into a
// fresh project.
class MultiRowFaults : public vxtest::ProjectLoadTest {
protected:
    // The level-3 fixture's bytes, its thumbnail left out to keep the file short.
    std::string levelThree()
    {
        auto p = multiRow(3);
        return vxtest::withoutThumbnail(vxtest::fileBytes(save(*p)), kMultiRowThumbAt);
    }
    int loadOf(const std::string& bytes, std::unique_ptr<PanoramaProject>& p)
    {
        // Every call replaces the project in p, so a result never depends on the load before it
        // and pointers taken from the earlier project are no longer valid.
        p = std::make_unique<PanoramaProject>(L"p", 1, 2);
        int level = -1;
        // The images lie beside the project, so their names are stored bare. The folder has to be
        // the current one during the load for them to be found.
        const vxtest::CurrentFolder here(folder);
        return vxtest::loadBytes(bytes, folder + L"p.vxp", *p, level);
    }
};

} // namespace

// Both pictures are moved, yet the first load names just one of them, the first in file order,
// with its full path. Given the folder they went to, the second load finds both without changing
// the project file.
TEST_F(MultiRowFaults, MovedImageIsNamedThenFoundInTheChosenFolder)
{
    auto source = multiRow(2);
    const std::wstring path = save(*source);
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/moved"));
    ASSERT_TRUE(QFile::rename(dir.path() + "/b.png", dir.path() + "/moved/b.png"));
    ASSERT_TRUE(QFile::rename(dir.path() + "/a.png", dir.path() + "/moved/a.png"));

    PanoramaProject p(L"p", 1, 2);
    int level = -1;
    wchar_t missing[512] = {};
    EXPECT_EQ(load(path, p, level, missing, 512), ProjectFile::loadMissingImage);
    EXPECT_EQ(std::wstring(missing), folder + L"a.png");
    EXPECT_TRUE(p.document->images.empty());

    PanoramaProject again(L"p", 1, 2);
    const std::wstring moved = folder + L"moved";
    EXPECT_EQ(load(path, again, level, missing, 512, moved.c_str()), ProjectFile::loadOk);
    ASSERT_EQ(again.document->images.size(), 2u);
    EXPECT_EQ(again.document->images[1]->workImage->fileInfo.fileName, moved + L"/b.png");
    // State 10 is what a project without a rendered panorama gets; a rendered one gets 12.
    EXPECT_EQ(again.status.stitchState, 10);
}

TEST_F(MultiRowFaults, LongMissingNameIsCutToTheBuffer)
{
    auto source = multiRow(0);
    const std::wstring longName = std::wstring(600, L'n') + L".png";
    std::string bytes = vxtest::fileBytes(save(*source));
    const Layout l = walk(bytes);
    // Puts 604 characters in place of the five of "a.png". Every byte after the name moves, so the
    // offsets in l beyond this point no longer fit.
    bytes.replace(l.names, 5, std::string(longName.begin(), longName.end()));
    PanoramaProject p(L"p", 1, 2);
    int level = -1;
    wchar_t missing[513];
    // The array has one element more than the size passed to the load. A 512-character buffer
    // holds 511 characters and the NUL, so the '#' at index 512 must survive.
    std::fill(missing, missing + 513, L'#');
    const vxtest::CurrentFolder here(folder);
    EXPECT_EQ(vxtest::loadBytes(bytes, folder + L"p.vxp", p, level, missing, 512), ProjectFile::loadMissingImage);
    EXPECT_EQ(std::wstring(missing).size(), 511u);
    EXPECT_EQ(missing[512], L'#') << "nothing written past the buffer";
    EXPECT_EQ(std::wstring(missing), (folder + longName).substr(0, 511));
}

// The saved bytes stay the same throughout; just the pictures on disk change between the loads, so
// each code comes from comparing the file with what is on disk.
TEST_F(MultiRowFaults, ResizedImageFailedLoadAndCancelGiveTheirCodes)
{
    auto source = multiRow(3);
    const std::wstring path = save(*source);
    const std::string bytes = vxtest::fileBytes(path);
    source.reset();

    picture(L"b.png", 16, 12, 2); // another size
    std::unique_ptr<PanoramaProject> p;
    EXPECT_EQ(loadOf(bytes, p), ProjectFile::loadSizeChanged);
    EXPECT_TRUE(emptied(*p));

    QFile broken(dir.path() + "/b.png");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("not a picture");
    broken.close();
    EXPECT_EQ(loadOf(bytes, p), ProjectFile::loadImagesFailed);
    EXPECT_TRUE(emptied(*p));

    // With b unreadable only a is loaded: a size list of another length is not compared,
    // although a has another size too.
    picture(L"a.png", 16, 12, 1);
    EXPECT_EQ(loadOf(bytes, p), ProjectFile::loadImagesFailed);
    EXPECT_TRUE(emptied(*p));

    // Both pictures get the size the project was saved with again, to show that the same bytes
    // still load before cancelling is tried.
    picture(L"a.png", 16, 16, 1);
    picture(L"b.png", 16, 16, 2);
    ASSERT_EQ(loadOf(bytes, p), ProjectFile::loadOk);
    EXPECT_EQ(p->status.stitchState, 12);
    // A cancel at every query of a load in turn: the load stops with 6 and keeps what it had.
    int stops = 0;
    // k moves the cancel one query further with each round. Once k exceeds the number of queries a
    // load makes, the load finishes and the loop ends; 64 is just an upper bound.
    for (int k = 0; k < 64; ++k) {
        vxtest::RecordingHost::setCancelAfter(k);
        const int result = loadOf(bytes, p);
        if (result == ProjectFile::loadOk)
            break;
        // A round may also end with loadImagesFailed. It is accepted but not counted as a stop,
        // and the images are not checked for it.
        ASSERT_TRUE(result == ProjectFile::loadCanceled || result == ProjectFile::loadImagesFailed) << k;
        if (result == ProjectFile::loadCanceled) {
            ++stops;
            EXPECT_EQ(p->document->images.size(), 2u) << k;
        }
    }
    // The setting is made through a static function and is not tied to a project, so it is turned
    // off again here.
    vxtest::RecordingHost::setCancelAfter(-1);
    EXPECT_GE(stops, 5) << "after the images, after the alignment, after the render, after the history, at the end";
}

TEST_F(MultiRowFaults, LevelZeroHasNoCirclesOrBlobsAndAnUnrenderedLevelThreeIsNotRendered)
{
    auto source = multiRow(0);
    // The first four bytes are the blob's own length, 8 in little-endian order, which leaves four
    // bytes of data. The project has a blob to store, so its absence after the load comes from the
    // level.
    source->options.viewerConfig = new uint8_t[8]{8, 0, 0, 0, 1, 2, 3, 4};
    std::string bytes = vxtest::fileBytes(save(*source));
    std::unique_ptr<PanoramaProject> p;
    ASSERT_EQ(loadOf(bytes, p), ProjectFile::loadOk);
    EXPECT_FALSE(p->options.viewerConfig);
    EXPECT_EQ(p->document->images[0]->projection.radius, tImageProjection().radius);

    auto three = multiRow(3);
    delete three->document->panoImage;
    // The document must not keep the pointer to the image just deleted, as saving looks at it to
    // decide whether a render is recorded.
    three->document->panoImage = nullptr;
    bytes = vxtest::fileBytes(save(*three));
    ASSERT_EQ(bytes[5], 3) << "hotspots keep the level";
    ASSERT_EQ(intAt(bytes, walk(bytes).rendered), 0);
    ASSERT_EQ(loadOf(bytes, p), ProjectFile::loadOk);
    EXPECT_FALSE(p->document->panoImage);
    EXPECT_EQ(p->status.stitchState, 10);
    EXPECT_EQ(p->document->hotspots->list.size(), 1u);
}

TEST_F(MultiRowFaults, HistoryWithAnImplausibleFirstRecordFailsTheFile)
{
    std::string bytes = levelThree();
    const Layout l = walk(bytes);
    ASSERT_EQ(intAt(bytes, l.history), 2);
    // Resize 400000 x 5 in place of the turn, the flip after it.
    std::string tail = bytes.substr(l.history + 4 + 8);
    // The turn takes 8 bytes and the resize 12, so the file grows by four. The count of 2 stays
    // true and the flip stays intact, which leaves the width of 400000 as the reason for refusal.
    bytes = bytes.substr(0, l.history + 4);
    bytes.append(std::string(12, '\0'));
    putInt(bytes, l.history + 4, histResize);
    putInt(bytes, l.history + 8, 400000);
    putInt(bytes, l.history + 12, 5);
    bytes += tail;
    std::unique_ptr<PanoramaProject> p;
    EXPECT_EQ(loadOf(bytes, p), ProjectFile::loadBroken);
    EXPECT_TRUE(emptied(*p));
}

TEST_F(MultiRowFaults, MaskRecordsEndOnlyTheirOwnMask)
{
    PanoramaProject p(L"p", 1, 2);
    std::vector<std::wstring> files = {picture(L"a.png"), picture(L"b.png"), picture(L"c.png")};
    ASSERT_TRUE(p.document->loadImages(files, false, nullptr, -1, true));
    // Gives the third image a mask before reading, so that its removal by an S of 0 can be seen.
    p.document->images[2]->mask.bitmap = new BinaryImage(4, 4);
    std::string s;
    auto i32 = [&s](int32_t v) { s.append(reinterpret_cast<const char*>(&v), 4); };
    // Image 0: 16 x 2 (4 bytes) from a run of 3 and a literal running past the mask end.
    i32(4);
    i32(16);
    i32(2);
    s += "\x82\xAA\x01\x55";
    // Image 1: a literal whose data lies past S; the record after it still reads.
    i32(2);
    i32(8);
    i32(2);
    // The literal asks for two bytes and S leaves one. The next byte in the stream belongs to the
    // S of image 2, so decoding must stop at S for the third record to be read from its right
    // place.
    s += "\x01\x0F";
    // Image 2: S 0 removes its mask.
    i32(0);
    std::istringstream stream(s);
    ProjectReader in(stream, s.size());
    ProjectFile::readMasks(in, p.document, 3);
    EXPECT_TRUE(in.ok());
    EXPECT_EQ(in.bytesLeft(), 0u);
    const BinaryImage* m0 = p.document->images[0]->mask.bitmap;
    ASSERT_TRUE(m0);
    EXPECT_EQ(m0->line(0)[0], 0xAA);
    EXPECT_EQ(m0->line(1)[0], 0xAA);
    EXPECT_EQ(m0->line(1)[1], 0x00) << "the packet past the end is not decoded";
    const BinaryImage* m1 = p.document->images[1]->mask.bitmap;
    ASSERT_TRUE(m1);
    EXPECT_EQ(m1->line(0)[0], 0x00);
    EXPECT_FALSE(p.document->images[2]->mask.bitmap);
    // The mask reached the working copy: masked pixels are empty.
    const unsigned char* row = p.document->images[0]->workImage->row<unsigned char>(0);
    // 0xAA sets every other bit, so of pixels 0 and 1 one has alpha 0 and the other 255, whichever
    // end of the byte comes first. Pixel 2 must then match pixel 0.
    EXPECT_EQ(row[3] + row[7], 255) << "one of two neighbours masked";
    EXPECT_EQ(row[3], row[11]);

    // Seeded random masks of random sizes come back bit for bit.
    std::mt19937 random(49);
    // The seed is fixed, so a failing round can be repeated. Widths from 1 to 40 include ones that
    // do not fill their last byte.
    for (int round = 0; round < 20; ++round) {
        for (InputImage* image : p.document->images) {
            delete image->mask.bitmap;
            image->mask.bitmap = new BinaryImage(1 + random() % 40, 1 + random() % 20);
            BinaryImage* b = image->mask.bitmap;
            // Density 0 sets about half of the bits, which gives noise with few repeats. Densities
            // 1 to 3 set 1 to 3 bits in 16, which leaves long stretches of equal bytes, so both
            // kinds of packet get used.
            const int density = random() % 4;
            for (int32_t y = 0; y < b->height; ++y)
                for (int32_t x = 0; x < b->width; ++x)
                    if (density == 0 ? random() % 2 : static_cast<int>(random() % 16) < density)
                        b->setBit(x, y);
        }
        std::ostringstream out;
        ProjectWriter w(out);
        ProjectFile::writeMasks(w, p.document, 3);
        PanoramaProject q(L"q", 1, 2);
        ASSERT_TRUE(q.document->loadImages(files, false, nullptr, -1, true));
        const std::string bytes = out.str();
        std::istringstream back(bytes);
        ProjectReader r(back, bytes.size());
        ProjectFile::readMasks(r, q.document, 3);
        ASSERT_TRUE(r.ok());
        for (int i = 0; i < 3; ++i) {
            const BinaryImage* a = p.document->images[i]->mask.bitmap;
            const BinaryImage* b = q.document->images[i]->mask.bitmap;
            ASSERT_TRUE(b);
            ASSERT_EQ(a->width, b->width);
            ASSERT_EQ(a->height, b->height);
            // Whole strides are compared, so the unused bits at the end of a line must agree as
            // well as the pixels.
            for (int32_t y = 0; y < a->height; ++y)
                ASSERT_EQ(std::memcmp(a->line(y), b->line(y), static_cast<size_t>(a->stride)), 0) << round;
        }
    }
}

// Loads every prefix of a good file from 16 bytes up, the shortest one that still holds the image
// count at offset 12. Since the project is reused, the check for an empty document also secures
// the starting point of the next cut.
TEST_F(MultiRowFaults, EveryCutOfALevelThreeFileGivesADefinedCode)
{
    const std::string bytes = levelThree();
    const auto start = std::chrono::steady_clock::now();
    // Colour transforms are not what is read here, and building them for every document
    // would take most of the time.
    const bool cms = ColorManagement::cmsEnabled;
    ColorManagement::cmsEnabled = false;
    PanoramaProject p(L"p", 1, 2);
    for (size_t length = 16; length < bytes.size(); ++length) {
        int level = -1;
        // A failed load leaves the project as fresh as a new one, so it is used again.
        const vxtest::CurrentFolder here(folder);
        const int result = vxtest::loadBytes(bytes.substr(0, length), folder + L"p.vxp", p, level);
        ASSERT_TRUE(result == ProjectFile::loadBroken || result == ProjectFile::loadImagesFailed) << length;
        ASSERT_TRUE(emptied(p)) << length;
    }
    // The flag is shared by the whole program, so it gets its earlier value back before the
    // complete file is loaded.
    ColorManagement::cmsEnabled = cms;
    std::unique_ptr<PanoramaProject> whole;
    EXPECT_EQ(loadOf(bytes, whole), ProjectFile::loadOk);
    std::printf("%zu cuts in %.2f s\n", bytes.size() - 16,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

// Puts a count that cannot be true into one field at a time. The reader has to notice it from the
// bytes left in the file, before it allocates or loops by that count.
TEST_F(MultiRowFaults, CountsBeyondTheFileFailAtOnce)
{
    const std::string good = levelThree();
    const Layout l = walk(good);
    struct Field {
        const char* what;
        size_t at;
    };
    // The mask entries need a stored mask for the first image: without one, the bytes after its
    // size would belong to the next record.
    const Field fields[] = {
        {"image count", 12},           {"mask size", l.mask},         {"mask width", l.mask + 4},
        {"mask height", l.mask + 8},   {"viewer blob", l.blob},       {"pair count", l.pairs},
        {"point count", l.points},     {"connected count", l.connected}, {"layer count", l.layers},
        {"history count", l.history},  {"hotspot count", l.hotspots},
    };
    std::unique_ptr<PanoramaProject> p;
    for (const Field& f : fields) {
        // The bytes that follow the field. One more than this is the smallest value that cannot
        // fit even at one byte per item, so it tests the bound itself, while -1 and 0x7FFFFFFF
        // test the sign and overflow when multiplied.
        const int32_t remaining = static_cast<int32_t>(good.size() - f.at - 4);
        for (int32_t value : {-1, 0x7FFFFFFF, remaining + 1}) {
            SCOPED_TRACE(std::string(f.what) + " " + std::to_string(value));
            std::string bytes = good;
            putInt(bytes, f.at, value);
            const auto start = std::chrono::steady_clock::now();
            const int result = loadOf(bytes, p);
            // A wrong width or height does not upset the reading position, because the mask's size
            // field still tells where the next record starts. Just that mask is lost.
            const bool sizeOnly = f.at == l.mask + 4 || f.at == l.mask + 8;
            if (sizeOnly) {
                // A mask the data cannot fill is refused; the file reads on.
                EXPECT_EQ(result, ProjectFile::loadOk);
                EXPECT_FALSE(p->document->images[0]->mask.bitmap);
            } else {
                EXPECT_EQ(result, ProjectFile::loadBroken);
                EXPECT_TRUE(emptied(*p));
            }
            // A generous limit that still catches a reader working through two thousand million
            // items.
            EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 5.0);
        }
    }
}

TEST_F(MultiRowFaults, BadIndicesAndValuesInTheFile)
{
    const std::string good = levelThree();
    const Layout l = walk(good);
    std::unique_ptr<PanoramaProject> p;
    // The file has images 0 and 1, so 2 is the first index past the end.
    for (int32_t index : {2, -1}) {
        std::string bytes = good;
        putInt(bytes, l.img1, index);
        EXPECT_EQ(loadOf(bytes, p), ProjectFile::loadBroken) << index;
        EXPECT_TRUE(emptied(*p));
    }
    // Interpolation 200 becomes 1; grid rows 0 the default; a render scale of 0 becomes 1.
    std::string bytes = good;
    // All three values are patched into one file, which must still load: settings out of range are
    // replaced, while a bad image index refuses the file.
    bytes[16 + 8] = static_cast<char>(200);
    putInt(bytes, kMultiRowThumbAt - 124 + 8, 0);
    const double zero = 0.0;
    std::memcpy(&bytes[16 + 256 + 135], &zero, 8);
    ASSERT_EQ(loadOf(bytes, p), ProjectFile::loadOk);
    EXPECT_EQ(p->options.panoConfig.interpolation, 1);
    EXPECT_EQ(p->document->grid.rows, 1);
    EXPECT_EQ(p->options.panoConfig.renderScale, 1.0);
}

// The list of connected images names every image at most once, each one the file has: an
// image named twice would be rendered twice at once, one it cannot name would be dropped from
// the panorama in silence. Any other order of the images is a list as good as the first.
TEST_F(MultiRowFaults, ConnectedImageListWithARepeatOrAStrayIndexIsDamaged)
{
    const std::string good = levelThree();
    const Layout l = walk(good);
    ASSERT_EQ(intAt(good, l.connected), 2);
    // The two images in the order the fixture stored them.
    const int32_t a = intAt(good, l.connected + 4), b = intAt(good, l.connected + 8);
    // The smaller index is 0 and the larger is 1, so both images are listed once, without assuming
    // which comes first.
    ASSERT_EQ(std::min(a, b), 0);
    ASSERT_EQ(std::max(a, b), 1);
    struct Case {
        const char* what;
        int32_t first, second;
        bool damaged;
    };
    const Case cases[] = {
        {"the first image twice", a, a, true},
        {"the second image twice", b, b, true},
        {"an index one past the images", a, 2, true},
        {"an index far past the images", a, 255, true},
        {"a negative index", -1, b, true},
        {"the first entry past the images", 7, b, true},
        {"the images the other way round", b, a, false},
    };
    std::unique_ptr<PanoramaProject> p;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = good;
        putInt(bytes, l.connected + 4, c.first);
        putInt(bytes, l.connected + 8, c.second);
        const int result = loadOf(bytes, p);
        if (c.damaged) {
            EXPECT_EQ(result, ProjectFile::loadBroken);
            EXPECT_TRUE(emptied(*p));
            continue;
        }
        ASSERT_EQ(result, ProjectFile::loadOk);
        const auto* doc = static_cast<PanoramaMultiRow*>(p->document);
        ASSERT_EQ(doc->connectedImages.size(), 2u);
        // The file was patched to hold b before a, so the loaded list must follow the order of the
        // file and not that of the images.
        EXPECT_EQ(doc->connectedImages[0], doc->images[size_t(b)]);
        EXPECT_EQ(doc->connectedImages[1], doc->images[size_t(a)]);
        // Everything after the list still reads right.
        EXPECT_EQ(p->options.exposureValues[0], 1.125);
        EXPECT_EQ(doc->layerImages->list.size(), 1u);
        EXPECT_EQ(doc->hotspots->list.size(), 1u);
    }
}

// A connected list that holds an image the document no longer has, or one image twice, is
// saved with each of its own images once: the file reads back, never refused as damaged.
TEST_F(MultiRowFaults, ConnectedImagesAreSavedOnceEachAndOnlyTheDocumentsOwn)
{
    auto source = multiRow(3);
    auto* doc = static_cast<PanoramaMultiRow*>(source->document);
    ASSERT_EQ(doc->connectedImages.size(), 2u);
    const std::vector<InputImage*> stored = doc->connectedImages;
    InputImage stranger;
    // The list becomes stranger, first, second, first again: one foreign image and one repeat
    // around the two valid entries.
    doc->connectedImages.insert(doc->connectedImages.begin(), &stranger);
    doc->connectedImages.push_back(stored[0]);
    const std::string bytes = vxtest::fileBytes(save(*source));
    // Puts the list back before stranger goes out of scope. It is destroyed before source, whose
    // document would otherwise still hold a pointer to it.
    doc->connectedImages = stored;

    std::unique_ptr<PanoramaProject> p;
    ASSERT_EQ(loadOf(bytes, p), ProjectFile::loadOk);
    const auto* loaded = static_cast<PanoramaMultiRow*>(p->document);
    ASSERT_EQ(loaded->connectedImages.size(), 2u);
    for (size_t k = 0; k < 2; ++k) {
        // The loaded images are other objects, so pointers cannot be compared across the two
        // projects. The position in the saved document's images names the same picture in the
        // loaded one.
        const auto at = std::find(doc->images.begin(), doc->images.end(), stored[k]) - doc->images.begin();
        EXPECT_EQ(loaded->connectedImages[k], loaded->images[size_t(at)]);
    }
}

namespace {

// The eight-byte counterpart of putInt. The doubles of the exposure block start at offset 5, hence
// memcpy here too.
void putDouble(std::string& b, size_t at, double v) { std::memcpy(&b[at], &v, 8); }

} // namespace

// Every floating-point value the reader takes lies in the domain the program writes it in:
// finite, coefficients within a million, factors above 0, weights and amounts within [0, 1]. A value outside is a damaged
// field and the file is refused before the render; values a real project holds (a 0
// vignetting or response coefficient, no match at all, a red fitted factor of 0 that stands
// for "not fitted") still read.
TEST_F(MultiRowFaults, NumbersOutsideTheirDomainsAreDamaged)
{
    const std::string good = levelThree();
    const Layout l = walk(good);
    const size_t images = 2;
    const size_t lensBytes = intAt(good, l.align + 32) ? 68 : 0; // image a has a lens
    ASSERT_EQ(lensBytes, 68u);
    // Skips the 32 bytes of angles, the flag and the lens data. This is right just for an image
    // with a lens, which the check above makes sure of.
    const size_t viewpointA = l.align + 36 + lensBytes;
    const size_t match = l.connected + 4 + 4 * static_cast<size_t>(intAt(good, l.connected));
    // The match amount takes 8 of the 10 bytes before the block. Within the block the last group,
    // three reference doubles at offset 157, ends at 181, the size walk uses.
    const size_t block = match + 10; // the first image's exposure block
    ASSERT_EQ(intAt(good, block), 1);
    const size_t circles = l.blob - 24 * images;
    const size_t parameters = l.mask - 128;
    // tiny is the smallest positive double. It is above 0 and still has to be refused as a gain,
    // so a plain comparison with 0 is not enough.
    const double nan = std::nan(""), inf = HUGE_VAL, tiny = 4.9e-324;
    struct Case {
        const char* what;
        size_t at;
        double value;
        bool damaged;
    };
    // Each case changes one double in a fresh copy, so a refusal can be traced to that field. The
    // cases marked false guard against bounds that are too strict, such as refusing a 0 that is
    // valid for a coefficient or a negative exposure offset.
    const Case cases[] = {
        {"match amount NaN", match, nan, true},
        {"match amount +inf", match, inf, true},
        {"match amount above 1", match, 1.5, true},
        {"match amount below 0", match, -0.25, true},
        {"match amount 0", match, 0.0, false},
        {"gain NaN", block + 5, nan, true},
        {"gain +inf", block + 5, inf, true},
        {"gain 0", block + 5, 0.0, true},
        {"gain denormal", block + 5, tiny, true},
        {"gain 1e300", block + 5, 1e300, true},
        {"gain 3.5", block + 5, 3.5, false},
        {"vignetting NaN", block + 13, nan, true},
        {"vignetting 0", block + 13 + 8, 0.0, false},
        {"vignetting -1.7e308", block + 13, -1.7e308, true},
        {"vignetting 12.5", block + 13 + 16, 12.5, false},
        {"response 1e200", block + 37 + 8, 1e200, true},
        {"response -inf", block + 37 + 16, -inf, true},
        {"response 0", block + 37 + 32, 0.0, false},
        {"brightness NaN", block + 77, nan, true},
        {"brightness +inf", block + 77, inf, true},
        {"brightness 0", block + 77, 0.0, true},
        {"brightness negative", block + 77, -1.0, true},
        {"weight above 1", block + 85, 2.0, true},
        {"second brightness 0", block + 93, 0.0, true},
        {"fitted red 0: not fitted", block + 109, 0.0, false},
        {"fitted blue 0", block + 109 + 16, 0.0, true},
        {"multiplier green NaN", block + 133 + 8, nan, true},
        {"reference red 0", block + 157, 0.0, true},
        {"colour factor red 0", l.factors + 2, 0.0, true},
        {"colour factor blue 0", l.factors + 2 + 16, 0.0, true},
        {"colour factor green NaN", l.factors + 2 + 8, nan, true},
        {"colour factor blue 2", l.factors + 2 + 16, 2.0, false},
        {"field of view NaN", l.align, nan, true},
        {"field of view 0", l.align, 0.0, true},
        {"yaw +inf", l.align + 8, inf, true},
        {"roll NaN", l.align + 24, nan, true},
        {"lens coefficient NaN", l.align + 36, nan, true},
        {"lens shift +inf", l.align + 36 + 32 + 8, inf, true},
        {"lens coefficient 1e300", l.align + 36 + 8, 1e300, true},
        {"viewpoint NaN", viewpointA + 24, nan, true},
        {"circle radius NaN", circles + 16, nan, true},
        {"circle centre -inf", circles, -inf, true},
        {"focal length +inf", parameters + 8, inf, true},
        {"exposure offset NaN", parameters + 80, nan, true},
        {"exposure offset half a stop down", parameters + 80, -40.0, false},
        {"exposure gain NaN", parameters + 112, nan, true},
    };
    std::unique_ptr<PanoramaProject> p;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = good;
        putDouble(bytes, c.at, c.value);
        const int result = loadOf(bytes, p);
        if (c.damaged) {
            EXPECT_EQ(result, ProjectFile::loadBroken);
            EXPECT_TRUE(emptied(*p));
        } else {
            EXPECT_EQ(result, ProjectFile::loadOk);
            // An accepted value must also get through the render that follows the reading.
            EXPECT_TRUE(p->document->panoImage);
        }
    }
    // The red fitted factor 0 of older writers stands for none fitted: all three read as 1.
    std::string unfitted = good;
    putDouble(unfitted, block + 109, 0.0);
    // 0.5 would be a valid factor beside a red one above 0. It is set here to show that a red 0
    // discards the stored blue factor too.
    putDouble(unfitted, block + 109 + 16, 0.5);
    ASSERT_EQ(loadOf(unfitted, p), ProjectFile::loadOk);
    const auto* e = p->document->images[0]->projection.exposure;
    EXPECT_EQ(e->fitWB[0], 1.0);
    EXPECT_EQ(e->fitWB[2], 1.0);
}
