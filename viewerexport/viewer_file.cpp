/*
 * Wraps the settings object in the script assignment the viewer loads, and writes finished bytes
 * through QSaveFile.
 */
#include "viewerexport/viewer_file.h"

#include "viewerexport/json_parameters.h"

#include <QSaveFile>
#include <QTextStream>

namespace cbl {

QByteArray viewerFileText(QJsonObject& object)
{
    QByteArray bytes;
    QTextStream out(&bytes, QIODevice::WriteOnly);
    out.setCodec("UTF-8"); // whatever the locale says
    out << "VexoraViewerParams = {\n\"vexoraViewer\": {\n";
    QStringList keys = object.keys();
    JsonParameters::jsonToTextStream(out, keys, object, false);
    out << "}\n}";
    // The stream buffers its text; without the flush the returned bytes could be incomplete.
    out.flush();
    return bytes;
}

bool writeWhole(QSaveFile& file, const QByteArray& bytes)
{
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace cbl
