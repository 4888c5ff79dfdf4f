/*
 * Writes the pair of buttons that hide the toolbar and bring it back, together with the scripts
 * they run when clicked. The scripts are joined from fixed pieces chosen by design and by the
 * gallery and map settings. Design 0 turns its elements around an edge with CSS transforms, and
 * the other designs slide and fade them with tweens. The two buttons find each other and the
 * toolbar by id at run time and share a lock, so the pieces, the ids and the starting states set
 * in oninit have to agree. ShowToolbar decides which of the two buttons starts out usable.
 */
#include "viewerexport/json_parameters.h"
#include "viewerexport/viewer_designs.h"
#include "viewerexport/viewer_settings.h"

namespace cbl {

namespace {

// Pieces of the two click scripts, fixed by the viewer script; each script's first piece opens
// the function that a final "}" closes.
const char* const kShowTurnUp =
    "function(){ if (!this.allowClick) return; this.allowClick = false; var tb = this.get('toolbar'); tb.setVisible(true); tb.style = 'transform-origin: 50% 100% 0px; transform: translate(0px,0px) translateZ(10000px) perspective( 800px ) rotateX( 0deg ); background: rgba(0,0,0,0.5); transition: transform 500ms;'; tb.updateStyles(); this.tween({ 'delay': 0.5, 'time' : 0.01, 'onComplete' : function(a){ a.setVisible(false); a.get('hideTbButton').allowClick = true; } }); this.style = 'transform-origin: 50% 100% 0px; transform: translate(0px,0px) translateZ(10000px) perspective( 800px ) rotateX( 90deg ); transition: transform 500ms;'; this.updateStyles(); ";
// The button is first made visible edge-on at 90 degrees, and only 0.01 s later is it given 0
// degrees. The browser needs that earlier state to run the 500ms transition from; setting both at
// once would show the button without a turn. The piece declares its own btn and tests it, so it
// does nothing when the button or the gallery is absent.
const char* const kShowPrevTurnUp =
    "var btn = this.get('galleryBtnPrev'); if (btn&&this.viewer.hasGallery){ btn.setVisible(true); btn.style = 'transform-origin: -30% 50% 0px; transform: translate(0px,0px) translateZ(10000px) perspective( 800px ) rotateY( 90deg ); transition: transform 500ms;'; btn.updateStyles(); btn.tween({ 'delay': 0.01, 'time' : 0.01, 'onComplete' : function(a){ a.style = 'transform-origin: -30% 50% 0px; transform: translate(0px,0px) translateZ(10000px) perspective( 800px ) rotateY( 0deg ); transition: transform 500ms;'; a.updateStyles(); } }); }";
const char* const kShowNextTurnUp =
    "var btn = this.get('galleryBtnNext'); if (btn&&this.viewer.hasGallery){ btn.setVisible(true); btn.style = 'transform-origin: 130% 50% 0px; transform: translate(0px,0px) translateZ(10000px) perspective( 800px ) rotateY( 90deg ); transition: transform 500ms;'; btn.updateStyles(); btn.tween({ 'delay': 0.01, 'time' : 0.01, 'onComplete' : function(a){ a.style = 'transform-origin: 130% 50% 0px; transform: translate(0px,0px) translateZ(10000px) perspective( 800px ) rotateY( 0deg ); transition: transform 500ms;'; a.updateStyles(); } }); }";
// Opens the function, declares tb and takes the running lock, but does not release it.
// kShowButtonAway has to follow, since it clears the flag when its own tween ends.
const char* const kShowSlideEaseOut =
    "function(){ var tb = this.get('toolbar'); if (tb.running) return; tb.running = true; tb.tween({'time': 0.75, 'yoff': 2,'transition':'easeOutExpo' ,'onInit': function(a){ a.setVisible(true); a.style = 'opacity: 1.0;'; a.updateStyles(); }, 'onUpdate': function(a){ a.updateAlign(); } });";
const char* const kShowSlide =
    "function(){ var tb = this.get('toolbar'); if (tb.running) return; tb.running = true; tb.tween({'time': 0.75, 'yoff': 10,'onInit': function(a){ a.setVisible(true); a.style = 'opacity: 1.0;'; a.updateStyles(); }, 'onUpdate': function(a){ a.updateAlign(); } });";
// Uses the tb declared by the slide piece before it. Clearing tb.running in onComplete is what
// lets the next show or hide click through; without it both buttons would stay dead after one use.
// The target of -52 is also the yoff that addTBButton gives a button that starts hidden.
const char* const kShowButtonAway =
    "this.tween({ 'time': 0.75, 'yoff' : -52,'onInit': function(a){ a.style = 'opacity: 0.0;'; a.updateStyles(); }, 'onUpdate' : function(a) { a.updateAlign(); }, 'onComplete': function(a){ a.setVisible(false);  tb.running = false; }}); ";
// onUpdate runs repeatedly, so ops makes sure the opacity is set just once, on the first step
// after onInit has made the button visible. The second button has its own flag, ops2, because with
// a shared one whichever tween stepped first would keep the other button transparent.
const char* const kShowPrevFadeIn =
    "var ops=ops2=false; var btn = this.get('galleryBtnPrev'); btn&&this.viewer.hasGallery&&btn.tween({ 'time': 0.75, 'xoff' : 8, 'onInit': function(a){ a.setVisible(true); }, 'onUpdate' : function(a){ if (!ops){a.style = 'opacity: 1.0;'; a.updateStyles(); ops=true;} a.updateAlign(); } });";
// Reuses btn and ops2 from kShowPrevFadeIn, so it has to come after that piece in the same
// function.
const char* const kShowNextFadeIn =
    "btn = this.get('galleryBtnNext'); btn&& this.viewer.hasGallery&& btn.tween({ 'time': 0.75, 'xoff' : 8, 'onInit': function(a){ a.setVisible(true); }, 'onUpdate' : function(a) { if (!ops2){a.style = 'opacity: 1.0;'; a.updateStyles(); ops2=true;} a.updateAlign(); } }); ";
const char* const kShowPrevSlideIn =
    "var btn = this.get('galleryBtnPrev'); btn&&this.viewer.hasGallery&&btn.tween({ 'time': 0.75, 'xoff' : 8, 'onUpdate' : function(a){ a.updateAlign(); } });";
// Assigns to the btn that kShowPrevSlideIn declares, so the two go together in this order.
const char* const kShowNextSlideIn =
    "btn = this.get('galleryBtnNext'); btn&& this.viewer.hasGallery&& btn.tween({ 'time': 0.75, 'xoff' : 8, 'onUpdate' : function(a) { a.updateAlign(); } }); ";
// In design 0 the lock is passed between the buttons: a click clears the clicked button's
// allowClick, and the other button gets its own set to true once the turn is over. A second click
// during the 500ms turn therefore returns at once.
const char* const kHideClickGuard =
    "function(){ if (!this.allowClick) return; this.allowClick = false;";
// The delay of 0.5 s matches the 500ms transition, so the toolbar is made invisible only after it
// has turned away, and at that moment the show button becomes clickable. Meanwhile the show button
// is made visible at 90 degrees and turned to 0 after 0.01 s, so both movements run side by side.
const char* const kHideTurnAway =
    " var tb = this.get('toolbar'); tb.style = 'transform-origin: 50% 100% 0px; transform: translate(0px,0px) translateZ(10000px) perspective( 800px ) rotateX( 90deg ); background: rgba(0,0,0,0.5); transition: transform 500ms;', tb.updateStyles(); tb.tween({'delay': 0.5, 'time': 0.01, 'onComplete': function(a){ a.setVisible(false); a.get('showTbButton').allowClick = true; } }); var tbb = this.get('showTbButton');  tbb.setVisible(true); tbb.style ='transform-origin: 50% 100% 0px; transform: translate(0px,0px) translateZ(10000px) perspective( 800px ) rotateX( 90deg ); transition: transform 500ms;'; tbb.updateStyles();  tbb.tween({'delay': 0.01, 'time': 0.01, 'onComplete': function(a){ a.style ='transform-origin: 50% 100% 0px; transform: translate(0px,0px) translateZ(10000px) perspective( 800px ) rotateX( 0deg ); transition: transform 500ms;'; a.updateStyles(); } });";
// Here the transition starts from the angle the button already has, so no preparing step is
// needed; only the hiding waits 0.5 s for the turn to end.
const char* const kHidePrevTurnAway =
    "var btn = this.get('galleryBtnPrev'); if (btn&&this.viewer.hasGallery){ btn.style = 'transform-origin: -30% 50% 0px; transform: translate(0px,0px) translateZ(10000px) perspective( 800px ) rotateY( 90deg ); transition: transform 500ms;'; btn.updateStyles(); btn.tween({ 'delay': 0.5, 'time' : 0.01, 'onComplete' : function(a){ a.setVisible(false); } }); }";
const char* const kHideNextTurnAway =
    "var btn = this.get('galleryBtnNext'); if (btn&&this.viewer.hasGallery){ btn.style = 'transform-origin: 130% 50% 0px; transform: translate(0px,0px) translateZ(10000px) perspective( 800px ) rotateY( 90deg ); transition: transform 500ms;'; btn.updateStyles(); btn.tween({ 'delay': 0.5, 'time' : 0.01, 'onComplete' : function(a){ a.setVisible(false); } }); }";
// The lock sits on the toolbar and not on the button, so a hide click is also refused while a show
// is still moving, and the other way round. It declares tb for the slide piece that follows.
const char* const kHideRunningGuard =
    "function(){ var tb = this.get('toolbar'); if (tb.running) return; tb.running = true;";
const char* const kHideGallery =
    "this.viewer.action('hideGallery'); ";
const char* const kHideMap =
    " this.viewer.action('hideMap');";
// Fades and slides over the same 0.75 s, then hides the toolbar and releases the lock taken by
// kHideRunningGuard. Dropping the release would block later show and hide clicks.
const char* const kHideSlide52 =
    "tb.tween({'time': 0.75, 'yoff': -52, 'onInit': function(a){ a.style = 'opacity: 0.0;'; a.updateStyles(); }, 'onUpdate': function(a){ a.updateAlign(); },'onComplete': function(a){ a.setVisible(false); tb.running = false; } });";
const char* const kHideSlide70 =
    "tb.tween({'time': 0.75, 'yoff': -70, 'onInit': function(a){ a.style = 'opacity: 0.0;'; a.updateStyles(); }, 'onUpdate': function(a){ a.updateAlign(); },'onComplete': function(a){ a.setVisible(false); tb.running = false; } });";
// Declares its own ops, again to set the opacity once and only after the button has been made
// visible.
const char* const kShowButtonIn0 =
    "var ops=false; this.get('showTbButton').tween({ 'time': 0.75, 'yoff' : 0, 'onInit': function(a){ a.setVisible(true); }, 'onUpdate' : function(a) { if (!ops){a.style = 'opacity: 1.0;'; a.updateStyles(); ops=true;} a.updateAlign(); } }); ";
const char* const kShowButtonIn8 =
    "var ops=false; this.get('showTbButton').tween({ 'time': 0.75, 'yoff' : 8, 'onInit': function(a){ a.setVisible(true); }, 'onUpdate' : function(a) { if (!ops){a.style = 'opacity: 1.0;'; a.updateStyles(); ops=true;} a.updateAlign(); } }); ";
const char* const kHidePrevFadeOut =
    "var btn = this.get('galleryBtnPrev'); btn&&this.viewer.hasGallery&&btn.tween({ 'time': 0.75, 'xoff' : -40, 'onInit': function(a){ a.style = 'opacity: 0.0;'; a.updateStyles(); }, 'onComplete': function(a){ a.setVisible(false); }, 'onUpdate' : function(a){ a.updateAlign(); } });";
// Needs the btn declared in kHidePrevFadeOut before it.
const char* const kHideNextFadeOut =
    "btn = this.get('galleryBtnNext'); btn&& this.viewer.hasGallery&& btn.tween({ 'time': 0.75, 'xoff' : -40, 'onInit': function(a){ a.style = 'opacity: 0.0;'; a.updateStyles(); }, 'onComplete': function(a){ a.setVisible(false); }, 'onUpdate' : function(a) { a.updateAlign(); } }); ";

const char* const kShowButtonCell0Skin =
    "shadow(4,0,0,rgba(0,0,0,1));shadow(3,0,0,rgba(0,0,0,1));comp(1.0);copy(defaultSkin,128,192,64,64,0,0,24,24)";

// Joins the pieces in the order they depend on each other: the opening piece declares tb,
// kShowButtonAway uses it, and the gallery pieces come last. For design 1 with a gallery the
// result is kShowSlideEaseOut, kShowButtonAway, kShowPrevFadeIn, kShowNextFadeIn and "}". The
// design must already be clamped, because values other than 0 all take the sliding branch.
QString showScript(int design, bool gallery)
{
    QString s;
    if (design == 0) {
        s = QLatin1String(kShowTurnUp);
        // The gallery setting decides whether this text is written at all; the script still checks
        // hasGallery and the button itself when it runs.
        if (gallery)
            s += QLatin1String(kShowPrevTurnUp) + QLatin1String(kShowNextTurnUp);
    } else {
        s = QLatin1String(design == 1 ? kShowSlideEaseOut : kShowSlide);
        s += QLatin1String(kShowButtonAway);
        if (gallery && design == 5)
            s += QLatin1String(kShowPrevSlideIn) + QLatin1String(kShowNextSlideIn);
        else if (gallery)
            s += QLatin1String(kShowPrevFadeIn) + QLatin1String(kShowNextFadeIn);
    }
    return s + QLatin1Char('}');
}

// The map flag has an effect only in the sliding designs. Design 1 with gallery and map gives the
// guard, hideGallery, hideMap, the slide to -52, the show button's return to 0, both gallery fades
// and "}".
QString hideScript(int design, bool gallery, bool map)
{
    QString s;
    if (design == 0) {
        s = QLatin1String(kHideClickGuard) + QLatin1String(kHideTurnAway);
        if (gallery)
            s += QLatin1String(kHidePrevTurnAway) + QLatin1String(kHideNextTurnAway);
    } else {
        s = QLatin1String(kHideRunningGuard);
        // The viewer actions come after the guard, so a click that is refused does not close the
        // gallery or the map either.
        if (gallery)
            s += QLatin1String(kHideGallery);
        if (map)
            s += QLatin1String(kHideMap);
        s += QLatin1String(design == 1 ? kHideSlide52 : kHideSlide70);
        s += QLatin1String(design == 4 ? kShowButtonIn8 : kShowButtonIn0);
        if (gallery)
            s += QLatin1String(kHidePrevFadeOut) + QLatin1String(kHideNextFadeOut);
    }
    return s + QLatin1Char('}');
}

} // namespace

// Fills an object the caller owns and does not add it to a list, unlike addTBButton. Keys the
// caller set before are replaced where the names match.
void JsonParameters::hideTBButton(QJsonObject& button, int design)
{
    // Clamping comes first because the comparisons with 0 below and in hideScript use the raw
    // number: -1 would get the faces of design 0 but the script of a sliding design.
    design = limitedDesign(design);
    const _ViewerSettings& s = Settings::aconfig;
    // kShowTurnUp looks this id up to hand back the click permission, so the two texts have to
    // stay equal.
    button.insert(QStringLiteral("id"), QStringLiteral("hideTbButton"));
    button.insert(QStringLiteral("align"), QStringLiteral("left"));
    button.insert(QStringLiteral("index"), 1);
    button.insert(QStringLiteral("priority"), 3);
    button.insert(QStringLiteral("xoff"), 8);
    button.insert(QStringLiteral("yoff"), 0);
    writeFaces(button, buttonFaces(design, 0, 192));
    // Only design 0 uses allowClick. The button starts with permission when the toolbar is
    // visible; otherwise it waits until kShowTurnUp grants it.
    if (design == 0)
        button.insert(QStringLiteral("oninit"),
                      s.ShowToolbar ? QStringLiteral("function(){ this.allowClick = true; }")
                                    : QStringLiteral("function(){ this.allowClick = false; }"));
    button.insert(QStringLiteral("onclick"), hideScript(design, s.AddGallery, s.AddMap));
}

// Appends the button even when the toolbar starts visible: it is then kept invisible, and the hide
// script finds it by id and brings it in.
void JsonParameters::addTBButton(QJsonArray& buttons, int design)
{
    design = limitedDesign(design);
    const bool shown = Settings::aconfig.ShowToolbar;
    QJsonObject b;
    b.insert(QStringLiteral("id"), QStringLiteral("showTbButton"));
    b.insert(QStringLiteral("align"), QStringLiteral("leftbottom"));
    b.insert(QStringLiteral("xoff"), design == 4 ? 8 : 0);
    int yoff = 0;
    // Sliding designs that start with the toolbar visible park the button at -52, the place where
    // kShowButtonAway leaves it. Design 0 turns instead of sliding and keeps 0.
    if (design != 0)
        yoff = shown ? -52 : (design == 4 ? 4 : 0);
    b.insert(QStringLiteral("yoff"), yoff);
    b.insert(QStringLiteral("width"), design == 1 || design == 4 ? 28 : 24);
    b.insert(QStringLiteral("height"), design == 4 ? 28 : 24);

    // The 0.75s equals the time of the tweens, so the fade and the slide end together.
    const QString fadeOpacity = QStringLiteral("transition: opacity 0.75s;");
    switch (design) {
    case 0:
        b.insert(QStringLiteral("skin"), QLatin1String(kShowButtonCell0Skin));
        // Starts at 90 degrees when the toolbar is visible and at 0 when it is not, the same two
        // angles between which the scripts turn the button.
        b.insert(QStringLiteral("style"),
                 shown ? QStringLiteral("transform-origin: 50% 100% 0px; transform: "
                                        "translate(0px,0px) translateZ(10000px) "
                                        "perspective(800px) rotateX(90deg); transition: "
                                        "transform 500ms; ")
                       : QStringLiteral("transform-origin: 50% 100% 0px; transform: "
                                        "translate(0px,0px) translateZ(10000px) perspective( "
                                        "800px ) rotateX( 0deg ); transition: transform 500ms;"));
        b.insert(QStringLiteral("stylehover"),
                 QStringLiteral(" background-color:rgba(255, 255, 255, 0.15); box-shadow: 0px "
                                "0px 9px 8px rgba(255, 255, 255, 0.15); "));
        b.insert(QStringLiteral("styleactive"),
                 QStringLiteral(" background-color:rgba(255, 255, 255, 0.25); box-shadow: 0px "
                                "0px 9px 8px rgba(255, 255, 255, 0.25); "));
        break;
    case 1:
        b.insert(QStringLiteral("skin"),
                 QStringLiteral("shadow(3,2,2,rgba(0,0,0,1));copy(defaultSkin,128,192,64,64,0,0,"
                                "24,24);shadow(3,2,2,rgba(0,0,0,1));copy(defaultSkin,128,192,64,"
                                "64,0,0,24,24)"));
        b.insert(QStringLiteral("skinactive"),
                 QStringLiteral("shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,128,192,64,64,1,1,"
                                "24,24)"));
        b.insert(QStringLiteral("style"), fadeOpacity);
        break;
    case 4:
        b.insert(QStringLiteral("skin"),
                 QStringLiteral("shadow(3,0,0,rgba(0,0,0,1));comp(1);copy(defaultSkin,128,192,64,"
                                "64,0,4,24,24)"));
        b.insert(QStringLiteral("skinactive"),
                 QStringLiteral("shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,128,192,64,64,0,4,"
                                "24,24)"));
        b.insert(QStringLiteral("style"),
                 QStringLiteral(" border-radius: 50%; border: white solid 2px; box-shadow: 0px "
                                "0px 1px 1px rgba(0,0,0,1), inset 0px 0px 1px 1px rgba(0,0,0,1); "
                                "background-color: rgba(255,255,255,0.0); transition: "
                                "background-color 100ms; transition: opacity 0.75s;"));
        b.insert(QStringLiteral("stylehover"),
                 QStringLiteral(" background-color: rgba(255,255,255,0.33);box-shadow: 0px 0px "
                                "1px 1px rgba(0,0,0,1), inset 0px 0px 1px 1px rgba(0,0,0,1); "
                                "transition: opacity 0.75s;"));
        b.insert(QStringLiteral("styleactive"),
                 QStringLiteral(" background-color: rgba(255,255,255,0.66);box-shadow: 0px 0px "
                                "1px 1px rgba(0,0,0,1), inset 0px 0px 1px 1px rgba(0,0,0,1); "
                                "transition: opacity 0.75s;"));
        break;
    default: // 2, 3, 5, 6, 7
        b.insert(QStringLiteral("skin"),
                 QStringLiteral("shadow(3,0,0,rgba(0,0,0,1));comp(1);copy(defaultSkin,128,192,64,"
                                "64,0,0,24,24)"));
        // The glow area is the 24 pixel button widened by 4 on each side, 24 + 2 * 4 = 32. The
        // icon is drawn at 4,4 to make up for the -4 origin, and comp(1) restores full strength
        // after the fainter glow.
        b.insert(QStringLiteral("skinhover"),
                 QStringLiteral("dim(-4px,-4px,32px,32px,32,32);comp(0.35);copy(defaultSkin,0,128,"
                                "64,64,0,0,30,30);shadow(3,0,0,rgba(0,0,0,1));comp(1);copy("
                                "defaultSkin,128,192,64,64,4,4,24,24)"));
        b.insert(QStringLiteral("skinactive"),
                 QStringLiteral("dim(-4px,-4px,32px,32px,32,32);comp(0.6);copy(defaultSkin,0,128,"
                                "64,64,0,0,30,30);shadow(3,0,0,rgba(0,0,0,1));comp(1);copy("
                                "defaultSkin,128,192,64,64,4,4,24,24)"));
        b.insert(QStringLiteral("style"), fadeOpacity);
        break;
    }

    QString init;
    // The visibility is the reverse of the toolbar's. In design 0 allowClick is also the reverse
    // of the one set in hideTBButton, so exactly one of the two buttons accepts the first click.
    if (design == 0)
        init = shown ? QStringLiteral("function(){ this.setVisible(false); this.allowClick = false; }")
                     : QStringLiteral("function(){ this.setVisible(true); this.allowClick = true; }");
    else
        init = shown ? QStringLiteral("function(){ this.setVisible(false);}")
                     : QStringLiteral("function(){ this.setVisible(true); this.style = 'opacity: "
                                      "1.0;'; this.updateStyles();}");
    b.insert(QStringLiteral("oninit"), init);
    // There is no map argument, since showing the toolbar does not reopen a map.
    b.insert(QStringLiteral("onclick"), showScript(design, Settings::aconfig.AddGallery));
    buttons.append(b);
}

} // namespace cbl
