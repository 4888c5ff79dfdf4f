#pragma once
// Host of the image-format plug-ins: registers the formats of the plug-in files, answers
// queries about them and loads images through them.
#include "engine/imaging/formats/format_record.h"
#include "engine/imaging/formats/image_load_options.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class QLibrary;
class QWidget;

namespace cbl {
class ExifInfo;
class FileTypeList;
class tbaseImageData;
struct ColorProfile;
} // namespace cbl

// One registered format.
struct viewerIOStruct {
    int openIndex = 0;   // position among the open dialog's filters; only for loaders
    int saveIndex = -1;  // position in the save dialog's list; -1 when it cannot write
    cbl::FormatEntry entry = nullptr;
    std::string filter;  // "Label (*.a;*.b)|*.a;*.b"
};

class ImageFormats {
public:
    // The image line providers' form (cbl::panoImgGetLine); the record's differs only in
    // the pointer type of its result.
    using LineGetter = unsigned char* (*)(void* context, int y);
    using LineUnlocker = cbl::format::UnlockProc;

    std::map<int, std::unique_ptr<viewerIOStruct>> formats;
    cbl::FileTypeList* openDialog = nullptr; // loadable formats add their filters here
    cbl::FileTypeList* saveDialog = nullptr;
    int nextSaveIndex = 1;
    int nextOpenIndex = 2;
    // First id with each format name; -1 when absent. The last two always stay -1.
    int tiffId = -1, jpegId = -1, psdId = -1, psbId = -1, bigTiffId = -1, pngId = -1, rawId = -1;
    int largeImageIds[2] = {-1, -1};
    std::mutex loaderMutex;  // serialises loaders that are not thread-safe
    int saveWidth = 0, saveHeight = 0, saveBytesPerPixel = 0;
    int formatCount = 0;     // ids run from 0 to formatCount - 1
    std::wstring appDataDir; // handed to the plug-ins, ends with "/"

    static std::string programName; // its text goes into every record

    ImageFormats();
    ~ImageFormats();
    ImageFormats(const ImageFormats&) = delete;
    ImageFormats& operator=(const ImageFormats&) = delete;

    // Registers the formats of one plug-in file under firstId, firstId + 1, ...; returns
    // how many. The file stays loaded.
    int AddFormat(int firstId, const std::wstring& path);

    // Stores the first id with each name (first 50 bytes significant, formats in id order).
    // False, with the first missing name in *missing, when a format the program needs is absent.
    bool lookupRememberedIds(std::string* missing = nullptr);

    // Queries; an id outside 0 .. formatCount - 1 never reaches a plug-in.
    std::string getFileFormatName(int id);
    std::string getFilter(int id);
    bool isLoader(int id);
    bool threadSafeLoader(int id, int projectVersion);
    bool isRaw(int id);
    bool ShowOptions(int id, QWidget* parent);

    // The first loadable format whose filter patterns match the lower-case extension; -1 if none.
    int formatForExtension(const std::string& extension);

    // The record every call site starts from.
    void defaultRecord(cbl::_FormatRecord& record) const;

    bool loadImage(const std::wstring& path, LineGetter getLine, LineUnlocker unlockLine, cbl::tbaseImageData* image,
                   cbl::ImageLoadOptions* options, cbl::ExifInfo* exif, const cbl::_RawLoadOptions* rawOptions,
                   bool propertiesOnly, int projectVersion, cbl::ColorProfile* profile, bool loadFlag);
    bool tryLoad(cbl::_FormatRecord& record, const std::wstring& path, LineGetter getLine, LineUnlocker unlockLine,
                 cbl::tbaseImageData* image, cbl::ColorProfile* profile, int id, const cbl::_RawLoadOptions* rawOptions,
                 cbl::ExifInfo* exif, int projectVersion, bool propertiesOnly, bool loadFlag);

    static constexpr int kXmpBufferBytes = 16384;
    // buffer: kXmpBufferBytes, zero-filled by the caller; its last byte stays zero.
    bool tryXMPRead(const std::wstring& path, int id, char* buffer);
    // The file's XMP packet, or "empty" when no format delivers one.
    std::string readXMPData(const std::wstring& path);

    // Callbacks put into the records; none lets an exception out into a plug-in.
    static void setProgress(int done, int total);
    static int NewImageProc();
    static void NewLayerProc(cbl::_FormatLayerRecord* layer);
    static void NextLayerProc(cbl::_FormatLayerRecord* layer);
    static void ThemeMgr(void* theme);
    static int AddExifTagProc(void* exif, int tag, const char* name, const char* value, const uint32_t* raw);
    static int NumExifTagsProc(void* exif);
    static int GetExifTagProc(void* exif, int tag, char* buf, int bufLen, uint32_t* raw);
    static void CmsBGRALineProc(void* transform, void* line, int pixels);
    static unsigned char* AllocProc(int bytes);
    static unsigned char* ReallocProc(unsigned char* block, int bytes);
    static void FreeProc(unsigned char* block);

private:
    viewerIOStruct* format(int id) const;
    uint64_t call(int id, int selector, cbl::_FormatRecord* record) const;
    std::string textAnswer(int id, int selector, cbl::_FormatRecord* record) const;
    void addOpenFilter(const std::string& filter);

    std::vector<std::unique_ptr<QLibrary>> libraries_;
};

// The largest image the format host loads: a gigapixel (a 600-megapixel panorama fits), and
// rows that fit one block of a stream image.
constexpr int64_t kMaxImagePixels = int64_t(1) << 30;
// Why an image of width x height with bytesPerPixel is not loaded; empty when it may be.
std::wstring imageSizeProblem(int64_t width, int64_t height, int bytesPerPixel);

// The program's format host; set by the shell once every plug-in is registered.
extern ImageFormats* Formats;

// Scratch lines for metadata-only loads: 100 lines of 400 bytes, allocated by the document.
constexpr int kMdLines = 100;
constexpr int kMdLineBytes = 400;
extern unsigned char* md_mem;
unsigned char* md_getline(void* context, int y);
void md_unlockline(void* context, int y);
