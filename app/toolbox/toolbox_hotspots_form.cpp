// The hotspot panel's form: showing the selection, the user's edits, deleting, and what
// showing, hiding and Cancel do to the document's list.
#include "app/toolbox/toolbox_hotspots.h"

#include "app/dialogs/editing_dialogs.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/prompts.h"
#include "app/toolbox/hotspot_panel_calls.h"
#include "app/toolbox/hs_config_widget.h"
#include "app/toolbox/toolbox_dialog.h"
#include "app/views/display_props.h"
#include "app/views/mouse_handlers.h"
#include "engine/document/global_config.h"
#include "engine/document/layers/hotspots.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/singlerow/panorama_editor_helper.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>

#include <algorithm>

using namespace cbl::hotspotPanel;

namespace {

// Opening effect code <-> place in the effect box.
int effectOfIndex(int index) { return index == 1 ? 2 : index == 2 ? 1 : index == 3 ? 3 : 0; }
// Inverse of effectOfIndex. Codes 1 and 2 trade places (box entry 1 is code 2, entry 2 is code 1),
// while 0 and 3 map to themselves. An unknown code shows as entry 0.
int indexOfEffect(int code) { return code == 2 ? 1 : code == 1 ? 2 : code == 3 ? 3 : 0; }

// The seven flare kinds are taken as one unbroken range, so their enum values have to stay
// consecutive.
bool isFlare(int type) { return type >= cbl::hsLensFlare0 && type <= cbl::hsLensFlare6; }
// Kinds with texts: outlines, bitmaps and animations.
bool hasTexts(int type) { return type < cbl::hsLensFlare0 || type == cbl::hsAnimation; }

// Passing the length keeps the conversion from depending on a terminating zero.
QString fromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), int(s.size())); }
std::string toUtf8(const QString& s) { return s.toUtf8().toStdString(); }

QIcon graphicIcon(const cbl::hotSpotv3& s)
{
    const QString file = QString::fromStdWString(s.file);
    // Cuts the four characters of ".png" and adds the preview suffix: "rings.png" becomes
    // "rings-preview.png", the still picture named in the built-in animation table.
    if (s.type == cbl::hsAnimation)
        return QIcon(file.left(file.size() - 4) + QStringLiteral("-preview.png"));
    if (file.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        return QIcon(file);
    // Other formats get a 32 by 32 thumbnail drawn from the hotspot's loaded image, not from the
    // file on disk.
    QImage thumb(32, 32, QImage::Format_ARGB32);
    MaskDialog::createThumbImage(nullptr, s.image ? s.image->fullImage : nullptr, thumb, 0xffffffffu);
    return QIcon(QPixmap::fromImage(thumb));
}

// Stored colours are 0xRRGGBB without alpha. The top byte is filled in here, as the colour would
// otherwise count as fully transparent.
void setColourButton(QPushButton* button, int rgb) { ToolboxDialog::UpdateColorButton(button, QColor(QRgb(rgb) | 0xff000000u)); }

} // namespace

// Fills the form from the selected hotspot and enables only what its kind supports. Project,
// document, list and selection may each be missing; the form is then emptied and disabled.
void ToolboxHotspots::formUpdate(cbl::PanoramaProject* project)
{
    cbl::PanoramaBase* doc = project ? project->document : nullptr;
    cbl::Hotspots* list = doc ? doc->hotspots : nullptr;
    cbl::hotSpotv3* s = list ? list->selected : nullptr;
    // With no selection the type is -1, which is below hsBitmap and would pass for an outline.
    // That is why each kind test below also asks for s.
    const int t = s ? int(s->type) : -1;
    const bool polygon = s && t < cbl::hsBitmap;
    const bool hotspotKind = s && hasTexts(t);
    const bool graphic = s && cbl::isBitmapHotspot(t);
    const bool flare = s && isFlare(t);

    // Showing never writes back: the change slots see the flag and return.
    updating = true;
    // At 249 hotspots one more may be added, at 250 the button goes grey. A document that has no
    // list yet still offers it.
    ui.newHSButton->setEnabled(list ? list->list.size() < size_t(kMaxHotspots) : doc != nullptr);
    ui.newLFButton->setEnabled(doc && doc->panoramaType != 1);
    ui.delHSButton->setEnabled(s != nullptr);
    ui.lfFormButton->setEnabled(flare);
    ui.hsFormButton->setEnabled(hotspotKind);
    ui.hotspotPropBox->setEnabled(hotspotKind);
    ui.hsConfigButton->setEnabled(graphic);
    for (QWidget* w : std::initializer_list<QWidget*>{ui.hsProjectionLabel, ui.hsProjectionBox}) {
        w->setEnabled(graphic);
        w->setVisible(graphic);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{ui.hsColorButton, ui.hsColorLabel, ui.hsBorderLabel,
                                                      ui.hsBorderButton}) {
        w->setEnabled(polygon);
        w->setVisible(polygon);
    }

    // The index relies on hsLensFlare0 following hsBitmap directly: the first flare gives 0 and
    // the seventh 6, which fills lensFlareActions exactly.
    ui.lfFormButton->setIcon(flare ? lensFlareActions[t - cbl::hsBitmap - 1]->icon() : QIcon());
    ui.hsFormButton->setIcon(hotspotKind && graphic ? graphicIcon(*s) : QIcon());
    if (hotspotKind) {
        (s->action ? ui.hsTypeInfo : ui.hsTypeLink)->setChecked(true);
        // Called directly as well, because a radio button that is already checked emits no toggled
        // signal and the page would stay as it was. With updating set, setPage only turns the page
        // and leaves the hotspot's action alone.
        setPage(s->action ? 1 : 0);
        ui.hsUrlEdit->setText(fromUtf8(s->url));
        ui.hsTooltipEdit->setPlainText(fromUtf8(s->tooltip));
        ui.hsTargetEdit->setCurrentText(fromUtf8(s->target));
        ui.hsInfoBoxEdit->setPlainText(fromUtf8(s->infoText));
        if (polygon) {
            setColourButton(ui.hsColorButton, s->color);
            setColourButton(ui.hsBorderButton, s->borderColor);
        } else {
            ui.hsProjectionBox->setCurrentIndex(s->bitmapMode ? 1 : 0);
        }
        ui.hsEffectBox->setCurrentIndex(indexOfEffect(s->blendFx));
    } else {
        // Clearing emits the same change signals as typing. The flag is still set here, so they
        // reach no hotspot.
        ui.hsUrlEdit->clear();
        ui.hsTooltipEdit->clear();
        ui.hsTargetEdit->setCurrentText(QString());
        ui.hsInfoBoxEdit->clear();
        ui.hsEffectBox->setCurrentIndex(0);
    }
    // Must come after the last widget change. Cleared earlier, the remaining signals would write
    // half-filled form values into the selected hotspot.
    updating = false;

    // The placing hint goes once the handler has placed or dropped its hotspot.
    auto* toolbox = qobject_cast<ToolboxDialog*>(parentWidget);
    const cbl::HotspotsMouseHandler* h = hotspotHandler(documentWindow());
    // The text is replaced only if it is still the placing hint, so other messages survive. A
    // pendingType other than -1 means that a hotspot is still waiting to be placed, and the hint
    // stays.
    if (toolbox && toolbox->ui.Desc->text() == placingHint() && !(h && h->pendingType != -1))
        toolbox->ui.Desc->setText(toolbox->hotspotHelpText);
}

void ToolboxHotspots::hsEffectBoxIndexChanged(int index)
{
    cbl::hotSpotv3* s = updating ? nullptr : selectedHotspot(documentWindow());
    if (!s)
        return;
    // The chosen effect goes to the hotspot and also to the global configuration. Cancel puts the
    // global value back from savedBlendFX, which onShow recorded.
    s->blendFx = effectOfIndex(index);
    cbl::globalConfig.hotspotBlendFX = s->blendFx;
}

void ToolboxHotspots::hsUrlEditChanged(const QString& text)
{
    if (cbl::hotSpotv3* s = updating ? nullptr : selectedHotspot(documentWindow()))
        s->url = toUtf8(text);
}

void ToolboxHotspots::hsTooltipEditChanged()
{
    if (cbl::hotSpotv3* s = updating ? nullptr : selectedHotspot(documentWindow()))
        s->tooltip = toUtf8(ui.hsTooltipEdit->toPlainText());
}

void ToolboxHotspots::hsTargetEditChanged(const QString& text)
{
    if (cbl::hotSpotv3* s = updating ? nullptr : selectedHotspot(documentWindow()))
        s->target = toUtf8(text);
}

void ToolboxHotspots::hsInfoBoxEditChanged()
{
    if (cbl::hotSpotv3* s = updating ? nullptr : selectedHotspot(documentWindow()))
        s->infoText = toUtf8(ui.hsInfoBoxEdit->toPlainText());
}

// Serves both colour buttons; sender() tells which one was clicked, so a direct call counts as the
// fill colour.
void ToolboxHotspots::hsColorButtonClicked()
{
    MDIChildWin* window = documentWindow();
    cbl::hotSpotv3* s = selectedHotspot(window);
    if (!s)
        return;
    deactivate(window);
    const bool border = sender() == ui.hsBorderButton;
    const int current = border ? s->borderColor : s->color;
    const QColor chosen = cbl::prompts::color(widget, QColor(QRgb(current) | 0xff000000u), QString());
    // An invalid colour means the dialog was cancelled; hotspot, button and configuration then
    // stay unchanged.
    if (!chosen.isValid())
        return;
    // Packs the colour as 0xRRGGBB and drops alpha: red 255, green 128, blue 0 gives 0xFF8000.
    const int value = chosen.red() << 16 | chosen.green() << 8 | chosen.blue();
    if (border) {
        s->borderColor = value;
        setColourButton(ui.hsBorderButton, value);
        cbl::globalConfig.hotspotBorderColor = value;
    } else {
        s->color = value;
        setColourButton(ui.hsColorButton, value);
        cbl::globalConfig.hotspotColor = value;
    }
    repaintDocument(window);
}

void ToolboxHotspots::hsProjectionTypeChanged(int index)
{
    MDIChildWin* window = documentWindow();
    cbl::hotSpotv3* s = updating ? nullptr : selectedHotspot(window);
    if (!s)
        return;
    deactivate(window);
    // Choosing the mode already set changes nothing and saves the repaint.
    if (s->bitmapMode == index)
        return;
    if (index != 0) {
        s->bitmapMode = 1;
        // A width of practically zero would leave nothing to see in this mode, so it starts at
        // 0.1. A larger width is kept, and going back to mode 0 does not reset it, so it is found
        // again on the next switch.
        if (s->embeddedWidth < 0.001f)
            s->embeddedWidth = 0.1f;
    } else {
        s->bitmapMode = 0;
    }
    repaintDocument(window);
}

// Switching the pair fires both slots, one with false and one with true. Both work out the same
// page, so their order does not matter.
void ToolboxHotspots::hsTypeLink_toggled(bool checked) { setPage(checked ? 0 : 1); }

void ToolboxHotspots::hsTypeInfo_toggled(bool checked) { setPage(checked ? 1 : 0); }

// Page 0 is the link form and 1 the info form; the same number is stored as the hotspot's action.
// The page turns even while the form is being filled, but action is written only on a user's
// change and only for kinds with texts.
void ToolboxHotspots::setPage(int page)
{
    ui.stackedHsTypes->setCurrentIndex(page);
    cbl::hotSpotv3* s = updating ? nullptr : selectedHotspot(documentWindow());
    if (s && hasTexts(s->type))
        s->action = page;
}

// Only compares and clears pointers and never reads through dying. Callers run it before the
// hotspot is deleted, so that neither the view nor the configuration popup keeps an address that
// is about to become invalid.
void ToolboxHotspots::forgetHotspots(MDIChildWin* window, const cbl::hotSpotv3* dying)
{
    if (window && window->displayProps && (!dying || window->displayProps->hoverHotspot == dying))
        window->displayProps->hoverHotspot = nullptr;
    if (!dying || hsConfigWidget->hotspot == dying)
        hsConfigWidget->clear();
}

void ToolboxHotspots::delHSButtonClicked()
{
    MDIChildWin* window = documentWindow();
    if (!window)
        return;
    deactivate(window);
    cbl::Hotspots* list = window->project->document->hotspots;
    cbl::hotSpotv3* s = list ? list->selected : nullptr;
    if (!s)
        return;
    // The order matters: the hotspot leaves the list, then the hover and popup pointers let go of
    // it, and only then is it passed to deleteHS. The repaint and form update afterwards no longer
    // meet it.
    list->list.erase(std::remove(list->list.begin(), list->list.end(), s), list->list.end());
    forgetHotspots(window, s);
    list->deleteHS(s);
    repaintDocument(window);
    parentFormUpdate();
}

// Takes the snapshot that Cancel returns to, both of the hotspot list and of the three global
// defaults, then restarts the animations and the timer.
void ToolboxHotspots::onShow()
{
    MDIChildWin* window = documentWindow();
    cbl::PanoramaBase* doc = window ? window->project->document : nullptr;
    if (doc && doc->hotspots) {
        // The document holds one snapshot at a time, so that of an earlier showing is freed first.
        // The selection is dropped only after copying.
        delete doc->hotspotsCopy;
        doc->hotspotsCopy = new cbl::Hotspots(doc->hotspots);
        doc->hotspots->selected = nullptr;
    }
    savedBlendFX = cbl::globalConfig.hotspotBlendFX;
    savedColor = cbl::globalConfig.hotspotColor;
    savedBorderColor = cbl::globalConfig.hotspotBorderColor;
    if (doc && doc->hotspots) {
        bool polygons = false;
        for (cbl::hotSpotv3* hs : doc->hotspots->list) {
            if (hs->type == cbl::hsAnimation)
                HsConfigWidget::restartAnimation(hs);
            polygons |= cbl::isOutlineHotspot(hs->type);
        }
        if (polygons && cbl::globalConfig.showPolygonHotspotsNotice && !noticeAsked) {
            // Set before the dialog opens, so that another onShow arriving while it is up does not
            // ask a second time. onHide clears it for the next showing.
            noticeAsked = true;
            const QString title = QCoreApplication::translate("ToolboxHotspots", "Hinweis");
            const QString text = QCoreApplication::translate(
                "ToolboxHotspots",
                "Das Projekt enthält Polygon-Hotspots. Diese werden in der aktuellen HTML5-Ausgabe nicht "
                "unterstützt. Bitte verwenden Sie Bitmap-Hotspots (PNG-, JPG-, oder GIF-Dateien) als Hotspots.");
            const QString check = QCoreApplication::translate("ToolboxHotspots", "Diesen Hinweis nicht mehr anzeigen");
            // A true result from the prompt switches the notice off for good, hence the negation.
            cbl::globalConfig.showPolygonHotspotsNotice = !cbl::prompts::note(parentWidget, title, text, check);
        }
    }
    animationTimer->start();
}

void ToolboxHotspots::onHide()
{
    noticeAsked = false;
    // Disarms the handler, so a graphic chosen but not yet placed is not dropped by a click after
    // the panel has gone.
    if (cbl::HotspotsMouseHandler* h = hotspotHandler(documentWindow())) {
        h->pendingType = -1;
        h->pendingFile.clear();
    }
    animationTimer->stop();
}

// Undoes the edits made since onShow. The global defaults are restored even when no window or
// document is left.
void ToolboxHotspots::cancelClicked(MDIChildWin* window)
{
    if (window && window->project && window->project->document) {
        deactivate(window);
        cbl::PanoramaBase* doc = window->project->document;
        if (doc->hotspotsCopy) {
            // Null covers every hotspot, since the whole list is deleted on the next line.
            forgetHotspots(window, nullptr);
            delete doc->hotspots;
            // The live list becomes a copy of the snapshot and not the snapshot itself. The
            // document keeps hotspotsCopy as a separate object, and a further Cancel can use it
            // again.
            doc->hotspots = new cbl::Hotspots(doc->hotspotsCopy);
        }
        cbl::PanoramaEditorHelper* editor = window->project->editor;
        // An edit mode still running is left through both the editor and the window, so that their
        // states agree.
        if (editor && editor->mode != cbl::editNone) {
            editor->enterEditMode(cbl::editNone, 0);
            window->EditMode(0);
        }
        repaintDocument(window);
    }
    cbl::globalConfig.hotspotBlendFX = savedBlendFX;
    cbl::globalConfig.hotspotColor = savedColor;
    cbl::globalConfig.hotspotBorderColor = savedBorderColor;
}
