#include "common/stream_number.h"
#include <QLocale>
#include <charconv>
#include <vector>

namespace cbl {

namespace {
bool isStreamSpace(wchar_t c)
{
    return c == L' ' || (c >= L'\t' && c <= L'\r');
}

bool isDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

// Groups of three, the leftmost one may be shorter (as stream input checks them).
bool groupingValid(const std::vector<int>& groups)
{
    if (groups.front() < 1 || groups.front() > 3)
        return false;
    for (std::size_t i = 1; i < groups.size(); ++i) {
        if (groups[i] != 3)
            return false;
    }
    return true;
}
} // namespace

NumberFormat classicNumberFormat()
{
    return NumberFormat{};
}

NumberFormat numberFormatOf(const QLocale& locale)
{
    NumberFormat f;
    f.decimalPoint = static_cast<wchar_t>(locale.decimalPoint().unicode());
    if (!(locale.numberOptions() & QLocale::OmitGroupSeparator))
        f.groupSeparator = static_cast<wchar_t>(locale.groupSeparator().unicode());
    return f;
}

bool readStreamNumber(const std::wstring& text, std::size_t& pos, const NumberFormat& format,
                      double& out)
{
    const std::size_t n = text.size();
    std::size_t i = pos;
    while (i < n && isStreamSpace(text[i]))
        ++i;

    std::string ascii; // what std::from_chars gets: digits, '.', 'e'
    if (i < n && (text[i] == L'+' || text[i] == L'-')) {
        if (text[i] == L'-')
            ascii += '-';
        ++i;
    }

    bool mantissa = false;
    bool decimal = false;
    std::vector<int> groups;
    int run = 0;
    for (; i < n; ++i) {
        const wchar_t c = text[i];
        if (isDigit(c)) {
            ascii += char(c);
            mantissa = true;
            if (!decimal)
                ++run;
        } else if (!decimal && format.groupSeparator && c == format.groupSeparator) {
            if (run == 0)
                return false;
            groups.push_back(run);
            run = 0;
        } else if (!decimal && c == format.decimalPoint) {
            ascii += '.';
            decimal = true;
        } else {
            break;
        }
    }
    if (!mantissa)
        return false;
    if (!groups.empty()) {
        groups.push_back(run);
        if (!groupingValid(groups))
            return false;
    }

    if (i < n && (text[i] == L'e' || text[i] == L'E')) {
        ascii += 'e';
        ++i;
        if (i < n && (text[i] == L'+' || text[i] == L'-'))
            ascii += char(text[i++]);
        bool exponentDigits = false;
        for (; i < n && isDigit(text[i]); ++i) {
            ascii += char(text[i]);
            exponentDigits = true;
        }
        if (!exponentDigits)
            return false;
    }

    double value = 0.0;
    const char* first = ascii.data();
    const char* last = first + ascii.size();
    const auto result = std::from_chars(first, last, value);
    if (result.ec != std::errc() || result.ptr != last)
        return false;
    out = value;
    pos = i;
    return true;
}

} // namespace cbl
