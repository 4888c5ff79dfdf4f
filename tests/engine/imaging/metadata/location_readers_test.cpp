/*
 * Checks the parsers of LocationInformation that turn typed text or a web map link into latitude
 * and longitude. Tables pair a text with the expected number, or with nothing when the text must
 * be refused. Outputs are preset to -1000, which no case expects as a result, so the checks also
 * show that a refused text leaves them unchanged. The German record makes the useLocale switch
 * visible, because its decimal sign differs from the plain period.
 */
#include "engine/imaging/metadata/location_information.h"
#include <QLocale>
#include <gtest/gtest.h>
#include <optional>
#include <string>

using namespace cbl;

namespace {

constexpr double kTolerance = 1e-9;

LocationInformation germanRecord()
{
    LocationInformation loc;
    loc.locale = QLocale(QLocale::German);
    return loc;
}

// SCOPED_TRACE gets UTF-8 here so that degree signs and umlauts stay readable in a failure
// message.
std::string traceOf(const std::wstring& text)
{
    return QString::fromStdWString(text).toStdString();
}

// One row for both angle tests. DecimalAngles does not read isLatitude, because readLLAsDecimal
// takes no such argument.
struct AngleCase {
    std::wstring text;
    bool useLocale; // the record's locale is German (decimal comma)
    bool isLatitude;
    std::optional<double> expected; // empty: invalid
};

} // namespace

TEST(LocationReaders, SexagesimalAngles)
{
    // The first row adds up as 48 + 8/60 + 12.3/3600 = 48.13675, and S turns the sign. The letter
    // may stand before or after the numbers, and blanks may replace the marks. With useLocale off,
    // "48,5°N" ends its number at the comma and gives 48.0 rather than an error.
    const AngleCase cases[] = {
        {L"48°8'12.3\"N", false, true, 48.13675},
        {L"48°8'12.3\"S", false, true, -48.13675},
        {L"48°8.2'N", false, true, 48.0 + 8.2 / 60.0},
        {L"48.5N", false, true, 48.5},
        {L"48 30 N", false, true, 48.5},
        {L"N 48 30 15", false, true, 48.0 + 30.0 / 60.0 + 15.0 / 3600.0},
        {L"48.5E", false, false, 48.5},
        {L"48'8°N", false, true, {}},          // apostrophe before the degree sign
        {L"48°8'12.3\"", false, true, {}},     // no hemisphere letter
        {L"48°8'12.3\"n", false, true, {}},    // letters are capitals only
        {L"48.5N", false, false, {}},          // a latitude letter given for a longitude
        {L"48°12.3\"N", false, true, {}},      // double quote without apostrophe
        {L"48°8'12'N", false, true, {}},       // two apostrophes
        {L"48°8'1\"2\"N", false, true, {}},    // marks counting more than 3
        {L"48°'N", false, true, {}},           // apostrophe without minutes
        {L"48°8'\"N", false, true, {}},        // both marks without seconds
        {L"N", false, true, {}},               // no degrees
        {L"48,5°N", true, true, 48.5},
        {L"48,5°N", false, true, 48.0},
        // Typed by a user with a decimal comma; stream input rejects "48.5" there.
        {L"48.5°N", true, true, {}},
        {L"W74°2'40,2\"", true, false, -74.0445},
        {L"74°2,670'W", true, false, -74.0445},
        {L"W 74 2 40,2", true, false, -74.0445},
    };
    for (const AngleCase& c : cases) {
        SCOPED_TRACE(traceOf(c.text));
        const LocationInformation loc = germanRecord();
        // Must be set anew for every row, or a value left by the row before could hide a write on
        // failure.
        double value = -1000.0;
        EXPECT_EQ(loc.readLLAsSexagesimal(value, c.text, c.useLocale, c.isLatitude),
                  c.expected.has_value());
        // For a refused text the expected value falls back to the preset, so this line then proves
        // that nothing was written.
        EXPECT_NEAR(value, c.expected.value_or(-1000.0), kTolerance);
    }
}

TEST(LocationReaders, DecimalAngles)
{
    // The number is read from the front after blanks, and text behind it is ignored. "5." is
    // complete, but "1e" is refused for its missing exponent digits and "1e999" because it exceeds
    // the range of double.
    const AngleCase cases[] = {
        {L"  -74.0445 xyz", false, true, -74.0445},
        {L"+48.5°", false, true, 48.5},
        {L".5", false, true, 0.5},
        {L"2.5e1", false, true, 25.0},
        {L"-74,0445", true, true, -74.0445},
        {L"-74,0445", false, true, -74.0},
        {L"1.234,5 m", true, true, 1234.5}, // the grouping the German locale writes
        {L"1.23,5", true, true, {}},        // a broken grouping
        {L"", false, true, {}},
        {L"   ", false, true, {}},
        {L"abc", false, true, {}},
        {L".", false, true, {}},
        {L"-", false, true, {}},
        {L"5.", false, true, 5.0},
        {L"1e", false, true, {}},
        {L"1e999", false, true, {}},
    };
    for (const AngleCase& c : cases) {
        SCOPED_TRACE(traceOf(c.text));
        const LocationInformation loc = germanRecord();
        double value = -1000.0;
        EXPECT_EQ(loc.readLLAsDecimal(value, c.text, c.useLocale), c.expected.has_value());
        EXPECT_NEAR(value, c.expected.value_or(-1000.0), kTolerance);
    }
}

namespace {
struct PairCase {
    std::wstring text;
    std::optional<std::pair<double, double>> expected;
};

// Holds both parsers of pairs to one rule: either both numbers are written or neither. A text such
// as "48.1," must not leave 48.1 in lat although its first half is readable.
void expectPair(bool ok, double lat, double lon, const std::optional<std::pair<double, double>>& e)
{
    EXPECT_EQ(ok, e.has_value());
    const std::pair<double, double> want = e.value_or(std::make_pair(-1000.0, -1000.0));
    EXPECT_NEAR(lat, want.first, kTolerance);
    EXPECT_NEAR(lon, want.second, kTolerance);
}
} // namespace

TEST(LocationReaders, TwoSeparatedNumbers)
{
    // Blanks may precede either number, and text after the second one is ignored, as the ",17z"
    // row shows.
    const PairCase cases[] = {
        {L"48.1,11.5", std::make_pair(48.1, 11.5)},
        {L" 48.1, 11.5,17z", std::make_pair(48.1, 11.5)},
        {L"48.1 ,11.5", {}}, // the separator must follow the number at once
        {L"48.1;11.5", {}},
        {L"48.1,", {}},
        {L",11.5", {}},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(traceOf(c.text));
        double lat = -1000.0, lon = -1000.0;
        // The separator is an argument because map services differ; the Bing links below use a
        // tilde where Google uses a comma.
        const bool ok = LocationInformation::extractSeparatedLL(lat, lon, c.text, L',');
        expectPair(ok, lat, lon, c.expected);
    }
}

TEST(LocationReaders, WebMapLinks)
{
    // Coordinates in the place part win over those after the at sign: that row expects 48 + 8/60 +
    // 13.2/3600, about 48.137, and not 48.1. There %C2%B0 is the encoded degree sign, %22 the
    // double quote and + a blank. A plain place name falls back to the at sign. Yahoo links need
    // both lat and lon, and an unknown host is refused even with a well-formed pair.
    const PairCase cases[] = {
        {L"https://www.google.com/maps/@48.1372,11.5756,17z", std::make_pair(48.1372, 11.5756)},
        {L"https://maps.google.de/maps?hl=de&ll=48.1,11.5&z=3", std::make_pair(48.1, 11.5)},
        {L"https://maps.google.com/maps?q=48.2,11.6", std::make_pair(48.2, 11.6)},
        {L"https://maps.google.com/?saddr=48.3,11.7", std::make_pair(48.3, 11.7)},
        {L"https://www.google.com/maps/place/48%C2%B008'13.2%22N+11%C2%B034'32.2%22E/"
         L"@48.1,11.5,17z",
         std::make_pair(48.0 + 8.0 / 60 + 13.2 / 3600, 11.0 + 34.0 / 60 + 32.2 / 3600)},
        {L"https://www.google.com/maps/place/Marienplatz/@48.1372,11.5756,17z/data=x",
         std::make_pair(48.1372, 11.5756)},
        {L"https://www.google.com/maps/place/Marienplatz+1,+M%C3%BCnchen/@48.1372,11.5756,17z",
         {}},
        {L"https://www.google.com/maps/place/Marienplatz", {}},
        {L"https://www.google.com/search?hl=de", {}},
        {L"https://www.bing.com/maps?cp=48.1~11.5&lvl=10", std::make_pair(48.1, 11.5)},
        {L"https://www.bing.com/maps?cp=48.1,11.5", {}},
        {L"https://maps.yahoo.com/?lat=48.1&lon=11.5", std::make_pair(48.1, 11.5)},
        {L"https://maps.yahoo.com/?lat=48.1", {}},
        {L"https://maps.yahoo.com/?lat=north&lon=11.5", {}},
        {L"https://example.com/maps?ll=48.1,11.5", {}},
        {L"https://www.google/maps/@48.1,11.5", {}}, // the domain name needs its period
        {L"48.1,11.5", {}},
    };
    // One const record serves all rows, since reading a link returns its result through lat and
    // lon.
    const LocationInformation loc;
    for (const PairCase& c : cases) {
        SCOPED_TRACE(traceOf(c.text));
        double lat = -1000.0, lon = -1000.0;
        const bool ok = loc.readLLAsUrl(lat, lon, c.text);
        expectPair(ok, lat, lon, c.expected);
    }
}
