#pragma once
// One open panorama: its document, the edit-mode controller and the status, options and
// metadata records the document works with by reference.
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_options.h"
#include "engine/document/panorama_status.h"
#include "engine/imaging/metadata/panorama_metadata.h"

#include <string>

namespace cbl {

class PanoramaEditorHelper;

class PanoramaProject {
public:
    PanoramaBase* document = nullptr;       // owned
    PanoramaEditorHelper* editor = nullptr; // owned
    PanoramaStatus status;
    PanoramaOptions options;
    PanoramaMetadata metadata;
    // The stored panorama image is the output as it stands (its horizon already applied).
    bool keepStoredOutput = false;

    // type 2 builds a multi-row document, any other a single-row one (1 a document).
    // Defined with the single-row document, the highest kind it builds.
    PanoramaProject(const std::wstring& name, int documentNumber, tPanoramaType type);
    PanoramaProject(const PanoramaProject&) = delete;
    PanoramaProject& operator=(const PanoramaProject&) = delete;
    ~PanoramaProject();
    // After the document was replaced: the edit-mode controller works on the new one.
    void rebindEditor();

    // The option defaults of a new project (before the document exists).
    static void initOptions(PanoramaOptions& options);
};

} // namespace cbl
