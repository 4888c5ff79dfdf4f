#include "common/string_utils.h"

#include <QString>
#include <cctype>
#include <cstdint>
#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cwchar>
#include <locale.h>

namespace cbl {
namespace {

// Switches only the calling thread to the environment's locale ("C" when that
// locale is not installed), so other threads keep formatting as before.
class ThreadUserLocale {
public:
    ThreadUserLocale()
    {
        locale_ = newlocale(LC_ALL_MASK, "", static_cast<locale_t>(nullptr));
        if (!locale_)
            locale_ = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        if (locale_)
            previous_ = uselocale(locale_);
    }
    ~ThreadUserLocale()
    {
        if (!locale_)
            return;
        uselocale(previous_);
        freelocale(locale_);
    }
    ThreadUserLocale(const ThreadUserLocale&) = delete;
    ThreadUserLocale& operator=(const ThreadUserLocale&) = delete;

private:
    locale_t locale_ = static_cast<locale_t>(nullptr);
    locale_t previous_ = static_cast<locale_t>(nullptr);
};

} // namespace

int locale_sprintf(char* buffer, size_t size, const char* format, ...)
{
    if (!buffer || size == 0)
        return -1;
    ThreadUserLocale userLocale;
    va_list args;
    va_start(args, format);
    const int result = std::vsnprintf(buffer, size, format, args);
    va_end(args);
    if (result < 0)
        buffer[0] = '\0';
    return result;
}

int locale_swprintf(wchar_t* buffer, unsigned long size, const wchar_t* format, ...)
{
    if (!buffer || size == 0)
        return -1;
    ThreadUserLocale userLocale;
    va_list args;
    va_start(args, format);
    const int result = std::vswprintf(buffer, size, format, args);
    va_end(args);
    // vswprintf leaves the buffer unterminated when the text does not fit.
    if (result < 0)
        buffer[size - 1] = L'\0';
    return result;
}

} // namespace cbl

std::string WStringToUtf8(const std::wstring& text)
{
    // Encoded here: Qt's UCS-4 decoder turns code points above U+10FFFF into stray surrogates.
    std::string out;
    out.reserve(text.size());
    for (const wchar_t wide : text) {
        auto c = static_cast<uint32_t>(wide);
        if (c == 0)
            break;
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = 0xFFFD;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::wstring Utf8ToWString(const std::string& text)
{
    return QString::fromUtf8(text.c_str()).toStdWString();
}

std::wstring StringToWStringAscii(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<int>(text.size())).toStdWString();
}

std::string WStringToStringAscii(const std::wstring& text)
{
    return QString::fromStdWString(text).toLatin1().toStdString();
}

int stricmp(const char* a, const char* b)
{
    for (;; ++a, ++b) {
        // toupper takes the byte as unsigned; the result is the difference of the bytes as
        // stored (signed characters).
        const int ua = std::toupper(static_cast<unsigned char>(*a));
        const int ub = std::toupper(static_cast<unsigned char>(*b));
        if (ua != ub || ua == 0)
            return static_cast<signed char>(*a) - static_cast<signed char>(*b);
    }
}
