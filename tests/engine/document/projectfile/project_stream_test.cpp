// The project file's field layer: little-endian fields, sticky failures, reads bounded by the
// bytes that are there.
#include "engine/document/projectfile/project_stream.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace cbl;

TEST(ProjectStream, FieldsAreLittleEndianAndReadBack)
{
    std::stringstream s;
    ProjectWriter w(s);
    w.writeInt32(0x01020304);
    w.writeDouble(-2.5);
    w.writeFloat(0.75f);
    w.writeInt64(-3);
    w.writeByte(0xAB);
    w.writeZeros(3);
    ASSERT_TRUE(w.ok());
    const std::string bytes = s.str();
    ASSERT_EQ(bytes.size(), 4u + 8 + 4 + 8 + 1 + 3);
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x04\x03\x02\x01", 4));
    EXPECT_EQ(bytes.substr(4, 8), std::string("\0\0\0\0\0\0\x04\xc0", 8));

    ProjectReader r(s, bytes.size());
    EXPECT_EQ(r.readInt32(), 0x01020304);
    EXPECT_EQ(r.readDouble(), -2.5);
    EXPECT_EQ(r.readFloat(), 0.75f);
    EXPECT_EQ(r.readInt64(), -3);
    EXPECT_EQ(r.readByte(), 0xAB);
    EXPECT_EQ(r.bytesLeft(), 3u);
    EXPECT_TRUE(r.skip(3));
    EXPECT_TRUE(r.ok());
}

TEST(ProjectStream, ShortReadFailsForGoodAndYieldsZeros)
{
    std::stringstream s(std::string("\x01\x00\x00\x00\x07\x00", 6));
    ProjectReader r(s, 6);
    EXPECT_EQ(r.readInt32(), 1);
    EXPECT_EQ(r.readInt32(), 0); // two bytes left: nothing read
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(s.tellg(), 4); // the stream did not move past what was asked for
    EXPECT_EQ(r.readByte(), 0); // sticky, although a byte is there
    EXPECT_FALSE(r.ok());
}

TEST(ProjectStream, CountsAreCheckedAgainstTheBytesLeft)
{
    const std::string data(100, '\0');
    struct Case {
        int64_t count;
        uint64_t itemBytes;
        bool fits;
    };
    const Case cases[] = {{10, 10, true}, {11, 10, false}, {-1, 1, false}, {0, 1000, true}, {INT64_MAX, 8, false}};
    for (const Case& c : cases) {
        std::stringstream s(data);
        ProjectReader r(s, data.size());
        EXPECT_EQ(r.fits(c.count, c.itemBytes), c.fits) << c.count << " x " << c.itemBytes;
        EXPECT_EQ(r.ok(), c.fits);
    }
    // A reader limited to part of the stream stops at its own end.
    std::stringstream s(data);
    ProjectReader r(s, 8);
    EXPECT_FALSE(r.skip(9));
}

TEST(ProjectStream, WriterFailureSticks)
{
    std::stringstream s;
    s.setstate(std::ios::badbit);
    ProjectWriter w(s);
    w.writeInt32(1);
    EXPECT_FALSE(w.ok());
    s.clear();
    w.writeInt32(2);
    EXPECT_FALSE(w.ok());
    EXPECT_TRUE(s.str().empty());
}
