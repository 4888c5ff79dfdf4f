/*
 * Checks how camera entries sort, how make and model strings are compared and reduced, and how the
 * lookup combines these into an index. Each test but the sort test walks a table of cases, and
 * SCOPED_TRACE puts the row into the failure message. The order tests build their entries through
 * named(), while the lookup test fills the list of a CamDB directly. The string and model tables
 * pin the rules that the results of getDigicam at the end depend on.
 */
#include "engine/imaging/metadata/camera_database.h"
#include "engine/imaging/metadata/camera_matching.h"
#include "camdb_test_support.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

using namespace cbl;
using vxtest::camera;

namespace {
// Only make and model vary between entries built here, so a difference in order can't come from
// the EXIF names or the numbers.
_digicam named(const std::string& make, const std::string& model)
{
    return camera(make, model, "E", "M", 1, 1, 1, 1, 1, 0);
}
} // namespace

TEST(CamDbOrder, PairsCompareAsListed)
{
    struct Case {
        const char* label;
        _digicam a, b;
        // Both directions are stated because one alone can't tell "equivalent" from "comes after".
        // Two true results would break the strict weak ordering that std::sort requires.
        bool aBeforeB, bBeforeA;
    };
    // Comparison goes byte by byte, not by number or alphabet: "D200" precedes "D70" because '2' <
    // '7', and 'Z' (0x5A) precedes 'a' (0x61). The byte 0xC3 must count as 195; read as a signed
    // char it would be negative and sort before "Zeiss".
    const Case cases[] = {
        {"empty make last", named("Zeiss", ""), named("", "A"), true, false},
        {"two empty makes are equivalent", named("", "A"), named("", "B"), false, false},
        {"empty model last within a make", named("Canon", "EOS"), named("Canon", ""), true, false},
        {"two empty models are equivalent", named("Canon", ""), named("Canon", ""), false, false},
        {"empty model does not move across makes", named("Canon", ""), named("Nikon", "D70"), true,
         false},
        {"make before model", named("Canon", "Z"), named("Nikon", "A"), true, false},
        {"model within a make", named("Nikon", "D200"), named("Nikon", "D70"), true, false},
        {"a prefix first", named("Nikon", ""), named("Nikon Corp", ""), true, false},
        {"bytes are unsigned", named("Zeiss", ""), named("\xC3\x96lympia", ""), true, false},
        {"upper case before lower case", named("ZEISS", ""), named("apple", ""), true, false},
        {"equal entries", named("Leica", "M9"), named("Leica", "M9"), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.a < c.b, c.aBeforeB);
        EXPECT_EQ(c.b < c.a, c.bBeforeA);
    }
}

TEST(CamDbOrder, SortPutsEmptyNamesLast)
{
    std::vector<_digicam> list = {named("", "x"), named("Nikon", ""), named("Canon", "EOS 5D"),
                                  named("Nikon", "D70"), named("Canon", ""), named("Canon", "300D")};
    // No two of the six entries are equivalent, so there is exactly one correct result even though
    // std::sort isn't stable.
    std::sort(list.begin(), list.end());
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Canon", "300D"}, {"Canon", "EOS 5D"}, {"Canon", ""},
        {"Nikon", "D70"},  {"Nikon", ""},       {"", "x"}};
    // Stops the test on a size mismatch, since the loop indexes both lists with the same i.
    ASSERT_EQ(list.size(), expected.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].make, expected[i].first) << i;
        EXPECT_EQ(list[i].model, expected[i].second) << i;
    }
}

TEST(CamDbMatching, StringComparisons)
{
    struct Case {
        std::string a, b;
        // Containment has a direction: b is searched for in a, so swapping the two can change the
        // answer.
        bool equal, aContainsB;
    };
    // Two empty strings are neither equal nor contained in each other, yet a non-empty a does
    // contain an empty b.
    const Case cases[] = {
        {"", "", false, false},
        {"Canon", "", false, true},
        {"", "Canon", false, false},
        {"NIKON CORPORATION", "nikon", false, true},
        {"NIKON CORPORATION", "Corporation", false, true},
        {"nikon", "NIKON", true, true},
        {"NIKON", "NIKON CORPORATION", false, false},
        {"Olympus", "Olympos", false, false},
        {"\xC3\x84", "\xC3\xA4", false, false}, // only ASCII letters fold
        {"D7", "D70", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.a + "' / '" + c.b + "'");
        EXPECT_EQ(compareStringIC(c.a, c.b), c.equal);
        EXPECT_EQ(containsStringIC(c.a, c.b), c.aContainsB);
    }
}

TEST(CamDbMatching, ModelNormalisation)
{
    // The two lengths straddle a limit: a make of 127 characters is still taken off the model, one
    // of 128 leaves the model whole.
    const std::string longMake(128, 'A');
    const std::string shorterMake(127, 'A');
    struct Case {
        std::string make, model, expected;
    };
    // The make goes only when a blank follows it, hence "NIKOND70" stays. Its case is ignored,
    // unlike that of "FinePix". Cutting "DIGITAL" also takes the one character before it: normally
    // the blank, as in "EOS 300D DIGITAL", but in "EOSDIGITAL" it is the S, which leaves "EO".
    const Case cases[] = {
        {"Canon", "Canon EOS 300D DIGITAL", "EOS 300D"},
        {"FUJIFILM", "FinePix S5600", "S5600"},
        {"NIKON CORPORATION", "NIKON D70", "NIKON D70"},
        {"NIKON", "NIKON D70", "D70"},
        {"nikon", "NIKON D70", "D70"},
        {"NIKON", "NIKOND70", "NIKOND70"},
        {"NIKON", "NIKON ", ""},
        {"FUJIFILM", "finepix S5600", "finepix S5600"},
        {"KODAK", "KODAK Digital Camera DX4530", "DX4530"},
        {"FUJIFILM", "FinePix Digital Camera X", "X"},
        {"Canon", "Canon PowerShot DIGITAL", "PowerShot DIGITAL"}, // no "EOS": nothing cut
        {"Canon", "Canon EOS digital", "EOS digital"},             // the words' case counts
        {"CANON INC.", "Canon EOS-1D DIGITAL", "Canon EOS-1D"},
        {"Canon", "EOSDIGITAL", "EO"},
        // the words are looked for in the model as given; what is left is too short to cut
        {"Canon EOS DIGITAL", "Canon EOS DIGITAL X", "X"},
        {longMake, longMake + " X", longMake + " X"},
        {shorterMake, shorterMake + " X", "X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.make.substr(0, 20) + " / " + c.model.substr(0, 30));
        // The model comes first and the make second, the reverse of the order in the table; both
        // are strings, so a swap would compile.
        EXPECT_EQ(removeMakeFromModel(c.model, c.make), c.expected);
    }
}

TEST(CamDbMatching, GetDigicamFindsFirstMatch)
{
    CamDB db;
    // Expected results are positions in this list. Entry 3 has the make NIKON and the bare model
    // D70, so the 0 expected for "NIKON D70" pins the earlier of two candidates.
    db.cameras = {camera("Nikon", "D70", "NIKON CORPORATION", "NIKON D70", 18, 70, 27, 105, 1.5, 0),
                  camera("Canon", "300D", "Canon", "Canon EOS 300D DIGITAL", 18, 55, 29, 88, 1.6, 1),
                  camera("Nikon", "bare", "NIKON", "NIKON ", 18, 70, 27, 105, 1.5, 0),
                  camera("Nikon", "D70 copy", "NIKON", "D70", 18, 70, 27, 105, 1.5, 0)};
    struct Case {
        const char *make, *model;
        int expected;
    };
    // The queried make may be a part of the stored one, as NIKON is of NIKON CORPORATION, but not
    // the other way round. Models need more than a common start: "D700" doesn't find D70. An empty
    // make finds nothing, although containsStringIC reports an empty string as contained in a
    // non-empty one.
    const Case cases[] = {
        {"NIKON", "NIKON D70", 0},
        {"nikon corporation", "nikon d70", 0},
        {"Canon", "Canon EOS 300D DIGITAL", 1},
        {"Canon", "EOS 300D", 1},
        {"NIKON", "NIKON ", -1}, // reduces to nothing, which matches nothing
        {"NIKON CORPORATION X", "NIKON D70", -1},
        {"NIKON", "D700", -1},
        {"", "NIKON D70", -1},
        {"NIKON", "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.make) + " / " + c.model);
        EXPECT_EQ(db.getDigicam(c.make, c.model), c.expected);
    }
}
