#include "common/ini_settings.h"

#include <QSettings>
#include <QString>
#include <QVariant>

namespace {

QString fromWide(const wchar_t* text)
{
    return text ? QString::fromWCharArray(text) : QString();
}

QString diskName(const wchar_t* file)
{
    return fromWide(file) + QLatin1Char('q');
}

// The stored value, invalid when the file, the section or the key is missing.
QVariant readValue(const wchar_t* section, const wchar_t* key, const wchar_t* file)
{
    QSettings settings(diskName(file), QSettings::IniFormat);
    settings.beginGroup(fromWide(section));
    QVariant value = settings.value(fromWide(key));
    settings.endGroup();
    return value;
}

// QSettings saves through a temporary file renamed over the old one; sync() tells whether
// that worked, which its destructor would not.
bool writeValue(const wchar_t* section, const wchar_t* key, const QVariant& value,
                const wchar_t* file)
{
    QSettings settings(diskName(file), QSettings::IniFormat);
    settings.beginGroup(fromWide(section));
    settings.setValue(fromWide(key), value);
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace

bool iniReadBool(const wchar_t* section, const wchar_t* key, bool defaultValue, const wchar_t* file)
{
    QVariant value = readValue(section, key, file);
    return value.isValid() ? value.toBool() : defaultValue;
}

bool iniWriteBool(const wchar_t* section, const wchar_t* key, bool value, const wchar_t* file)
{
    return writeValue(section, key, QVariant(value), file);
}

int iniReadInteger(const wchar_t* section, const wchar_t* key, int defaultValue, const wchar_t* file)
{
    QVariant value = readValue(section, key, file);
    return value.isValid() ? value.toInt() : defaultValue;
}

bool iniWriteInteger(const wchar_t* section, const wchar_t* key, int value, const wchar_t* file)
{
    // Stored as its decimal text, as the program's own settings always were.
    return writeValue(section, key, QVariant(QString::number(value)), file);
}

double iniReadFloat(const wchar_t* section, const wchar_t* key, double defaultValue,
                    const wchar_t* file)
{
    // QString::toDouble follows "C" rules, not the process locale.
    QVariant value = readValue(section, key, file);
    return value.isValid() ? value.toDouble() : defaultValue;
}

bool iniWriteFloat(const wchar_t* section, const wchar_t* key, double value, const wchar_t* file)
{
    // QSettings writes a double as the shortest "C" text that reads back to the same value.
    return writeValue(section, key, QVariant(value), file);
}

std::wstring iniReadString(const wchar_t* section, const wchar_t* key, std::wstring defaultValue,
                           const wchar_t* file)
{
    QVariant value = readValue(section, key, file);
    return value.isValid() ? value.toString().toStdWString() : defaultValue;
}

bool iniWriteString(const wchar_t* section, const wchar_t* key, std::wstring value,
                    const wchar_t* file)
{
    return writeValue(section, key, QVariant(QString::fromStdWString(value)), file);
}
