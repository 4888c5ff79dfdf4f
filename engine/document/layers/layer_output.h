#pragma once
// Layered output files (layered documents, multi-page TIFF): the next-layer procedures that
// stand in for the format host's own during one plug-in call, the substitute row getters of
// the passes that need no rendered layer, and the export run that ties them to a document.
// The document renders through its InitRenderToFiles (rows 16-bit, alpha as opacity),
// RenderToFile (false, or ExportLayers::render2f.layerFailed: the layer failed) and
// ExitRenderToFiles.
// Not reentrant: one run at a time, its rows read from one thread.
#include "engine/imaging/formats/format_record.h"

namespace cbl {

class PanoramaBase;

// Run state, set up by writeLayeredFile.
extern PanoramaBase* cur_pano;
extern int cur_num_imgs;
extern int cur_layer;  // next layer to hand out
extern int cur_round;  // pass over the list (layered document only)
extern int cur_width;  // layer size: the panorama's
extern int cur_height;
extern bool cur_exit;  // the document's render state has been released
extern unsigned char* exp_fakeline; // one zero row of the file's pixel type

// Pass 0 sizes, passes 1 and 2 rendered layers, pass 3 the stitched panorama, later passes
// zero rows; the render state is released when pass 2 ends.
void NextMultilayerPSD(_FormatLayerRecord* layer);
// Every walk renders the layers again.
void NextMultilayerImg(_FormatLayerRecord* layer);

// exp_fakeline for every row.
const void* efakeGetLine(void* context, int row);
// The stitched panorama's row in the file's pixel type (the host layout the plug-ins read);
// the zero row without a panorama or outside it.
const void* fakeGetStitchedLine(void* context, int row);

enum class LayeredKind {
    Document, // layered document, selector 4
    Pages,    // multi-page TIFF, selector 18
};

// Renders the document's layers through entry into record's path (the caller fills the rest
// of the record as for a plain save). False when the document cannot render its layers, a
// layer fails or the plug-in fails; the target is then left as it was. Afterwards the record
// has the caller's path and the format host's own next-layer procedure again, and the run's
// size and pixel types (the file's: 16-bit when the first input image is).
bool writeLayeredFile(PanoramaBase* document, LayeredKind kind, FormatEntry entry, _FormatRecord* record);

} // namespace cbl
