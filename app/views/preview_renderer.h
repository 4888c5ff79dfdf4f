#pragma once
// The 2-D view renderer. For now only its view switch that the settings keep.
namespace cbl {

class PreviewRenderer {
public:
    static bool showHotspotsPermanently;
};

} // namespace cbl
