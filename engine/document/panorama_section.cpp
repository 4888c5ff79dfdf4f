/*
 * Tells callers which angles a document covers and whether its output is spherical, so that they
 * need not know where each kind of document keeps the two answers.
 */
#include "engine/document/panorama_section.h"

#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_base.h"

namespace cbl {

_tFOVSection panoramaSection(const PanoramaBase* document)
{
    if (!document)
        return {};
    if (auto* multiRow = dynamic_cast<const PanoramaMultiRow*>(document))
        return multiRow->section;
    return {document->cropRect[0], document->cropRect[1], document->cropRect[2], document->cropRect[3]};
}

bool panoramaIsSpherical(const PanoramaBase* document)
{
    if (!document || !document->options)
        return false;
    // Here horizonFlag is ignored; for other types it alone decides.
    if (document->panoramaType == 2)
        return document->options->cylindricalOutput == 0;
    return document->options->panoConfig.horizonFlag;
}

} // namespace cbl
