#include "app/shell/placeholders.h"

#include <QStringList>
#include <vector>

namespace cbl {
namespace {

// One printf-like conversion of a text: "%ls", "%d" or anything else after a "%" (kept as
// written, but it makes a translation differ from its source). "%%" is a plain "%".
struct Conversion {
    int at;
    int length;
    QString name;
};

std::vector<Conversion> conversions(const QString& text)
{
    std::vector<Conversion> found;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('%'))
            continue;
        const QStringRef rest = text.midRef(i + 1);
        int length = 1;
        if (rest.startsWith(QLatin1String("ls")))
            length = 3;
        else if (!rest.isEmpty())
            length = 2;
        found.push_back({i, length, text.mid(i + 1, length - 1)});
        i += length - 1;
    }
    return found;
}

// The conversions that take a value, or would (a stray "%s"); "%%" takes none.
QStringList sequence(const std::vector<Conversion>& found)
{
    QStringList names;
    for (const Conversion& c : found) {
        if (c.name != QLatin1String("%"))
            names << c.name;
    }
    return names;
}

} // namespace

QString fillPlaceholders(const QString& translated, const QString& source,
                         std::initializer_list<PlaceholderValue> values)
{
    const std::vector<Conversion> own = conversions(source);
    std::vector<Conversion> used = conversions(translated);
    const QString* text = &translated;
    if (translated.isEmpty() || sequence(used) != sequence(own)) {
        text = &source;
        used = own;
    }
    QString out;
    out.reserve(text->size());
    int from = 0;
    auto value = values.begin();
    for (const Conversion& c : used) {
        out += text->midRef(from, c.at - from);
        from = c.at + c.length;
        if (c.name == QLatin1String("%"))
            out += QLatin1Char('%');
        else if ((c.name == QLatin1String("ls") || c.name == QLatin1String("d")) && value != values.end())
            out += (value++)->text();
        else
            out += text->midRef(c.at, c.length); // unknown, or no value left for it
    }
    out += text->midRef(from);
    return out;
}

} // namespace cbl
