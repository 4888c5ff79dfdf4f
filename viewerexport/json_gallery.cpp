/*
 * Builds the gallery array by scanning a folder for viewer parameter files and turning each
 * accepted one into an entry. createGalleryJSON drives the work: it adds the exported scene from
 * its arguments, lists the candidates and hands each full path to parseJSON. That method reads and
 * checks one file and appends through addGalleryEntry, so all entries have the same shape. A file
 * that fails a check is skipped silently, and no state is kept between calls.
 */
#include "viewerexport/json_gallery.h"

#include "common/path_utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

namespace cbl {

namespace {

// Null becomes an empty string, so a null folder later turns into "./" and a null text leaves
// "text" out of the entry.
QString fromWide(const wchar_t* text) { return text ? QString::fromWCharArray(text) : QString(); }

const char kPrefix[] = "VexoraViewerParams = ";

// The viewer object's version as a number; false when it has none of a usable type.
bool versionOf(const QJsonObject& viewer, double& version)
{
    const QJsonValue v = viewer.value(QStringLiteral("version"));
    if (v.isDouble()) {
        version = v.toDouble();
        return true;
    }
    // "4.1" gives 4.1, while "4.0.1" does not convert, counts as 0 and so fails the caller's
    // minimum.
    if (v.isString()) {
        bool ok = false;
        version = v.toString().toDouble(&ok); // "C" rules; no number counts as 0
        if (!ok)
            version = 0;
        return true;
    }
    return false;
}

} // namespace

void JsonGallery::createGalleryJSON(QJsonArray& gallery, const wchar_t* ownParameterFile,
                                    const wchar_t* outputFolder, const wchar_t* ownText,
                                    QJsonObject& ownLocation)
{
    const QString own = fromWide(ownParameterFile);
    addGalleryEntry(gallery, own, fromWide(ownText), ownLocation);
    QString folder = fromWide(outputFolder);
    if (folder.isEmpty())
        folder = QStringLiteral("./");
    else if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    QStringList names;
    findJsonFiles(folder, names);
    // The scene already has its entry from the arguments. The names listed are bare, so own must
    // be a bare name too for this to match.
    names.removeOne(own);
    // Full paths: the process's current folder is nobody's business here.
    for (const QString& name : names)
        parseJSON(gallery, folder + name);
}

void JsonGallery::addGalleryEntry(QJsonArray& gallery, QString href, QString text,
                                  QJsonObject& location)
{
    const QString base =
        QString::fromStdWString(changeFileType(removePath(href.toStdWString()), std::wstring()));
    QJsonObject entry;
    // For the base name "pano" this gives "pano_tiles/pano_thumb.jpg", a path relative to the
    // gallery's folder.
    entry.insert(QStringLiteral("thumbnail"), base + QStringLiteral("_tiles/") + base +
                                                  QStringLiteral("_thumb.jpg"));
    entry.insert(QStringLiteral("href"), href);
    if (!text.isEmpty())
        entry.insert(QStringLiteral("text"), text);
    if (!location.isEmpty())
        entry.insert(QStringLiteral("location"), location);
    gallery.append(entry);
}

void JsonGallery::findJsonFiles(QString folder, QStringList& names)
{
    names.clear();
    QDir dir(folder);
    dir.setNameFilters({QStringLiteral("*.json"), QStringLiteral("*.jsonp"), QStringLiteral("*.js")});
    dir.setFilter(QDir::Files | QDir::NoSymLinks);
    dir.setSorting(QDir::Unsorted);
    // Name filters of QDir ignore letter case by default (no QDir::CaseSensitive).
    names = dir.entryList();
}

void JsonGallery::parseJSON(QJsonArray& gallery, QString fileName)
{
    const QFileInfo info(fileName);
    if (info.isSymLink() || !info.isFile() || info.size() > kMaxParameterFileSize)
        return;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QByteArray text = file.readAll().trimmed();
    // A comma before the closing braces is not valid JSON and would make the whole parse fail. The
    // ending is five characters long, so size - 5 is the comma. Text mode has already turned CRLF
    // into the \n matched here.
    if (text.endsWith(",\n}\n}"))
        text.remove(text.size() - 5, 1);
    if (!text.startsWith(kPrefix))
        return;
    // sizeof counts the terminating zero, hence the - 1. Malformed JSON yields a null document,
    // whose empty object fails the check below.
    const QJsonDocument doc = QJsonDocument::fromJson(text.mid(int(sizeof kPrefix) - 1));
    const QJsonValue viewerValue = doc.object().value(QStringLiteral("vexoraViewer"));
    if (!viewerValue.isObject())
        return;
    const QJsonObject viewer = viewerValue.toObject();
    double version = 0;
    // Written as a negated comparison so that NaN is rejected as well.
    if (!versionOf(viewer, version) || !(version >= 4.0))
        return;
    QJsonObject source;
    // A scene's data lies either directly in the viewer object or under "node"; the object holding
    // "image" also supplies the location and description.
    if (viewer.value(QStringLiteral("image")).isObject()) {
        source = viewer;
    } else {
        const QJsonObject node = viewer.value(QStringLiteral("node")).toObject();
        if (!node.value(QStringLiteral("image")).isObject())
            return;
        source = node;
    }
    QJsonObject location = getLocationJson(source);
    addGalleryEntry(gallery, info.fileName(), parseShortDescription(source), location);
}

QJsonObject JsonGallery::getLocationJson(QJsonObject& source)
{
    // A missing or non-object value gives an empty object, which addGalleryEntry leaves out.
    return source.value(QStringLiteral("location")).toObject();
}

QString JsonGallery::parseShortDescription(QJsonObject& source)
{
    const QJsonValue view = source.value(QStringLiteral("view"));
    if (!view.isObject())
        return QString();
    const QJsonValue text = view.toObject().value(QStringLiteral("shortdescription"));
    return text.isString() ? text.toString() : QString();
}

} // namespace cbl
