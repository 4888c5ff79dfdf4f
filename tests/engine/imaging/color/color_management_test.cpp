// The colour manager's profiles and transforms, and profile descriptions.
#include "engine/imaging/color/color_management.h"
#include "engine/imaging/color/cms_fast_bgra.h"
#include "color_test_profiles.h"

#include <gtest/gtest.h>
#include <QString>
#include <cstring>

using cbl::ColorManagement;

TEST(ColorManagement, NewManagerWithoutDisplayProfileHasOwnSrgbMonitorAndNoTransforms)
{
    // hMonitorProfile is shared by all managers. A test that sets it has to put it back to null,
    // or this one fails.
    ASSERT_EQ(ColorManagement::hMonitorProfile, nullptr);
    ColorManagement m;
    ASSERT_NE(m.monitorProfile, nullptr);
    EXPECT_EQ(cmsGetColorSpace(m.monitorProfile), cmsSigRgbData);
    EXPECT_EQ(ColorManagement::getProfileInfo(m.monitorProfile, QStringLiteral("en_US")), L"sRGB built-in");
    EXPECT_NE(m.srgbProfile, nullptr);
    // No working profile yet: nothing may be converted.
    EXPECT_EQ(m.workingProfile, nullptr);
    // The transforms need a working profile, which arrives with setMemoryInputProfile, so they
    // stay null until then.
    EXPECT_EQ(m.displayTransform, nullptr);
    EXPECT_EQ(m.srgbToWorking, nullptr);
    EXPECT_EQ(m.workingToSrgb, nullptr);
    EXPECT_EQ(ColorManagement::getProfileInfo(nullptr, cmsInfoDescription), L"keines (sRGB)");
}

TEST(ColorManagement, SharedDisplayProfileIsUsedAndLeftOpen)
{
    cmsHPROFILE wide = colortest::makeWideGamut();
    ColorManagement::hMonitorProfile = wide;
    {
        ColorManagement m;
        EXPECT_EQ(m.monitorProfile, wide);
        // Null and 0 select built-in sRGB as the working profile. The display transform then goes
        // from sRGB to wide gamut, a pair that gets the matrix path.
        m.setMemoryInputProfile(nullptr, 0);
        EXPECT_EQ(cbl::fastPathOf(m.displayTransform), cbl::CmsFastPath::matShaper);
    }
    // Cleared before the handle is closed, so that no later manager picks up a closed profile.
    // Reading the colour space in between shows that the manager's destructor left the profile
    // open.
    ColorManagement::hMonitorProfile = nullptr;
    EXPECT_EQ(cmsGetColorSpace(wide), cmsSigRgbData);
    cmsCloseProfile(wide);
}

TEST(ColorManagement, SetMemoryInputProfile)
{
    const std::vector<uint8_t> wide = colortest::wideGamutBytes();
    const std::vector<uint8_t> gray = colortest::grayProfileBytes();
    const std::vector<uint8_t> garbage(300, 0x5A);
    struct Case {
        const char* name;
        const uint8_t* bytes;
        int length;
        bool keepsCopy;
        const wchar_t* description;
        bool transforms;
    };
    // keepsCopy depends on there being a pointer with a positive length, not on whether the bytes
    // can be read: the garbage is kept although sRGB takes its place. One manager runs through all
    // rows, so each call also has to replace the state of the one before. The grey row comes last
    // and must clear transforms that the garbage row had built.
    const Case cases[] = {
        {"no bytes", nullptr, 0, false, L"sRGB built-in", true},
        {"pointer with length 0", wide.data(), 0, false, L"sRGB built-in", true},
        {"negative length", wide.data(), -5, false, L"sRGB built-in", true},
        {"wide gamut", wide.data(), int(wide.size()), true, L"Wide RGB", true},
        {"unreadable bytes fall back to sRGB", garbage.data(), int(garbage.size()), true, L"sRGB built-in", true},
        {"grey profile cannot pair with BGRA", gray.data(), int(gray.size()), true, nullptr, false},
    };
    ColorManagement m;
    for (const Case& c : cases) {
        m.setMemoryInputProfile(c.bytes, c.length);
        ASSERT_NE(m.workingProfile, nullptr) << c.name;
        if (c.keepsCopy) {
            ASSERT_EQ(m.profileLength, c.length) << c.name;
            ASSERT_NE(m.profileBytes, nullptr) << c.name;
            EXPECT_EQ(0, std::memcmp(m.profileBytes, c.bytes, size_t(c.length))) << c.name;
            // The manager must have bytes of its own, so the caller's buffer need not outlive the
            // call.
            EXPECT_NE(m.profileBytes, c.bytes) << c.name;
        } else {
            EXPECT_EQ(m.profileBytes, nullptr) << c.name;
            EXPECT_EQ(m.profileLength, 0) << c.name;
        }
        if (c.description) {
            EXPECT_EQ(ColorManagement::getProfileInfo(m.workingProfile, QStringLiteral("en_US")), c.description) << c.name;
        }
        EXPECT_EQ(m.displayTransform != nullptr, c.transforms) << c.name;
        EXPECT_EQ(m.srgbToWorking != nullptr, c.transforms) << c.name;
        EXPECT_EQ(m.workingToSrgb != nullptr, c.transforms) << c.name;
    }
}

TEST(ColorManagement, ProfileLocaleFromLocaleName)
{
    struct Case {
        const char* name;
        const char* language;
        const char* country;
    };
    // Language and country fall back separately: deu_DE loses just its language and becomes en and
    // DE, de_DEU loses just its country and becomes de and US. A name without exactly two parts,
    // such as C or de_DE_x, gets both defaults.
    const Case cases[] = {
        {"de_DE", "de", "DE"}, {"fr_CA", "fr", "CA"}, {"C", "en", "US"},   {"", "en", "US"},
        {"deu_DE", "en", "DE"}, {"de_DEU", "de", "US"}, {"de_DE_x", "en", "US"},
    };
    for (const Case& c : cases) {
        const cbl::ProfileLocale loc = ColorManagement::profileLocale(QString::fromLatin1(c.name));
        EXPECT_STREQ(loc.language, c.language) << c.name;
        EXPECT_STREQ(loc.country, c.country) << c.name;
    }
}

TEST(ColorManagement, DescriptionFollowsLocale)
{
    const std::vector<uint8_t> bytes = colortest::wideGamutBytes(L"Wide RGB", L"Breites RGB");
    cmsHPROFILE p = cmsOpenProfileFromMem(bytes.data(), cmsUInt32Number(bytes.size()));
    ASSERT_NE(p, nullptr);
    struct Case {
        const char* locale;
        const wchar_t* expected;
    };
    // The language decides which text is found. de_DEU is looked up as de with US and still gets
    // the German text, while deu_DE is looked up as en with DE and gets the English one. en_GB
    // shows that a country without its own entry does not prevent a match.
    const Case cases[] = {
        {"de_DE", L"Breites RGB"}, {"C", L"Wide RGB"}, {"deu_DE", L"Wide RGB"}, {"de_DEU", L"Breites RGB"},
        {"en_GB", L"Wide RGB"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColorManagement::getProfileInfo(p, QString::fromLatin1(c.locale)), c.expected) << c.locale;
    // Without a profile the text is fixed and does not follow the locale.
    EXPECT_EQ(ColorManagement::getProfileInfo(nullptr, QStringLiteral("de_DE")), L"keines (sRGB)");
    cmsCloseProfile(p);
}
