#include "common/printable_text.h"

namespace cbl {

namespace {

QString replaced(QString text, bool keepLineBreaks)
{
    for (QChar& c : text) {
        if (c.category() != QChar::Other_Control)
            continue;
        if (keepLineBreaks && c == QLatin1Char('\n'))
            continue;
        c = QLatin1Char('?');
    }
    return text;
}

} // namespace

QString printableName(const QString& text) { return replaced(text, false); }

std::wstring printableName(const std::wstring& text)
{
    return printableName(QString::fromStdWString(text)).toStdWString();
}

QString printableText(const QString& text) { return replaced(text, true); }

} // namespace cbl
