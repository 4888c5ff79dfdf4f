/*
 * Checks the binary form of the viewer settings by writing it, reading it back and feeding the
 * reader altered bytes. written() puts settings into the static Settings::aconfig and copies out
 * the blob made from it; read() hands bytes to the library and returns what then stands in
 * aconfig. The blob has a fixed part, 141 bytes in version 14, followed by strings with a byte
 * count in front and the menu entries among them. The byte positions used in the tests follow from
 * that split.
 */
#include "blob_fixtures.h"

#include "viewerexport/export_applet.h"
#include "viewerexport/viewer_settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

using cbl::Settings;
using cbl::_ViewerSettings;
using vxtest::Bytes;

namespace {

class SettingsBlob : public ::testing::Test {
protected:
    // Settings::aconfig and Settings::configFromProject are static, so without a reset on both
    // sides a value left by one test would reach the next.
    void SetUp() override { vxtest::resetLibraryState(); }
    void TearDown() override { vxtest::resetLibraryState(); }

    // The library's own v14 blob of s, copied out and freed as the program does.
    static std::vector<uint8_t> written(const _ViewerSettings& s)
    {
        Settings::aconfig = s;
        const unsigned char* blob = Settings::getConfigAsBinary();
        int32_t length;
        // The first four bytes hold the total length of the blob, themselves included; memcpy
        // avoids reading an int through a pointer that need not be aligned.
        std::memcpy(&length, blob, 4);
        std::vector<uint8_t> copy(blob, blob + length);
        Settings::freeBinaryConfig();
        return copy;
    }

    static _ViewerSettings read(const std::vector<uint8_t>& bytes)
    {
        vxtest::BoundedBlock block(bytes);
        Settings::setConfigFromBinary(block.data());
        return Settings::aconfig;
    }
};

// The expected bytes are put together by hand, so a mistake made alike in writer and reader, which
// a round trip would miss, shows up here.
TEST_F(SettingsBlob, DefaultBlobIsTheDocumentedLayoutByteForByte)
{
    Bytes o;
    // Total length: 141 bytes of fixed part, 8 string counts of 4 bytes, 8 menu entries of 12 and
    // 3 more counts, so 141 + 32 + 96 + 12 = 281.
    o.i32(281);
    o.i32(14);
    for (int v : {0xFFFFFF, 0, 1, 1, 0, 0, 5}) // TextColor .. Restart
        o.i32(v);
    o.i32(8); // menu entries
    for (int v : {0, 0, 0, 0, 0, 0, 18, 0, 0, 100}) // GalleryButtons .. outputScale
        o.i32(v);
    ASSERT_EQ(o.b.size(), 80u);
    o.f64(2.0);
    o.f64(0.0);
    o.f64(1.0);
    ASSERT_EQ(o.b.size(), 104u);
    // One byte per flag from offset 104 on, so a flag's index is its offset minus 104: offset 112
    // is index 8, offset 138 is index 34.
    const int flags[37] = {1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 1, 0,
                           0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0};
    for (int f : flags)
        o.u8(f);
    ASSERT_EQ(o.b.size(), 141u);
    for (int i = 0; i < 8; ++i)
        o.i32(0); // strings 1 to 8
    for (int kind : {1, 0, 2, 3, 0, 4, 0, 5}) {
        o.i32(kind);
        o.i32(0);
        o.i32(0);
    }
    for (int i = 0; i < 3; ++i)
        o.i32(0); // strings 9 to 11
    ASSERT_EQ(o.b.size(), 281u);

    EXPECT_EQ(written(vxtest::defaultSettings()), o.b);
}

TEST_F(SettingsBlob, ChangedSettingsRoundTrip)
{
    const _ViewerSettings changed = vxtest::changedSettings();
    ASSERT_NE(changed, vxtest::defaultSettings());
    const std::vector<uint8_t> blob = written(changed);
    EXPECT_EQ(read(blob), changed);
    EXPECT_TRUE(Settings::configFromProject);
    // And the defaults, with their eight menu entries.
    EXPECT_EQ(read(written(vxtest::defaultSettings())), vxtest::defaultSettings());
}

TEST_F(SettingsBlob, FlagsAndInvertedExtension)
{
    _ViewerSettings s = vxtest::defaultSettings();
    s.ExtensionJSON = true;
    std::vector<uint8_t> blob = written(s);
    // The writer stores this flag inverted: true gives 0, false gives 1.
    EXPECT_EQ(blob[138], 0);
    EXPECT_EQ(written(vxtest::defaultSettings())[138], 1);

    // Flag bytes other than 0 and 1 count as set: 2 and 0x80 are both accepted, and writing the
    // result again stores a plain 1.
    blob[112] = 2; // GyroEnabled
    blob[129] = 0x80; // ZoomMode
    const _ViewerSettings r = read(blob);
    EXPECT_TRUE(r.GyroEnabled);
    EXPECT_EQ(r.ZoomMode, 1);
    EXPECT_TRUE(r.ExtensionJSON);
    Settings::aconfig = r;
    EXPECT_EQ(written(r)[112], 1);
}

// Each version keeps the fields it lacks at their defaults or at its own older values.
_ViewerSettings expectedForVersion(const _ViewerSettings& full, int v)
{
    // Starts from the defaults and copies over what layout v holds, so a field that no branch
    // takes keeps its default. A field added to a newer layout needs its own branch here.
    _ViewerSettings e = vxtest::defaultSettings();
    // Generic because the members differ in type. The lists below are grouped by type, since a
    // braced list in a range-for needs a single element type.
    auto take = [&](auto member) { e.*member = full.*member; };
    for (auto m : {&_ViewerSettings::TextColor, &_ViewerSettings::ShadowColor,
                   &_ViewerSettings::MouseMode, &_ViewerSettings::TouchMode,
                   &_ViewerSettings::TBDesign, &_ViewerSettings::Restart})
        take(m);
    take(&_ViewerSettings::Position);
    for (auto m : {&_ViewerSettings::PanRate, &_ViewerSettings::TiltRate, &_ViewerSettings::ZoomRate})
        take(m);
    for (auto m : {&_ViewerSettings::AddToolbar, &_ViewerSettings::ShowToolbar,
                   &_ViewerSettings::ShowHotspots, &_ViewerSettings::PlayButton,
                   &_ViewerSettings::ShowToolbarFullscreen, &_ViewerSettings::ShowArrowButtons,
                   &_ViewerSettings::ShowZoomButtons, &_ViewerSettings::AddGyro,
                   &_ViewerSettings::GyroEnabled, &_ViewerSettings::ShowInfoBox,
                   &_ViewerSettings::AddAudioButton, &_ViewerSettings::AudioAutoplay,
                   &_ViewerSettings::AudioLoop, &_ViewerSettings::ShowWebGLWarning,
                   &_ViewerSettings::AutoPlay, &_ViewerSettings::LittlePlanetIntro})
        take(m);
    for (auto m : {&_ViewerSettings::Title, &_ViewerSettings::logoFileName,
                   &_ViewerSettings::LogoImage, &_ViewerSettings::LogoURL, &_ViewerSettings::Sound,
                   &_ViewerSettings::soundFileName, &_ViewerSettings::InfoHTML})
        take(m);
    if (v >= 2)
        take(&_ViewerSettings::HotspotsButton);
    e.contextMenu.entries.clear();
    if (v >= 3) {
        take(&_ViewerSettings::contextMenu);
        take(&_ViewerSettings::GyroButton);
        take(&_ViewerSettings::AddVrMode);
    } else {
        // Before version 3 there is no separate flag for the button, and the reader gives it
        // AddGyro's value.
        e.GyroButton = full.AddGyro;
    }
    if (v >= 5) {
        for (auto m : {&_ViewerSettings::GalleryButtons, &_ViewerSettings::GalleryPosition})
            take(m);
        for (auto m : {&_ViewerSettings::AddGallery, &_ViewerSettings::GalleryThumbnailVisible})
            take(m);
        take(&_ViewerSettings::ShortDescription);
    } else {
        // Layouts before 5 give 1 here although the default is 0, so starting from the defaults is
        // not enough.
        e.GalleryPosition = 1;
    }
    if (v >= 6)
        for (auto m : {&_ViewerSettings::InfoGlobal, &_ViewerSettings::AudioGlobal})
            take(m);
    if (v >= 7)
        take(&_ViewerSettings::ZoomMode);
    if (v >= 8) {
        for (auto m : {&_ViewerSettings::OrientationElement,
                       &_ViewerSettings::OrientationElementPosition})
            take(m);
        for (auto m : {&_ViewerSettings::AddMap, &_ViewerSettings::AddOrientation,
                       &_ViewerSettings::PositionNorth})
            take(m);
    }
    if (v >= 9) {
        for (auto m : {&_ViewerSettings::MapPosition, &_ViewerSettings::MapType,
                       &_ViewerSettings::MapZoom})
            take(m);
        for (auto m : {&_ViewerSettings::MapVisible, &_ViewerSettings::MapHideOnMarker,
                       &_ViewerSettings::MapRadar, &_ViewerSettings::MapZoomControls,
                       &_ViewerSettings::MapTypeControls})
            take(m);
        take(&_ViewerSettings::GmAPIKey);
    }
    if (v >= 10)
        take(&_ViewerSettings::ExtensionJSON);
    if (v >= 11) {
        take(&_ViewerSettings::VrDisplayType);
        take(&_ViewerSettings::VrGamepadEnabled);
    }
    if (v >= 13)
        take(&_ViewerSettings::BackgroundColor);
    if (v >= 14)
        take(&_ViewerSettings::outputScale);
    return e;
}

TEST_F(SettingsBlob, EveryLayoutVersionReadsItsFields)
{
    // Index 0 is a filler, as versions start at 1. Version 1 has the length, the version and 7
    // ints before the doubles, 9 * 4 = 36; version 14 has 20 such values, so 80.
    const int doublesAt[15] = {0, 36, 36, 40, 40, 48, 48, 48, 56, 68, 68, 72, 72, 76, 80};
    // The end of the fixed part: the doubles take 24 bytes and the flags one each. Version 1 with
    // 16 flags gives 36 + 24 + 16 = 76, version 14 with 37 gives 80 + 24 + 37 = 141.
    const int firstStringAt[15] = {0, 76, 77, 85, 85, 95, 97, 98, 109, 126, 127, 132, 133, 137, 141};
    _ViewerSettings full = vxtest::changedSettings();
    full.GyroButton = false; // so that old versions show they take AddGyro's value

    for (int v = 1; v <= 14; ++v) {
        SCOPED_TRACE(v);
        Bytes blob{vxtest::versionBlob(full, v)};
        // PanRate is the first double and the title's byte count opens the strings. Both asserts
        // check the test's own blob before the reader sees it, so a wrong offset is not blamed on
        // the reader.
        ASSERT_EQ(blob.doubleAt(doublesAt[v]), full.PanRate);
        ASSERT_EQ(blob.intAt(firstStringAt[v]), Settings::utf8DataLength(full.Title));

        const _ViewerSettings r = read(blob.b);
        EXPECT_TRUE(Settings::configFromProject);
        EXPECT_EQ(r, expectedForVersion(full, v));
        if (v == 14) {
            EXPECT_EQ(r, full);
        }
    }
}

TEST_F(SettingsBlob, OldVersionsKeepTheirOwnValues)
{
    const _ViewerSettings full = vxtest::changedSettings();
    const _ViewerSettings v1 = read(vxtest::versionBlob(full, 1));
    EXPECT_TRUE(v1.contextMenu.entries.empty());
    EXPECT_TRUE(v1.contextMenu.AddContextMenu);
    EXPECT_EQ(v1.GyroButton, full.AddGyro);

    EXPECT_EQ(read(vxtest::versionBlob(full, 4)).GalleryPosition, 1);
    EXPECT_EQ(vxtest::defaultSettings().GalleryPosition, 0);

    const _ViewerSettings v8 = read(vxtest::versionBlob(full, 8));
    EXPECT_EQ(v8.MapZoom, 18);
    EXPECT_TRUE(v8.GmAPIKey.empty());
    EXPECT_EQ(read(vxtest::versionBlob(full, 9)).MapZoom, full.MapZoom);
}

TEST_F(SettingsBlob, UnknownVersionsAndNullGiveDefaults)
{
    const _ViewerSettings defaults = vxtest::defaultSettings();
    // 0 and -1 lie below the known versions 1 to 14, and 15 just above. written() has left the
    // changed settings in aconfig, so getting defaults shows that a refused blob also replaces
    // what was there.
    for (int v : {0, 15, -1}) {
        SCOPED_TRACE(v);
        Bytes blob{written(vxtest::changedSettings())};
        blob.setInt(4, v);
        EXPECT_EQ(read(blob.b), defaults);
        EXPECT_FALSE(Settings::configFromProject);
    }
    Settings::aconfig = vxtest::changedSettings();
    Settings::setConfigFromBinary(nullptr);
    EXPECT_EQ(Settings::aconfig, defaults);
    EXPECT_FALSE(Settings::configFromProject);
}

TEST_F(SettingsBlob, InvalidUtf8BecomesReplacementCharacters)
{
    Bytes blob{written(vxtest::defaultSettings())};
    // Title: a lone continuation byte, a truncated two-byte sequence at the string's end.
    const uint8_t title[] = {'a', 0x80, 'b', 0xC3};
    // Offset 141 holds the title's byte count. Its four bytes go in at 145, so the blob grows from
    // 281 to 285 and the later fields move by 4.
    blob.setInt(141, sizeof title);
    blob.b.insert(blob.b.begin() + 145, title, title + sizeof title);
    const _ViewerSettings r = read(blob.finish());
    EXPECT_EQ(r.Title, L"a\uFFFDb\uFFFD");
    EXPECT_EQ(r.contextMenu.entries.size(), 8u); // the rest still in place
}

// Every field read is either the blob's own or the default; never a partial text.
void expectPrefixOf(const _ViewerSettings& r, const _ViewerSettings& full)
{
    const _ViewerSettings d = vxtest::defaultSettings();
    for (auto m : {&_ViewerSettings::Title, &_ViewerSettings::logoFileName,
                   &_ViewerSettings::LogoImage, &_ViewerSettings::LogoURL, &_ViewerSettings::Sound,
                   &_ViewerSettings::soundFileName, &_ViewerSettings::InfoHTML,
                   &_ViewerSettings::ShortDescription, &_ViewerSettings::GmAPIKey})
        EXPECT_TRUE(r.*m == full.*m || r.*m == d.*m);
    const auto& got = r.contextMenu.entries;
    const auto& all = full.contextMenu.entries;
    // Has to come before std::equal, which walks the length of got over all and would run past the
    // end of a shorter list.
    ASSERT_LE(got.size(), all.size());
    EXPECT_TRUE(std::equal(got.begin(), got.end(), all.begin()));
}

TEST_F(SettingsBlob, EveryPrefixIsReadWithinItsBound)
{
    const _ViewerSettings defaults = vxtest::defaultSettings();
    for (const _ViewerSettings& full : {defaults, vxtest::changedSettings()}) {
        const std::vector<uint8_t> whole = written(full);
        for (size_t length = 4; length <= whole.size(); ++length) {
            SCOPED_TRACE(length);
            Bytes prefix{std::vector<uint8_t>(whole.begin(), whole.begin() + length)};
            // Without this the declared length would still promise the full blob, more than the
            // block holds.
            prefix.setInt(0, static_cast<int32_t>(length));
            const _ViewerSettings r = read(prefix.b);
            // 141 is the end of the fixed part. With 140 bytes nothing is taken over; with 141 the
            // fixed fields are kept and the strings stay at their defaults.
            if (length < 141) {
                EXPECT_EQ(r, defaults);
                EXPECT_FALSE(Settings::configFromProject);
            } else {
                EXPECT_TRUE(Settings::configFromProject);
                EXPECT_EQ(r.TextColor, full.TextColor);
                EXPECT_EQ(r.ExtensionJSON, full.ExtensionJSON);
                expectPrefixOf(r, full);
            }
            if (length == whole.size()) {
                EXPECT_EQ(r, full);
            }
        }
    }
}

TEST_F(SettingsBlob, HostileCountsEndTheRead)
{
    const _ViewerSettings full = vxtest::changedSettings();
    const std::vector<uint8_t> whole = written(full);
    struct Case {
        const char* what;
        size_t at;
        int32_t value;
        std::function<void(const _ViewerSettings&)> check;
    };
    const std::vector<Case> cases = {
        {"title byte count 0x7FFFFFFF", 141, 0x7FFFFFFF,
         [&](const _ViewerSettings& r) {
             EXPECT_EQ(r.TextColor, full.TextColor);
             EXPECT_TRUE(r.Title.empty());
             EXPECT_TRUE(r.InfoHTML.empty());
             EXPECT_TRUE(r.contextMenu.entries.empty());
         }},
        {"title byte count -1", 141, -1,
         [&](const _ViewerSettings& r) {
             EXPECT_TRUE(r.Title.empty());
             EXPECT_TRUE(r.GmAPIKey.empty());
         }},
        {"entry count -1", 36, -1,
         [&](const _ViewerSettings& r) {
             // ShortDescription is stored before the entries and GmAPIKey after them, so a
             // negative entry count loses the entries and what follows, not what came before.
             EXPECT_EQ(r.ShortDescription, full.ShortDescription);
             EXPECT_TRUE(r.contextMenu.entries.empty());
             EXPECT_TRUE(r.GmAPIKey.empty());
         }},
        {"entry count 0x7FFFFFFF", 36, 0x7FFFFFFF,
         [&](const _ViewerSettings& r) {
             // The real entries, then only what the rest of the blob holds whole.
             ASSERT_GE(r.contextMenu.entries.size(), full.contextMenu.entries.size());
             // After the real entries, the bytes of the last three strings are taken for more
             // entries. One needs at least 12 bytes, a kind and two counts, so the test allows for
             // a single extra one.
             EXPECT_LE(r.contextMenu.entries.size(), full.contextMenu.entries.size() + 1);
             EXPECT_TRUE(std::equal(full.contextMenu.entries.begin(),
                                    full.contextMenu.entries.end(),
                                    r.contextMenu.entries.begin()));
         }},
        {"declared length below the fixed part", 0, 140,
         [&](const _ViewerSettings& r) { EXPECT_EQ(r, vxtest::defaultSettings()); }},
        {"negative declared length", 0, -5,
         [&](const _ViewerSettings& r) { EXPECT_EQ(r, vxtest::defaultSettings()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes blob{whole};
        blob.setInt(c.at, c.value);
        // A changed length shortens the block too: 140 cuts it to 140 bytes. With -5 it keeps its
        // size, since a negative number turned into size_t would be huge.
        int32_t bound = blob.intAt(0);
        if (bound >= 0 && static_cast<size_t>(bound) < blob.b.size())
            blob.b.resize(bound); // the block is exactly the declared length
        c.check(read(blob.b));
    }
}

} // namespace
