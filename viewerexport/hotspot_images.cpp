/*
 * Hands out file names for exported images so that different sources do not overwrite each other,
 * and tells by suffix which files may be published.
 */
#include "viewerexport/hotspot_images.h"

#include <QFileInfo>

namespace cbl {

HotspotImageNames::HotspotImageNames(const QStringList& reserved)
{
    // An empty source marks a reserved name; claim does not treat it as a match, so such a name is
    // not given to an image.
    for (const QString& name : reserved)
        if (!name.isEmpty())
            taken_.insert(name.toLower(), QString());
}

QString HotspotImageNames::claim(const QString& source, const QString& wanted)
{
    // A dot in first place does not start an extension: ".png" is all stem and would become
    // ".png_2".
    const int dot = wanted.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > 0 ? wanted.left(dot) : wanted;
    const QString ext = dot > 0 ? wanted.mid(dot) : QString();
    QString name = wanted;
    for (int n = 2;; ++n) {
        const auto it = taken_.constFind(name.toLower());
        if (it == taken_.constEnd()) {
            taken_.insert(name.toLower(), source);
            return name;
        }
        // The same source gets its earlier name back. After a/Pin.png, a claim for b/pin.PNG finds
        // "pin.png" taken by another source and gets "pin_2.PNG".
        if (!it->isEmpty() && *it == source)
            return name;
        name = stem + QLatin1Char('_') + QString::number(n) + ext;
    }
}

namespace {

template <size_t N>
bool hasSuffix(const QString& fileName, const char* const (&types)[N])
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const char* t : types)
        if (suffix == QLatin1String(t))
            return true;
    return false;
}

} // namespace

bool isPublishableImage(const QString& fileName)
{
    static const char* const kTypes[] = {"png", "jpg", "jpeg", "gif", "webp", "svg"};
    return hasSuffix(fileName, kTypes);
}

bool isPublishableSound(const QString& fileName)
{
    static const char* const kTypes[] = {"mp3", "ogg", "oga", "wav", "m4a",
                                         "aac", "opus", "flac", "webm"};
    return hasSuffix(fileName, kTypes);
}

QStringList exportFixedFileNames()
{
    return {QStringLiteral("vexoViewer.js"), QStringLiteral("vxp_marker_redorange.png"),
            QStringLiteral("vxp_marker_lima.png")};
}

} // namespace cbl
