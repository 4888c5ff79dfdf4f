// ICC profiles carried in APP2 chunks of JPEG files, and the conversion they drive.
#include "engine/imaging/buffers/base_image.h"
#include "engine/imaging/formats/bmp_io.h"
#include "engine/imaging/color/color_management.h"
#include "tests/engine/imaging/color/color_test_profiles.h"
#include "jpeg_read_fixtures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstring>
#include <thread>

using cbl::BaseImage;
using cbl::BmpIO;
using cbl::ColorManagement;
using cbl::tPixelType;
using jpegtest::iccChunk;
using jpegtest::Marker;

namespace {

std::wstring profileWide(const QString& s) { return s.toStdWString(); }

// Gives the same bytes for the same size and seed. The i / 251 term breaks the 256-byte period of
// i * 131, so parts joined at the wrong offset show up. The result is no valid ICC profile and
// only suits tests that do not convert with it.
std::vector<unsigned char> profileOf(size_t size, int seed)
{
    std::vector<unsigned char> p(size);
    for (size_t i = 0; i < size; ++i)
        p[i] = static_cast<unsigned char>((i * 131 + size_t(seed) * 7 + i / 251) & 0xFF);
    return p;
}

// The new[] buffer passes to image.profile; nothing here frees it.
void giveProfile(BaseImage& image, const std::vector<unsigned char>& bytes)
{
    image.profile.clear();
    image.profile.data = new unsigned char[bytes.size()];
    image.profile.length = int32_t(bytes.size());
    std::memcpy(image.profile.data, bytes.data(), bytes.size());
}

// Returns a copy. Null data or a length of 0 or less gives an empty vector, so comparing with an
// empty vector asks whether the image has no profile.
std::vector<unsigned char> heldProfile(const BaseImage& image)
{
    if (!image.profile.data || image.profile.length <= 0)
        return {};
    return std::vector<unsigned char>(image.profile.data, image.profile.data + image.profile.length);
}

// Keeps the embedded bytes on the image: conversion is off.
class CmsOff {
public:
    // cmsEnabled is shared by all ColorManagement users, so the old value is put back when the
    // scope ends, also when a failed ASSERT returns early.
    CmsOff() : saved_(ColorManagement::cmsEnabled) { ColorManagement::cmsEnabled = false; }
    ~CmsOff() { ColorManagement::cmsEnabled = saved_; }

private:
    bool saved_;
};

// About 100 KB: more than one marker can carry.
const std::vector<unsigned char>& bigProfile()
{
    // Built on the first call and kept, so the pointers part() takes into it stay valid.
    static const std::vector<unsigned char> p = profileOf(100000, 1);
    return p;
}

// A marker's 16-bit length counts its own 2 bytes: 65535 - 2 - 14 = 65519.
constexpr size_t kFirstPart = 65519; // the most one APP2 marker holds after its 14 header bytes

// Sequence 1 carries the first 65519 bytes, any other number the remaining 34481. count is written
// as given, which lets a case store a false one.
Marker part(int sequence, int count)
{
    const auto& p = bigProfile();
    if (sequence == 1)
        return iccChunk(sequence, count, p.data(), kFirstPart);
    return iccChunk(sequence, count, p.data() + kFirstPart, p.size() - kFirstPart);
}

// markers go into the file in this order. The outcome is all or nothing: the whole of bigProfile()
// or no profile.
struct ChunkCase {
    const char* name;
    std::vector<Marker> markers;
    bool profileExpected;
};

class JpegIccChunks : public ::testing::TestWithParam<ChunkCase> {};

// The read must succeed in every case: an unusable set of chunks costs the profile, not the
// picture.
TEST_P(JpegIccChunks, ReplaceTheImagesProfile)
{
    const ChunkCase& c = GetParam();
    CmsOff off;
    QTemporaryDir dir;
    const QString path = dir.filePath("in.jpg");
    ASSERT_TRUE(jpegtest::writeJpeg(path, 8, 8, {90, 90, 90}, c.markers));
    BaseImage image(8, 8, tPixelType::pixRGBA8);
    giveProfile(image, profileOf(500, 9)); // an older profile must not survive
    // A manager is needed even with conversion off, because without one the reader leaves the
    // image's profile alone.
    ColorManagement manager;
    ASSERT_TRUE(BmpIO::readJPG(&image, profileWide(path).c_str(), &manager));
    EXPECT_EQ(heldProfile(image), c.profileExpected ? bigProfile() : std::vector<unsigned char>());
}

// Shares the APP2 code with ICC chunks but has another identifier, so it must be passed over
// without counting as a chunk.
Marker otherApp2()
{
    Marker m{JPEG_APP0 + 2, {'M', 'P', 'F', 0}};
    m.bytes.resize(200, 1);
    return m;
}

// Chunks are joined by sequence number, so their order in the file does not matter. A number seen
// twice, a missing one, a 0, or counts of 2 and 3 in one file each discard the whole profile, even
// though part 1 may be intact.
INSTANTIATE_TEST_SUITE_P(
    Markers, JpegIccChunks,
    ::testing::Values(ChunkCase{"inOrder", {part(1, 2), part(2, 2)}, true},
                      ChunkCase{"swapped", {part(2, 2), part(1, 2)}, true},
                      ChunkCase{"amongOtherApp2", {otherApp2(), part(2, 2), otherApp2(), part(1, 2)}, true},
                      ChunkCase{"repeated", {part(1, 2), part(1, 2), part(2, 2)}, false},
                      ChunkCase{"missing", {part(2, 2)}, false},
                      ChunkCase{"sequenceZero", {part(1, 2), iccChunk(0, 2, bigProfile().data(), 100)}, false},
                      ChunkCase{"countsDisagree", {part(1, 2), part(2, 3)}, false},
                      ChunkCase{"none", {}, false}),
    [](const ::testing::TestParamInfo<ChunkCase>& info) { return std::string(info.param.name); });

// The file holds a complete profile, yet with a null manager the image must keep its old 500
// bytes.
TEST(JpegIccChunks, WithoutManagerTheProfileIsNotTouched)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("in.jpg");
    ASSERT_TRUE(jpegtest::writeJpeg(path, 8, 8, {90, 90, 90}, {part(1, 2), part(2, 2)}));
    BaseImage image(8, 8, tPixelType::pixRGBA8);
    const std::vector<unsigned char> old = profileOf(500, 9);
    giveProfile(image, old);
    ASSERT_TRUE(BmpIO::readJPG(&image, profileWide(path).c_str(), nullptr));
    EXPECT_EQ(heldProfile(image), old);
}

// Each thread has its own file, manager and counter, and profiles is complete before the first
// thread starts, so no lock is needed. The profiles run from 3000 to 8000 bytes, so one taken from
// another thread's file already differs in length.
TEST(JpegIccChunks, ParallelReadsEachGetTheirOwnProfile)
{
    // Declared before the threads, so the shared flag changes back only after they have been
    // joined.
    CmsOff off;
    QTemporaryDir dir;
    constexpr int kThreads = 6;
    std::vector<std::vector<unsigned char>> profiles;
    for (int t = 0; t < kThreads; ++t) {
        profiles.push_back(profileOf(size_t(3000 + 1000 * t), t));
        const auto& p = profiles.back();
        const size_t half = p.size() / 2;
        // The second chunk is written first, so each read also has to sort its parts.
        ASSERT_TRUE(jpegtest::writeJpeg(dir.filePath(QString("t%1.jpg").arg(t)), 16, 16, {uint8_t(t * 20), 50, 50},
                                        {iccChunk(2, 2, p.data() + half, p.size() - half), iccChunk(1, 2, p.data(), half)}));
    }
    std::vector<int> good(kThreads, 0);
    std::vector<std::thread> threads;
    // t is captured by value because the loop goes on changing it while the threads run.
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            const std::wstring path = profileWide(dir.filePath(QString("t%1.jpg").arg(t)));
            ColorManagement manager;
            for (int round = 0; round < 20; ++round) {
                BaseImage image(16, 16, tPixelType::pixRGBA8);
                // Only counts successes; the expectation is checked after the join, on the main
                // thread.
                if (BmpIO::readJPG(&image, path.c_str(), &manager) && heldProfile(image) == profiles[size_t(t)])
                    ++good[size_t(t)];
            }
        });
    for (auto& th : threads)
        th.join();
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(good[size_t(t)], 20) << "thread " << t;
}

// Reads one colour three ways: tagged without a manager, tagged with one, and untagged with one.
// The first gives the decoded values that the other two are measured against.
TEST(JpegColourManagement, EmbeddedProfileIsAppliedAndReleased)
{
    const bool saved = ColorManagement::cmsEnabled;
    ColorManagement::cmsEnabled = true;
    QTemporaryDir dir;
    const std::vector<uint8_t> wideGamut = colortest::wideGamutBytes();
    // The second chunk takes size - half bytes, so an odd size loses nothing.
    const size_t half = wideGamut.size() / 2;
    const QString tagged = dir.filePath("wide.jpg");
    const QString plain = dir.filePath("plain.jpg");
    const std::vector<unsigned char> rgb = {40, 160, 90};
    ASSERT_TRUE(jpegtest::writeJpeg(tagged, 8, 8, rgb,
                                    {iccChunk(1, 2, wideGamut.data(), half),
                                     iccChunk(2, 2, wideGamut.data() + half, wideGamut.size() - half)}));
    ASSERT_TRUE(jpegtest::writeJpeg(plain, 8, 8, rgb));

    ColorManagement manager;
    manager.setMemoryInputProfile(nullptr, 0); // sRGB working space
    BaseImage raw(8, 8, tPixelType::pixRGBA8);
    ASSERT_TRUE(BmpIO::readJPG(&raw, profileWide(tagged).c_str(), nullptr));
    BaseImage converted(8, 8, tPixelType::pixRGBA8);
    ASSERT_TRUE(BmpIO::readJPG(&converted, profileWide(tagged).c_str(), &manager));
    BaseImage untagged(8, 8, tPixelType::pixRGBA8);
    ASSERT_TRUE(BmpIO::readJPG(&untagged, profileWide(plain).c_str(), &manager));
    ColorManagement::cmsEnabled = saved;

    // Once the pixels are converted the profile no longer describes them, so it must be gone from
    // the image.
    EXPECT_EQ(converted.profile.length, 0);
    EXPECT_EQ(converted.profile.data, nullptr);
    // Wide-gamut green is outside sRGB: red and blue fall, green rises.
    const unsigned char* r = raw.rows[4] + 16;
    const unsigned char* c = converted.rows[4] + 16;
    const unsigned char* u = untagged.rows[4] + 16;
    // A sum above 20 is well beyond JPEG rounding, so only a real conversion reaches it.
    EXPECT_GT(std::abs(int(c[1]) - int(r[1])) + std::abs(int(c[2]) - int(r[2])), 20);
    // Untagged files are taken as sRGB, the working space: unchanged.
    EXPECT_EQ(std::memcmp(u, r, 4), 0);
}

} // namespace
