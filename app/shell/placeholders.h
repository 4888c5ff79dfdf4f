#pragma once
// Fills "%ls" and "%d" of a (translated) text in order. A translation whose placeholders do not
// match its source text's is not trusted: the source text is filled instead. No locale is
// consulted and nothing is cut.
#include <QString>
#include <initializer_list>
#include <string>

namespace cbl {

class PlaceholderValue {
public:
    PlaceholderValue(const QString& text) : text_(text) {}
    PlaceholderValue(const std::wstring& text) : text_(QString::fromStdWString(text)) {}
    PlaceholderValue(const wchar_t* text) : text_(text ? QString::fromWCharArray(text) : QString()) {}
    PlaceholderValue(const char* utf8) : text_(QString::fromUtf8(utf8)) {}
    PlaceholderValue(int number) : text_(QString::number(number)) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};

QString fillPlaceholders(const QString& translated, const QString& source,
                         std::initializer_list<PlaceholderValue> values);

template <class... Values>
QString fillPlaceholders(const QString& translated, const QString& source, const Values&... values)
{
    return fillPlaceholders(translated, source, {PlaceholderValue(values)...});
}

} // namespace cbl
