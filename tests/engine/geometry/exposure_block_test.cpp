/*
 * Checks how the exposure record of an image is read from and written to a project stream, across
 * several format versions. Older layouts are assembled byte by byte: head() writes the common
 * start, a test appends the tail its version has, and read() parses the result into a
 * tImageProjection. Nothing in the stream names a field, so order and width of every value must
 * match the reader. The last two tests cover the writer, and input that is absent or cut short.
 */
#include "engine/geometry/exposure_block.h"
#include "engine/geometry/image_projection.h"
#include "engine/geometry/exposure_correction.h"
#include <gtest/gtest.h>
#include <cstring>
#include <sstream>
#include <string>

using namespace cbl;
using VXRegistration::ExposureCorrection;

namespace {

// Builds a block the way files of a given version store it.
class BlockBuilder {
public:
    // Appends the bytes of v without padding. The type sets the width: put(1.0) adds 8 bytes and
    // put<int32_t>(5) adds 4, so integers are given their type explicitly.
    template <typename T>
    BlockBuilder& put(T v)
    {
        char b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));
        bytes.append(b, sizeof(T));
        return *this;
    }
    std::string bytes;
};

// Flag, vignetting on, E, k1..k3, then the response values given.
BlockBuilder head(double gain, std::initializer_list<double> response)
{
    BlockBuilder b;
    // 37 bytes come before the response values: 4 for the flag, 1 for vignetting, 8 for the gain
    // and 24 for the three coefficients.
    b.put<int32_t>(1).put<uint8_t>(1).put(gain).put(0.2).put(0.3).put(0.4);
    for (double p : response)
        b.put(p);
    return b;
}

void read(tImageProjection& p, const std::string& bytes, int version, bool expectGood = true)
{
    std::istringstream in(bytes);
    p.readExposureParams(&in, version);
    // The stream stays good only if the reader asks for no more bytes than the block has. Bytes
    // left over aren't noticed here.
    if (expectGood) {
        EXPECT_TRUE(in.good());
    }
}

} // namespace

TEST(ExposureBlock, Version38HasFourResponseValuesAndFoldsTheGain)
{
    BlockBuilder b = head(2.0, {1, 2, 3, 4});
    // The tail holds image exposure, fit weight, panorama exposure, black level and white level.
    // This version has no white balance, so those factors must come out as 1.
    b.put(1.0).put(0.5).put(3.0).put<int32_t>(5).put<int32_t>(250);
    tImageProjection p;
    read(p, b.bytes, 38);
    const ExposureCorrection& e = *p.exposure;
    EXPECT_TRUE(e.vignettingOn);
    EXPECT_EQ(e.vig1, 0.2);
    EXPECT_EQ(e.vig3, 0.4);
    EXPECT_EQ(e.emor[3], 4.0);
    // The fifth response value isn't stored in this version and becomes 0.
    EXPECT_EQ(e.emor[4], 0.0);
    // The gain is blended by its weight and multiplied into the exposure. Gain and weight then
    // become 1, so that the gain isn't applied a second time.
    EXPECT_EQ(e.imageExposure, 1.5); // (2 * 0.5 + 0.5) * 1
    EXPECT_EQ(e.fitWeight, 1.0);
    EXPECT_EQ(e.gain, 1.0);
    EXPECT_EQ(e.panoExposure, 3.0);
    EXPECT_EQ(e.blackLevel, 5);
    EXPECT_EQ(e.whiteLevel, 250);
    EXPECT_EQ(e.fitWB[0], 1.0);
    EXPECT_EQ(e.panoWB[0], 1.0);
}

TEST(ExposureBlock, Version39ReadsFittedWhiteBalance)
{
    for (double red : {0.9, 0.0}) {
        BlockBuilder b = head(2.0, {1, 2, 3, 4, 5});
        b.put(1.0).put(1.0).put(1.0).put<int32_t>(0).put<int32_t>(255);
        b.put(red).put(1.05).put(1.1);
        tImageProjection p;
        read(p, b.bytes, 39);
        const ExposureCorrection& e = *p.exposure;
        EXPECT_EQ(e.emor[4], 5.0);
        if (red == 0.0) { // a zero red means no fitted balance was stored
            EXPECT_EQ(e.fitWB[0], 1.0);
            EXPECT_EQ(e.fitWB[1], 1.0);
            EXPECT_EQ(e.fitWB[2], 1.0);
        } else {
            EXPECT_EQ(e.fitWB[0], 0.9);
            EXPECT_EQ(e.fitWB[2], 1.1);
        }
        // The panorama balance isn't part of this version and stays neutral.
        EXPECT_EQ(e.panoWB[0], 1.0);
    }
}

TEST(ExposureBlock, Version41FoldsGainIntoBrightness)
{
    BlockBuilder b = head(2.0, {1, 2, 3, 4, 5});
    b.put(1.0).put(0.5).put(1.0).put<int32_t>(0).put<int32_t>(255);
    // Three triples of red, green and blue: fitted, panorama and image balance.
    for (double v : {1.0, 1.0, 1.0, 1.2, 1.0, 0.8, 2.0, 1.0, 0.5})
        b.put(v);
    // 37 bytes of head, 40 of response, 24 for three doubles, 8 for two levels and 72 for the
    // balances make 181.
    ASSERT_EQ(b.bytes.size(), 181u);
    tImageProjection p;
    read(p, b.bytes, 41);
    const ExposureCorrection& e = *p.exposure;
    EXPECT_EQ(e.imageExposure, 1.5);
    EXPECT_EQ(e.fitWeight, 1.0);
    EXPECT_EQ(e.gain, 1.0);
    EXPECT_EQ(e.panoWB[0], 1.2);
    EXPECT_EQ(e.imageWB[2], 0.5);
    // Not among the stored values, so it has to be worked out after reading.
    EXPECT_DOUBLE_EQ(e.totalGain, 1.5);
}

TEST(ExposureBlock, CurrentVersionRoundTripsExactly)
{
    tImageProjection p;
    ExposureCorrection& e = *p.exposure;
    e.vignettingOn = true;
    // Neither the gain nor the weight below is 1, so folding would show: it would turn the
    // exposure of 0.7 into about 0.798. The current version must keep the three values apart.
    e.gain = 1.234;
    e.vig1 = -0.1;
    e.vig2 = 0.02;
    e.vig3 = -0.003;
    const double emor[5] = {3.1, -0.5, 0.2, 0.01, -0.02};
    std::memcpy(e.emor, emor, sizeof emor);
    e.imageExposure = 0.7;
    e.fitWeight = 0.6;
    e.panoExposure = 1.8;
    e.blackLevel = 12;
    e.whiteLevel = 240;
    for (int i = 0; i < 3; ++i) {
        e.fitWB[i] = 0.9 + 0.1 * i;
        e.panoWB[i] = 1.1 + 0.1 * i;
        e.imageWB[i] = 1.3 + 0.1 * i;
    }
    std::ostringstream out;
    p.writeExposureParams(&out);
    const std::string bytes = out.str();
    ASSERT_EQ(bytes.size(), 181u);
    int32_t flag;
    std::memcpy(&flag, bytes.data(), 4);
    EXPECT_EQ(flag, 1);
    double gain;
    // Copied with memcpy because the bytes of a string needn't be aligned for a double.
    std::memcpy(&gain, bytes.data() + offsetof(_ExposureBlock, gain), 8);
    EXPECT_EQ(gain, 1.234);

    tImageProjection q;
    read(q, bytes, kCurrentProjectVersion);
    std::ostringstream again;
    q.writeExposureParams(&again);
    // Comparing the bytes covers every stored field, including those not checked one by one below.
    EXPECT_EQ(again.str(), bytes);
    EXPECT_EQ(q.exposure->gain, 1.234);
    EXPECT_EQ(q.exposure->fitWeight, 0.6);
    EXPECT_EQ(q.exposure->imageWB[2], 1.5);
}

TEST(ExposureBlock, AbsentOrBrokenBlocksLeaveDefaults)
{
    const auto expectDefaults = [](const ExposureCorrection& e) {
        EXPECT_EQ(e.gain, 1.0);
        EXPECT_FALSE(e.vignettingOn);
        EXPECT_EQ(e.emor[0], 3.55);
        EXPECT_EQ(e.blackLevel, 0);
        EXPECT_EQ(e.whiteLevel, 255);
        EXPECT_EQ(e.panoWB[1], 1.0);
    };

    tImageProjection p;
    // Values other than the defaults, so that a flag of 0 has to reset the record and not merely
    // leave it alone.
    p.exposure->gain = 3;
    p.exposure->blackLevel = 40;
    read(p, BlockBuilder().put<int32_t>(0).bytes, 46);
    ASSERT_NE(p.exposure, nullptr);
    expectDefaults(*p.exposure);

    {   // empty stream, and no stream at all
        std::istringstream empty;
        p.readExposureParams(&empty, 46);
        expectDefaults(*p.exposure);
        p.readExposureParams(nullptr, 46);
        ASSERT_NE(p.exposure, nullptr);
        expectDefaults(*p.exposure);
    }

    // Truncated inside the response values: what was read is kept, the rest stays default,
    // and the failed stream is left for the project reader to see.
    BlockBuilder b = head(2.5, {1, 2});
    // Three bytes of the third response value, which needs eight, so the read breaks off inside
    // emor[2] and that element must keep its default of 0.17.
    b.bytes.append("\x01\x02\x03", 3);
    std::istringstream in(b.bytes);
    p.readExposureParams(&in, 46);
    EXPECT_TRUE(in.fail());
    const ExposureCorrection& e = *p.exposure;
    EXPECT_EQ(e.gain, 2.5);
    EXPECT_EQ(e.emor[1], 2.0);
    EXPECT_EQ(e.emor[2], 0.17);
    EXPECT_EQ(e.imageExposure, 1.0);
    EXPECT_EQ(e.whiteLevel, 255);

    // A record without exposure correction writes the flag alone.
    tImageProjection none;
    // The projection owns this object. The pointer is cleared after the delete so that it isn't
    // left dangling for the writer or the destructor.
    delete none.exposure;
    none.exposure = nullptr;
    std::ostringstream out;
    none.writeExposureParams(&out);
    // The length is given explicitly because a literal of zero bytes would end at the first one.
    EXPECT_EQ(out.str(), std::string(4, '\0'));
}
