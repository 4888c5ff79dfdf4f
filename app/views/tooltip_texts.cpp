/*
 * Chooses the translated headline, info text and remark that fit the current state of a project,
 * and says whether mouse hints apply. The four functions at the end share no stored state: each
 * takes a fresh snapshot of the project through situationOf and passes it to helpers or tests it
 * directly. Those helpers choose by kind of document first, then by stitch stage, and for
 * multi-row documents also by view page and edit mode. The stage falls into three bands: up to 1
 * is importing, 2 to 11 is editing, 12 and above is finished.
 */
#include "app/views/tooltip_texts.h"

#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/singlerow/panorama_editor_helper.h"

#include <QObject>

namespace cbl {

namespace {

// Selects the family of texts. none stands for a missing project or document and leads to empty
// texts.
enum class Kind { none, multiRow, document, singleRow };

// What the texts depend on, read once from the project.
struct Situation {
    Kind kind = Kind::none;
    // The band limits 1, 11 and 12 are repeated as literals in the functions below, so moving a
    // limit means changing it in all of them.
    int stage = 0; // stitch state
    // 0 is the thumbnail overview, 1 the 3D view, 2 the 2D view. It is only consulted once the
    // kind is known to be multiRow.
    int page = 0;  // view page of a multi-row window
    // Modes with texts of their own are 3 (image alignment), 4 (brightness), 7 (horizon) and 8
    // (graphics). Other values take the default branches.
    int mode = 0;  // edit mode
    // Changes the wording of the single-row headlines and suppresses the remark for every kind.
    bool imported = false;

    bool editing() const { return stage >= 2 && stage <= 11; }
};

// Accepts a null project, a project without a document and one without an editor. The result holds
// plain values only, so the text helpers need no pointer checks.
Situation situationOf(const PanoramaProject* project)
{
    Situation s;
    if (!project || !project->document)
        return s;
    PanoramaBase* doc = project->document;
    // The class is tested before panoramaType, so a multi-row document counts as multiRow whatever
    // its type value is. Only the remaining documents are split by type 1.
    if (dynamic_cast<const PanoramaMultiRow*>(doc))
        s.kind = Kind::multiRow;
    else
        s.kind = doc->panoramaType == 1 ? Kind::document : Kind::singleRow;
    s.stage = project->status.stitchState;
    s.page = project->status.mainView;
    // Without an editor the mode becomes 0, which selects the general texts.
    s.mode = project->editor ? int(project->editor->mode) : 0;
    s.imported = doc->importedPano();
    return s;
}

// The German literal is also the lookup key for translations; adjacent pieces are joined into one
// key, so changing even a space detaches existing translations. The lookup happens on each call,
// so a newly installed translator takes effect the next time a text is requested.
QString importText()
{
    return QObject::tr("Mit 'Importieren...' können die Einzelbilder für das Panorama geladen werden.\n\n"
                       "Die Bilder können in beliebiger Reihenfolge und Lage vorliegen.\n\n"
                       "Fahren Sie dann mit dem Einstellen der 'Vorgaben' oder 'Ausrichten' zum Panorama fort.");
}

QString finishedText()
{
    return QObject::tr("Das Panorama kann nun mit 'Speichern' in verschiedenen Formaten ausgegeben oder ausgedruckt "
                       "werden.\n\nSie können das Panoramabild noch mit 'Optimieren' und 'Skalieren' nachbearbeiten "
                       "oder es mittels 'Hotspots' zum Teil einer virtuellen Tour machen.\n\nEbenso können Sie mit "
                       "'Bearbeiten' oder 'Berechnen/Zuschneiden' nochmal zurückgehen und Korrekturen am Panorama "
                       "vornehmen");
}

// The mode is examined before the upper stage limit, so it takes precedence over the finished
// headline: stage 12 with mode 7 gives the horizon headline, stage 12 with mode 0 the output one.
// At stage 0 or 1 the mode has no influence.
QString multiRowHeadline(const Situation& s)
{
    if (s.stage <= 1)
        return QObject::tr("Mehrreihiges Panorama - Einzelbilder importieren");
    switch (s.mode) {
    case 3: return QObject::tr("Mehrreihiges Panorama - Bildausrichtung bearbeiten");
    case 4: return QObject::tr("Mehrreihiges Panorama - Helligkeitskorrektur ändern");
    case 7: return QObject::tr("Mehrreihiges Panorama - Horizont begradigen");
    case 8: return QObject::tr("Mehrreihiges Panorama - Grafiken einfügen");
    default: break;
    }
    if (s.stage <= 11)
        return QObject::tr("Mehrreihiges Panorama - Bearbeiten und fertigstellen");
    return QObject::tr("Mehrreihiges Panorama - Nachbearbeiten und ausgeben");
}

QString documentHeadline(const Situation& s)
{
    if (s.stage <= 1)
        return QObject::tr("Dokument zusammenfügen - Einzelbilder importieren");
    if (s.stage <= 11)
        return QObject::tr("Dokument zusammenfügen - Bearbeiten und fertigstellen");
    return QObject::tr("Dokument zusammenfügen - Nachbearbeiten und ausgeben");
}

QString singleRowHeadline(const Situation& s)
{
    if (s.stage <= 1)
        return QObject::tr("Einreihiges Panorama - Einzelbilder importieren");
    if (s.stage <= 11)
        return s.imported ? QObject::tr("Panorama bearbeiten und fertigstellen")
                          : QObject::tr("Einreihiges Panorama - Bearbeiten und fertigstellen");
    return s.imported ? QObject::tr("Panorama nachbearbeiten und ausgeben")
                      : QObject::tr("Einreihiges Panorama - Nachbearbeiten und ausgeben");
}

// Mode 7 has no case here and gets the general camera text, whereas view2DText describes dragging
// the panorama for it.
QString view3DText(int mode)
{
    switch (mode) {
    case 3:
        return QObject::tr("Steuerung der 3D-Ansicht:\n\n-(A) Linke Maustaste:\nBild greifen und verschieben oder an "
                           "der Ecke eines Bildes greifen und drehen\n-(B) Rechte Maustaste: Kamera bewegen\n- "
                           "Mausrad: einzoomen/auszoomen");
    case 4:
        return QObject::tr("Steuerung der 3D-Ansicht:\n\n-(A) Linke Maustaste: Einzelbild auswählen\n-(B) Rechte "
                           "Maustaste: Kamera bewegen\n- Mausrad: einzoomen/auszoomen");
    case 8:
        return QObject::tr("Steuerung der 3D-Ansicht:\n\n-(A) Linke Maustaste:\nGrafik greifen und verschieben, an "
                           "einer Ecke greifen und drehen oder an einer Kante greifen und die Größe ändern\n-(B) "
                           "Rechte Maustaste: Kamera bewegen\n- Mausrad: einzoomen/auszoomen");
    default:
        return QObject::tr("Steuerung der 3D-Ansicht:\n\n-(A) Linke Maustaste: Kamera bewegen\n-(B) Rechte "
                           "Maustaste: Kamera bewegen\n- Mausrad: einzoomen/auszoomen\n\nDie Darstellung zeigt eine "
                           "Vorschau des Panoramas.\n\nSie können Korrekturen am Panorama mit den Funktionen unter "
                           "'Bearbeiten' vornehmen oder das Panorama mittels 'Berechnen/Zuschneiden' fertigstellen.");
    }
}

QString view2DText(int mode)
{
    switch (mode) {
    case 3:
        return QObject::tr("Steuerung der 2D-Ansicht:\n\n-(A) Linke Maustaste:\nBild greifen und verschieben oder an "
                           "der Ecke eines Bildes greifen und drehen\n-(B) Rechte Maustaste: Ansicht scrollen");
    case 4:
        return QObject::tr("Steuerung der 2D-Ansicht:\n\n-(A) Linke Maustaste: Einzelbild auswählen\n-(B) Rechte "
                           "Maustaste: Ansicht scrollen");
    case 7:
        return QObject::tr("Steuerung der 2D-Ansicht:\n\n-(A) Linke Maustaste: Panorama greifen und verschieben oder "
                           "drehen\n-(B) Rechte Maustaste: Ansicht scrollen");
    case 8:
        return QObject::tr("Steuerung der 2D-Ansicht:\n\n-(A) Linke Maustaste:\nGrafik greifen und verschieben, an "
                           "einer Ecke greifen und drehen oder an einer Kante greifen und die Größe ändern\n-(B) "
                           "Rechte Maustaste: Ansicht scrollen");
    default:
        return QObject::tr("Steuerung der 2D-Ansicht:\n\n-(A) Linke Maustaste: Ansicht scrollen\n-(B) Rechte "
                           "Maustaste: Ansicht scrollen\n\nDie Darstellung zeigt eine Vorschau des Panoramas.\n\nSie "
                           "können Korrekturen am Panorama mit den Funktionen unter 'Bearbeiten' vornehmen oder das "
                           "Panorama mittels 'Berechnen/Zuschneiden' fertigstellen.");
    }
}

// Both outer stage bands are settled first, so page and mode count only from 2 to 11. For example,
// stage 5, page 2, mode 4 ends in view2DText(4), the text about selecting an image; stage 12 with
// the same page and mode gives finishedText.
QString multiRowInfo(const Situation& s)
{
    if (s.stage <= 1)
        return importText();
    if (s.stage >= 12)
        return finishedText();
    switch (s.page) {
    case 0:
        return QObject::tr("Übersicht über die Einzelbilder.\n\nSie können Korrekturen am Panorama mit den Funktionen "
                           "unter 'Bearbeiten' vornehmen oder das Panorama mittels 'Berechnen/Zuschneiden' "
                           "fertigstellen.");
    case 1: return view3DText(s.mode);
    case 2: return view2DText(s.mode);
    // An unknown page yields an empty text.
    default: return QString();
    }
}

// Page and mode play no part for this kind; the stage alone decides.
QString documentInfo(const Situation& s)
{
    if (s.stage <= 1)
        return QObject::tr("Mit 'Importieren...' können die Teilbilder des Dokuments geladen werden.\n\nOrdnen Sie die "
                           "Bilder dann zunächst in der korrekten Reihenfolge an und drehen Sie die Bilder ggf. in die "
                           "passende Lage.\n\nFahren Sie dann mit dem 'Ausrichten' der Bilder fort.");
    if (s.stage <= 11)
        return QObject::tr("Die Darstellung zeigt nun eine Vorschau des Dokuments.\n\nSie können Korrekturen mit den "
                           "Funktionen unter 'Bearbeiten' vornehmen oder das Zusammenfügen mittels "
                           "'Berechnen/Zuschneiden' abschließen.");
    return finishedText();
}

QString singleRowInfo(const Situation& s)
{
    if (s.stage <= 1)
        return QObject::tr("Mit 'Importieren...' können die Einzelbilder für das Panorama geladen werden.\n\nOrdnen Sie "
                           "die Bilder dann zunächst in der korrekten Reihenfolge an und drehen Sie die Bilder ggf. in "
                           "die passende Lage.\n\nFahren Sie dann mit dem Einstellen der 'Vorgaben' oder 'Ausrichten' "
                           "zum Panorama fort.");
    if (s.stage <= 11)
        return QObject::tr("Die Darstellung zeigt nun eine Vorschau des Panoramas.\n\nSie können Korrekturen am "
                           "Panorama mit den Funktionen unter 'Bearbeiten' vornehmen oder das Panorama mittels "
                           "'Berechnen/Zuschneiden' fertigstellen.");
    return finishedText();
}

} // namespace

QString helpHeadline(const PanoramaProject* project)
{
    const Situation s = situationOf(project);
    switch (s.kind) {
    case Kind::multiRow: return multiRowHeadline(s);
    case Kind::document: return documentHeadline(s);
    case Kind::singleRow: return singleRowHeadline(s);
    case Kind::none: break;
    }
    return QString();
}

QString helpInfoText(const PanoramaProject* project)
{
    const Situation s = situationOf(project);
    switch (s.kind) {
    case Kind::multiRow: return multiRowInfo(s);
    case Kind::document: return documentInfo(s);
    case Kind::singleRow: return singleRowInfo(s);
    case Kind::none: break;
    }
    return QString();
}

QString helpRemark(const PanoramaProject* project)
{
    const Situation s = situationOf(project);
    // The remark concerns the preview shown while editing, so it is dropped while importing, after
    // finishing and for imported panoramas.
    if (s.kind == Kind::none || !s.editing() || s.imported)
        return QString();
    if (s.kind == Kind::multiRow) {
        // In these four modes, and on the overview page, a multi-row document gets no remark.
        // Stage 5, page 1, mode 0 does get it; switching to mode 3 removes it.
        const bool ownPanel = s.mode == 3 || s.mode == 4 || s.mode == 7 || s.mode == 8;
        if (ownPanel || s.page == 0)
            return QString();
        return QObject::tr("Die Darstellung zeigt die ausgerichteten Bilder in reduzierter Auflösung, noch nicht die "
                           "endgültige Qualität des Panoramas. Diese wird erst mit 'Berechnen/Zuschneiden' erreicht.");
    }
    return QObject::tr("Die Darstellung zeigt eine verkleinerte Vorschau und noch nicht die endgültige Qualität des "
                       "Panoramas. Diese wird erst mit 'Berechnen/Zuschneiden' erreicht.");
}

// Matches the conditions under which multiRowInfo goes on to the 3D and 2D texts describing the
// mouse buttons, so the two must be changed together.
bool helpShowsMouse(const PanoramaProject* project)
{
    const Situation s = situationOf(project);
    return s.kind == Kind::multiRow && s.editing() && s.page != 0;
}

} // namespace cbl
