#pragma once
// Builders of the viewer files: each fills a JSON object (or appends to an array) that the
// viewer script reads. They read the viewer settings directly and never fail.
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

class QTextStream;

namespace cbl {

struct _AppletContextMenu;
struct _VXAQTVRRecord;
struct ViewerProperties;
struct tVertex;
enum tToolbarPosition : int;

class JsonParameters {
public:
    // Writes the members named in keys, one per line, in the viewers' fixed text form: "image"
    // compact, the node's members indented by a tab (nested), other values indented.
    static void jsonToTextStream(QTextStream& out, QStringList& keys, QJsonObject& object,
                                 bool nested);
    // Asks the program for the panorama's geographic data; sets node "location" (also when
    // empty) and returns it.
    static QJsonObject addLocation(QJsonObject& node, bool flat);

    static void createMessageBox(QJsonObject& box, int design, QString text, QString id);
    // The style every shown message box gets; empty for a design outside 0..7.
    static QString messageBoxStyle(int design);

    static void addEvents(QJsonObject& controls, QJsonArray& actions, int design, bool addGyro,
                          bool gyroEnabled, bool littlePlanetIntro, bool addVrMode);

    static void hideTBButton(QJsonObject& button, int design);
    static void addTBButton(QJsonArray& buttons, int design);

    // The two exit buttons of VR mode, left then right, both invisible at start.
    static void addVrButtons(QJsonArray& buttons, int design);
    // Previous and next scene of a tour, at the panorama's left and right borders.
    static void addBorderNavButtons(QJsonArray& buttons, int design);
    // The compass or radar, free on the panorama or (kinds 10 and 11) inside the toolbar; a
    // compass also appends its canvas callbacks to actions.
    static void addOrientationElement(QJsonArray& target, QJsonArray& actions, int design);
    // The controls' "contextmenu"; the view entries' actions go to actions, the German captions
    // of the built-in entries to translations.
    static void addContextMenu(QJsonObject& controls, QJsonArray& actions,
                               QJsonObject& translations, _AppletContextMenu& menu,
                               bool gyroAllowed);

    // The toolbar's own buttons; the arrow and zoom builders append their objects to buttons.
    static void mapButton(QJsonObject& button, int design);
    // The text is found in the viewer's data at run time; only ShowInfoBox changes the object.
    static void infoButton(QJsonObject& button, int design, QString infoText);
    static void hotspotsButton(QJsonObject& button, int design);
    static void arrowButtons(QJsonArray& buttons, int design);
    static void zoomButtons(QJsonArray& buttons, int design);
    static void playButton(QJsonObject& button, int design);
    static void vrButton(QJsonObject& button, int design);
    // Also appends the action that swaps its enabled and disabled looks.
    static void gyroButton(QJsonObject& button, QJsonArray& actions, int design);
    static void audioButton(QJsonObject& button, int design);
    static void fullscreenButton(QJsonObject& button, int design);

    // The toolbar's previous (next false) or next scene button of a tour, at slot index.
    static void galleryNavButton(QJsonObject& button, int design, bool next, int index);
    // Opens and closes the thumbnail gallery.
    static void thumbGalleryButton(QJsonObject& button, int design);

    // The thumbnail strip; appends its open/close actions.
    static void addGalleryElement(QJsonObject& element, QJsonArray& actions, int design);
    // The map, only with an API key of 10 or more characters: has the program copy the two
    // marker images into outputFolder (ending in a separator) and appends the map's actions.
    static void addMapElement(QJsonObject& element, QJsonArray& actions, int design,
                              _VXAQTVRRecord* record, const wchar_t* outputFolder);

    // The toolbar with its buttons, gallery and map, as the controls' "buttonBox".
    static void addTBBox(QJsonObject& controls, QJsonArray& actions, int design,
                         tToolbarPosition position, QString infoText, bool flat,
                         bool vrPossible, _VXAQTVRRecord* record, const wchar_t* outputFolder);

    // Writes the controls file folder + controlsName (folder ends in '/') and returns its
    // include entry {"src": controlsName}, also when the file could not be written; written
    // tells whether it was. Limits the setting TBDesign to 0..7 for good.
    static QJsonObject addControls(const wchar_t* folder, const wchar_t* controlsName, bool flat,
                                   bool vrPossible, QJsonArray& actions,
                                   _VXAQTVRRecord* record, bool* written = nullptr);

    // Pan and tilt in degrees of a point given as fractions of the image: tilt linear in y
    // (equirectangular) or by the cylinder's tangent rule; the last value is not read.
    static void unitToDeg(const tVertex& point, bool linear, double* pan, double* tilt,
                          double extent, double minTilt, double maxTilt, double width,
                          double unused);

    // Writes the tiles (through the program), the hotspot images, the controls and gallery
    // files and last the parameter file resourceFolder + paramsName. The result is the tile
    // writer's; 0 also when any of the viewer files could not be written. The second and
    // seventh arguments are not read.
    static int createJSONandImageData(const wchar_t* imageFolder, const wchar_t* pageFolder,
                                      const wchar_t* resourceFolder, const wchar_t* tilesPrefix,
                                      const wchar_t* paramsName, const wchar_t* controlsName,
                                      const wchar_t* unused, const wchar_t* galleryName,
                                      _VXAQTVRRecord* record, ViewerProperties& props);

    // Writes the gallery file folder + galleryName listing this scene and the folder's other
    // exports (those in neighbourFolder when given), and returns its include entry
    // {"src": galleryName}, also when the file could not be written; written tells whether it was.
    static QJsonObject addGallery(const wchar_t* folder, const wchar_t* galleryName,
                                  const wchar_t* paramsName, QJsonObject& location,
                                  bool* written = nullptr, const wchar_t* neighbourFolder = nullptr);
};

} // namespace cbl
