#pragma once
// The snapshot an edit mode takes on entry, so that the toolbox's reset can undo every change
// made since while the mode stays active. One snapshot at a time.
#include "engine/document/panorama_options.h"
#include "engine/singlerow/overlap.h"

#include <cstdint>
#include <vector>

namespace cbl {

class InputImage;
class LayerImages;
class PanoramaBase;
enum tPanoEditMode : int32_t;

// One image's or overlap's record; each mode fills only its own fields.
struct EditBackupEntry {
    int32_t posX = 0, posY = 0;                         // mode 3: overlap width, vertical offset
    double yaw = 0.0, pitch = 0.0, roll = 0.0, fov = 0.0; // modes 3, 7
    double viewpoint[8] = {};
    std::vector<singlerow::_tileoffset> tiles;          // mode 10
    int32_t blendStart = 0, blendEnd = 0;               // mode 11
    double brightness = 1.0;                            // mode 4
    double red = 1.0, green = 1.0, blue = 1.0;
};

class EditBackup {
public:
    std::vector<EditBackupEntry*> entries; // owned
    std::vector<InputImage*>* images = nullptr;
    std::vector<singlerow::Overlap*>* overlaps = nullptr; // null for a multi-row document
    PanoramaBase* panorama = nullptr;
    LayerImages* layers = nullptr; // owned; mode 8
    double* overallEVRef = nullptr;
    double* expCorrAmountRef = nullptr;
    double* expMatchAmountRef = nullptr;
    bool* expMatchRef = nullptr;
    bool* expCorrRef = nullptr;
    bool* adaptiveBlendRef = nullptr;
    double overallEV = 0.0, expCorrAmount = 0.0, expMatchAmount = 0.0;
    bool expMatch = false, expCorr = false, adaptiveBlend = false;
    _panoconfig config;
    double whiteBalance[3] = {1.0, 1.0, 1.0}; // the global white-balance factors kept with config
    int32_t* currentRef = nullptr;
    tPanoEditMode mode;

    // Bound to the document's lists and options and to the controller's current index.
    EditBackup(PanoramaBase* document, int32_t* current);
    EditBackup(const EditBackup&) = delete;
    EditBackup& operator=(const EditBackup&) = delete;
    ~EditBackup();

    // Discards the snapshot and takes a new one for mode.
    void InitEditBackup(tPanoEditMode mode);
    // Discards the snapshot; mode 0.
    void ExitEditBackup();
    // Gives the snapshot back; it stays, so the reset can be repeated. Entries are matched
    // to images and overlaps by position, and only positions both still have are restored.
    void RestoreEditBackup();
    // Binds to another document (a project read replaces it); the snapshot is discarded.
    void bind(PanoramaBase* document);

private:
    void discard();
};

} // namespace cbl
