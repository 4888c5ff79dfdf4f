#pragma once
// The tour gallery: one entry for the scene being exported and one for every other viewer
// export whose parameter file lies in the same folder.
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace cbl {

class JsonGallery {
public:
    // Candidates larger than this are not read (a parameter file is a few kilobytes).
    static constexpr qint64 kMaxParameterFileSize = 64ll * 1024 * 1024;

    // Own entry first, then the folder's other accepted parameter files in listing order.
    // outputFolder ends with a separator; the current folder is left as it is.
    static void createGalleryJSON(QJsonArray& gallery, const wchar_t* ownParameterFile,
                                  const wchar_t* outputFolder, const wchar_t* ownText,
                                  QJsonObject& ownLocation);
    static void addGalleryEntry(QJsonArray& gallery, QString href, QString text,
                                QJsonObject& location);
    // Bare names of the regular, visible, non-link *.json, *.jsonp, *.js files (any case).
    static void findJsonFiles(QString folder, QStringList& names);
    // Appends the entry of fileName (a full path) when it is a viewer parameter file of
    // version 4 or later; href is its bare name.
    static void parseJSON(QJsonArray& gallery, QString fileName);
    static QJsonObject getLocationJson(QJsonObject& source);
    static QString parseShortDescription(QJsonObject& source);
};

} // namespace cbl
