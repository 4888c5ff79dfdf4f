// Section and projection of the document kinds: the multi-row record and option, the
// single-row cropRect and row setting.
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/document/panorama_section.h"

#include <gtest/gtest.h>

namespace {

TEST(PanoramaSection, EachKindAnswersFromItsOwnRecord)
{
    struct Case {
        int kind;
        int cylindricalOutput;
        bool rowSpherical;
        bool spherical;
    };
    // In the multi-row and kind 0 rows the two settings contradict each other, so reading the
    // wrong one flips the answer: {2, 0, false} is spherical by its option, although the row
    // setting says no.
    const Case cases[] = {
        {2, 0, false, true}, {2, 1, true, false}, // multi-row: the projection option
        {0, 1, true, true},  {0, 0, false, false}, // single-row: the row setting
        {1, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " option " << c.cylindricalOutput);
        cbl::PanoramaProject project(L"p", 1, c.kind);
        cbl::PanoramaBase* doc = project.document;
        doc->panoramaType = c.kind;
        doc->options->cylindricalOutput = c.cylindricalOutput;
        doc->options->panoConfig.horizonFlag = c.rowSpherical;
        EXPECT_EQ(cbl::panoramaIsSpherical(doc), c.spherical);
        // Filled for every kind, with numbers unlike those of the multi-row section below, so an
        // answer from the wrong record shows.
        doc->cropRect[0] = 1.0, doc->cropRect[1] = 2.0, doc->cropRect[2] = 3.0, doc->cropRect[3] = 4.0;
        if (auto* multi = dynamic_cast<cbl::PanoramaMultiRow*>(doc))
            multi->section = {10.0, 20.0, 30.0, 40.0};
        const cbl::_tFOVSection s = cbl::panoramaSection(doc);
        // Kind 2 expects 10, 20, 30, 40 and the others 1, 2, 3, 4, in the order panMin, panMax,
        // tiltMin, tiltMax.
        const double first = c.kind == 2 ? 10.0 : 1.0, step = c.kind == 2 ? 10.0 : 1.0;
        EXPECT_DOUBLE_EQ(s.panMin, first);
        EXPECT_DOUBLE_EQ(s.panMax, first + step);
        EXPECT_DOUBLE_EQ(s.tiltMin, first + 2 * step);
        EXPECT_DOUBLE_EQ(s.tiltMax, first + 3 * step);
    }
    // Without a document the answers are false and a zero section limit, not a crash.
    EXPECT_FALSE(cbl::panoramaIsSpherical(nullptr));
    EXPECT_DOUBLE_EQ(cbl::panoramaSection(nullptr).panMax, 0.0);
}

} // namespace
