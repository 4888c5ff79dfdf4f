#pragma once
// The file set of one export: its names, the order in which it is written, and the small file
// routines of the save (write test, sizes, text conversion).
#include <cstdint>
#include <string>

class QWidget;

namespace cbl {

// page = base's file name cut at its last '.' + ".html"; params and controls the same stem
// + extension and + "_controls" + extension.
void createFileNames(const wchar_t* base, std::wstring& page, std::wstring& params,
                     std::wstring& controls, const std::wstring& extension);
// folderSource's folder + name's stem + "_tiles".
std::wstring getTileFolderName(const wchar_t* folderSource, const wchar_t* name);
// The program's viewer script; empty when the record names no program folder.
std::wstring getVexoViewerJSPath();
// "vexoViewerGallery.json" or "vexoViewerGallery.js", after the setting ExtensionJSON.
std::wstring galleryFileName();

// Copies the viewer script, logo and sound, writes the parameter file (with tiles, controls
// and gallery) and then the page. 0 on success, 2 on any failure; the progress window the
// record opens is closed again whatever happens.
int createAppletFiles(const wchar_t* imageFolder, const wchar_t* pageFolder,
                      const wchar_t* resourceFolder, const wchar_t* page, const wchar_t* params,
                      const wchar_t* controls, const wchar_t* tilesPrefix,
                      const wchar_t* paramsRef);

// Whether path can be written; a file made only to find out is removed again. On false,
// with a parent, the user is told.
bool isWritable(const std::wstring& path, QWidget* parent);
// Bytes; 0 for a missing file.
int64_t fileSize(const std::wstring& path);
// The plain files directly in folder (no links, no hidden files, no subfolders).
int64_t sizeOfFilesInDirectory(const wchar_t* folder);

// Ends at the first NUL.
std::string wstringToUtf8(const std::wstring& text);
// Drops every "<...>" tag.
std::string removeTags(const std::string& text);

} // namespace cbl
