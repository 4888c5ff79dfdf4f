#pragma once
// Typed access to one value of one section of an INI settings file. The name on disk is the
// given file name with "q" appended ("Vexora.INI" lives as "Vexora.INIq"). Each call opens,
// touches one key and closes the file; nothing is cached. A missing or unreadable file reads
// as empty (every default) and reading creates no file. A writer returns false when the file
// could not be saved; the old file then stays as it was.
// Numbers are stored with "C" rules whatever the locale is.
#include <string>

// A key that exists with any value gives that value converted (an empty or non-numeric text
// gives false, 0, 0.0 or ""), not the default.
bool iniReadBool(const wchar_t* section, const wchar_t* key, bool defaultValue, const wchar_t* file);
bool iniWriteBool(const wchar_t* section, const wchar_t* key, bool value, const wchar_t* file);
int iniReadInteger(const wchar_t* section, const wchar_t* key, int defaultValue, const wchar_t* file);
bool iniWriteInteger(const wchar_t* section, const wchar_t* key, int value, const wchar_t* file);
double iniReadFloat(const wchar_t* section, const wchar_t* key, double defaultValue,
                    const wchar_t* file);
bool iniWriteFloat(const wchar_t* section, const wchar_t* key, double value, const wchar_t* file);
std::wstring iniReadString(const wchar_t* section, const wchar_t* key, std::wstring defaultValue,
                           const wchar_t* file);
bool iniWriteString(const wchar_t* section, const wchar_t* key, std::wstring value,
                    const wchar_t* file);
