// The thumbnail section of the project file: a small JPEG of the panorama.
#include "engine/document/panorama_base.h"
#include "engine/document/projectfile/document_thumb.h"
#include "engine/document/projectfile/project_file.h"
#include "engine/imaging/host/pano_interface.h"

#include <new>

namespace cbl {

unsigned char* ProjectFile::thumbdata = nullptr;

// Panoramas that already fit keep their size and are never enlarged; a side that is not positive
// gives 0 by 0.
std::pair<int, int> ProjectFile::thumbSize(int w, int h)
{
    if (w <= 0 || h <= 0)
        return {0, 0};
    if (w <= kThumbWidth && h <= kThumbHeight)
        return {w, h};
    int tw, th;
    // The aspect ratio picks the side that gets its full limit. At 10000 by 1000 the ratio is 10,
    // so the width is fixed and the height follows, cut to a whole number and kept at 1 or more.
    if (static_cast<double>(w) / h < 5.0) {
        tw = static_cast<int>(w * static_cast<double>(kThumbHeight) / h);
        th = kThumbHeight;
        tw = tw > kThumbWidth ? kThumbWidth : tw < 1 ? 1 : tw;
    } else {
        tw = kThumbWidth;
        th = static_cast<int>(h * static_cast<double>(kThumbWidth) / w);
        th = th > kThumbHeight ? kThumbHeight : th < 1 ? 1 : th;
    }
    return {tw, th};
}

// The section begins with an int32 length, and 0 stands for no thumbnail, so each way out writes
// one.
void ProjectFile::embedThumbnail(ProjectWriter& out, PanoramaBase* document)
{
    const auto [tw, th] = document ? thumbSize(document->docWidth, document->docHeight) : std::pair<int, int>(0, 0);
    if (tw <= 0 || th <= 0 || !panoInterface.writeJPG2Mem) {
        out.writeInt32(0);
        return;
    }
    thumbdata = new (std::nothrow) unsigned char[static_cast<size_t>(tw) * th * 4];
    if (!thumbdata) {
        out.writeInt32(0);
        return;
    }
    if (ProjectThumbnail::drawHook)
        ProjectThumbnail::drawHook(document, thumbdata, tw * 4, tw, th);
    else
        drawDocumentThumb(document, thumbdata, tw * 4, tw, th);
    int length = 0;
    unsigned char* jpeg = panoInterface.writeJPG2Mem(thumbdata, tw, th, &length);
    // The pixel buffer is shared static state, so it is freed and reset once the JPEG exists.
    delete[] thumbdata;
    thumbdata = nullptr;
    if (jpeg && length > 0) {
        out.writeInt32(length);
        out.writeBytes(jpeg, static_cast<size_t>(length));
    } else {
        out.writeInt32(0);
    }
    // The JPEG memory goes back through the host, even when its length was unusable.
    if (jpeg && panoInterface.freeJPGMem)
        panoInterface.freeJPGMem(jpeg);
}

} // namespace cbl
