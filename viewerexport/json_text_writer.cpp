/*
 * Prints the members of a JSON object in the key order the caller picks, and fills in a node's
 * location. jsonToTextStream leaves the formatting and escaping of values to QJsonDocument through
 * renderEntry and adds commas and line ends itself; the outer braces are left to the caller.
 * addLocation gets its data through a callback in parcd.
 */
#include "viewerexport/export_applet.h"
#include "viewerexport/json_parameters.h"

#include <QJsonDocument>
#include <QTextStream>

namespace cbl {

namespace {

// The member as QJsonDocument writes it inside a one-member object, without the braces.
QString renderEntry(const QString& key, const QJsonValue& value, QJsonDocument::JsonFormat format)
{
    QJsonObject one;
    one.insert(key, value);
    const QByteArray text = QJsonDocument(one).toJson(format);
    const int first = text.indexOf('{');
    const int last = text.lastIndexOf('}');
    if (first < 0 || last <= first)
        return QString();
    // An indented {"a": 1} arrives with line breaks of its own and leaves as "a": 1, ready for a
    // comma.
    return QString::fromUtf8(text.mid(first + 1, last - first - 1)).trimmed();
}

} // namespace

void JsonParameters::jsonToTextStream(QTextStream& out, QStringList& keys, QJsonObject& object,
                                      bool nested)
{
    const int n = keys.size();
    for (int i = 0; i < n; ++i) {
        const QString& key = keys.at(i);
        const bool last = i == n - 1;
        if (key == QLatin1String("node")) {
            out << "\"node\": {\n";
            QJsonObject node = object.value(key).toObject();
            // keys() returns the names sorted, so a node's members come out alphabetically, while
            // the outer ones follow the caller's list.
            QStringList nodeKeys = node.keys();
            jsonToTextStream(out, nodeKeys, node, true);
            out << (last ? "}\n" : "},\n");
            continue;
        }
        const auto format = key == QLatin1String("image") ? QJsonDocument::Compact
                                                          : QJsonDocument::Indented;
        QString entry = renderEntry(key, object.value(key), format);
        if (nested) {
            // Line breaks inside string values are escaped by now, so this changes the layout
            // alone.
            entry.replace(QLatin1Char('\n'), QStringLiteral("\n\t"));
            out << '\t';
        }
        out << entry << (last ? "\n" : ",\n");
    }
}

QJsonObject JsonParameters::addLocation(QJsonObject& node, bool flat)
{
    QJsonObject location;
    if (parcd && parcd->getJsonLocationData) {
        const _ViewerSettings& s = Settings::aconfig;
        const bool heading = !flat && (s.AddOrientation || (s.AddMap && s.MapRadar));
        parcd->getJsonLocationData(parcd->context, &location, s.AddMap, heading);
    }
    // insert() stores a copy, so the callback has to fill location first; without a callback an
    // empty object goes in.
    node.insert(QStringLiteral("location"), location);
    return location;
}

} // namespace cbl
