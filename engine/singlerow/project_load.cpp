// Opening a project file: read whole, header checked, the reader of its body run with the
// file's folder as the current folder. Lives with the single-row document, the highest kind
// it reads.
#include "engine/document/panorama_project.h"
#include "engine/document/projectfile/project_file.h"

#include <QDir>
#include <QFileInfo>

#include <cstring>
#include <sstream>

namespace cbl {

int ProjectFile::loadProject(const std::wstring& path, PanoramaProject* project, int& level, wchar_t* missing,
                             size_t missingCapacity, const wchar_t* folder)
{
    if (missing && missingCapacity > 0)
        missing[0] = L'\0';
    if (!project || !project->document)
        return loadRefused;
    std::string bytes;
    if (!readWholeFile(path, bytes))
        return loadNotFound;
    std::istringstream stream(bytes);
    ProjectReader in(stream, bytes.size());
    pano_header header;
    if (!header.read(in) || std::memcmp(header.magic, "VXPF", 4) != 0 || header.version >= kReadableVersions)
        return loadRefused;
    // Bare image names are found beside the project file.
    const QString saved = QDir::currentPath();
    QDir::setCurrent(QFileInfo(QString::fromStdWString(path)).absolutePath());
    const int result = (header.flagsB & 0x08)
                           ? loadMultiRow(in, path, header, project, level, missing, missingCapacity, folder)
                           : loadSingleRow(in, header, project, level, missing, missingCapacity, folder);
    QDir::setCurrent(saved);
    return result;
}

} // namespace cbl
