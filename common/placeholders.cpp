#include "common/placeholders.h"

#include <QLocale>
#include <QStringList>
#include <vector>

namespace cbl {
namespace {

// One printf-like conversion of a text: "%ls", "%s", "%d", "%.Nf" or anything else after a "%" (kept
// as written, but it makes a translation differ from its source). "%%" is a plain "%".
struct Conversion {
    int at;
    int length;
    QString name;
};

// The length of N in a ".Nf" at the start of rest; 0 when rest does not start so.
int fixedDigits(const QStringRef& rest)
{
    if (!rest.startsWith(QLatin1Char('.')))
        return 0;
    int n = 1;
    while (n < rest.size() && n <= 2 && rest.at(n).isDigit())
        ++n;
    return n > 1 && n < rest.size() && rest.at(n) == QLatin1Char('f') ? n - 1 : 0;
}

bool isFixed(const QString& name)
{
    return name.size() >= 3 && name.startsWith(QLatin1Char('.')) && name.endsWith(QLatin1Char('f'));
}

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
        else if (const int digits = fixedDigits(rest); digits > 0)
            length = digits + 3;
        else if (!rest.isEmpty())
            length = 2;
        found.push_back({i, length, text.mid(i + 1, length - 1)});
        i += length - 1;
    }
    return found;
}

// The conversions that take a value, or would (a stray "%x"); "%%" takes none.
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

QString PlaceholderValue::fixed(int decimals) const
{
    return isNumber_ ? QLocale().toString(number_, 'f', decimals) : text_;
}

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
        else if ((c.name == QLatin1String("ls") || c.name == QLatin1String("s") || c.name == QLatin1String("d")) &&
                 value != values.end())
            out += (value++)->text();
        else if (isFixed(c.name) && value != values.end())
            out += (value++)->fixed(c.name.midRef(1, c.name.size() - 2).toInt());
        else
            out += text->midRef(c.at, c.length); // unknown, or no value left for it
    }
    out += text->midRef(from);
    return out;
}

} // namespace cbl
