/*
 * Cuts wide paths into folder, name and extension, partly by plain character search and partly
 * through QFileInfo. The two ways differ at the edges: getPath drops the slash that
 * ExtractFilePath keeps, and removePath returns "/a" unchanged where ExtractFileName gives "a".
 */
#include "common/path_utils.h"

#include <QFileInfo>
#include <QString>
#include <cwchar>

namespace cbl {

void addSeparator(std::wstring& path)
{
    // An empty path stays empty, since a lone slash would turn it into the root.
    if (!path.empty() && path.back() != L'/')
        path += L'/';
}

std::wstring removePath(std::wstring path)
{
    const auto slash = path.rfind(L'/');
    if (slash == std::wstring::npos || slash == 0)
        return path;
    return path.substr(slash + 1);
}

std::wstring getPath(std::wstring path)
{
    const auto slash = path.rfind(L'/');
    if (slash == std::wstring::npos || slash == 0)
        return std::wstring();
    return path.substr(0, slash);
}

std::wstring changeFileType(std::wstring path, std::wstring newType)
{
    // A dot in a folder name is not an extension.
    const auto dot = path.rfind(L'.');
    const auto slash = path.rfind(L'/');
    const bool inFileName = dot != std::wstring::npos && (slash == std::wstring::npos || dot > slash);
    // The limit counts the dot: with ".png", "a.jpeg" becomes "a.png", but "a.backup" becomes
    // "a.backup.png".
    if (inFileName && path.size() - dot <= 6)
        path.erase(dot);
    return path + newType;
}

} // namespace cbl

std::wstring ExtractFileName(std::wstring path)
{
    return QFileInfo(QString::fromStdWString(path)).fileName().toStdWString();
}

std::wstring ExtractFilePath(std::wstring path)
{
    QString folder = QFileInfo(QString::fromStdWString(path)).path();
    // QFileInfo reports "." for a bare name and for "./a" alike, so both give an empty folder.
    if (folder == QLatin1String("."))
        return std::wstring();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder.toStdWString();
}

std::wstring extractFilePath(const std::wstring& path)
{
    return ExtractFilePath(path);
}

std::wstring getFileExtension(const std::wstring& path)
{
    return QFileInfo(QString::fromStdWString(path)).suffix().toStdWString();
}

std::string getFileExtensionLA(const std::wstring& path)
{
    return QFileInfo(QString::fromStdWString(path)).suffix().toLower().toStdString();
}

bool noextension(const wchar_t* name, const wchar_t* extension)
{
    const size_t nameLength = std::wcslen(name);
    const size_t extLength = std::wcslen(extension);
    // Must come first: with a longer extension the pointer below would start before the name.
    if (extLength > nameLength)
        return true;
    return std::wcscmp(name + nameLength - extLength, extension) != 0;
}

void skipextension(wchar_t* name)
{
    wchar_t* dot = std::wcsrchr(name, L'.');
    const wchar_t* slash = std::wcsrchr(name, L'/');
    // Cuts in the caller's buffer; "a.b/c" is kept, as its last dot precedes the slash.
    if (dot && (!slash || dot > slash))
        *dot = L'\0';
}
