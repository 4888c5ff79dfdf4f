/*
 * Keeps the viewer and field of view settings as static state, gives them defaults, and converts
 * them to and from little-endian blobs. A config blob holds its total length, a version, then
 * integers, doubles, one-byte flags and strings, and the reader asks for each field only from the
 * version that introduced it. Loading a blob sets a flag that makes the next init() keep the
 * loaded values, so a load has to come before init(). The get functions allocate a blob and
 * remember it for the matching free function.
 */
#include "viewerexport/viewer_settings.h"

#include "viewerexport/export_applet.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <tuple>

namespace cbl {

_ViewerSettings Settings::aconfig;
_FovSettings Settings::fovconfig;
// Set by a successful load and cleared by init(), so loaded settings survive one init() and the
// next restores the defaults.
bool Settings::configFromProject = false;
bool Settings::fovFromProject = false;
// Owns the blob last returned by getConfigAsBinary() until freeBinaryConfig().
unsigned char* Settings::currentConfigData = nullptr;
unsigned char* Settings::currentFovData = nullptr;

namespace {

// Ties references, so nothing is copied. A new setting must be added here too, or operator== will
// not notice a change in it.
auto allFields(const _ViewerSettings& s)
{
    return std::tie(s.TextColor, s.ShadowColor, s.ShowHotspots, s.MouseMode, s.TouchMode,
                    s.ZoomMode, s.AddToolbar, s.ShowToolbar, s.Position, s.PlayButton,
                    s.ShowToolbarFullscreen, s.TBDesign, s.ShowArrowButtons, s.ShowZoomButtons,
                    s.AddGyro, s.GyroEnabled, s.ShowInfoBox, s.AddAudioButton, s.HotspotsButton,
                    s.GyroButton, s.Title, s.AutoPlay, s.PanRate, s.TiltRate, s.ZoomRate,
                    s.Restart, s.logoFileName, s.LogoImage, s.LogoURL, s.Sound, s.soundFileName,
                    s.AudioAutoplay, s.AudioLoop, s.AudioGlobal, s.ShowWebGLWarning,
                    s.ExtensionJSON, s.InfoGlobal, s.InfoHTML, s.ShortDescription,
                    s.LittlePlanetIntro, s.AddVrMode, s.VrGamepadEnabled, s.VrDisplayType,
                    s.AddGallery, s.GalleryButtons, s.GalleryPosition, s.GalleryThumbnailVisible,
                    s.AddMap, s.AddOrientation, s.PositionNorth, s.OrientationElement,
                    s.OrientationElementPosition, s.MapPosition, s.MapType, s.MapZoom,
                    s.GmAPIKey, s.MapVisible, s.MapHideOnMarker, s.MapRadar, s.MapZoomControls,
                    s.MapTypeControls, s.BackgroundColor, s.outputScale, s.contextMenu);
}

// The explicit size keeps embedded null characters.
QByteArray toUtf8(const std::wstring& text)
{
    return QString::fromWCharArray(text.data(), static_cast<int>(text.size())).toUtf8();
}

// Writes the low byte first whatever the machine's byte order: 300 becomes 2C 01 00 00. Going byte
// by byte also allows the unaligned offsets that follow flags and strings.
void putInt(unsigned char* at, int32_t value)
{
    uint32_t v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<unsigned char>(v >> (8 * i));
}

int32_t getInt(const unsigned char* at)
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<uint32_t>(at[i]) << (8 * i);
    return static_cast<int32_t>(v);
}

void putDouble(unsigned char* at, double value)
{
    // memcpy takes the bit pattern as it is; a cast to uint64_t would convert the value and lose
    // the fraction.
    uint64_t v;
    std::memcpy(&v, &value, 8);
    for (int i = 0; i < 8; ++i)
        at[i] = static_cast<unsigned char>(v >> (8 * i));
}

double getDouble(const unsigned char* at)
{
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v |= static_cast<uint64_t>(at[i]) << (8 * i);
    double value;
    std::memcpy(&value, &v, 8);
    return value;
}

// Sequential writer of the settings blob.
struct BlobWriter {
    // Moves past each value written. There is no bound here, so the buffer must already have the
    // full size.
    unsigned char* at;
    void i32(int32_t v) { putInt(at, v); at += 4; }
    void f64(double v) { putDouble(at, v); at += 8; }
    void byte(int v) { *at++ = static_cast<unsigned char>(v); }
    void str(const std::wstring& v) { at += Settings::addAsUtf8(at, v); }
};

// Sequential reader bounded by the blob's declared length: a read that would pass the bound
// fails and every later read fails too, so whatever was not read keeps its default.
class BlobReader {
public:
    // Trusts length as the number of readable bytes behind blob.
    BlobReader(const unsigned char* blob, int32_t length) : blob_(blob), end_(length) {}

    bool ok() const { return ok_; }
    bool i32(int32_t& v)
    {
        if (!take(4))
            return false;
        // take() has already moved pos_, so the value lies 4 bytes back.
        v = getInt(blob_ + pos_ - 4);
        return true;
    }
    bool f64(double& v)
    {
        if (!take(8))
            return false;
        v = getDouble(blob_ + pos_ - 8);
        return true;
    }
    // Any non-zero byte is 1.
    bool flag(bool& v)
    {
        if (!take(1))
            return false;
        v = blob_[pos_ - 1] != 0;
        return true;
    }
    bool skip(int64_t bytes) { return take(bytes); }
    bool str(std::wstring& v)
    {
        int32_t n;
        if (!peekCount(n))
            return false;
        // fromUtf8Array() reads the count again and has no bound of its own; peekCount() has just
        // checked it.
        v = Settings::fromUtf8Array(reinterpret_cast<const char*>(blob_ + pos_));
        // Advances by the stored byte count, not by the length of v, which differs for non-ASCII
        // text.
        pos_ += 4 + n;
        return true;
    }
    bool skipStr()
    {
        int32_t n;
        if (!peekCount(n))
            return false;
        pos_ += 4 + n;
        return true;
    }

private:
    bool take(int64_t bytes)
    {
        // Compares with the bytes left instead of adding to pos_, so a huge request cannot
        // overflow. The assignment makes the failure permanent.
        if (!ok_ || bytes < 0 || bytes > end_ - pos_)
            return ok_ = false;
        pos_ += bytes;
        return true;
    }
    // A byte count that is negative or runs past the bound ends the read.
    bool peekCount(int32_t& n)
    {
        // Checks the count and its text without moving pos_. With 9 bytes left, 5 remain for the
        // text, so a count of 5 passes and 6 fails.
        if (!ok_ || end_ - pos_ < 4)
            return ok_ = false;
        n = getInt(blob_ + pos_);
        if (n < 0 || n > end_ - pos_ - 4)
            return ok_ = false;
        return true;
    }

    const unsigned char* blob_;
    int64_t end_;
    int64_t pos_ = 0;
    bool ok_ = true;
};

// Offset of the first string in a blob of each version: the version's fixed part.
constexpr int kFixedPart[Settings::kConfigVersion + 1] = {
    0, 76, 77, 85, 85, 95, 97, 98, 109, 126, 127, 132, 133, 137, 141};

const int kDefaultMenu[] = {menuFullscreen, menuSeparator, menuNormalView, menuLittlePlanet,
                            menuSeparator,  menuGyroscope, menuSeparator,  menuAbout};

// Reads the fields a version-v blob holds; stops at the first read that fails.
void readConfig(BlobReader& in, int v, _ViewerSettings& s)
{
    // Read through an int32_t because i32() cannot bind to the enum; starting from s.Position
    // keeps the default if the read fails.
    int32_t position = s.Position;
    // The order of reads is the file format. Each && chain stops at its first failure and leaves
    // the remaining fields as they were.
    in.i32(s.TextColor) && in.i32(s.ShadowColor) && in.i32(s.MouseMode) && in.i32(s.TouchMode)
        && in.i32(position) && in.i32(s.TBDesign) && in.i32(s.Restart);
    s.Position = static_cast<tToolbarPosition>(position);

    // The menu's entry count sits among the integers, but the entries themselves follow the
    // strings, so it is kept until then.
    int32_t count = 0;
    if (v >= 3)
        in.i32(count);
    if (v >= 5)
        in.i32(s.GalleryButtons) && in.i32(s.GalleryPosition);
    else
        s.GalleryPosition = 1;
    if (v >= 8)
        in.i32(s.OrientationElement) && in.i32(s.OrientationElementPosition);
    if (v >= 9)
        in.i32(s.MapPosition) && in.i32(s.MapType) && in.i32(s.MapZoom);
    if (v >= 11)
        in.i32(s.VrDisplayType);
    if (v >= 13)
        in.i32(s.BackgroundColor);
    if (v >= 14)
        in.i32(s.outputScale);

    in.f64(s.PanRate) && in.f64(s.TiltRate) && in.f64(s.ZoomRate);

    in.flag(s.AddToolbar) && in.flag(s.ShowToolbar) && in.flag(s.ShowHotspots)
        && in.flag(s.PlayButton) && in.flag(s.ShowToolbarFullscreen)
        && in.flag(s.ShowArrowButtons) && in.flag(s.ShowZoomButtons) && in.flag(s.AddGyro)
        && in.flag(s.GyroEnabled) && in.flag(s.ShowInfoBox) && in.flag(s.AddAudioButton)
        && in.flag(s.AudioAutoplay) && in.flag(s.AudioLoop) && in.flag(s.ShowWebGLWarning)
        && in.flag(s.AutoPlay) && in.flag(s.LittlePlanetIntro);
    if (v >= 2)
        in.flag(s.HotspotsButton);
    // Blobs before version 3 have no separate button flag, so the button follows AddGyro.
    if (v >= 3)
        in.flag(s.contextMenu.AddContextMenu) && in.flag(s.contextMenu.reserved)
            && in.flag(s.GyroButton) && in.flag(s.AddVrMode);
    else
        s.GyroButton = s.AddGyro;
    if (v >= 5)
        in.flag(s.AddGallery) && in.flag(s.GalleryThumbnailVisible);
    if (v >= 6)
        in.flag(s.InfoGlobal) && in.flag(s.AudioGlobal);
    if (v >= 7) {
        bool zoomMode = s.ZoomMode != 0;
        if (in.flag(zoomMode))
            s.ZoomMode = zoomMode ? 1 : 0;
    }
    if (v >= 8)
        in.flag(s.AddMap) && in.flag(s.AddOrientation) && in.flag(s.PositionNorth);
    if (v >= 9)
        in.flag(s.MapVisible) && in.flag(s.MapHideOnMarker) && in.flag(s.MapRadar)
            && in.flag(s.MapZoomControls) && in.flag(s.MapTypeControls);
    // The blob stores the inverse of ExtensionJSON, and the writer negates it as well.
    if (v >= 10) {
        bool jsExtension = !s.ExtensionJSON;
        if (in.flag(jsExtension))
            s.ExtensionJSON = !jsExtension;
    }
    if (v >= 11)
        in.flag(s.VrGamepadEnabled);
    // Reserved byte; the writer puts 0 there.
    if (v >= 12)
        in.skip(1);

    in.str(s.Title) && in.str(s.logoFileName) && in.str(s.LogoImage) && in.str(s.LogoURL)
        && in.str(s.Sound) && in.str(s.soundFileName) && in.str(s.InfoHTML);
    if (v >= 5)
        in.str(s.ShortDescription);

    // Only entries read whole join the list; the count itself is never trusted for memory.
    if (count < 0)
        return;
    for (int32_t i = 0; i < count && in.ok(); ++i) {
        _contextMenuEntry entry;
        int32_t kind;
        if (in.i32(kind) && in.str(entry.caption) && in.str(entry.action)) {
            entry.kind = kind;
            s.contextMenu.entries.push_back(std::move(entry));
        }
    }
    // Two strings without a setting, written empty, still have to be passed to reach GmAPIKey.
    if (v >= 4)
        in.skipStr() && in.skipStr();
    if (v >= 9)
        in.str(s.GmAPIKey);
}

} // namespace

bool _ViewerSettings::operator==(const _ViewerSettings& o) const
{
    return allFields(*this) == allFields(o);
}

// Fills in defaults for whatever was not just loaded from a blob. The record argument is ignored;
// the defaults are taken from parcd.
void Settings::init(_VXAQTVRRecord*)
{
    if (!configFromProject)
        initConfig();
    if (!fovFromProject)
        initFov();
    configFromProject = false;
    fovFromProject = false;
}

// Starts from a fresh _ViewerSettings, so fields not named below get that type's own defaults and
// old menu entries disappear. The gyroscope settings are on only for a record with full360 set; a
// null parcd counts as not set.
void Settings::initConfig()
{
    const bool full360 = parcd && parcd->full360 != 0;
    _ViewerSettings& s = aconfig;
    s = _ViewerSettings();
    s.TextColor = 0xFFFFFF;
    s.ShowHotspots = true;
    s.MouseMode = 1;
    s.TouchMode = 1;
    s.AddToolbar = true;
    s.ShowToolbar = true;
    s.PlayButton = true;
    s.ShowToolbarFullscreen = true;
    s.ShowArrowButtons = true;
    s.ShowZoomButtons = true;
    s.AddGyro = full360;
    s.AddAudioButton = true;
    s.GyroButton = full360;
    s.PanRate = 2.0;
    s.ZoomRate = 1.0;
    s.Restart = 5;
    s.AudioAutoplay = true;
    s.AudioLoop = true;
    s.VrGamepadEnabled = true;
    s.MapZoom = 18;
    s.MapHideOnMarker = true;
    s.MapRadar = true;
    s.MapZoomControls = true;
    s.MapTypeControls = true;
    s.outputScale = 100;
    s.contextMenu.AddContextMenu = true;
    for (int kind : kDefaultMenu)
        s.contextMenu.entries.push_back({kind, {}, {}});
}

// Uses the record's own view if it has a positive viewHFov, otherwise derives one from the pan and
// tilt ranges.
void Settings::initFov()
{
    const _VXAQTVRRecord* r = parcd;
    _FovSettings& f = fovconfig;
    if (r && r->viewHFov > 0) {
        f.HFovMin = r->viewFovMin;
        f.HFovMax = r->viewFovMax;
        f.HFov = r->viewHFov;
        f.Pan = r->viewPan;
        f.Tilt = r->viewTilt;
        return;
    }
    // With pan -40..20 and tilt -15..15, h is 60 and v is 30. Pan becomes -40 + 30 = -10, and HFov
    // is 0.9 * min(60, 50) = 45. A full sphere (360 by 180) gives 270, which is capped at 90.
    const double h = r ? std::fabs(r->panMax - r->panMin) : 0.0;
    const double v = r ? std::fabs(r->tiltMax - r->tiltMin) : 0.0;
    f.HFovMin = 5;
    f.HFovMax = 140;
    f.Pan = (r ? r->panMin : 0.0) + h / 2;
    f.Tilt = 0;
    f.HFov = std::min(90.0, 0.9 * std::min(h, 1.6666666666666667 * v));
}

// scale is a percentage. Adding 0.5 before the cast rounds to the nearest pixel: a width of 1001
// at 50 gives 500.5 and so 501.
void Settings::outputDimension(float scale, ViewerProperties& props, int& width, int& height)
{
    const float w = static_cast<float>(props.panoWidth) * scale;
    const float h = static_cast<float>(props.panoHeight) * scale;
    width = static_cast<int>(w / 100 + 0.5);
    height = static_cast<int>(h / 100 + 0.5);
}

// Counts the text bytes alone, without the 4-byte count that addAsUtf8() puts in front.
int Settings::utf8DataLength(const std::wstring& text)
{
    return toUtf8(text).size();
}

// Writes the byte count and then the text without a terminator, and returns the bytes used. A
// single "é" takes 2 bytes of text and returns 6.
int Settings::addAsUtf8(unsigned char* at, const std::wstring& text)
{
    const QByteArray bytes = toUtf8(text);
    putInt(at, bytes.size());
    std::memcpy(at + 4, bytes.constData(), bytes.size());
    return 4 + bytes.size();
}

// Reads 4 + n bytes from at, so the caller must know they are there. A count of zero or less gives
// an empty text.
std::wstring Settings::fromUtf8Array(const char* at)
{
    const int32_t n = getInt(reinterpret_cast<const unsigned char*>(at));
    if (n <= 0)
        return {};
    // QString's decoder turns every invalid sequence into U+FFFD and reads exactly n bytes.
    return QString::fromUtf8(at + 4, n).toStdWString();
}

// Computes the exact size first and then writes without checks, so every field written must be
// counted in total. Call freeBinaryConfig() before the next call, as only the latest blob is
// remembered.
unsigned char* Settings::getConfigAsBinary()
{
    const _ViewerSettings& s = aconfig;
    const std::wstring* strings[] = {&s.Title,   &s.logoFileName,  &s.LogoImage, &s.LogoURL,
                                     &s.Sound,   &s.soundFileName, &s.InfoHTML,
                                     &s.ShortDescription};
    // The fixed part is 8 bytes of header, 18 integers, 3 doubles and 37 flags: 8 + 72 + 24 + 37 =
    // 141.
    int64_t total = kFixedPart[kConfigVersion] + 3 * 4; // three trailing strings' counts
    for (const std::wstring* text : strings)
        total += 4 + utf8DataLength(*text);
    // 12 is the kind plus the two string counts, 4 bytes each.
    for (const _contextMenuEntry& e : s.contextMenu.entries)
        total += 12 + utf8DataLength(e.caption) + utf8DataLength(e.action);
    total += utf8DataLength(s.GmAPIKey);
    // The sum is 64-bit so that it can pass the int32_t limit of the length field and be caught
    // here.
    if (total > std::numeric_limits<int32_t>::max())
        throw std::bad_alloc();

    unsigned char* blob = new unsigned char[total];
    BlobWriter out{blob};
    out.i32(static_cast<int32_t>(total));
    out.i32(kConfigVersion);
    // Must keep the order in which readConfig() reads the integers; the flags and strings below
    // follow the same rule. A new field needs a higher kConfigVersion, a kFixedPart entry and a
    // version test in the reader.
    for (int v : {s.TextColor, s.ShadowColor, s.MouseMode, s.TouchMode, int(s.Position),
                  s.TBDesign, s.Restart, int(s.contextMenu.entries.size()), s.GalleryButtons,
                  s.GalleryPosition, s.OrientationElement, s.OrientationElementPosition,
                  s.MapPosition, s.MapType, s.MapZoom, s.VrDisplayType, s.BackgroundColor,
                  s.outputScale})
        out.i32(v);
    out.f64(s.PanRate);
    out.f64(s.TiltRate);
    out.f64(s.ZoomRate);
    for (int f : std::initializer_list<int>{s.AddToolbar, s.ShowToolbar, s.ShowHotspots, s.PlayButton,
                   s.ShowToolbarFullscreen, s.ShowArrowButtons, s.ShowZoomButtons, s.AddGyro,
                   s.GyroEnabled, s.ShowInfoBox, s.AddAudioButton, s.AudioAutoplay, s.AudioLoop,
                   s.ShowWebGLWarning, s.AutoPlay, s.LittlePlanetIntro, s.HotspotsButton,
                   s.contextMenu.AddContextMenu, s.contextMenu.reserved, s.GyroButton,
                   s.AddVrMode, s.AddGallery, s.GalleryThumbnailVisible, s.InfoGlobal,
                   s.AudioGlobal, s.ZoomMode & 0xFF, s.AddMap, s.AddOrientation, s.PositionNorth,
                   s.MapVisible, s.MapHideOnMarker, s.MapRadar, s.MapZoomControls,
                   s.MapTypeControls, !s.ExtensionJSON, s.VrGamepadEnabled, false})
        out.byte(f);
    for (const std::wstring* text : strings)
        out.str(*text);
    for (const _contextMenuEntry& e : s.contextMenu.entries) {
        out.i32(e.kind);
        out.str(e.caption);
        out.str(e.action);
    }
    // The two strings the reader skips; without them it would skip GmAPIKey instead.
    out.str({});
    out.str({});
    out.str(s.GmAPIKey);

    currentConfigData = blob;
    return blob;
}

// Pointers obtained from getConfigAsBinary() are invalid after this. A repeated call does nothing,
// since deleting null is harmless.
void Settings::freeBinaryConfig()
{
    delete[] currentConfigData;
    currentConfigData = nullptr;
}

// Loads a blob over the defaults. A rejected blob leaves the defaults in place and
// configFromProject false.
void Settings::setConfigFromBinary(unsigned char* blob)
{
    initConfig();
    configFromProject = false;
    if (!blob)
        return;
    const int32_t length = getInt(blob);
    // The version field may be read only if the declared length covers it.
    if (length < 8)
        return;
    const int32_t version = getInt(blob + 4);
    // From here on the whole fixed part lies within the length, so just the strings and menu
    // entries can still fail to read.
    if (version < 1 || version > kConfigVersion || length < kFixedPart[version])
        return;
    // Cleared only once the header is accepted, so the loaded entries replace the default menu
    // instead of following it. Versions 1 and 2 store no entries and end with an empty menu.
    aconfig.contextMenu.entries.clear();
    BlobReader in(blob, length);
    in.skip(8);
    readConfig(in, version, aconfig);
    configFromProject = true;
}

// The layout is 4 + 4 + 5 * 8 = 48 bytes, with the maximum stored before the minimum. The caller
// releases the blob through freeBinaryFov().
unsigned char* Settings::getFovAsBinary()
{
    const _FovSettings& f = fovconfig;
    unsigned char* blob = new unsigned char[kFovBlobSize];
    BlobWriter out{blob};
    out.i32(kFovBlobSize);
    out.i32(0);
    for (double v : {f.HFov, f.HFovMax, f.HFovMin, f.Pan, f.Tilt})
        out.f64(v);
    currentFovData = blob;
    return blob;
}

void Settings::freeBinaryFov()
{
    delete[] currentFovData;
    currentFovData = nullptr;
}

// Accepts just the exact size and a zero second field; otherwise the values from initFov() stay
// and the next init() computes them again.
void Settings::setFovFromBinary(unsigned char* blob)
{
    initFov();
    fovFromProject = false;
    if (!blob || getInt(blob) != kFovBlobSize || getInt(blob + 4) != 0)
        return;
    _FovSettings& f = fovconfig;
    // The offsets must match the order in which getFovAsBinary() writes the doubles.
    f.HFov = getDouble(blob + 8);
    f.HFovMax = getDouble(blob + 16);
    f.HFovMin = getDouble(blob + 24);
    f.Pan = getDouble(blob + 32);
    f.Tilt = getDouble(blob + 40);
    fovFromProject = true;
}

} // namespace cbl
