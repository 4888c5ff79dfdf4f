/*
 * Writes the map element of an exported viewer into a JSON object, from Settings::aconfig and the
 * toolbar design. Look and behaviour are CSS and JavaScript kept here as text; the viewer page
 * runs them, not this program. Two marker images are exported under the names the element refers
 * to. The element's handlers call actions by name, and those actions are appended to the actions
 * array at the end.
 */
#include "viewerexport/json_parameters.h"
#include "viewerexport/viewer_designs.h"
#include "viewerexport/viewer_settings.h"

#include <iterator>
#include <string>

namespace cbl {

namespace {

// Shorter keys are never valid; the dialog warns about them.
constexpr size_t kMinimumApiKeyLength = 10;

// Indexed by design. The last entry also serves unknown designs, so the list has to be filled up
// to kToolbarDesigns; a missing entry would be a null pointer.
const char* const kContentStyles[kToolbarDesigns] = {
    "position: absolute; left: 4px; right: 4px; bottom: 4px; top: 4px; display: inline; overflow: hidden; box-shadow: rgb(0, 0, 0) 1px 1px 3px 1.7px;",
    "position: absolute; left: 4px; right: 4px; bottom: 4px; top: 4px; display: inline; overflow: hidden; border-radius: 3px; box-shadow: rgb(0, 0, 0) 1px 1px 3px 1.7px;",
    "position: absolute; left: 8px; right: 8px; bottom: 8px; top: 8px; display: inline; overflow: hidden; border-radius: 3px; box-shadow: rgba(0, 0, 0, 0.4) 1px 1px 3px 2px;",
    "position: absolute; left: 4px; right: 4px; bottom: 4px; top: 4px; display: inline; overflow: hidden; border-radius: 2px; box-shadow: rgba(0, 0, 0, 1) 0px 0px 1px 1px;",
    "position: absolute; left: 8px; right: 8px; bottom: 8px; top: 8px; display: inline; overflow: hidden; border-radius: 3px; box-shadow: rgba(0, 0, 0, 0.4) 2px 2px 3px 2px;",
    "position: absolute; left: 8px; right: 8px; bottom: 8px; top: 8px; display: inline; overflow: hidden; box-shadow: rgba(0, 0, 0, 0.4) 2px 2px 2px 0.5px;",
    "position: absolute; left: 8px; right: 8px; bottom: 8px; top: 8px; display: inline; overflow: hidden; border-radius: 2px;",
    "position: absolute; left: 4px; right: 4px; bottom: 4px; top: 4px; display: inline; overflow: hidden;",
};

// MapType is the index, so reordering the list changes the meaning of the setting.
const char* const kMapTypes[] = {"hybrid", "satellite", "roadmap", "osm"};

// The gradients are made on the first call and kept on the object, so later calls reuse them.
const char* const kRadarContext =
    "function(c){ c.lineWidth = 1; if (!this.fillStyle){ var w = c.canvas.width/2; this.fillStyle=c.createRadialGradient(w,w,0,w,w,w); this.fillStyle.addColorStop(0,'rgba(255,255,255,0.5)');this.fillStyle.addColorStop(1,'rgba(255,255,255,0.1)');} c.fillStyle = this.fillStyle; if (!this.strokeStyle){ var w = c.canvas.width/2; this.strokeStyle=c.createRadialGradient(w,w,0,w,w,w); this.strokeStyle.addColorStop(0,'#ccc');this.strokeStyle.addColorStop(1,'rgba(192,192,192,0.7)');} c.strokeStyle = this.strokeStyle;  }";
// Opens or closes the map by animating its height; collapsing blocks a second start until the
// animation has ended. The open height is 60 % of the viewer, at least 96 and at most the viewer's
// height less 96: 500 gives 300, while 140 gives 44, since the upper limit is applied last.
const char* const kToggleMap =
    "function(a){ var d = this.viewer.get('map'); if (d&&!d.collapsing){ d.collapsing = !0;  if (!d.visible){   d.viewer.action('hideGallery'); d.setVisible(true); d.style = 'opacity: 1.0;'; d.updateStyles();   var o = d.viewer.get('thumbnailGallery');   if (!!o&&o.align == d.align){ d.height = o.height; d.updateSize(); }   var dh = Math.min(Math.max(this.viewer.height()*0.6, 96), this.viewer.height() - 96);   d.tween({ 'time': 0.3, 'transition' : 'easeInOutSine', 'height' : dh, 'onUpdate' : function(a){ a.updateSize(); }, 'onComplete' : function(a){ a.collapsing = !1; a.height = dh; a.updateSize(); a.center(); } }); } else { d.style = 'opacity: 0.0;'; d.updateStyles(); d.tween({ 'time': 0.3, 'transition' : 'easeInOutSine', 'height' : 0, 'onUpdate' : function(a){ a.updateSize(); }, 'onComplete' : function(a){ a.collapsing = !1; a.height = 0; a.updateSize(); a.setVisible(false); } }); }}}";
// Closes an open map and ignores the call while the map is hidden or moving; delay is handed to
// the animation.
const char* const kHideMap =
    "function(delay){ var d=this.viewer.get('map'); if (d&&d.visible&&!d.collapsing){  d.collapsing = !0; d.updateStyles();  d.tween({'time': 0.5, 'delay': delay, 'transition': 'easeInOutSine', 'height': 0, 'onUpdate': function(a){ a.updateSize();  },'onComplete': function(a){ a.collapsing = !1; a.height = 0; a.updateSize(); a.setVisible(false); }});}}";
// Sets at once the height that toggleMap would animate to.
const char* const kResizeMap =
    "function(){ var map = this.get('map'); if (map && map.visible){  var h = Math.min(Math.max(this.viewer.height()*0.6, 96),this.viewer.height()-96);  map.height = h; map.updateSize();}}";

// Has the program copy one of its marker images into the output folder; a failed copy leaves
// the element naming a missing file, which the viewer survives.
void exportMarker(_VXAQTVRRecord* record, const wchar_t* outputFolder, const wchar_t* source,
                  const wchar_t* fileName)
{
    if (!record || !record->exportResourceHotspot)
        return;
    // The parts are simply joined: outputFolder has to end in a separator, and null gives the bare
    // file name.
    const std::wstring target = std::wstring(outputFolder ? outputFolder : L"") + fileName;
    record->exportResourceHotspot(source, target.c_str());
}

} // namespace

void JsonParameters::addMapElement(QJsonObject& element, QJsonArray& actions, int design,
                                   _VXAQTVRRecord* record, const wchar_t* outputFolder)
{
    const _ViewerSettings& s = Settings::aconfig;
    // MainDlg::save stores keys from the same length on. With a shorter key neither the element
    // nor the actions are touched, and no marker is exported.
    if (s.GmAPIKey.size() < kMinimumApiKeyLength)
        return;
    element.insert(QStringLiteral("align"),
                   s.MapPosition == 0 ? QStringLiteral("lefttop") : QStringLiteral("leftbottom"));
    // A browser key is public by nature; it goes into the export and nowhere else.
    element.insert(QStringLiteral("apikey"), QString::fromStdWString(s.GmAPIKey));
    element.insert(QStringLiteral("id"), QStringLiteral("map"));
    element.insert(QStringLiteral("zoom"), s.MapZoom);
    element.insert(QStringLiteral("type"), QStringLiteral("gmap"));
    // A hidden map starts transparent and, below, with height 0, which is the state toggleMap
    // opens from.
    element.insert(QStringLiteral("style"),
                   s.MapVisible ? QStringLiteral("opacity: 1; transition: opacity 0.5s")
                                : QStringLiteral("opacity: 0; transition: opacity 0.5s"));
    element.insert(QStringLiteral("visible"), s.MapVisible);
    // A visible map is given no height here; oninit has resizeMap compute it from the viewer.
    if (s.MapVisible)
        element.insert(QStringLiteral("oninit"),
                       QStringLiteral("function(){ if (this.visible){ this.style = 'opacity: 1.0;'; this.updateStyles(); this.viewer.action('resizeMap'); } }"));
    else
        element.insert(QStringLiteral("height"), QStringLiteral("0px"));
    // 1 gives "satellite"; a value outside the list leaves the member out.
    if (s.MapType >= 0 && s.MapType < int(std::size(kMapTypes)))
        element.insert(QStringLiteral("gmapstype"), QLatin1String(kMapTypes[s.MapType]));
    element.insert(QStringLiteral("zoomcontrols"), s.MapZoomControls);
    element.insert(QStringLiteral("typecontrols"), s.MapTypeControls);
    // -1 or a design past the end takes the last style.
    const bool known = design >= 0 && design < kToolbarDesigns;
    element.insert(QStringLiteral("contentstyle"),
                   QLatin1String(kContentStyles[known ? design : kToolbarDesigns - 1]));
    if (s.MapHideOnMarker)
        element.insert(QStringLiteral("onmarkerclick"),
                       QStringLiteral("function(){ this.viewer.action('hideMap',0.3); }"));
    exportMarker(record, outputFolder, L":/marker/BMPS/hotspots/marker/marker_redorange.png",
                 L"vxp_marker_redorange.png");
    // JavaScript source in a string; the url has to match the file name exported above. Anchor 15
    // is half the width of 30, and 42 lies 6 above the lower edge of 48.
    element.insert(QStringLiteral("gmarker"),
                   QStringLiteral("{ url: 'vxp_marker_redorange.png', scaledSize: new google.maps.Size(30,48), anchor: new google.maps.Point(15, 42) }"));
    exportMarker(record, outputFolder, L":/marker/BMPS/hotspots/marker/marker_lima.png",
                 L"vxp_marker_lima.png");
    element.insert(QStringLiteral("gmarkeractive"),
                   QStringLiteral("{ url: 'vxp_marker_lima.png', scaledSize: new google.maps.Size(30,48), anchor: new google.maps.Point(15, 42) }"));
    // addLocation looks at the same setting when it asks for the heading.
    if (s.MapRadar) {
        QJsonObject radar;
        radar.insert(QStringLiteral("radarcontext"), QLatin1String(kRadarContext));
        radar.insert(QStringLiteral("radius"), 0.99);
        radar.insert(QStringLiteral("width"), 256);
        element.insert(QStringLiteral("radar"), radar);
    }
    // Appended for hidden and visible maps alike: oninit calls resizeMap and onmarkerclick calls
    // hideMap by these names.
    actions.append(actionObject(QStringLiteral("toggleMap"), QLatin1String(kToggleMap)));
    actions.append(actionObject(QStringLiteral("hideMap"), QLatin1String(kHideMap)));
    actions.append(actionObject(QStringLiteral("resizeMap"), QLatin1String(kResizeMap)));
}

} // namespace cbl
