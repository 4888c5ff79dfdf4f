#include "engine/document/render_failure_message.h"

#include "engine/imaging/host/pano_interface.h"
#include "engine/imaging/host/user_feedback.h"

#include <QCoreApplication>

namespace cbl {

void showRenderFailure(int result, const char* translationContext)
{
    const char* text = result == 2
        ? "Nicht ausreichend temporärer Speicher auf der Festplatte verfügbar!\n"
          "Bitte ändern Sie das Laufwerk zum Speichern temporärer Dateien."
        : "Nicht ausreichend Speicher im System verfügbar!\n"
          "Versuchen Sie das Panorama mit verkleinerten Ausgangsbildern neu zu erzeugen!";
    if (panoInterface.show)
        panoInterface.show(0);
    showErrorBox(QCoreApplication::translate(translationContext, text),
                 QCoreApplication::translate(translationContext, "Fehler"));
}

} // namespace cbl
