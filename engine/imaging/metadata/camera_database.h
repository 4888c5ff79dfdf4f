#pragma once
// The camera database: for cameras recognised by the make and model they write into EXIF,
// how real focal lengths translate into 35 mm equivalents. Kept in "camdb.dat" files, one
// tab-separated line per camera.
#include <cstdint>
#include <string>
#include <vector>

namespace cbl {

struct _digicam {
    std::string make;      // shown to the user; never empty in the database
    std::string model;     // may be empty
    std::string exifMake;  // as the camera writes it into EXIF
    std::string exifModel;
    double minFocal = 0.0; // mm
    double maxFocal = 0.0;
    double minFocal35 = 0.0;
    double maxFocal35 = 0.0;
    double cropFactor = 1.0;
    // 0: ratio minFocal35 / minFocal, 1: cropFactor, 2: the image's own EXIF 35 mm value
    int32_t inputMode = 0;

    _digicam() = default;
    _digicam(const _digicam&) = default;
    _digicam(_digicam&&) = default;
    _digicam& operator=(const _digicam&) = default;
    _digicam& operator=(_digicam&&) = default;
};

// Sort order of the list: by make, then model, bytes unsigned; empty makes last, and
// within one make an empty model last.
bool operator<(const _digicam& a, const _digicam& b);

class CamDB {
public:
    bool lastMatchValid = false;
    _digicam lastMatch; // entry of the last focal-based answer of get35mmFL
    std::vector<_digicam> cameras;
    std::wstring programDbPath;
    std::wstring userDbPath;

    CamDB() = default;
    // The two folders; each path becomes the folder's "camdb.dat".
    CamDB(const std::wstring& programFolder, const std::wstring& userFolder);

    // Appends the valid cameras of the file that the list does not know yet, then sorts.
    // A missing file adds nothing; bad lines are skipped.
    void readDB(const std::wstring& path);
    // Writes the list in its order through path + "2", renamed over path. False when
    // anything failed; the old file is then left as it was.
    bool saveDB(const std::wstring& path);

    // Index of the first camera matching the EXIF make and model, -1 when none (or either
    // text is empty).
    int getDigicam(const std::string& exifMake, const std::string& exifModel) const;

    // The 35 mm equivalent of *focal for this camera; a fixed-lens camera may fill *focal.
    // exif35 is the image's own EXIF 35 mm value or 0. False leaves the outputs unchanged,
    // except for a camera of mode 2, which always copies exif35 into *focal35.
    bool get35mmFL(const std::string& exifMake, const std::string& exifModel, double* focal,
                   double* focal35, double exif35);

    static bool matches(const _digicam& camera, const std::string& exifMake,
                        const std::string& exifModel);
};

// The process-wide database, created at start-up.
extern CamDB* Digicams;

} // namespace cbl
