/*
 * Checks the sinc weight tables and the prefilled lines of empty pixels that the kernels read.
 * Each table is a flat float array cut into kRows rows of one weight per tap, and the loops over
 * kTables find a row by multiplying its index by the tap count. The remaining tests compare the
 * empty lines with literal bit patterns and with the result of setInvalid.
 */
#include "common/pixel_convert.h"
#include "engine/interpolation/kernel_tables.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <cstring>

namespace {

struct Table {
    const char* name;
    const float* data;
    int taps;
};

const Table kTables[] = {
    {"sinc16", cbl::kernelLUTs::sinc16_lut, 4},
    {"sinc36", cbl::kernelLUTs::sinc36_lut, 6},
    {"sinc64", cbl::kernelLUTs::sinc64_lut, 8},
    {"sinc256", cbl::kernelLUTs::sinc256_lut, 16},
};

constexpr int kRows = cbl::kernelLUTs::kRowsPerTable;

TEST(KernelTables, RowZeroWeighsOnlyTheTapAtTheFloor)
{
    for (const Table& t : kTables) {
        SCOPED_TRACE(t.name);
        // The tap at the floor is the last one of the left half: index 1 of 4 taps, index 7 of 16.
        const int lobes = t.taps / 2;
        for (int k = 0; k < t.taps; ++k)
            EXPECT_NEAR(t.data[k], k == lobes - 1 ? 1.0 : 0.0, 1e-6) << "entry " << k;
    }
}

TEST(KernelTables, Sinc16HalfwayRowHasTheRatioMinusOneToNine)
{
    // Row 512 starts at float 2048. Its weights are -1/16 and 9/16, twice each, which add up to 1.
    const float* row = cbl::kernelLUTs::sinc16_lut + 512 * 4;
    const double expected[4] = {-0.0625, 0.5625, 0.5625, -0.0625};
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(row[k], expected[k], 1e-6) << "entry " << k;
}

TEST(KernelTables, RowsSumToOneAndMirror)
{
    for (const Table& t : kTables) {
        SCOPED_TRACE(t.name);
        for (int i = 0; i < kRows; ++i) {
            const float* row = t.data + i * t.taps;
            // Summed in double, so that adding 16 floats brings in no float rounding of its own.
            double sum = 0.0;
            for (int k = 0; k < t.taps; ++k)
                sum += row[k];
            ASSERT_NEAR(sum, 1.0, 1e-6) << "row " << i;
            // Row 0 would have its mirror at row kRows, one past the end of the table.
            if (i == 0)
                continue;
            // A fraction measured from the right is one minus the fraction from the left, so row 1
            // read backwards must equal row kRows - 1.
            const float* mirror = t.data + (kRows - i) * t.taps;
            for (int k = 0; k < t.taps; ++k)
                ASSERT_NEAR(row[k], mirror[t.taps - 1 - k], 1e-6) << "row " << i << " entry " << k;
        }
    }
}

TEST(KernelTables, EmptyLinesHoldTheEmptyPixelOfEachType)
{
    for (const cbl::pixRGBA8& p : cbl::kernelBuffer<cbl::pixRGBA8>::invalidLine) {
        uint32_t word;
        std::memcpy(&word, &p, 4);
        ASSERT_EQ(word, 0xFFFFFFFFu);
    }
    for (const cbl::pixRGBA16& p : cbl::kernelBuffer<cbl::pixRGBA16>::invalidLine) {
        // The AND is 65535 only when all four components are.
        ASSERT_EQ(p.B & p.G & p.R & p.A, 65535);
    }
    for (const cbl::pixRGBAHalf& p : cbl::kernelBuffer<cbl::pixRGBAHalf>::invalidLine) {
        // 0x3C00 is 1.0 as a half float and 0xBC00 is -1.0, the same values as in the float line
        // below.
        ASSERT_EQ(p.B.bits(), 0x3C00);
        ASSERT_EQ(p.G.bits(), 0x3C00);
        ASSERT_EQ(p.R.bits(), 0x3C00);
        ASSERT_EQ(p.A.bits(), 0xBC00);
    }
    for (const cbl::pixRGBAFloat& p : cbl::kernelBuffer<cbl::pixRGBAFloat>::invalidLine) {
        ASSERT_EQ(p.B, 1.0f);
        ASSERT_EQ(p.A, -1.0f);
    }
    EXPECT_EQ(cbl::kernelBuffer<cbl::pixRGBA8>::invalidLine.size(), 256u);
}

// The lines are constants; they must still be exactly what setInvalid makes.
TEST(KernelTables, EmptyLinesMatchSetInvalid)
{
    auto check = [](const auto& line) {
        auto p = line[0];
        cbl::setInvalid(p);
        EXPECT_EQ(std::memcmp(&p, &line[255], sizeof p), 0);
    };
    check(cbl::kernelBuffer<cbl::pixRGBA8>::invalidLine);
    check(cbl::kernelBuffer<cbl::pixRGBA16>::invalidLine);
    check(cbl::kernelBuffer<cbl::pixRGBAHalf>::invalidLine);
    check(cbl::kernelBuffer<cbl::pixRGBAFloat>::invalidLine);
}

} // namespace
