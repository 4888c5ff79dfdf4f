// The crop of a finished single-row panorama along a rotated rectangle, resampled through a
// cache file of its own in the private temporary folder.
#include "engine/imaging/editing/single_row_image.h"

#include "engine/imaging/buffers/image_data.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/interpolation/corner_mapping.h"
#include "engine/interpolation/image_scale.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>

#include <atomic>
#include <cmath>
#include <string>
#include <unistd.h>

namespace cbl::singlerow {

namespace {

// fetch_add hands each caller its own number even when threads call together, and the process id
// in the name separates running instances.
std::atomic<uint64_t> g_cropCaches{0};

// A cache name no other call, thread, document or program instance uses at the same time.
std::wstring cacheName()
{
    // Without a panoTempPath hook the folder is empty and the cache name is relative to the
    // current directory.
    std::wstring folder = panoInterface.panoTempPath ? panoInterface.panoTempPath() : L"";
    if (!folder.empty() && folder.back() != L'/')
        folder += L'/';
    return folder + L"pan_crop_" + std::to_wstring(::getpid()) + L"_" + std::to_wstring(g_cropCaches.fetch_add(1)) +
           L".bmp";
}

void removeFile(const std::wstring& name) { QFile::remove(QString::fromStdWString(name)); }

} // namespace

bool SingleRowCrop::SingleCrop(tbaseImageData* image, tbaseImageData* second, _tRotatedRect* rect)
{
    // A rectangle whose x1 and x2 are both exactly 0 counts as not set.
    if (!image || !rect || (rect->x1 == 0 && rect->x2 == 0))
        return false;
    const _tRotatedRect& r = *rect;
    // Rejects NaN, infinities and huge values before the corners are converted to int; 1e9 still
    // fits in 32 bits.
    for (double v : {r.x0, r.y0, r.x1, r.y1, r.x2, r.y2, r.x3, r.y3})
        if (!std::isfinite(v) || std::fabs(v) > 1e9)
            return false;
    if (panoInterface.statusText)
        panoInterface.statusText(QCoreApplication::translate("SingleCrop", "Zuschneiden").toStdWString().c_str());
    // Taken before the first mapping, so the ratios rest on the sizes that image and second have
    // on entry.
    const double sx = second ? double(second->width) / image->width : 1.0;
    const double sy = second ? double(second->height) / image->height : 1.0;

    _tmapping m;
    // The output size is the length of the rectangle's edges, rounded and at least 1: a top edge
    // from (0,0) to (30,40) gives a width of 50.
    m.width = int(std::max(1.0, std::hypot(r.x1 - r.x0, r.y1 - r.y0)) + 0.5);
    m.height = int(std::max(1.0, std::hypot(r.x3 - r.x0, r.y3 - r.y0)) + 0.5);
    // The mapping's corners: top-left, top-right, bottom-left, bottom-right.
    m.x0 = int(r.x0), m.y0 = int(r.y0);
    m.x1 = int(r.x1), m.y1 = int(r.y1);
    // The rectangle's corners run around its outline while the mapping goes row by row, so corners
    // 2 and 3 change places.
    m.x2 = int(r.x3), m.y2 = int(r.y3);
    m.x3 = int(r.x2), m.y3 = int(r.y2);

    std::wstring cache = cacheName();
    const bool result = tImageScale::mapWithCache(image, &m, cache.c_str(), panoInterface.setProgress);
    removeFile(cache);
    if (second) {
        _tmapping s = m;
        // The second image gets the same crop at its own scale. At half size a width of 101
        // becomes 51 by rounding, while the corners are truncated.
        s.width = std::max(1, int(std::lround(m.width * sx)));
        s.height = std::max(1, int(std::lround(m.height * sy)));
        s.x0 = int(m.x0 * sx), s.y0 = int(m.y0 * sy);
        s.x1 = int(m.x1 * sx), s.y1 = int(m.y1 * sy);
        s.x2 = int(m.x2 * sx), s.y2 = int(m.y2 * sy);
        s.x3 = int(m.x3 * sx), s.y3 = int(m.y3 * sy);
        cache = cacheName();
        tImageScale::mapWithCache(second, &s, cache.c_str(), nullptr);
        removeFile(cache);
    }
    return result;
}

} // namespace cbl::singlerow
