/*
 * Builds projects from real PNG files in a temporary folder, writes them and reads them back.
 * SetUp() replaces the settings, the format list, the thread pool state and the swap folder of the
 * whole process, and TearDown() undoes this, so the helpers are meant to run between the two. A
 * case usually takes a project from multiRow(), passes it to save() and gives the path to load().
 * The load goes through loadBytes(), where the file header selects the reader; a case can also
 * change the bytes first and call loadBytes() itself.
 */
#pragma once
// Saving and loading projects in tests: small PNG pictures loaded through the program's own
// format plug-ins, a multi-row project of every content level built from them, and the
// reader run on bytes in memory.
#include "engine/document/editing/img_history.h"
#include "engine/document/global_config.h"
#include "engine/document/layers/hotspots.h"
#include "engine/document/layers/layer_images.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/document/projectfile/project_file.h"
#include "engine/features/image_match.h"
#include "engine/geometry/image_distortion.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "tests/support/recording_host.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace vxtest {

// The static is filled by the first call, and later calls share the same object, so callers must
// not delete it.
inline ImageFormats* programFormats()
{
    // Kept loaded until the process ends, as the program keeps its plug-ins.
    static ImageFormats* host = [] {
        auto* formats = new ImageFormats;
        const std::string bin = VX_BIN_DIR;
        // The plug-in is taken from the build's io folder, so it has to be built before these
        // tests run.
        formats->formatCount = formats->AddFormat(0, std::wstring(bin.begin(), bin.end()) + L"/io/stdformats.fmx");
        formats->lookupRememberedIds();
        return formats;
    }();
    return host;
}

// Offset of the thumbnail section in a version-46 file of either body.
constexpr size_t kMultiRowThumbAt = 16 + 256 + 135 + 8 + 36 + 112 + 12 + 124;
// The sum is 575, and the multi-row body has 124 bytes more in front, which gives 699. If a
// section ahead of the thumbnail changes its size, both constants must follow.
constexpr size_t kSingleRowThumbAt = 16 + 256 + 135 + 8 + 36 + 112 + 12;

// The file without its thumbnail's bytes (the length field stays, set to 0).
inline std::string withoutThumbnail(const std::string& bytes, size_t at)
{
    if (bytes.size() < at + 4)
        return bytes;
    int32_t length;
    std::memcpy(&length, bytes.data() + at, 4);
    // The sign is tested before the cast, as a negative length would turn into a huge size_t.
    // Bytes that do not fit are returned unchanged.
    if (length < 0 || at + 4 + static_cast<size_t>(length) > bytes.size())
        return bytes;
    // With a length of 100 at offset 575, the first 575 bytes stay, four zero bytes follow, and
    // copying goes on at 575 + 4 + 100 = 679.
    std::string out = bytes.substr(0, at) + std::string(4, '\0');
    return out + bytes.substr(at + 4 + static_cast<size_t>(length));
}

inline std::string fileBytes(const std::wstring& path)
{
    std::string bytes;
    cbl::ProjectFile::readWholeFile(path, bytes);
    return bytes;
}

// The current folder for one scope, as the shell sets it around a load.
class CurrentFolder {
public:
    // The old folder is stored before the body changes it, and the destructor goes back to it
    // however the scope is left.
    explicit CurrentFolder(const std::wstring& folder) : saved_(QDir::currentPath())
    {
        QDir::setCurrent(QString::fromStdWString(folder));
    }
    ~CurrentFolder() { QDir::setCurrent(saved_); }

private:
    QString saved_;
};

// Runs the reader the header chooses on a file's bytes.
inline int loadBytes(const std::string& bytes, const std::wstring& path, cbl::PanoramaProject& project, int& level,
                     wchar_t* missing = nullptr, size_t capacity = 0, const wchar_t* folder = nullptr)
{
    std::istringstream stream(bytes);
    cbl::ProjectReader in(stream, bytes.size());
    cbl::pano_header header;
    // The header is read first from the same reader, which leaves the reader at the start of the
    // body. If that fails, no body is tried.
    if (!header.read(in))
        return cbl::ProjectFile::loadRefused;
    // Bit 0x08 of flagsB marks a multi-row body; without it the single-row reader runs.
    if (header.flagsB & 0x08)
        return cbl::ProjectFile::loadMultiRow(in, path, header, &project, level, missing, capacity, folder);
    return cbl::ProjectFile::loadSingleRow(in, header, &project, level, missing, capacity, folder);
}

class ProjectLoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // File names are appended directly, so the slash has to be part of the folder.
        folder = dir.path().toStdWString() + L"/";
        savedConfig_ = cbl::globalConfig;
        savedReg_ = GlobalRegConfig;
        InitRegistrationConfig(&GlobalRegConfig, 0);
        cbl::globalConfig.setDefaults();
        // A borrowed pointer to the previous format list; it is put back later, not deleted.
        savedFormats_ = ::Formats;
        ::Formats = programFormats();
        cbl::ThreadPool::pool.start(2);
        ASSERT_TRUE(QDir().mkpath(dir.path() + "/swap"));
        // A set size of 1 << 30 = 1073741824 keeps the cases from depending on the machine's own
        // memory.
        cbl::VXRenderer::DiskStreamImgManager::setMemorySizeOverride(1ull << 30);
        // The swap folder lies inside the temporary one and must exist by now, which is why
        // mkpath() comes first.
        cbl::VXRenderer::DiskStreamImgManager::initialize(folder + L"swap/");
    }
    void TearDown() override
    {
        // Takes down in roughly the reverse order of SetUp(). The image manager leaves the swap
        // folder here, before the destructor of dir removes it.
        cbl::VXRenderer::DiskStreamImgManager::initialize(L"");
        cbl::VXRenderer::DiskStreamImgManager::setMemorySizeOverride(0);
        cbl::ThreadPool::pool.stop();
        ::Formats = savedFormats_;
        cbl::globalConfig = savedConfig_;
        GlobalRegConfig = savedReg_;
    }

    // A w x h picture of a gradient that differs per seed.
    std::wstring picture(const std::wstring& name, int w = 16, int h = 16, int seed = 0)
    {
        // The & 255 wraps each channel: red at x = 15 with seed 2 is 195 + 100 = 295, stored as
        // 39. PNG is lossless, so these values can be expected again after a load.
        QImage image(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image.setPixel(x, y,
                               qRgb((x * 13 + seed * 50) & 255, (y * 11 + seed * 30) & 255, (x * y + seed) & 255));
        const std::wstring path = folder + name;
        EXPECT_TRUE(image.save(QString::fromStdWString(path), "PNG"));
        return path;
    }

    std::wstring save(cbl::PanoramaProject& p, const std::wstring& name = L"p.vxp")
    {
        const std::wstring path = folder + name;
        EXPECT_TRUE(cbl::ProjectFile::saveProject(path, &p));
        return path;
    }

    int load(const std::wstring& path, cbl::PanoramaProject& p, int& level, wchar_t* missing = nullptr,
             size_t capacity = 0, const wchar_t* alternative = nullptr)
    {
        // Lasts until the return, so the reader runs with the temporary folder as the current one.
        const CurrentFolder here(folder);
        return loadBytes(fileBytes(path), path, p, level, missing, capacity, alternative);
    }

    // A multi-row project of two 16 x 16 pictures holding what each content level stores.
    std::unique_ptr<cbl::PanoramaProject> multiRow(int level)
    {
        using namespace cbl;
        // The levels build on each other: level 2 also holds what level 1 adds, and level 3 holds
        // everything. Kind 2 gives a multi-row document, on which the cast below relies.
        auto p = std::make_unique<PanoramaProject>(L"p", 1, 2);
        auto* doc = static_cast<PanoramaMultiRow*>(p->document);
        std::vector<std::wstring> files = {picture(L"a.png", 16, 16, 1), picture(L"b.png", 16, 16, 2)};
        EXPECT_TRUE(doc->loadImages(files, false, nullptr, -1, true));
        _panoconfig& c = p->options.panoConfig;
        c.interpolation = 3;
        c.fillGaps = 1;
        c.backgroundColor = 0x102030;
        c.renderScale = 0.5;
        c.detection = -1;
        p->options.lensKind = 1;
        p->options.panoConfig.lensKind = 128;
        p->options.panoConfig.distortionValue = -37;
        p->metadata.location.block.latitude = 47.25;
        InputImage* a = doc->images[0];
        InputImage* b = doc->images[1];
        // The mask has the size of the picture, with just the diagonal set: 16 of its 256 bits.
        a->mask.bitmap = new BinaryImage(16, 16);
        for (int k = 0; k < 16; ++k)
            a->mask.bitmap->setBit(k, k);
        if (level >= 1) {
            c.parametersValid = true;
            c.focalLength = 17.5;
            c.focalMode = 2;
            a->projection.centreX = 8.0;
            a->projection.radius = 7.5;
            // The blob carries its own size, 12, in its first four bytes. The () clears the rest,
            // and the mark in byte 11, the last one, shows whether the blob was kept to its end.
            const int32_t blob = 12;
            p->options.viewerConfig = new uint8_t[blob]();
            std::memcpy(p->options.viewerConfig, &blob, 4);
            p->options.viewerConfig[11] = 0x42;
        }
        if (level >= 2) {
            p->status.stitchState = 10;
            a->projection.hFov = 50.0;
            a->projection.yaw = 10.0;
            a->projection.pitch = 5.0;
            b->projection.hFov = 50.0;
            b->projection.yaw = 40.0;
            b->projection.roll = 359.5;
            a->setLens(0.01, -0.02, 0.003, 0.0, {0.1, 0.2}, {0.3, 0.4}, VXRegistration::lensRectilinear, false);
            a->projection.viewpointX = 0.25;
            // 0x1df has the lowest nine bits set except 0x20, so a lost or added flag shows.
            b->optimizeFlags = 0x1df;
            b->lensGroup = 1;
            VXRegistration::ImageDistortion lens1, lens2;
            lens2.lensType = VXRegistration::lensCircularFisheye;
            lens1.a = 0.5;
            auto* pair = new VXMatching::MatchingImgPair(doc->images, 0, 1, {16, 16}, {16, 16}, 2.0, 3.0, 0, &lens1,
                                                         &lens2, false);
            for (int k = 0; k < 3; ++k)
                pair->addInlier(k + 1, k + 2, k + 3, k + 4.5, true, false);
            // Gives the middle of the three inliers a weight of its own, so mixing up their order
            // shows.
            pair->inliers[1].weight = 0.75;
            pair->numOverlap = 9;
            pair->maxInliers = 4;
            doc->imageMatch->pairs.push_back(pair);
            // The reverse of the order in doc->images, so a stored order can be told from the
            // default one.
            doc->connectedImages = {b, a};
            p->options.exposureValues[0] = 1.125;
            p->options.exposureMatchAmount = 0.5;
            p->options.horizonSwitch = true;
            _LayerImage layer;
            layer.fileName = picture(L"layer.png", 8, 8, 3);
            layer.image = LayerImages::loadLayerImage(layer.fileName.c_str());
            layer.x = 0.25;
            doc->layerImages->list.push_back(layer);
            // As an aligned document has them: sets built, exposure tables from the options.
            doc->imageMatch->createSets();
            doc->UpdateImgLUTs();
        }
        if (level >= 3) {
            auto* hs = new hotSpotv3();
            hs->type = hsPolygon;
            hs->points = new tPolygon();
            for (int k = 0; k < 3; ++k)
                hs->points->append(new tVertex(0.1 * k, 0.2 * k));
            hs->tooltip = "tip";
            doc->hotspots->addHotspot(hs);
            doc->history.addQuarterRotation(90);
            doc->history.addFlip();
            // In the order panMin, panMax, tiltMin, tiltMax: 60 degrees wide and 45 high, set
            // before the stitch and the rendering start.
            doc->section = {0.0, 60.0, -20.0, 25.0};
            EXPECT_TRUE(doc->startStitch());
            p->status.stitchState = 10;
            EXPECT_TRUE(doc->render());
            EXPECT_TRUE(doc->panoImage);
        }
        return p;
    }

    RecordingHost host;
    // Deletes the folder with all pictures and projects when the fixture object is destroyed,
    // which is after TearDown().
    QTemporaryDir dir;
    std::wstring folder;

private:
    cbl::_CONFIG savedConfig_;
    _REGISTRATION_CONFIG savedReg_;
    ImageFormats* savedFormats_ = nullptr;
};

} // namespace vxtest
