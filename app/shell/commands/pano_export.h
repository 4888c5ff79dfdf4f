#pragma once
// The bridge to the viewer export library: it fills the one record the library reads, runs the
// library's dialog step before a render and its save step after it, and answers the library's
// callbacks. Main thread only; one export at a time.
#include "common/viewer_export_record.h"

#include <cstddef>
#include <string>

class QJsonObject;
class QWidget;

namespace cbl {
class PanoramaBase;
}

// The record the library reads between the two steps; zero at start.
extern cbl::_VXAQTVRRecord rec;

// The library's entry point; tests put their own in its place.
using ExportAppletEntry = long (*)(unsigned command, cbl::_VXAQTVRRecord* record, unsigned long* io);
extern ExportAppletEntry exportAppletEntry;

class PanoExport {
public:
    // The record's path buffers, terminating zero included.
    static constexpr size_t kPathChars = 1024;
    // The largest blob taken from the library; a longer declared length is not believed.
    static constexpr size_t kLargestBlob = size_t(16) << 20;

    // Fills the record, loads the project's viewer settings into the library, runs its export
    // dialog (unless noDialog) and stores the settings it leaves in the project. An empty path
    // lets the bridge propose one. Returns the page path: empty when the dialog was cancelled
    // or the export refused.
    static const wchar_t* exportAppletShowDialog(cbl::PanoramaBase* document, int width, int height,
                                                 bool noDialog, std::wstring path);
    // Hands the rendered image (kind 0 cbl::PanoImage, 1 cbl::VXRenderer::StreamImage) to the
    // library, which writes the viewer files. Failures are shown unless quiet. Returns the
    // library's result (0 written, 5 viewer files missing); -1 when nothing was handed over.
    static int exportAppletSaveImage(cbl::PanoramaBase* document, void* image, int kind, bool quiet);

    // The main window's export of the document's panorama image in one go: the library's
    // dialog and save, the project's settings and view taken back, failures shown once. After a
    // written page its folder, the page settings and the view are kept, and an unsaved
    // document is named after the page; after a failed write the page settings are kept and
    // the page is proposed again. Returns the library's result (0 also after a cancel).
    static int exportFromWindow(cbl::PanoramaBase* document);

    // The page path the dialog step proposes for the document, without extension.
    static std::wstring proposedPath(cbl::PanoramaBase* document);
};

// The callbacks the record hands the library (WriteJPEG: app/shell/cmdline/write_jpeg.h).
int WriteTiledImageData(void* image, int imageKind, const wchar_t* imageFolder, const wchar_t* tilesPrefix,
                        const wchar_t* baseName, QJsonObject& node, int width, int height, int cylindrical,
                        int mode, int jpegQuality, double horizontalExtent, double minTilt, double maxTilt,
                        int spherical, void* colorManagement, int tileValue, int* tileValues,
                        int* moreTileValues);
bool ExportResourceHotspot(const wchar_t* source, const wchar_t* target);
double GetDpiScale();
void ApplyDpiScale(QWidget* widget, bool move);
void GetJsonLocationData(void* panorama, QJsonObject* location, bool position, bool heading);
void HasLocationData(void* panorama, bool& hasPosition, bool& hasHeading);
void EditLocationData(void* panorama, QWidget* parent);
bool ShowJPEGOptions(QWidget* parent);
// 1 when the user confirmed a view in the view dialog (the three outputs updated), 0 otherwise
// (also without a panorama to show).
int fovPreview(cbl::_VXAQTVRRecord* record, double* pan, double* tilt, double* hfov, int previewWidth,
               int previewHeight, double minFov, double maxFov, void* colorManagement);
