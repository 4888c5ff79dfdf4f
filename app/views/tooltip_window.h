#pragma once
// The help panel that every document view draws into the top-right corner of its canvas: a
// headline, an info text and a remark for the current work step, folded to a small square or
// unfolded. The panel is drawn once into its own image and mixed into the canvas at each paint.
#include <QFont>
#include <QString>
#include <QIcon>
#include <QImage>
#include <QRect>
#include <QSize>

#include <cstdint>

class QAbstractScrollArea;

namespace cbl {

class PanoramaBase;
class PanoramaProject;

class TooltipWindow {
public:
    // Panel pixels are 0xTTRRGGBB; a top byte of 1 ... 0xFD mixes the pixel half and half with
    // the view, 0 and 0xFE ... 0xFF draw it opaque.
    static constexpr uint32_t background = 0x80202020u;
    // Sizes of the caller buffers of the three texts, in wide characters.
    static constexpr int headlineBufferSize = 512;
    static constexpr int textBufferSize = 1024;

    int32_t imageWidth = 178;
    int32_t imageHeight = 768;
    QAbstractScrollArea* scrollArea = nullptr; // its viewport's width places the hit area
    QImage panelImage;
    int32_t boxWidth = 120;
    int32_t boxHeight = 60;
    QFont textFont;
    QFont headlineFont;
    QFont remarkFont;
    QIcon expandIcon;
    QIcon collapseIcon;
    QImage expandImage;   // 16 pixels wide, ARGB
    QImage collapseImage; // 16 pixels wide, ARGB
    PanoramaProject* project = nullptr; // of the last copy2QImage
    double scale = 1.2;
    bool pressed = false;   // the current mouse press belongs to the panel
    bool collapsed = false; // folded; starts as the opposite of the setting "OverlayTooltip"
    bool drawn = false;     // panelImage holds the current panel
    bool active = false;    // the panel is drawn at all
    int contentRenders = 0; // how often panelImage was drawn
    // The view the panel was last laid out for: where the texts are taller than it, the panel
    // grows wider (up to a third of the view) so that they wrap into fewer lines and fit.
    QSize room;

    explicit TooltipWindow(QAbstractScrollArea* scrollArea);
    TooltipWindow(const TooltipWindow&) = delete;
    TooltipWindow& operator=(const TooltipWindow&) = delete;

    // Mixes the panel into image (32 bits per pixel) when it is active and meets rect, whose
    // right and bottom are exclusive here, as the renderers pass them.
    void copy2QImage(PanoramaProject* project, QImage* image, QRect rect);
    // Draws panelImage for the current project; the argument is not used.
    void renderContent(PanoramaBase* = nullptr);

    int getHeadlineHeight();
    int getInfoTextHeight();
    int getRemarkHeight();

    // The texts for the current project, cut to size - 1 characters and null-terminated.
    void getHeadlineText(wchar_t* buffer, int size);
    void getInfoText(wchar_t* buffer, int size);
    void getRemark(wchar_t* buffer, int size);

    // Whether viewport point (x, y) lies on the active panel: the mouse handlers give such
    // presses to the panel.
    bool inHitArea(int x, int y) const;

private:
    int scaled(double v) const { return int(v * scale + 0.5); }
    QString headlineText();
    QString infoText();
    QString remarkText();
    // The unfolded panel's height at the current boxWidth.
    int unfoldedHeight();
    void fillBox();
    void drawIcon(const QImage& icon);
    void drawRule(int y, int fromX, int toX, uint32_t colour);
    void drawMouseIcon(int left, int top);
};

} // namespace cbl
