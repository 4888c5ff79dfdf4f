/*
 * Defines the static members of three renderer classes and sets up the label fonts of the 3-D
 * view.
 */
#include "app/views/preview_renderer.h"
#include "app/views/renderer_3d.h"
#include "app/views/thumbnail_renderer.h"

#include <QFontMetrics>
#include <QGuiApplication>

namespace cbl {

bool PreviewRenderer::showHotspotsPermanently = false;
std::string PreviewRenderer::strrender1 = "Horizont";
bool Renderer3D::showImgNumber = false;
int ThumbnailRenderer::thumbSize = 196;
QFont Renderer3D::qtext_font;
QFont Renderer3D::qfat_font;
// Holds until initializeFonts measures the bold font, so line spacing read earlier is 10.
int Renderer3D::fatFontLineSpacing = 10;
bool Renderer3D::fontsInitialized = false;

void Renderer3D::initializeFonts(double)
{
    // Needs a running QGuiApplication for the family; later calls change nothing.
    if (fontsInitialized)
        return;
    // The application's own family: the small label face of other systems is missing on Linux.
    const QString family = QGuiApplication::font().family();
    qtext_font = QFont(family, 7, -1, false);
    qtext_font.setPixelSize(11);
    qfat_font = QFont(family, 7, QFont::Bold, false);
    qfat_font.setPixelSize(11);
    // Measured after setPixelSize, which replaces the point size 7.
    fatFontLineSpacing = QFontMetrics(qfat_font).lineSpacing();
    fontsInitialized = true;
}

} // namespace cbl
