// The main window's settings functions are the common INI helpers: one implementation for the
// program and the libraries that share its settings files.
#include "app/shell/mainwindow/vexoraqt.h"

#include "common/ini_settings.h"

int VexoraQT::iniReadInteger(const wchar_t* section, const wchar_t* key, int defaultValue,
                             const wchar_t* file)
{
    // The leading :: picks the global helper. Unqualified, the name would find this member first
    // and the call would recurse without end; the same holds for each function below.
    return ::iniReadInteger(section, key, defaultValue, file);
}

// Callable without an object: the translator's language choice reads "Form"/"LanguageLocale" this
// way, with L"0" as default, and takes L"0" to mean that no locale is stored.
std::wstring VexoraQT::iniReadString(const wchar_t* section, const wchar_t* key,
                                     std::wstring defaultValue, const wchar_t* file)
{
    // The parameter is this function's own copy, so it can be handed on as an rvalue.
    return ::iniReadString(section, key, std::move(defaultValue), file);
}

bool VexoraQT::iniReadBool(const wchar_t* section, const wchar_t* key, bool defaultValue,
                           const wchar_t* file)
{
    return ::iniReadBool(section, key, defaultValue, file);
}

double VexoraQT::iniReadFloat(const wchar_t* section, const wchar_t* key, double defaultValue,
                              const wchar_t* file)
{
    // Whatever the name says, the value passes through here as a double and is not narrowed to
    // float.
    return ::iniReadFloat(section, key, defaultValue, file);
}

bool VexoraQT::iniWriteInteger(const wchar_t* section, const wchar_t* key, int value,
                               const wchar_t* file)
{
    // The helper's result goes back untouched. Nothing is retried or reported here, so a caller
    // that cares must test it.
    return ::iniWriteInteger(section, key, value, file);
}

bool VexoraQT::iniWriteBool(const wchar_t* section, const wchar_t* key, bool value,
                            const wchar_t* file)
{
    return ::iniWriteBool(section, key, value, file);
}

bool VexoraQT::iniWriteString(const wchar_t* section, const wchar_t* key, std::wstring value,
                              const wchar_t* file)
{
    return ::iniWriteString(section, key, std::move(value), file);
}

bool VexoraQT::iniWriteFloat(const wchar_t* section, const wchar_t* key, double value,
                             const wchar_t* file)
{
    return ::iniWriteFloat(section, key, value, file);
}
