#pragma once
// Fills "%ls" and "%s" (texts), "%d" and "%.Nf" of a (translated) text in order. A translation
// whose placeholders do not match its source text's is not trusted: the source text is filled
// instead. Only "%.Nf" consults a locale (the user's QLocale, N decimals); nothing is cut.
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
    PlaceholderValue(int number) : text_(QString::number(number)), number_(number), isNumber_(true) {}
    PlaceholderValue(double number) : text_(QString::number(number)), number_(number), isNumber_(true) {}
    const QString& text() const { return text_; }
    // The value as "%.Nf" shows it; a text value is shown as it is.
    QString fixed(int decimals) const;

private:
    QString text_;
    double number_ = 0.0;
    bool isNumber_ = false;
};

QString fillPlaceholders(const QString& translated, const QString& source,
                         std::initializer_list<PlaceholderValue> values);

template <class... Values>
QString fillPlaceholders(const QString& translated, const QString& source, const Values&... values)
{
    return fillPlaceholders(translated, source, {PlaceholderValue(values)...});
}

} // namespace cbl
