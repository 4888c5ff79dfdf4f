#include "engine/singlerow/panorama_single_row.h"

#include "engine/document/editing/img_history.h"

#include <algorithm>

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

void PanoramaSingleRow::prepareForInsert(InputImage* image, bool, bool)
{
    if (!image || !image->fullImage)
        return;
    PanoImage* full = image->fullImage;
    const double scale = options->singleRowScale > 0.0 ? options->singleRowScale : 1.0;
    const int w = std::max(1, static_cast<int>(full->width * scale + 0.5));
    const int h = std::max(1, static_cast<int>(full->height * scale + 0.5));
    PanoImage* work = full->scale(w, h, false, nullptr, tPixelType::pixRGBA8);
    if (!work)
        return;
    work->fileInfo = full->fileInfo;
    delete image->workImage;
    image->workImage = work;
    rebuildThumbnail(image);
}

bool PanoramaSingleRow::stitchRecorded(bool full360, bool fromLoad, const OverlapResults* results,
                                       const std::vector<int32_t>* values, bool importedRun)
{
    StitchRequest r;
    r.full360 = full360;
    r.fromLoad = fromLoad;
    r.hadResults = results != nullptr;
    if (results)
        r.results = *results;
    r.hadValues = values != nullptr;
    if (values)
        r.values = *values;
    r.imported = importedRun;
    stitchRequests.push_back(r);
    if (results) {
        for (Overlap* o : overlaps)
            delete o;
        overlaps.clear();
        for (size_t k = 0; k < results->size(); ++k) {
            auto* o = new Overlap();
            o->fineTune = (*results)[k];
            if (values && 2 * k + 1 < values->size()) {
                o->fineTuneValues[0] = (*values)[2 * k];
                o->fineTuneValues[1] = (*values)[2 * k + 1];
            }
            overlaps.push_back(o);
        }
    }
    if (stitchCancels)
        return false;
    status->stitchState = 10;
    return true;
}

} // namespace cbl::singlerow
