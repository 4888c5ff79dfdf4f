/*
 * Tells the user why a render failed, choosing between two German source texts by the result code
 * and translating text and title in the caller's context. The texts are also listed for the other
 * context, because lupdate collects only literals it finds in the source.
 */
#include "engine/document/render_failure_message.h"

#include "engine/imaging/host/pano_interface.h"
#include "engine/imaging/host/user_feedback.h"

#include <QCoreApplication>

namespace cbl {

namespace {
// Every context a caller passes needs the texts for lupdate.
[[maybe_unused]] const char* const kContextTexts[] = {
    QT_TRANSLATE_NOOP("PanoramaSingleRow", "Nicht ausreichend temporärer Speicher auf der Festplatte verfügbar!\n"
                                           "Bitte ändern Sie das Laufwerk zum Speichern temporärer Dateien."),
    QT_TRANSLATE_NOOP("PanoramaSingleRow", "Nicht ausreichend Speicher im System verfügbar!\n"
                                           "Versuchen Sie das Panorama mit verkleinerten Ausgangsbildern neu zu erzeugen!"),
    QT_TRANSLATE_NOOP("PanoramaSingleRow", "Fehler"),
    QT_TRANSLATE_NOOP("PanoramaMultiRow", "Fehler"),
};
} // namespace

void showRenderFailure(int result, const char* translationContext)
{
    // The macro yields the plain literal; its context name matters to lupdate only, not to the
    // lookup below.
    const char* text = result == 2
        ? QT_TRANSLATE_NOOP("PanoramaMultiRow", "Nicht ausreichend temporärer Speicher auf der Festplatte verfügbar!\n"
                                                "Bitte ändern Sie das Laufwerk zum Speichern temporärer Dateien.")
        : QT_TRANSLATE_NOOP("PanoramaMultiRow", "Nicht ausreichend Speicher im System verfügbar!\n"
                                                "Versuchen Sie das Panorama mit verkleinerten Ausgangsbildern neu zu erzeugen!");
    if (panoInterface.show)
        panoInterface.show(0);
    // Where the given context has no translation, translate() returns the German source text, so
    // the box is never empty.
    showErrorBox(QCoreApplication::translate(translationContext, text),
                 QCoreApplication::translate(translationContext, "Fehler"));
}

} // namespace cbl
