// Names of pictures as the project file stores and finds them.
#include "engine/document/project_file.h"

#include "common/file_utils.h"
#include "common/string_utils.h"

#include <algorithm>

namespace cbl {

std::wstring ProjectFile::altImagePath;

namespace {

std::wstring folderOf(const std::wstring& path)
{
    const size_t slash = path.rfind(L'/');
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

std::wstring nameOf(const std::wstring& path)
{
    const size_t slash = path.rfind(L'/');
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

} // namespace

std::string ProjectFile::getImgFileName(const std::wstring& projectPath, const std::wstring& imagePath)
{
    const std::wstring imageFolder = folderOf(imagePath), projectFolder = folderOf(projectPath);
    // Exact comparison: on a case-sensitive file system "/x/Photos" is not "/x/photos", and a
    // bare name would then find no file, or another one.
    return WStringToUtf8(imageFolder == projectFolder ? nameOf(imagePath) : imagePath);
}

std::wstring ProjectFile::checkExistence(const std::wstring& path, const std::wstring& alternativeFolder)
{
    std::wstring p = path;
    std::replace(p.begin(), p.end(), L'\\', L'/');
    if (FileExists(p))
        return p;
    if (alternativeFolder.empty())
        return std::wstring();
    std::wstring folder = alternativeFolder;
    if (folder.back() != L'/')
        folder += L'/';
    const std::wstring moved = folder + nameOf(p);
    return FileExists(moved) ? moved : std::wstring();
}

} // namespace cbl
