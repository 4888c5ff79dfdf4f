// Loading render images on first use: stream copies built once by whichever worker samples
// first, in-memory pixels reloaded and masked before any sampler sees them, the working size
// kept whatever size the backup has, and failures that leave nothing behind.
#include "render_image_test_support.h"
#include "engine/imaging/buffers/binary_image.h"
#include "engine/imaging/destinations/render_in_byte_array.h"
#include "engine/imaging/formats/bmp_io.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/parallel/compute_parallel.h"
#include "engine/imaging/parallel/multithreading.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/render/render_image_reduction.h"
#include "engine/render/render_path.h"
#include "tests/support/stream_test_env.h"
#include "tests/support/test_data.h"
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <cstring>

using namespace vxtest;
using cbl::pixRGBA8;
using cbl::RenderImage;

namespace {

// Blue follows the column, green the row, and red tells images apart, 81 for image 2. In wide
// images x * 3 passes 255, which does no harm because saved and expected pixels both come from
// this function.
pixRGBA8 pattern(int x, int y, int image) { return opaque<pixRGBA8>(x * 3 + image, y * 5, 40 * image + 1); }

// Stops the pool when the scope ends, also when a failed ASSERT leaves the test early.
struct PoolRun {
    explicit PoolRun(int threads) { cbl::ThreadPool::pool.start(threads); }
    ~PoolRun() { cbl::ThreadPool::pool.stop(); }
};

// Takes and returns locks 1 to 3 of csn in turn; a loader that left one of them held makes
// try_lock fail. Call it when no worker is running, since a lock in normal use would look the
// same.
bool locksFree()
{
    for (int i = 1; i <= 3; ++i) {
        if (!cbl::Multithreading::csn[i].try_lock())
            return false;
        cbl::Multithreading::csn[i].unlock();
    }
    return true;
}

class RenderImageLoading : public StreamImageTest {
protected:
    QTemporaryDir folder;
    // Held by pointer, so the references that released returns stay valid while the vector grows.
    std::vector<std::unique_ptr<cbl::InputImage>> inputs;

    // An input whose working copy (w x h) was saved as a backup of backupW x backupH pixels
    // showing f, then released.
    template <class F> cbl::InputImage& released(int w, int h, int backupW, int backupH, F f)
    {
        // Added before the file name is built, so inputs.size() is already this input's number:
        // the first one writes backup1.bmp, the second backup2.bmp.
        inputs.push_back(std::make_unique<cbl::InputImage>());
        cbl::InputImage& input = *inputs.back();
        cbl::PanoImage backup(backupW, backupH, cbl::tPixelType::pixRGBA8);
        for (int y = 0; y < backupH; ++y)
            for (int x = 0; x < backupW; ++x)
                backup.row<pixRGBA8>(y)[x] = f(x, y);
        const std::wstring path = folder.filePath(QString("backup%1.bmp").arg(inputs.size())).toStdWString();
        // EXPECT and not ASSERT, since ASSERT returns without a value and this function must
        // return a reference.
        EXPECT_TRUE(cbl::BmpIO::saveAsRGBBMP(&backup, path.c_str()));
        input.workImage = new cbl::PanoImage(w, h, cbl::tPixelType::pixRGBA8);
        cbl::PanoImage& working = *input.workImage;
        working.fileInfo.backup.name = path;
        working.fileInfo.backup.fromOriginal = false;
        // The size of the file, which may differ from w x h; a reload then has to convert to the
        // working size.
        working.fileInfo.backup.width = backupW;
        working.fileInfo.backup.height = backupH;
        // Drops the pixels but keeps the size, which the reload needs to know what to produce.
        working.freeMemory();
        return input;
    }

    // Builds no stream copy yet; that happens at the first sample or at an explicit preload, so
    // the input can still be masked after the backup is written.
    static RenderImage streamed(cbl::InputImage& input, bool feather = false, cbl::tInterpolationMode mode = cbl::modeNearest)
    {
        return RenderImage(&input, 1, input.workImage, feather, mode, nullptr, true);
    }

    static void maskLeftHalf(cbl::InputImage& input, int w, int h)
    {
        // The bitmap must have the size of the working copy, not that of the backup; the mask is
        // applied after the reload has reached that size.
        input.mask.bitmap = new cbl::BinaryImage(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w / 2; ++x)
                input.mask.bitmap->setBit(x, y);
    }
};

// Renders every image of the list into its own w x h raster, rows spread over the pool, kind 5
// and replace, output pixel (x, y) sampling source position (x, y) + shift.
std::vector<std::vector<pixRGBA8>> renderEach(std::vector<RenderImage>& images, int w, int h, double shift = 0.0)
{
    // Pre-filled with (1, 2, 3, 4), so a pixel that the renderer skips as masked can be recognised
    // afterwards.
    std::vector<std::vector<pixRGBA8>> out(images.size(), std::vector<pixRGBA8>(size_t(w) * h, px<pixRGBA8>(1, 2, 3, 4)));
    std::vector<cbl::RenderInByteArray> destinations;
    std::vector<cbl::tmapLineInfo> infos(images.size());
    // All destinations are added before the next loop takes their addresses; growing the vector
    // later would leave those pointers dangling.
    for (size_t i = 0; i < images.size(); ++i)
        destinations.emplace_back(w, h, w * 4, reinterpret_cast<unsigned char*>(out[i].data()));
    std::vector<cbl::tLineRenderer> lines;
    for (size_t i = 0; i < images.size(); ++i) {
        infos[i].images = &images;
        infos[i].destination = &destinations[i];
        infos[i].blendMethod = cbl::blendReplace;
        const cbl::RenderPath path(images, &destinations[i], cbl::mapPlain, cbl::stripeKeep, &infos[i]);
        // Each path lives for one pass of the loop, so its renderer for image i is copied out;
        // infos and destinations outlive the rows below.
        lines.push_back(path.lineRenderers[i]);
    }
    // Each row samples all images, so several workers can reach the same unloaded image at the
    // same moment.
    cbl::ComputeParallel::forInterleaved(0, h, 0, [&](int row, void*) {
        // One buffer per row call, so workers do not share coordinates.
        std::vector<cbl::_t2DR> coords(static_cast<size_t>(w));
        for (size_t i = 0; i < images.size(); ++i) {
            for (int x = 0; x < w; ++x)
                coords[size_t(x)] = {x + shift, row + shift, -1.0};
            lines[i](int(i), row, 0, w, coords.data(), &infos[i]);
        }
    }, nullptr);
    return out;
}

TEST_F(RenderImageLoading, WorkersSamplingReleasedImagesLoadEachOnce)
{
    constexpr int kW = 40, kH = 30, kImages = 4;
    std::vector<RenderImage> images;
    for (int i = 0; i < kImages; ++i) {
        cbl::InputImage& input = released(kW, kH, kW, kH, [i](int x, int y) { return pattern(x, y, i); });
        // Only image 1 is masked, which also shows that one image's mask does not leak into the
        // others.
        if (i == 1)
            maskLeftHalf(input, kW, kH);
        images.push_back(streamed(input));
    }
    std::vector<std::vector<pixRGBA8>> out;
    {
        // The inner scope stops the pool before the checks, so no worker still touches the
        // records.
        PoolRun pool(8);
        out = renderEach(images, kW, kH);
    }
    EXPECT_TRUE(locksFree());
    EXPECT_EQ(DiskStreamImgManager::numberOfImages.load(), kImages) << "one copy per image";
    for (int i = 0; i < kImages; ++i) {
        SCOPED_TRACE(i);
        const RenderImage& r = images[size_t(i)];
        ASSERT_NE(r.streamImage.load(), nullptr);
        EXPECT_TRUE(r.ownsStream);
        EXPECT_FALSE(r.streamLoading);
        EXPECT_FALSE(r.loadFailed);
        // Must be the last row, 29, in whatever order the workers finish theirs.
        EXPECT_EQ(r.lastRowUsed, kH - 1);
        // Each row lock taken while sampling has to be given back, or the count stays above 0.
        EXPECT_EQ(lockSum(*r.streamImage.load()), 0);
        EXPECT_FALSE(inputs[size_t(i)]->workImage->hasPixels()) << "reloaded pixels go after the copy";
        EXPECT_EQ(inputs[size_t(i)]->workImage->width, kW);
        int wrong = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const pixRGBA8 got = out[size_t(i)][size_t(y) * kW + x];
                // In image 1 columns 0 to 19 keep the pre-filled (1, 2, 3, 4), because replace
                // writes nothing for masked pixels.
                const bool masked = i == 1 && x < kW / 2;
                const pixRGBA8 want = masked ? px<pixRGBA8>(1, 2, 3, 4) : pattern(x, y, i);
                // Mismatches are counted, so a broken image gives one failure and not up to 1200.
                wrong += got.B != want.B || got.G != want.G || got.R != want.R || got.A != want.A;
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(RenderImageLoading, InMemoryPixelsAreMaskedBeforeAnySamplerSeesThem)
{
    constexpr int kW = 64, kH = 48;
    cbl::InputImage& input = released(kW, kH, kW, kH, [](int x, int y) { return pattern(x, y, 0); });
    maskLeftHalf(input, kW, kH);
    std::atomic<int> leftSamples{0}, rightEmpty{0};
    PoolRun pool(8);
    for (int round = 0; round < 10; ++round) {
        // From the second round on, the pixels loaded in the round before are still there and must
        // go first.
        input.workImage->freeMemory();
        // Binding a record with pixels present is not a load; its copies test once under the lock.
        input.workImage->init();
        const RenderImage prototype(&input, 1, input.workImage, false, cbl::modeNearest, nullptr, false);
        // Freed again after the prototype is bound, so the copies made by the workers find no
        // pixels and have to load.
        input.workImage->freeMemory();
        // Eight jobs for eight workers, so that the bindings overlap as far as possible.
        cbl::ComputeParallel::forInterleaved(0, 8, 8, [&](int, void*) {
            RenderImage mine(prototype); // binds, and so loads, concurrently with the others
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    const pixRGBA8 s = sampleRecord<pixRGBA8>(mine, x, y);
                    // Masked pixels sample with alpha 255. Another value on the left means that a
                    // worker read the image after the reload but before the mask.
                    if (x < kW / 2 && s.A != 255)
                        ++leftSamples;
                    // The reverse case: alpha 255 on the right means that a worker saw pixels not
                    // yet filled, or a mask in the wrong place.
                    if (x >= kW / 2 && s.A == 255)
                        ++rightEmpty;
                }
        }, nullptr);
    }
    EXPECT_EQ(leftSamples.load(), 0);
    EXPECT_EQ(rightEmpty.load(), 0);
    EXPECT_TRUE(locksFree());
}

// Records over one source image (a copied record, an image listed twice) preloaded by workers
// at once, as the blenders preload: each build reloads, masks, copies and frees the one image's
// pixels, so they take turns; every record gets a whole copy.
TEST_F(RenderImageLoading, RecordsOverOneImageBuildTheirCopiesInTurn)
{
    // A large image makes each build take long enough to collide with others, and the rounds
    // repeat the race.
    constexpr int kW = 600, kH = 400, kRecords = 6, kRounds = 8;
    cbl::InputImage& input = released(kW, kH, kW, kH, [](int x, int y) { return pattern(x, y, 3); });
    maskLeftHalf(input, kW, kH);
    PoolRun pool(8);
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        // New records each round, so every round starts without stream copies.
        std::vector<RenderImage> records;
        for (int k = 0; k < kRecords; ++k) {
            records.push_back(streamed(input));
            records.back().releaseSourceAfterCopy = true;
        }
        // One job per record: the records differ, but all six builds work on the pixels of the one
        // working copy.
        cbl::ComputeParallel::forShared(0, kRecords, 0, [&](int k, void*) {
            RenderImage& r = records[size_t(k)];
            r.swapInStreamImage(false, nullptr, r.interpolationMode);
        }, nullptr, {}, -1);
        EXPECT_TRUE(locksFree());
        EXPECT_FALSE(input.workImage->hasPixels()) << "reloaded pixels go after the copies";
        for (int k = 0; k < kRecords; ++k) {
            SCOPED_TRACE(k);
            RenderImage& r = records[size_t(k)];
            ASSERT_NE(r.streamImage.load(), nullptr);
            EXPECT_FALSE(r.loadFailed);
            int wrong = 0;
            // Steps of 7 rows and 5 columns test 58 * 120 = 6960 points instead of all 240000.
            for (int y = 0; y < kH; y += 7)
                for (int x = 0; x < kW; x += 5) {
                    const pixRGBA8 got = sampleRecord<pixRGBA8>(r, x, y);
                    const pixRGBA8 want = pattern(x, y, 3);
                    // On the masked left half only the alpha matters; on the right the colours
                    // must match the pattern.
                    wrong += x < kW / 2 ? got.A != 255 : got.B != want.B || got.G != want.G || got.R != want.R;
                }
            EXPECT_EQ(wrong, 0);
        }
    }
}

TEST_F(RenderImageLoading, ASecondPreloadReturnsAtOnceAndABuiltCopyStays)
{
    cbl::InputImage& input = released(8, 6, 8, 6, [](int x, int y) { return pattern(x, y, 2); });
    RenderImage r = streamed(input);
    // Set by hand to imitate a build in progress without needing a second thread.
    r.streamLoading = true; // another worker is building this record's copy
    r.swapInStreamImage(true, nullptr, cbl::modeBilinear);
    EXPECT_EQ(r.streamImage.load(), nullptr);
    EXPECT_TRUE(r.streamLoading) << "the other worker's mark";
    // The call returned before reloading anything.
    EXPECT_FALSE(input.workImage->hasPixels());

    r.streamLoading = false;
    r.swapInStreamImage(false, nullptr, cbl::modeBilinear);
    cbl::VXRenderer::StreamImage* built = r.streamImage.load();
    ASSERT_NE(built, nullptr);
    // The copy takes the mode passed to the preload, although the record was made with
    // modeNearest.
    EXPECT_EQ(built->mode, cbl::modeBilinear);
    EXPECT_EQ(r.lastRowUsed, -100);
    // A copy exists now, so this call neither builds a new one nor switches the mode.
    r.swapInStreamImage(false, nullptr, cbl::modeNearest);
    EXPECT_EQ(r.streamImage.load(), built);
    EXPECT_EQ(built->mode, cbl::modeBilinear);
    EXPECT_FALSE(r.streamLoading);
    EXPECT_EQ(DiskStreamImgManager::numberOfImages.load(), 1);
}

TEST_F(RenderImageLoading, PixelsInMemoryAreCopiedAsTheyAreAndKept)
{
    // The backup differs in size and pattern from the pixels written next, so an unwanted reload
    // would show.
    cbl::InputImage& input = released(8, 6, 16, 12, [](int x, int y) { return pattern(x, y, 1); });
    // Allocates the pixels without reading the backup.
    input.workImage->init();
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            input.workImage->row<pixRGBA8>(y)[x] = pattern(x, y, 3);
    maskLeftHalf(input, 8, 6);
    RenderImage r = streamed(input);
    r.swapInImgData();
    ASSERT_NE(r.streamImage.load(), nullptr);
    EXPECT_EQ(r.streamImage.load()->width, 8);
    // Only pixels that the load itself brought in are freed afterwards; these were present before
    // and stay.
    EXPECT_TRUE(input.workImage->hasPixels());
    // Pixel (0, 0) is in the masked half. The mask is written into the working copy even though
    // nothing was reloaded.
    EXPECT_EQ(input.workImage->row<pixRGBA8>(0)[0].A, 255) << "masked again";
    // Blue is 5 * 3 + 3 = 18; the pattern in the backup would use image number 1 and not 3.
    EXPECT_EQ(sampleRecord<pixRGBA8>(r, 5, 4).B, pattern(5, 4, 3).B);
}

// What a reloaded backup of another size becomes: always the working size 8 x 6.
TEST_F(RenderImageLoading, ReloadsEndAtTheWorkingSizeAndSampleInPlace)
{
    // Twice the size both ways: the 2 x 2 blocks averaged.
    cbl::InputImage& twice = released(8, 6, 16, 12, [](int x, int y) { return opaque<pixRGBA8>(10 * (x / 2) + (x % 2), 7 * (y / 2), 0); });
    // Wider but less high, and smaller both ways: resampled. Left half dark, right half bright.
    auto halves = [](int w) { return [w](int x, int) { return x < w / 2 ? opaque<pixRGBA8>(20, 20, 20) : opaque<pixRGBA8>(220, 220, 220); }; };
    // 12 x 4 must shrink across and grow down, 4 x 3 must grow both ways. In both files the edge
    // is in the middle, so it has to land between columns 3 and 4 of the result.
    cbl::InputImage& other = released(8, 6, 12, 4, halves(12));
    cbl::InputImage& small = released(8, 6, 4, 3, halves(4));
    for (cbl::InputImage* input : {&twice, &other, &small}) {
        RenderImage r = streamed(*input);
        r.swapInImgData();
        cbl::VXRenderer::StreamImage* s = r.streamImage.load();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->width, 8);
        EXPECT_EQ(s->height, 6);
        EXPECT_FALSE(input->workImage->hasPixels());
        EXPECT_EQ(input->workImage->width, 8);
        if (input == &twice) {
            // (10x + 10x + 1) / 2 rounded: 10x + 1 (x.5 + 0.5); rows 7y exactly.
            EXPECT_EQ(sampleRecord<pixRGBA8>(r, 3, 2).B, 31);
            EXPECT_EQ(sampleRecord<pixRGBA8>(r, 3, 2).G, 14);
        } else {
            // Columns 1 and 6 are away from the edge, and the limits 60 and 180 leave room for
            // some blending of 20 and 220.
            EXPECT_LT(sampleRecord<pixRGBA8>(r, 1, 3).B, 60) << "left stays left";
            EXPECT_GT(sampleRecord<pixRGBA8>(r, 6, 2).B, 180) << "right stays right";
        }
    }
}

TEST_F(RenderImageLoading, FailuresClearTheMarkAndLeaveNothing)
{
    // Each case spoils the input in its own way before a record exists; the outcome must be the
    // same for an exception and for a reload that reports failure.
    struct Case {
        const char* what;
        void (*spoil)(cbl::InputImage&);
    } const cases[] = {
        // Resampling to a width whose rows cannot be allocated throws std::bad_alloc.
        {"no memory", [](cbl::InputImage& in) { in.workImage->setSize(1 << 30, 1); }},
        {"unreadable backup", [](cbl::InputImage& in) { QFile::remove(QString::fromStdWString(in.workImage->fileInfo.backup.name)); }},
        {"no backup", [](cbl::InputImage& in) { in.workImage->fileInfo.backup = cbl::BackupFile(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cbl::InputImage& input = released(8, 6, 8, 6, [](int x, int y) { return pattern(x, y, 0); });
        c.spoil(input);
        RenderImage r = streamed(input);
        // Sampling is what triggers the load here, so the failure happens inside the sampler and
        // must come back as an empty pixel.
        const pixRGBA8 s = sampleRecord<pixRGBA8>(r, 2, 2); // the lazy entry
        EXPECT_EQ(s.A, 255) << "an empty sample";
        EXPECT_TRUE(r.loadFailed);
        // If the mark stayed set, later calls would take the copy for one still being built.
        EXPECT_FALSE(r.streamLoading);
        EXPECT_EQ(r.streamImage.load(), nullptr);
        EXPECT_FALSE(r.ownsStream);
        EXPECT_FALSE(input.workImage->hasPixels()) << "what the reload built is freed";
        EXPECT_EQ(DiskStreamImgManager::numberOfImages.load(), 0) << "nothing registered";
        EXPECT_TRUE(locksFree());
        // A preload after the failure does not try again.
        r.swapInStreamImage(false, nullptr, cbl::modeNearest);
        // The backup is still unusable, so a null copy alone fits both cases; loadFailed, set
        // above, is what lets the preload stop early.
        EXPECT_EQ(r.streamImage.load(), nullptr);
    }

    // In memory: the pixels a failed reload allocated are holes, never old memory.
    cbl::InputImage& input = released(8, 6, 8, 6, [](int x, int y) { return pattern(x, y, 0); });
    QFile::remove(QString::fromStdWString(input.workImage->fileInfo.backup.name));
    // A record that is not streamed loads while it is bound, so the failure is known before any
    // sample is taken.
    const RenderImage r(&input, 1, input.workImage, false, cbl::modeNearest, nullptr, false);
    EXPECT_TRUE(r.loadFailed);
    // The failed load left allocated pixels, and the copy samples these; alpha 255 marks them as
    // holes.
    RenderImage copy(r);
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(sampleRecord<pixRGBA8>(copy, x, 3).A, 255);
}

// The nine views of the synthetic row, released, read again from their JPEGs at 1200 x 800 by
// whichever of 8 workers samples first, reduced to the 600 x 400 working size.
TEST_F(RenderImageLoading, RealViewsAreReadOnceAndSampleAsInMemory)
{
    VX_REQUIRE_DATA("synthetic/row/view00.jpg");
    // Kept loaded until the process ends, as the program keeps its plug-ins.
    static ImageFormats* host = [] {
        auto* formats = new ImageFormats;
        const std::string bin = VX_BIN_DIR;
        formats->formatCount = formats->AddFormat(0, std::wstring(bin.begin(), bin.end()) + L"/io/stdformats.fmx");
        return formats;
    }();
    ASSERT_GT(host->formatCount, 0);
    // The JPEG reads go through this global, so it must stay set until the last lazy load is done.
    Formats = host;
    constexpr int kW = 600, kH = 400, kViews = 9;
    std::vector<std::unique_ptr<cbl::InputImage>> views;
    // Declared before the records, which hold raw pointers to these images, and so destroyed after
    // them.
    std::vector<std::unique_ptr<cbl::tbaseImageData>> references;
    std::vector<RenderImage> lazy, inMemory;
    for (int v = 0; v < kViews; ++v) {
        char name[64];
        std::snprintf(name, sizeof name, "/synthetic/row/view%02d.jpg", v);
        const std::string file = dataDir() + name;
        views.push_back(std::make_unique<cbl::InputImage>());
        cbl::InputImage& input = *views.back();
        input.workImage = new cbl::PanoImage(kW, kH, cbl::tPixelType::pixRGBA8);
        cbl::PanoImage& working = *input.workImage;
        working.fileInfo.fileName = std::wstring(file.begin(), file.end());
        // The file is decoded at 1200 x 800, exactly twice the working size each way, so reducing
        // averages 2 x 2 blocks.
        working.fileInfo.options.width = 1200;
        working.fileInfo.options.height = 800;
        // The pixels come from the image file itself and no separate backup is written.
        working.fileInfo.backup.fromOriginal = true;

        // The in-memory reference: the same file read here and reduced the same way.
        cbl::PanoImage full(1200, 800, cbl::tPixelType::pixRGBA8);
        // The same file settings as the working copy, so both sides decode identical pixels.
        full.fileInfo = working.fileInfo;
        ASSERT_TRUE(full.reload(full.fileInfo.backup, nullptr)) << file;
        references.push_back(std::make_unique<cbl::tbaseImageData>(kW, kH, cbl::tPixelType::pixRGBA8));
        ASSERT_TRUE(cbl::reduceToSize(full, *references.back()));
        // The lazy side must start without pixels, or it would copy those present and read no
        // file.
        working.freeMemory();
        lazy.push_back(streamed(input, false, cbl::modeBilinear));
        // No input image is given, so this record has nothing to reload and samples the reference
        // as it stands.
        inMemory.emplace_back(nullptr, 1, references.back().get(), false, cbl::modeBilinear, nullptr, false);
    }
    std::vector<std::vector<pixRGBA8>> got, want;
    {
        PoolRun pool(8);
        // The shift of 0.25 makes bilinear sampling mix neighbours with weights 0.75 and 0.25, so
        // interpolation is compared as well as the stored pixels.
        got = renderEach(lazy, kW, kH, 0.25);
        want = renderEach(inMemory, kW, kH, 0.25);
    }
    // Reset only after both renders; the workers read the files during the first one.
    Formats = nullptr;
    EXPECT_EQ(DiskStreamImgManager::numberOfImages.load(), kViews);
    for (int v = 0; v < kViews; ++v) {
        SCOPED_TRACE(v);
        EXPECT_FALSE(lazy[size_t(v)].loadFailed);
        EXPECT_FALSE(views[size_t(v)]->workImage->hasPixels());
        // Compares whole rasters byte for byte, four bytes a pixel, so even a rounding difference
        // between the two ways fails.
        EXPECT_EQ(std::memcmp(got[size_t(v)].data(), want[size_t(v)].data(), got[size_t(v)].size() * 4), 0);
    }
    // Not a blank picture: the view has detail.
    int distinct = 0;
    // Two blank rasters would pass the comparison above. Row 200 is in the middle of the view, and
    // more than 150 of its 599 neighbouring pairs must differ in green.
    for (int x = 1; x < kW; ++x)
        distinct += got[0][size_t(200) * kW + x].G != got[0][size_t(200) * kW + x - 1].G;
    EXPECT_GT(distinct, kW / 4);
}

} // namespace
