// The layered-file run on a made-up document: what a plug-in sees on each walk over the
// layer list, when the document renders and releases, how rows are converted, and what a
// failure leaves behind. The plug-ins themselves are in the format tests.
#include "engine/document/layers/layer_output.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/stream/layer_lines.h"
#include "common/pixel_convert.h"
#include "tests/support/layer_document.h"
#include "tests/support/stream_test_env.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace cbl;
using vxtest::LayerDocument;

namespace {

// Which provider handed out a layer's rows, told from the getter's address. None stands both for a
// null getter and for one that kindOf does not recognise.
enum class Kind { None, Zero, Rendered, Stitched };

// One layer as the plug-in met it. The rows are copies, because a provider may return the same
// line buffer on every call and the next row would overwrite the last.
struct Entry {
    Kind kind = Kind::None;
    int width = 0, height = 0;
    std::vector<std::vector<uint8_t>> rows;
};

// One walk over the list. The counters are snapshots of the document's running totals when the
// walk ended, not the calls made during that walk; layerAfter and roundAfter hold cur_layer and
// cur_round at the same moment.
struct Pass {
    std::vector<Entry> entries;
    int renderCalls = 0, exitCalls = 0, layerAfter = -1, roundAfter = -1;
};

// Stands in for a layer-writing plug-in: walks the list `walks` times, reads every row.
struct Walker {
    int walks = 0;
    size_t rowBytes = 4;        // bytes per pixel of the rows
    bool probeOutside = false;  // also asks pass 3 for rows -1 and height
    LayerDocument* doc = nullptr;
    std::vector<Pass> passes;
    std::vector<uint8_t> outsideAbove, outsideBelow;
    int selector = -1;
    format::LineProc readLine = nullptr; // the record's plain line provider during the call
};

// The plug-in entry point has no parameter for a user pointer, so run() passes the walker through
// this global and clears it after the call.
Walker* gWalker = nullptr;

Kind kindOf(format::LayerLineProc getter)
{
    if (!getter)
        return Kind::None;
    if (getter == efakeGetLine)
        return Kind::Zero;
    if (getter == fakeGetStitchedLine)
        return Kind::Stitched;
    // layerGetLine is declared with another function type than the record's getter, hence the
    // cast; it serves only to compare addresses here.
    if (getter == reinterpret_cast<format::LayerLineProc>(Render2FileProcs::layerGetLine))
        return Kind::Rendered;
    // An unknown getter ends up as None, which fails the kind checks in the tests instead of
    // passing as one of the expected providers.
    return Kind::None;
}

void walkerEntry(int selector, _FormatRecord* rec, void* io)
{
    Walker& w = *gWalker;
    w.selector = selector;
    w.readLine = rec->readLineProc;
    for (int p = 0; p < w.walks; ++p) {
        Pass pass;
        // Bounds a walk at 20 records, so an iterator that does not end its list fails the size
        // checks rather than hanging the test.
        for (int guard = 0; guard < 20; ++guard) {
            _FormatLayerRecord l{};
            // Overwrites the zeroed record with junk, so a field the iterator forgets to set
            // cannot pass for a null pointer or an empty name.
            std::memset(&l, 0x5A, sizeof l);
            rec->nextLayerProc(&l);
            // Checked before the end test, so the closing record with its null getter has to clear
            // this field too.
            EXPECT_EQ(l.reserved40, nullptr);
            if (!l.layerGetLine)
                break;
            EXPECT_STREQ(l.layerName, "");
            Entry e{kindOf(l.layerGetLine), l.layerWidth, l.layerHeight, {}};
            const size_t bytes = size_t(l.layerWidth) * w.rowBytes;
            for (int y = 0; y < l.layerHeight; ++y) {
                const auto* row = static_cast<const uint8_t*>(l.layerGetLine(l.layerContext, y));
                e.rows.emplace_back(row, row + bytes);
            }
            // The empty outsideAbove doubles as the "not probed yet" flag: only the first stitched
            // layer is asked for rows beyond its edges.
            if (w.probeOutside && e.kind == Kind::Stitched && w.outsideAbove.empty()) {
                // The stitched provider gets a null context here, so it has to find its panorama
                // without one. Each row is copied before the next request.
                const auto* a = static_cast<const uint8_t*>(l.layerGetLine(nullptr, -1));
                w.outsideAbove.assign(a, a + bytes);
                const auto* b = static_cast<const uint8_t*>(l.layerGetLine(nullptr, l.layerHeight));
                w.outsideBelow.assign(b, b + bytes);
            }
            pass.entries.push_back(std::move(e));
        }
        // Read after the call that ended the list, so work the iterator does on reaching the end,
        // such as releasing the document, is already counted.
        pass.renderCalls = w.doc->renderCalls;
        pass.exitCalls = w.doc->exitCalls;
        pass.layerAfter = cur_layer;
        pass.roundAfter = cur_round;
        w.passes.push_back(std::move(pass));
    }
    *static_cast<uint32_t*>(io) = 1;
}

// A file that cannot be opened reads as an empty string, just like an empty file.
std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs writeLayeredFile on a made-up document with walkerEntry as the plug-in, and checks after
// every run, successful or failed, that the record and the global state are as they were.
class LayerOutput : public vxtest::StreamImageTest {
protected:
    bool run(LayerDocument& doc, Walker& walker, LayeredKind kind = LayeredKind::Document)
    {
        walker.doc = &doc;
        // Only the first image decides the depth: 8 bytes per pixel give 8-byte rows, and anything
        // else, including a document without images, gives 4. A wrong value here would make
        // walkerEntry copy the wrong number of bytes per row.
        walker.rowBytes = doc.images.empty() || doc.images[0]->fullImage->bytesPerPixel != 8 ? 4 : 8;
        gWalker = &walker;
        target = folder + "/layers.psd";
        wtarget.assign(target.begin(), target.end());
        record = _FormatRecord{};
        // The record only borrows this pointer, so the wide string is a fixture member that stays
        // unchanged while the record is in use.
        record.path = wtarget.c_str();
        record.nextLayerProc = ImageFormats::NextLayerProc;
        const bool ok = writeLayeredFile(&doc, kind, walkerEntry, &record);
        gWalker = nullptr;
        // Compares addresses, not text: a run that works on another path must put the caller's own
        // pointer back, on failure as well.
        EXPECT_EQ(record.path, wtarget.c_str()) << "the caller's path is back";
        EXPECT_EQ(record.nextLayerProc, ImageFormats::NextLayerProc);
        // These globals serve one run; a value left behind would refer to a panorama or a line
        // from a run that is over.
        EXPECT_EQ(cur_pano, nullptr);
        EXPECT_EQ(exp_fakeline, nullptr);
        EXPECT_TRUE(doc.targetUnlocked()) << "no stream row left locked";
        return ok;
    }
    std::string target;
    std::wstring wtarget;
    _FormatRecord record{};
};

bool allZero(const std::vector<uint8_t>& row)
{
    for (uint8_t b : row)
        if (b)
            return false;
    return true;
}

// The document has 3 layers of 40 x 30 for a panorama of 50 x 40, so the size alone tells rendered
// entries from zero and stitched ones. Walks 0 and 4 give zero rows, 1 and 2 rendered layers, 3
// the stitched panorama.
TEST_F(LayerOutput, PassScheduleForEveryWalkCount)
{
    // Stops the plug-in after each possible number of walks, with a fresh document each time,
    // since a plug-in may leave before the schedule is through and the release must still happen.
    for (int walks = 0; walks <= 5; ++walks) {
        SCOPED_TRACE(walks);
        LayerDocument doc(3, 40, 30, 50, 40, false);
        Walker walker;
        walker.walks = walks;
        ASSERT_TRUE(run(doc, walker));
        EXPECT_EQ(walker.selector, format::kWrite);
        // No plain rows beside the layers: a plug-in that finds no layer must fail, not write
        // a blank flat image over the old file and report success.
        EXPECT_EQ(walker.readLine, nullptr);
        // An assertion rather than an expectation, because the loop below indexes passes by walk
        // number.
        ASSERT_EQ(int(walker.passes.size()), walks);
        for (int p = 0; p < walks; ++p) {
            SCOPED_TRACE(p);
            const Pass& pass = walker.passes[size_t(p)];
            const Kind kind = p == 1 || p == 2 ? Kind::Rendered : p == 3 ? Kind::Stitched : Kind::Zero;
            ASSERT_EQ(pass.entries.size(), 3u);
            for (int i = 0; i < 3; ++i) {
                const Entry& e = pass.entries[size_t(i)];
                EXPECT_EQ(e.kind, kind);
                EXPECT_EQ(e.width, kind == Kind::Rendered ? 40 : 50);
                EXPECT_EQ(e.height, kind == Kind::Rendered ? 30 : 40);
                for (int y = 0; y < e.height; ++y) {
                    if (kind == Kind::Zero) {
                        // Stitched rows are not compared in this test;
                        // StitchedRowsComeInTheFilesPixelType covers their contents.
                        ASSERT_TRUE(allZero(e.rows[size_t(y)]));
                    } else if (kind == Kind::Rendered) {
                        ASSERT_EQ(e.rows[size_t(y)], doc.fileRow(i, y, false)) << "layer " << i << " row " << y;
                    }
                }
            }
            // Running totals: walk 0 renders nothing, walks 1 and 2 render 3 layers each, and
            // later walks add nothing, giving 0, 3, 6, 6, 6.
            EXPECT_EQ(pass.renderCalls, p == 0 ? 0 : p == 1 ? 3 : 6);
            EXPECT_EQ(pass.exitCalls, p >= 2 ? 1 : 0) << "released when pass 2 ends";
            // Reaching the end of the list rewinds the layer index and moves to the next round, so
            // the following call starts a new walk.
            EXPECT_EQ(pass.layerAfter, 0);
            EXPECT_EQ(pass.roundAfter, p + 1);
        }
        EXPECT_EQ(doc.initCalls, 1);
        EXPECT_EQ(doc.exitCalls, 1) << "released once, by the iterator or by the action";
        // With three or more walks the iterator releases the document as the third ends, when the
        // round already reads 3. With fewer, the release follows the plug-in and sees the number
        // of walks made, for example 2 after two walks.
        EXPECT_EQ(doc.exitRound, walks >= 3 ? 3 : walks);
        EXPECT_EQ(doc.renderCalls, walks >= 3 ? 6 : walks == 2 ? 3 : 0);
        EXPECT_NE(doc.panoImage, nullptr);
        EXPECT_EQ(readAll(target), "") << "the stand-in wrote nothing, the run renamed its file";
    }
}

// Without layers the first call of each walk is also its last. The round must advance all the
// same, or the release tied to the end of pass 2 would not come at its time.
TEST_F(LayerOutput, NoLayersEndTheListAndThePassesStillCount)
{
    LayerDocument doc(0, 40, 30, 50, 40, false);
    Walker walker;
    walker.walks = 5;
    ASSERT_TRUE(run(doc, walker));
    ASSERT_EQ(walker.passes.size(), 5u);
    for (int p = 0; p < 5; ++p) {
        EXPECT_TRUE(walker.passes[size_t(p)].entries.empty());
        EXPECT_EQ(walker.passes[size_t(p)].roundAfter, p + 1);
    }
    EXPECT_EQ(doc.exitCalls, 1);
    EXPECT_EQ(doc.exitRound, 3);
    EXPECT_EQ(doc.renderCalls, 0);
}

// Pages have no schedule of zero, rendered and stitched walks: the first walk renders already and
// so does each one after it. The document is deep here, so rows are read at 8 bytes per pixel.
TEST_F(LayerOutput, MultiPageRendersAgainOnEveryWalk)
{
    LayerDocument doc(3, 40, 30, 50, 40, true);
    Walker walker;
    walker.walks = 2;
    ASSERT_TRUE(run(doc, walker, LayeredKind::Pages));
    EXPECT_EQ(walker.selector, format::kWriteLayers);
    EXPECT_EQ(walker.readLine, nullptr) << "pages come only through the layer list";
    ASSERT_EQ(walker.passes.size(), 2u);
    for (const Pass& pass : walker.passes) {
        ASSERT_EQ(pass.entries.size(), 3u);
        // The iterator must not release between walks, because the next walk renders the same
        // layers again.
        EXPECT_EQ(pass.exitCalls, 0) << "released after the plug-in";
        for (int i = 0; i < 3; ++i) {
            const Entry& e = pass.entries[size_t(i)];
            EXPECT_EQ(e.kind, Kind::Rendered);
            for (int y = 0; y < e.height; ++y)
                ASSERT_EQ(e.rows[size_t(y)], doc.fileRow(i, y, true)) << "layer " << i << " row " << y;
        }
    }
    EXPECT_EQ(walker.passes[0].renderCalls, 3);
    EXPECT_EQ(walker.passes[1].renderCalls, 6);
    EXPECT_EQ(doc.rendered, (std::vector<int>{0, 1, 2, 0, 1, 2}));
    EXPECT_EQ(doc.exitCalls, 1);
}

// A multi-row panorama renders layers of its connected images only: the list holds as many
// layers as the document prepared, so an image left out of the panorama fails no export.
TEST_F(LayerOutput, TheListHoldsTheLayersTheDocumentRenders)
{
    for (const LayeredKind kind : {LayeredKind::Document, LayeredKind::Pages}) {
        SCOPED_TRACE(kind == LayeredKind::Document ? "layered document" : "pages");
        LayerDocument doc(3, 40, 30, 50, 40, false);
        // Three images but only two layers prepared: a list sized by the images would ask for a
        // third layer.
        doc.renderable = 2;
        Walker walker;
        // Four walks take a layered document through its whole schedule; pages render on the first
        // walk, so one is enough.
        walker.walks = kind == LayeredKind::Document ? 4 : 1;
        ASSERT_TRUE(run(doc, walker, kind));
        for (const Pass& pass : walker.passes)
            EXPECT_EQ(pass.entries.size(), 2u);
        // Of the document's four walks only the second and third render, which gives layers 0 and
        // 1 twice.
        EXPECT_EQ(doc.rendered, kind == LayeredKind::Document ? (std::vector<int>{0, 1, 0, 1}) : (std::vector<int>{0, 1}));
    }
}

TEST_F(LayerOutput, StreamRowsConvertIntoTheFilesDepthAndOpacity)
{
    struct Case {
        bool sixteen, inv;
        // One pixel: three colour channels, where 32767 is full scale, then a fourth channel that
        // uses all 16 bits.
        uint16_t in[4];
        uint16_t out[4];
    };
    // Colour doubles to 16 bits and keeps the high byte for 8: 16384 gives 32768 or 128, and 300
    // gives 600 or 2. The fourth channel is not doubled; with inv it is subtracted from 65535, so
    // 0 gives 65535 or 255, while without inv 1234 stays 1234 or becomes 4.
    const Case cases[] = {
        {true, true, {32767, 0, 16384, 0}, {65534, 0, 32768, 65535}},
        {false, true, {32767, 0, 16384, 0}, {255, 0, 128, 255}},
        {true, true, {100, 200, 300, 65535}, {200, 400, 600, 0}},
        {false, true, {100, 200, 300, 65535}, {0, 1, 2, 0}},
        {true, false, {32767, 0, 16384, 1234}, {65534, 0, 32768, 1234}},
        {false, false, {32767, 0, 16384, 1234}, {255, 0, 128, 4}},
        {true, true, {uint16_t(-5), 0, 0, 0}, {0, 0, 0, 65535}}, // below 0 reads as 0
    };
    auto image = makeImage(1, 2, tPixelType::pixRGBA15, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sixteen << c.inv << " " << c.in[0] << "," << c.in[3]);
        std::memcpy(image->getLine(1, false), c.in, 8);
        // Gives back the test's own lock, so the lock count checked further down shows only what
        // layerGetLine left behind.
        image->unlockLine(1);
        // Room for one pixel at the larger depth, four 16-bit channels; the 8-bit cases use the
        // first 4 bytes.
        unsigned char line[8];
        // The provider takes its buffer, width and format from static members. No run sets them
        // here, so the test does it by hand.
        Render2FileProcs::layerline = line;
        Render2FileProcs::layerwidth = 1;
        Render2FileProcs::layer16bit = c.sixteen;
        Render2FileProcs::layerinv = c.inv;
        Render2FileProcs::layerfailed = false;
        const unsigned char* row = Render2FileProcs::layerGetLine(image.get(), 1);
        // The result is the shared buffer itself, so a row stays valid only until the next call.
        ASSERT_EQ(row, line);
        for (int k = 0; k < 4; ++k) {
            const unsigned got = c.sixteen ? reinterpret_cast<const uint16_t*>(row)[k] : row[k];
            EXPECT_EQ(got, c.out[k]) << "channel " << k;
        }
        EXPECT_FALSE(Render2FileProcs::layerfailed);
        EXPECT_EQ(image->lockCountSum(0), 0) << "released at once";

        // Outside the image or without one: the zero row, and the run is marked failed.
        for (int bad : {-1, 2}) {
            // Non-zero filler proves that the provider writes the zero row itself instead of
            // returning what the last call left.
            std::memset(line, 0x77, sizeof line);
            ASSERT_EQ(Render2FileProcs::layerGetLine(image.get(), bad), line);
            EXPECT_TRUE(allZero(std::vector<uint8_t>(line, line + (c.sixteen ? 8 : 4))));
            EXPECT_TRUE(Render2FileProcs::layerfailed);
            // Reset so that the next bad row has to raise the flag again by itself.
            Render2FileProcs::layerfailed = false;
        }
        ASSERT_EQ(Render2FileProcs::layerGetLine(nullptr, 0), line);
        EXPECT_TRUE(Render2FileProcs::layerfailed);
        EXPECT_EQ(image->lockCountSum(0), 0);
    }
    // The static pointer still holds the address of a loop-local array that no longer exists, so
    // it is cleared before another test can use it.
    Render2FileProcs::layerline = nullptr;
    Render2FileProcs::layerfailed = false;
}

// Builds the expected row pixel by pixel with convert(). S must be the panorama's actual pixel
// type, since its rows are read as S without a check; D is the file's type. The result is raw
// bytes, ready to compare with a copied row.
template <typename S, typename D> std::vector<uint8_t> convertedRow(const PanoImage& pano, int y)
{
    std::vector<uint8_t> out(size_t(pano.width) * sizeof(D));
    for (int x = 0; x < pano.width; ++x)
        convert(pano.row<S>(y)[x], reinterpret_cast<D*>(out.data())[x]);
    return out;
}

TEST_F(LayerOutput, StitchedRowsComeInTheFilesPixelType)
{
    struct Case {
        tPixelType pano;
        bool deep;
    };
    // Each pairing needs a conversion: 8 bits widened, 16 bits narrowed, and float written at both
    // depths.
    for (const Case c : {Case{tPixelType::pixRGBA8, true}, Case{tPixelType::pixRGBA16, false},
                         Case{tPixelType::pixRGBAFloat, true}, Case{tPixelType::pixRGBAFloat, false}}) {
        SCOPED_TRACE(testing::Message() << int(c.pano) << " deep " << c.deep);
        LayerDocument doc(3, 50, 40, 50, 40, c.deep, c.pano);
        Walker walker;
        // The stitched panorama first appears on the fourth walk, so a shorter run would have
        // nothing to compare.
        walker.walks = 4;
        walker.probeOutside = true;
        ASSERT_TRUE(run(doc, walker));
        ASSERT_EQ(walker.passes.size(), 4u);
        const Pass& merged = walker.passes[3];
        ASSERT_EQ(merged.entries.size(), 3u);
        // 50 pixels make 400 bytes in a deep file and 200 otherwise.
        const size_t bytes = size_t(50) * (c.deep ? 8 : 4);
        for (const Entry& e : merged.entries) {
            ASSERT_EQ(e.kind, Kind::Stitched);
            for (int y = 0; y < 40; ++y) {
                std::vector<uint8_t> want;
                if (c.pano == tPixelType::pixRGBA8)
                    want = convertedRow<pixRGBA8, pixRGBA16>(*doc.panoImage, y);
                else if (c.pano == tPixelType::pixRGBA16)
                    want = convertedRow<pixRGBA16, pixRGBA8>(*doc.panoImage, y);
                else if (c.deep)
                    want = convertedRow<pixRGBAFloat, pixRGBA16>(*doc.panoImage, y);
                else
                    want = convertedRow<pixRGBAFloat, pixRGBA8>(*doc.panoImage, y);
                ASSERT_EQ(want.size(), bytes);
                ASSERT_EQ(e.rows[size_t(y)], want) << "row " << y;
            }
        }
        // Rows above and below the panorama come back as full-width zero rows rather than a null
        // pointer.
        EXPECT_EQ(walker.outsideAbove, std::vector<uint8_t>(bytes, 0));
        EXPECT_EQ(walker.outsideBelow, std::vector<uint8_t>(bytes, 0));
    }

    // The release lost the panorama: zero rows, no crash.
    LayerDocument doc(2, 50, 40, 50, 40, true);
    // The release at the end of pass 2 comes before the stitched walk, so pass 3 has to cope with
    // a panorama that is gone.
    doc.dropPanorama = true;
    Walker walker;
    walker.walks = 4;
    ASSERT_TRUE(run(doc, walker));
    ASSERT_EQ(walker.passes.size(), 4u);
    for (const Entry& e : walker.passes[3].entries)
        for (const auto& row : e.rows)
            ASSERT_EQ(row, std::vector<uint8_t>(50 * 8, 0));
}

TEST_F(LayerOutput, AFailedLayerEndsTheListAndKeepsTheOldFile)
{
    // Failed by returning false, by throwing, by the record's layerFailed.
    for (int c = 0; c < 6; ++c) {
        // The lowest bit of c picks the kind and c / 2 the way of failing: c = 3 is pages failing
        // by an exception, c = 4 a layered document failing by the flag.
        const LayeredKind kind = c % 2 ? LayeredKind::Pages : LayeredKind::Document;
        SCOPED_TRACE(c);
        const std::string old = "the good file from before";
        {
            std::ofstream(folder + "/layers.psd", std::ios::binary) << old;
        }
        LayerDocument doc(3, 40, 30, 50, 40, false);
        // The second layer fails, so exactly one good layer is listed before the end.
        doc.failAt = 1;
        doc.failByThrowing = c / 2 == 1;
        doc.failByFlag = c / 2 == 2;
        Walker walker;
        walker.walks = 4;
        EXPECT_FALSE(run(doc, walker, kind));
        ASSERT_EQ(walker.passes.size(), 4u);
        // A layered document renders nothing on walk 0, so its failure first shows on walk 1;
        // pages fail on walk 0.
        const size_t firstRendered = kind == LayeredKind::Document ? 1 : 0;
        EXPECT_EQ(walker.passes[firstRendered].entries.size(), 1u) << "the list ends at the failed layer";
        // The old contents survive only if the output went to another file that replaces the
        // target after success.
        EXPECT_EQ(readAll(target), old);
        EXPECT_EQ(doc.exitCalls, 1);
        for (const std::string& name : vxtest::filesIn(folder))
            EXPECT_EQ(name.find(".part-"), std::string::npos) << "no temporary file left: " << name;
    }
}

TEST_F(LayerOutput, RefusesWithoutARenderableDocument)
{
    LayerDocument doc(3, 40, 30, 50, 40, false);
    delete doc.panoImage;
    // The deleted pointer is cleared at once, so that the run sees a document without a panorama
    // and not a dangling address.
    doc.panoImage = nullptr;
    Walker walker;
    walker.walks = 4;
    EXPECT_FALSE(run(doc, walker));
    EXPECT_TRUE(walker.passes.empty()) << "the plug-in is not called";
    EXPECT_EQ(doc.exitCalls, 0) << "nothing to release";
    _FormatRecord rec{};
    // gWalker is null at this point, so walkerEntry would dereference null if the plug-in were
    // called for a null document.
    EXPECT_FALSE(writeLayeredFile(nullptr, LayeredKind::Document, walkerEntry, &rec));
}

} // namespace
