/*
 * Runs the file dialog for opening images and hands out the chosen paths, with the project dialog
 * sharing the same form of path result. Filters arrive as text separated by bars and are kept as a
 * list of labels. Execute stores the selection in fileNames, which the GetFile methods read
 * afterwards. Before it returns, it offers the RAW settings if the first chosen file is a RAW
 * image.
 */
#include "app/dialogs/open_dialogs.h"

#include "app/dialogs/raw_settings_dialog.h"
#include "app/shell/prompts.h"
#include "common/path_utils.h"
#include "engine/document/global_config.h"
#include "engine/imaging/formats/image_formats.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

IOpenDialog* OpenDialog = nullptr;
IOpenProjectDialog* OpenProjectDialog = nullptr;

// The text alternates label and pattern, and only the labels are kept, since they carry the
// patterns in brackets. "Images (*.png;*.jpg)|*.png;*.jpg" gives "Images (*.png *.jpg)", as Qt
// separates patterns by spaces.
QStringList nameFiltersOf(const QString& text)
{
    QStringList labels;
    const QStringList parts = text.split(QLatin1Char('|'));
    for (int i = 0; i < parts.size(); i += 2)
        if (!parts[i].isEmpty())
            labels << QString(parts[i]).replace(QLatin1Char(';'), QLatin1Char(' '));
    return labels;
}

// Writes each label with an empty pattern after it, so A and B become "A||B|". nameFiltersOf reads
// the same labels back from that.
QString filterTextOf(const QStringList& nameFilters)
{
    QString text;
    for (int i = 0; i < nameFilters.size(); ++i) {
        if (i > 0)
            text += QLatin1Char('|');
        text += nameFilters[i] + QLatin1Char('|');
    }
    return text;
}

void IOpenDialog::SetFilter(const QString& text)
{
    nameFilters = nameFiltersOf(text);
}

QString IOpenDialog::GetFilter() const
{
    return filterTextOf(nameFilters);
}

bool IOpenDialog::Execute(QWidget* parent)
{
    fileNames.clear();
    fileNames = cbl::prompts::openFiles(parent, title, directory, nameFilters.join(QStringLiteral(";;")),
                                        multiSelect, &selectedFilter);
    if (!multiSelect && fileNames.size() > 1)
        fileNames = fileNames.mid(0, 1);
    if (fileNames.isEmpty())
        return false;
    checkRaw(parent);
    return true;
}

// Appends the paths in case-sensitive order without emptying files first, and returns the folder
// of the first sorted path, or an empty string when nothing is selected. GetFileName uses the
// order of selection instead.
std::wstring IOpenDialog::GetFileNames(std::vector<std::wstring>& files) const
{
    QStringList sorted = fileNames;
    sorted.sort(Qt::CaseSensitive);
    for (const QString& path : sorted)
        files.push_back(QDir::toNativeSeparators(path).toStdWString());
    return sorted.isEmpty() ? std::wstring() : extractFilePath(QDir::fromNativeSeparators(sorted.front()).toStdWString());
}

std::wstring IOpenDialog::GetFileName() const
{
    return fileNames.isEmpty() ? std::wstring() : QDir::toNativeSeparators(fileNames.front()).toStdWString();
}

namespace {

// The six RAW settings of the configuration, kept to be put back.
struct RawSettingsCopy {
    explicit RawSettingsCopy(const cbl::StitchSettings& s)
        : use16Bit(s.raw16Bit), cameraWB(s.rawCameraWB), autoWB(s.rawAutoWB), brightness(s.rawBrightness),
          colorProfile(s.rawColorProfile), fixedFlag(s.rawOptionsSet)
    {
    }
    void restore(cbl::StitchSettings& s) const
    {
        s.raw16Bit = use16Bit;
        s.rawCameraWB = cameraWB;
        s.rawAutoWB = autoWB;
        s.rawBrightness = brightness;
        s.rawColorProfile = colorProfile;
        s.rawOptionsSet = fixedFlag;
    }
    int32_t use16Bit, cameraWB, autoWB;
    float brightness;
    int32_t colorProfile, fixedFlag;
};

} // namespace

// Looks only at the first selected file, even when several were chosen. Each early return leaves
// the RAW settings untouched.
void IOpenDialog::checkRaw(QWidget* parent)
{
    const std::wstring first = GetFileName();
    const QFileInfo info(QString::fromStdWString(first));
    if (!Formats || !info.exists() || !info.isFile())
        return;
    if (!Formats->loadImage(first, nullptr, nullptr, nullptr, &loadOptions, nullptr, nullptr, true, 0, nullptr, false))
        return;
    // Needs the format id in loadOptions, so the load call above has to come first.
    if (!Formats->isRaw(loadOptions.formatId))
        return;
    const QMessageBox::StandardButton answer = cbl::prompts::box(
        parent, QMessageBox::Question, QCoreApplication::translate("QObject", "RAW-Parameter"),
        QCoreApplication::translate("QObject", "Möchten Sie die Parameter für den RAW-Import verändern?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes)
        return;
    // Copied before the dialog is created, so that closing it with anything but acceptance puts
    // all six values back into the global configuration.
    const RawSettingsCopy saved(cbl::globalConfig.stitch);
    auto* dialog = new RawSettingsDialog(parent, first);
    if (dialog->exec() != QDialog::Accepted)
        saved.restore(cbl::globalConfig.stitch);
    delete dialog;
}

std::wstring IOpenProjectDialog::GetFileName() const
{
    return fileNames.isEmpty() ? std::wstring() : QDir::toNativeSeparators(fileNames.front()).toStdWString();
}
