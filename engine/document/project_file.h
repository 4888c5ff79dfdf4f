#pragma once
// The project file's shared name helpers and the blocks of it that the layer images keep.
#include "engine/document/project_stream.h"

#include <string>

namespace cbl {

class PanoramaBase;
struct pano_header;

class ProjectFile {
public:
    // The folder missing pictures were last found in; reset before each load.
    static std::wstring altImagePath;

    // The stored UTF-8 name of an image: the bare file name when it lies in the project
    // file's folder, else the path unchanged.
    static std::string getImgFileName(const std::wstring& projectPath, const std::wstring& imagePath);
    // The path of a file named in a project ('\' read as '/'), looked for in the
    // alternative folder too; empty when it is in neither place.
    static std::wstring checkExistence(const std::wstring& path, const std::wstring& alternativeFolder);

    // Layer block: a count, then one record of kLayerRecordBytes per layer.
    static constexpr int kLayerRecordBytes = 1128;
    static constexpr int kLayerNameBytes = 1024;
    static void saveLayerImages(ProjectWriter& out, PanoramaBase* document, const std::wstring& projectPath);
    // Appends the readable layers to the document; false when the block is cut short.
    static bool loadLayerImages(ProjectReader& in, pano_header* header, PanoramaBase* document);
};

} // namespace cbl
