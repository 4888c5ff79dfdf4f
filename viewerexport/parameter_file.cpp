/*
 * Builds the parameter file of one export as a JSON tree and has the tiles, hotspot images,
 * controls and gallery files written on the way. Small helpers each turn settings or record values
 * into one object; createJSONandImageData puts them either into top, for the whole viewer, or into
 * node, for this one panorama. It expects the logo and sound names in Settings::aconfig to be set
 * already. The result of the tile writer is carried to the end and returned, while 0 stands for a
 * failed export.
 */
#include "common/path_utils.h"
#include "viewerexport/export_applet.h"
#include "viewerexport/hotspot_entries.h"
#include "viewerexport/hotspot_images.h"
#include "viewerexport/json_parameters.h"
#include "viewerexport/viewer_designs.h"
#include "viewerexport/viewer_file.h"
#include "viewerexport/viewer_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace cbl {

namespace {

// cameraObject leaves a zoom limit out when it equals its default exactly, so changing a number
// here also changes which exports carry the entry.
constexpr double kDefaultHFovMin = 5;
constexpr double kDefaultHFovMax = 140;

// Takes four colours: the text colour first, then the shadow colour three times. The placeholders
// must stay in step with the asprintf call in titleObject, as a mismatch there is undefined
// behaviour.
const char* const kTitleStyle =
    " color:#%06x; font-family: Arial,Helvetica,sans-serif; text-shadow: 0px 0px 3.8px #%06x, 0px 0px 2.5px #%06x, 0px 0px 1.7px #%06x; font-size: 12px; font-weight: bold; text-align:center;";

QString fromWide(const wchar_t* text) { return text ? QString::fromWCharArray(text) : QString(); }
QString fromWide(const std::wstring& text) { return QString::fromStdWString(text); }

// A flat image is fitted into the window and has no start direction, so pan, tilt and hfov are
// written for panoramas alone. The description is added in both cases, unless it is empty.
QJsonObject viewObject(const _ViewerSettings& s, const _FovSettings& f, bool flat)
{
    QJsonObject view;
    if (flat) {
        view.insert(QStringLiteral("mode"), QStringLiteral("fitInWindow"));
    } else {
        view.insert(QStringLiteral("pan"), f.Pan);
        view.insert(QStringLiteral("tilt"), f.Tilt);
        view.insert(QStringLiteral("hfov"), f.HFov);
    }
    if (!s.ShortDescription.empty())
        view.insert(QStringLiteral("shortdescription"), fromWide(s.ShortDescription));
    return view;
}

// Limits the upper pan to 360 and the tilts to -90 and 90: a record with tiltMin -95 and panMax
// 400 gives mintilt -90 and maxpan 360. panMin is passed through unchanged.
QJsonObject cameraObject(const _VXAQTVRRecord& r, const _FovSettings& f)
{
    QJsonObject camera;
    camera.insert(QStringLiteral("minpan"), r.panMin);
    camera.insert(QStringLiteral("maxpan"), std::min(r.panMax, 360.0));
    camera.insert(QStringLiteral("mintilt"), std::max(r.tiltMin, -90.0));
    camera.insert(QStringLiteral("maxtilt"), std::min(r.tiltMax, 90.0));
    if (f.HFovMin != kDefaultHFovMin)
        camera.insert(QStringLiteral("minhfov"), f.HFovMin);
    if (f.HFovMax != kDefaultHFovMax)
        camera.insert(QStringLiteral("maxhfov"), f.HFovMax);
    return camera;
}

// Any value but 0 counts as drag.
QString modeName(int mode) { return mode != 0 ? QStringLiteral("drag") : QStringLiteral("move"); }

QJsonObject controlObject(const _ViewerSettings& s, bool vrPossible)
{
    QJsonObject control;
    control.insert(QStringLiteral("mousemode"), modeName(s.MouseMode));
    control.insert(QStringLiteral("touchmode"), modeName(s.TouchMode));
    // Written just to switch the behaviour off; with ZoomMode 0 the key is absent.
    if (s.ZoomMode != 0)
        control.insert(QStringLiteral("zoomtocursor"), false);
    // The VR entries need both the user's setting and an image that can be shown in VR. Any
    // display type other than 1 becomes "auto".
    if (s.AddVrMode && vrPossible) {
        control.insert(QStringLiteral("enablevrcontroller"), s.VrGamepadEnabled);
        control.insert(QStringLiteral("vrdisplay"), s.VrDisplayType == 1
                                                        ? QStringLiteral("splitscreen")
                                                        : QStringLiteral("auto"));
    }
    return control;
}

QJsonObject autoplayObject(const _ViewerSettings& s, bool flat)
{
    QJsonObject autoplay;
    autoplay.insert(QStringLiteral("status"), s.AutoPlay ? QStringLiteral("on")
                                                         : QStringLiteral("off"));
    // Flat images move along x and y, and their rates are divided by 100; the zoom rate is written
    // unscaled in both cases.
    if (flat) {
        autoplay.insert(QStringLiteral("x"), s.PanRate / 100);
        autoplay.insert(QStringLiteral("y"), s.TiltRate / 100);
    } else {
        autoplay.insert(QStringLiteral("pan"), s.PanRate);
        autoplay.insert(QStringLiteral("tilt"), s.TiltRate);
    }
    autoplay.insert(QStringLiteral("zoom"), s.ZoomRate);
    autoplay.insert(QStringLiteral("restart"), s.Restart);
    return autoplay;
}

QJsonObject titleObject(const _ViewerSettings& s)
{
    // The mask keeps the lower 24 bits. Without it a value such as 0xFF102030 would print eight
    // digits instead of the six a colour needs; small values are padded, so 0xFF becomes 0000ff.
    const unsigned text = unsigned(s.TextColor) & 0xFFFFFFu;
    const unsigned shadow = unsigned(s.ShadowColor) & 0xFFFFFFu;
    return QJsonObject{{QStringLiteral("text"), fromWide(s.Title)},
                       {QStringLiteral("align"), QStringLiteral("top")},
                       {QStringLiteral("yoff"), QStringLiteral("4px")},
                       {QStringLiteral("style"),
                        QString::asprintf(kTitleStyle, text, shadow, shadow, shadow)}};
}

// The id follows AudioGlobal, the same flag that decides whether the caller puts this object into
// top or node. The two choices must stay together.
QJsonObject soundObject(const _ViewerSettings& s)
{
    return QJsonObject{
        {QStringLiteral("id"), s.AudioGlobal ? QStringLiteral("gAudio") : QStringLiteral("lAudio")},
        {QStringLiteral("src"), fromWide(s.soundFileName)},
        {QStringLiteral("loop"), s.AudioLoop},
        {QStringLiteral("autoplay"), s.AudioAutoplay}};
}

// The export's own files, whose names no hotspot image may take.
QStringList exportFileNames(const QString& params, const QString& controls,
                            const QString& gallery, const ViewerProperties& props,
                            const _ViewerSettings& s)
{
    // The page's name is taken from outputPath without its folder. Logo and sound are listed
    // because they may already lie in the resource folder, where a hotspot image of the same name
    // would replace them.
    return exportFixedFileNames() << QFileInfo(fromWide(props.outputPath)).fileName() << params
                                  << controls << gallery << fromWide(s.logoFileName)
                                  << fromWide(s.soundFileName);
}

int callTileWriter(const _VXAQTVRRecord& r, const wchar_t* imageFolder, const wchar_t* tilesPrefix,
                   const std::wstring& baseName, QJsonObject& node, int w, int h, bool flat,
                   ViewerProperties& props)
{
    // Without a tile writer the result is 0, which createJSONandImageData hands on as a failed
    // export.
    if (!r.writeTiledImageData)
        return 0;
    ViewerProperties::TileSetBlock& t = props.tileSetBlock;
    // The writer gets the pan range as a width, so -180 to 180 is passed as 360. The tilt limits
    // go in as recorded, without the limits cameraObject applies.
    return r.writeTiledImageData(r.image, r.imageKind, imageFolder ? imageFolder : L"",
                                 tilesPrefix ? tilesPrefix : L"", baseName.c_str(), node, w, h,
                                 r.spherical == 0 ? 1 : 0, flat ? 2 : 1, r.jpegQuality,
                                 r.panMax - r.panMin, r.tiltMin, r.tiltMax, r.spherical,
                                 r.colorManagement, t.tileValue, t.tileValues, t.moreTileValues);
}

} // namespace

// Returns the tile writer's value on success and 0 on failure. The two unnamed parameters are
// accepted but have no effect. Files written before a failure stay in the folders given, so the
// caller has to discard them.
int JsonParameters::createJSONandImageData(const wchar_t* imageFolder, const wchar_t*,
                                           const wchar_t* resourceFolder,
                                           const wchar_t* tilesPrefix, const wchar_t* paramsName,
                                           const wchar_t* controlsName, const wchar_t*,
                                           const wchar_t* galleryName, _VXAQTVRRecord* record,
                                           ViewerProperties& props)
{
    if (!record || !paramsName)
        return 0;
    // Tiles and the flat test use the global record when there is one; camera, hotspots and
    // controls use the record passed in. createAppletFiles passes the global one, so there both
    // are the same.
    const _VXAQTVRRecord& tiles = parcd ? *parcd : *record;
    _ViewerSettings& s = Settings::aconfig;
    // The controls file limits it too; the boxes here must follow the same design.
    s.TBDesign = limitedDesign(s.TBDesign);
    const _FovSettings& f = Settings::fovconfig;
    const QString folder = fromWide(resourceFolder);
    const QString params = fromWide(paramsName);
    // Made first: the hotspot images and the include files go there before this file does.
    if (!folder.isEmpty())
        QDir().mkpath(folder);

    QJsonObject top;
    top.insert(QStringLiteral("version"), QStringLiteral("4.1"));
    int w = 0;
    int h = 0;
    // The size in w and h goes to the tile writer, and the width also to the hotspot placement.
    Settings::outputDimension(float(s.outputScale), props, w, h);
    const bool flat = isFlatExport(props, tiles);
    QJsonObject node;
    node.insert(QStringLiteral("view"), viewObject(s, f, flat));

    // Name without folder and extension, "tour" for "tour.js". It serves as the node's id and as
    // the base name for the tiles.
    const std::wstring baseName = changeFileType(removePath(paramsName), std::wstring());
    // A 0 does not stop the work here; the remaining files are still written and the 0 is returned
    // at the end.
    const int kept = callTileWriter(tiles, imageFolder, tilesPrefix, baseName, node, w, h, flat,
                                    props);
    node.insert(QStringLiteral("id"), fromWide(baseName));
    node.insert(QStringLiteral("camera"), cameraObject(*record, f));
    const bool vrPossible = isVrPossible(flat, *record);

    const std::vector<hotSpotv3*>* list = record->hotspots;
    // "hotspots" holds the visibility switch, while "hotspot" further down holds the list itself.
    // The switch is left out when the record has no hotspots.
    if (list && !list->empty())
        node.insert(QStringLiteral("hotspots"),
                    QJsonObject{{QStringLiteral("visible"), s.ShowHotspots}});
    HotspotPlacement place;
    place.flat = flat;
    place.linear = record->spherical != 0;
    // The tilt limits below are the same as in cameraObject and should change together with them,
    // so that hotspots are placed within the range the camera shows.
    place.extent = record->panMax - record->panMin;
    place.minTilt = std::max(record->tiltMin, -90.0);
    place.maxTilt = std::min(record->tiltMax, 90.0);
    place.width = w;
    // This is a separate name register from the one used for copying logo and sound, so their
    // names have to be reserved again.
    HotspotImageNames names(exportFileNames(params, fromWide(controlsName),
                                            fromWide(galleryName), props, s));
    const QJsonArray hotspots = hotspotArray(list, place, s.TBDesign, folder,
                                             record->exportResourceHotspot, names);
    if (!hotspots.isEmpty())
        node.insert(QStringLiteral("hotspot"), hotspots);
    const QJsonArray flares = lensFlareArray(list, place);
    if (!flares.isEmpty())
        node.insert(QStringLiteral("lensflare"), flares);

    top.insert(QStringLiteral("control"), controlObject(s, vrPossible));
    node.insert(QStringLiteral("autoplay"), autoplayObject(s, flat));

    // Entries are collected per scope: globalData goes into top and localData into node. The ids
    // are added after the empty tests, because an id put in earlier would make both objects look
    // filled and write them even without content.
    QJsonObject globalData;
    QJsonObject localData;
    if (!s.InfoHTML.empty()) {
        QJsonObject box;
        createMessageBox(box, s.TBDesign, fromWide(s.InfoHTML), QStringLiteral("infobox"));
        (s.InfoGlobal ? globalData : localData).insert(QStringLiteral("infoTextBox"), box);
    }
    // The style goes to the global data even when the info box itself is local.
    const QString boxStyle = messageBoxStyle(s.TBDesign);
    if (!boxStyle.isEmpty())
        globalData.insert(QStringLiteral("messageBoxStyle"), boxStyle);
    if (!globalData.isEmpty()) {
        globalData.insert(QStringLiteral("id"), QStringLiteral("globalData"));
        top.insert(QStringLiteral("data"), globalData);
    }
    if (!localData.isEmpty()) {
        localData.insert(QStringLiteral("id"), QStringLiteral("localData"));
        node.insert(QStringLiteral("data"), localData);
    }
    if (!s.Title.empty())
        node.insert(QStringLiteral("textbox"), QJsonArray{titleObject(s)});
    // Tests the name of the copied file, not the chosen image, so a logo that was refused or could
    // not be copied leaves no entry.
    if (!s.logoFileName.empty())
        top.insert(QStringLiteral("logo"),
                   QJsonObject{{QStringLiteral("src"), fromWide(s.logoFileName)},
                               {QStringLiteral("href"), fromWide(s.LogoURL)},
                               {QStringLiteral("target"), QStringLiteral("_blank")},
                               {QStringLiteral("style"), QStringLiteral("max-width: 80%;")}});
    if (!s.soundFileName.empty())
        (s.AudioGlobal ? top : node).insert(QStringLiteral("audio"), soundObject(s));
    // Stays empty unless orientation or map is wanted; the gallery below receives it either way.
    QJsonObject location;
    if (s.AddOrientation || s.AddMap)
        location = addLocation(node, flat);
    // insert() stores the node's present value. Whatever is added to node after this line would
    // not reach the file, so addLocation and the audio entry have to come before it.
    top.insert(QStringLiteral("node"), node);

    QJsonArray include;
    QJsonArray actions;
    // Starts as false because the controls are written in every export that gets this far, and
    // addControls has to report success.
    bool controlsWritten = false;
    include.append(addControls(resourceFolder, controlsName, flat, vrPossible, actions, record,
                               &controlsWritten));
    // Starts as true because an export without map and gallery skips that file, which must not
    // count as a failure.
    bool galleryWritten = true;
    // resourceFolder may be a staging folder, so the final folder is passed as well; an empty one
    // becomes null.
    if (s.AddMap || s.AddGallery)
        include.append(addGallery(resourceFolder, galleryName, paramsName, location,
                                  &galleryWritten,
                                  props.neighbourFolder.empty() ? nullptr
                                                                : props.neighbourFolder.c_str()));
    top.insert(QStringLiteral("include"), include);

    // Folder and name are joined as they are, so a folder that is not empty must end in a
    // separator. QSaveFile leaves an existing file of this name untouched until it is committed.
    QSaveFile file(folder + params);
    if (!file.open(QIODevice::WriteOnly))
        return 0;
    if (!writeWhole(file, viewerFileText(top)))
        return 0;
    // A page naming a viewer file that is missing would not work: the export failed.
    return controlsWritten && galleryWritten ? kept : 0;
}

} // namespace cbl
