/*
 * Builds the JSON description of the viewer's toolbar from the current settings and puts it into
 * the controls object. The limited design number selects geometry and styles, then the buttons are
 * collected in an array, each filled by its own method of JsonParameters. Gallery and map follow
 * as nested elements of the same box. Methods that need the viewer to run something add it to the
 * shared actions array as they go. Qt's JSON containers store values, so every object is filled
 * completely before it is inserted.
 */
#include "viewerexport/json_parameters.h"
#include "viewerexport/viewer_designs.h"
#include "viewerexport/viewer_settings.h"

namespace cbl {

namespace {

// Values of OrientationElement that mean a compass or radar inside the toolbar. They equal the
// item numbers of orientationBox on the settings page and must change together with them.
constexpr int kToolbarCompass = 10;
constexpr int kToolbarRadar = 11;

const char* boxAlign(tToolbarPosition position)
{
    switch (position) {
    case toolbarLeft:
        return "leftbottom";
    case toolbarRight:
        return "rightbottom";
    // Everything but left and right ends here, toolbarFullWidth included.
    default:
        return "bottom";
    }
}

// Keeps a narrow viewer from cutting the box; a full-width box needs none.
QString positionPrefix(tToolbarPosition position, int design)
{
    if (position == toolbarFullWidth)
        return QString();
    // Ends with a semicolon because the design's own style is appended directly. Being first, it
    // gives way to a max-width in that style.
    return design == 7 ? QStringLiteral("max-width: 99%;") : QStringLiteral("max-width: 100%;");
}

// Takes any callable that fills one object. The object is filled before append(), since the array
// keeps its own value and later changes to b would not reach it.
template <typename Builder>
void appendButton(QJsonArray& buttons, Builder build)
{
    QJsonObject b;
    build(b);
    buttons.append(b);
}

} // namespace

void JsonParameters::addTBBox(QJsonObject& controls, QJsonArray& actions, int design,
                              tToolbarPosition position, QString infoText, bool flat,
                              bool vrPossible, _VXAQTVRRecord* record,
                              const wchar_t* outputFolder)
{
    // Comes first, so that every table lookup and every button below works with the same limited
    // number.
    design = limitedDesign(design);
    const _ViewerSettings& s = Settings::aconfig;
    const ToolbarGeometry& g = toolbarGeometry(design);
    const bool shown = s.ShowToolbar;

    QJsonObject box;
    box.insert(QStringLiteral("id"), QStringLiteral("toolbar"));
    box.insert(QStringLiteral("width"), position == toolbarFullWidth ? QStringLiteral("100%")
                                                                     : QLatin1String(g.width));
    box.insert(QStringLiteral("height"), QLatin1String(g.height));
    box.insert(QStringLiteral("buttonwidth"), g.buttonWidth);
    box.insert(QStringLiteral("buttonheight"), g.buttonHeight);
    box.insert(QStringLiteral("spacing"), g.spacing);
    box.insert(QStringLiteral("align"), QLatin1String(boxAlign(position)));
    box.insert(QStringLiteral("yoff"), shown ? g.yoffShown : g.yoffHidden);
    box.insert(QStringLiteral("hidestyle"), QString());
    const ToolbarButtonStyles& styles = toolbarButtonStyles(design);
    box.insert(QStringLiteral("buttonstyle"), QLatin1String(styles.style));
    // A design without a hover or active style has a null pointer here, and the key is left out
    // instead of being written empty.
    if (styles.hover)
        box.insert(QStringLiteral("buttonstylehover"), QLatin1String(styles.hover));
    if (styles.active)
        box.insert(QStringLiteral("buttonstyleactive"), QLatin1String(styles.active));
    box.insert(QStringLiteral("style"),
               positionPrefix(position, design) + QLatin1String(toolbarBoxStyle(design, shown)));
    // Design 0 turns a hidden box away instead of hiding it.
    box.insert(QStringLiteral("visible"), design == 0 || shown);

    // With GalleryButtons at 1 the two navigation buttons enclose the others: one goes in first
    // with index 0, the other last with index 15. With another value the gallery still gets its
    // thumbnail button.
    const bool navInToolbar = s.AddGallery && s.GalleryButtons == 1;
    QJsonArray buttons;
    if (navInToolbar)
        appendButton(buttons, [&](QJsonObject& b) { galleryNavButton(b, design, false, 0); });
    appendButton(buttons, [&](QJsonObject& b) { hideTBButton(b, design); });
    if (s.AddGallery)
        appendButton(buttons, [&](QJsonObject& b) { thumbGalleryButton(b, design); });
    if (s.AddMap)
        appendButton(buttons, [&](QJsonObject& b) { mapButton(b, design); });
    // Other orientation elements get no toolbar button, and a flat picture has no direction to
    // show.
    if (s.AddOrientation && !flat &&
        (s.OrientationElement == kToolbarCompass || s.OrientationElement == kToolbarRadar))
        addOrientationElement(buttons, actions, design);
    appendButton(buttons, [&](QJsonObject& b) { infoButton(b, design, infoText); });
    if (s.HotspotsButton)
        appendButton(buttons, [&](QJsonObject& b) { hotspotsButton(b, design); });
    if (s.ShowArrowButtons)
        arrowButtons(buttons, design);
    if (s.ShowZoomButtons)
        zoomButtons(buttons, design);
    if (s.PlayButton)
        appendButton(buttons, [&](QJsonObject& b) { playButton(b, design); });
    // The setting alone is not enough: the settings page keeps a stored VR tick even when the
    // panorama is no full sphere.
    if (s.AddVrMode && vrPossible)
        appendButton(buttons, [&](QJsonObject& b) { vrButton(b, design); });
    // Array order is not index order: the gyro button carries index 18 and is appended before
    // audio with 17 and fullscreen with 16.
    if (s.GyroButton && s.AddGyro && !flat)
        appendButton(buttons, [&](QJsonObject& b) { gyroButton(b, actions, design); });
    if (s.AddAudioButton)
        appendButton(buttons, [&](QJsonObject& b) { audioButton(b, design); });
    if (s.ShowToolbarFullscreen)
        appendButton(buttons, [&](QJsonObject& b) { fullscreenButton(b, design); });
    if (navInToolbar)
        appendButton(buttons, [&](QJsonObject& b) { galleryNavButton(b, design, true, 15); });
    box.insert(QStringLiteral("button"), buttons);

    if (s.AddGallery) {
        QJsonObject gallery;
        addGalleryElement(gallery, actions, design);
        box.insert(QStringLiteral("galleryElement"), gallery);
    }
    if (s.AddMap) {
        QJsonObject map;
        addMapElement(map, actions, design, record, outputFolder);
        box.insert(QStringLiteral("mapElement"), map);
    }
    controls.insert(QStringLiteral("buttonBox"), QJsonArray{box});
}

} // namespace cbl
