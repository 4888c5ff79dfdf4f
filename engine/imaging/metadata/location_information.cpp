/*
 * Turns typed or pasted positions into signed degrees, formats the stored position for display,
 * and writes it as EXIF GPS tags. The readers only return numbers and leave the block alone; the
 * caller stores them and sets the flags. Web links are split by readLLAsUrl, which hands the
 * pieces to the sexagesimal, decimal or separated-pair reader. The display texts depend on the
 * valid flags, while insertGPSData acts on the edited flags first. South and west are negative
 * throughout, and become letters in texts and tags.
 */
#include "engine/imaging/metadata/location_information.h"
#include "engine/imaging/metadata/exif_info.h"
#include "common/stream_number.h"
#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace cbl {

namespace {
const wchar_t kDegreeSign = L'\u00B0';
const char kDegreeSignUtf8[] = "°";
constexpr double kMaxMinutesOrSeconds = 59.99999999;

// Values come from users and project files without a range check; an out-of-range
// double must not reach an unsigned conversion.
uint32_t toUnsigned(double v)
{
    // Negated so that a NaN, for which every comparison is false, also ends up as 0.
    if (!(v > 0.0))
        return 0;
    // Larger values and infinity saturate at the highest 32-bit number.
    if (v >= 4294967295.0)
        return 0xFFFFFFFFu;
    return static_cast<uint32_t>(v);
}

// The search goes on behind the inserted text, so a replacement that contains from is not replaced
// again. from must not be empty, since an empty string is found at every position.
void replaceAll(std::wstring& text, const std::wstring& from, const std::wstring& to)
{
    for (std::size_t at = text.find(from); at != std::wstring::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

bool contains(const std::wstring& text, const wchar_t* key)
{
    return text.find(key) != std::wstring::npos;
}

// The text after the first occurrence of key.
bool textAfter(const std::wstring& text, const std::wstring& key, std::wstring& rest)
{
    const std::size_t at = text.find(key);
    if (at == std::wstring::npos)
        return false;
    rest = text.substr(at + key.size());
    return true;
}

// Puts the letter and its zero into the first two bytes of the raw words, as the tag's ASCII data
// would lie in memory. The argument must have at least two bytes; "T" has exactly two with its
// terminator.
void referenceRaw(const char* letterAndZero, uint32_t raw[6])
{
    std::memset(raw, 0, 6 * sizeof(uint32_t));
    std::memcpy(raw, letterAndZero, 2);
}
} // namespace

// Denominators start at 1 so that the unset rationals read as 0/1, not 0/0. All valid and edited
// flags start at zero.
LocationInformation::LocationInformation()
{
    std::memset(&block, 0, sizeof block);
    for (int i = 0; i < 3; ++i) {
        block.longitudeDMS[2 * i + 1] = 1;
        block.latitudeDMS[2 * i + 1] = 1;
    }
    block.directionRational[1] = 1;
    block.altitudeRational[1] = 1;
    block.longitudeRef[0] = 'W';
    block.latitudeRef[0] = 'N';
}

// Clears first, so a 107-byte block leaves x, y, z and their flags zero. Bytes beyond kBlockSize
// are ignored, and null data gives an all-zero block.
void LocationInformation::setBlockBytes(const unsigned char* data, std::size_t size)
{
    std::memset(&block, 0, sizeof block);
    if (data)
        std::memcpy(&block, data, std::min(size, kBlockSize));
}

void LocationInformation::getBlockBytes(unsigned char* out) const
{
    std::memcpy(out, &block, kBlockSize);
}

// Blanks out the signs and the hemisphere letter, then reads up to three numbers in sequence from
// what is left. The letter is required and alone decides the sign. value is written only on
// success.
bool LocationInformation::readLLAsSexagesimal(double& value, const std::wstring& text,
                                              bool useLocale, bool isLatitude) const
{
    const wchar_t positive = isLatitude ? L'N' : L'E';
    const wchar_t negative = isLatitude ? L'S' : L'W';
    std::wstring work;
    work.reserve(text.size());
    bool degreesGiven = false;
    int marks = 0;
    wchar_t hemisphere = 0;
    for (const wchar_t c : text) {
        if (c == kDegreeSign) {
            degreesGiven = true;
            work += L' ';
        } else if (c == L'\'' || c == L'"') {
            if (!degreesGiven)
                return false;
            // Minutes count 1 and seconds 2, so the sum tells which marks were present: 0 for
            // none, 1 for minutes only, 3 for both.
            marks += c == L'\'' ? 1 : 2;
            if (marks > 3)
                return false;
            work += L' ';
        } else if (c == positive || c == negative) {
            hemisphere = c;
            work += L' ';
        } else {
            work += c;
        }
    }
    // A sum of 2 means seconds without minutes, which would make the second number ambiguous.
    if (!hemisphere || marks == 2)
        return false;

    const NumberFormat format = useLocale ? numberFormatOf(locale) : classicNumberFormat();
    std::size_t pos = 0;
    double degrees = 0.0, minutes = 0.0, seconds = 0.0;
    if (!readStreamNumber(work, pos, format, degrees))
        return false;
    if (marks == 3) {
        if (!readStreamNumber(work, pos, format, minutes) ||
            !readStreamNumber(work, pos, format, seconds))
            return false;
    } else if (marks == 1) {
        // Without marks, minutes and seconds are optional, so a failed read here is not an error:
        // "48 30 N" gives 48.5.
        if (!readStreamNumber(work, pos, format, minutes))
            return false;
    } else if (readStreamNumber(work, pos, format, minutes)) {
        readStreamNumber(work, pos, format, seconds);
    }
    // For 48° 30' 45" this is 48 + 0.5 + 0.0125 = 48.5125, negated below for S or W.
    const double v = degrees + minutes / 60.0 + seconds / 3600.0;
    value = hemisphere == negative ? -v : v;
    return true;
}

// Only the number at the start counts; text behind it is ignored, which lets readLLAsUrl pass the
// whole remainder of a link.
bool LocationInformation::readLLAsDecimal(double& value, const std::wstring& text,
                                          bool useLocale) const
{
    std::size_t pos = 0;
    return readStreamNumber(text, pos, useLocale ? numberFormatOf(locale) : classicNumberFormat(),
                            value);
}

// Reads latitude, separator, longitude, as in "48.5,11.25". The separator must follow the first
// number directly. Both outputs stay unchanged unless both numbers were read.
bool LocationInformation::extractSeparatedLL(double& latitude, double& longitude,
                                             const std::wstring& text, wchar_t separator)
{
    const NumberFormat format = classicNumberFormat();
    std::size_t pos = 0;
    double first = 0.0, second = 0.0;
    if (!readStreamNumber(text, pos, format, first))
        return false;
    if (pos >= text.size() || text[pos] != separator)
        return false;
    ++pos;
    if (!readStreamNumber(text, pos, format, second))
        return false;
    latitude = first;
    longitude = second;
    return true;
}

// Recognises the service by a part of its host name, then looks for the keys that service uses.
// Numbers in links are read by "C" rules, whatever the user's locale.
bool LocationInformation::readLLAsUrl(double& latitude, double& longitude,
                                      const std::wstring& text) const
{
    std::wstring rest;
    if (contains(text, L"google.")) {
        if (textAfter(text, L"place/", rest)) {
            // Without a further slash find gives npos, and substr then takes the whole rest.
            std::wstring place = rest.substr(0, rest.find(L'/'));
            // Links carry the degree sign and the double quote percent-encoded;
            // readLLAsSexagesimal looks for the plain characters.
            replaceAll(place, L"%C2%B0", std::wstring(1, kDegreeSign));
            replaceAll(place, L"%22", L"\"");
            const std::size_t plus = place.find(L'+');
            // A plus sign separates latitude and longitude in a place given as coordinates. A
            // place name may contain one too; it then fails in the sexagesimal reader and the link
            // is rejected.
            if (plus != std::wstring::npos) {
                double lat = 0.0, lon = 0.0;
                if (!readLLAsSexagesimal(lat, place.substr(0, plus), false, true) ||
                    !readLLAsSexagesimal(lon, place.substr(plus + 1), false, false))
                    return false;
                latitude = lat;
                longitude = lon;
                return true;
            }
            const std::size_t slash = rest.find(L'/');
            // A place without coordinates needs a later "/@" part holding the position.
            if (slash == std::wstring::npos)
                return false;
            std::wstring position;
            if (!textAfter(rest.substr(slash), L"/@", position))
                return false;
            return extractSeparatedLL(latitude, longitude, position, L',');
        }
        // The first key in this order that occurs in the link decides; if its numbers cannot be
        // read, the later keys are not tried.
        for (const wchar_t* key : {L"ll=", L"/@", L"q=", L"saddr="}) {
            if (textAfter(text, key, rest))
                return extractSeparatedLL(latitude, longitude, rest, L',');
        }
    }
    if (contains(text, L"bing.") && textAfter(text, L"cp=", rest))
        return extractSeparatedLL(latitude, longitude, rest, L'~');
    if (contains(text, L"yahoo.")) {
        // Both keys are needed; a link without "lon=" is not read.
        std::wstring latText, lonText;
        double lat = 0.0, lon = 0.0;
        if (!textAfter(text, L"lat=", latText) || !textAfter(text, L"lon=", lonText) ||
            !readLLAsDecimal(lat, latText, false) || !readLLAsDecimal(lon, lonText, false))
            return false;
        latitude = lat;
        longitude = lon;
        return true;
    }
    return false;
}

std::string LocationInformation::getLatitude() const
{
    if (!block.latLonValid)
        return {};
    return locale.toString(double(block.latitude), 'f', 8).toStdString() + kDegreeSignUtf8;
}

std::string LocationInformation::getLongitude() const
{
    if (!block.latLonValid)
        return {};
    return locale.toString(double(block.longitude), 'f', 8).toStdString() + kDegreeSignUtf8;
}

std::string LocationInformation::getAltitude() const
{
    if (!block.altitudeValid)
        return {};
    return locale.toString(double(block.altitude), 'f', 2).toStdString() + " m";
}

std::string LocationInformation::getDirection() const
{
    if (!block.directionValid)
        return {};
    return locale.toString(double(block.direction), 'f', 2).toStdString() + kDegreeSignUtf8;
}

std::string LocationInformation::hint(double value, bool isLatitude) const
{
    const auto limit = [](double v) { return std::min(std::max(v, 0.0), kMaxMinutesOrSeconds); };
    const double a = std::fabs(value);
    const double degrees = std::floor(a);
    const double minutes = limit((a - degrees) * 60.0);
    const double wholeMinutes = std::floor(minutes);
    const double seconds = limit((minutes - wholeMinutes) * 60.0);
    const char* letter = value < 0 ? (isLatitude ? "S " : "W ") : (isLatitude ? "N " : "E ");
    return locale.toString(degrees, 'f', 0).toStdString() + kDegreeSignUtf8 + " " +
           locale.toString(wholeMinutes, 'f', 0).toStdString() + "' " +
           locale.toString(seconds, 'f', 2).toStdString() + "\" " + letter;
}

std::string LocationInformation::getLatitudeHint() const
{
    return block.latLonValid ? hint(block.latitude, true) : std::string();
}

std::string LocationInformation::getLongitudeHint() const
{
    return block.latLonValid ? hint(block.longitude, false) : std::string();
}

std::wstring LocationInformation::getDirectionHint() const
{
    if (!block.directionValid)
        return {};
    struct Sector {
        double below;
        const char* name;
    };
    // Each bound is the exclusive upper end of a 45-degree sector centred on its compass point:
    // 100 is first below 112.5 and gives "Osten". The macro only marks the texts for translation;
    // the lookup happens at the return.
    static const Sector sectors[] = {
        {22.5, QT_TRANSLATE_NOOP("QObject", "Norden")},
        {67.5, QT_TRANSLATE_NOOP("QObject", "Nordost")},
        {112.5, QT_TRANSLATE_NOOP("QObject", "Osten")},
        {157.5, QT_TRANSLATE_NOOP("QObject", "Südost")},
        {202.5, QT_TRANSLATE_NOOP("QObject", "Süden")},
        {247.5, QT_TRANSLATE_NOOP("QObject", "Südwest")},
        {292.5, QT_TRANSLATE_NOOP("QObject", "Westen")},
        {337.5, QT_TRANSLATE_NOOP("QObject", "Nordwest")},
    };
    const double direction = block.direction;
    // Stays in place from 337.5 upwards, where north begins again.
    const char* name = QT_TRANSLATE_NOOP("QObject", "Norden");
    for (const Sector& s : sectors) {
        if (direction < s.below) {
            name = s.name;
            break;
        }
    }
    return QCoreApplication::translate("QObject", name).toStdWString();
}

// Works group by group: an edited and valid value is converted to rationals, kept in the block and
// set as tags; an edited but invalid one has its tags removed; an unedited group leaves its tags
// alone. The edited flags are not reset here.
void LocationInformation::insertGPSData(ExifInfo* exif)
{
    if (!exif || !(block.latLonEdited || block.directionEdited || block.altitudeEdited))
        return;
    // The tag list replaces the raw block as the source of the output's EXIF data; with the block
    // kept, the new tags would not be in it.
    exif->dropBlock();

    uint32_t raw[6];
    if (block.latLonEdited) {
        if (block.latLonValid) {
            // 48.5078125 becomes 48/1, 30/1, 28125/1000. Seconds are cut, not rounded, to
            // thousandths, so that they cannot reach a full 60.
            const auto toDMS = [](double angle, uint32_t dms[6]) {
                const double a = std::fabs(angle);
                const double d = std::floor(a);
                const double m = std::floor((a - d) * 60.0);
                const double s = std::trunc(((a - d) * 60.0 - m) * 60.0 * 1000.0);
                const uint32_t values[6] = {toUnsigned(d), 1, toUnsigned(m), 1, toUnsigned(s), 1000};
                std::memcpy(dms, values, sizeof values);
            };
            const double latitude = block.latitude;
            const double longitude = block.longitude;
            block.latitudeRef[0] = latitude < 0 ? 'S' : 'N';
            block.latitudeRef[1] = 0;
            block.longitudeRef[0] = longitude < 0 ? 'W' : 'E';
            block.longitudeRef[1] = 0;
            uint32_t latDMS[6], lonDMS[6];
            toDMS(latitude, latDMS);
            toDMS(longitude, lonDMS);
            // Converted in aligned local arrays and copied by value, because the packed members
            // must not be passed by pointer.
            for (int i = 0; i < 6; ++i) {
                block.latitudeDMS[i] = latDMS[i];
                block.longitudeDMS[i] = lonDMS[i];
            }
            const char latRef[2] = {block.latitudeRef[0], 0};
            const char lonRef[2] = {block.longitudeRef[0], 0};
            referenceRaw(latRef, raw);
            exif->addExifTag(1, "North or South Latitude", latRef, raw);
            // The text is empty for numeric tags; their content is in the raw words.
            exif->addExifTag(2, "Latitude", "", latDMS);
            referenceRaw(lonRef, raw);
            exif->addExifTag(3, "East or West Longitude", lonRef, raw);
            exif->addExifTag(4, "Longitude", "", lonDMS);
        } else {
            for (int tag = 1; tag <= 4; ++tag)
                exif->removeExifTag(tag);
        }
    }

    if (block.altitudeEdited) {
        if (block.altitudeValid) {
            const double altitude = block.altitude;
            block.altitudeRef = altitude < 0 ? 1 : 0;
            // Rounds the magnitude to hundredths: -12.5 gives reference 1 and 1250/100.
            block.altitudeRational[0] = toUnsigned(std::trunc(std::fabs(altitude) * 100.0 + 0.5));
            block.altitudeRational[1] = 100;
            // raw is shared by the groups and may still hold a reference letter.
            std::memset(raw, 0, sizeof raw);
            raw[0] = block.altitudeRef;
            exif->addExifTag(5, "Altitude reference", "", raw);
            raw[0] = block.altitudeRational[0];
            raw[1] = block.altitudeRational[1];
            exif->addExifTag(6, "Altitude", "", raw);
        } else {
            exif->removeExifTag(5);
            exif->removeExifTag(6);
        }
    }

    if (block.directionEdited) {
        if (block.directionValid) {
            // Taken modulo one full turn, so a negative direction names its compass bearing.
            double hundredths = std::fmod(std::trunc(block.direction * 100.0 + 0.5), 36000.0);
            // fmod keeps the sign of its first argument; adding a turn brings the result into 0 to
            // 35999.
            if (hundredths < 0)
                hundredths += 36000.0;
            // A direction of 370.5 arrives here as 37050 - 36000 = 1050 and is stored as 1050/100.
            block.directionRational[0] = toUnsigned(hundredths);
            block.directionRational[1] = 100;
            referenceRaw("T", raw);
            exif->addExifTag(16, "Reference for direction of image", "T", raw);
            std::memset(raw, 0, sizeof raw);
            raw[0] = block.directionRational[0];
            raw[1] = block.directionRational[1];
            exif->addExifTag(17, "Direction of image", "", raw);
        } else {
            exif->removeExifTag(16);
            exif->removeExifTag(17);
        }
    }
}

} // namespace cbl
