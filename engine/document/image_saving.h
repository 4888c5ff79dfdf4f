#pragma once
// Writing images through the format plug-ins: the save dialog's list under the formats' size
// limits, and the write records of an image, a JPEG and a document rendered to disk. The
// formats, their save capabilities, filters and remembered ids are read from the host given
// to each call, so a change of the registry is seen at once.
#include "engine/imaging/formats/format_record.h"

#include <QString>
#include <cstdint>
#include <string>

namespace cbl {
class ImgMetadata;
class PanoImage;
class PanoramaBase;
} // namespace cbl

class ImageFormats;

// Last line handed out by fakeGetLine; set by the layered export around its write.
extern unsigned char* fakeline;
void* fakeGetLine(void* context, int y);

class ImageSaving {
public:
    // The image the save dialog is being prepared for.
    int saveWidth = 0, saveHeight = 0, saveBytesPerPixel = 0;
    QString saveFilter; // the save dialog's type list
    // Path of the last render-to-disk save; the record points at it while the document writes.
    std::wstring DiskImageOutputFilenameShort;

    static constexpr double kOver4GB = 4193255424.0;
    static constexpr double kOver2GB = 2096103424.0;

    // The filter of every format the host offers for this size class, also set on its save dialog.
    void SetupSaveFilter(const ImageFormats& host, bool over2GB, bool over4GB, bool sideOver30000,
                         bool sideOver65500);
    int saveIndex(const ImageFormats& host, int width, int height, int bytesPerPixel, int id) const;
    int saveIndexToID(const ImageFormats& host, int width, int height, int bytesPerPixel, int position) const;

    bool save(const ImageFormats& host, cbl::PanoImage* image, cbl::ImgMetadata* metadata, const std::wstring& path,
              int id, const char* xmp, unsigned char* iccData, int iccLength);
    bool saveAsJPEG(const ImageFormats& host, cbl::PanoImage* image, const std::wstring& path, void* transform);
    bool saveDiskRenderImgAndFlash(const ImageFormats& host, cbl::PanoramaBase* document, cbl::ImgMetadata* metadata,
                                   const std::wstring& path, int id, void (*afterRender)(void*, int), bool quiet);

private:
    struct Classes {
        bool over2GB, over4GB, side30000, side65500;
    };
    static Classes classesOf(int width, int height, int bytesPerPixel);
    static bool offered(const ImageFormats& host, int id, const Classes& c);
    // The entry of a registered format, null when there is none.
    static cbl::FormatEntry entryOf(const ImageFormats& host, int id);
    static void writeRecord(const ImageFormats& host, cbl::_FormatRecord& record);
    static void reportFailure();
};
