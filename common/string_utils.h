#pragma once
// Narrow/wide conversions, case-insensitive compare and printing in the user's locale.
// The locale printers are for text shown to the user, never for numbers in files.
#include <cstddef>
#include <string>

namespace cbl {

// Formats into buffer (size bytes, always zero-terminated when size > 0) with the
// environment's locale for this thread only; returns what vsnprintf returns.
int locale_sprintf(char* buffer, size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// The same for wide text; size in characters. Returns -1 when the text was cut.
int locale_swprintf(wchar_t* buffer, unsigned long size, const wchar_t* format, ...);

} // namespace cbl

// UTF-8 and wide text; both stop at the first zero, and what is not valid Unicode becomes U+FFFD.
std::string WStringToUtf8(const std::wstring& text);
std::wstring Utf8ToWString(const std::string& text);

std::wstring StringToWStringAscii(const std::string& text);
// Characters outside Latin-1 become "?".
std::string WStringToStringAscii(const std::wstring& text);
// 0 when equal ignoring case, else the difference of the first pair that differs
// ignoring case, taken as stored (signed characters).
int stricmp(const char* a, const char* b);
