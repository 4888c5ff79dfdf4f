#pragma once
// The project file: its header, the name and string helpers shared by the writer and the
// readers, and the blocks of it that the layer images and the hotspots keep.
#include "engine/document/projectfile/project_stream.h"
#include "common/geometry_types.h"
#include "engine/imaging/formats/image_load_options.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace cbl {

class ImgHistory;
class InputImage;
class PanoramaBase;
class PanoramaProject;
namespace VXRegistration {
class ImageDistortion;
}

// The 16 bytes every project file starts with.
struct pano_header {
    char magic[4] = {'V', 'X', 'P', 'F'};
    uint8_t version = 46;
    uint8_t level = 0;              // content level 0..3
    uint8_t megapixelLimit = 255;   // single-row working-image limit
    uint8_t notSingleRowState = 1;  // 1 when the status's singleRowState is false
    uint8_t flagsA = 0x01;
    uint8_t flagsB = 0;
    uint8_t reserved[2] = {0, 0};
    int32_t imageCount = 0;

    static constexpr int kBytes = 16;
    void write(ProjectWriter& out) const;
    // False when the 16 bytes are not there; the magic and version are the caller's to judge.
    bool read(ProjectReader& in);
};

// Image names, stored sizes and RAW options while a project loads; kept until the next load.
extern std::vector<std::wstring> s_names;
extern std::vector<std::pair<int32_t, int32_t>> s_dimensions;
extern std::vector<_RawLoadOptions> s_raws;

class ProjectFile {
public:
    static constexpr uint8_t kVersion = 46;
    // Strings of the hotspot block are at most this long; longer ones are cut when written.
    static constexpr int32_t kMaxStringBytes = 10383359;
    static constexpr int kSettingsBytes = 256;
    // The settings block keeps the options' gap-fill colour at bytes 12-15 (0xRRGGBB, top
    // byte kFillColourStored) on every content level: the rendered-crop record holds it only
    // with a rendered panorama. Files without it have zeros there.
    static constexpr int kFillColourAt = 12;
    static constexpr uint32_t kFillColourStored = 0x01000000;
    // Set in readSettings' answer (never in a file's flags) when the block held the colour.
    static constexpr uint32_t kSettingsHadFillColour = 0x80000000;
    static constexpr int kThumbWidth = 280;
    static constexpr int kThumbHeight = 56;

    // The folder missing pictures were last found in; reset before each load.
    static std::wstring altImagePath;
    // The thumbnail's pixels while one save renders it.
    static unsigned char* thumbdata;

    // Writes the project's document to path through a temporary file renamed over it only
    // when every section was written and flushed; on failure the old file stays as it was.
    static bool saveProject(const std::wstring& path, PanoramaProject* project);
    // The header the document would be saved with.
    static pano_header makeHeader(PanoramaProject& project);
    static int contentLevel(PanoramaProject& project);
    // The stored image count: a closed single-row circle does not store its repeated image.
    static int storedImageCount(PanoramaProject& project);

    // The stored UTF-8 name of an image: the bare file name when it lies in the project
    // file's folder (compared exactly), else the path unchanged.
    static std::string getImgFileName(const std::wstring& projectPath, const std::wstring& imagePath);
    // The path of a file named in a project ('\' read as '/'), looked for in the alternative
    // folder, then in the folders the user names, until found or declined (empty).
    static std::wstring checkExistence(const std::wstring& path, const std::wstring& alternativeFolder);
    // A string of the hotspot block: int32 length, the bytes, one byte 0. Too long strings
    // are cut on a character boundary.
    static void writeString(ProjectWriter& out, const std::string& text);
    // Reads one such string; a length beyond the bytes left fails the reader, nothing allocated.
    static std::string readString(ProjectReader& in);
    // Puts the current folder in front of every name without a '/'.
    static void expandPath(std::vector<std::wstring>& names);

    // Sections shared by both bodies.
    static void writeSettings(ProjectWriter& out, PanoramaProject& project);
    static void writeGeotag(ProjectWriter& out, PanoramaProject& project);
    static void writeLensSettings(ProjectWriter& out, PanoramaProject& project);
    static void writeOptionPair(ProjectWriter& out, PanoramaProject& project);
    // Name, size and a zero byte per stored image, then their RAW records; false when an
    // image lacks what its entry needs. sizeFromWorking: imported panoramas.
    static bool writeImageEntries(ProjectWriter& out, PanoramaBase* document, int count,
                                  const std::wstring& projectPath, bool sizeFromWorking);
    static void writeCircles(ProjectWriter& out, PanoramaBase* document, int count);
    static void writeViewerData(ProjectWriter& out, PanoramaProject& project);
    // Lens model, viewpoint values and switches of one image (the single-row form).
    static void writeAlignment(ProjectWriter& out, const InputImage* image);
    static void writeLens(ProjectWriter& out, const VXRegistration::ImageDistortion& lens);
    static void writeExposure(ProjectWriter& out, const InputImage* image);
    static void writeHistory(ProjectWriter& out, const ImgHistory& history);
    // Brightness factor, alignment option flag, mask-control-points flag.
    static void writeAlignmentOptions(ProjectWriter& out, PanoramaProject& project);
    // White balance flags and colour factors.
    static void writeColourFactors(ProjectWriter& out, PanoramaProject& project);

    // The thumbnail section: length and JPEG bytes, length 0 when there is none.
    static void embedThumbnail(ProjectWriter& out, PanoramaBase* document);
    // The thumbnail size for a document of w x h; 0 x 0 for an empty one.
    static std::pair<int, int> thumbSize(int w, int h);
    static void writeMasks(ProjectWriter& out, PanoramaBase* document, int count);
    // The byte-run code of a mask's bytes, appended to out.
    static void encodeMask(const unsigned char* data, size_t size, std::vector<unsigned char>& out);
    // Its inverse into exactly size bytes; false when a packet runs past either end.
    static bool decodeMask(const unsigned char* data, size_t length, unsigned char* out, size_t size);

    // The body of a multi-row document after the header.
    static void writeMultiRowBody(ProjectWriter& out, PanoramaProject& project, const pano_header& header,
                                  const std::wstring& projectPath, bool& imagesOk);
    // The body of a single-row document (defined with the single-row document).
    static void writeSingleRowBody(ProjectWriter& out, PanoramaProject& project, const pano_header& header,
                                   const std::wstring& projectPath, bool& imagesOk);

    // Layer block: a count, then one record of kLayerRecordBytes per layer.
    static constexpr int kLayerRecordBytes = 1128;
    static constexpr int kLayerNameBytes = 1024;
    static void saveLayerImages(ProjectWriter& out, PanoramaBase* document, const std::wstring& projectPath);
    // Appends the readable layers to the document; false when the block is cut short.
    static bool loadLayerImages(ProjectReader& in, pano_header* header, PanoramaBase* document);

    // Reading. Result codes of the readers and loadProject.
    enum LoadResult : int {
        loadOk = 0,
        loadNotFound = 1,   // the file cannot be opened
        loadRefused = 2,    // not a project, or one the reader refuses
        loadMissingImage = 3,
        loadImagesFailed = 4,
        loadBroken = 5,
        loadCanceled = 6,
        loadSizeChanged = 9,
    };
    static constexpr uint8_t kReadableVersions = 47; // versions below are read

    // True when the file opens and starts with the magic and a readable version.
    static bool isProject(const std::wstring& path);
    // The whole file; false when it cannot be read.
    static bool readWholeFile(const std::wstring& path, std::string& bytes);
    // Opens a project file into project (freshly made, of the kind the header names: see
    // projectKind): reads it whole, checks the header, makes its folder current while the
    // reader runs. missing gets the name of a missing image, cut to missingCapacity.
    static int loadProject(const std::wstring& path, PanoramaProject* project, int& level, wchar_t* missing,
                           size_t missingCapacity, const wchar_t* folder);
    // The document kind (tPanoramaType) a project file's header asks for; -1 when the file is
    // no project.
    static int projectKind(const std::wstring& path);

    // The bodies; in is positioned after the header and bounded by the file's end. Results 4,
    // 5 and 9 leave the project reset and empty; 6 keeps what was loaded.
    static int loadMultiRow(ProjectReader& in, const std::wstring& path, const pano_header& header,
                            PanoramaProject* project, int& level, wchar_t* missing, size_t missingCapacity,
                            const wchar_t* folder);
    // Defined with the single-row document.
    static int loadSingleRow(ProjectReader& in, const pano_header& header, PanoramaProject* project, int& level,
                             wchar_t* missing, size_t missingCapacity, const wchar_t* folder);

    // Shared sections of both readers, by the header's version.
    // The settings block (and the geotag it holds); returns the settings flags, 0 without it.
    static uint32_t readSettings(ProjectReader& in, const pano_header& header, PanoramaProject& project);
    static void readLensSettings(ProjectReader& in, PanoramaProject& project);
    static void readOptionPair(ProjectReader& in, PanoramaProject& project);
    static void skipThumbnail(ProjectReader& in);
    // Image entries and RAW records into s_names, s_dimensions and s_raws; false when cut short.
    static bool readImageEntries(ProjectReader& in, int version, int count);
    // expandPath, the alternative folder, then the existence of every name; false with the
    // first missing name (cut to capacity) in missing.
    static bool findImages(const wchar_t* folder, wchar_t* missing, size_t missingCapacity);
    // Each image's stored size (s_dimensions) against its file's header, read without pixels;
    // false when one differs in both orientations.
    static bool storedSizesMatchHeaders();
    // Reads count mask records into the first count images and applies every mask.
    static void readMasks(ProjectReader& in, PanoramaBase* document, int count);
    static void readCircles(ProjectReader& in, PanoramaBase* document, int count);
    // The two viewer blobs into the options; both are deleted first.
    static void readInteractiveData(ProjectReader& in, PanoramaProject& project);
    // A lens record of the given version.
    static void readLens(ProjectReader& in, int version, double coeffs[4], _tpointd& tall, _tpointd& wide,
                         int32_t& lensType);
    // Lens model, viewpoint values and switches of one image (the single-row form).
    static void readAlignment(ProjectReader& in, int version, InputImage* image, bool oldModel,
                              int32_t defaultLens);
    // An exposure block of the version; false when the stream fails.
    static bool readExposure(ProjectReader& in, int version, InputImage* image);
    // An edit history; false when it is cut short or holds a broken record.
    static bool readHistory(ProjectReader& in, ImgHistory& history);
    static void readAlignmentOptions(ProjectReader& in, int version, PanoramaProject& project);
    static bool readColourFactors(ProjectReader& in, int version, PanoramaProject& project);
    // Replaces the project's document by fresh, with fresh status, options and metadata.
    static void replaceDocument(PanoramaProject& project, PanoramaBase* fresh);
    // Whether the host asks to stop.
    static bool canceled();
    // The last steps of every project read: a stop or a failed stream wins, else the document's
    // size is taken and the project counts as loaded from its file, unchanged.
    static int finishLoad(ProjectReader& in, PanoramaProject& project, PanoramaBase& document);

    // Hotspot block: a count, then one entry per hotspot in the form of version 46.
    static constexpr int kHotspotRecordBytes = 112;
    static constexpr int kHotspotOldRecordBytes = 4488; // versions 13 to 35
    static void saveHotspots(ProjectWriter& out, PanoramaBase* document, const std::wstring& projectPath);
    // Appends the hotspots of a block of the header's version; false when it is cut short.
    static bool loadHotspots(ProjectReader& in, pano_header* header, PanoramaBase* document);
};

} // namespace cbl
