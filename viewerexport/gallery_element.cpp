/*
 * Describes the thumbnail strip of the gallery as a JSON element and supplies the two viewer
 * actions that open and close it. The settings decide whether the strip shows at the start and at
 * which edge it sits, while the toolbar design decides thumbnail sizes and styles. The scripts and
 * the element depend on each other: the scripts find the element by its id and compute the open
 * height from its thumbnail keys.
 */
#include "viewerexport/json_parameters.h"
#include "viewerexport/viewer_designs.h"
#include "viewerexport/viewer_settings.h"

namespace cbl {

namespace {

// CSS texts of one design for a thumbnail at rest, under the mouse and selected. A null pointer in
// any of the three leaves that key out of the JSON.
struct ThumbStyles {
    const char* thumb; // null: not written
    const char* hover;
    const char* selection;
};

// Indexed by toolbar design, so the order of the rows matters. The two last rows are null
// throughout, and such designs get no style keys.
const ThumbStyles kThumbStyles[kToolbarDesigns] = {
    {"box-shadow: rgb(0, 0, 0) 1px 1px 3px 1.7px;",
     "box-shadow: rgb(0, 0, 0) 1px 1px 3px 1.7px, 0px 0px 5px 4px rgba(255,255,255,0.5);", nullptr},
    {"border-radius: 3px; box-shadow: rgb(0, 0, 0) 1px 1px 3px 1.7px;",
     "border-radius: 3px; box-shadow: rgba(0, 0, 0, 0.8) 1px 1px 3px 1.2px;",
     "border-radius: 3px;"},
    {"border-radius: 3px; box-shadow: rgba(0, 0, 0, 0.4) 1px 1px 3px 2px;",
     "border-radius: 3px; box-shadow: rgba(0, 0, 0, 0.3) 1px 1px 3px 1.2px;",
     "border-radius: 3px;"},
    {"border-radius: 2px; box-shadow: rgba(0, 0, 0, 1) 0px 0px 1px 1px;",
     "border-radius: 2px; box-shadow: rgba(0, 0, 0, 1) 0px 0px 1px 1px;",
     "border-radius: 2px; box-shadow: rgba(0, 0, 0, 0.8) 0px 0px 1px 1px;"},
    {"border-radius: 3px; box-shadow: rgba(0, 0, 0, 0.4) 2px 2px 3px 2px;",
     "border-radius: 3px; box-shadow: rgba(0, 0, 0, 0.4) 2px 2px 4px 1px;",
     "border-radius: 3px; box-shadow: rgba(0, 0, 0, 0.4) 0px 0px 1px 1px;"},
    {"box-shadow: rgba(0, 0, 0, 0.4) 2px 2px 2px 0.5px;", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

void insertIfSet(QJsonObject& o, const char* key, const char* text)
{
    if (text)
        o.insert(QLatin1String(key), QLatin1String(text));
}

// The collapsing flag blocks a second click during the 0.3 second tween. Opening first hides the
// map; if the map sits at the same edge, the strip starts from the map's height, so one seems to
// turn into the other. The strip is made visible before it grows, and hidden only after it has
// shrunk to 0.
const char* const kToggleGallery =
    "function(a){ var d=this.viewer.get('thumbnailGallery');if (d&&!d.collapsing){d.collapsing = !0;if (!d.visible){ d.viewer.action('hideMap'); var th = (d.thumbnailHeight+2*d.thumbnailPadding); d.setVisible(true); d.style = 'opacity: 1.0;'; d.updateStyles(); var o = d.viewer.get('map'); if (!!o&&o.align==d.align){ d.height = o.height; d.updateSize(); } d.tween({'time': 0.3, 'transition': 'easeInOutSine', 'height': th, 'onUpdate': function(a){ a.updateSize(); },'onComplete': function(a){ a.collapsing = !1; a.height = th; a.updateSize(); } });} else { d.style = 'opacity: 0.0;'; d.updateStyles(); d.tween({'time': 0.3, 'transition': 'easeInOutSine', 'height': 0, 'onUpdate': function(a){ a.updateSize(); },'onComplete': function(a){ a.collapsing = !1; a.height = 0; a.updateSize(); a.setVisible(false); } });}}}";
// The closing half of the toggle on its own. It does nothing when the strip is hidden or already
// moving, so it may be called at any time.
const char* const kHideGallery =
    "function(a){ var d=this.viewer.get('thumbnailGallery');if (d&&d.visible&&!d.collapsing){ d.collapsing = !0; d.style = 'opacity: 0.0;'; d.updateStyles(); d.tween({'time': 0.3, 'transition': 'easeInOutSine', 'height': 0, 'onUpdate': function(a){ a.updateSize();  },'onComplete': function(a){ a.collapsing = !1; a.height = 0; a.updateSize(); a.setVisible(false); }});}}";

} // namespace

void JsonParameters::addGalleryElement(QJsonObject& element, QJsonArray& actions, int design)
{
    const _ViewerSettings& s = Settings::aconfig;
    const bool shown = s.GalleryThumbnailVisible;
    element.insert(QStringLiteral("id"), QStringLiteral("thumbnailGallery"));
    element.insert(QStringLiteral("style"),
                   shown ? QStringLiteral("opacity: 1; transition: opacity 0.5s")
                         : QStringLiteral("opacity: 0; transition: opacity 0.5s"));
    // A shown strip is made visible by its init script, and only for a tour.
    element.insert(QStringLiteral("visible"), false);
    if (shown)
        element.insert(QStringLiteral("oninit"),
                       QStringLiteral("function(){ var g = this.viewer.gallery(); if ((!!g) && g.length>1){ this.setVisible(true); } }"));
    // The open height equals what the toggle script computes, thumbnailHeight + 2 *
    // thumbnailPadding: 90 + 2 * 11 = 112 for design 0 and 96 + 2 * 8 = 112 for the others. Change
    // these numbers together, or the strip changes size after its first toggle.
    element.insert(QStringLiteral("height"), shown ? QStringLiteral("112px") : QStringLiteral("0px"));
    element.insert(QStringLiteral("align"), s.GalleryPosition == 0 ? QStringLiteral("lefttop")
                                                                   : QStringLiteral("leftbottom"));
    element.insert(QStringLiteral("edgeEffect"), QStringLiteral("tilt"));
    const bool small = design == 0;
    element.insert(QStringLiteral("thumbnailHeight"), small ? 90 : 96);
    element.insert(QStringLiteral("thumbnailWidth"), small ? 90 : 96);
    element.insert(QStringLiteral("thumbnailPadding"), small ? 11 : 8);
    element.insert(QStringLiteral("contentstyle"),
                   QStringLiteral("position: absolute; left: 4px; right: 4px; bottom: 4px; color:#ffffff; font-family: Arial, Helvetica, sans-serif; font-size: 11px; text-shadow: 0px 0px 2px #000, 0px 0px 2px #000; font-weight: normal; text-align:center; display: inline; overflow: hidden;"));
    // A design outside the table still yields a complete element, just without the style keys.
    if (design >= 0 && design < kToolbarDesigns) {
        const ThumbStyles& t = kThumbStyles[design];
        insertIfSet(element, "thumbstyle", t.thumb);
        insertIfSet(element, "thumbstylehover", t.hover);
        insertIfSet(element, "selectionstyle", t.selection);
    }
    // Appended even when the strip starts hidden, since the thumbnail button needs toggleGallery
    // to open it.
    actions.append(actionObject(QStringLiteral("toggleGallery"), QLatin1String(kToggleGallery)));
    actions.append(actionObject(QStringLiteral("hideGallery"), QLatin1String(kHideGallery)));
}

} // namespace cbl
