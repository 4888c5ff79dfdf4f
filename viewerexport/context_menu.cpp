/*
 * Turns the configured list of menu entries into the viewer's JSON context menu. The entries are
 * walked once, in order, and each that counts becomes an item object; some also add a viewer
 * action, a piece of the menu's show script and a German translation, all of which belong to that
 * item and refer to it by name. The scripts are plain text here and run later in the viewer. What
 * the entries add to the actions and translations goes back to the caller through references,
 * while the finished menu itself is put into controls at the end.
 */
#include "viewerexport/context_menu.h"

#include "viewerexport/json_parameters.h"
#include "viewerexport/script_string.h"
#include "viewerexport/viewer_designs.h"
#include "viewerexport/viewer_settings.h"

#ifndef VX_ABOUT_URL
// Used only when the build defines no address of its own; the about entry then opens an empty
// page.
#define VX_ABOUT_URL "about:blank"
#endif

namespace cbl {

namespace {

const char* const kMenuStyle =
    "background-color: rgba(255,255,255,0.8); box-shadow: 4px 4px 4px rgba(0,0,0,0.5); border-radius: 3px;";

const char* const kFullscreenClick = "function(){ this.viewer.toggleFullscreen(); }";
// The text given to tr must match the English key passed to translate in addContextMenu letter for
// letter, or the German caption is not found. The same holds for the other init scripts.
const char* const kFullscreenInit =
    "function(){ this.caption = this.viewer.tr('Fullscreen'); if (!this.viewer.fullscreenSupported()) this.visible = false;  } ";
const char* const kNormalViewClick =
    "function(){  if (this.viewer.fisheyeDistortion()!=0.0){ this.viewer.action('leaveLittlePlanet'); } }";
const char* const kNormalViewInit =
    "function(){  this.caption = this.viewer.tr('Normal View'); }";
// The tween starts from the distortion the viewer has at that moment, read in onInit, so a click
// in the middle of a change carries on from there instead of jumping. It ends at 0.0, the value
// the normal view's click script tests for.
const char* const kLeaveLittlePlanet =
    "function(){ if (!this.viewer.fullEquirectangular()) return; this.viewer.panTo(this.viewer.getView().pan,0,100,1.0,0,'easeInOutSine',true); this.tween({'time': 1.0, 'lp': 0.0, 'transition': 'easeInOutSine', 'onInit' : function(a,dstParams){ a.lp=a.viewer.fisheyeDistortion(); }, 'onUpdate': function(a){ a.viewer.setFisheyeDistortion(a.lp);}}); }";
// A bare run of statements, not a function: addContextMenu joins these show pieces inside one
// onshow function. The name given to getItem must equal the id the item gets from builtIn.
const char* const kNormalViewShow =
    "var view1 = this.getItem('normalView'); if (view1){ view1.visible = (this.viewer.webglAvailable && this.viewer.fullEquirectangular()) ? true : false; } ";
const char* const kLittlePlanetClick =
    "function(){ if (this.viewer.fisheyeDistortion()!=1.0){ this.viewer.action('enterLittlePlanet'); } }";
const char* const kLittlePlanetInit =
    "function(){  this.caption = this.viewer.tr('LittlePlanet View'); }";
const char* const kEnterLittlePlanet =
    "function(){ if (!this.viewer.fullEquirectangular()) return; this.viewer.panTo(this.viewer.getView().pan+90,90,150,1.0,0,'easeInOutSine',true); this.tween({'time': 1.0, 'lp': 1.0, 'transition': 'easeInOutSine', 'onInit' : function(a,dstParams){ a.lp=a.viewer.fisheyeDistortion(); }, 'onUpdate': function(a){ a.viewer.setFisheyeDistortion(a.lp);}}); }";
const char* const kLittlePlanetShow =
    "var view2 = this.getItem('littlePlanetView'); if (view2){ view2.visible = (this.viewer.webglAvailable && this.viewer.fullEquirectangular())?true:false; } ";
// If the viewer has a gyrobutton element, its own click handler does the work, so menu and button
// behave alike; otherwise the gyroscope is switched directly.
const char* const kGyroClick =
    "function(){  var gb = this.get('gyrobutton'); if (gb){ gb.onclick(); } else { this.viewer.enableGyroscope(!this.viewer.gyroscopeEnabled()); } }";
const char* const kGyroInit =
    "function(){  this.caption = this.viewer.tr('Gyroscope Control'); }";
const char* const kGyroShow =
    "var gyro = this.getItem('gyroItem'); if (gyro){ gyro.visible = this.viewer.gyroAvailable?true:false; } ";
const char* const kAboutInit =
    "function(){  this.caption = this.viewer.tr('About Vexora...'); }";

void insertText(QJsonObject& o, const char* key, const QString& value)
{
    o.insert(QLatin1String(key), value);
}

// Sets no caption, because the oninit script fetches it through tr when the viewer runs. A null id
// leaves the id key out. The scripts are read as Latin-1, so they must stay plain ASCII.
void builtIn(QJsonObject& item, const char* id, const char* onclick, const char* oninit)
{
    if (id)
        insertText(item, "id", QLatin1String(id));
    insertText(item, "onclick", QLatin1String(onclick));
    insertText(item, "oninit", QLatin1String(oninit));
}

// Both texts are read as Latin-1, so a letter outside ASCII has to be written as an HTML entity,
// as the about entry does. A repeated key replaces the earlier one, so an entry listed twice still
// has one translation.
void translate(QJsonObject& translations, const char* english, const char* german)
{
    translations.insert(QLatin1String(english), QLatin1String(german));
}

} // namespace

QString aboutAddress()
{
    return QString::fromUtf8(VX_ABOUT_URL);
}

// The address lands between single quotes in JavaScript, where an unescaped quote would end the
// string early. The _blank target keeps the viewer's own page open.
QString aboutClickScript(const QString& address)
{
    return QStringLiteral("function(){ window.open('") + escapedForScriptString(address) +
           QStringLiteral("','_blank'); }");
}

// Writes only the menu itself into controls. The caller, addControls, inserts actions and
// translations there after this call, so they must not be inserted before it.
void JsonParameters::addContextMenu(QJsonObject& controls, QJsonArray& actions,
                                    QJsonObject& translations, _AppletContextMenu& menu,
                                    bool gyroAllowed)
{
    QJsonObject contextMenu;
    insertText(contextMenu, "id", QStringLiteral("menu"));
    insertText(contextMenu, "style", QLatin1String(kMenuStyle));
    // Opened here, extended by the entries and closed after the loop; whatever is added in between
    // must be complete statements.
    QString onshow = QStringLiteral("function(){ ");
    QJsonArray items;
    // Folds a run of separators into one. Separator, gyroscope, separator with gyroAllowed false
    // gives a single "-": the skipped entry does not reset the flag, so the second separator stays
    // empty and is dropped.
    bool afterSeparator = false;
    for (const _contextMenuEntry& entry : menu.entries) {
        if (entry.kind == menuGyroscope && !gyroAllowed)
            continue; // as if not listed: the separator state stays
        QJsonObject item;
        switch (entry.kind) {
        case menuSeparator:
            if (!afterSeparator)
                insertText(item, "caption", QStringLiteral("-"));
            break;
        case menuFullscreen:
            builtIn(item, "fullscreenItem", kFullscreenClick, kFullscreenInit);
            translate(translations, "Fullscreen", "Vollbild");
            break;
        case menuNormalView:
            builtIn(item, "normalView", kNormalViewClick, kNormalViewInit);
            // The item's click script calls this action by name, so both spellings must change
            // together.
            actions.append(actionObject(QStringLiteral("leaveLittlePlanet"),
                                        QLatin1String(kLeaveLittlePlanet)));
            onshow += QLatin1String(kNormalViewShow);
            translate(translations, "Normal View", "Normale Ansicht");
            break;
        case menuLittlePlanet:
            builtIn(item, "littlePlanetView", kLittlePlanetClick, kLittlePlanetInit);
            actions.append(actionObject(QStringLiteral("enterLittlePlanet"),
                                        QLatin1String(kEnterLittlePlanet)));
            onshow += QLatin1String(kLittlePlanetShow);
            translate(translations, "LittlePlanet View", "LittlePlanet-Ansicht");
            break;
        case menuGyroscope:
            builtIn(item, "gyroItem", kGyroClick, kGyroInit);
            onshow += QLatin1String(kGyroShow);
            translate(translations, "Gyroscope Control", "Gyroskop-Steuerung");
            break;
        case menuAbout:
            // Has no id, since no show piece looks this item up.
            insertText(item, "onclick", aboutClickScript(aboutAddress()));
            insertText(item, "oninit", QLatin1String(kAboutInit));
            translate(translations, "About Vexora...", "&Uuml;ber Vexora...");
            break;
        case menuCustom:
            // The author's own caption (HTML) and script, taken as typed.
            insertText(item, "id", QStringLiteral("customMenuItem"));
            // Set directly instead of by an oninit script, so this caption does not go through tr
            // and is the same in every language.
            insertText(item, "caption", QString::fromStdWString(entry.caption));
            // The typed text becomes the function's body: alert(1) gives "function(){ alert(1)}".
            insertText(item, "onclick", QStringLiteral("function(){ ") +
                                            QString::fromStdWString(entry.action) +
                                            QLatin1Char('}'));
            break;
        default:
            break;
        }
        // An item is still empty after a repeated separator or an unknown kind; neither may leave
        // an empty object in the menu.
        if (!item.isEmpty())
            items.append(item);
        afterSeparator = entry.kind == menuSeparator;
    }
    contextMenu.insert(QStringLiteral("items"), items);
    // The update comes last, once the pieces above have decided which items are visible.
    onshow += QStringLiteral(" this.update(); }");
    insertText(contextMenu, "onshow", onshow);
    controls.insert(QStringLiteral("contextmenu"), contextMenu);
}

} // namespace cbl
