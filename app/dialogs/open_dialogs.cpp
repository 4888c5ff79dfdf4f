#include "app/dialogs/open_dialogs.h"

#include "app/shell/prompts.h"

#include <QDir>
#include <QFileInfo>

IOpenDialog* OpenDialog = nullptr;
IOpenProjectDialog* OpenProjectDialog = nullptr;

QString IOpenDialog::dialogFilters(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList labels;
    for (int i = 0; i < parts.size(); i += 2)
        if (!parts[i].isEmpty())
            labels << parts[i];
    return labels.join(QStringLiteral(";;"));
}

bool IOpenDialog::Execute(QWidget* parent)
{
    const QStringList answer = cbl::prompts::openFiles(parent, title, folder, dialogFilters(filter), multiSelect);
    if (answer.isEmpty())
        return false;
    chosen = answer;
    return true;
}

void IOpenDialog::GetFileNames(std::vector<std::wstring>& files, std::wstring& fileFolder) const
{
    files.clear();
    fileFolder.clear();
    for (const QString& path : chosen)
        files.push_back(QDir::fromNativeSeparators(path).toStdWString());
    if (!chosen.isEmpty())
        fileFolder = QDir::fromNativeSeparators(QFileInfo(chosen.front()).absolutePath()).toStdWString();
}

std::wstring IOpenDialog::GetFileName() const
{
    return chosen.isEmpty() ? std::wstring() : QDir::fromNativeSeparators(chosen.front()).toStdWString();
}

void IOpenProjectDialog::setFilters(const QString& text)
{
    filters.clear();
    const QStringList parts = text.split(QLatin1Char('|'));
    for (int i = 0; i < parts.size(); i += 2)
        if (!parts[i].isEmpty())
            filters << QString(parts[i]).replace(QLatin1Char(';'), QLatin1Char(' '));
}

std::wstring IOpenProjectDialog::GetFileName() const
{
    return files.isEmpty() ? std::wstring() : files.front().toStdWString();
}
