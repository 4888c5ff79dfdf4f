#pragma once
// The multi-band pyramid engine of the hole filling: row ranges pushed up a pyramid of stream
// images (reduce, Laplacian from valid pixels only) and down again (collapse, empty pixels
// taking the coarser level), each range split into column tiles on the worker pool.
#include "common/pixel_types.h"
#include "engine/imaging/buffers/trect.h"
#include "engine/render/blending/blender.h"

#include <cstdint>
#include <vector>

namespace cbl::VXRenderer {

// One accumulator cell: colour and alpha sums, weight sum.
struct _GPixelF {
    float b = 0.0f;
    float g = 0.0f;
    float r = 0.0f;
    float a = 0.0f;
    uint32_t w = 0;
};

// The column tiles of a region: tiles of tileWidth columns from left; the last may be short
// or empty.
struct FmbTiling {
    int tiles = 1;
    int tileWidth = 1;

    // The rule every kernel pass and accumulator size follows, for w columns on n workers.
    static FmbTiling forWidth(int w, int workers);
    // The same with the pool's worker count.
    static FmbTiling forWidth(int w);
};

// One level of a pyramid pass. The rows and accumulators it points to are allocated by
// createLevelData and freed by freeLevelData; a copy of the record shares them.
struct FmbLevelData {
    int32_t level = 0;
    float stretch = 0.0f;
    StreamImage* outLevel = nullptr;   // this level of the result pyramid
    _trect bounds;
    _trect region;                     // the rows and columns the kernels work on
    StreamImage* nextStripe = nullptr; // next coarser level of the working pyramid
    int32_t nextWidth = 0;
    int32_t nextHeight = 0;
    StreamImage* stripe = nullptr;     // this level of the working pyramid
    int32_t width = 0;
    int32_t height = 0;
    int32_t stripeOffset = 0;          // level row in line 0 of the working image when striped
    uint8_t* carryRows[4] = {nullptr, nullptr, nullptr, nullptr}; // the four rows before stripeOffset
    int32_t nextStripeOffset = 0;
    uint8_t* nextCarryRows[4] = {nullptr, nullptr, nullptr, nullptr};
    int32_t doneRow = 0;               // end of the rows finished by the expansion
    _GPixelF* reduceRows = nullptr;    // per tile four rows of reduceCells cells
    _GPixelF* expandRows = nullptr;    // per tile three rows of expandCells cells
    laplaceType laplace = laplaceSubtract;
    bool wrap = false;
    bool strictWeights = false;
    bool striped = false;
    FmbTiling tiling;                  // fixed at creation, so accumulator slots keep their columns
    int32_t reduceCells = 0;
    int32_t expandCells = 0;
    int32_t rowBytes = 0;              // bytes of one working-image row

    // Row y of this level: carry row, working line or null; a line must be released with
    // releaseRow(y) on the same thread.
    uint8_t* row(int y, bool readOnly) const;
    void releaseRow(int y) const;
    // Row y of the next coarser level.
    uint8_t* nextRow(int y, bool readOnly) const;
    void releaseNextRow(int y) const;
};

struct FmbParams {
    int32_t levels = 0;
    std::vector<FmbLevelData> levelData;
    int32_t rowFirst = 0;
    int32_t rowEnd = 0;
    // The working levels hold every row of their level (the hole filling): row ranges may then
    // arrive in several calls, and shift leaves carry rows and offsets alone.
    bool fullLevels = false;
};

class FmbBlendHelpers {
public:
    // Appends levels new stream images (empty black) to pyramid: full height when
    // stripeHeight <= 0, else stripe-high levels.
    static void allocPyramid(PmdImage* pyramid, int levels, int width, int height, tPixelType type,
                             int stripeHeight, bool wrap);
    // Deletes every level image and empties the pyramid.
    static void freePyramid(PmdImage& pyramid);
};

class FmbBlend {
public:
    static void createLevelData(FmbParams& params, PmdImage& working, PmdImage& result, _trect& rect,
                                int levels, laplaceType type, bool wrap, BlenderOptions& options);
    // Rows [first, end) of level c up through the pyramid.
    static void reduceExpandStripe(int first, int end, FmbParams& params, int level);
    // The carry rows after the row range [first, end) of level c.
    static void shift(int first, int end, FmbParams& params, int level);
    // One expansion step on level c and its descent; nothing while stop is set.
    static void expandStripeRek(int first, int end, FmbParams& params, int level, bool& stop,
                                BlenderOptions& options);
    // The expand kernel on one column tile.
    static void expandTile(int tile, int first, int end, const FmbLevelData& record, _trect& region,
                           int tileWidth);
    // The reduce kernel on one column tile.
    static void reduceTile(int tile, int first, int end, FmbLevelData& record, int tileWidth);

    static void writeExpandedPixel(pixRGBA15& p, const _GPixelF& e, const FmbLevelData& record, pixRGBA15& d);
    static void writeExpandedPixel(pixRGBAHalf& p, const _GPixelF& e, const FmbLevelData& record, pixRGBAHalf& d);
    static void writeExpandedPixel(pixRGBAFloat& p, const _GPixelF& e, const FmbLevelData& record,
                                   pixRGBAFloat& d);
    static void mergePixel(const pixRGBA15& s, pixRGBA15& d, const FmbLevelData& record);
    static void mergePixel(const pixRGBAHalf& s, pixRGBAHalf& d, const FmbLevelData& record);
    static void mergePixel(const pixRGBAFloat& s, pixRGBAFloat& d, const FmbLevelData& record);

    static void freeLevelData(FmbParams& params);
    // Frees one record's carry rows and accumulators.
    static void freeLevelRows(FmbLevelData& record);

    // What the shared kernels need to know of this engine: an empty reduce window's colour
    // and that it has no pole rows.
    static constexpr float kEmptyWindowColour = 127.0f / 256.0f;
    static bool poleRow(const FmbLevelData&, int) { return false; }

    // The empty pixel the carry rows start with.
    static void emptyPixel(tPixelType type, uint8_t* pixel);
};

} // namespace cbl::VXRenderer
