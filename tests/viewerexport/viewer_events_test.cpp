/*
 * Checks the handlers and actions that JsonParameters::addEvents writes for the viewer, comparing
 * script texts character by character. The constants hold the expected scripts, some of them whole
 * functions and some fragments that the tests join in the order they must appear. The tests get
 * their JSON through events(), which starts each call with an empty controls object and an empty
 * action array. One test covers the plain case, one runs through the combinations of design and
 * flags, and the last two look at the texts that depend on the design and at the tabs inside the
 * scripts.
 */
#include "viewerexport/json_parameters.h"
#include "json_text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using cbl::JsonParameters;

// The handler texts as the viewer script expects them.
const char* const kGyroFoundClick =
    "function(available){ this.viewer.gyroAvailable = available; var o = this.get('gyrobutton'); if(!!o){ o.setVisible(available&&this.viewer.panoType()==0); available&&o.onclick(); } } ";
// Same as kGyroFoundClick without available&&o.onclick(), so the button is shown but not pressed.
// Both texts store the availability on the viewer, where the scene and exit fragments read it, and
// both show the button only when panoType() is 0.
const char* const kGyroFound =
    "function(available){ this.viewer.gyroAvailable = available; var o = this.get('gyrobutton'); if(!!o){ o.setVisible(available&&this.viewer.panoType()==0); } } ";
// Body fragment for onscenechanged, without the function around it. It presses the gyro button
// again only when gyroWasEnabled is set, and that value comes from kExitRememberGyro in onexit, so
// the two fragments have to be written together. The leading blank is part of the text.
const char* const kSceneGyroRestore =
    " var o = this.get('gyrobutton'); if(!!o){ o.setVisible(this.viewer.gyroAvailable&&this.viewer.panoType()==0); this.viewer.gyroAvailable&&this.viewer.panoType()==0&&this.viewer.gyroWasEnabled&&o.onclick(); } if (this.viewer.isVRModeEnabled()){this.viewer.enableGyroscope(!0);}";
// Goes directly before the closing brace of onexit. The trailing tab belongs to the text, so
// onexit then ends in a tab and one brace.
const char* const kExitRememberGyro =
    " this.viewer.gyroWasEnabled = this.viewer.gyroAvailable&&this.viewer.gyroscopeEnabled();\t";
// The ids must match those the button builders use, such as galleryBtnPrev in addBorderNavButtons
// and leftStereoButton in addVrButtons. Each lookup is guarded by &&, so a control that was not
// exported is skipped.
const char* const kEnterVr =
    "function(){ this.viewer.action('hideMessage'); var tb = this.get('toolbar'); tb&&tb.setVisible(false); tb = this.get('galleryBtnPrev'); tb&&this.viewer.hasGallery&&tb.setVisible(false); tb = this.get('galleryBtnNext'); tb&&this.viewer.hasGallery&&tb.setVisible(false); tb = this.get('compass'); tb&&tb.setVisible(false); var lvrb = this.get('leftStereoButton'); lvrb&&lvrb.setVisible(true); var rvrb = this.get('rightStereoButton'); rvrb&&rvrb.setVisible(true); } ";
// Reverses kEnterVr, except that the gallery buttons come back only for more than one entry: with
// g.length 1 they get setVisible(false). Without hasGallery they are not touched at all.
const char* const kExitVr =
    "function(){  var tb = this.get('toolbar'); tb&&tb.setVisible(true); var g = this.viewer.gallery(); tb = this.get('galleryBtnPrev'); tb&&this.viewer.hasGallery&&tb.setVisible(g&&g.length>1); tb = this.get('galleryBtnNext'); tb&&this.viewer.hasGallery&&tb.setVisible(g&&g.length>1); tb = this.get('compass'); tb&&tb.setVisible(true); var lvrb = this.get('leftStereoButton'); lvrb&&lvrb.setVisible(false); var rvrb = this.get('rightStereoButton'); rvrb&&rvrb.setVisible(false); } ";
// Saves all three faces before overwriting them, because kStopGlow restores from these copies. A
// face changed here without a backup would keep its playing look after the stop.
const char* const kPlayGlow =
    "function(){ var o = this.get('playbutton'); if (!!o){ o.sbackup = o.skin; o.shbackup = o.skinhover; o.sabackup = o.skinactive; o.skin = 'shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,128,0,64,64,0,0,28,28)'; o.skinhover = 'dim(-10px,-10px,48px,48px,48,48);comp(0.5);copy(defaultSkin,0,128,64,64,0,0,48,48);comp(1.0);shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,128,0,64,64,10,10,28,28)';\to.skinactive = 'dim(-10px,-10px,48px,48px,48,48);comp(0.9);copy(defaultSkin,0,128,64,64,0,0,48,48);comp(1.0);shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,128,0,64,64,10,10,28,28)'; o.updateSkins(); } } ";
const char* const kStopGlow =
    "function(){ var o = this.get('playbutton'); if (!!o){ o.skin = o.sbackup; o.skinhover = o.shbackup; o.skinactive = o.sabackup; o.updateSkins(); } } ";
// Reacts to the senders gAudio and lAudio only. The new faces come from fields the button already
// carries, so nothing has to be backed up as in the play texts.
const char* const kAudioStartAll =
    "function(senderId){ if (senderId=='gAudio'||senderId=='lAudio'){var o = this.get('audiobutton'); if (!!o){ o.skin = o.playskin; o.skinhover = o.playskinhover; o.skinactive = o.playskinactive; o.updateSkins(); }} } ";
const char* const kAudioStopAll =
    "function(senderId){ if (senderId=='gAudio'||senderId=='lAudio'){var o = this.get('audiobutton'); if (!!o){ o.skin = o.pauseskin; o.skinhover = o.pauseskinhover; o.skinactive = o.pauseskinactive; o.updateSkins(); }} } ";
// Leaves skinhover alone and saves no copy of it, so the matching stop text must not restore one.
const char* const kPlayShadow =
    "function(){ var o = this.get('playbutton'); if (!!o){ o.sbackup = o.skin;  o.sabackup = o.skinactive; o.skin = 'shadow(3,2,2,rgba(0,0,0,1));copy(defaultSkin,128,0,64,64,0,0,28,28);shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,128,0,64,64,0,0,28,28)'; o.skinactive = 'shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,128,0,64,64,1,1,28,28)'; o.updateSkins(); } } ";
// Same statements as kStopTwoFaces, with one more blank after o.sbackup. The comparison is exact,
// so one constant cannot serve for both.
const char* const kStopShadow =
    "function(){ var o = this.get('playbutton'); if (!!o){ o.skin = o.sbackup;  o.skinactive = o.sabackup; o.updateSkins(); } } ";
// Differs from kPlayMetal only in the colour that ends each copy(), #444 and #333. In both, the
// pressed symbol moves by one in each direction, from 5,2 to 6,3.
const char* const kPlayTinted =
    "function(){ var o = this.get('playbutton'); if (!!o){ o.sbackup = o.skin; o.sabackup = o.skinactive; o.skin = 'shadow(1,0,-1,rgba(255,255,255,0.3));copy(defaultSkin,128,0,64,64,5,2,24,24,#444)'; o.skinactive = 'shadow(1,0,-1,rgba(255,255,255,0.3));copy(defaultSkin,128,0,64,64,6,3,24,24,#333)'; o.updateSkins(); } } ";
const char* const kStopTwoFaces =
    "function(){ var o = this.get('playbutton'); if (!!o){ o.skin = o.sbackup; o.skinactive = o.sabackup; o.updateSkins(); } } ";
// Sets no hover face; the double blank stands where kAudioStartAll has that assignment.
const char* const kAudioStartTwo =
    "function(senderId){ if (senderId=='gAudio'||senderId=='lAudio'){var o = this.get('audiobutton'); if (!!o){ o.skin = o.playskin;  o.skinactive = o.playskinactive; o.updateSkins(); }} } ";
const char* const kAudioStopTwo =
    "function(senderId){ if (senderId=='gAudio'||senderId=='lAudio'){var o = this.get('audiobutton'); if (!!o){ o.skin = o.pauseskin;  o.skinactive = o.pauseskinactive; o.updateSkins(); }} } ";
// Both faces get the same text, so a press does not change the symbol while playing.
const char* const kPlayRing =
    "function(){ var o = this.get('playbutton'); if (!!o){ o.sbackup = o.skin; o.sabackup = o.skinactive; o.skin = 'shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,128,0,64,64,5,5,24,24)'; o.skinactive = 'shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,128,0,64,64,5,5,24,24)'; o.updateSkins(); } } ";
const char* const kPlayMetal =
    "function(){ var o = this.get('playbutton'); if (!!o){ o.sbackup = o.skin; o.sabackup = o.skinactive; o.skin = 'shadow(1,0,-1,rgba(255,255,255,0.3));copy(defaultSkin,128,0,64,64,5,2,24,24)'; o.skinactive = 'shadow(1,0,-1,rgba(255,255,255,0.3));copy(defaultSkin,128,0,64,64,6,3,24,24)'; o.updateSkins(); } } ";
// Only the normal face changes, so one backup is enough and kStopPlain restores just that one. Two
// blanks and a tab precede o.updateSkins().
const char* const kPlayPlain =
    "function(){ var o = this.get('playbutton'); if (!!o){ o.sbackup = o.skin; o.skin = 'copy(defaultSkin,128,0,64,64,5,5,24,24)';  \to.updateSkins(); } } ";
const char* const kStopPlain =
    "function(){ var o = this.get('playbutton'); if (!!o){ o.skin = o.sbackup; o.updateSkins(); } } ";
const char* const kAudioStartPlain =
    "function(senderId){ if (senderId=='gAudio'||senderId=='lAudio'){var o = this.get('audiobutton'); if (!!o){ o.skin = o.playskin; o.updateSkins(); }} } ";
const char* const kAudioStopPlain =
    "function(senderId){ if (senderId=='gAudio'||senderId=='lAudio'){var o = this.get('audiobutton'); if (!!o){ o.skin = o.pauseskin; o.updateSkins(); }} } ";
// The func of the action that kPlanetCall starts. The || defaults replace a missing or zero
// argument, so an hfov of 0 pans to 90. The view starts at tilt 90 with distortion 1.0; the tween
// reads the current distortion in onInit and takes it down to 0.0.
const char* const kLittlePlanetIntro =
    "function(pan,tilt,hfov){ this.viewer.setFisheyeDistortion(1.0); this.viewer.lock(); this.viewer.stopAutoPlay(); this.viewer.setView(pan,90,150);  this.viewer.panTo(pan||0,tilt||0,hfov||90,2.5,1.0,'easeInOutSine',true); this.tween({'time': 1.25, 'delay': 2.25, 'lp': 0.0, 'transition': 'easeInOutSine', 'onInit' : function(a,dstParams){ a.lp=a.viewer.fisheyeDistortion(); }, 'onUpdate': function(a){ a.viewer.setFisheyeDistortion(a.lp);}}); }";

// The tests fill this by position, so the order of the members matters: {true, false, false,
// false} sets addGyro alone, and {} clears all four.
struct Flags {
    bool addGyro, gyroEnabled, littlePlanetIntro, addVrMode;
};

// Runs addEvents on empty containers and returns what it stored under "events". The key check
// shows that nothing else was added to controls. If "events" were missing, toObject() would give
// an empty object and the callers' comparisons would fail as well.
QJsonObject events(int design, Flags f, QJsonArray* actionsOut = nullptr)
{
    QJsonObject controls;
    QJsonArray actions;
    JsonParameters::addEvents(controls, actions, design, f.addGyro, f.gyroEnabled,
                              f.littlePlanetIntro, f.addVrMode);
    // Copied after the call, so the caller sees the added actions. Tests that do not look at them
    // leave the pointer null.
    if (actionsOut)
        *actionsOut = actions;
    EXPECT_EQ(controls.keys(), QStringList{"events"});
    return controls.value("events").toObject();
}

// The function is still open here, since the last brace closes only the if. A test adds the
// optional fragment and then the final brace. Being a std::string, it can be joined with the plain
// character constants by +.
const std::string kOnExitStart = "function(){  var d=this.viewer.get('localData'); if "
                                 "(!!d&&d.infoTextBox){ this.viewer.action('hideMessage'); }";
// Sets hasGallery, which the VR texts read before they touch the gallery buttons. This function is
// left open too, and its trailing blank counts in the comparison.
const std::string kOnInitStart = "function(){ var g = this.viewer.gallery(); "
                                 "this.viewer.hasGallery = ((!!g) && g.length>1); ";
// Starts the action by name, so the name must equal the id written to the action array. The view's
// pan, tilt and hfov become the three parameters of kLittlePlanetIntro.
const std::string kPlanetCall = " var v = this.viewer.getView(); "
                                "this.viewer.action('littlePlanetIntro',v.pan,v.tilt,v.hfov); ";

// The baseline without optional pieces: the scene handler is an empty function, there are no VR
// handlers and no action is added.
TEST(ViewerEvents, AllFlagsClearWritesTheTwelveHandlers)
{
    QJsonArray actions;
    const QJsonObject e = events(2, {false, false, false, false}, &actions);
    // QJsonObject::keys() returns the keys sorted, so a new key has to be entered at its
    // alphabetical place. The twelve include "id".
    const QStringList keys{"id", "onexit", "ongyroscopeavailable", "ongyroscopetoggle", "oninit",
                           "onplay", "onresize", "onscenechanged", "onstartaudio", "onstop",
                           "onstopaudio", "onuseswebgl"};
    EXPECT_EQ(e.keys(), keys);
    EXPECT_EQ(vxtest::jsonText(e, "id"), "mainEvents");
    EXPECT_EQ(vxtest::jsonText(e, "ongyroscopeavailable"), kGyroFound);
    EXPECT_EQ(vxtest::jsonText(e, "ongyroscopetoggle"),
              "function(enabled){ this.viewer.action('updateGyroButton'); }");
    EXPECT_EQ(vxtest::jsonText(e, "onscenechanged"), "function(){}");
    EXPECT_EQ(vxtest::jsonText(e, "onexit"), kOnExitStart + "}");
    // With no fragment in between, the brace of the if is followed at once by the brace of the
    // function.
    EXPECT_EQ(vxtest::jsonText(e, "onexit").substr(vxtest::jsonText(e, "onexit").size() - 2), "}}");
    EXPECT_EQ(vxtest::jsonText(e, "oninit"), kOnInitStart + " }");
    // The opening text ends in a blank and the closing text begins with one, so two blanks meet
    // when no optional call stands between them.
    EXPECT_NE(vxtest::jsonText(e, "oninit").find("  }"), std::string::npos);
    EXPECT_EQ(vxtest::jsonText(e, "onuseswebgl"),
              "function(available){ this.viewer.webglAvailable = available; if (available){ var "
              "vr = this.get('vrButton'); vr&&vr.setVisible(true); } } ");
    EXPECT_EQ(vxtest::jsonText(e, "onresize"), "function(){ this.viewer.action('resizeMap');  }");
    EXPECT_TRUE(actions.isEmpty());
}

// Covers 8 * 16 = 128 cases. For example, bits 10 is binary 1010, which sets gyroEnabled and
// addVrMode: the available handler is kGyroFoundClick, the gyro fragments are there although
// addGyro is off, the object has 14 keys and no action is added.
TEST(ViewerEvents, FlagsDecideTheGyroscopeVrAndPlanetPieces)
{
    for (int design = 0; design < 8; ++design) {
        for (int bits = 0; bits < 16; ++bits) {
            // The casts are needed because brace initialisation rejects the narrowing from int to
            // bool.
            const Flags f{bool(bits & 1), bool(bits & 2), bool(bits & 4), bool(bits & 8)};
            QJsonArray actions;
            const QJsonObject e = events(design, f, &actions);
            // Either flag brings in the gyro pieces of onscenechanged, onexit and oninit.
            // gyroEnabled adds none of them; it only picks the text of ongyroscopeavailable.
            const bool gyroParts = f.addGyro || f.addVrMode;
            SCOPED_TRACE(testing::Message() << "design " << design << " flags " << bits);
            EXPECT_EQ(vxtest::jsonText(e, "ongyroscopeavailable"), f.gyroEnabled ? kGyroFoundClick : kGyroFound);
            // The std::string is needed here, as two character pointers cannot be added.
            EXPECT_EQ(vxtest::jsonText(e, "onscenechanged"),
                      std::string("function(){") + (gyroParts ? kSceneGyroRestore : "") + "}");
            EXPECT_EQ(vxtest::jsonText(e, "onexit"), kOnExitStart + (gyroParts ? kExitRememberGyro : "") + "}");
            // With both pieces present, the gyroscope check comes before the planet call.
            EXPECT_EQ(vxtest::jsonText(e, "oninit"),
                      kOnInitStart + (gyroParts ? "this.viewer.checkForGyroscope();" : "") +
                          (f.littlePlanetIntro ? kPlanetCall : "") + " }");
            EXPECT_EQ(e.contains("onentervrmode"), f.addVrMode);
            EXPECT_EQ(e.contains("onexitvrmode"), f.addVrMode);
            if (f.addVrMode) {
                EXPECT_EQ(vxtest::jsonText(e, "onentervrmode"), kEnterVr);
                EXPECT_EQ(vxtest::jsonText(e, "onexitvrmode"), kExitVr);
            }
            // Twelve keys as in the baseline, plus the two VR handlers.
            EXPECT_EQ(e.keys().size(), f.addVrMode ? 14 : 12);
            if (f.littlePlanetIntro) {
                // Ends the test on a wrong size, so at(0) below is not reached with an empty
                // array.
                ASSERT_EQ(actions.size(), 1);
                const QJsonObject a = actions.at(0).toObject();
                // The extra parentheses keep the macro from splitting its arguments at the comma
                // inside the braces.
                EXPECT_EQ(a.keys(), (QStringList{"func", "id"}));
                EXPECT_EQ(vxtest::jsonText(a, "id"), "littlePlanetIntro");
                EXPECT_EQ(vxtest::jsonText(a, "func"), kLittlePlanetIntro);
            } else {
                EXPECT_TRUE(actions.isEmpty());
            }
        }
    }
}

TEST(ViewerEvents, PlayAndAudioHandlersFollowTheDesign)
{
    struct Row {
        const char *play, *stop, *startAudio, *stopAudio;
    };
    // Indexed by design, so the order of the rows counts. Designs 0 and 7 share a row, as do 2 and
    // 3. Play and audio need not change the same faces: designs 1 and 4 swap two faces on play but
    // three on audio.
    const Row rows[8] = {
        {kPlayGlow, kStopGlow, kAudioStartAll, kAudioStopAll},
        {kPlayShadow, kStopShadow, kAudioStartAll, kAudioStopAll},
        {kPlayTinted, kStopTwoFaces, kAudioStartTwo, kAudioStopTwo},
        {kPlayTinted, kStopTwoFaces, kAudioStartTwo, kAudioStopTwo},
        {kPlayRing, kStopTwoFaces, kAudioStartAll, kAudioStopAll},
        {kPlayMetal, kStopTwoFaces, kAudioStartTwo, kAudioStopTwo},
        {kPlayPlain, kStopPlain, kAudioStartPlain, kAudioStopPlain},
        {kPlayGlow, kStopGlow, kAudioStartAll, kAudioStopAll},
    };
    for (int d = 0; d < 8; ++d) {
        const QJsonObject e = events(d, {true, true, true, true});
        EXPECT_EQ(vxtest::jsonText(e, "onplay"), rows[d].play) << d;
        EXPECT_EQ(vxtest::jsonText(e, "onstop"), rows[d].stop) << d;
        EXPECT_EQ(vxtest::jsonText(e, "onstartaudio"), rows[d].startAudio) << d;
        EXPECT_EQ(vxtest::jsonText(e, "onstopaudio"), rows[d].stopAudio) << d;
    }
}

// The exact comparisons cover these tabs too, but a tab and a blank look alike in a failure
// message. Here each tab is checked by its place: the end of onexit with the gyro fragment, and
// the onplay texts of designs 0 and 6.
TEST(ViewerEvents, ThreeTextsCarryATabWhereTheViewerHasIt)
{
    const QJsonObject e = events(0, {true, false, false, false});
    const std::string onexit = vxtest::jsonText(e, "onexit");
    // size() is unsigned, so on a shorter text size() - 2 would wrap round to a huge index.
    ASSERT_GE(onexit.size(), 2u);
    EXPECT_EQ(onexit[onexit.size() - 2], '\t');
    const std::string play0 = vxtest::jsonText(e, "onplay");
    EXPECT_NE(play0.find(";\to.skinactive"), std::string::npos);
    EXPECT_EQ(std::count(play0.begin(), play0.end(), '\t'), 1);
    const std::string play6 = vxtest::jsonText(events(6, {}), "onplay");
    EXPECT_NE(play6.find("\to.updateSkins"), std::string::npos);
    EXPECT_EQ(std::count(play6.begin(), play6.end(), '\t'), 1);
}

} // namespace
