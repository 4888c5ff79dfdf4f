#pragma once
// The list of edits applied to an input image, replayed on its freshly loaded pixels, and
// the turning of an image for its EXIF orientation.
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace cbl {

class tbaseImageData;

enum tHistoryKind : int32_t {
    histQuarterRotation = 0, // int32 angle
    histFreeRotation = 1,    // double angle (radians), int32 inner flag
    histCrop = 2,            // eight int32 corner values x 256
    histResize = 3,          // int32 width, int32 height
    histEffect = 4,          // int32 length n, int32 effect id, n bytes
    histFlip = 5,            // nothing
};

// The cache file of a resize: the temporary folder, "pan_resize" and the process id in hex;
// empty when no temporary folder is known.
std::wstring resizeCacheFile();

class ImgHistory {
public:
    // Each record is one malloc block starting with its int32 kind; owned by the history.
    std::vector<unsigned char*> records;

    // Limits on untrusted records: effect parameters and resize sides.
    static constexpr int32_t kMaxEffectBytes = 65536;
    static constexpr int32_t kMaxResizeSide = 300000;

    ImgHistory() = default;
    ImgHistory(const ImgHistory&) = delete;
    ImgHistory& operator=(const ImgHistory&) = delete;
    ~ImgHistory() { clear(); }

    void clear();
    // Appends the records of a project stream; a broken, implausible or unknown record ends
    // reading, keeping the records before it. True when all the count's records were read.
    bool read(std::istream* stream);
    // Replaces this history by other's records of every kind but effects.
    void copy(ImgHistory& other);
    // Appends a quarter rotation, merged into a trailing one; angles are kept within 0..359
    // and a turn that adds up to 0 leaves no record.
    void addQuarterRotation(int angle);
    // Appends a flip, or removes a trailing one.
    void addFlip();
    // Takes ownership of a malloc block.
    void append(unsigned char* record) { records.push_back(record); }
    // Replays the records on image (and, where the kind says so, second); scale is image's
    // resolution over the full resolution the records refer to. Stops at the first failing step.
    void apply(tbaseImageData* image, tbaseImageData* second, double scale);

    static int32_t kindOf(const unsigned char* record);
    // One replay step; false ends the replay.
    static bool applyRecord(const unsigned char* record, tbaseImageData* image, tbaseImageData* second, double scale);
    // Bytes of a record, kind included.
    static size_t sizeOf(const unsigned char* record);
};


} // namespace cbl
