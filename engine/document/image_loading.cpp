// Image loading and replacement; filled in with the loading commit.
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_multi_row.h"

namespace cbl {

std::atomic<int> loadErrorAt{-1};

bool PanoramaBase::loadImages(std::vector<std::wstring>&, bool, const std::vector<_RawLoadOptions>*, int, bool)
{
    return false;
}

int PanoramaBase::replaceImages(std::vector<std::wstring>&) { return -2; }

int PanoramaBase::replaceImage(InputImage*, int, bool, std::vector<int>&) { return -1; }

void PanoramaMultiRow::prepareForInsert(InputImage*, bool, bool) {}

bool PanoramaMultiRow::loadImages(std::vector<std::wstring>& files, bool rotateByExif,
                                  const std::vector<_RawLoadOptions>* rawOptions, int, bool silent)
{
    useExifOrientation = rotateByExif;
    return PanoramaBase::loadImages(files, rotateByExif, rawOptions, -1, silent);
}

int PanoramaMultiRow::replaceImage(InputImage*, int, bool, std::vector<int>&) { return -1; }

} // namespace cbl
