#pragma once
// The text form shared by the viewer's parameter and controls files, and their safe writing.
#include <QByteArray>
#include <QJsonObject>

class QSaveFile;

namespace cbl {

// "VexoraViewerParams = {\n"vexoraViewer": {\n", the object's members in key order, "}\n}";
// UTF-8 whatever the locale.
QByteArray viewerFileText(QJsonObject& object);

// Replaces the opened file only once all of bytes are written; false leaves the old file.
bool writeWhole(QSaveFile& file, const QByteArray& bytes);

} // namespace cbl
