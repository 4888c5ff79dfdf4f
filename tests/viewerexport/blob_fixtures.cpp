/*
 * Builds binary settings blobs for the viewer export tests, along with the settings that go into
 * them. versionBlob writes the layout of a chosen version through Bytes, whose finish fills in the
 * total length. BoundedBlock holds such bytes so that a read just past their end stops the test.
 * defaultSettings and resetLibraryState change the library's global state, so they must not run
 * while another thread uses it.
 */
#include "blob_fixtures.h"

#include "viewerexport/export_applet.h"

#include <QByteArray>
#include <QString>

#include <cstring>
#include <utility>
#include <sys/mman.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer itself catches an overrun of a plain heap block, so no guard page is needed.
#define VX_EXACT_BLOCKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VX_EXACT_BLOCKS 1
#endif
#endif

namespace vxtest {

// Low byte first, whatever the machine's byte order. The unsigned cast gives negative values their
// two's complement bytes: -2 is written as FE FF FF FF.
void Bytes::i32(int32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
}

// Writes the bit pattern, low byte first: 1.0 becomes six zero bytes, then F0 3F.
void Bytes::f64(double v)
{
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    for (int i = 0; i < 8; ++i)
        b.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

// The length in front counts UTF-8 bytes, not characters, and no terminator follows: a single ß is
// written as length 2, then C3 9F.
void Bytes::str(const std::wstring& text)
{
    const QByteArray utf8 = QString::fromStdWString(text).toUtf8();
    i32(utf8.size());
    b.insert(b.end(), utf8.begin(), utf8.end());
}

// Overwrites four bytes in place and does not grow the buffer, so at + 4 must not exceed its size.
void Bytes::setInt(size_t at, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

int32_t Bytes::intAt(size_t at) const
{
    uint32_t v = 0;
    // Each byte is widened to unsigned before the shift; as a plain int, a high byte of 0x80 or
    // more would be shifted into the sign bit.
    for (int i = 0; i < 4; ++i)
        v |= uint32_t(b[at + i]) << (8 * i);
    return static_cast<int32_t>(v);
}

double Bytes::doubleAt(size_t at) const
{
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= uint64_t(b[at + i]) << (8 * i);
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
}

// The first four bytes must already be there as a placeholder, because the length is written over
// them. That length includes the four bytes themselves. The result is a copy, so the builder keeps
// its content.
std::vector<uint8_t> Bytes::finish()
{
    setInt(0, static_cast<int32_t>(b.size()));
    return b;
}

cbl::_ViewerSettings defaultSettings()
{
    // initConfig fills the global aconfig, so the present settings are set aside first, and parcd
    // is null only while it runs.
    cbl::_VXAQTVRRecord* savedRecord = cbl::parcd;
    cbl::_ViewerSettings saved = cbl::Settings::aconfig;
    cbl::parcd = nullptr;
    cbl::Settings::initConfig();
    cbl::parcd = savedRecord;
    // One swap does both jobs: the caller's settings go back into the global, and the fresh
    // defaults end up in the local that is returned.
    std::swap(saved, cbl::Settings::aconfig);
    return saved;
}

cbl::_ViewerSettings changedSettings()
{
    cbl::_ViewerSettings s = defaultSettings();
    s.TextColor = 0x123456;
    s.ShadowColor = 0x654321;
    s.ShowHotspots = false;
    s.MouseMode = 0;
    s.TouchMode = 0;
    s.ZoomMode = 1;
    s.AddToolbar = false;
    s.ShowToolbar = false;
    s.Position = cbl::toolbarRight;
    s.PlayButton = false;
    s.ShowToolbarFullscreen = false;
    s.TBDesign = 6;
    s.ShowArrowButtons = false;
    s.ShowZoomButtons = false;
    s.AddGyro = true;
    s.GyroEnabled = true;
    s.ShowInfoBox = true;
    s.AddAudioButton = false;
    s.HotspotsButton = true;
    s.GyroButton = true;
    // The last character needs more than 16 bits: it is one wchar_t on Linux, two units in a
    // QString and four bytes in UTF-8. A length counted in the wrong unit therefore shows up.
    s.Title = L"Über den Dächern \U0001F304";
    s.AutoPlay = true;
    s.PanRate = -3.25;
    s.TiltRate = 0.125;
    s.ZoomRate = 1.5;
    s.Restart = 12;
    s.logoFileName = L"logo.png";
    s.LogoImage = L"/home/jö/Bilder/logo.png";
    s.LogoURL = L"https://example.org/?a=1&b=\"2\"";
    s.Sound = L"/home/jö/Töne/wind.mp3";
    s.soundFileName = L"wind.mp3";
    s.AudioAutoplay = false;
    s.AudioLoop = false;
    s.AudioGlobal = true;
    s.ShowWebGLWarning = true;
    s.ExtensionJSON = true;
    s.InfoGlobal = true;
    s.InfoHTML = L"<b>Grüße</b> aus \U0001D11E-Land";
    s.ShortDescription = L"Kurzbeschreibung ß";
    s.LittlePlanetIntro = true;
    s.AddVrMode = true;
    s.VrGamepadEnabled = false;
    s.VrDisplayType = 1;
    s.AddGallery = true;
    s.GalleryButtons = 2;
    s.GalleryPosition = 3; // differs from both the default and the old-version value
    s.GalleryThumbnailVisible = true;
    s.AddMap = true;
    s.AddOrientation = true;
    s.PositionNorth = true;
    s.OrientationElement = 11;
    s.OrientationElementPosition = 2;
    s.MapPosition = 1;
    s.MapType = 3;
    s.MapZoom = 7;
    s.GmAPIKey = L"AIza-ÄÖÜ-\U0001F511";
    s.MapVisible = true;
    s.MapHideOnMarker = false;
    s.MapRadar = false;
    s.MapZoomControls = false;
    s.MapTypeControls = false;
    s.BackgroundColor = 0x0A0B0C;
    s.outputScale = 45;
    s.contextMenu.AddContextMenu = false;
    s.contextMenu.reserved = true;
    // The separator and the last entry contain empty strings, so zero lengths are written too.
    s.contextMenu.entries = {
        {cbl::menuCustom, L"Öffnen \U0001F680", L"window.open('ä.html')"},
        {cbl::menuSeparator, L"", L""},
        {cbl::menuCustom, L"Zweite", L"alert(\"ü\")"},
        {cbl::menuCustom, L"Dritte", L""},
    };
    return s;
}

// Values are grouped by type: integers, doubles, single bytes, then strings. A newer version adds
// its fields inside these groups, not at the end of the blob, so later offsets depend on v:
// PanRate starts at byte 36 in version 1, at 40 in version 3 and at 48 in version 5. The order of
// the writes is the format and must not change.
std::vector<uint8_t> versionBlob(const cbl::_ViewerSettings& s, int v)
{
    Bytes o;
    o.i32(0);
    o.i32(v);
    for (int x : {s.TextColor, s.ShadowColor, s.MouseMode, s.TouchMode, int(s.Position),
                  s.TBDesign, s.Restart})
        o.i32(x);
    // Only the number of menu entries goes here; the entries themselves follow among the strings.
    if (v >= 3)
        o.i32(static_cast<int>(s.contextMenu.entries.size()));
    if (v >= 5) {
        o.i32(s.GalleryButtons);
        o.i32(s.GalleryPosition);
    }
    if (v >= 8) {
        o.i32(s.OrientationElement);
        o.i32(s.OrientationElementPosition);
    }
    if (v >= 9) {
        o.i32(s.MapPosition);
        o.i32(s.MapType);
        o.i32(s.MapZoom);
    }
    if (v >= 11)
        o.i32(s.VrDisplayType);
    if (v >= 13)
        o.i32(s.BackgroundColor);
    if (v >= 14)
        o.i32(s.outputScale);
    o.f64(s.PanRate);
    o.f64(s.TiltRate);
    o.f64(s.ZoomRate);
    for (bool f : {s.AddToolbar, s.ShowToolbar, s.ShowHotspots, s.PlayButton,
                   s.ShowToolbarFullscreen, s.ShowArrowButtons, s.ShowZoomButtons, s.AddGyro,
                   s.GyroEnabled, s.ShowInfoBox, s.AddAudioButton, s.AudioAutoplay, s.AudioLoop,
                   s.ShowWebGLWarning, s.AutoPlay, s.LittlePlanetIntro})
        o.u8(f);
    if (v >= 2)
        o.u8(s.HotspotsButton);
    if (v >= 3) {
        o.u8(s.contextMenu.AddContextMenu);
        o.u8(s.contextMenu.reserved);
        o.u8(s.GyroButton);
        o.u8(s.AddVrMode);
    }
    if (v >= 5) {
        o.u8(s.AddGallery);
        o.u8(s.GalleryThumbnailVisible);
    }
    if (v >= 6) {
        o.u8(s.InfoGlobal);
        o.u8(s.AudioGlobal);
    }
    // ZoomMode is a number, yet it takes one byte among the flags.
    if (v >= 7)
        o.u8(s.ZoomMode);
    if (v >= 8) {
        o.u8(s.AddMap);
        o.u8(s.AddOrientation);
        o.u8(s.PositionNorth);
    }
    if (v >= 9)
        for (bool f : {s.MapVisible, s.MapHideOnMarker, s.MapRadar, s.MapZoomControls,
                       s.MapTypeControls})
            o.u8(f);
    // Stored inverted: ExtensionJSON true is written as 0.
    if (v >= 10)
        o.u8(!s.ExtensionJSON);
    if (v >= 11)
        o.u8(s.VrGamepadEnabled);
    if (v >= 12)
        o.u8(1); // reserved; any value is passed over
    for (const std::wstring* t : {&s.Title, &s.logoFileName, &s.LogoImage, &s.LogoURL, &s.Sound,
                                  &s.soundFileName, &s.InfoHTML})
        o.str(*t);
    if (v >= 5)
        o.str(s.ShortDescription);
    // No count precedes the entries, so their number must match the one written with the integers.
    if (v >= 3)
        for (const cbl::_contextMenuEntry& e : s.contextMenu.entries) {
            o.i32(e.kind);
            o.str(e.caption);
            o.str(e.action);
        }
    if (v >= 4) {
        o.str(L"reserved nine"); // passed over by the reader
        o.str(L"reserved ten");
    }
    if (v >= 9)
        o.str(s.GmAPIKey);
    return o.finish();
}

BoundedBlock::BoundedBlock(const std::vector<uint8_t>& bytes)
{
#ifdef VX_EXACT_BLOCKS
    data_ = new unsigned char[bytes.size() ? bytes.size() : 1];
#else
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    // Rounds up to whole pages and adds one page that cannot be accessed. With 4096-byte pages,
    // 5000 bytes give used = 8192 and a mapping of 12288.
    const size_t used = (bytes.size() + page - 1) / page * page;
    mapBytes_ = used + page;
    map_ = mmap(nullptr, mapBytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (map_ == MAP_FAILED)
        throw std::bad_alloc();
    mprotect(static_cast<unsigned char*>(map_) + used, page, PROT_NONE);
    // The data ends exactly where the guard page begins: 5000 bytes start at offset 3192, and the
    // byte after the last one faults. Empty input puts data_ on the guard page itself. The start
    // is therefore often unaligned.
    data_ = static_cast<unsigned char*>(map_) + used - bytes.size();
#endif
    std::memcpy(data_, bytes.data(), bytes.size());
}

BoundedBlock::~BoundedBlock()
{
#ifdef VX_EXACT_BLOCKS
    delete[] data_;
#else
    // Unmapping needs the start of the mapping, which data_ usually is not.
    munmap(map_, mapBytes_);
#endif
}

void resetLibraryState()
{
    // The binary blocks are released before the flags and settings are cleared. parcd is only set
    // to null, so whoever created the record still has to delete it.
    cbl::Settings::freeBinaryConfig();
    cbl::Settings::freeBinaryFov();
    cbl::Settings::configFromProject = false;
    cbl::Settings::fovFromProject = false;
    cbl::parcd = nullptr;
    // This is a default-constructed struct, not the result of initConfig that defaultSettings
    // returns.
    cbl::Settings::aconfig = cbl::_ViewerSettings();
    cbl::Settings::fovconfig = cbl::_FovSettings();
}

} // namespace vxtest
