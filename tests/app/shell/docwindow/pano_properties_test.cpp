// Reading back the panorama properties the program writes into a rendered image's XMP.
#include "app/shell/docwindow/pano_properties.h"
#include "engine/imaging/metadata/panorama_metadata.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

using cbl::PanoProperties;
using cbl::readPanoProperties;

// Wraps the content in the element form. The content goes in verbatim, so quotes and odd spacing
// reach the reader as written in the case.
std::string element(const std::string& content)
{
    return "<x:xmpmeta><rdf:Description><VexoXMP:properties>" + content +
           "</VexoXMP:properties></rdf:Description></x:xmpmeta>";
}

// Same content as an attribute value. Nothing is escaped, so a double quote inside the content
// would end the value early; the cases with quoted values therefore use element().
std::string attribute(const std::string& content)
{
    return "<rdf:Description xmlns:VexoXMP=\"ns\" VexoXMP:properties=\"" + content + "\" />";
}

// All five keywords with in-range values. Cases append to it, or put it after an opening that is
// never closed, so that only the one difference decides the result.
const std::string kFull = "-minpan 0 -maxpan 360 -mintilt -90 -maxtilt 90 -projection spherical";

TEST(PanoProperties, FoundOnlyWithAllFiveKeywordsAndTheirValues)
{
    struct Case {
        const char* what;
        std::string xmp;
        bool found;
        double minPan, maxPan, minTilt, maxTilt;
        bool spherical;
    };
    // Where found is false, the numbers and the spherical flag are fillers that are not compared.
    // Out-of-range values are expected clamped, not rejected: pan to 0..360, so 400 gives 360 and
    // -5 gives 0, and tilt to -90..90, so -120 gives -90.
    const Case cases[] = {
        {"element form", element(kFull), true, 0, 360, -90, 90, true},
        {"attribute form", attribute("-minpan 0.0000 -maxpan 180.0000 -mintilt -30.0000 -maxtilt 60.0000 -projection cylindrical"),
         true, 0, 180, -30, 60, false},
        {"pan above 360", element("-minpan 0 -maxpan 400 -mintilt -10 -maxtilt 10 -projection spherical"), true, 0, 360,
         -10, 10, true},
        {"pan below 0, tilts beyond 90", element("-minpan -5 -maxpan 90 -mintilt -120 -maxtilt 95 -projection spherical"),
         true, 0, 90, -90, 90, true},
        {"no projection", element("-minpan 0 -maxpan 360 -mintilt -90 -maxtilt 90"), false, 0, 0, 0, 0, false},
        {"another projection", element("-minpan 0 -maxpan 360 -mintilt -90 -maxtilt 90 -projection fisheye"), false, 0,
         0, 0, 0, false},
        {"a keyword in the last token has no value",
         element("-minpan 0 -maxpan 360 -mintilt -90 -projection spherical -maxtilt"), false, 0, 0, 0, 0, false},
        {"the later of two values", element(kFull + " -minpan 20 -maxtilt 45"), true, 20, 360, -90, 45, true},
        {"a quoted value before the last token", element("-projection \"spherical\" -minpan 0 -maxpan 360 -mintilt -90 -maxtilt 90"),
         true, 0, 360, -90, 90, true},
        {"the last token keeps its quotes", element("-minpan 0 -maxpan 360 -mintilt -90 -maxtilt 90 -projection \"spherical\""),
         false, 0, 0, 0, 0, false},
        {"keywords compared exactly", element("-MinPan 0 -maxpan 360 -mintilt -90 -maxtilt 90 -projection spherical"),
         false, 0, 0, 0, 0, false},
        {"no end tag", "<VexoXMP:properties>" + kFull, false, 0, 0, 0, 0, false},
        {"no closing quote", "VexoXMP:properties=\"" + kFull, false, 0, 0, 0, 0, false},
        {"empty content", element(""), false, 0, 0, 0, 0, false},
        {"one token", element("-minpan"), false, 0, 0, 0, 0, false},
        {"no XMP", "", false, 0, 0, 0, 0, false},
        {"what the format host gives without XMP", "empty", false, 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new object for each case, so values read by an earlier one can't satisfy the checks.
        PanoProperties p;
        ASSERT_EQ(readPanoProperties(c.xmp, p), c.found);
        if (!c.found)
            continue;
        EXPECT_DOUBLE_EQ(p.minPan, c.minPan);
        EXPECT_DOUBLE_EQ(p.maxPan, c.maxPan);
        EXPECT_DOUBLE_EQ(p.minTilt, c.minTilt);
        EXPECT_DOUBLE_EQ(p.maxTilt, c.maxTilt);
        EXPECT_EQ(p.spherical, c.spherical);
    }
}

TEST(PanoProperties, OnlyTheFirst1023BytesOfTheContentCount)
{
    // An unknown token in front pushes the projection's value past the cut, or not.
    const std::string tail = " -minpan 0 -maxpan 360 -mintilt -90 -maxtilt 90 -projection spherical";
    // The tail is 69 bytes and "-note " is 6, which leaves 948 letters: 954 + 69 = 1023, exactly
    // the limit. Changing the tail keeps the sum right, but changing the "-note " prefix means
    // changing the 6.
    const std::string pad = "-note " + std::string(1023 - tail.size() - 6, 'a');
    PanoProperties p;
    EXPECT_TRUE(readPanoProperties(element(pad + tail), p));
    // One more letter makes 1024 bytes, so the cut takes the last letter of "spherical" and the
    // projection is no longer recognised.
    EXPECT_FALSE(readPanoProperties(element(pad + "a" + tail), p));
}

TEST(PanoProperties, WhatTheProgramWritesReadsBackWhateverTheLocale)
{
    // A null locale only queries. The returned string may be overwritten by the next setlocale
    // call, hence the copy before switching.
    const char* saved = std::setlocale(LC_NUMERIC, nullptr);
    const std::string keep = saved ? saved : "C";
    // If the locale isn't installed, the call fails and changes nothing; the round trip then runs
    // under the current locale.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8"); // a decimal comma, when the locale exists
    struct Case {
        bool full;
        cbl::tTransformType kind;
        cbl::_tFOVSection section;
        bool spherical;
    };
    for (const Case& c : {Case{true, cbl::transSpherical, {0.0, 360.0, -90.0, 90.0}, true},
                          Case{false, cbl::transCylindrical, {10.0, 130.5, -22.25, 31.75}, false}}) {
        const std::string xmp = cbl::PanoramaMetadata::createXMPVexoProperties(c.full, c.kind, 4000, 2000, c.section, 0.0);
        PanoProperties p;
        ASSERT_TRUE(readPanoProperties(xmp, p)) << xmp;
        EXPECT_DOUBLE_EQ(p.minPan, 0.0);
        // Pan is read back relative to the section's left edge: 10 to 130.5 comes back as 0 to
        // 120.5. Tilts keep their absolute values, -22.25 and 31.75.
        EXPECT_DOUBLE_EQ(p.maxPan, c.section.panMax - c.section.panMin);
        EXPECT_DOUBLE_EQ(p.minTilt, c.section.tiltMin);
        EXPECT_DOUBLE_EQ(p.maxTilt, c.section.tiltMax);
        EXPECT_EQ(p.spherical, c.spherical);
    }
    std::setlocale(LC_NUMERIC, keep.c_str());
}

} // namespace
