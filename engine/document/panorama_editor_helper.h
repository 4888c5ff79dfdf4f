#pragma once
// Edit-mode controller of a document. Stand-in: bound to the document, mode 0, index 0; the
// edit-mode issue fills in the modes and their snapshots.
#include <cstdint>

namespace cbl {

class PanoramaBase;

class PanoramaEditorHelper {
public:
    PanoramaBase* document = nullptr;
    int32_t editMode = 0;
    int32_t selectedIndex = 0;

    explicit PanoramaEditorHelper(PanoramaBase* owner) : document(owner) {}
};

} // namespace cbl
