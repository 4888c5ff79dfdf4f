#include "common/ini_settings.h"

#include <QHash>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <mutex>

struct IniWriteBatch::Pending {
    QString diskName;
    std::unique_ptr<QSettings> settings; // made at the first access of a round
    QSettings& open()
    {
        if (!settings)
            settings = std::make_unique<QSettings>(diskName, QSettings::IniFormat);
        return *settings;
    }
};

namespace {

// Guards the batches and every access to their settings objects.
std::mutex batchMutex;
QHash<QString, IniWriteBatch::Pending*>& batches()
{
    static QHash<QString, IniWriteBatch::Pending*> all;
    return all;
}

QString fromWide(const wchar_t* text)
{
    return text ? QString::fromWCharArray(text) : QString();
}

QString diskName(const wchar_t* file)
{
    return fromWide(file) + QLatin1Char('q');
}

QVariant valueIn(QSettings& settings, const wchar_t* section, const wchar_t* key)
{
    settings.beginGroup(fromWide(section));
    QVariant value = settings.value(fromWide(key));
    settings.endGroup();
    return value;
}

void setIn(QSettings& settings, const wchar_t* section, const wchar_t* key, const QVariant& value)
{
    settings.beginGroup(fromWide(section));
    settings.setValue(fromWide(key), value);
    settings.endGroup();
}

// The stored value, invalid when the file, the section or the key is missing.
QVariant readValue(const wchar_t* section, const wchar_t* key, const wchar_t* file)
{
    const QString name = diskName(file);
    {
        std::lock_guard<std::mutex> lock(batchMutex);
        if (IniWriteBatch::Pending* batch = batches().value(name))
            return valueIn(batch->open(), section, key);
    }
    QSettings settings(name, QSettings::IniFormat);
    return valueIn(settings, section, key);
}

// QSettings saves through a temporary file renamed over the old one; sync() tells whether
// that worked, which its destructor would not.
bool writeValue(const wchar_t* section, const wchar_t* key, const QVariant& value,
                const wchar_t* file)
{
    const QString name = diskName(file);
    {
        std::lock_guard<std::mutex> lock(batchMutex);
        if (IniWriteBatch::Pending* batch = batches().value(name)) {
            setIn(batch->open(), section, key, value);
            return true; // the batch's commit tells whether it was saved
        }
    }
    QSettings settings(name, QSettings::IniFormat);
    setIn(settings, section, key, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace

IniWriteBatch::IniWriteBatch(const wchar_t* file)
{
    const QString name = diskName(file);
    std::lock_guard<std::mutex> lock(batchMutex);
    if (batches().contains(name))
        return; // joins the batch already open on this file
    owned_ = std::make_unique<Pending>();
    owned_->diskName = name;
    batches().insert(name, owned_.get());
}

IniWriteBatch::~IniWriteBatch()
{
    if (!owned_)
        return;
    commit();
    std::lock_guard<std::mutex> lock(batchMutex);
    batches().remove(owned_->diskName);
}

bool IniWriteBatch::commit()
{
    if (!owned_)
        return true;
    std::lock_guard<std::mutex> lock(batchMutex);
    if (!owned_->settings)
        return true; // nothing touched this round
    owned_->settings->sync();
    const bool saved = owned_->settings->status() == QSettings::NoError;
    owned_->settings.reset(); // a failed status would stick to the object
    return saved;
}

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
