/*
 * Builds the JSON that ties viewer events to script texts, one function per event name, and stores
 * it under "events" in the controls object. Some texts are whole functions, others are fragments
 * pasted between an opening and a closing brace. A table indexed by toolbar design picks the
 * handlers that redraw the play and audio buttons. The scripts share state on the viewer object:
 * gyroAvailable, gyroWasEnabled and hasGallery are set in one event and read in another, so a
 * change to one text can break a different one.
 */
#include "viewerexport/json_parameters.h"
#include "viewerexport/viewer_designs.h"

namespace cbl {

namespace {

// The handlers' texts are fixed by the viewer script; three of them carry a tab.
const char* const kGyroFoundClick =
    "function(available){ this.viewer.gyroAvailable = available; var o = this.get('gyrobutton'); if(!!o){ o.setVisible(available&&this.viewer.panoType()==0); available&&o.onclick(); } } ";
// Sets the same flag and visibility as kGyroFoundClick but does not call onclick().
const char* const kGyroFound =
    "function(available){ this.viewer.gyroAvailable = available; var o = this.get('gyrobutton'); if(!!o){ o.setVisible(available&&this.viewer.panoType()==0); } } ";
// A fragment, not a function: addEvents puts it between braces. It presses the button again only
// if kExitRememberGyro found the gyroscope on when the last scene was left; in VR mode the
// gyroscope is enabled whatever that flag says.
const char* const kSceneGyroRestore =
    " var o = this.get('gyrobutton'); if(!!o){ o.setVisible(this.viewer.gyroAvailable&&this.viewer.panoType()==0); this.viewer.gyroAvailable&&this.viewer.panoType()==0&&this.viewer.gyroWasEnabled&&o.onclick(); } if (this.viewer.isVRModeEnabled()){this.viewer.enableGyroscope(!0);}";
// Also a fragment. The && gives a falsy value while no gyroscope is reported, so the next scene
// does not press the button.
const char* const kExitRememberGyro =
    " this.viewer.gyroWasEnabled = this.viewer.gyroAvailable&&this.viewer.gyroscopeEnabled();\t";
// Every element is tested before use (tb&&...), because the exported controls need not contain it.
// The gallery arrows depend on hasGallery, which the oninit text must have set.
const char* const kEnterVr =
    "function(){ this.viewer.action('hideMessage'); var tb = this.get('toolbar'); tb&&tb.setVisible(false); tb = this.get('galleryBtnPrev'); tb&&this.viewer.hasGallery&&tb.setVisible(false); tb = this.get('galleryBtnNext'); tb&&this.viewer.hasGallery&&tb.setVisible(false); tb = this.get('compass'); tb&&tb.setVisible(false); var lvrb = this.get('leftStereoButton'); lvrb&&lvrb.setVisible(true); var rvrb = this.get('rightStereoButton'); rvrb&&rvrb.setVisible(true); } ";
// Counterpart of kEnterVr, so both must name the same elements. The gallery is read again here,
// and the arrows return only if it has more than one entry.
const char* const kExitVr =
    "function(){  var tb = this.get('toolbar'); tb&&tb.setVisible(true); var g = this.viewer.gallery(); tb = this.get('galleryBtnPrev'); tb&&this.viewer.hasGallery&&tb.setVisible(g&&g.length>1); tb = this.get('galleryBtnNext'); tb&&this.viewer.hasGallery&&tb.setVisible(g&&g.length>1); tb = this.get('compass'); tb&&tb.setVisible(true); var lvrb = this.get('leftStereoButton'); lvrb&&lvrb.setVisible(false); var rvrb = this.get('rightStereoButton'); rvrb&&rvrb.setVisible(false); } ";
// Saves the faces in sbackup, shbackup and sabackup, the names kStopGlow reads back. The hover and
// pressed boxes start at -10 and copy the symbol to 10; -10 + 10 = 0 is its place in the normal
// face, so it keeps its position.
const char* const kPlayGlow =
    "function(){ var o = this.get('playbutton'); if (!!o){ o.sbackup = o.skin; o.shbackup = o.skinhover; o.sabackup = o.skinactive; o.skin = 'shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,128,0,64,64,0,0,28,28)'; o.skinhover = 'dim(-10px,-10px,48px,48px,48,48);comp(0.5);copy(defaultSkin,0,128,64,64,0,0,48,48);comp(1.0);shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,128,0,64,64,10,10,28,28)';\to.skinactive = 'dim(-10px,-10px,48px,48px,48,48);comp(0.9);copy(defaultSkin,0,128,64,64,0,0,48,48);comp(1.0);shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,128,0,64,64,10,10,28,28)'; o.updateSkins(); } } ";
const char* const kStopGlow =
    "function(){ var o = this.get('playbutton'); if (!!o){ o.skin = o.sbackup; o.skinhover = o.shbackup; o.skinactive = o.sabackup; o.updateSkins(); } } ";
// Takes the faces from properties of the button itself, so playskin, playskinhover and
// playskinactive must be written with the button. As nothing is saved, a repeated start gives the
// same result.
const char* const kAudioStartAll =
    "function(senderId){ if (senderId=='gAudio'||senderId=='lAudio'){var o = this.get('audiobutton'); if (!!o){ o.skin = o.playskin; o.skinhover = o.playskinhover; o.skinactive = o.playskinactive; o.updateSkins(); }} } ";
const char* const kAudioStopAll =
    "function(senderId){ if (senderId=='gAudio'||senderId=='lAudio'){var o = this.get('audiobutton'); if (!!o){ o.skin = o.pauseskin; o.skinhover = o.pauseskinhover; o.skinactive = o.pauseskinactive; o.updateSkins(); }} } ";
const char* const kPlayShadow =
    "function(){ var o = this.get('playbutton'); if (!!o){ o.sbackup = o.skin;  o.sabackup = o.skinactive; o.skin = 'shadow(3,2,2,rgba(0,0,0,1));copy(defaultSkin,128,0,64,64,0,0,28,28);shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,128,0,64,64,0,0,28,28)'; o.skinactive = 'shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,128,0,64,64,1,1,28,28)'; o.updateSkins(); } } ";
const char* const kStopShadow =
    "function(){ var o = this.get('playbutton'); if (!!o){ o.skin = o.sbackup;  o.skinactive = o.sabackup; o.updateSkins(); } } ";
// The pressed symbol moves from 5,2 to 6,3 and darkens from #444 to #333.
const char* const kPlayTinted =
    "function(){ var o = this.get('playbutton'); if (!!o){ o.sbackup = o.skin; o.sabackup = o.skinactive; o.skin = 'shadow(1,0,-1,rgba(255,255,255,0.3));copy(defaultSkin,128,0,64,64,5,2,24,24,#444)'; o.skinactive = 'shadow(1,0,-1,rgba(255,255,255,0.3));copy(defaultSkin,128,0,64,64,6,3,24,24,#333)'; o.updateSkins(); } } ";
// Fits the play texts that save just skin and skinactive: kPlayTinted, kPlayRing and kPlayMetal.
const char* const kStopTwoFaces =
    "function(){ var o = this.get('playbutton'); if (!!o){ o.skin = o.sbackup; o.skinactive = o.sabackup; o.updateSkins(); } } ";
// Leaves skinhover alone: on a button without playskinhover the copy would set it to undefined.
const char* const kAudioStartTwo =
    "function(senderId){ if (senderId=='gAudio'||senderId=='lAudio'){var o = this.get('audiobutton'); if (!!o){ o.skin = o.playskin;  o.skinactive = o.playskinactive; o.updateSkins(); }} } ";
const char* const kAudioStopTwo =
    "function(senderId){ if (senderId=='gAudio'||senderId=='lAudio'){var o = this.get('audiobutton'); if (!!o){ o.skin = o.pauseskin;  o.skinactive = o.pauseskinactive; o.updateSkins(); }} } ";
const char* const kPlayRing =
    "function(){ var o = this.get('playbutton'); if (!!o){ o.sbackup = o.skin; o.sabackup = o.skinactive; o.skin = 'shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,128,0,64,64,5,5,24,24)'; o.skinactive = 'shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,128,0,64,64,5,5,24,24)'; o.updateSkins(); } } ";
const char* const kPlayMetal =
    "function(){ var o = this.get('playbutton'); if (!!o){ o.sbackup = o.skin; o.sabackup = o.skinactive; o.skin = 'shadow(1,0,-1,rgba(255,255,255,0.3));copy(defaultSkin,128,0,64,64,5,2,24,24)'; o.skinactive = 'shadow(1,0,-1,rgba(255,255,255,0.3));copy(defaultSkin,128,0,64,64,6,3,24,24)'; o.updateSkins(); } } ";
// Saves skin alone and so needs kStopPlain; kStopTwoFaces would copy a sabackup that was never
// set.
const char* const kPlayPlain =
    "function(){ var o = this.get('playbutton'); if (!!o){ o.sbackup = o.skin; o.skin = 'copy(defaultSkin,128,0,64,64,5,5,24,24)';  \to.updateSkins(); } } ";
const char* const kStopPlain =
    "function(){ var o = this.get('playbutton'); if (!!o){ o.skin = o.sbackup; o.updateSkins(); } } ";
const char* const kAudioStartPlain =
    "function(senderId){ if (senderId=='gAudio'||senderId=='lAudio'){var o = this.get('audiobutton'); if (!!o){ o.skin = o.playskin; o.updateSkins(); }} } ";
const char* const kAudioStopPlain =
    "function(senderId){ if (senderId=='gAudio'||senderId=='lAudio'){var o = this.get('audiobutton'); if (!!o){ o.skin = o.pauseskin; o.updateSkins(); }} } ";
// The target view falls back to pan 0, tilt 0 and hfov 90 for arguments that are missing or zero.
// The tween waits 2.25 and runs for 1.25, so the distortion reaches 0.0 at 3.5; onInit takes the
// current distortion as its starting value.
const char* const kLittlePlanetIntro =
    "function(pan,tilt,hfov){ this.viewer.setFisheyeDistortion(1.0); this.viewer.lock(); this.viewer.stopAutoPlay(); this.viewer.setView(pan,90,150);  this.viewer.panTo(pan||0,tilt||0,hfov||90,2.5,1.0,'easeInOutSine',true); this.tween({'time': 1.25, 'delay': 2.25, 'lp': 0.0, 'transition': 'easeInOutSine', 'onInit' : function(a,dstParams){ a.lp=a.viewer.fisheyeDistortion(); }, 'onUpdate': function(a){ a.viewer.setFisheyeDistortion(a.lp);}}); }";

// One row per design. The onplay and onstop of a row must save and restore the same properties.
struct PlayHandlers {
    const char* onplay;
    const char* onstop;
    const char* onstartaudio;
    const char* onstopaudio;
};

// The play and audio buttons swap faces in each design's own style.
const PlayHandlers kPlayHandlers[kToolbarDesigns] = {
    {kPlayGlow, kStopGlow, kAudioStartAll, kAudioStopAll},
    {kPlayShadow, kStopShadow, kAudioStartAll, kAudioStopAll},
    {kPlayTinted, kStopTwoFaces, kAudioStartTwo, kAudioStopTwo},
    {kPlayTinted, kStopTwoFaces, kAudioStartTwo, kAudioStopTwo},
    {kPlayRing, kStopTwoFaces, kAudioStartAll, kAudioStopAll},
    {kPlayMetal, kStopTwoFaces, kAudioStartTwo, kAudioStopTwo},
    {kPlayPlain, kStopPlain, kAudioStartPlain, kAudioStopPlain},
    {kPlayGlow, kStopGlow, kAudioStartAll, kAudioStopAll},
};

} // namespace

// Adds the "events" object to controls, replacing one already there, and appends at most one
// action. Handlers that do not depend on a flag are written in every export, which works because
// their scripts test for a missing button.
void JsonParameters::addEvents(QJsonObject& controls, QJsonArray& actions, int design,
                               bool addGyro, bool gyroEnabled, bool littlePlanetIntro,
                               bool addVrMode)
{
    // VR mode needs the gyroscope texts even without a gyro button, since the scene change handler
    // enables the gyroscope again while VR is on.
    const bool gyroParts = addGyro || addVrMode;
    QJsonObject events;
    events.insert(QStringLiteral("id"), QStringLiteral("mainEvents"));
    events.insert(QStringLiteral("ongyroscopeavailable"),
                  QLatin1String(gyroEnabled ? kGyroFoundClick : kGyroFound));
    events.insert(QStringLiteral("ongyroscopetoggle"),
                  QStringLiteral("function(enabled){ this.viewer.action('updateGyroButton'); }"));
    // Without gyroscope parts the result is the empty function "function(){}".
    events.insert(QStringLiteral("onscenechanged"),
                  QStringLiteral("function(){") +
                      (gyroParts ? QLatin1String(kSceneGyroRestore) : QLatin1String("")) +
                      QStringLiteral("}"));
    events.insert(QStringLiteral("onexit"),
                  QStringLiteral("function(){  var d=this.viewer.get('localData'); if "
                                 "(!!d&&d.infoTextBox){ this.viewer.action('hideMessage'); }") +
                      (gyroParts ? QLatin1String(kExitRememberGyro) : QLatin1String("")) +
                      QStringLiteral("}"));
    // The text stays open until the closing brace added below. hasGallery comes first, and a
    // gallery of one entry counts as none.
    QString init = QStringLiteral("function(){ var g = this.viewer.gallery(); "
                                  "this.viewer.hasGallery = ((!!g) && g.length>1); ");
    if (gyroParts)
        init += QStringLiteral("this.viewer.checkForGyroscope();");
    // Passes the view the scene starts with, so the intro ends there. The action it calls is
    // appended at the end under the same flag.
    if (littlePlanetIntro)
        init += QStringLiteral(" var v = this.viewer.getView(); "
                               "this.viewer.action('littlePlanetIntro',v.pan,v.tilt,v.hfov); ");
    init += QStringLiteral(" }");
    events.insert(QStringLiteral("oninit"), init);
    events.insert(QStringLiteral("onuseswebgl"),
                  QStringLiteral("function(available){ this.viewer.webglAvailable = available; "
                                 "if (available){ var vr = this.get('vrButton'); "
                                 "vr&&vr.setVisible(true); } } "));
    if (addVrMode) {
        events.insert(QStringLiteral("onentervrmode"), QLatin1String(kEnterVr));
        events.insert(QStringLiteral("onexitvrmode"), QLatin1String(kExitVr));
    }
    events.insert(QStringLiteral("onresize"),
                  QStringLiteral("function(){ this.viewer.action('resizeMap');  }"));
    // The index must be limited first, as the table has just kToolbarDesigns rows.
    const PlayHandlers& play = kPlayHandlers[limitedDesign(design)];
    events.insert(QStringLiteral("onplay"), QLatin1String(play.onplay));
    events.insert(QStringLiteral("onstop"), QLatin1String(play.onstop));
    events.insert(QStringLiteral("onstartaudio"), QLatin1String(play.onstartaudio));
    events.insert(QStringLiteral("onstopaudio"), QLatin1String(play.onstopaudio));
    // QJsonObject is inserted by value, so handlers added to events after this point would not
    // reach controls.
    controls.insert(QStringLiteral("events"), events);

    if (littlePlanetIntro)
        actions.append(actionObject(QStringLiteral("littlePlanetIntro"),
                                    QLatin1String(kLittlePlanetIntro)));
}

} // namespace cbl
