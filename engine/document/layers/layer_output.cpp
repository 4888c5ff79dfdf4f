#include "engine/document/layers/layer_output.h"

#include "common/pixel_convert.h"
#include "common/safe_file.h"
#include "engine/document/panorama_base.h"
#include "engine/document/render_to_files.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/stream/layer_lines.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <algorithm>
#include <cstring>
#include <new>
#include <string>

namespace cbl {

PanoramaBase* cur_pano = nullptr;
int cur_num_imgs = 0;
int cur_layer = 0;
int cur_round = 0;
int cur_width = 0;
int cur_height = 0;
bool cur_exit = false;
unsigned char* exp_fakeline = nullptr;

namespace {

unsigned char* stitchedLine = nullptr; // the converted panorama row of pass 3

size_t filePixelBytes() { return Render2FileProcs::layer16bit ? 8u : 4u; }

void fillLayer(_FormatLayerRecord* layer, int width, int height, format::LayerLineProc getter, void* context)
{
    layer->layerName = "";
    layer->reserved8 = 0;
    layer->layerWidth = width;
    layer->layerHeight = height;
    std::memset(layer->reserved20, 0, sizeof layer->reserved20);
    layer->reserved40 = nullptr;
    layer->layerGetLine = getter;
    layer->layerContext = context;
}

void endList(_FormatLayerRecord* layer)
{
    layer->layerContext = nullptr;
    layer->layerGetLine = nullptr;
    layer->reserved40 = nullptr;
    cur_layer = 0;
}

// Layer cur_layer rendered by the document; false when it failed (or an earlier row did),
// so that the list ends instead of handing out a broken layer.
bool renderCurrent(_FormatLayerRecord* layer)
{
    if (Render2FileProcs::layerfailed || !cur_pano)
        return false;
    _SimpleImage image;
    bool drawn = false;
    try { // nothing may unwind into the plug-in's frames
        drawn = cur_pano->RenderToFile(cur_layer, &image);
    } catch (...) {
        drawn = false;
    }
    // The document may report a layer that lost pixels to the swap files without failing.
    if (!drawn || ExportLayers::render2f.layerFailed || !image.getLine || image.width <= 0 || image.height <= 0) {
        Render2FileProcs::layerfailed = true;
        return false;
    }
    // The getter returns the row as bytes; the record's type differs only in constness.
    fillLayer(layer, image.width, image.height, reinterpret_cast<format::LayerLineProc>(image.getLine),
              image.source);
    return true;
}

template <typename S, typename D> void convertRow(const unsigned char* src, unsigned char* dst, int width)
{
    const auto* s = reinterpret_cast<const S*>(src);
    auto* d = reinterpret_cast<D*>(dst);
    for (int x = 0; x < width; ++x)
        convert(s[x], d[x]);
}

template <typename D> bool convertFrom(tPixelType type, const unsigned char* src, unsigned char* dst, int width)
{
    switch (type) {
    case tPixelType::pixRGBA8: convertRow<pixRGBA8, D>(src, dst, width); return true;
    case tPixelType::pixRGBA16: convertRow<pixRGBA16, D>(src, dst, width); return true;
    case tPixelType::pixRGBAHalf: convertRow<pixRGBAHalf, D>(src, dst, width); return true;
    case tPixelType::pixRGBAFloat: convertRow<pixRGBAFloat, D>(src, dst, width); return true;
    default: return false;
    }
}

// The document's render state, released once per run.
void releaseOnce()
{
    if (!cur_pano || cur_exit)
        return;
    cur_exit = true;
    try {
        cur_pano->ExitRenderToFiles();
    } catch (...) {
    }
}

void freeRunRows()
{
    delete[] exp_fakeline;
    exp_fakeline = nullptr;
    delete[] stitchedLine;
    stitchedLine = nullptr;
}

// Every way out of a run: the render state released once, the rows freed, the host's own
// next-layer procedure and the caller's path back in the record.
struct RunGuard {
    _FormatRecord* record;
    const wchar_t* path;
    ~RunGuard()
    {
        releaseOnce();
        freeRunRows();
        cur_pano = nullptr;
        cur_num_imgs = cur_layer = 0;
        record->nextLayerProc = ImageFormats::NextLayerProc;
        record->path = path;
    }
};

} // namespace

void NextMultilayerPSD(_FormatLayerRecord* layer)
{
    if (!layer)
        return;
    if (cur_layer < cur_num_imgs) {
        bool handed = true;
        if (cur_round == 1 || cur_round == 2)
            handed = renderCurrent(layer);
        else
            fillLayer(layer, cur_width, cur_height, cur_round == 3 ? fakeGetStitchedLine : efakeGetLine, nullptr);
        if (handed) {
            ++cur_layer;
            return;
        }
    }
    endList(layer);
    if (++cur_round == 3)
        releaseOnce();
}

void NextMultilayerImg(_FormatLayerRecord* layer)
{
    if (!layer)
        return;
    if (cur_layer < cur_num_imgs && renderCurrent(layer)) {
        ++cur_layer;
        return;
    }
    endList(layer);
}

const void* efakeGetLine(void*, int)
{
    return exp_fakeline;
}

const void* fakeGetStitchedLine(void*, int row)
{
    const PanoImage* pano = cur_pano ? cur_pano->panoImage : nullptr;
    if (!stitchedLine || !pano || !pano->hasPixels() || row < 0 || row >= pano->height || row >= cur_height)
        return exp_fakeline;
    const int width = std::clamp(pano->width, 0, cur_width);
    const bool converted = Render2FileProcs::layer16bit
                               ? convertFrom<pixRGBA16>(pano->pixelType, pano->rows[row], stitchedLine, width)
                               : convertFrom<pixRGBA8>(pano->pixelType, pano->rows[row], stitchedLine, width);
    if (!converted)
        return exp_fakeline;
    const size_t bytes = filePixelBytes();
    std::memset(stitchedLine + size_t(width) * bytes, 0, size_t(cur_width - width) * bytes);
    return stitchedLine;
}

bool writeLayeredFile(PanoramaBase* document, LayeredKind kind, FormatEntry entry, _FormatRecord* record)
{
    if (!document || !entry || !record || !record->path || cur_pano)
        return false;
    const InputImage* first = document->images.empty() ? nullptr : document->images.front();
    const bool sixteen = first && first->fullImage && first->fullImage->bytesPerPixel == 8;
    Render2FileProcs::layerfailed = false;
    ExportLayers::render2f.layerFailed = false;
    int width = 0, height = 0;
    if (!document->InitRenderToFiles(nullptr, &width, &height, sixteen, true))
        return false;

    cur_pano = document;
    cur_exit = false;
    RunGuard guard{record, record->path};
    cur_layer = 0;
    cur_round = 0;
    cur_num_imgs = document->renderToFilesLayers();
    cur_width = width;
    cur_height = height;
    if (width <= 0 || height <= 0)
        return false;
    const size_t rowBytes = size_t(width) * filePixelBytes();
    exp_fakeline = new (std::nothrow) unsigned char[rowBytes]();
    stitchedLine = new (std::nothrow) unsigned char[rowBytes];
    if (!exp_fakeline || !stitchedLine)
        return false;

    // The plug-in writes beside the target; the target is replaced only by a complete run.
    SafeFile out;
    if (!out.open(encodePath(record->path), SafeFile::kReadableByAll))
        return false;
    out.closeFile();
    const std::wstring temp = QFile::decodeName(QByteArray::fromStdString(out.tempPath())).toStdWString();

    // The rows come in 8- or 16-bit RGBA whatever the first image's own type: the file is
    // described by the rows it gets.
    const tPixelType type = sixteen ? tPixelType::pixRGBA16 : tPixelType::pixRGBA8;
    record->filePixelType = record->pixelType = record->dataPixelType = int32_t(type);
    record->width = width;
    record->height = height;
    record->path = temp.c_str();
    record->nextLayerProc = kind == LayeredKind::Document ? NextMultilayerPSD : NextMultilayerImg;
    uint64_t answer = 0;
    try {
        entry(kind == LayeredKind::Document ? format::kWrite : format::kWriteLayers, record, &answer);
    } catch (...) {
        answer = 0;
    }
    if (answer == 0 || Render2FileProcs::layerfailed)
        return false;
    return out.commit(true);
}

} // namespace cbl
