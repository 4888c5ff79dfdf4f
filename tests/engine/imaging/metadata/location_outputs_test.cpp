/*
 * Checks the display strings that LocationInformation makes from its stored numbers: plain values,
 * hints in degrees, minutes and seconds, and compass names. Each test starts from validRecord,
 * changes what it needs in loc.block and compares the returned text. The locale member sets the
 * decimal and grouping signs, the valid flags decide whether there is text at all, and compass
 * names also pass through the installed Qt translators.
 */
#include "engine/imaging/metadata/location_information.h"
#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <gtest/gtest.h>
#include <cstring>
#include <string>

using namespace cbl;

namespace {

// The locale is part of the record, so two records can format the same numbers differently without
// touching the application's default locale.
LocationInformation validRecord(const QLocale& locale)
{
    LocationInformation loc;
    loc.locale = locale;
    loc.block.latitude = 48.13675;
    loc.block.longitude = -74.0445;
    loc.block.altitude = 1234.5;
    loc.block.direction = 90.0;
    loc.block.latLonValid = 1;
    loc.block.altitudeValid = 1;
    loc.block.directionValid = 1;
    return loc;
}

// Answers the English name for one compass name so that the translation path is visible.
class CompassTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* = nullptr,
                      int = -1) const override
    {
        if (std::strcmp(context, "QObject") == 0 && QString::fromUtf8(source) == "Südost")
            return "Southeast";
        // A null string tells Qt that this translator has no answer, and the source text is used
        // instead.
        return QString();
    }
    // A QTranslator without a loaded file counts as empty, and installTranslator reports failure
    // for an empty one.
    bool isEmpty() const override { return false; }
};

} // namespace

TEST(LocationOutputs, NumbersInTheRecordsLocale)
{
    const LocationInformation german = validRecord(QLocale(QLocale::German));
    EXPECT_EQ(german.getLatitude(), "48,13675000°");
    EXPECT_EQ(german.getLongitude(), "-74,04450000°");
    EXPECT_EQ(german.getAltitude(), "1.234,50 m");
    EXPECT_EQ(german.getDirection(), "90,00°");
    EXPECT_EQ(german.getLatitudeHint(), "48° 8' 12,30\" N ");
    EXPECT_EQ(german.getLongitudeHint(), "74° 2' 40,20\" W ");

    // The C locale writes no grouping sign, hence 1234.50 where German gives 1.234,50.
    const LocationInformation c = validRecord(QLocale::c());
    EXPECT_EQ(c.getLatitude(), "48.13675000°");
    EXPECT_EQ(c.getAltitude(), "1234.50 m");
    EXPECT_EQ(c.getLongitudeHint(), "74° 2' 40.20\" W ");
}

TEST(LocationOutputs, HintsSplitDegreesMinutesAndSeconds)
{
    struct Case {
        double value;
        bool latitude;
        const char* hint;
    };
    // -0.5 has 0 whole degrees, so the letter W must come from the sign of the value and not from
    // the degrees. Zero itself counts as north.
    const Case cases[] = {
        {-0.5, false, "0° 30' 0.00\" W "},
        {-74.0445, false, "74° 2' 40.20\" W "},
        {11.5, false, "11° 30' 0.00\" E "},
        {-48.13675, true, "48° 8' 12.30\" S "},
        {0.0, true, "0° 0' 0.00\" N "},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.hint);
        LocationInformation loc = validRecord(QLocale::c());
        if (k.latitude)
            loc.block.latitude = k.value;
        else
            loc.block.longitude = k.value;
        EXPECT_EQ(k.latitude ? loc.getLatitudeHint() : loc.getLongitudeHint(), k.hint);
    }
}

TEST(LocationOutputs, CompassNames)
{
    struct Case {
        double direction;
        const wchar_t* name;
    };
    // Each name covers 45 degrees centred on its direction, and the lower edge belongs to it: 22.4
    // is still Norden, 22.5 is Nordost. From 337.5 on the circle closes to Norden again.
    const Case cases[] = {
        {-5.0, L"Norden"},   {0.0, L"Norden"},     {22.4, L"Norden"},    {22.5, L"Nordost"},
        {67.5, L"Osten"},    {112.5, L"Südost"},   {157.5, L"Süden"},    {202.5, L"Südwest"},
        {247.5, L"Westen"},  {292.5, L"Nordwest"}, {300.0, L"Nordwest"}, {337.5, L"Norden"},
        {350.0, L"Norden"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        LocationInformation loc = validRecord(QLocale::c());
        loc.block.direction = c.direction;
        EXPECT_EQ(loc.getDirectionHint(), c.name);
    }

    CompassTranslator translator;
    // Installing needs an existing QCoreApplication and lasts beyond this test, so the translator
    // is removed before the local object dies.
    QCoreApplication::installTranslator(&translator);
    LocationInformation loc = validRecord(QLocale::c());
    loc.block.direction = 135.0;
    EXPECT_EQ(loc.getDirectionHint(), L"Southeast");
    QCoreApplication::removeTranslator(&translator);
}

TEST(LocationOutputs, EmptyWhileNotValid)
{
    // The numbers stay in place and just the flags are cleared, so empty text can come from the
    // flags alone.
    LocationInformation loc = validRecord(QLocale(QLocale::German));
    loc.block.latLonValid = 0;
    loc.block.altitudeValid = 0;
    loc.block.directionValid = 0;
    EXPECT_EQ(loc.getLatitude(), "");
    EXPECT_EQ(loc.getLongitude(), "");
    EXPECT_EQ(loc.getLatitudeHint(), "");
    EXPECT_EQ(loc.getLongitudeHint(), "");
    EXPECT_EQ(loc.getAltitude(), "");
    EXPECT_EQ(loc.getDirection(), "");
    EXPECT_EQ(loc.getDirectionHint(), L"");
}
