/*
 * Writes the gallery's script file and returns the JSON entry that refers to it by name.
 */
#include "viewerexport/json_gallery.h"
#include "viewerexport/json_parameters.h"
#include "viewerexport/viewer_file.h"
#include "viewerexport/viewer_settings.h"

#include <QJsonDocument>
#include <QSaveFile>

namespace cbl {

// The entry comes back even when nothing was written; written, if given, tells the two cases
// apart. It is set to false first, so the early return reports failure too.
QJsonObject JsonParameters::addGallery(const wchar_t* folder, const wchar_t* galleryName,
                                       const wchar_t* paramsName, QJsonObject& location,
                                       bool* written, const wchar_t* neighbourFolder)
{
    const QString name = galleryName ? QString::fromWCharArray(galleryName) : QString();
    QJsonObject entry{{QStringLiteral("src"), name}};
    if (written)
        *written = false;
    // Folder and name are joined without a separator, so folder has to end in one.
    const QString dir = folder ? QString::fromWCharArray(folder) : QString();
    // Replaced only when whole, so the scan still reads the old file's neighbours unchanged.
    QSaveFile file(dir + name);
    if (name.isEmpty() || !file.open(QIODevice::WriteOnly))
        return entry;
    QJsonArray gallery;
    const std::wstring text = Settings::aconfig.ShortDescription;
    JsonGallery::createGalleryJSON(gallery, paramsName, neighbourFolder ? neighbourFolder : folder,
                                   text.c_str(), location);
    // The JSON is wrapped in an assignment to make it loadable as a script; the brace opened here
    // is closed after the document.
    QByteArray bytes("VexoraViewerParams = {\n\"vexoraViewer\":\n");
    bytes += QJsonDocument(QJsonObject{{QStringLiteral("gallery"), gallery}})
                 .toJson(QJsonDocument::Indented);
    bytes += "\n}";
    const bool ok = writeWhole(file, bytes);
    if (written)
        *written = ok;
    return entry;
}

} // namespace cbl
