/*
 * Fills the JSON objects of the single toolbar buttons: identity, place, look and the script
 * functions the viewer runs for them. Most methods go the same way, first namedButton() or
 * typedButton() for id or type and place, then the handlers, then writeButtonFaces() with the
 * symbol's position in the skin picture and a FaceVariation for designs that differ. The gyro
 * button and the audio button of design 1 bring their own skins instead. Handlers find buttons by
 * id at run time, so an id and the scripts that name it must change together.
 */
#include "viewerexport/json_parameters.h"
#include "viewerexport/toolbar_faces.h"
#include "viewerexport/viewer_designs.h"
#include "viewerexport/viewer_settings.h"

namespace cbl {

namespace {

// The index is written into the button and does not follow from the order of the calls. A new
// button needs a number that no other uses: this code takes 3, 5 to 14 and 16 to 18, and the
// gallery navigation 0 and 15.
void placeButton(QJsonObject& b, const char* align, int index, int priority)
{
    const QString where = QLatin1String(align);
    b.insert(QStringLiteral("align"), where);
    // A button at the left or right end keeps 8 from the edge; a centred one needs no offset.
    b.insert(QStringLiteral("xoff"), where == QLatin1String("center") ? 0 : 8);
    b.insert(QStringLiteral("yoff"), 0);
    b.insert(QStringLiteral("index"), index);
    b.insert(QStringLiteral("priority"), priority);
}

// The viewer finds the button's tip by its id.
void namedButton(QJsonObject& b, const char* id, const char* align, int index, int priority)
{
    b.insert(QStringLiteral("id"), QLatin1String(id));
    placeButton(b, align, index, priority);
}

// An arrow or zoom button: the viewer performs the action of its type.
QJsonObject typedButton(int type, int index, int priority, int design, int x, int y,
                        const FaceVariation& v)
{
    // No id is written: the type alone tells the viewer what to do, so these buttons carry no
    // onclick either.
    QJsonObject b;
    placeButton(b, "center", index, priority);
    b.insert(QStringLiteral("type"), type);
    writeButtonFaces(b, design, x, y, v);
    return b;
}

FaceVariation doubledRing()
{
    FaceVariation v;
    v.doubledRing = true;
    return v;
}

FaceVariation openSkin()
{
    FaceVariation v;
    v.openSkin = true;
    return v;
}

// Design 1 writes no pause looks of its own. This handler copies skin and skinactive into the
// pause keys at each scene change, then shows the button only if the scene has global or local
// audio.
const char* const kAudioDesign1SceneChanged =
    "function(){ this.pauseskin = this.skin; this.pauseskinactive = this.skinactive; var o = this.get('gAudio')||this.get('lAudio'); this.setVisible(!!o); }";

// The gyro button's two looks in one design, for the gyroscope on and off.
struct GyroFaces {
    const char* enabled;
    const char* disabled;
};

// One row for each design, in the order of the design numbers. With kToolbarDesigns as the size, a
// missing row at the end would compile and leave null pointers. The text comp(1.0) in the enabled
// skins is searched for by writeGyroFaces(), so its spelling matters.
const GyroFaces kGyroFaces[kToolbarDesigns] = {
    {"shadow(5,0,0,rgba(0,0,0,1));comp(1.0);copy(defaultSkin,64,128,64,64,0,0,28,28);",
     "shadow(5,0,0,rgba(0,0,0,1));comp(0.66);copy(defaultSkin,64,128,64,64,0,0,28,28);"},
    {"shadow(3,2,2,rgba(0,0,0,1));comp(1.0);copy(defaultSkin,64,128,64,64,0,0,28,28);shadow(3,0,0,rgba(0,0,0,1));comp(1.0);copy(defaultSkin,64,128,64,64,0,0,28,28);",
     "shadow(3,0,0,rgba(0,0,0,1));comp(0.66);copy(defaultSkin,64,128,64,64,0,0,28,28);"},
    {"shadow(1,0,-1,rgba(255,255,255,0.3));comp(1.0);copy(defaultSkin,64,128,64,64,5,2,24,24,#444);",
     "shadow(1,0,-1,rgba(255,255,255,0.3));comp(0.66);copy(defaultSkin,64,128,64,64,6,3,24,24,#333);"},
    {"shadow(1,0,-1,rgba(255,255,255,0.3));comp(1.0);copy(defaultSkin,64,128,64,64,5,2,24,24,#444);",
     "shadow(1,0,-1,rgba(255,255,255,0.3));comp(0.66);copy(defaultSkin,64,128,64,64,6,3,24,24,#333);"},
    {"shadow(3,0,0,rgba(0,0,0,1));comp(1.0);copy(defaultSkin,64,128,64,64,5,5,24,24);",
     "shadow(3,0,0,rgba(0,0,0,1));comp(0.66);copy(defaultSkin,64,128,64,64,5,5,24,24);"},
    {"shadow(1,0,-1,rgba(255,255,255,0.3));comp(1.0);copy(defaultSkin,64,128,64,64,5,2,24,24);",
     "shadow(1,0,-1,rgba(255,255,255,0.3));comp(0.66);copy(defaultSkin,64,128,64,64,6,3,24,24);"},
    {"comp(1.0);copy(defaultSkin,64,128,64,64,5,5,24,24);",
     "comp(0.66);copy(defaultSkin,64,128,64,64,5,5,24,24);"},
    {"shadow(3,0,0,rgba(0,0,0,1));comp(1.0);copy(defaultSkin,64,128,64,64,0,0,28,28);",
     "shadow(5,0,0,rgba(0,0,0,1));comp(0.66);copy(defaultSkin,64,128,64,64,0,0,28,28);"},
};

// The skin text is cut at the opacity: this part ends with the open bracket of comp( and the two
// tails begin with the closing one.
const char* const kGyroGlowPrefix =
    "dim(-10px,-10px,48px,48px,48,48);comp(";
const char* const kGyroEnabledGlow =
    ");copy(defaultSkin,0,128,64,64,0,0,48,48);comp(1.0);shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,64,128,64,64,10,10,28,28);";
// Differs from the enabled tail by the added comp(0.66) ahead of the second copy, the same value
// the disabled skins in the table use.
const char* const kGyroDisabledGlow =
    ");copy(defaultSkin,0,128,64,64,0,0,48,48);comp(1.0);shadow(3,0,0,rgba(0,0,0,1));comp(0.66);copy(defaultSkin,64,128,64,64,10,10,28,28);";

// Joins prefix, opacity and tail. "0.5" with enabled true gives
// dim(-10px,-10px,48px,48px,48,48);comp(0.5);copy(defaultSkin,0,128,... and comp(1.0) follows that
// copy, so the opacity given here applies to the first copy alone.
QString gyroGlow(const char* opacity, bool enabled)
{
    return QLatin1String(kGyroGlowPrefix) + QLatin1String(opacity) +
           QLatin1String(enabled ? kGyroEnabledGlow : kGyroDisabledGlow);
}

// Writes the two looks that the update action switches between, and the skin the button starts
// with.
void writeGyroFaces(QJsonObject& b, int design)
{
    // The design is used as an array index below. A number outside the table leaves the object
    // without gyro skins.
    if (design < 0 || design >= kToolbarDesigns)
        return;
    const QString enabled = QLatin1String(kGyroFaces[design].enabled);
    const QString disabled = QLatin1String(kGyroFaces[design].disabled);
    b.insert(QStringLiteral("enabledskin"), enabled);
    b.insert(QStringLiteral("disabledskin"), disabled);
    // In design 2 the enabled skin copies to 5,2 and the disabled one to 6,3. The starting skin is
    // therefore made from the enabled text with comp(0.66), so it is drawn at 5,2; disabledskin
    // itself keeps 6,3.
    if (design == 2 || design == 3 || design == 5) {
        // The disabled look keeps the enabled offsets here.
        QString skin = enabled;
        skin.replace(QStringLiteral("comp(1.0)"), QStringLiteral("comp(0.66)"));
        b.insert(QStringLiteral("skin"), skin);
    } else {
        b.insert(QStringLiteral("skin"), disabled);
    }
    // Design 7 also changes its look under the pointer and while pressed, so it needs both of
    // these for each state. The plain skinhover and skinactive start as the disabled ones, in step
    // with the starting skin.
    if (design == 7) {
        b.insert(QStringLiteral("enabledskinhover"), gyroGlow("0.5", true));
        b.insert(QStringLiteral("enabledskinactive"), gyroGlow("0.9", true));
        b.insert(QStringLiteral("disabledskinhover"), gyroGlow("0.5", false));
        b.insert(QStringLiteral("disabledskinactive"), gyroGlow("0.9", false));
        b.insert(QStringLiteral("skinhover"), gyroGlow("0.5", false));
        b.insert(QStringLiteral("skinactive"), gyroGlow("0.9", false));
    }
}

// Looks the button up by the id gyrobutton, which gyroButton() sets, and does nothing if it is not
// there. updateSkins() must follow the assignment for the new skin to be taken over.
const char* const kGyroAction =
    "function(){ var enabled = this.viewer.gyroscopeEnabled(); var gb = this.get('gyrobutton'); if (gb){ gb.skin = enabled?gb.enabledskin:gb.disabledskin; gb.updateSkins(); } }";
// The same for design 7, where hover and active looks are switched as well. The other designs have
// no such keys, and this version would overwrite their looks with undefined.
const char* const kGyroActionDesign7 =
    "function(){ var enabled = this.viewer.gyroscopeEnabled(); var gb = this.get('gyrobutton'); if (gb){ gb.skin = enabled?gb.enabledskin:gb.disabledskin;  gb.skinhover = enabled?gb.enabledskinhover:gb.disabledskinhover;  gb.skinactive = enabled?gb.enabledskinactive:gb.disabledskinactive; gb.updateSkins(); } }";

} // namespace

void JsonParameters::mapButton(QJsonObject& b, int design)
{
    namedButton(b, "mapbutton", "left", 3, 3);
    // Starts hidden; oninit shows the button once the viewer turns out to have a map.
    b.insert(QStringLiteral("visible"), false);
    b.insert(QStringLiteral("oninit"),
             QStringLiteral("function(){var m = this.viewer.map(); if (!!m){ this.setVisible(true);}}"));
    b.insert(QStringLiteral("onclick"),
             QStringLiteral("function(){ this.viewer.action('toggleMap'); }"));
    writeButtonFaces(b, design, 128, 448, doubledRing());
}

// Scripts take the text from localData first and from globalData only if the scene has none of its
// own. The button hides itself at a scene change when neither has a text.
void JsonParameters::infoButton(QJsonObject& b, int design, QString /*infoText*/)
{
    // The viewer finds the text in its data at run time; only the start setting matters here.
    namedButton(b, "infobutton", "center", 5, 3);
    b.insert(QStringLiteral("onclick"),
             QStringLiteral("function(){ var d=this.viewer.get('localData'); d&&(d=d.infoTextBox); if(!d){ var d=this.viewer.get('globalData'); d&&(d=d.infoTextBox); } if (!!d){this.viewer.action('toggleMessage',d);} }"));
    // With ShowInfoBox the text also opens at each scene change. An open message is hidden first
    // only if the scene has its own text, so that the new one replaces it.
    b.insert(QStringLiteral("onscenechanged"),
             Settings::aconfig.ShowInfoBox
                 ? QStringLiteral("function(){ var d=this.viewer.get('localData'); var g=this.viewer.get('globalData'); var o=d&&d.infoTextBox||g&&g.infoTextBox; this.setVisible(!!o); if (!!o){ if (d&&d.infoTextBox) this.viewer.action('hideMessage'); this.viewer.action('showMessage',o); } }")
                 : QStringLiteral("function(){ var d=this.viewer.get('localData'); var g=this.viewer.get('globalData'); var o=d&&d.infoTextBox||g&&g.infoTextBox; this.setVisible(!!o); }"));
    writeButtonFaces(b, design, 0, 0, doubledRing());
}

void JsonParameters::hotspotsButton(QJsonObject& b, int design)
{
    namedButton(b, "hotspotsButton", "center", 6, 1);
    b.insert(QStringLiteral("onclick"),
             QStringLiteral("function(){ this.viewer.toggleHotspots(); }"));
    // Asked again at every scene change, because one scene may have hotspots and the next none.
    b.insert(QStringLiteral("onscenechanged"),
             QStringLiteral("function(){ this.setVisible(this.viewer.hotspots()&&this.viewer.hotspots().length>0); } "));
    writeButtonFaces(b, design, 128, 256, doubledRing());
}

// Types 1 to 4 take the indexes 7 to 10, all with priority 0. The faces differ by design, which is
// why the first button has a variation of its own and the second has none.
void JsonParameters::arrowButtons(QJsonArray& buttons, int design)
{
    FaceVariation left;
    left.openDesign7Skin = true;
    buttons.append(typedButton(1, 7, 0, design, 128, 64, left));
    buttons.append(typedButton(2, 8, 0, design, 0, 64, {}));
    buttons.append(typedButton(3, 9, 0, design, 192, 64, openSkin()));
    buttons.append(typedButton(4, 10, 0, design, 64, 64, openSkin()));
}

// Types 5 and 6 continue the arrows' numbering with the indexes 11 and 12.
void JsonParameters::zoomButtons(QJsonArray& buttons, int design)
{
    buttons.append(typedButton(5, 11, 2, design, 192, 128, openSkin()));
    buttons.append(typedButton(6, 12, 2, design, 128, 128, openSkin()));
}

// One button for start and stop: the handler asks the viewer for its state at each click, so
// nothing has to be remembered here.
void JsonParameters::playButton(QJsonObject& b, int design)
{
    namedButton(b, "playbutton", "center", 13, 1);
    b.insert(QStringLiteral("onclick"),
             QStringLiteral("function(){ if (this.viewer.isPlaying()) this.viewer.stopAutoPlay(); else this.viewer.startAutoPlay(); }"));
    FaceVariation v;
    v.openAll = true;
    writeButtonFaces(b, design, 64, 0, v);
}

void JsonParameters::vrButton(QJsonObject& b, int design)
{
    namedButton(b, "vrButton", "center", 14, 3);
    b.insert(QStringLiteral("visible"), false);
    b.insert(QStringLiteral("onclick"),
             QStringLiteral("function(){ if (this.viewer.isVRModeEnabled()){ this.viewer.exitVRMode();} else { this.viewer.enterVRMode(); } } "));
    FaceVariation v;
    v.openDesign7All = true;
    writeButtonFaces(b, design, 192, 256, v);
}

// Adds to two places: the button's object and the actions array. The click only switches the
// gyroscope; the button's look is changed by the updateGyroButton action.
void JsonParameters::gyroButton(QJsonObject& b, QJsonArray& actions, int design)
{
    namedButton(b, "gyrobutton", "center", 18, 3);
    b.insert(QStringLiteral("visible"), false);
    b.insert(QStringLiteral("onclick"),
             QStringLiteral("function(){ var enabled = this.viewer.enableGyroscope(!this.viewer.gyroscopeEnabled()); } "));
    writeGyroFaces(b, design);
    // Design 7 needs the longer script because writeGyroFaces() gives hover and active keys to
    // that design alone.
    actions.append(actionObject(QStringLiteral("updateGyroButton"),
                                QLatin1String(design == 7 ? kGyroActionDesign7 : kGyroAction)));
}

void JsonParameters::audioButton(QJsonObject& b, int design)
{
    namedButton(b, "audiobutton", "right", 17, 3);
    b.insert(QStringLiteral("onscenechanged"),
             QStringLiteral("function(){ var o = this.get('gAudio')||this.get('lAudio'); this.setVisible(!!o); }"));
    // Global audio goes before local audio here, the other way round than with the info text.
    b.insert(QStringLiteral("onclick"),
             QStringLiteral("function(){ var o = this.get('gAudio'); if (!o) o = this.get('lAudio'); if (!!o){ o.isPlaying()?o.pause():o.play(); }   }"));
    // Design 1 has to leave before writeButtonFaces(), which would write the general faces over
    // these skins.
    if (design == 1) {
        // Its own looks; the pause keys are copied from the base look at run time.
        b.insert(QStringLiteral("skin"),
                 QStringLiteral("dim(-2px,-2px,32px,32px,32,32);shadow(3,2,2,rgba(0,0,0,1));copy(defaultSkin,0,256,64,64,2,2,28,28);shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,0,256,64,64,2,2,28,28);"));
        b.insert(QStringLiteral("skinactive"),
                 QStringLiteral("dim(-2px,-2px,32px,32px,32,32);shadow(3,2,2,rgba(0,0,0,1));copy(defaultSkin,0,256,64,64,3,3,28,28);"));
        b.insert(QStringLiteral("playskin"),
                 QStringLiteral("dim(-2px,-2px,32px,32px,32,32);shadow(3,2,2,rgba(0,0,0,1));copy(defaultSkin,64,256,64,64,2,2,28,28);shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,64,256,64,64,2,2,28,28);"));
        b.insert(QStringLiteral("playskinactive"),
                 QStringLiteral("dim(-2px,-2px,32px,32px,32,32);shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,64,256,64,64,3,3,28,28);"));
        // insert() replaces the value of an existing key, so this takes the place of the handler
        // set above for all designs.
        b.insert(QStringLiteral("onscenechanged"), QLatin1String(kAudioDesign1SceneChanged));
        return;
    }
    writeButtonFaces(b, design, 0, 256);
    // The same button in its two further states, told apart by the key prefix. Play takes the
    // symbol at 64,256; pause repeats the base symbol at 0,256, which design 1 reaches by copying
    // at run time.
    writeButtonFaces(b, design, 64, 256, {}, QStringLiteral("play"));
    writeButtonFaces(b, design, 0, 256, {}, QStringLiteral("pause"));
}

void JsonParameters::fullscreenButton(QJsonObject& b, int design)
{
    namedButton(b, "fullscreenButton", "right", 16, 3);
    b.insert(QStringLiteral("onclick"),
             QStringLiteral("function(){ this.viewer.toggleFullscreen();  } "));
    // Where the browser offers no fullscreen mode the button is removed from the viewer by its id,
    // which must match the one given above.
    b.insert(QStringLiteral("oninit"),
             QStringLiteral("function(){ if (!this.viewer.fullscreenSupported()) this.viewer.remove('fullscreenButton');  } "));
    writeButtonFaces(b, design, 192, 0);
}

} // namespace cbl
