#pragma once
// Output names of the hotspot images of one export. Two sources never share a name, and no
// image takes the name of one of the export's own files.
#include <QMap>
#include <QString>
#include <QStringList>

namespace cbl {

class HotspotImageNames {
public:
    // The export's own file names (without folder); compared regardless of letter case.
    explicit HotspotImageNames(const QStringList& reserved = {});
    // The file name under which source goes into the output folder: wanted, or wanted with
    // "_2", "_3", ... before its extension when that is taken by another file.
    QString claim(const QString& source, const QString& wanted);

private:
    QMap<QString, QString> taken_; // lower-case name -> source ("" for the export's files)
};

// png, jpg, jpeg, gif, webp, svg in any letter case: the only files copied for publishing.
bool isPublishableImage(const QString& fileName);
// mp3, ogg, oga, wav, m4a, aac, opus, flac, webm in any letter case.
bool isPublishableSound(const QString& fileName);

// The names every export may write besides its page, parameter, controls and gallery files:
// the viewer script and the map markers.
QStringList exportFixedFileNames();

} // namespace cbl
