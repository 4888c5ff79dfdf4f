/*
 * Writes the file set of one export and offers the small file routines around a save.
 * createAppletFiles asks ExportStages for a staging folder per target, has writeFileSet fill these
 * folders, and commits them once every file has been written. Inside writeFileSet the order
 * matters: script, logo and sound come first, then the parameter file that names them, then the
 * page. Logo and sound names travel to the parameter writer through the shared Settings::aconfig,
 * and the final resource folder through viewerProps.neighbourFolder. The name functions and the
 * parameter writer must derive the same stem, or tiles and page would not match.
 */
#include "viewerexport/output_files.h"

#include "common/file_utils.h"
#include "common/path_utils.h"
#include "viewerexport/export_applet.h"
#include "viewerexport/export_hooks.h"
#include "viewerexport/hotspot_images.h"
#include "viewerexport/html_page.h"
#include "viewerexport/json_parameters.h"
#include "viewerexport/staged_export.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <utility>
#include <vector>

namespace cbl {

namespace {

// skipextension shortens the text in place, so it gets a writable, zero-terminated copy and name
// itself stays unchanged.
std::wstring withoutExtension(const std::wstring& name)
{
    std::vector<wchar_t> buffer(name.begin(), name.end());
    buffer.push_back(L'\0');
    skipextension(buffer.data());
    return buffer.data();
}

// The copy's name in folder, or "" when the source is refused, missing or not copied: the
// parameter file must name only what is there.
std::wstring copiedResource(const std::wstring& source, bool (*accepted)(const QString&),
                            const std::wstring& folder, HotspotImageNames& names)
{
    if (source.empty())
        return std::wstring();
    const QString wanted = QString::fromStdWString(ExtractFileName(source));
    if (wanted.isEmpty() || !accepted(wanted) || !FileExists(source))
        return std::wstring();
    // The claimed name, not the wanted one, is used for the copy and returned, so the parameter
    // file and the folder agree.
    const std::wstring name = names.claim(QString::fromStdWString(source), wanted).toStdWString();
    // No separator is added here or for the script and page below: each folder handed in must
    // already end in one.
    const std::wstring target = folder + name;
    return tCopyFileW(source.c_str(), target.c_str()) ? name : std::wstring();
}

bool writeFileSet(_VXAQTVRRecord* record, const std::wstring& imageFolder,
                  const std::wstring& pageFolder, const std::wstring& resourceFolder,
                  const std::wstring& page, const std::wstring& params,
                  const std::wstring& controls, const std::wstring& tilesPrefix,
                  const std::wstring& paramsRef)
{
    // A page without its script shows nothing: that is a failed export.
    const std::wstring script = pageFolder + L"vexoViewer.js";
    if (!tCopyFileW(getVexoViewerJSPath().c_str(), script.c_str()))
        return false;

    // The names of the page, parameter, controls and gallery files are reserved before anything is
    // claimed, so that a logo or sound cannot take one of them.
    const std::wstring gallery = galleryFileName();
    HotspotImageNames names(exportFixedFileNames()
                            << QString::fromStdWString(page) << QString::fromStdWString(params)
                            << QString::fromStdWString(controls)
                            << QString::fromStdWString(gallery));
    // Both results are stored in the shared settings before the parameter file is built, since
    // that step reads them there. An empty name leaves the logo or sound out of the export without
    // failing it.
    _ViewerSettings& s = Settings::aconfig;
    s.logoFileName = copiedResource(s.LogoImage, isPublishableImage, resourceFolder, names);
    s.soundFileName = copiedResource(s.Sound, isPublishableSound, resourceFolder, names);

    // Here 0 means failure, the reverse of createAppletFiles, which returns 0 on success.
    if (JsonParameters::createJSONandImageData(imageFolder.c_str(), pageFolder.c_str(),
                                               resourceFolder.c_str(), tilesPrefix.c_str(),
                                               params.c_str(), controls.c_str(), L"",
                                               gallery.c_str(), record, viewerProps) == 0)
        return false;
    const std::wstring pagePath = pageFolder + page;
    return createHtml(pagePath.c_str(), params.c_str(), paramsRef.c_str(), record) != 0;
}

// Turns a null argument into an empty string; building a std::wstring straight from a null pointer
// is undefined.
std::wstring text(const wchar_t* s) { return s ? std::wstring(s) : std::wstring(); }

// One staged folder per distinct target folder (the three are normally one), committed
// together: when one cannot be put in place, those before it are taken back.
class ExportStages {
public:
    // Returns the staging folder for target and creates the stage on first request. Targets are
    // compared as exact strings, so two spellings of one folder count as two. With image and page
    // in A and resources in B, three calls give two stages.
    std::wstring folderFor(const std::wstring& target)
    {
        for (const auto& stage : stages_)
            if (stage.first == target)
                return stage.second->folder();
        stages_.emplace_back(target, std::make_unique<StagedExport>(target));
        return stages_.back().second->folder();
    }
    // Checked before the first file is written, so that one unusable stage stops the export while
    // the others are still uncommitted.
    bool ready() const
    {
        for (const auto& stage : stages_)
            if (!stage.second->ready())
                return false;
        return true;
    }
    // The tile set is swept from the image folder's stage; the page comes last in its own.
    bool commit(const std::wstring& imageFolder, const StagedExport::TileSet& tiles,
                const QString& page)
    {
        // Stages lie in the order of their first request: image, page, resource. Running backwards
        // puts a separate resource folder in place before the page's folder: with image and page
        // in A and resources in B, B is committed first, then A.
        for (auto it = stages_.rbegin(); it != stages_.rend(); ++it) {
            std::vector<StagedExport::TileSet> sets;
            // The other stages get an empty list, so tiles are swept in the image folder alone.
            if (it->first == imageFolder)
                sets.push_back(tiles);
            if (!it->second->commit(sets, page)) {
                // The rollback goes to every stage, including the one that failed and those the
                // loop had not reached.
                for (auto& stage : stages_)
                    stage.second->rollback();
                return false;
            }
        }
        // finish() waits until all commits have succeeded, because until then any stage may still
        // have to be rolled back.
        for (auto& stage : stages_)
            stage.second->finish();
        return true;
    }

private:
    std::vector<std::pair<std::wstring, std::unique_ptr<StagedExport>>> stages_;
};

} // namespace

// The extension must bring its own dot. A base of "out/tour.vxa" with ".js" gives "tour.html",
// "tour.js" and "tour_controls.js"; a null base leaves just the endings.
void createFileNames(const wchar_t* base, std::wstring& page, std::wstring& params,
                     std::wstring& controls, const std::wstring& extension)
{
    const std::wstring stem = withoutExtension(ExtractFileName(text(base)));
    page = stem + L".html";
    params = stem + extension;
    controls = stem + L"_controls" + extension;
}

// The folder comes from one argument and the stem from the other: "out/page.html" and "x/tour.js"
// give tour_tiles inside out.
std::wstring getTileFolderName(const wchar_t* folderSource, const wchar_t* name)
{
    std::wstring folder = getPath(text(folderSource));
    addSeparator(folder);
    return folder + changeFileType(removePath(text(name)), std::wstring()) + L"_tiles";
}

std::wstring getVexoViewerJSPath()
{
    if (!parcd || !parcd->programDir)
        return std::wstring();
    // programDir is joined without a separator, so it must already end in one.
    return std::wstring(parcd->programDir) + L"VexoraViewer" + L"/" + L"vexoViewer.js";
}

std::wstring galleryFileName()
{
    return Settings::aconfig.ExtensionJSON ? L"vexoViewerGallery.json" : L"vexoViewerGallery.js";
}

int createAppletFiles(const wchar_t* imageFolder, const wchar_t* pageFolder,
                      const wchar_t* resourceFolder, const wchar_t* page, const wchar_t* params,
                      const wchar_t* controls, const wchar_t* tilesPrefix,
                      const wchar_t* paramsRef)
{
    // Without a record the call ends before the progress window opens or a stage exists, so
    // nothing needs undoing.
    _VXAQTVRRecord* record = parcd;
    if (!record)
        return 2;
    if (record->progressShow)
        record->progressShow(0);
    bool written = false;
    // Written beside the old export, which stays as it is until every new file is complete.
    ExportStages stages;
    // A braced list is evaluated from left to right, which fixes the stage order that commit()
    // relies on.
    const std::wstring staged[3] = {stages.folderFor(text(imageFolder)),
                                    stages.folderFor(text(pageFolder)),
                                    stages.folderFor(text(resourceFolder))};
    // The writers see staging paths, so the final resource folder is passed on here. The old value
    // is put back after the catch block and thus also after an exception.
    const std::wstring neighbours = viewerProps.neighbourFolder;
    viewerProps.neighbourFolder = text(resourceFolder);
    try {
        written = stages.ready() &&
                  writeFileSet(record, staged[0], staged[1], staged[2], text(page), text(params),
                               text(controls), text(tilesPrefix), text(paramsRef));
    } catch (...) {
        written = false; // from the program's tile writer, say: the save failed
    }
    viewerProps.neighbourFolder = neighbours;
    if (written) {
        // Must give the same stem as baseName in createJSONandImageData, which the tile writer
        // receives. Parameters in "tour.js" mean the tile set "tour_tiles".
        const std::wstring stem = changeFileType(removePath(text(params)), std::wstring());
        const StagedExport::TileSet tiles{QString::fromStdWString(stem + L"_tiles"),
                                          QString::fromStdWString(stem)};
        written = stages.commit(text(imageFolder), tiles, QString::fromStdWString(text(page)));
    }
    if (record->progressClose)
        record->progressClose();
    return written ? 0 : 2;
}

bool isWritable(const std::wstring& path, QWidget* parent)
{
    const QString name = QString::fromStdWString(path);
    QFile file(name);
    bool ok = false;
    // exists() follows links and is false for a dangling one, hence the second test; NewOnly would
    // refuse such a name.
    if (QFileInfo::exists(name) || QFileInfo(name).isSymLink()) {
        // ReadWrite without Truncate leaves the content of an existing file as it is.
        ok = file.open(QIODevice::ReadWrite);
    } else {
        // Made only to find out; never one that someone else made meanwhile.
        ok = file.open(QIODevice::ReadWrite | QIODevice::NewOnly);
        if (ok) {
            file.close();
            file.remove();
        }
    }
    if (ok)
        return true;
    if (parent) {
        // A folder that is not there is the cause to name: neither the disk nor its rights are.
        const QString folder = QFileInfo(name).absolutePath();
        const QString message =
            QFileInfo(folder).isDir()
                ? filledMessage(QCoreApplication::translate("QObject", "Die Datei %ls kann nicht geschrieben werden!"),
                                {name})
                : filledMessage(QCoreApplication::translate(
                                    "QObject", "Die Datei %ls kann nicht geschrieben werden: Der Ordner %ls existiert nicht!"),
                                {name, folder});
        showMessage(MessageKind::critical, parent, QCoreApplication::translate("QObject", "Fehler"),
                    message);
    }
    return false;
}

int64_t fileSize(const std::wstring& path)
{
    const QFileInfo info(QString::fromStdWString(path));
    return info.exists() ? info.size() : 0;
}

int64_t sizeOfFilesInDirectory(const wchar_t* folder)
{
    if (!folder || !*folder)
        return 0;
    const QDir dir(QString::fromWCharArray(folder));
    int64_t sum = 0;
    // entryInfoList does not descend into subfolders, and it omits hidden files because
    // QDir::Hidden is not set.
    for (const QFileInfo& entry :
         dir.entryInfoList({QStringLiteral("*")}, QDir::Files | QDir::NoSymLinks))
        sum += entry.size();
    return sum;
}

std::string wstringToUtf8(const std::wstring& text)
{
    const QByteArray bytes = QString::fromStdWString(text).toUtf8();
    return std::string(bytes.constData()); // up to the first NUL
}

std::string removeTags(const std::string& text)
{
    // The matches of "<[^>]+>" found left to right, without std::regex, whose recursion
    // overflows the stack on long input.
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        // A '<' directly followed by '>' is ordinary text, since the pattern needs a character
        // between them: "a<b>c" becomes "ac", while "a<>c" stays whole.
        if (text[i] == '<' && i + 1 < text.size() && text[i + 1] != '>') {
            const size_t close = text.find('>', i + 1);
            if (close == std::string::npos)
                break; // no tag can end from here on
            i = close + 1;
            continue;
        }
        out += text[i++];
    }
    // After the break this adds the rest from the unclosed '<' on, so "x <b" is kept in full.
    // After a normal end i equals the size and nothing is added.
    out.append(text, i, std::string::npos);
    return out;
}

} // namespace cbl
