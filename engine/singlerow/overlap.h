#pragma once
// One overlap of two neighbouring single-row images: the detail-alignment values shared by
// every overlap, the fine-tuning result a project file keeps, the detail tiles and the blend
// zone the edit modes work on. Stand-in: the re-blending steps only record that they ran
// until the single-row engine lands.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cbl::singlerow {

// One entry of an overlap's fine-tuning result.
struct FineTuneEntry {
    double values[3] = {};
};

// One detail tile's offset record.
struct _tileoffset {
    int32_t values[6] = {};
};

inline bool operator==(const _tileoffset& a, const _tileoffset& b)
{
    for (int i = 0; i < 6; ++i)
        if (a.values[i] != b.values[i])
            return false;
    return true;
}

class Overlap {
public:
    // [0] minimum tile size (8..32), [1] iterations (2..8), then four fixed tuning values.
    static int vals[6];

    std::vector<FineTuneEntry> fineTune;
    int32_t fineTuneValues[2] = {0, 0};
    std::vector<_tileoffset> tiles; // detail tile offsets
    bool manualFineTune = false;    // the detail editor is open on this overlap
    int32_t blendStart = 0;         // the blend zone
    int32_t blendEnd = 0;
    std::unique_ptr<uint8_t[]> manualBlend[2]; // manual blend buffers

    bool hasManualBlend() const { return manualBlend[0] || manualBlend[1]; }
    void destroyManualBlend()
    {
        manualBlend[0].reset();
        manualBlend[1].reset();
    }

    // Stand-ins of the engine steps: each records its name (and argument) in calls.
    void WarpNBlend() { calls.push_back("WarpNBlend"); }
    void tile_preview(int tile) { calls.push_back("tile_preview " + std::to_string(tile)); }
    void manual_overlap_blend() { calls.push_back("manual_overlap_blend"); }
    void exit_manual_finetune()
    {
        manualFineTune = false;
        calls.push_back("exit_manual_finetune");
    }
    std::vector<std::string> calls;
};

} // namespace cbl::singlerow
