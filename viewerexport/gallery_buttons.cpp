/*
 * Builds the JSON of the gallery's previous, next and thumbnail buttons. A shared helper writes
 * position, scripts and the hidden start state, then writeButtonFaces adds the faces for the
 * chosen design. The buttons appear at run time through their init scripts, once the viewer
 * reports a gallery of more than one entry.
 */
#include "viewerexport/json_parameters.h"
#include "viewerexport/toolbar_faces.h"

namespace cbl {

namespace {

const char* const kShowForTour =
    "function(){ var g = this.viewer.gallery(); if ((!!g) && g.length>1){ this.setVisible(true); } }";

void galleryButtonKeys(QJsonObject& b, const char* id, const char* align, int index,
                       int priority, const char* click, const char* init)
{
    b.insert(QStringLiteral("id"), QLatin1String(id));
    b.insert(QStringLiteral("align"), QLatin1String(align));
    b.insert(QStringLiteral("xoff"), 8);
    b.insert(QStringLiteral("yoff"), 0);
    b.insert(QStringLiteral("index"), index);
    b.insert(QStringLiteral("priority"), priority);
    b.insert(QStringLiteral("onclick"), QLatin1String(click));
    b.insert(QStringLiteral("oninit"), QLatin1String(init));
    // Has to start hidden, because the init script can show a button but has no branch that hides
    // it for a single panorama.
    b.insert(QStringLiteral("visible"), false);
}

FaceVariation galleryFaces()
{
    FaceVariation v;
    v.doubledRing = true;
    return v;
}

} // namespace

void JsonParameters::galleryNavButton(QJsonObject& b, int design, bool next, int index)
{
    if (next)
        galleryButtonKeys(b, "navRightButton", "right", index, 2,
                          "function(){ var g = this.viewer.gallery(); if (!!g){ g.set(g.next());}}",
                          kShowForTour);
    else
        galleryButtonKeys(b, "navLeftButton", "left", index, 2,
                          "function(){ var g = this.viewer.gallery(); if (!!g){ g.set(g.previous());}}",
                          kShowForTour);
    writeButtonFaces(b, design, next ? 128 : 192, 384, galleryFaces());
}

void JsonParameters::thumbGalleryButton(QJsonObject& b, int design)
{
    // The action name must match the toggleGallery action that addGalleryElement appends; without
    // it a click finds nothing to run.
    galleryButtonKeys(b, "gallerybutton", "left", 4, 3,
                      "function(){ this.viewer.action('toggleGallery'); }",
                      "function(){var g = this.viewer.gallery(); if ((!!g) && g.length>1){ this.setVisible(true);}}");
    writeButtonFaces(b, design, 128, 320, galleryFaces());
}

} // namespace cbl
