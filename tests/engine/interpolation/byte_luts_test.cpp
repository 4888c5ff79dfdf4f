// The byte arithmetic and bicubic weight tables.
#include "engine/interpolation/byte_luts.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(ByteLUTs, DocumentedEntries)
{
    // The tables are read directly below, so they must be filled first.
    cbl::ByteLUTs::fill();
    struct Case {
        int k, expected;
    };
    // Entries are (k + 127) / 255 in integer division, which rounds to nearest: 127 gives 254 /
    // 255 = 0, 128 gives 1, 382 gives 509 / 255 = 1 and 383 gives 2.
    for (const Case& c : {Case{0, 0}, Case{127, 0}, Case{128, 1}, Case{382, 1}, Case{383, 2},
                          Case{65025, 255}, Case{65535, 1}}) // (65535 + 127) / 255 = 257, low byte 1
        EXPECT_EQ(cbl::ByteLUTs::div255[c.k], c.expected) << c.k;
    EXPECT_EQ(cbl::ByteLUTs::mul[255][255], 65025);
    EXPECT_EQ(cbl::ByteLUTs::mul[3][200], 600);
    EXPECT_EQ(cbl::ByteLUTs::mul[0][255], 0);

    const double* r0 = cbl::ByteLUTs::bicubic[0];
    EXPECT_DOUBLE_EQ(r0[0], 0.0);
    EXPECT_DOUBLE_EQ(r0[1], 1.0);
    EXPECT_DOUBLE_EQ(r0[2], 0.0);
    EXPECT_DOUBLE_EQ(r0[3], 0.0);
    // Rows step through the fraction in 1/512, so row 256 is one half and its weights are
    // symmetric. Row 0 puts all weight on the second tap.
    const double* half = cbl::ByteLUTs::bicubic[256];
    EXPECT_DOUBLE_EQ(half[0], -0.09375);
    EXPECT_DOUBLE_EQ(half[1], 0.59375);
    EXPECT_DOUBLE_EQ(half[2], 0.59375);
    EXPECT_DOUBLE_EQ(half[3], -0.09375);
    // Every row is a partition of unity: flat areas stay flat.
    for (int i = 0; i < 512; ++i) {
        const double* w = cbl::ByteLUTs::bicubic[i];
        EXPECT_NEAR(w[0] + w[1] + w[2] + w[3], 1.0, 1e-12) << i;
    }
}

TEST(ByteLUTs, ConcurrentFillsAllSeeFullTables)
{
    std::vector<std::thread> threads;
    // -1 cannot come from the table, so it would show a thread that stored nothing. Each thread
    // writes only its own element.
    std::vector<int> seen(4, -1);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t, &seen] {
            cbl::ByteLUTs::fill();
            // Read straight after this thread's own fill: the call may not return while another
            // thread is still filling.
            seen[t] = cbl::ByteLUTs::div255[65025];
        });
    for (std::thread& t : threads)
        t.join();
    for (int v : seen)
        EXPECT_EQ(v, 255);
}

} // namespace
