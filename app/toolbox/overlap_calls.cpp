/*
 * Hands a panel's request straight on to the engine object it names; one process-wide pointer
 * decides which OverlapCalls instance gets it.
 */
#include "app/toolbox/overlap_calls.h"

#include "engine/singlerow/overlap.h"
#include "engine/singlerow/panorama_single_row.h"

namespace {
OverlapCalls engineCalls;
OverlapCalls* current = &engineCalls;
} // namespace

void OverlapCalls::blend(cbl::singlerow::Overlap& overlap) { overlap.manual_overlap_blend(); }

void OverlapCalls::tilePreview(cbl::singlerow::Overlap& overlap, unsigned tile) { overlap.tile_preview(tile); }

void OverlapCalls::restoreBlended(cbl::singlerow::PanoramaSingleRow& document, bool keepState)
{
    document.restoreBlended(keepState);
}

void OverlapCalls::restoreBlended(cbl::singlerow::PanoramaSingleRow& document, int overlap)
{
    document.restoreBlended(overlap);
}

OverlapCalls& overlapCalls() { return *current; }

// The replacement is never deleted here: its owner must pass null before destroying it, or current
// would dangle.
void setOverlapCalls(OverlapCalls* calls) { current = calls ? calls : &engineCalls; }
