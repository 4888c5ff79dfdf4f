// Building a render path: the line renderer each image gets from its source type, the
// destination type and the kind, the images left without one, the stripe function, and the
// stripe release of stream images.
#include "render_image_test_support.h"
#include "engine/imaging/destinations/render_destination.h"
#include "engine/render/render_path.h"

using namespace vxtest;
using cbl::RenderImage;
using cbl::RenderPath;
using cbl::tPixelType;

namespace {

// Stands in for a real destination while a path is built: the path may ask for the pixel type and
// nothing else useful comes back. Lines are null and the size is 0 by 0, so no line renderer may
// run on it.
class TypedDestination final : public cbl::RenderDestination {
public:
    explicit TypedDestination(tPixelType t) : type(t) {}
    void renderLine(int, int, int) override {}
    int bpp() override { return 4; }
    tPixelType pixelType() override
    {
        // Counts the calls, so the tests can require that building a path asks for the type
        // exactly once, whatever the number of images.
        ++typeQueries;
        return type;
    }
    unsigned char* getLine(int, bool) override { return nullptr; }
    void unlockLine(int) override {}
    int width() override { return 0; }
    int height() override { return 0; }

    tPixelType type;
    int typeQueries = 0;
};

using cbl::pixRGBA16;
using cbl::pixRGBA8;
using cbl::pixRGBAFloat;
using cbl::pixRGBAHalf;

// The instances by name, to tell which one an image got.
template <class S, class D = pixRGBA8> constexpr cbl::tLineRenderer kind3() { return &RenderPath::mapLine<S, D, true, true, false, false, false, true>; }
// The six flags are part of the function's identity. Expected and actual renderers are compared by
// address, so a flag changed here or in the renderer table makes the comparison fail even if both
// would draw the same pixels.
constexpr cbl::tLineRenderer kKind7From8 = &RenderPath::mapLine<pixRGBA8, pixRGBA8, false, false, false, true, true, false>;
constexpr cbl::tLineRenderer kKind0From16 = &RenderPath::mapLine<pixRGBA16, pixRGBA8, true, false, false, false, false, false>;

enum class Source { none, data, stream, streamedWithoutCopy };

struct ChoiceCase {
    const char* what;
    Source source;
    tPixelType sourceType;
    tPixelType destinationType;
    // Passed through a cast to the kind enum, so a case can also hold values outside 0 to 7, such
    // as 8 and -1, which must give no renderer instead of reading past a table.
    int kind;
    // Null means that the image is left without a renderer.
    cbl::tLineRenderer expected;
};

TEST(RenderPathChoice, EachImageGetsTheInstanceOfItsTypesAndKind)
{
    // The sourceless record images[0] is in the list for each case too. It is treated as an 8-bit
    // source, as the "no stream, no data" row shows.
    const ChoiceCase cases[] = {
        {"8-bit data", Source::data, tPixelType::pixRGBA8, tPixelType::pixRGBA8, 3, kind3<pixRGBA8>()},
        {"16-bit data", Source::data, tPixelType::pixRGBA16, tPixelType::pixRGBA8, 3, kind3<pixRGBA16>()},
        {"half data", Source::data, tPixelType::pixRGBAHalf, tPixelType::pixRGBA8, 3, kind3<pixRGBAHalf>()},
        {"float data", Source::data, tPixelType::pixRGBAFloat, tPixelType::pixRGBA8, 3, kind3<pixRGBAFloat>()},
        {"kind 7", Source::data, tPixelType::pixRGBA8, tPixelType::pixRGBA8, 7, kKind7From8},
        {"kind 8", Source::data, tPixelType::pixRGBA8, tPixelType::pixRGBA8, 8, nullptr},
        {"negative kind", Source::data, tPixelType::pixRGBA8, tPixelType::pixRGBA8, -1, nullptr},
        {"RGB8 source", Source::data, tPixelType::pixRGB8, tPixelType::pixRGBA8, 0, nullptr},
        {"grey destination", Source::data, tPixelType::pixRGBA8, tPixelType::pixGray8, 0, nullptr},
        {"no stream, no data", Source::none, tPixelType::pixRGBA8, tPixelType::pixRGBA8, 3, kind3<pixRGBA8>()},
        {"a 15-bit stream takes the 16-bit entry", Source::stream, tPixelType::pixRGBA15, tPixelType::pixRGBA8, 0,
         kKind0From16},
        {"the stream's type before the data's", Source::stream, tPixelType::pixRGBAHalf, tPixelType::pixRGBA8, 3,
         kind3<pixRGBAHalf>()},
        {"streamed, copy not built: the data's type", Source::streamedWithoutCopy, tPixelType::pixRGBA16,
         tPixelType::pixRGBA8, 0, kKind0From16},
        {"16-bit destination", Source::data, tPixelType::pixRGBA8, tPixelType::pixRGBA16, 3, kind3<pixRGBA8, pixRGBA16>()},
        {"15-bit destination takes the 16-bit entry", Source::data, tPixelType::pixRGBA8, tPixelType::pixRGBA15, 3,
         kind3<pixRGBA8, pixRGBA16>()},
        {"half destination", Source::data, tPixelType::pixRGBAFloat, tPixelType::pixRGBAHalf, 3,
         kind3<pixRGBAFloat, cbl::pixRGBAHalf>()},
        {"float destination", Source::data, tPixelType::pixRGBA16, tPixelType::pixRGBAFloat, 3,
         kind3<pixRGBA16, cbl::pixRGBAFloat>()},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<cbl::tbaseImageData> data;
        std::unique_ptr<cbl::VXRenderer::StreamImage> stream; // never initialised: only its type is read
        std::vector<RenderImage> images(2);
        RenderImage& r = images[1]; // images[0] has neither source
        if (c.source == Source::data || c.source == Source::streamedWithoutCopy) {
            // The record holds a plain pointer here. The data and the stream are declared before
            // the images, so they outlive the records that point at them.
            data = std::make_unique<cbl::tbaseImageData>(1, 1, c.sourceType);
            r.imageData = data.get();
            // A record marked as streamed whose streamImage is still null: the choice has to fall
            // back to the type of imageData.
            r.diskStreamed = c.source == Source::streamedWithoutCopy;
        } else if (c.source == Source::stream) {
            // The data is 8-bit on purpose. With a half stream, reading the wrong type would give
            // kind3<pixRGBA8> instead of kind3<pixRGBAHalf>, and the comparison would show it.
            data = std::make_unique<cbl::tbaseImageData>(1, 1, tPixelType::pixRGBA8);
            stream = std::make_unique<cbl::VXRenderer::StreamImage>(1, 1, c.sourceType, 0);
            r.imageData = data.get();
            r.diskStreamed = true;
            r.streamImage = stream.get();
        }
        TypedDestination destination(c.destinationType);
        cbl::tmapLineInfo info;
        const RenderPath path(images, &destination, cbl::tmapLineType(c.kind), cbl::stripeKeep, &info);
        // One query serves both images.
        EXPECT_EQ(destination.typeQueries, 1);
        ASSERT_EQ(path.lineRenderers.size(), 2u);
        EXPECT_EQ(path.lineRenderers[1], c.expected);
        // One image without a renderer is enough to set this. For an RGB8 source, images[0] still
        // gets the 8-bit entry and only images[1] is skipped; where a renderer is expected, both
        // images must have one.
        EXPECT_EQ(path.hasSkippedImages(), c.expected == nullptr);
        EXPECT_EQ(path.images, &images);
        EXPECT_EQ(path.destination, &destination);
        EXPECT_EQ(path.info, &info);
        // Detaches the stream before the record is destroyed, which leaves the unique_ptr as its
        // only holder.
        images[1].streamImage = nullptr;
    }
}

TEST(RenderPathChoice, EmptyListAndStripeActions)
{
    std::vector<RenderImage> none;
    TypedDestination destination(tPixelType::pixRGBA8);
    const struct {
        cbl::tstripeAction action;
        cbl::tStripeFinished expected;
    } actions[] = {
        {cbl::stripeKeep, nullptr},
        {cbl::stripeReleaseDisk, &RenderPath::stripeFinishedDB_cb},
        {cbl::stripeReleaseMultiBand, &RenderPath::stripeFinishedFmb_cb},
        {cbl::tstripeAction(3), nullptr},
    };
    for (const auto& a : actions) {
        destination.typeQueries = 0;
        // The info pointer is null, so the constructor may store it but must not read through it.
        const RenderPath path(none, &destination, cbl::mapPlain, a.action, nullptr);
        EXPECT_EQ(destination.typeQueries, 1) << "asked even for no image";
        EXPECT_TRUE(path.lineRenderers.empty());
        EXPECT_FALSE(path.hasSkippedImages());
        EXPECT_EQ(path.stripeFinished, a.expected);
    }
}

// The release row follows from two limits. A stream goes at the first finished row beyond the
// smaller of lastRowUsed and bottom: 300 and 1000 give 301, 700 and 500 give 501. A negative
// lastRowUsed means not sampled yet, so bottom alone counts; otherwise -100 would release the
// stream at row 0.
struct ReleaseCase {
    const char* what;
    bool streamed, owned;
    int lastRowUsed, bottom;
    int firstReleasedStripe; // -1: never
};

TEST(RenderPathStripes, OwnedStreamsGoOnceNoLaterStripeNeedsThem)
{
    const ReleaseCase cases[] = {
        {"never sampled: after the bottom", true, true, -100, 500, 501},
        {"sampled up to 300", true, true, 300, 1000, 301},
        {"bottom passed though sampled later", true, true, 700, 500, 501},
        {"a stream it does not own", true, false, 300, 500, -1},
        {"an in-memory record", false, true, 300, 500, -1},
    };
    // Both callbacks must keep the same release rule, so each runs through the whole table.
    for (auto release : {&RenderPath::stripeFinishedDB_cb, &RenderPath::stripeFinishedFmb_cb}) {
        for (const ReleaseCase& c : cases) {
            SCOPED_TRACE(c.what);
            int deletions = 0;
            // Lives on the stack, so a callback that deleted a stream the record does not own
            // would be an error. It is declared before the images and after the counter that it
            // refers to, which keeps both references valid until the end of the pass.
            CountingStream outside(deletions);
            std::vector<RenderImage> images(1);
            RenderImage& r = images[0];
            r.diskStreamed = c.streamed;
            r.ownsStream = c.owned;
            r.streamImage = c.owned ? new CountingStream(deletions) : &outside;
            r.lastRowUsed = c.lastRowUsed;
            r.outputBounds.bottom = c.bottom;
            int releasedAt = -1;
            // Runs past the largest bottom, 1000, and stops at the first deletion. In the cases
            // that expect -1 it goes through all rows up to 1200, which shows that the stream is
            // never released.
            for (int row = 0; row <= 1200 && releasedAt < 0; row += 1) {
                release(row, images);
                if (deletions > 0)
                    releasedAt = row;
            }
            EXPECT_EQ(releasedAt, c.firstReleasedStripe);
            if (releasedAt >= 0) {
                // Pointer and ownership flag must be cleared together with the deletion; a record
                // that kept either could use or delete the stream again.
                EXPECT_EQ(r.streamImage.load(), nullptr);
                EXPECT_FALSE(r.ownsStream);
                EXPECT_EQ(deletions, 1);
            } else {
                EXPECT_NE(r.streamImage.load(), nullptr); // an owned one goes with the record
            }
        }
    }
}

} // namespace
