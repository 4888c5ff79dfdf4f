#include "tests/support/stream_test_env.h"
#include <cstring>
#include <vector>

using namespace vxtest;

namespace {

template <typename C>
std::vector<uint8_t> bytesOf(std::initializer_list<C> components)
{
    std::vector<uint8_t> out(components.size() * sizeof(C));
    std::memcpy(out.data(), components.begin(), out.size());
    return out;
}

// Half bit patterns: 1.0 = 0x3C00.
constexpr uint16_t H0 = 0x0000, H1 = 0x3C00;

} // namespace

TEST_F(StreamImageTest, NeverWrittenLinesHoldTheFillValue)
{
    struct Case { tPixelType type; int mode; std::vector<uint8_t> pixel; };
    const std::vector<Case> cases = {
        {tPixelType::pixRGBA8, 0, bytesOf<uint8_t>({0, 0, 0, 0})},
        {tPixelType::pixRGBA8, 1, bytesOf<uint8_t>({255, 255, 255, 0})},
        {tPixelType::pixRGBA8, 2, bytesOf<uint8_t>({0, 0, 0, 255})},
        {tPixelType::pixRGBA8, 3, bytesOf<uint8_t>({255, 255, 255, 255})},
        {tPixelType::pixGray8, 0, bytesOf<uint8_t>({0})},
        {tPixelType::pixGray8, 1, bytesOf<uint8_t>({255})},
        {tPixelType::pixGray8, 2, bytesOf<uint8_t>({0})},
        {tPixelType::pixGray8, 3, bytesOf<uint8_t>({255})},
        {tPixelType::pixRGBA16, 0, bytesOf<uint16_t>({0, 0, 0, 0})},
        {tPixelType::pixRGBA16, 1, bytesOf<uint16_t>({65535, 65535, 65535, 0})},
        {tPixelType::pixRGBA16, 2, bytesOf<uint16_t>({0, 0, 0, 65535})},
        {tPixelType::pixRGBA16, 3, bytesOf<uint16_t>({65535, 65535, 65535, 65535})},
        {tPixelType::pixRGBA15, 0, bytesOf<uint16_t>({0, 0, 0, 0})},
        {tPixelType::pixRGBA15, 1, bytesOf<uint16_t>({32767, 32767, 32767, 0})},
        {tPixelType::pixRGBA15, 2, bytesOf<uint16_t>({0, 0, 0, 0xFFFF})},
        {tPixelType::pixRGBA15, 3, bytesOf<uint16_t>({32767, 32767, 32767, 0xFFFF})},
        {tPixelType::pixRGBAHalf, 0, bytesOf<uint16_t>({H0, H0, H0, H1})},
        {tPixelType::pixRGBAHalf, 1, bytesOf<uint16_t>({H1, H1, H1, H1})},
        {tPixelType::pixRGBAHalf, 2, bytesOf<uint16_t>({H0, H0, H0, H0})},
        {tPixelType::pixRGBAHalf, 3, bytesOf<uint16_t>({H1, H1, H1, H0})},
        {tPixelType::pixRGBAFloat, 0, bytesOf<float>({0.f, 0.f, 0.f, 1.f})},
        {tPixelType::pixRGBAFloat, 1, bytesOf<float>({1.f, 1.f, 1.f, 1.f})},
        {tPixelType::pixRGBAFloat, 2, bytesOf<float>({0.f, 0.f, 0.f, 0.f})},
        {tPixelType::pixRGBAFloat, 3, bytesOf<float>({1.f, 1.f, 1.f, 0.f})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.type) << " mode " << c.mode);
        for (const int width : {1, 5}) {
            auto image = makeImage(width, 3, c.type, c.mode);
            for (int row = 0; row < 3; ++row) {
                const uint8_t* line = image->getLine(row, row != 1);
                ASSERT_NE(line, nullptr);
                for (int x = 0; x < width; ++x)
                    ASSERT_EQ(std::memcmp(line + x * c.pixel.size(), c.pixel.data(), c.pixel.size()), 0) << x;
                image->unlockLine(row);
            }
            EXPECT_EQ(image->lockCountSum(0), 0);
        }
    }
}

TEST_F(StreamImageTest, RowsOutsideTheImageGiveNullAndLockNothing)
{
    auto image = makeImage(4, 3, tPixelType::pixRGBA8, 0);
    for (const int row : {-1, 3, -100000, 1 << 30}) {
        for (const bool readOnly : {true, false}) {
            EXPECT_EQ(image->getLine(row, readOnly), nullptr) << row;
            image->unlockLine(row);
        }
    }
    EXPECT_EQ(image->lockCountSum(0), 0);
    EXPECT_EQ(image->residentBlocks, 0);
    EXPECT_EQ(DiskStreamImgManager::totalCacheMisses, 0);

    // A real get and unlock balance, and unlocking an outside row does not touch them.
    ASSERT_NE(image->getLine(2, true), nullptr);
    ASSERT_NE(image->getLine(2, true), nullptr);
    image->unlockLine(-1);
    image->unlockLine(3);
    EXPECT_EQ(image->lockCountSum(0), 2);
    image->unlockLine(2);
    image->unlockLine(2);
    EXPECT_EQ(image->lockCountSum(0), 0);
}
