// The cube layout of the tiled export: face tiles rendered from the six-colour sphere, their
// orientation, the preview strip, partial panoramas, side images, what the source keeps and a
// real photograph reassembled.
#include "tests/engine/render/tiles/tile_jpeg_support.h"
#include "tests/support/six_colour_sphere.h"
#include "tests/support/stream_test_env.h"
#include "tests/support/test_data.h"
#include "tests/support/test_output.h"
#include "engine/imaging/buffers/image_data.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/render/tiles/cube_faces.h"
#include "engine/render/tiles/tiled_export.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <cmath>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

using cbl::ttiledImageExport;
using namespace vxtest;

namespace {

// The callback is a plain function with no object to write to, so its calls are collected in this
// shared vector. It must be cleared before each export whose reports are checked.
std::vector<std::pair<int, int>> g_progress;
void recordProgress(int done, int total) { g_progress.emplace_back(done, total); }

std::wstring wide(const std::string& s) { return QString::fromStdString(s).toStdWString(); }

// True for a folder as well as for a file.
bool exists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// Largest difference of a decoded pixel from a sphere colour.
int colourDistance(const uint8_t* rgb, const SphereColour& c)
{
    // The worst channel decides: (250, 10, 5) against (255, 0, 0) gives 10, not the sum of 20.
    return std::max({std::abs(rgb[0] - c.r), std::abs(rgb[1] - c.g), std::abs(rgb[2] - c.b)});
}

// Levels per channel that a decoded pixel may be off, since JPEG does not give colours back
// exactly.
constexpr int kJpegTolerance = 24;

// Exports into its own folder with the progress callback replaced. Since panoInterface is shared
// by the whole program, SetUp saves it and TearDown puts it back, so later tests do not report
// into g_progress.
class CubeExport : public StreamImageTest {
protected:
    void SetUp() override
    {
        // The base class goes first, because the output path is built on its folder.
        StreamImageTest::SetUp();
        out = folder + "/out";
        saved = panoInterface;
        panoInterface.setProgress = recordProgress;
        g_progress.clear();
    }
    // Keeps a written file in the test output folder for a person to look at.
    void keep(const std::string& path, const std::string& name) const
    {
        const QString target = QString::fromStdString(testOutputDir() + "/" + name);
        // QFile::copy does not overwrite, so a file left by an earlier run has to go first or the
        // old picture would stay.
        QFile::remove(target);
        QFile::copy(QString::fromStdString(path), target);
    }

    void TearDown() override
    {
        // Undone in reverse order: the interface and the output folder go before the base class
        // takes down its own part.
        panoInterface = saved;
        QDir(QString::fromStdString(out)).removeRecursively();
        StreamImageTest::TearDown();
    }

    std::unique_ptr<StreamImage> sphereStream(int w, int h)
    {
        auto image = makeImage(w, h, tPixelType::pixRGBA8);
        fillSixColourSphere(*image);
        return image;
    }

    // The source is an untyped pointer, so kind has to match it: the tests pass 1 with a
    // StreamImage and 0 with a PanoImage. The result is 1 on success and 0 if a tile could not be
    // written. The description is added to node, and rectW and rectH, when given, point to three
    // sizes each.
    int exportCube(void* source, int kind, const std::string& base, int w, int h, QJsonObject& node,
                   double pan = 360, double tiltMin = -90, double tiltMax = 90, int planet = 0,
                   int* rectW = nullptr, int* rectH = nullptr)
    {
        return ttiledImageExport::exportTiledImage(source, kind, wide(out).c_str(), L"", wide(base).c_str(), node, w,
                                                   h, 0, 1, 92, pan, tiltMin, tiltMax, 1, nullptr, planet, rectW,
                                                   rectH);
    }

    // Rows come before columns and both count from 1: the lower left tile of a 2 x 2 front face is
    // s_tiles/s_t_1f_2_1.jpg. The numbers are not padded, so this fits only levels with few tiles.
    std::string tile(const std::string& base, int level, char face, int r, int c) const
    {
        return out + "/" + base + "_tiles/" + base + "_t_" + std::to_string(level) + face + "_" + std::to_string(r) +
               "_" + std::to_string(c) + ".jpg";
    }

    // The pixel at fractions (u, v) of a level-1 face, from the tile that holds it.
    Decoded faceTile(const std::string& base, char face, int faceSize, int tileSize, double u, double v, int& x,
                     int& y) const
    {
        // The clamp keeps u = 1 on the last pixel. With a face of 651 and tiles of 480, u = 0.99
        // gives pixel 644, which is x = 164 in the second tile.
        const int px = std::min(faceSize - 1, int(u * faceSize)), py = std::min(faceSize - 1, int(v * faceSize));
        Decoded d;
        // ASSERT cannot be used in a function that returns a value, so a failed decode is recorded
        // and the caller still gets d. Callers can check its width before reading pixels.
        EXPECT_TRUE(decodeJpeg(tile(base, 1, face, py / tileSize + 1, px / tileSize + 1), d)) << face;
        x = px % tileSize;
        y = py % tileSize;
        return d;
    }

    // The interface as it was before SetUp changed it.
    PanoInterface saved{};
    std::string out;
};

struct FaceCase {
    char letter;
    int type;
};
// In type order, so type also indexes kSphereFaceColours. The write order of kCubeFaces is a
// different one: f, b, l, r, u, d.
const FaceCase kFaceCases[6] = {{'l', 0}, {'f', 1}, {'r', 2}, {'b', 3}, {'u', 4}, {'d', 5}};

TEST_F(CubeExport, SixColourSphereFacesFromMemoryAndStreamAreTheSame)
{
    auto stream = sphereStream(2048, 1024);
    cbl::PanoImage memory(2048, 1024, tPixelType::pixRGBA8);
    fillSixColourSphere(memory);
    // The export must leave this mode in place, which is checked after both runs.
    memory.mode = cbl::modeBicubicSharper;

    QJsonObject fromStream, fromMemory;
    ASSERT_EQ(exportCube(stream.get(), 1, "s", 2048, 1024, fromStream), 1);
    ASSERT_EQ(exportCube(&memory, 0, "m", 2048, 1024, fromMemory), 1);
    EXPECT_EQ(memory.mode, cbl::modeBicubicSharper);

    const QJsonArray bitmap = fromStream.value("image").toObject().value("bitmap").toArray();
    ASSERT_EQ(bitmap.size(), 2);
    const int faceSize = bitmap.at(0).toObject().value("width").toInt();
    const int tileSize = bitmap.at(0).toObject().value("tilesize").toInt();
    // 651 is 2048 / pi rounded down. At that width the centre of a face has about as many pixels
    // per degree as the panorama, 651 / 2 per radian against 2048 / (2 * pi).
    EXPECT_EQ(faceSize, 651);
    EXPECT_EQ(tileSize, 480);
    // A face of 651 needs two tiles of 480 each way, so four on level 1, and level 2 fits in one.
    EXPECT_EQ(cbl::totaltiles, 6u * (4 + 1));
    ASSERT_FALSE(g_progress.empty());
    EXPECT_EQ(g_progress.back(), std::make_pair(100, 100));

    for (const FaceCase& f : kFaceCases) {
        // A full sphere: every position of every face is written, the same from both sources.
        for (int r = 1; r <= 2; ++r)
            for (int c = 1; c <= 2; ++c) {
                ASSERT_TRUE(exists(tile("s", 1, f.letter, r, c))) << f.letter << r << c;
                EXPECT_EQ(fileBytes(tile("s", 1, f.letter, r, c)), fileBytes(tile("m", 1, f.letter, r, c)))
                    << f.letter << r << c;
            }
        EXPECT_EQ(fileBytes(tile("s", 2, f.letter, 1, 1)), fileBytes(tile("m", 2, f.letter, 1, 1))) << f.letter;
        EXPECT_FALSE(fileBytes(tile("s", 2, f.letter, 1, 1)).empty()) << f.letter;
        int x = 0, y = 0;
        // Slightly above the centre, where the face's own colour is expected.
        const Decoded d = faceTile("s", f.letter, faceSize, tileSize, 0.5, 0.45, x, y);
        ASSERT_GT(d.width, 0);
        EXPECT_LE(colourDistance(d.at(x, y), kSphereFaceColours[f.type]), kJpegTolerance) << f.letter;
        // The centre too, which on the up and down faces looks straight at a pole.
        const Decoded centre = faceTile("s", f.letter, faceSize, tileSize, 0.5, 0.5, x, y);
        EXPECT_LE(colourDistance(centre.at(x, y), kSphereFaceColours[f.type]), kJpegTolerance) << f.letter;
        // Rendered from the sphere everywhere: no white background on a full sphere.
        const Decoded corner = faceTile("s", f.letter, faceSize, tileSize, 0.99, 0.99, x, y);
        // A white pixel sums to 765, so anything under 720 is clearly not background.
        EXPECT_LT(int(corner.at(x, y)[0]) + corner.at(x, y)[1] + corner.at(x, y)[2], 3 * 240) << f.letter;
    }
}

TEST_F(CubeExport, MarkersPinEachFacesTurn)
{
    auto stream = sphereStream(2048, 1024);
    QJsonObject node;
    ASSERT_EQ(exportCube(stream.get(), 1, "s", 2048, 1024, node), 1);
    // A face drawn in the right colour could still be turned or mirrored. Each case therefore
    // looks for a marker at its place and for the plain face colour at the opposite place, where a
    // half turn would put the marker.
    struct Case {
        const char* name;
        char face;
        double u, v;       // where the marker must be
        double uOff, vOff; // the mirrored place, which must show the face's colour
        int type;
        int marker;
    };
    // Front: pan 30, 20 up lies right of and above the centre. Up: pan 0 at 70 up below the
    // centre, pan 90 right of it. Down: pan 0 at 70 down above the centre.
    const double front_u = 0.5 + 0.5 * std::tan(30 * M_PI / 180);
    // At pan 30 the face is 1 / cos(30) times as far away as at its centre, so the same tilt lands
    // higher. That gives v = 0.5 - 0.5 * 0.364 / 0.866, about 0.290, with u about 0.789.
    const double front_v = 0.5 - 0.5 * std::tan(20 * M_PI / 180) / std::cos(30 * M_PI / 180);
    // 70 degrees up or down is 20 from the pole, which puts the marker 0.5 * tan(20), about 0.182
    // of the face, from the centre.
    const double cap = 0.5 * std::tan(20 * M_PI / 180);
    // The up face has two markers a quarter turn apart, because a single one on an axis would not
    // show a mirroring across that axis.
    const Case cases[] = {
        {"front marker", 'f', front_u, front_v, 1 - front_u, 1 - front_v, 1, 0},
        {"up marker at pan 0", 'u', 0.5, 0.5 + cap, 0.5, 0.5 - cap, 4, 1},
        {"up marker at pan 90", 'u', 0.5 + cap, 0.5, 0.5 - cap, 0.5, 4, 2},
        {"down marker at pan 0", 'd', 0.5, 0.5 - cap, 0.5, 0.5 + cap, 5, 3},
    };
    for (const Case& c : cases) {
        int x = 0, y = 0;
        // The face and tile sizes are those a 2048 x 1024 sphere gives in the test above.
        const Decoded at = faceTile("s", c.face, 651, 480, c.u, c.v, x, y);
        ASSERT_GT(at.width, 0) << c.name;
        EXPECT_LE(colourDistance(at.at(x, y), kSphereMarkers[c.marker].colour), kJpegTolerance) << c.name;
        const Decoded off = faceTile("s", c.face, 651, 480, c.uOff, c.vOff, x, y);
        EXPECT_LE(colourDistance(off.at(x, y), kSphereFaceColours[c.type]), kJpegTolerance) << c.name;
    }
}

TEST_F(CubeExport, PreviewStripHoldsTheFacesInTypeOrder)
{
    auto stream = sphereStream(2048, 1024);
    QJsonObject node;
    ASSERT_EQ(exportCube(stream.get(), 1, "s", 2048, 1024, node), 1);
    Decoded strip;
    ASSERT_TRUE(decodeJpeg(out + "/s_tiles/s_preview.jpg", strip));
    ASSERT_EQ(strip.width, 1200);
    ASSERT_EQ(strip.height, 200);
    // Each face takes a square of 200 pixels, so face 2 is read at x = 500 and x = 410. The point
    // near the corner shows that a face fills its square and does not slip into its neighbour's.
    for (int i = 0; i < 6; ++i) {
        EXPECT_LE(colourDistance(strip.at(200 * i + 100, 90), kSphereFaceColours[i]), kJpegTolerance) << i;
        EXPECT_LE(colourDistance(strip.at(200 * i + 10, 10), kSphereFaceColours[i]), kJpegTolerance) << i;
    }
    keep(out + "/s_tiles/s_preview.jpg", "cube_sphere_preview.jpg");
    for (const FaceCase& f : kFaceCases)
        keep(tile("s", 2, f.letter, 1, 1), std::string("cube_sphere_level2_") + f.letter + ".jpg");
    // The path in the description is relative to the output folder.
    EXPECT_EQ(node.value("image").toObject().value("preview").toObject().value("src").toString(),
              "s_tiles/s_preview.jpg");
    Decoded thumb;
    ASSERT_TRUE(decodeJpeg(out + "/s_tiles/s_thumb.jpg", thumb));
    EXPECT_EQ(thumb.width, 1024);
    EXPECT_EQ(thumb.height, 512);
}

// Whether any of a grid of points of a tile lies inside the panorama's extent (degrees).
bool tileTouchesPanorama(int face, double uL, double uR, double vT, double vB, double pan, double tiltTop,
                         double tiltBottom)
{
    // Tests 21 x 21 points, edges included. A hit proves that the tile shows the panorama, but no
    // hit does not prove the opposite, since a thin sliver can fall between the points. So it
    // serves only to check tiles that were not written.
    for (int i = 0; i <= 20; ++i)
        for (int j = 0; j <= 20; ++j) {
            double p = 0, t = 0;
            cbl::cubeFaceAngles(face, uL + (uR - uL) * i / 20, vT + (vB - vT) * j / 20, p, t);
            // cubeFaceAngles gives radians with tilt upward; the extent is in degrees with tilt
            // downward.
            const double panDeg = p * 180 / M_PI, down = -t * 180 / M_PI;
            if (panDeg <= pan && down >= tiltTop && down <= tiltBottom)
                return true;
        }
    return false;
}

TEST_F(CubeExport, PartialPanoramasWriteOnlyTilesThatShowThem)
{
    struct Case {
        const char* name;
        int w, h; // 10 pixels per degree
        double pan, tiltTop, tiltBottom;
        const char* faces; // faces with tiles
        int faceSize, tileSize, levels;
    };
    // The face size follows from the pixels per degree, not from the panorama's width: 1200 / 120
    // is 10 per degree, a full circle of 3600, and 3600 / pi gives 1145. The last case has 1440 /
    // 360 = 4 per degree, which gives 458 and fits in one tile. The letters are in the order of
    // kFaceCases.
    const Case cases[] = {
        {"120 x 60 around the horizon", 1200, 600, 120, -30, 30, "fr", 1145, 573, 2},
        {"100 x 60 around the horizon", 1000, 600, 100, -30, 30, "fr", 1145, 573, 2},
        {"down to 60 below, up to 30 above", 1440, 360, 360, -30, 60, "lfrbd", 458, 480, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // SetUp runs once per test, not per case, so the reports of the case before have to go.
        g_progress.clear();
        auto stream = makeImage(k.w, k.h, tPixelType::pixRGBA8);
        fillSixColourSphere(*stream, k.pan, k.tiltTop, k.tiltBottom);
        QJsonObject node;
        ASSERT_EQ(exportCube(stream.get(), 1, "p", k.w, k.h, node, k.pan, k.tiltTop, k.tiltBottom), 1);
        if (&k == &cases[0]) {
            keep(out + "/p_tiles/p_preview.jpg", "cube_partial_preview.jpg");
            keep(tile("p", 1, 'r', 1, 1), "cube_partial_r_1_1.jpg");
        }
        const QJsonArray bitmap = node.value("image").toObject().value("bitmap").toArray();
        ASSERT_EQ(bitmap.size(), k.levels);
        const QJsonObject level1 = bitmap.at(0).toObject();
        const int faceSize = level1.value("width").toInt();
        const int tileSize = level1.value("tilesize").toInt();
        ASSERT_EQ(faceSize, k.faceSize);
        ASSERT_EQ(tileSize, k.tileSize);
        for (const char* key : {"front", "back", "left", "right", "up", "down"})
            EXPECT_TRUE(level1.contains(key)) << key; // all six, written or not
        // Rounded up, so a partly filled last tile counts: 1145 pixels in tiles of 573 make 2.
        const int perFace = (faceSize + tileSize - 1) / tileSize;
        uint32_t positions = 0;
        for (int i = 0; i < k.levels; ++i) {
            const int fs = bitmap.at(i).toObject().value("width").toInt();
            positions += 6 * uint32_t(((fs + tileSize - 1) / tileSize) * ((fs + tileSize - 1) / tileSize));
        }
        EXPECT_EQ(cbl::totaltiles, positions); // every position, written or not
        ASSERT_FALSE(g_progress.empty());
        EXPECT_EQ(g_progress.back(), std::make_pair(100, 100));

        std::string facesWritten;
        for (const FaceCase& f : kFaceCases) {
            bool any = false;
            for (int r = 1; r <= perFace; ++r)
                for (int c = 1; c <= perFace; ++c) {
                    // The part of the face the tile covers, as fractions. The last tile is cut at
                    // the face's edge: for 1145 and 573 the second column runs from 0.5004 to 1,
                    // not to 1.0009.
                    const double uL = double(c - 1) * tileSize / faceSize;
                    const double uR = std::min(1.0, double(c) * tileSize / faceSize);
                    const double vT = double(r - 1) * tileSize / faceSize;
                    const double vB = std::min(1.0, double(r) * tileSize / faceSize);
                    const std::string name = tile("p", 1, f.letter, r, c);
                    // The face test takes degrees and the tile test radians. A tile is expected
                    // only if both agree, so a face that is not covered has no tiles at all.
                    const bool covered = cbl::cubeFaceCovered(f.type, k.pan, k.tiltTop, k.tiltBottom);
                    const bool wanted = covered && cbl::cubeTileInPanorama(f.type, uL, uR, vT, vB, k.pan * M_PI / 180,
                                                                            k.tiltTop * M_PI / 180,
                                                                            k.tiltBottom * M_PI / 180);
                    EXPECT_EQ(exists(name), wanted) << name;
                    // The expectation above comes from the same functions that cube_faces.h
                    // offers, so a skipped tile is also checked against directions sampled one by
                    // one.
                    if (!exists(name)) {
                        if (covered) {
                            EXPECT_FALSE(tileTouchesPanorama(f.type, uL, uR, vT, vB, k.pan, k.tiltTop, k.tiltBottom))
                                << name;
                        }
                        continue;
                    }
                    any = true;
                    // A written tile shows some of the panorama: not all of it is background.
                    Decoded d;
                    ASSERT_TRUE(decodeJpeg(name, d));
                    bool shows = false;
                    // Every fourth pixel each way is enough, and the search stops at the first
                    // hit. The limit of 40 lies above the JPEG tolerance of 24, so a slightly
                    // uneven white does not count as panorama.
                    for (int y = 0; y < d.height && !shows; y += 4)
                        for (int x = 0; x < d.width && !shows; x += 4)
                            shows = colourDistance(d.at(x, y), {255, 255, 255}) > 40;
                    EXPECT_TRUE(shows) << name;
                }
            if (any)
                facesWritten += f.letter;
        }
        EXPECT_EQ(facesWritten, k.faces);
    }
}

TEST_F(CubeExport, LittlePlanetAndRectilinearViews)
{
    auto stream = sphereStream(2048, 1024);
    // One width and height for each of the three rectilinear files.
    int rectW[3] = {320, 200, 120};
    int rectH[3] = {200, 200, 160};
    struct Case {
        const char* name;
        QJsonObject view;
        int centreFace;           // seen at the centre of every rectilinear view
        int leftFace, rightFace;  // at the middle of the left and right edges; -1: not checked
    };
    // Tilt is downward in a view, so 60 looks at the down face and -60 at the up face. At pan 270,
    // 50 degrees reach from 245 to 295 and stay on the left face, while 120 reach from 210 on the
    // back face to 330 on the front. Pan 500 must be held at 360, the front face; wrapped round it
    // would be 140, on the back face. Without a view all three pictures look at the front.
    const Case cases[] = {
        {"looking 60 down at pan 90", QJsonObject{{"pan", 90}, {"tilt", 60}, {"hfov", 50}}, 5, -1, -1},
        {"looking 60 up at pan 180", QJsonObject{{"pan", 180}, {"tilt", -60}, {"hfov", 50}}, 4, -1, -1},
        {"50 degrees at pan 270", QJsonObject{{"pan", 270}, {"tilt", 0}, {"hfov", 50}}, 0, 0, 0},
        {"120 degrees at pan 270", QJsonObject{{"pan", 270}, {"tilt", 0}, {"hfov", 120}}, 0, 3, 1},
        {"pan above 360 is clamped", QJsonObject{{"pan", 500}, {"tilt", 0}, {"hfov", 30}}, 1, -1, -1},
        {"no view", QJsonObject{}, 1, 1, 1},
    };
    for (const Case& c : cases) {
        // A fresh node for each case, since the export reads the view from it and writes the
        // description into it.
        QJsonObject node;
        if (!c.view.isEmpty())
            node.insert("view", c.view);
        ASSERT_EQ(exportCube(stream.get(), 1, "v", 2048, 1024, node, 360, -90, 90, 512, rectW, rectH), 1) << c.name;
        if (&c == &cases[0]) {
            keep(out + "/v_tiles/v_planet.jpg", "cube_sphere_planet.jpg");
            keep(out + "/v_tiles/v_rect.jpg", "cube_sphere_rect.jpg");
        }
        Decoded planet;
        ASSERT_TRUE(decodeJpeg(out + "/v_tiles/v_planet.jpg", planet));
        EXPECT_EQ(planet.width, 512);
        EXPECT_EQ(planet.height, 512);
        // The little planet looks down, so the nadir and with it the down face's colour is in the
        // middle.
        EXPECT_LE(colourDistance(planet.at(256, 256), kSphereFaceColours[5]), kJpegTolerance) << c.name;
        const char* names[3] = {"v_rect.jpg", "v_rect2.jpg", "v_rect3.jpg"};
        for (int k = 0; k < 3; ++k) {
            Decoded rect;
            ASSERT_TRUE(decodeJpeg(out + "/v_tiles/" + names[k], rect)) << c.name << k;
            EXPECT_EQ(rect.width, rectW[k]);
            EXPECT_EQ(rect.height, rectH[k]);
            EXPECT_LE(colourDistance(rect.at(rect.width / 2, rect.height / 2), kSphereFaceColours[c.centreFace]),
                      kJpegTolerance)
                << c.name << " " << names[k];
            if (c.leftFace < 0)
                continue;
            // Both edges are read two pixels in, at x = 2 and x = width - 3.
            EXPECT_LE(colourDistance(rect.at(2, rect.height / 2), kSphereFaceColours[c.leftFace]), kJpegTolerance)
                << c.name << " " << names[k] << " left edge";
            EXPECT_LE(colourDistance(rect.at(rect.width - 3, rect.height / 2), kSphereFaceColours[c.rightFace]),
                      kJpegTolerance)
                << c.name << " " << names[k] << " right edge";
        }
    }
}

TEST_F(CubeExport, SourceIsLeftAsItWas)
{
    auto stream = sphereStream(1024, 512);
    cbl::PanoImage memory(1024, 512, tPixelType::pixRGBA8);
    fillSixColourSphere(memory);
    memory.mode = cbl::modeSpline36;
    // A byte copy of all rows, 4096 bytes each, to compare with the image after the exports.
    std::vector<uint8_t> before;
    for (int y = 0; y < 512; ++y) {
        const uint8_t* row = cbl::panoImgGetLine(static_cast<cbl::tbaseImageData*>(&memory), y);
        before.insert(before.end(), row, row + 1024 * 4);
    }
    // Counted with the source stream already registered, so any image that an export registers for
    // itself and does not remove again shows up as a difference.
    const size_t registered = DiskStreamImgManager::images.size();
    int rectW[3] = {100, 0, 0}, rectH[3] = {100, 0, 0};
    QJsonObject a, b;
    ASSERT_EQ(exportCube(&memory, 0, "m", 1024, 512, a, 360, -90, 90, 200, rectW, rectH), 1);
    // A level 1 of another size: the source is scaled first.
    ASSERT_EQ(exportCube(stream.get(), 1, "s", 1400, 700, b, 360, -90, 90, 200, rectW, rectH), 1);

    EXPECT_EQ(memory.mode, cbl::modeSpline36);
    std::vector<uint8_t> after;
    for (int y = 0; y < 512; ++y) {
        const uint8_t* row = cbl::panoImgGetLine(static_cast<cbl::tbaseImageData*>(&memory), y);
        after.insert(after.end(), row, row + 1024 * 4);
    }
    EXPECT_TRUE(before == after);
    // A block whose count is not zero would mean that a lock taken during the export was never
    // given back.
    for (int block = 0; block < stream->numBlocks; ++block)
        EXPECT_EQ(stream->lockCountSum(block), 0) << block;
    EXPECT_EQ(DiskStreamImgManager::images.size(), registered);
}

// The viewer asks only for the tiles the description lists: a partial panorama lists, for every
// level and face, exactly the files on disk; a full one lists none and has them all.
TEST_F(CubeExport, DescriptionListsTheTilesOnDisk)
{
    // The strip has about 50 pixels per degree against 10 in the first case, so its faces and
    // their tile counts are much larger. That makes it the case for names with leading zeros.
    const struct {
        const char* name;
        int w, h;
        double pan, tiltTop, tiltBottom;
        bool listed;
    } cases[] = {
        {"120 x 60 around the horizon", 1200, 600, 120, -30, 30, true},
        {"a strip of 47 x 12, mostly above the horizon", 2350, 585, 46.6, -2.8, 8.9, true},
        {"full sphere", 1024, 512, 360, -90, 90, false},
    };
    // Parallel to keys: one index picks both the letter in the file name and the key in the
    // description, so the two must change together.
    const char letters[6] = {'f', 'b', 'l', 'r', 'u', 'd'}; // the order of the face keys
    const char* const keys[6] = {"front", "back", "left", "right", "up", "down"};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        auto stream = makeImage(k.w, k.h, tPixelType::pixRGBA8);
        fillSixColourSphere(*stream, k.pan, k.tiltTop, k.tiltBottom);
        QJsonObject node;
        ASSERT_EQ(exportCube(stream.get(), 1, "w", k.w, k.h, node, k.pan, k.tiltTop, k.tiltBottom), 1);
        const QJsonArray bitmap = node.value("image").toObject().value("bitmap").toArray();
        ASSERT_FALSE(bitmap.isEmpty());
        int listedTiles = 0;
        // Rows and columns get leading zeros from 11 tiles of level 1 on.
        const int m = (bitmap.at(0).toObject().value("width").toInt() + bitmap.at(0).toObject().value("tilesize").toInt() - 1) /
                      bitmap.at(0).toObject().value("tilesize").toInt();
        // The width of the numbers depends on level 1 but holds for every level: with 12 tiles per
        // side there, a level 2 tile is w_t_2f_01_03.jpg, with 3 it is w_t_2f_1_3.jpg.
        const auto paddedTile = [&](int level, char face, int r, int c) {
            char numbers[32];
            std::snprintf(numbers, sizeof numbers, m < 11 ? "_%d_%d.jpg" : "_%02d_%02d.jpg", r, c);
            return out + "/w_tiles/w_t_" + std::to_string(level) + face + numbers;
        };
        for (int i = 0; i < bitmap.size(); ++i) {
            const QJsonObject level = bitmap.at(i).toObject();
            const int fs = level.value("width").toInt(), ts = level.value("tilesize").toInt();
            const int n = (fs + ts - 1) / ts;
            for (int f = 0; f < 6; ++f) {
                const QJsonObject face = level.value(keys[f]).toObject();
                // A face without the key means that every tile is there, which is why the full
                // sphere must not have it.
                EXPECT_EQ(face.contains("tiles"), k.listed) << keys[f];
                const QJsonArray rows = face.value("tiles").toArray();
                for (int r = 1; r <= n; ++r)
                    for (int c = 1; c <= n; ++c) {
                        // The array counts from 0 and the levels in the names from 1.
                        const std::string name = paddedTile(i + 1, letters[f], r, c);
                        const QString row = rows.at(r - 1).toString();
                        // A face without tiles may have an empty list. Reading a row from it gives
                        // an empty string, whose size is not n, so the tile counts as not listed
                        // and no character is read past the end.
                        const bool listed = !k.listed || (row.size() == n && row.at(c - 1) == QLatin1Char('1'));
                        EXPECT_EQ(listed, exists(name)) << name;
                        listedTiles += k.listed && listed;
                    }
                if (k.listed) {
                    // A list is either empty or has one string for every row of tiles.
                    EXPECT_TRUE(rows.isEmpty() || rows.size() == n) << keys[f];
                }
            }
        }
        if (k.listed) {
            // Without this, an export that listed nothing and wrote nothing would pass every
            // comparison above.
            EXPECT_GT(listedTiles, 0);
        }
    }
}

TEST_F(CubeExport, AFailedTileEndsOnlyItsRow)
{
    auto stream = sphereStream(2048, 1024);
    // A folder where the first front tile goes: that tile cannot be written.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(tile("s", 1, 'f', 1, 1))));
    QJsonObject node;
    // The failure is reported in the result, yet the other rows, the other faces and the preview
    // must still be written, as the next checks show.
    EXPECT_EQ(exportCube(stream.get(), 1, "s", 2048, 1024, node), 0);
    // The second tile of the row is not tried once the first has failed.
    EXPECT_FALSE(exists(tile("s", 1, 'f', 1, 2)));
    EXPECT_TRUE(exists(tile("s", 1, 'f', 2, 1)));
    EXPECT_TRUE(exists(tile("s", 1, 'f', 2, 2)));
    EXPECT_TRUE(exists(tile("s", 1, 'b', 1, 1)));
    EXPECT_TRUE(exists(out + "/s_tiles/s_preview.jpg"));
    // The two positions of the failed row are not counted; every other one is, in order.
    ASSERT_EQ(g_progress.size(), size_t(30 - 2 + 1));
    // Of 30 positions 28 are counted, as (0, 30) to (27, 30). With the closing report that makes
    // 29 entries, and the loop leaves that last one out.
    for (size_t i = 0; i + 1 < g_progress.size(); ++i)
        EXPECT_EQ(g_progress[i], std::make_pair(int(i), 30));
    // The description is filled in even though the export reports a failure.
    EXPECT_TRUE(node.contains("image"));
}

TEST_F(CubeExport, RealPhotoFrontFaceReassembles)
{
    VX_REQUIRE_DATA("equirect/examplepano.jpg");
    Decoded photo;
    ASSERT_TRUE(decodeJpeg(dataDir() + "/equirect/examplepano.jpg", photo));
    ASSERT_EQ(photo.width, 4096);
    ASSERT_EQ(photo.height, 2048);
    auto source = makeImage(photo.width, photo.height, tPixelType::pixRGBA8);
    for (int y = 0; y < photo.height; ++y) {
        uint8_t* row = source->getLine(y, false);
        for (int x = 0; x < photo.width; ++x) {
            const uint8_t* p = photo.at(x, y);
            // The decoded photo is in RGB order and the stream image holds blue first, so the
            // first and third bytes change places.
            row[x * 4] = p[2], row[x * 4 + 1] = p[1], row[x * 4 + 2] = p[0], row[x * 4 + 3] = 0;
        }
        // Every line taken with getLine is given back before the next, so no lock is left when the
        // export starts.
        source->unlockLine(y);
    }
    QJsonObject node;
    ASSERT_EQ(exportCube(source.get(), 1, "examplepano", 4096, 2048, node), 1);
    const QJsonArray bitmap = node.value("image").toObject().value("bitmap").toArray();
    ASSERT_EQ(bitmap.size(), 3);
    // 1303 is 4096 / pi rounded down. Each further level is half the one before, rounded up: 652,
    // then 326.
    const int faces[3] = {1303, 652, 326};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bitmap.at(i).toObject().value("width").toInt(), faces[i]);
        EXPECT_EQ(bitmap.at(i).toObject().value("tilesize").toInt(), 480);
    }
    // Faces of 1303, 652 and 326 need 3, 2 and 1 tiles per side, so 9 + 4 + 1 = 14 for each of the
    // six faces.
    EXPECT_EQ(cbl::totaltiles, 84u);

    // The front face from its nine level-1 tiles against the photo sampled along the face's
    // directions (bilinear, wrapping in pan).
    const auto sample = [&](double x, double y, int ch) {
        // Pixel centres lie at halves, so x = 0.5 becomes 0 and reads pixel 0 unmixed.
        x -= 0.5, y -= 0.5;
        // y0 stops at height - 2 because the row below it is read too. Above the first row's
        // centre fy would be negative: y = 0.2 gives -0.3, which is held at 0 and repeats that
        // row.
        const int x0 = int(std::floor(x)), y0 = std::clamp(int(std::floor(y)), 0, photo.height - 2);
        const double fx = x - x0, fy = std::clamp(y - y0, 0.0, 1.0);
        // The front face runs from pan 315 over 0 to 45, across the photo's left and right edge.
        // Column -1 therefore has to read 4095, and 4096 reads 0.
        const auto at = [&](int xx, int yy) {
            return double(photo.at(((xx % photo.width) + photo.width) % photo.width, yy)[ch]);
        };
        return (at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx) * (1 - fy) +
               (at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx) * fy;
    };
    double error = 0;
    long count = 0;
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) {
            Decoded t;
            ASSERT_TRUE(decodeJpeg(tile("examplepano", 1, 'f', r, c), t)) << r << c;
            // The last row and column hold what is left over: 1303 - 960 = 343 pixels.
            ASSERT_EQ(t.width, std::min(480, 1303 - (c - 1) * 480));
            ASSERT_EQ(t.height, std::min(480, 1303 - (r - 1) * 480));
            for (int y = 0; y < t.height; y += 3)
                for (int x = 0; x < t.width; x += 3) {
                    // The centre of a tile pixel as a fraction of the whole face. In the middle
                    // tile x = 171 gives 651.5 / 1303 = 0.5, the centre of the face.
                    const double u = ((c - 1) * 480 + x + 0.5) / 1303, v = ((r - 1) * 480 + y + 0.5) / 1303;
                    double pan = 0, tilt = 0;
                    cbl::cubeFaceAngles(1, u, v, pan, tilt);
                    // Pan 0 is the photo's left edge and tilt, upward here, is a quarter turn at
                    // its top row. The centre of the face, pan 0 and tilt 0, is read at (0, 1024).
                    const double sx = pan / (2 * M_PI) * photo.width, sy = (M_PI / 2 - tilt) / M_PI * photo.height;
                    for (int ch = 0; ch < 3; ++ch)
                        error += std::fabs(t.at(x, y)[ch] - sample(sx, sy, ch));
                    count += 3;
                }
        }
    // The count grows by 3 for each pixel, so this is the mean per channel. A shifted, turned or
    // mirrored face would compare unrelated parts of the photo and raise it.
    EXPECT_LE(error / count, 4.0);
    std::printf("front face against the photo: mean absolute difference %.2f levels\n", error / count);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            keep(tile("examplepano", 1, 'f', r, c), "cube_photo_f_" + std::to_string(r) + "_" + std::to_string(c) + ".jpg");
    keep(out + "/examplepano_tiles/examplepano_preview.jpg", "cube_photo_preview.jpg");
}

} // namespace
