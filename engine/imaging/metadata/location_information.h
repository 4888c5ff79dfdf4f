#pragma once
// The geotag of a panorama: reading the ways users type or paste a position, the texts
// shown for it, and its EXIF GPS tags for a panorama about to be written.
#include "engine/imaging/metadata/location_block.h"
#include <QLocale>
#include <cstddef>
#include <string>

namespace cbl {

class ExifInfo;

class LocationInformation {
public:
    // The user's number format; never a std::locale, whose construction throws for
    // locale names that are not generated on the system.
    QLocale locale = QLocale::system();
    LocationBlock block;

    static constexpr std::size_t kBlockSize = sizeof(LocationBlock);

    LocationInformation();

    // The camera heading in degrees written with a panorama: the direction when it is set.
    double headingOrZero() const { return block.directionValid ? block.direction : 0.0; }

    // The block as a project file stores it; a shorter (older) block leaves the rest zero.
    void setBlockBytes(const unsigned char* data, std::size_t size);
    void getBlockBytes(unsigned char* out) const; // kBlockSize bytes

    // Readers; with useLocale the numbers use `locale`'s separators, else "C" rules.
    bool readLLAsSexagesimal(double& value, const std::wstring& text, bool useLocale,
                             bool isLatitude) const;
    bool readLLAsDecimal(double& value, const std::wstring& text, bool useLocale) const;
    bool readLLAsUrl(double& latitude, double& longitude, const std::wstring& text) const;
    static bool extractSeparatedLL(double& latitude, double& longitude,
                                   const std::wstring& text, wchar_t separator);

    // Texts for the user (UTF-8), empty while the value is not valid.
    std::string getLatitude() const;
    std::string getLongitude() const;
    std::string getAltitude() const;
    std::string getDirection() const;
    std::string getLatitudeHint() const;
    std::string getLongitudeHint() const;
    std::wstring getDirectionHint() const;

    // Writes the edited values as GPS tags (or removes them when cleared).
    void insertGPSData(ExifInfo* exif);

private:
    std::string hint(double value, bool isLatitude) const;
};

} // namespace cbl
