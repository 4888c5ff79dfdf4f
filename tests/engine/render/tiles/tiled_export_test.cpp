// The tiled export: level table, names and description, the files a flat export writes, what it
// deletes in an existing folder, names made of user text and its failures.
#include "tests/engine/render/tiles/tile_jpeg_support.h"
#include "tests/support/stream_test_env.h"
#include "tests/support/test_data.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/render/tiles/tiled_export.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <clocale>
#include <cmath>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

using cbl::TileLevel;
using cbl::TilePlan;
using cbl::ttiledImageExport;
using namespace vxtest;

namespace {

// Global because the progress hook is a plain function pointer without a context argument. SetUp
// empties it, and tests that check a single export empty it again first.
std::vector<std::pair<int, int>> g_tileProgress;
void recordTileProgress(int done, int total) { g_tileProgress.emplace_back(done, total); }

// QJsonObject keeps its keys sorted, so the same content gives the same text and can be compared
// with a literal.
std::string compact(const QJsonObject& o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
}

// Goes through QString so that UTF-8 names are decoded, not widened byte by byte.
std::wstring tileWide(const std::string& s) { return QString::fromStdString(s).toStdWString(); }

// A picture with edges and gradients in every direction, so seams and shifts show.
void paint(int x, int y, int w, int h, uint8_t* bgra)
{
    // The fields of 97 x 61 pixels do not line up with the tile sizes, so their edges fall at
    // different places in each tile. Only green carries the checker; blue rises with x and red
    // with y, which lets a test judge position from those two.
    const bool checker = ((x / 97) + (y / 61)) % 2 == 0;
    // Runs from 0 at x = 0 to 255 at x = w - 1; the max() keeps a one-pixel-wide picture from
    // dividing by zero.
    bgra[0] = uint8_t(255 * x / std::max(1, w - 1));
    bgra[1] = uint8_t(checker ? 200 : 60);
    bgra[2] = uint8_t(255 * y / std::max(1, h - 1));
    bgra[3] = 0;
}

class TiledExport : public StreamImageTest {
protected:
    void SetUp() override
    {
        StreamImageTest::SetUp();
        // The whole interface is copied, so TearDown restores every hook, not just setProgress.
        saved = panoInterface;
        panoInterface.setProgress = recordTileProgress;
        g_tileProgress.clear();
    }
    void TearDown() override
    {
        panoInterface = saved;
        StreamImageTest::TearDown(); // the tile folders are removed with the swap folder below
        QDir(QString::fromStdString(folder)).removeRecursively();
    }

    // Each line is unlocked before the next is fetched. The caller owns the image and has to keep
    // it alive during the export, which gets only a raw pointer.
    std::unique_ptr<StreamImage> picture(int w, int h)
    {
        auto image = makeImage(w, h, tPixelType::pixRGBA8);
        for (int y = 0; y < h; ++y) {
            uint8_t* row = image->getLine(y, false);
            for (int x = 0; x < w; ++x)
                paint(x, y, w, h, row + x * 4);
            image->unlockLine(y);
        }
        return image;
    }

    // source is untyped, so kind has to match it: these tests pass 1 with a StreamImage and 0 with
    // a PanoImage. Despite the name, any layout can be given: 0 spherical or cylindrical, 1 cube,
    // 2 planar. prefix appears only in the src entries of the description, never in the path on
    // disk, while sub is appended to the output folder. Returns 1 on success, with the description
    // under "image" in node, and 0 on failure.
    int exportFlat(void* source, int kind, const std::string& base, int w, int h, QJsonObject& node,
                   const std::string& prefix = "", int layout = 2, double pan = 360, const std::string& sub = "")
    {
        return ttiledImageExport::exportTiledImage(source, kind, tileWide(folder + sub).c_str(), tileWide(prefix).c_str(),
                                                   tileWide(base).c_str(), node, w, h, 0, layout, 90, pan, -90, 90, 1,
                                                   nullptr, 0, nullptr, nullptr);
    }

    PanoInterface saved{};
};

} // namespace

TEST(TiledExportPlan, LevelTable)
{
    struct Case {
        const char* name;
        int layout, width, height;
        std::vector<TileLevel> levels;
        uint32_t total;
        bool multilevel;
        // thumbLevel counts from 0 and is the smallest level whose longer side still reaches 1024:
        // for 4000 x 2000 that is level 1 (2000 wide), as level 2 has only 1000. The longer side
        // of the thumbnail becomes 1024 and the other is cut to a whole number: 600 * 1024 / 4000
        // = 153.6 gives 153.
        int thumbLevel, thumbW, thumbH;
    };
    // Each level lists tile size, width, height, columns, rows and face size. With a pan of 360
    // the top face is width / pi cut down (8000 / pi = 2546.5 gives 2546), and each lower one is
    // half of the one above, rounded up: 1273, then 637. A cube tiles its faces, so 2546 / 637
    // needs 4 columns and the total is 6 * (16 + 4 + 1) = 126. A flat layout tiles the picture
    // itself: 4000 / 500 gives 8 columns, and 32 + 8 + 2 = 42.
    const Case cases[] = {
        {"8000 x 4000 cube", 1, 8000, 4000,
         {{637, 8000, 4000, 4, 4, 2546}, {637, 4000, 2000, 2, 2, 1273}, {637, 2000, 1000, 1, 1, 637}}, 126, true, 2,
         1024, 512},
        {"4000 x 2000 flat", 2, 4000, 2000,
         {{500, 4000, 2000, 8, 4, 1273}, {500, 2000, 1000, 4, 2, 637}, {500, 1000, 500, 2, 1, 319}}, 42, true, 1,
         1024, 512},
        {"600 x 4000 flat", 2, 600, 4000, {{600, 600, 4000, 1, 7, 190}}, 7, false, 0, 153, 1024},
        {"20000 x 10000 cube", 1, 20000, 10000,
         {{480, 20000, 10000, 14, 14, 6366},
          {480, 10000, 5000, 7, 7, 3183},
          {480, 5000, 2500, 4, 4, 1592},
          {480, 2500, 1250, 2, 2, 796},
          {480, 1250, 625, 1, 1, 398}},
         6 * (196 + 49 + 16 + 4 + 1), true, 4, 1024, 512},
    };
    for (const Case& c : cases) {
        TilePlan plan;
        ASSERT_TRUE(ttiledImageExport::planExport(plan, c.layout, c.width, c.height, 360, -90, 90, L"/out", L"",
                                                  L"pano"))
            << c.name;
        // Fatal, because the loop below indexes both lists by the expected count.
        ASSERT_EQ(plan.levels.size(), c.levels.size()) << c.name;
        for (size_t i = 0; i < c.levels.size(); ++i) {
            const TileLevel &a = plan.levels[i], &e = c.levels[i];
            EXPECT_EQ(a.tileSize, e.tileSize) << c.name << " level " << i + 1;
            EXPECT_EQ(a.width, e.width) << c.name << " level " << i + 1;
            EXPECT_EQ(a.height, e.height) << c.name << " level " << i + 1;
            EXPECT_EQ(a.columns, e.columns) << c.name << " level " << i + 1;
            EXPECT_EQ(a.rows, e.rows) << c.name << " level " << i + 1;
            EXPECT_EQ(a.faceSize, e.faceSize) << c.name << " level " << i + 1;
        }
        EXPECT_EQ(plan.totalTiles, c.total) << c.name;
        EXPECT_EQ(plan.description(0).value("multilevel").toBool(), c.multilevel) << c.name;
        EXPECT_EQ(plan.thumbnailLevel, c.thumbLevel) << c.name;
        EXPECT_EQ(plan.thumbnailWidth, c.thumbW) << c.name;
        EXPECT_EQ(plan.thumbnailHeight, c.thumbH) << c.name;
    }
}

TEST(TiledExportPlan, NumberFormatsByTileCount)
{
    struct Case {
        int m;
        const wchar_t* file;
        const wchar_t* json;
    };
    // The width steps up just past 10, just past 100 and at 10000, giving one, two, four and six
    // digits. The viewer's form spells the same width with zeros before the letter: %0y stands for
    // two digits and %000y for four. Both forms must change together, or the viewer would ask for
    // names that were never written.
    const Case cases[] = {{10, L"_%d_%d.jpg", L"_%y_%x.jpg"},           {11, L"_%02d_%02d.jpg", L"_%0y_%0x.jpg"},
                          {100, L"_%02d_%02d.jpg", L"_%0y_%0x.jpg"},    {101, L"_%04d_%04d.jpg", L"_%000y_%000x.jpg"},
                          {9999, L"_%04d_%04d.jpg", L"_%000y_%000x.jpg"},
                          {10000, L"_%06d_%06d.jpg", L"_%00000y_%00000x.jpg"}};
    for (const Case& c : cases) {
        const wchar_t* file = nullptr;
        const wchar_t* json = nullptr;
        ttiledImageExport::numberFormats(c.m, file, json);
        EXPECT_EQ(std::wstring(file), c.file) << c.m;
        EXPECT_EQ(std::wstring(json), c.json) << c.m;
    }
    TilePlan plan;
    // tileName needs only the stem and the file suffix, so a plan filled by hand will do. The row
    // comes before the column, as y does before x in the viewer's form: row 3 becomes 03, column
    // 10 stays 10.
    ttiledImageExport::numberFormats(11, plan.fileSuffix, plan.jsonSuffix);
    plan.stem = L"pano";
    EXPECT_EQ(plan.tileName(2, L"u", 3, 10), L"pano_t_2u_03_10.jpg");
}

TEST(TiledExportPlan, CubeDescription)
{
    TilePlan plan;
    // Planning alone yields the full description; no source image is involved. The levels run from
    // largest to smallest and are numbered from 1 in the names, and width and height are those of
    // a cube face, not of the panorama.
    ASSERT_TRUE(ttiledImageExport::planExport(plan, 1, 8000, 4000, 360, -90, 90, L"", L"p/", L"pano"));
    const std::string expected =
        R"({"baseindex":1,"bitmap":[)"
        R"({"back":{"src":"p/pano_tiles/pano_t_1b_%y_%x.jpg"},"down":{"src":"p/pano_tiles/pano_t_1d_%y_%x.jpg"},)"
        R"("front":{"src":"p/pano_tiles/pano_t_1f_%y_%x.jpg"},"height":2546,)"
        R"("left":{"src":"p/pano_tiles/pano_t_1l_%y_%x.jpg"},"right":{"src":"p/pano_tiles/pano_t_1r_%y_%x.jpg"},)"
        R"("tilesize":637,"up":{"src":"p/pano_tiles/pano_t_1u_%y_%x.jpg"},"width":2546},)"
        R"({"back":{"src":"p/pano_tiles/pano_t_2b_%y_%x.jpg"},"down":{"src":"p/pano_tiles/pano_t_2d_%y_%x.jpg"},)"
        R"("front":{"src":"p/pano_tiles/pano_t_2f_%y_%x.jpg"},"height":1273,)"
        R"("left":{"src":"p/pano_tiles/pano_t_2l_%y_%x.jpg"},"right":{"src":"p/pano_tiles/pano_t_2r_%y_%x.jpg"},)"
        R"("tilesize":637,"up":{"src":"p/pano_tiles/pano_t_2u_%y_%x.jpg"},"width":1273},)"
        R"({"back":{"src":"p/pano_tiles/pano_t_3b_%y_%x.jpg"},"down":{"src":"p/pano_tiles/pano_t_3d_%y_%x.jpg"},)"
        R"("front":{"src":"p/pano_tiles/pano_t_3f_%y_%x.jpg"},"height":637,)"
        R"("left":{"src":"p/pano_tiles/pano_t_3l_%y_%x.jpg"},"right":{"src":"p/pano_tiles/pano_t_3r_%y_%x.jpg"},)"
        R"("tilesize":637,"up":{"src":"p/pano_tiles/pano_t_3u_%y_%x.jpg"},"width":637}],)"
        R"("multilevel":true,"preview":{"src":"p/pano_tiles/pano_preview.jpg"},"projection":"cubic"})";
    EXPECT_EQ(compact(plan.description(0)), expected);
    EXPECT_EQ(plan.tileName(1, L"f", 4, 4), L"pano_t_1f_4_4.jpg");

    // Projection names of the flat layouts, the viewer's own spelling included.
    ASSERT_TRUE(ttiledImageExport::planExport(plan, 0, 800, 400, 360, -90, 90, L"", L"", L"pano"));
    // One plan serves both names: the argument of description() picks spherical for 0 and
    // cylindrical for 1.
    EXPECT_EQ(plan.description(0).value("projection").toString(), "shperical");
    EXPECT_EQ(plan.description(1).value("projection").toString(), "cylindrical");
}

TEST(TiledExportPlan, RefusesSizesAndExtentsThatDivideByZero)
{
    struct Case {
        const char* name;
        int w, h;
        double pan, tiltMin, tiltMax;
    };
    // NaN needs its own case because every ordered comparison with it is false, so a test such as
    // pan <= 0 would let it through. A pan of 1e-300 is positive and finite, but dividing a width
    // of 100 by it gives about 1e302, far beyond what an integer face size can hold.
    const Case cases[] = {{"width 0", 0, 100, 360, -90, 90},      {"height 0", 100, 0, 360, -90, 90},
                          {"pan 0", 100, 100, 0, -90, 90},         {"pan negative", 100, 100, -10, -90, 90},
                          {"pan NaN", 100, 100, NAN, -90, 90},     {"pan infinite", 100, 100, INFINITY, -90, 90},
                          {"tilt range empty", 100, 100, 360, 10, 10}, {"tilt reversed", 100, 100, 360, 40, -40},
                          {"pan so small the face overflows", 100, 100, 1e-300, -90, 90}};
    for (const Case& c : cases) {
        TilePlan plan;
        EXPECT_FALSE(ttiledImageExport::planExport(plan, 2, c.w, c.h, c.pan, c.tiltMin, c.tiltMax, L"/x", L"",
                                                   L"pano"))
            << c.name;
    }
}

TEST_F(TiledExport, FlatExportWritesThePyramidThumbnailAndPreview)
{
    auto source = picture(4000, 2000);
    const std::string base = "pano";
    // The second pass writes into the same folder with another prefix. Only the src entries may
    // differ; the files keep their names and are replaced.
    for (const char* prefix : {"", "p/"}) {
        QJsonObject node;
        g_tileProgress.clear();
        ASSERT_EQ(exportFlat(source.get(), 1, base, 4000, 2000, node, prefix), 1) << prefix;
        const std::string p = prefix;
        const std::string expected =
            R"({"baseindex":1,"bitmap":[)"
            R"({"height":2000,"src":")" + p + R"(pano_tiles/pano_t_1_%y_%x.jpg","tilesize":500,"width":4000},)"
            R"({"height":1000,"src":")" + p + R"(pano_tiles/pano_t_2_%y_%x.jpg","tilesize":500,"width":2000},)"
            R"({"height":500,"src":")" + p + R"(pano_tiles/pano_t_3_%y_%x.jpg","tilesize":500,"width":1000}],)"
            R"("multilevel":true,"preview":{"src":")" + p + R"(pano_tiles/pano_preview.jpg"},"projection":"planar"})";
        EXPECT_EQ(compact(node.value("image").toObject()), expected);
    }
    EXPECT_EQ(cbl::totaltiles, 42u);
    EXPECT_EQ(cbl::cur_tiles, 42u);
    // Each of the 42 tiles is announced with the number finished before it, from (0, 42) to (41,
    // 42). A closing (100, 100) makes 43 calls, so (42, 42) is never reported.
    ASSERT_EQ(g_tileProgress.size(), 43u);
    EXPECT_EQ(g_tileProgress.front(), std::make_pair(0, 42));
    EXPECT_EQ(g_tileProgress[41], std::make_pair(41, 42));
    EXPECT_EQ(g_tileProgress.back(), std::make_pair(100, 100));

    const std::string tiles = folder + "/pano_tiles";
    const std::set<std::string> files = filesIn(tiles);
    EXPECT_EQ(files.size(), 44u) << "42 tiles, thumbnail and preview";
    const struct {
        int level, rows, columns, width, height;
    } levels[] = {{1, 4, 8, 4000, 2000}, {2, 2, 4, 2000, 1000}, {3, 1, 2, 1000, 500}};
    for (const auto& l : levels) {
        // Reassemble the level from its tiles and compare with the picture at that scale.
        std::vector<uint8_t> whole(size_t(l.width) * l.height * 3, 0);
        for (int r = 1; r <= l.rows; ++r)
            for (int c = 1; c <= l.columns; ++c) {
                const std::string name =
                    "pano_t_" + std::to_string(l.level) + "_" + std::to_string(r) + "_" + std::to_string(c) + ".jpg";
                ASSERT_TRUE(files.count(name)) << name;
                Decoded d;
                ASSERT_TRUE(decodeJpeg(tiles + "/" + name, d));
                // Tiles at the right and bottom border may be smaller. Here 500 divides every
                // level exactly: column 8 of level 1 has 4000 - 3500 = 500 pixels left.
                EXPECT_EQ(d.width, std::min(500, l.width - (c - 1) * 500)) << name;
                EXPECT_EQ(d.height, std::min(500, l.height - (r - 1) * 500)) << name;
                // Names count from 1, so tile 2_3 is copied to row 500, column 1000 of the level.
                for (int y = 0; y < d.height; ++y)
                    std::memcpy(&whole[((size_t((r - 1) * 500 + y) * l.width) + (c - 1) * 500) * 3], d.at(0, y),
                                size_t(d.width) * 3);
            }
        double error = 0;
        double seamError = 0;
        int count = 0, seamCount = 0;
        for (int y = 0; y < l.height; ++y)
            for (int x = 0; x < l.width; ++x) {
                uint8_t expected[4];
                // A level pixel covers 2^(level-1) source pixels; sample its centre.
                const int s = 1 << (l.level - 1);
                // At level 3 s is 4, so level pixel 10 is compared with source pixel 42, out of
                // the block 40 to 43.
                const int sx = std::min(3999, x * s + s / 2), sy = std::min(1999, y * s + s / 2);
                // JPEG's halved chroma bleeds across the checker's edges; judge the gradients between them.
                if (sx % 97 < 3 * s || sx % 97 >= 97 - 3 * s || sy % 61 < 3 * s || sy % 61 >= 61 - 3 * s)
                    continue;
                paint(sx, sy, 4000, 2000, expected);
                const uint8_t* got = &whole[(size_t(y) * l.width + x) * 3];
                // Decoded pixels are R, G, B and painted ones B, G, R, hence the crossed indices.
                // Green is left out because it holds the checker, whose hard edges say little
                // about position or scale.
                const double e = (std::abs(got[0] - expected[2]) + std::abs(got[2] - expected[0])) / 2.0;
                error += e;
                ++count;
                // The first and last pixel of a tile in either direction, that is both sides of
                // each seam. They get an average of their own, since a fault there would vanish
                // among the far more numerous inner pixels.
                if (x % 500 == 0 || x % 500 == 499 || y % 500 == 0 || y % 500 == 499) {
                    seamError += e;
                    ++seamCount;
                }
            }
        EXPECT_LT(error / count, 3.0) << "level " << l.level;
        EXPECT_LT(seamError / seamCount, 3.0) << "level " << l.level << " at the tile edges";
    }

    Decoded thumb;
    ASSERT_TRUE(decodeJpeg(tiles + "/pano_thumb.jpg", thumb));
    EXPECT_EQ(thumb.width, 1024);
    EXPECT_EQ(thumb.height, 512);
    // The preview must be the thumbnail byte for byte, not merely look like it.
    EXPECT_EQ(fileBytes(tiles + "/pano_thumb.jpg"), fileBytes(tiles + "/pano_preview.jpg"));
}

TEST_F(TiledExport, OneLevelFromAnInMemorySource)
{
    cbl::PanoImage source(600, 4000, tPixelType::pixRGBA16);
    for (int y = 0; y < 4000; ++y) {
        auto* row = source.row<uint16_t>(y);
        for (int x = 0; x < 600; ++x) {
            uint8_t p[4];
            paint(x, y, 600, 4000, p);
            // Multiplying by 257 repeats the byte in both halves: 200 becomes 51400 = 0xC8C8.
            // Taking the high byte therefore returns the painted value exactly.
            for (int k = 0; k < 4; ++k)
                row[x * 4 + k] = uint16_t(p[k] * 257);
        }
    }
    QJsonObject node;
    ASSERT_EQ(exportFlat(&source, 0, "tall", 600, 4000, node, "", 0), 1);
    const QJsonObject image = node.value("image").toObject();
    EXPECT_FALSE(image.value("multilevel").toBool());
    EXPECT_EQ(image.value("projection").toString(), "shperical");
    const std::string tiles = folder + "/tall_tiles";
    EXPECT_EQ(filesIn(tiles).size(), 9u) << "7 tiles, thumbnail and preview";
    Decoded last, thumb;
    ASSERT_TRUE(decodeJpeg(tiles + "/tall_t_1_7_1.jpg", last));
    // Six full rows of 600 cover 3600 of the 4000 lines, so the seventh tile is 400 high.
    EXPECT_EQ(last.width, 600);
    EXPECT_EQ(last.height, 400);
    uint8_t expected[4];
    // Row 200 of the seventh tile is source row 6 * 600 + 200 = 3800, where the painted red is 255
    // * 3800 / 3999, cut to 242.
    paint(300, 3800, 600, 4000, expected);
    EXPECT_NEAR(last.at(300, 200)[0], expected[2], 3) << "16-bit rows reach the tile by their high bytes";
    ASSERT_TRUE(decodeJpeg(tiles + "/tall_thumb.jpg", thumb));
    EXPECT_EQ(thumb.width, 153);
    EXPECT_EQ(thumb.height, 1024);
}

TEST_F(TiledExport, NamesMadeOfUserText)
{
    // Dotted endings are cut from the stem only; '%' is plain text everywhere.
    struct Case {
        const char* base;
        const char* folderName;
        const char* stem;
    };
    // The folder keeps the complete base name, while files use the stem: "hall.night" gives the
    // folder hall.night_tiles with files starting with hall. The last base would be read as
    // conversions if it ever became part of a printf-style format.
    const Case cases[] = {{"hall.night", "hall.night_tiles", "hall"},
                          {"pano 50%", "pano 50%_tiles", "pano 50%"},
                          {"%n%s%d", "%n%s%d_tiles", "%n%s%d"}};
    auto source = picture(300, 150);
    for (const Case& c : cases) {
        QJsonObject node;
        ASSERT_EQ(exportFlat(source.get(), 1, c.base, 300, 150, node, "p/"), 1) << c.base;
        const std::string stem = c.stem;
        // A 300 x 150 picture fits in one tile, so the folder holds just that tile, the thumbnail
        // and the preview.
        EXPECT_EQ(filesIn(folder + "/" + c.folderName),
                  (std::set<std::string>{stem + "_t_1_1_1.jpg", stem + "_thumb.jpg", stem + "_preview.jpg"}))
            << c.base;
        const QJsonObject image = node.value("image").toObject();
        const std::string prefix = std::string("p/") + c.folderName + "/" + stem;
        // The %y and %x of the viewer must follow the user's text, whose own percent signs stay as
        // typed.
        EXPECT_EQ(image.value("bitmap").toArray().at(0).toObject().value("src").toString().toStdString(),
                  prefix + "_t_1_%y_%x.jpg")
            << c.base;
        EXPECT_EQ(image.value("preview").toObject().value("src").toString().toStdString(), prefix + "_preview.jpg");
    }
}

TEST_F(TiledExport, ClearsOnlyItsOwnFilesFromAnExistingFolder)
{
    const std::string tiles = folder + "/pano_tiles";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(tiles)));
    // Three of these count as the export's own: a flat tile of a level this export does not have,
    // a cube tile with padded numbers, and pano_planet.jpg. The rest must stay: a foreign file, a
    // tile of another stem, and pano_notes.jpg, which shares the stem but matches none of the
    // export's name patterns.
    for (const char* name : {"holiday.jpg", "other_t_1_1_1.jpg", "pano_t_3_9_9.jpg", "pano_t_2f_01_01.jpg",
                             "pano_planet.jpg", "pano_notes.jpg"})
        std::ofstream(tiles + "/" + name) << "old";
    auto source = picture(300, 150);
    QJsonObject node;
    ASSERT_EQ(exportFlat(source.get(), 1, "pano", 300, 150, node), 1);
    // The stale tiles have to go even though nothing overwrites them; otherwise they would mix
    // with the new set.
    EXPECT_EQ(filesIn(tiles), (std::set<std::string>{"holiday.jpg", "other_t_1_1_1.jpg", "pano_notes.jpg",
                                                     "pano_t_1_1_1.jpg", "pano_thumb.jpg", "pano_preview.jpg"}));
}

TEST_F(TiledExport, FailuresTouchNothing)
{
    auto source = picture(300, 150);
    QJsonObject node;
    // Sizes and extents that would divide by zero, a null source.
    struct Case {
        const char* name;
        void* source;
        int w, h, layout;
        double pan;
    };
    // The zero pan is tried for a flat layout and for the cube, as neither may get as far as
    // creating a folder.
    const Case cases[] = {{"pan extent 0", source.get(), 300, 150, 2, 0},
                          {"width 0", source.get(), 0, 150, 2, 360},
                          {"null source", nullptr, 300, 150, 2, 360},
                          {"cube of pan extent 0", source.get(), 300, 150, 1, 0}};
    for (const Case& c : cases) {
        g_tileProgress.clear();
        // Exports into a subfolder that does not exist yet, so that its absence afterwards proves
        // nothing was created. node is shared by all the cases and must never gain an image entry.
        EXPECT_EQ(exportFlat(c.source, 1, "pano", c.w, c.h, node, "", c.layout, c.pan, "/sub"), 0) << c.name;
        EXPECT_FALSE(QDir(QString::fromStdString(folder + "/sub")).exists()) << c.name;
        EXPECT_FALSE(node.contains("image")) << c.name;
        EXPECT_TRUE(g_tileProgress.empty()) << c.name;
    }
    // A tile folder that cannot be made.
    std::ofstream(folder + "/blocker") << "x";
    // The output folder is a plain file here, so no tile folder can be created below it. The sizes
    // are valid, which makes this failure come from the file system and not from planning.
    EXPECT_EQ(exportFlat(source.get(), 1, "pano", 300, 150, node, "", 2, 360, "/blocker"), 0);
    EXPECT_FALSE(node.contains("image"));
}

TEST_F(TiledExport, LocaleAndCurrentFolderStayAsTheyAre)
{
    auto source = picture(1400, 700);
    QJsonObject plain;
    // The reference run happens before the locale changes; the second one must produce the same
    // names and the same description.
    ASSERT_EQ(exportFlat(source.get(), 1, "pano", 1400, 700, plain, "", 2, 360, "/c"), 1);
    const std::set<std::string> plainFiles = filesIn(folder + "/c/pano_tiles");

    // Copied into a string at once, because a later setlocale call may overwrite the buffer it
    // returned.
    const std::string savedLocale = std::setlocale(LC_ALL, nullptr);
    // A null result means the locale was not available and leaves the current one in force, so
    // there is nothing to restore before skipping.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
        GTEST_SKIP() << "de_DE.UTF-8 is not generated";
    }
    const std::string ctypeBefore = std::setlocale(LC_CTYPE, nullptr);
    const QString cwdBefore = QDir::currentPath();
    QJsonObject german;
    const int result = exportFlat(source.get(), 1, "pano", 1400, 700, german, "", 2, 360, "/de");
    const std::string ctypeAfter = std::setlocale(LC_CTYPE, nullptr);
    const QString cwdAfter = QDir::currentPath();
    // Put back before the checks, so their own text handling and later tests run under the
    // original locale.
    std::setlocale(LC_ALL, savedLocale.c_str());

    EXPECT_EQ(result, 1);
    EXPECT_EQ(ctypeAfter, ctypeBefore);
    EXPECT_EQ(cwdAfter, cwdBefore);
    EXPECT_EQ(filesIn(folder + "/de/pano_tiles"), plainFiles);
    // The two runs write to different folders, yet the texts can be equal because a description
    // names only the prefix and the tile folder, not the output path.
    EXPECT_EQ(compact(german), compact(plain));
}

TEST_F(TiledExport, RealPhotoLevelOneReassembles)
{
    VX_REQUIRE_DATA("equirect/examplepano.jpg");
    Decoded photo;
    ASSERT_TRUE(decodeJpeg(dataDir() + "/equirect/examplepano.jpg", photo));
    // Fatal, as the grid of 8 x 4 tiles of 512 pixels below is fixed to this size.
    ASSERT_EQ(photo.width, 4096);
    ASSERT_EQ(photo.height, 2048);
    cbl::PanoImage source(photo.width, photo.height, tPixelType::pixRGBA8);
    for (int y = 0; y < photo.height; ++y) {
        uint8_t* row = source.row<uint8_t>(y);
        for (int x = 0; x < photo.width; ++x) {
            const uint8_t* p = photo.at(x, y);
            // Decoded pixels are R, G, B, while a pixRGBA8 row holds B, G, R, A.
            row[x * 4] = p[2], row[x * 4 + 1] = p[1], row[x * 4 + 2] = p[0], row[x * 4 + 3] = 0;
        }
    }
    QJsonObject node;
    ASSERT_EQ(ttiledImageExport::exportTiledImage(&source, 0, tileWide(folder).c_str(), L"", L"examplepano", node, 4096,
                                                  2048, 0, 0, 90, 360, -90, 90, 1, nullptr, 0, nullptr, nullptr),
              1);
    const QJsonArray bitmap = node.value("image").toObject().value("bitmap").toArray();
    ASSERT_EQ(bitmap.size(), 3);
    EXPECT_EQ(bitmap.at(0).toObject().value("tilesize").toInt(), 512);
    // The three levels have 8 x 4, 4 x 2 and 2 x 1 tiles: 32 + 8 + 2 = 42.
    EXPECT_EQ(cbl::totaltiles, 42u);
    const std::string tiles = folder + "/examplepano_tiles";
    double error = 0;
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 8; ++c) {
            Decoded t;
            const std::string name = "examplepano_t_1_" + std::to_string(r) + "_" + std::to_string(c) + ".jpg";
            ASSERT_TRUE(decodeJpeg(tiles + "/" + name, t)) << name;
            // The loops below read 512 full rows without further checks, so a smaller tile has to
            // stop the test here.
            ASSERT_EQ(t.width, 512);
            ASSERT_EQ(t.height, 512);
            // x counts bytes, three to a pixel, along one packed row. Tile 2_3 is compared with
            // the photo from column 1024, row 512 on.
            for (int y = 0; y < 512; ++y)
                for (int x = 0; x < 512 * 3; ++x)
                    error += std::abs(int(t.at(0, y)[x]) - int(photo.at((c - 1) * 512, (r - 1) * 512 + y)[x]));
        }
    // The mean difference per channel value over all 4096 * 2048 pixels. The photo's decoded
    // pixels are the reference, so just the loss of the tile's own compression counts; a tile in
    // the wrong place would raise the mean far more.
    EXPECT_LE(error / (4096.0 * 2048 * 3), 3.0);
}
