#pragma once
// The user's viewer choices, the start view, the state of one export, and the two byte
// blocks (settings blob, view blob) in which the program keeps them inside its projects.
#include "common/viewer_export_record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cbl {

// State of one export besides the settings; reset by the dialog command.
struct ViewerProperties {
    struct TileSetBlock {
        int32_t tileValue;
        int32_t tileValues[3];
        int32_t moreTileValues[4];
    };

    int flatZoomOutput = 0; // the user chose the flat 2D zoom image for a panorama
    int panoWidth = 0;
    int panoHeight = 0;
    bool dialogAccepted = false;
    std::wstring outputPath;
    std::wstring imageFolder;    // the three folders are the same, with a trailing '/'
    std::wstring resourceFolder;
    std::wstring pageFolder;
    std::wstring baseName;
    std::wstring paramsPrefix;
    std::wstring tilesPrefix;
    // Where the folder's other exports lie while this one is written elsewhere; empty: the
    // resource folder.
    std::wstring neighbourFolder;
    TileSetBlock tileSetBlock = {};
};

enum tToolbarPosition : int {
    toolbarCentered = 0,
    toolbarFullWidth = 1,
    toolbarLeft = 2,
    toolbarRight = 3,
};

enum tContextMenuEntryKind : int {
    menuSeparator = 0,
    menuFullscreen = 1,
    menuNormalView = 2,
    menuLittlePlanet = 3,
    menuGyroscope = 4,
    menuAbout = 5,
    menuCustom = 7, // the only kind with caption and action
};

struct _contextMenuEntry {
    int kind = menuSeparator;
    std::wstring caption;
    std::wstring action;

    bool operator==(const _contextMenuEntry& o) const
    {
        return kind == o.kind && caption == o.caption && action == o.action;
    }
};

struct _AppletContextMenu {
    bool AddContextMenu = false;
    bool reserved = false; // always written 0, read by nothing
    std::vector<_contextMenuEntry> entries;

    bool operator==(const _AppletContextMenu& o) const
    {
        return AddContextMenu == o.AddContextMenu && reserved == o.reserved && entries == o.entries;
    }
};

// Field names are the keys of the dialog's settings presets; empty until the first init.
struct _ViewerSettings {
    int TextColor = 0; // 0xRRGGBB
    int ShadowColor = 0;
    bool ShowHotspots = false;
    int MouseMode = 0; // 0 move the camera, 1 drag the image
    int TouchMode = 0;
    int ZoomMode = 0; // 0 zoom at the cursor, 1 at the centre
    bool AddToolbar = false;
    bool ShowToolbar = false;
    tToolbarPosition Position = toolbarCentered;
    bool PlayButton = false;
    bool ShowToolbarFullscreen = false;
    int TBDesign = 0; // 0..7
    bool ShowArrowButtons = false;
    bool ShowZoomButtons = false;
    bool AddGyro = false;
    bool GyroEnabled = false;
    bool ShowInfoBox = false;
    bool AddAudioButton = false;
    bool HotspotsButton = false;
    bool GyroButton = false;
    std::wstring Title;
    bool AutoPlay = false;
    double PanRate = 0; // degrees per second
    double TiltRate = 0;
    double ZoomRate = 0;
    int Restart = 0; // seconds after a user action before auto-play resumes
    std::wstring logoFileName; // set while writing the files
    std::wstring LogoImage;
    std::wstring LogoURL;
    std::wstring Sound;
    std::wstring soundFileName; // set while writing the files
    bool AudioAutoplay = false;
    bool AudioLoop = false;
    bool AudioGlobal = false;
    bool ShowWebGLWarning = false;
    bool ExtensionJSON = false;
    bool InfoGlobal = false;
    std::wstring InfoHTML;
    std::wstring ShortDescription;
    bool LittlePlanetIntro = false;
    bool AddVrMode = false;
    bool VrGamepadEnabled = false;
    int VrDisplayType = 0; // 0 automatic, 1 split screen only
    bool AddGallery = false;
    int GalleryButtons = 0; // 0 at the borders, 1 in the toolbar, 2 none
    int GalleryPosition = 0;
    bool GalleryThumbnailVisible = false;
    bool AddMap = false;
    bool AddOrientation = false;
    bool PositionNorth = false;
    int OrientationElement = 0; // 0..11
    int OrientationElementPosition = 0;
    int MapPosition = 0;
    int MapType = 0;
    int MapZoom = 0;
    std::wstring GmAPIKey;
    bool MapVisible = false;
    bool MapHideOnMarker = false;
    bool MapRadar = false;
    bool MapZoomControls = false;
    bool MapTypeControls = false;
    int BackgroundColor = 0;
    int outputScale = 0; // percent of the panorama: 100, 95, ..., 10
    _AppletContextMenu contextMenu;

    bool operator==(const _ViewerSettings& o) const;
    bool operator!=(const _ViewerSettings& o) const { return !(*this == o); }
};

// Degrees.
struct _FovSettings {
    double HFovMin = 0;
    double HFovMax = 0;
    double Pan = 0;
    double Tilt = 0;
    double HFov = 0;
};

class Settings {
public:
    static _ViewerSettings aconfig;
    static _FovSettings fovconfig;
    static bool configFromProject; // a blob was loaded since the last dialog
    static bool fovFromProject;
    static unsigned char* currentConfigData; // the blobs last handed out, or null
    static unsigned char* currentFovData;

    static constexpr int kConfigVersion = 14;
    static constexpr int kFovBlobSize = 48;

    // Before the dialog: defaults unless a blob was just loaded; clears both flags.
    static void init(_VXAQTVRRecord* record);
    static void initConfig();
    // The start view from the record's saved view, or the defaults for its extent.
    static void initFov();
    static void outputDimension(float scale, ViewerProperties& props, int& width, int& height);

    // Owned by the library until the matching free; the first int is the blob's length.
    static unsigned char* getConfigAsBinary();
    static void freeBinaryConfig();
    // Versions 1 to 14; every read is bounded by the blob's declared length (first int).
    static void setConfigFromBinary(unsigned char* blob);
    static unsigned char* getFovAsBinary();
    static void freeBinaryFov();
    static void setFovFromBinary(unsigned char* blob);

    // Blob strings: an int byte count and that many bytes of UTF-8.
    static int utf8DataLength(const std::wstring& text);
    static int addAsUtf8(unsigned char* at, const std::wstring& text);
    // at holds the count; invalid UTF-8 becomes U+FFFD.
    static std::wstring fromUtf8Array(const char* at);
};

} // namespace cbl
