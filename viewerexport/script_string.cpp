/*
 * Each function builds the inside of a JavaScript string literal in one pass over the UTF-16
 * units, and the caller supplies the surrounding quotes. Neither keeps state. Text must go through
 * just one of them, once, since a second pass would double the backslashes of the first.
 */
#include "viewerexport/script_string.h"

namespace cbl {

QString escapedForScriptString(const QString& text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const ushort u = c.unicode();
        if (c == QLatin1Char('\\') || c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            out += QLatin1Char('\\');
            out += c;
        } else if (u < 0x20 || u == 0x7f || u == 0x2028 || u == 0x2029) {
            out += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
        } else if (c == QLatin1Char('/') && i > 0 && text.at(i - 1) == QLatin1Char('<')) {
            // The "<" is already in out, so "</b>" ends up as "<\/b>", which JavaScript reads back
            // unchanged.
            out += QStringLiteral("\\/");
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace cbl

namespace cbl {

QString escapedForPageScript(const QString& text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        const ushort u = c.unicode();
        switch (u) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '"': out += QLatin1String("\\\""); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\t': out += QLatin1String("\\t"); break;
        default:
            if (u < 0x20 || u == 0x7f || u == 0x2028 || u == 0x2029 || u == '<')
                out += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out;
}

} // namespace cbl
