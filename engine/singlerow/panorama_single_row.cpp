#include "engine/singlerow/panorama_single_row.h"

namespace cbl::singlerow {

PanoramaSingleRow::PanoramaSingleRow(const std::wstring& documentName, int documentNumber,
                                     PanoramaStatus& documentStatus, PanoramaOptions& documentOptions,
                                     PanoramaMetadata& documentMetadata, tPanoramaType type)
    : PanoramaBase(documentName, documentNumber, documentStatus, documentOptions, documentMetadata)
{
    panoramaType = type == 1 ? 1 : 0;
}

PanoramaSingleRow::~PanoramaSingleRow()
{
    for (Overlap* o : overlaps)
        delete o;
    for (InputImage* image : spareImages)
        InputImage::release(image);
}

} // namespace cbl::singlerow
