#pragma once
// EXIF metadata of one image: the tags a format plug-in reported, and optionally the raw
// EXIF block of the file, which is patched before an output is written.
#include <cstdint>
#include <string>
#include <vector>

namespace cbl {

struct _exif_tag_info {
    int32_t tag = 0;
    std::string name;
    std::string value;
    uint32_t raw[6] = {0, 0, 0, 0, 0, 0}; // rationals as numerator, denominator pairs
};

class ExifInfo {
public:
    bool makeModelLooked = false;
    bool makeModelFound = false;
    std::string cachedMake;
    std::string cachedModel;
    bool focalLooked = false;
    bool focalFound = false;
    double cachedFocal = 0.0;
    bool focal35Looked = false;
    bool focal35Found = false;
    double cachedFocal35 = 0.0;
    std::vector<_exif_tag_info> tags;
    unsigned char* block = nullptr; // from cbl::palloc, owned

    ExifInfo() = default;
    ExifInfo(const ExifInfo&) = delete;
    ExifInfo& operator=(const ExifInfo&) = delete;
    ~ExifInfo();

    // Frees the raw block, so that an output's EXIF data comes from the tag list.
    void dropBlock();

    // The three lookups below run once; their answer, a miss too, is kept even when
    // tags change later.
    void getExifMakeModel(std::string* make, std::string* model);
    bool getFocalLength(double* out);
    bool get35mmFilmFocalLength(double* out);

    bool getXResolution(double& out) const;
    bool getCreationDate(std::string& text) const;
    bool getOrientation(int* out) const;

    // Null texts count as empty, a null raw as six zero words (plug-ins call this).
    void addExifTag(int32_t tag, const char* name, const char* value, const uint32_t* raw);
    void removeExifTag(int32_t tag);

    // Writes the program's name into the Software value of the raw block when it fits.
    void adjustSoftwareName();

private:
    const _exif_tag_info* find(int32_t tag) const;
};

} // namespace cbl
