#include "common/palloc.h"
#include <gtest/gtest.h>
#include <cstring>

using namespace cbl;

TEST(Palloc, ZeroBytesGiveNullAndNullIsReleasedQuietly)
{
    EXPECT_EQ(palloc(0), nullptr);
    EXPECT_EQ(palloc(-1), nullptr) << "a negative size is no 4 GiB request";
    EXPECT_EQ(prealloc(palloc(16), -1), nullptr);
    EXPECT_EQ(prealloc(nullptr, 0), nullptr);
    pfree(nullptr);
}

TEST(Palloc, BlocksAreWritableToTheirFullSize)
{
    unsigned char* block = palloc(64);
    ASSERT_NE(block, nullptr);
    std::memset(block, 0xAB, 64);
    EXPECT_EQ(block[63], 0xAB);

    // The old block is released and a new one of the new size handed out.
    block = prealloc(block, 4096);
    ASSERT_NE(block, nullptr);
    std::memset(block, 0, 4096);
    EXPECT_EQ(block[4095], 0);

    // A release to size 0 frees the block and hands out nothing.
    EXPECT_EQ(prealloc(block, 0), nullptr);
}
