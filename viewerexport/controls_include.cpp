/*
 * Gathers the viewer's controls, actions, translations and settings into one JSON object and
 * writes it as the controls file. The add methods fill shared objects by reference, each governed
 * by the global settings and by what the panorama allows. Actions and translations go into the
 * object only after all contributors have run. The caller gets back an object naming the file, and
 * learns through written whether the file was really made.
 */
#include "viewerexport/json_parameters.h"
#include "viewerexport/viewer_designs.h"
#include "viewerexport/viewer_file.h"
#include "viewerexport/viewer_settings.h"

#include <QSaveFile>

namespace cbl {

namespace {

// For these two values of OrientationElement, addControls writes no separate orientation control.
constexpr int kToolbarCompass = 10;
constexpr int kToolbarRadar = 11;

// A box with another id is closed first, while a call for the box already shown does nothing. In
// VR mode no box is added and no id is remembered, so a later hideMessage has nothing to remove.
const char* const kShowMessage =
    "function(a){ var id = this.viewer.currentMBId; if (!!id&&(a.id!=id)){this.viewer.action('hideMessage');} if (a.id!=id){ var s=this.viewer.get('globalData'); if (s&&s.messageBoxStyle){ a.style = s.messageBoxStyle; }this.viewer.currentMBId=null; if (!this.viewer.isVRModeEnabled()){ this.viewer.add('textbox',a); this.viewer.currentMBId=a.id; } } }";
const char* const kHideMessage =
    "function(){ if (this.viewer.currentMBId) this.viewer.remove(this.viewer.currentMBId); this.viewer.currentMBId=null; }";
const char* const kToggleMessage =
    "function(a){ var id = this.viewer.currentMBId; if (a.id!=id){ this.viewer.action('showMessage',a); } else { this.viewer.action('hideMessage'); } }";

QString fromWide(const wchar_t* text)
{
    return text ? QString::fromWCharArray(text) : QString();
}

// A colour of 0 leaves the key out. Other values are written with at least six hex digits, so 255
// becomes "#0000ff".
QJsonObject viewerSettingsObject(int backgroundColor)
{
    QJsonObject settings;
    if (backgroundColor != 0)
        settings.insert(QStringLiteral("backgroundcolor"),
                        QString::asprintf("#%06x", unsigned(backgroundColor)));
    settings.insert(QStringLiteral("safeareamargin"), QStringLiteral("-8 -8 -8 -8"));
    return settings;
}

} // namespace

QJsonObject JsonParameters::addControls(const wchar_t* folder, const wchar_t* controlsName,
                                        bool flat, bool vrPossible, QJsonArray& actions,
                                        _VXAQTVRRecord* record, bool* written)
{
    // A reference to the global settings: the limited design is stored back, so code that reads
    // TBDesign later sees the same value as d.
    _ViewerSettings& s = Settings::aconfig;
    s.TBDesign = limitedDesign(s.TBDesign);
    const int d = s.TBDesign;
    const QString name = fromWide(controlsName);
    // Returned on every path, even when nothing was written, so the result alone does not show
    // success.
    QJsonObject result{{QStringLiteral("src"), name}};
    if (written)
        *written = false;
    // A folder that takes no file gets nothing, not even the map's marker images.
    QSaveFile file(fromWide(folder) + name);
    // QSaveFile leaves an existing target untouched until it is committed, so opening it this
    // early does not lose an older controls file.
    if (!file.open(QIODevice::WriteOnly))
        return result;

    QJsonObject controls;
    QJsonObject german;
    // Gyroscope and VR are masked here by flat and vrPossible. The same masks are used for the VR
    // buttons and the menu below, and must stay equal so that no control offers what the events
    // leave out.
    addEvents(controls, actions, d, s.AddGyro && !flat, s.GyroEnabled && !flat,
              s.LittlePlanetIntro, s.AddVrMode && vrPossible);
    if (s.AddToolbar) {
        addTBBox(controls, actions, d, s.Position, QString::fromStdWString(s.InfoHTML), flat,
                 vrPossible, record, folder);
        QJsonArray buttons;
        addTBButton(buttons, d);
        if (s.AddVrMode && vrPossible)
            addVrButtons(buttons, d);
        if (s.AddGallery && s.GalleryButtons == 0)
            addBorderNavButtons(buttons, d);
        controls.insert(QStringLiteral("button"), buttons);
    }
    if (s.AddOrientation && !flat && s.OrientationElement != kToolbarCompass &&
        s.OrientationElement != kToolbarRadar) {
        QJsonArray orientation;
        addOrientationElement(orientation, actions, d);
        if (!orientation.isEmpty())
            controls.insert(QStringLiteral("orientation"), orientation);
    }
    if (s.contextMenu.AddContextMenu && !s.contextMenu.entries.empty())
        addContextMenu(controls, actions, german, s.contextMenu, s.AddGyro && !flat);
    actions.append(actionObject(QStringLiteral("showMessage"), QLatin1String(kShowMessage)));
    actions.append(actionObject(QStringLiteral("hideMessage"), QLatin1String(kHideMessage)));
    actions.append(actionObject(QStringLiteral("toggleMessage"), QLatin1String(kToggleMessage)));
    // The array is inserted by value: an action appended after this line would be missing from the
    // file.
    controls.insert(QStringLiteral("actions"), actions);
    if (!german.isEmpty())
        controls.insert(QStringLiteral("translate"), QJsonObject{{QStringLiteral("de"), german}});
    controls.insert(QStringLiteral("settings"), viewerSettingsObject(s.BackgroundColor));

    const bool ok = writeWhole(file, viewerFileText(controls));
    if (written)
        *written = ok;
    return result;
}

} // namespace cbl
