// Edit history from project bytes: merging of quarter turns and flips, and broken records.
#include "engine/document/editing/img_history.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

using cbl::ImgHistory;

namespace {

// Little-endian project bytes built from ints (and raw byte runs).
struct Bytes {
    // A string serves as the buffer because it may hold zero bytes and can be handed straight to
    // an istringstream.
    std::string data;
    // Copies the integer as it lies in memory, so the bytes are little-endian on a little-endian
    // host. The returned reference lets calls be chained on a temporary; the result must be copied
    // within the same expression, as the tables below do.
    Bytes& i(int32_t v)
    {
        data.append(reinterpret_cast<const char*>(&v), 4);
        return *this;
    }
    Bytes& d(double v)
    {
        data.append(reinterpret_cast<const char*>(&v), 8);
        return *this;
    }
    Bytes& raw(size_t n, char c)
    {
        data.append(n, c);
        return *this;
    }
};

// The history as kind/payload text, e.g. "0:90 5" .
std::string describe(const ImgHistory& h)
{
    std::string out;
    // Each record starts with its kind in 4 bytes, followed by the payload. The fields are fetched
    // with memcpy because the records are plain byte arrays with no promise about alignment.
    for (const unsigned char* r : h.records) {
        if (!out.empty())
            out += ' ';
        int32_t kind, a = 0, b = 0;
        std::memcpy(&kind, r, 4);
        out += std::to_string(kind);
        // Only these kinds have a payload shown as text: the angle for 0, width and height for 3,
        // length and effect id for 4. A flip, kind 5, ends after its kind, so reading further
        // would run past the record.
        if (kind == 0 || kind == 3 || kind == 4) {
            std::memcpy(&a, r + 4, 4);
            out += ":" + std::to_string(a);
        }
        if (kind == 3 || kind == 4) {
            std::memcpy(&b, r + 8, 4);
            out += "x" + std::to_string(b);
        }
    }
    return out;
}

// The records read, then "!" when the history did not consume all the count's records.
std::string readBack(const Bytes& b)
{
    ImgHistory h;
    std::istringstream in(b.data);
    // Records read before a failure stay in the history, so the text shows both what was kept and
    // whether reading got to the end.
    const bool complete = h.read(&in);
    return describe(h) + (complete ? "" : "!");
}

} // namespace

// A new turn is added to the last record if that is a turn too, and the sum is brought into 0 to
// 359: 270 + 180 = 450 becomes 90, and -90 becomes 270. In the last case the first two turns
// cancel and the third starts a new record.
TEST(ImgHistoryMerge, QuarterRotationsAddUpWithinAFullTurn)
{
    struct Case {
        std::vector<int> turns;
        std::string expected;
    } cases[] = {
        {{90, 90, 90, 90}, ""},
        {{270, 180}, "0:90"},
        {{90, -90}, ""},       // a net turn of 0 leaves no record
        {{-90}, "0:270"},
        {{0}, ""},
        {{720}, ""},
        {{450}, "0:90"},
        {{180, 180, 90}, "0:90"},
    };
    for (const Case& c : cases) {
        ImgHistory h;
        for (int t : c.turns)
            h.addQuarterRotation(t);
        EXPECT_EQ(describe(h), c.expected) << c.turns.size() << " turns starting " << c.turns[0];
    }
}

// The bytes hold a record count and then the records, each a kind with its payload. Turns merge
// and flips cancel in pairs, but only with the record directly before: a flip between two turns
// keeps them apart. A record that is cut short, out of range or of unknown kind is dropped and
// ends the reading, so the valid flip after a bad resize is not read either.
TEST(ImgHistoryRead, RecordsFromProjectBytes)
{
    struct Case {
        const char* what;
        Bytes bytes;
        std::string expected;
    } cases[] = {
        {"four quarter turns", Bytes().i(4).i(0).i(90).i(0).i(90).i(0).i(90).i(0).i(90), ""},
        {"turns merge", Bytes().i(2).i(0).i(270).i(0).i(180), "0:90"},
        {"negative turn cancels", Bytes().i(2).i(0).i(90).i(0).i(-90), ""},
        {"zero angle", Bytes().i(1).i(0).i(0), ""},
        {"two flips", Bytes().i(2).i(5).i(5), ""},
        {"three flips", Bytes().i(3).i(5).i(5).i(5), "5"},
        {"turn after flip appends", Bytes().i(3).i(0).i(90).i(5).i(0).i(90), "0:90 5 0:90"},
        {"all kinds", Bytes().i(6).i(0).i(180).i(1).i(0).d(0.25).i(1).i(0).i(2).raw(32, 1).i(3).i(1000).i(750)
                          .i(4).i(2).i(13).raw(2, 9).i(5),
         "0:180 1 2 3:1000x750 4:2x13 5"},
        {"unknown kind ends reading", Bytes().i(2).i(9).i(3).i(10).i(20), "!"},
        {"count zero", Bytes().i(0).i(3).i(10).i(20), ""},
        {"count negative", Bytes().i(-4).i(3).i(10).i(20), "!"},
        {"empty stream", Bytes(), "!"},
        {"truncated payload keeps earlier", Bytes().i(3).i(3).i(10).i(20).i(2).raw(12, 0), "3:10x20!"},
        {"truncated effect keeps earlier", Bytes().i(2).i(0).i(90).i(4).i(100).i(13).raw(10, 1), "0:90!"},
        {"count past the data", Bytes().i(2147483647).i(5), "5!"},
        {"effect length -1", Bytes().i(2).i(5).i(4).i(-1).i(13), "5!"},
        {"effect length 2^31-1", Bytes().i(2).i(5).i(4).i(2147483647).i(13).raw(64, 0), "5!"},
        {"effect length 65537", Bytes().i(2).i(5).i(4).i(65537).i(13), "5!"},
        {"effect length 0", Bytes().i(1).i(4).i(0).i(13), "4:0x13"},
        {"resize width 0", Bytes().i(2).i(5).i(3).i(0).i(750).i(5), "5!"},
        {"resize too high", Bytes().i(2).i(5).i(3).i(100).i(300001).i(5), "5!"},
        {"resize at the limit", Bytes().i(1).i(3).i(300000).i(1), "3:300000x1"},
        {"non-finite free rotation", Bytes().i(2).i(5).i(1).i(0).d(std::nan("")).i(0).i(0), "5!"},
        {"infinite free rotation", Bytes().i(2).i(5).i(1).i(0).d(1.0 / 0.0).i(0).i(0), "5!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readBack(c.bytes), c.expected) << c.what;
}

// The turn of 90 read from the stream merges with the 90 already in the history, so three records
// read leave three in total and not four.
TEST(ImgHistoryRead, AppendsAfterRecordsAlreadyThereAndKeepsPayloads)
{
    ImgHistory h;
    h.addQuarterRotation(90);
    // A free rotation takes 24 bytes in the stream: kind, an integer, the angle, the inner flag
    // and another integer. In memory the angle follows the kind directly, at offset 4, with the
    // flag at 12.
    Bytes b = Bytes().i(3).i(0).i(90).i(1).i(0).d(-0.5).i(7).i(0).i(4).i(3).i(101).raw(3, 'a');
    std::istringstream in(b.data);
    h.read(&in);
    ASSERT_EQ(describe(h), "0:180 1 4:3x101");
    double angle;
    int32_t inner;
    std::memcpy(&angle, h.records[1] + 4, 8);
    std::memcpy(&inner, h.records[1] + 12, 4);
    EXPECT_EQ(angle, -0.5);
    EXPECT_EQ(inner, 7);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(h.records[2] + 12), 3), "aaa");
    // 4 bytes each for kind, length and effect id, plus 3 payload bytes.
    EXPECT_EQ(ImgHistory::sizeOf(h.records[2]), 15u);
}

// Copying replaces what the target held, so its turn of 180 is gone, and leaves out the effect
// records of the source.
TEST(ImgHistoryCopy, CarriesEverythingButEffects)
{
    Bytes b = Bytes().i(5).i(4).i(2).i(13).raw(2, 0).i(0).i(90).i(3).i(8).i(6).i(5).i(2).raw(32, 4);
    ImgHistory src;
    std::istringstream in(b.data);
    src.read(&in);
    ASSERT_EQ(describe(src), "4:2x13 0:90 3:8x6 5 2");

    ImgHistory dst;
    dst.addQuarterRotation(180);
    dst.copy(src);
    EXPECT_EQ(describe(dst), "0:90 3:8x6 5 2");
    // With the effect skipped, source record 1 lands at index 0. The pointers have to differ: each
    // history needs its own bytes, or freeing one would leave the other dangling.
    EXPECT_NE(dst.records[0], src.records[1]);
    // A crop record is its 4-byte kind plus 32 payload bytes.
    EXPECT_EQ(std::memcmp(dst.records[3], src.records[4], 36), 0);

    // An effect at the front must not stop the copy; the turn behind it still arrives.
    ImgHistory onlyEffect;
    Bytes e = Bytes().i(2).i(4).i(0).i(13).i(0).i(90);
    std::istringstream in2(e.data);
    onlyEffect.read(&in2);
    ImgHistory c;
    c.copy(onlyEffect);
    EXPECT_EQ(describe(c), "0:90");
}
