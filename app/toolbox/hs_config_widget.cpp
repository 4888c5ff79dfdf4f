/*
 * A popup that edits the selected hotspot directly, without an apply step. openPopup remembers the
 * hotspot, its document and its window and fills the fields; from then on each field's slot writes
 * its value into the hotspot through editable. While the fields are being filled, the updating
 * flag makes editable return null, so the signals this causes change nothing. clear ends the link,
 * after which the slots have no effect.
 */
#include "app/toolbox/hs_config_widget.h"

#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/shell/mainwindow/window_refresh.h"
#include "app/toolbox/popup_menus.h"
#include "app/toolbox/slider_popup_label.h"
#include "common/hotspot_record.h"
#include "engine/document/global_config.h"
#include "engine/document/layers/hotspots.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_project.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGroupBox>
#include <QLayout>
#include <QMenu>
#include <QSpinBox>

#include <initializer_list>

namespace {

QString caption(const char* source) { return QCoreApplication::translate("HsConfigWidget", source); }

} // namespace

HsConfigWidget::HsConfigWidget(QWidget* parent) : QWidget(parent, Qt::Popup)
{
    setupUi(this);
    updateStyle();
    // Holds until the first show, when showEvent makes the layout set the size.
    setMinimumSize(405, 257);
}

void HsConfigWidget::initSliders()
{
    const QString percent = QStringLiteral("%");
    transparencyLabel->initPopup(transparencyEdit, caption(QT_TRANSLATE_NOOP("HsConfigWidget", "Transparenz (regulär):")), 100, 0, percent);
    hoverTransparencyLabel->initPopup(hoverTransparencyEdit, caption(QT_TRANSLATE_NOOP("HsConfigWidget", "Transparenz (onhover):")), 100, 0, percent);
    delayLabel->initPopup(delayEdit, caption(QT_TRANSLATE_NOOP("HsConfigWidget", "Verzögerung:")), 100, 0.0, 60.0, 0.0, 1000, caption(QT_TRANSLATE_NOOP("HsConfigWidget", " sek")));
    frameRateLabel->initPopup(frameRateEdit, caption(QT_TRANSLATE_NOOP("HsConfigWidget", "Bildrate:")), 100, 1.0, 60.0, 24.0, 1000, caption(QT_TRANSLATE_NOOP("HsConfigWidget", " fps")));
    iterationsLabel->initPopup(iterationsEdit, caption(QT_TRANSLATE_NOOP("HsConfigWidget", "Wiederholungen:")), 256, 0, QString());
    // The lowest value, 0, is shown as endless repetition; openPopup shows a negative count as 0
    // too.
    iterationsLabel->minimumText = QStringLiteral("∞");
    updateStyle();
}

void HsConfigWidget::restartAnimation(cbl::hotSpotv3* hs)
{
    // Puts playback back to its start but keeps the settings. The wait is loaded from delay again,
    // so a changed delay takes effect here. The hotspot must not be null.
    hs->loopsDone = 0;
    hs->currentFrame = 0;
    hs->elapsed = 0.0;
    hs->delayLeft = hs->delay;
}

bool HsConfigWidget::openPopup(MDIChildWin* window, PopupMenu* menu, QWidget* gearButton)
{
    cbl::PanoramaBase* document = window && window->project ? window->project->document : nullptr;
    cbl::hotSpotv3* s = document && document->hotspots ? document->hotspots->selected : nullptr;
    // Returns before any member is set, so a failed call leaves the previous hotspot in place.
    if (!s)
        return false;
    hotspot = s;
    panorama = document;
    mdiChild = window;

    // Without the flag, opening alone could alter the hotspot: 10 frames in 3 seconds are 3.333
    // per second, which the field rounds, and its slot would store a new duration from that. A
    // negative iteration count would likewise be overwritten with 0.
    updating = true;
    transparencyEdit->setValue(s->transparency);
    hoverTransparencyEdit->setValue(s->hoverTransparency);
    if (s->type == cbl::hsAnimation) {
        animationPropertiesBox->show();
        // Guards the division; without a usable duration the field keeps its previous rate.
        if (s->duration > 0.0 && s->frameCount > 0)
            frameRateEdit->setValue(s->frameCount / s->duration);
        showTimingFields(!s->mouseOverOnly);
        delayEdit->setValue(s->delay);
        iterationsEdit->setValue(s->iterations < 0 ? 0 : s->iterations);
        mouseOverAnimBox->setChecked(s->mouseOverOnly);
    } else {
        animationPropertiesBox->hide();
    }
    updating = false;

    if (menu) {
        // Mouse moves over the view keep reaching its canvas while the popup is open.
        menu->canvas = window->canvas;
        menu->viewport = window->canvas ? window->canvas->viewport() : nullptr;
        // The menu gets both pointers or neither.
        if (!menu->viewport)
            menu->canvas = nullptr;
        menu->popup(gearButton ? gearButton->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0));
    }
    return true;
}

void HsConfigWidget::clear()
{
    // The three belong together: slots that pass editable use mdiChild and panorama along with the
    // hotspot.
    hotspot = nullptr;
    panorama = nullptr;
    mdiChild = nullptr;
}

cbl::hotSpotv3* HsConfigWidget::editable() const
{
    // Without its window the document, and the hotspot in it, are gone.
    return updating || !mdiChild ? nullptr : hotspot;
}

void HsConfigWidget::showTimingFields(bool visible)
{
    // Delay and repetitions are hidden for an animation that plays on mouse-over only; the frame
    // rate stays visible because it still applies.
    for (QWidget* w : {static_cast<QWidget*>(delayEdit), static_cast<QWidget*>(delayLabel),
                       static_cast<QWidget*>(iterationsEdit), static_cast<QWidget*>(iterationsLabel)})
        w->setVisible(visible);
}

void HsConfigWidget::on_transparencyEdit_valueChanged(int value)
{
    cbl::hotSpotv3* hs = editable();
    // An unchanged value returns early and saves the repaint.
    if (!hs || hs->transparency == value)
        return;
    hs->transparency = value;
    cbl::refresh::repaintView(mdiChild);
}

void HsConfigWidget::on_hoverTransparencyEdit_valueChanged(int value)
{
    if (cbl::hotSpotv3* hs = editable())
        hs->hoverTransparency = value;
}

void HsConfigWidget::on_frameRateEdit_valueChanged(double rate)
{
    cbl::hotSpotv3* hs = editable();
    // The frame count is a divisor below and has to be positive; the negated test of rate also
    // rejects a nan.
    if (!hs || hs->frameCount <= 0 || !(rate > 0.0))
        return;
    // Rate is not stored itself but as a duration: 24 frames at 12 per second give 2 seconds and a
    // frameTime of 1/12. openPopup calculates the rate back from these.
    hs->duration = hs->frameCount / rate;
    hs->frameTime = hs->duration / hs->frameCount;
}

void HsConfigWidget::on_delayEdit_valueChanged(double delay)
{
    if (cbl::hotSpotv3* hs = editable())
        hs->delay = delay;
}

void HsConfigWidget::on_iterationsEdit_valueChanged(int iterations)
{
    if (cbl::hotSpotv3* hs = editable())
        hs->iterations = iterations;
}

void HsConfigWidget::on_mouseOverAnimBox_stateChanged(int)
{
    cbl::hotSpotv3* hs = editable();
    if (!hs)
        return;
    // Read from the box, since the signal's argument is a check state and not a bool.
    hs->mouseOverOnly = mouseOverAnimBox->isChecked();
    showTimingFields(!hs->mouseOverOnly);
    if (hs->type == cbl::hsAnimation && panorama)
        restartAnimation(hs);
}

void HsConfigWidget::on_updateButton_clicked()
{
    // Also while updating: a click is the user's, never the opening's.
    if (!hotspot || !panorama || !mdiChild)
        return;
    if (hotspot->type == cbl::hsAnimation)
        restartAnimation(hotspot);
    // One cycle plays although the pointer is not over the hotspot.
    if (hotspot->mouseOverOnly)
        hotspot->currentFrame = 1;
}

void HsConfigWidget::updateStyle()
{
    const bool dark = cbl::globalConfig.darkPalette;
    const QString from = dark ? QStringLiteral("#303030") : QStringLiteral("#d0d0d0");
    const QString to = dark ? QStringLiteral("#d0d0d0") : QStringLiteral("#303030");
    for (SliderPopupLabelBase* label : std::initializer_list<SliderPopupLabelBase*>{
             transparencyLabel, hoverTransparencyLabel, delayLabel, frameRateLabel, iterationsLabel}) {
        // Each call replaces the other palette's colour, so switching works in both directions and
        // a repeated call changes nothing. It relies on linkText containing one of these two
        // colours in exactly this spelling.
        label->linkText.replace(from, to);
        label->refreshText();
    }
}

void HsConfigWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::StyleChange)
        updateStyle();
    QWidget::changeEvent(event);
}

void HsConfigWidget::showEvent(QShowEvent* event)
{
    // Shrinks the popup and its menu to the boxes that are shown.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Null when the widget is not placed in a menu; the menu steps are then left out.
    auto* menu = qobject_cast<QMenu*>(parentWidget());
    if (menu)
        menu->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    hotspotProperties->adjustSize();
    generalPropertiesBox->adjustSize();
    animationPropertiesBox->adjustSize();
    adjustSize();
    // The boxes took their own hints: laid out again at the group's width.
    hotspotProperties->layout()->invalidate();
    hotspotProperties->layout()->activate();
    if (menu) {
        // The menu comes last because its size follows from that of the widget, which is settled
        // only now.
        menu->resize(0, 0);
        menu->adjustSize();
    }
    QWidget::showEvent(event);
}
