// Names of pictures as the project file stores and finds them, and the strings of its
// hotspot block.
#include "engine/document/projectfile/project_file.h"

#include "common/file_utils.h"
#include "common/string_utils.h"
#include "engine/imaging/host/pano_interface.h"

#include <QDir>

#include <algorithm>
#include <vector>

namespace cbl {

std::wstring ProjectFile::altImagePath;
std::vector<std::wstring> s_names;
std::vector<std::pair<int32_t, int32_t>> s_dimensions;
std::vector<_RawLoadOptions> s_raws;

namespace {

// The host's folder answer is written into a buffer of this many characters.
constexpr size_t kAnswerChars = 1024;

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

void endWithSlash(std::wstring& folder)
{
    if (folder.empty() || folder.back() != L'/')
        folder += L'/';
}

// The folder the user names for a missing file; empty when declined or no host asks.
std::wstring askForFolder(const std::wstring& path)
{
    if (!panoInterface.panAlternativePath)
        return std::wstring();
    std::vector<wchar_t> question(path.begin(), path.end());
    question.push_back(L'\0');
    wchar_t answer[kAnswerChars] = {};
    panoInterface.panAlternativePath(question.data(), answer);
    answer[kAnswerChars - 1] = L'\0';
    return answer;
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
    if (!FileExists(p) && !alternativeFolder.empty()) {
        std::wstring folder = alternativeFolder;
        endWithSlash(folder);
        p = folder + nameOf(p);
    }
    if (FileExists(p))
        return p;
    const std::wstring name = nameOf(p);
    for (;;) {
        std::wstring folder = askForFolder(p);
        if (folder.empty())
            return std::wstring();
        endWithSlash(folder);
        p = folder + name;
        if (FileExists(p)) {
            altImagePath = folder;
            return p;
        }
    }
}

void ProjectFile::writeString(ProjectWriter& out, const std::string& text)
{
    size_t n = std::min(text.size(), static_cast<size_t>(kMaxStringBytes));
    // A cut never splits a character: back up over continuation bytes.
    if (n < text.size())
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
            --n;
    out.writeInt32(static_cast<int32_t>(n));
    out.writeBytes(text.data(), n);
    out.writeByte(0);
}

std::string ProjectFile::readString(ProjectReader& in)
{
    const int32_t length = in.readInt32();
    std::string text;
    if (length >= 1 && length <= kMaxStringBytes) {
        // The text and the byte after it must be there before anything is allocated.
        if (!in.fits(1, static_cast<uint64_t>(length) + 1))
            return std::string();
        text.resize(static_cast<size_t>(length));
        in.readBytes(&text[0], text.size());
        text.resize(std::find(text.begin(), text.end(), '\0') - text.begin());
    }
    in.readByte();
    return in.ok() ? text : std::string();
}

void ProjectFile::expandPath(std::vector<std::wstring>& names)
{
    std::wstring folder = QDir::toNativeSeparators(QDir::currentPath()).toStdWString();
    endWithSlash(folder);
    for (std::wstring& name : names)
        if (name.find(L'/') == std::wstring::npos)
            name = folder + name;
}

} // namespace cbl
