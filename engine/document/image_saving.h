#pragma once
// Writing images through the format plug-ins: the save dialog's list under the formats' size
// limits, and the write records of an image, a JPEG and a document rendered to disk.
// It works on its own copy of the host's registry (useHost), so tests can give it formats
// of their own.
#include "engine/imaging/formats/format_record.h"

#include <QString>
#include <cstdint>
#include <map>
#include <string>

namespace cbl {
class ImgMetadata;
class PanoImage;
class PanoramaBase;
} // namespace cbl

struct SaveFormat {
    cbl::FormatEntry entry = nullptr;
    bool canSave = false;   // the host gave it a save index
    std::string filter;     // "Label (*.a)|*.a", UTF-8
};

// Last line handed out by fakeGetLine; set by the layered export around its write.
class ImageFormats;

extern unsigned char* fakeline;
void* fakeGetLine(void* context, int y);

class ImageSaving {
public:
    std::map<int, SaveFormat> formats;
    int formatCount = 0;
    // Remembered ids, -1 when absent; the two large-image ids always stay -1.
    int tiffId = -1, jpegId = -1, psdId = -1, psbId = -1, bigTiffId = -1, pngId = -1, rawId = -1;
    int largeImageIds[2] = {-1, -1};
    // The image the save dialog is being prepared for.
    int saveWidth = 0, saveHeight = 0, saveBytesPerPixel = 0;
    QString saveFilter; // the save dialog's type list
    // The host whose default record and save dialog are used; null: a bare default record.
    const ImageFormats* host = nullptr;
    // Path of the last render-to-disk save; the record points at it while the document writes.
    std::wstring DiskImageOutputFilenameShort;

    static constexpr double kOver4GB = 4193255424.0;
    static constexpr double kOver2GB = 2096103424.0;

    // Takes the host's formats, save capabilities, filters and remembered ids.
    void useHost(const ImageFormats& formats);

    void SetupSaveFilter(bool over2GB, bool over4GB, bool sideOver30000, bool sideOver65500);
    int saveIndex(int width, int height, int bytesPerPixel, int id) const;
    int saveIndexToID(int width, int height, int bytesPerPixel, int position) const;

    bool save(cbl::PanoImage* image, cbl::ImgMetadata* metadata, const std::wstring& path, int id, const char* xmp,
              unsigned char* iccData, int iccLength);
    bool saveAsJPEG(cbl::PanoImage* image, const std::wstring& path, void* transform);
    bool saveDiskRenderImgAndFlash(cbl::PanoramaBase* document, cbl::ImgMetadata* metadata, const std::wstring& path,
                                   int id, void (*afterRender)(void*, int), bool quiet);

private:
    struct Classes {
        bool over2GB, over4GB, side30000, side65500;
    };
    static Classes classesOf(int width, int height, int bytesPerPixel);
    bool offered(int id, const Classes& c) const;
    void baseRecord(cbl::_FormatRecord& record) const;
    void writeRecord(cbl::_FormatRecord& record) const;
    static void reportFailure();
};
