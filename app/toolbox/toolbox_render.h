#pragma once
// The panel of the render mode: output size, field of view and aspect ratio, colour depth,
// interpolation, projection, blending and gap filling; its OK renders the panorama, in memory
// up to 500 megapixels and above that straight into the files chosen with its two buttons.
#include "app/toolbox/toolbox_base.h"
#include "app/toolbox/ui_render_widget.h"

#include <cstdint>
#include <string>

class ISaveDialog;
class QMenu;

namespace cbl {
class ImgMetadata;
class PanoramaBase;
} // namespace cbl

class ToolboxRender : public ToolboxBase {
    Q_OBJECT
public:
    // The page is created hidden as a child of the toolbox window.
    explicit ToolboxRender(QWidget* toolbox);

    QWidget* widget = nullptr;
    uint32_t fillColor = 0; // 0xRRGGBB
    std::wstring imageOutputPath;
    int imageFormatId = 0;
    std::wstring viewerOutputPath;
    Ui_renderWidget ui;
    QMenu* editModesMenu = nullptr;
    // Set by okClicked when it rendered nothing and the panel stays up (the re-chosen
    // format was cancelled); the window then neither hides nor marks the project.
    bool renderStopped = false;

    // What the panel hands on to dialogs, the format host and the viewer export; tests
    // replace them to answer and record.
    static bool (*runSaveDialog)(ISaveDialog& dialog);
    static std::wstring (*showViewerDialog)(cbl::PanoramaBase* document, int width, int height,
                                            const std::wstring& path);
    static int (*saveViewer)(cbl::PanoramaBase* document, void* image, int kind);
    static bool (*renderIntoFiles)(cbl::PanoramaBase* document, cbl::ImgMetadata* metadata,
                                   const std::wstring& path, int id, void (*afterRender)(void*, int));

    void updateStyle() override;
    QWidget* getWidget() override { return widget; }
    void formUpdate(cbl::PanoramaProject* project) override;
    void onShow() override;
    void okClicked(MDIChildWin* window) override;
    void resetClicked(MDIChildWin* window) override;

    void initRenderBox(bool recompute, bool autoScale);
    void initCropSize(bool recompute, bool autoScale);
    void updateCropBar();
    void updateCropWidthHeight();
    void updateCropLabel();
    void updateRenderBoxSize();

public Q_SLOTS:
    void aspectRatioBoxChanged(int index);
    void cropProjectionBoxIndexChanged(int index);
    void completionBoxIndexChanged(int index);
    void equirectangularButtonClicked();
    void resetFOVButtonClicked();
    void editModesButtonMenu_aboutToShow();
    void cropSizeBarValueChanged(int value);
    void cropSizeEditValueChanged(int value);
    void completionColorButtonClicked();
    void pixelXEditValueChanged(int value);
    void pixelYEditValueChanged(int value);
    void renderSaveImgButtonClicked();
    void renderSaveFlashButtonClicked();

private:
    void fillCombos();
    void buildEditMenu();
    void connectForm();
    // Projection spherical again, the automatic crop; shared by the two resets.
    void resetSection(MDIChildWin* window);
    // The size at the full scale.
    static void fullSize(cbl::PanoramaBase* document, int& width, int& height);
    // Output size as the document reports it for the current scale.
    static void outputSize(cbl::PanoramaBase* document, int& width, int& height);
    // 4 or 4096 as the depth buttons show.
    int chosenPixelType() const;
    // True when the chosen image format can hold the output of w x h, after asking again
    // once when it cannot.
    bool outputFormatSettled(int width, int height);
    // Renders into the chosen files, exporting the viewer at the end.
    void renderToDisk(MDIChildWin* window);
    void setRenderScale(double scale);
    void repaintView();
};

// The panel that started the running render to disk; its viewer choice is exported at the end.
extern ToolboxRender* CurOwner;
// The end callback of a render to disk: exports the viewer from the rendered image.
void SaveFlashProc(void* image, int kind);
