/*
 * Lays out the help panel, paints it into a cached image and blends that image into a view's
 * canvas. A paint enters through copy2QImage, which stores the project, clears drawn when the
 * canvas size changes, has renderContent refresh the cache if needed and then mixes the pixels.
 * renderContent settles boxWidth and boxHeight, and both the blending and inHitArea read them, so
 * the visible and the clickable area follow the same numbers. A changed project, text or fold
 * state does not refresh the cache by itself: that takes a cleared drawn or a direct renderContent
 * call.
 */
#include "app/views/tooltip_window.h"

#include "app/views/mouse_icon.h"
#include "app/views/tooltip_texts.h"
#include "engine/document/global_config.h"

#include <QAbstractScrollArea>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <mutex>
#include <string>

// The built-in images live in a static library; its initialiser is named from the global scope.
static void initBuiltInResources()
{
    // Resources of a static library are not registered by themselves; without this call the
    // built-in images would not be found.
    static std::once_flag once;
    std::call_once(once, [] { Q_INIT_RESOURCE(vexora); });
}

namespace cbl {

namespace {

constexpr int kHeadlineFlags = Qt::AlignHCenter | Qt::TextWordWrap; // 0x1004
constexpr int kTextFlags = Qt::AlignLeft | Qt::TextWordWrap;         // 0x1001

// The panel's fonts: the application's family, as the installed fonts offer it, drawn without
// antialiasing so that every text pixel is opaque.
QFont panelFont(int weight, int pixelSize)
{
    QFont font(QGuiApplication::font().family(), 7, weight);
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QIcon themeOrResource(const QString& name)
{
    if (QIcon::hasThemeIcon(name))
        return QIcon::fromTheme(name);
    return QIcon(QStringLiteral(":/icons/icons/VexoIcons/png/%1.png").arg(name));
}

// The icon's 16-pixel picture, 0xAARRGGBB.
QImage iconImage(const QIcon& icon)
{
    // The pixmap can be wider than 16 on a high-density screen. A null image passes through and
    // makes drawIcon draw no rows.
    QImage image = icon.pixmap(16, 16).toImage();
    if (!image.isNull() && image.width() != 16)
        image = image.scaledToWidth(16, Qt::SmoothTransformation);
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Copies at most size - 1 characters and ends the text with a null character.
void copyText(const QString& text, wchar_t* buffer, int size)
{
    // Keeps size - 1 from wrapping to a huge unsigned number at size 0. With size 512 at most 511
    // characters are copied.
    if (!buffer || size <= 0)
        return;
    const std::wstring wide = text.toStdWString();
    const size_t n = std::min(wide.size(), size_t(size - 1));
    std::copy_n(wide.data(), n, buffer);
    buffer[n] = L'\0';
}

// QRect from inclusive corners, as the panel's measures are given.
QRect corners(int left, int top, int right, int bottom) { return QRect(QPoint(left, top), QPoint(right, bottom)); }

void drawText(QImage& image, const QFont& font, const QRect& rect, int flags, const QString& text)
{
    // White text gets the top byte 0xFF in an RGB32 image, so copy2QImage draws it opaque.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(rect, flags, text);
}

int measuredHeight(const QFont& font, const QRect& rect, int flags, const QString& text)
{
    return QFontMetrics(font).boundingRect(rect, flags, text).height();
}

} // namespace

// The 10 x 10 image differs from imageWidth x imageHeight, so the first copy2QImage allocates the
// real one.
TooltipWindow::TooltipWindow(QAbstractScrollArea* area)
    : scrollArea(area), panelImage(10, 10, QImage::Format_RGB32)
{
    initBuiltInResources();
    // The fonts are sized from scale only here: at 1.2, 11 becomes int(13.2 + 0.5) = 13 pixels.
    textFont = panelFont(QFont::Normal, scaled(11));
    headlineFont = panelFont(QFont::Bold, scaled(11));
    remarkFont = panelFont(QFont::Normal, scaled(9));
    expandIcon = themeOrResource(QStringLiteral("left_down"));
    collapseIcon = themeOrResource(QStringLiteral("right_up"));
    expandImage = iconImage(expandIcon);
    collapseImage = iconImage(collapseIcon);
    collapsed = !globalConfig.stitch.overlayTooltip;
}

void TooltipWindow::copy2QImage(PanoramaProject* p, QImage* image, QRect rect)
{
    project = p;
    if (image && !image->isNull() && image->size() != room) {
        room = image->size();
        drawn = false;
    }
    // An active panel leaves renderContent with drawn set, so the next test does not draw it
    // twice.
    if (panelImage.width() != imageWidth || panelImage.height() != imageHeight) {
        panelImage = QImage(imageWidth, imageHeight, QImage::Format_RGB32);
        panelImage.fill(0u);
        renderContent();
    }
    if (!drawn)
        renderContent();
    if (!active || boxHeight <= 0 || rect.bottom() < 0 || !image || image->isNull() || image->depth() != 32)
        return;
    const int width = image->width();
    // Negative when the canvas is narrower than the panel: 150 - 178 = -28, and the inner loop
    // then starts at k = 28 to write from canvas column 0.
    const int left = width - boxWidth;
    if (left > rect.right() || rect.left() > width || rect.top() > boxHeight)
        return;
    const int radius = scaled(5);
    const int rows = std::min({boxHeight, image->height(), panelImage.height()});
    const int columns = std::min({boxWidth, width - left, panelImage.width()});
    for (int i = 0; i < rows; ++i) {
        const auto* panel = reinterpret_cast<const uint32_t*>(panelImage.constScanLine(i));
        auto* view = reinterpret_cast<uint32_t*>(image->scanLine(i));
        // Used to round the lower left corner. With radius 6, k = 2 and up = 2 give 16 + 16 = 32 <
        // 36 and are drawn; k = 1 and up = 1 give 50 and keep the view's pixel.
        const int up = boxHeight - i; // rows to the panel's bottom edge
        for (int k = std::max(0, -left); k < columns; ++k) {
            if (k < radius && up < radius &&
                (radius - k) * (radius - k) + (radius - up) * (radius - up) >= radius * radius)
                continue;
            uint32_t s = panel[k];
            const uint32_t marker = s >> 24;
            // Clearing each channel's lowest bit keeps the shift from spilling it into the channel
            // beneath. The background 0x80202020 over white gives (0xfefefe + 0x202020) >> 1 =
            // 0x8f8f8f.
            if (marker >= 1 && marker <= 0xfd)
                s = ((view[left + k] & 0xfefefe) + (s & 0xfefefe)) >> 1;
            view[left + k] = s & 0xffffff;
        }
    }
}

void TooltipWindow::renderContent(PanoramaBase*)
{
    if (!active)
        return;
    drawn = true;
    ++contentRenders;
    if (collapsed) {
        boxWidth = boxHeight = scaled(22);
        fillBox();
        drawIcon(expandImage);
        return;
    }
    const int narrowest = scaled(148);
    // At scale 1.2 the panel starts 178 pixels wide. A view 1200 wide allows up to 400, tried in
    // steps of 24: 178, 202, 226 and so on; a view under 537 allows no growth.
    const int widest = std::max(narrowest, room.width() / 3);
    // unfoldedHeight measures at the current boxWidth, so the width is set before each call and
    // boxHeight is taken again once the width is final.
    boxWidth = narrowest;
    boxHeight = unfoldedHeight();
    if (boxHeight > room.height() && room.height() > 0 && widest > narrowest) {
        // Only where some width lets the texts fit: a panel cut anyway keeps its usual form.
        boxWidth = widest;
        if (unfoldedHeight() <= room.height()) {
            boxWidth = narrowest;
            // Sure to end: the texts were just found to fit at widest, where boxWidth stops at the
            // latest.
            while (unfoldedHeight() > room.height())
                boxWidth = std::min(widest, boxWidth + scaled(20));
        } else {
            boxWidth = narrowest;
        }
        boxHeight = unfoldedHeight();
    }
    // imageWidth grows along with the image; otherwise copy2QImage would find a mismatch and
    // allocate again at each paint.
    if (boxWidth > panelImage.width()) {
        imageWidth = boxWidth;
        panelImage = QImage(imageWidth, imageHeight, QImage::Format_RGB32);
        panelImage.fill(0u);
    }
    const int m = scaled(4);
    const int headlineHeight = getHeadlineHeight();
    const int picture = helpShowsMouse(project) ? mouseIconSize : 0;
    const int infoHeight = getInfoTextHeight();
    fillBox();
    drawIcon(collapseImage);

    drawText(panelImage, headlineFont, corners(m, m, boxWidth - m, m + headlineHeight), kHeadlineFlags,
             headlineText());
    const int y = m + headlineHeight;
    const int ruleLeft = scaled(6), ruleRight = boxWidth - scaled(6) - 1;
    // Two adjacent lines, the black one a pixel lower and further right, give an engraved look.
    // Their zero top byte makes both opaque in the blend.
    drawRule(y - scaled(2), ruleLeft, ruleRight, 0xffffff);
    drawRule(y - scaled(1), ruleLeft + 1, ruleRight + 1, 0);
    if (picture)
        drawMouseIcon((boxWidth - mouseIconSize) / 2, y + 8);

    const int infoTop = y + picture + scaled(16);
    drawText(panelImage, textFont, corners(scaled(6), infoTop, boxWidth - scaled(6), infoTop + infoHeight), kTextFlags,
             infoText());
    const QString remark = remarkText();
    if (remark.isEmpty())
        return;
    const int y2 = infoTop + infoHeight;
    const int remarkHeight = getRemarkHeight();
    drawRule(y2, ruleLeft, ruleRight, 0xffffff);
    drawRule(y2 + 1, ruleLeft, ruleRight, 0);
    drawText(panelImage, remarkFont,
             corners(scaled(10), y2 + scaled(6), boxWidth - scaled(10), y2 + remarkHeight + scaled(6)), kTextFlags,
             remark);
}

// The terms mirror the offsets at which renderContent draws, so a spacing changed there must
// change here too. The last one, scaled(22), leaves room under the texts for the fold icon.
int TooltipWindow::unfoldedHeight()
{
    const int picture = helpShowsMouse(project) ? mouseIconSize : 0;
    return getHeadlineHeight() + scaled(4) + picture + scaled(16) + getInfoTextHeight() + getRemarkHeight() + scaled(22);
}

int TooltipWindow::getHeadlineHeight()
{
    const QRect area = corners(scaled(4), 0, boxWidth - scaled(4), scaled(200));
    return std::min(measuredHeight(headlineFont, area, kHeadlineFlags, headlineText()), scaled(64)) + scaled(6);
}

int TooltipWindow::getInfoTextHeight()
{
    const QRect area = corners(scaled(6), 0, boxWidth - scaled(6), scaled(200));
    return std::min(measuredHeight(textFont, area, kTextFlags, infoText()), scaled(320)) + scaled(12);
}

int TooltipWindow::getRemarkHeight()
{
    const QString remark = remarkText();
    if (remark.isEmpty())
        return 0;
    // Narrower than the area drawn: for a 178-pixel panel 12 to 154, against 12 to 166 in
    // renderContent. The text may wrap earlier here, so the height errs upward.
    const QRect area = corners(scaled(10), 0, boxWidth - 2 * scaled(10), scaled(200));
    return std::min(measuredHeight(remarkFont, area, kHeadlineFlags, remark), scaled(96)) + scaled(8);
}

void TooltipWindow::getHeadlineText(wchar_t* buffer, int size) { copyText(helpHeadline(project), buffer, size); }

void TooltipWindow::getInfoText(wchar_t* buffer, int size) { copyText(helpInfoText(project), buffer, size); }

void TooltipWindow::getRemark(wchar_t* buffer, int size) { copyText(helpRemark(project), buffer, size); }

bool TooltipWindow::inHitArea(int x, int y) const
{
    if (!active || !scrollArea)
        return false;
    // Takes the canvas to be as wide as the viewport. A viewport of 800 and a 178-pixel panel give
    // columns 622 to 799; the rounded corner counts as a hit.
    const int width = scrollArea->viewport()->width();
    return y >= 0 && y < boxHeight && x >= width - boxWidth && x < width;
}

QString TooltipWindow::headlineText()
{
    wchar_t buffer[headlineBufferSize];
    getHeadlineText(buffer, headlineBufferSize);
    return QString::fromWCharArray(buffer);
}

QString TooltipWindow::infoText()
{
    wchar_t buffer[textBufferSize];
    getInfoText(buffer, textBufferSize);
    return QString::fromWCharArray(buffer);
}

QString TooltipWindow::remarkText()
{
    wchar_t buffer[textBufferSize];
    getRemark(buffer, textBufferSize);
    return QString::fromWCharArray(buffer);
}

void TooltipWindow::fillBox()
{
    // The texts can make boxHeight larger than the image, whose height stays at imageHeight, hence
    // the clipping.
    const int rows = std::min(boxHeight, panelImage.height());
    const int columns = std::min(boxWidth, panelImage.width());
    for (int y = 0; y < rows; ++y)
        std::fill_n(reinterpret_cast<uint32_t*>(panelImage.scanLine(y)), std::max(0, columns), background);
}

// The icon at the panel's lower left; fully transparent icon pixels are left out.
void TooltipWindow::drawIcon(const QImage& icon)
{
    const int left = scaled(3);
    const int top = boxHeight - icon.height() - scaled(3);
    for (int r = 0; r < icon.height(); ++r) {
        const int y = top + r;
        if (y < 0 || y >= panelImage.height())
            continue;
        const auto* src = reinterpret_cast<const uint32_t*>(icon.constScanLine(r));
        auto* dst = reinterpret_cast<uint32_t*>(panelImage.scanLine(y));
        // The icon's alpha becomes the panel's top byte: 0x60 mixes the pixel half and half with
        // the view, 0xFF draws it opaque.
        for (int c = 0; c < icon.width(); ++c) {
            const int x = left + c;
            if (x >= 0 && x < panelImage.width() && src[c] >= 0x01000000u)
                dst[x] = src[c];
        }
    }
}

void TooltipWindow::drawRule(int y, int fromX, int toX, uint32_t colour)
{
    if (y < 0 || y >= panelImage.height())
        return;
    auto* row = reinterpret_cast<uint32_t*>(panelImage.scanLine(y));
    for (int x = std::max(0, fromX); x <= std::min(toX, panelImage.width() - 1); ++x)
        row[x] = colour;
}

// The pictogram's drawn pixels, red and blue exchanged into the panel's form, opaque.
void TooltipWindow::drawMouseIcon(int left, int top)
{
    for (int r = 0; r < mouseIconSize; ++r) {
        const int y = top + r;
        if (y < 0 || y >= panelImage.height())
            continue;
        auto* dst = reinterpret_cast<uint32_t*>(panelImage.scanLine(y));
        for (int c = 0; c < mouseIconSize; ++c) {
            // A pixel 0xff112233 is stored as 0x332211, whose top byte 0 counts as opaque in
            // copy2QImage.
            const uint32_t p = mouse_icon[r * mouseIconSize + c];
            const int x = left + c;
            if (p > 0xffffffu && x >= 0 && x < panelImage.width())
                dst[x] = (p & 0xff00) | ((p << 16) & 0xff0000) | ((p >> 16) & 0xff);
        }
    }
}

} // namespace cbl
