#pragma once
// The view state of one document window: zoom step, grid flag and the scroll bars' range.
#include <QString>

class MDIChildWin;

namespace cbl {

class PanoramaProject;
class PanoramaBase;

class DisplayProps {
public:
    static constexpr int kMinZoom = -6;
    static constexpr int kMaxZoom = 11;

    PanoramaProject* project = nullptr;
    PanoramaBase* document = nullptr;
    MDIChildWin* window = nullptr;
    int zoomStep = 0; // > 0 reduces by zoomStep + 1, < 0 enlarges by 1 - zoomStep
    bool grid = false;

    DisplayProps(PanoramaProject* project, PanoramaBase* document, MDIChildWin* window, int zoom, bool grid);

    // Document length to view length and back at the current step.
    int toView(int documentLength) const;
    int toDocument(int viewLength) const;
    // "1:2" for step 1, "3:1" for step -2; "1:12" for 11 and every step outside -6..10.
    static QString zoomLabel(int step);

    // The canvas's scrollable range from the document's size at the current step.
    void UpdateScrollBars();
};

} // namespace cbl
