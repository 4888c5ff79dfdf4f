#pragma once
// The single-row engine's overlap work that the blend and details panels start: re-blending,
// tile previews and the restores after a change of blending method. The panels reach it
// through overlapCalls(), which tests point at a recorder.
namespace cbl::singlerow {
class Overlap;
class PanoramaSingleRow;
} // namespace cbl::singlerow

class OverlapCalls {
public:
    virtual ~OverlapCalls() = default;
    virtual void blend(cbl::singlerow::Overlap& overlap);
    virtual void tilePreview(cbl::singlerow::Overlap& overlap, unsigned tile);
    virtual void restoreBlended(cbl::singlerow::PanoramaSingleRow& document, bool keepState);
    virtual void restoreBlended(cbl::singlerow::PanoramaSingleRow& document, int overlap);
};

OverlapCalls& overlapCalls();
// Null puts the engine's calls back.
void setOverlapCalls(OverlapCalls* calls);
