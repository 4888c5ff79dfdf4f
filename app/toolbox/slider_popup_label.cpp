/*
 * Builds the popup that lets a spin box be dragged, and carries values between box, slider and
 * display. A click on the label copies the box's value to the slider; slider movements then go
 * through sValueChanged, which updates the display, writes the box and emits valueChanged. Nothing
 * here follows the box itself, so a typed value reaches the slider through the next click or a
 * setValue call. initPopup has to run first: until then the setters and slots return without
 * effect.
 */
#include "app/toolbox/slider_popup_label.h"

#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/shell/mainwindow/window_refresh.h"
#include "app/toolbox/popup_menus.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QSlider>
#include <QSpinBox>
#include <QWidgetAction>

#include <chrono>
#include <climits>
#include <cmath>

namespace {

// A wall-clock jump must not break the 100 ms rule.
int64_t nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The press that just closed the popup must not reopen it.
bool closedByThisClick(int64_t pressTime, int64_t hideTime)
{
    // The absolute difference makes the order of the two stamps irrelevant: a hide at 5000 and a
    // press at 5040 block the opening, a press at 5100 allows it.
    return std::llabs(pressTime - hideTime) < 100;
}

// The popup widget, slider and value display of steps 2 to 8 of either label.
struct PopupParts {
    QSlider* slider;
    QLabel* valueLabel;
    PopupMenu* menu;
};

PopupParts buildPopup(QLabel* label, int minimum, int maximum, int singleStep, int pageStep, int position,
                      const QString& sampleText)
{
    auto* popup = new QWidget(label);
    auto* slider = new QSlider(Qt::Horizontal, popup);
    // The range comes before the value, because a slider clamps its value to the range it has at
    // that moment.
    slider->setRange(minimum, maximum);
    slider->setPageStep(pageStep);
    slider->setSingleStep(singleStep);
    slider->setValue(position);
    slider->setMinimumWidth(360);
    auto* valueLabel = new QLabel(popup);
    valueLabel->setAlignment(Qt::AlignCenter);
    valueLabel->setText(sampleText);
    // Fixed to the widest value, so the popup keeps its size while the value changes.
    valueLabel->setMinimumWidth(valueLabel->sizeHint().width());
    auto* layout = new QHBoxLayout(popup);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(slider);
    layout->addWidget(valueLabel);
    auto* action = new QWidgetAction(label);
    // The action takes ownership of the popup widget, and with it of the slider and the value
    // display.
    action->setDefaultWidget(popup);
    auto* menu = new PopupMenu(label);
    menu->addAction(action);
    return {slider, valueLabel, menu};
}

QString doubleText(double value, const QString& suffix)
{
    // The suffix is filled in last, so a percent sign in it is not taken for a place marker.
    return QStringLiteral("%L1%2").arg(value, 0, 'f', 3).arg(suffix);
}

QString intText(int value, const QString& suffix)
{
    return QStringLiteral("%L1%2").arg(value).arg(suffix);
}

// Forwarding of mouse moves to the active document's canvas, else none.
void aimAtActiveCanvas(PopupMenu* menu)
{
    // Looked up at each opening, since another document may have become active. Both pointers end
    // up set or both null.
    MDIChildWin* window = cbl::refresh::activeWindow();
    menu->canvas = window ? window->canvas : nullptr;
    menu->viewport = window && window->canvas ? window->canvas->viewport() : nullptr;
    if (!menu->viewport)
        menu->canvas = nullptr;
}

void openAt(PopupMenu* menu, QWidget* spinBox, QSlider* slider)
{
    aimAtActiveCanvas(menu);
    // popup() returns at once instead of waiting for the menu to close, so the slider can take the
    // focus afterwards and the arrow keys move it.
    menu->popup(spinBox->mapToGlobal(QPoint(0, 0)));
    slider->setFocus(Qt::PopupFocusReason);
}

} // namespace

int SliderPopupLabel::toThousandths(double value)
{
    const double scaled = value * 1000.0;
    // Both limits are tested before rounding, as a result beyond int could not be converted. The
    // negated comparison also sends NaN here; a value of 1e9 scales to 1e12 and ends at INT_MAX.
    if (!(scaled > double(INT_MIN)))
        return INT_MIN;
    if (!(scaled < double(INT_MAX)))
        return INT_MAX;
    return int(std::lround(scaled));
}

SliderPopupLabel::SliderPopupLabel(QWidget* parent) : SliderPopupLabelBase(parent) {}

void SliderPopupLabel::initPopup(QDoubleSpinBox* box, const QString& caption, int singleStep, double minimum,
                                 double maximum, double value, int pageStep, const QString& unit)
{
    spinBox = box;
    // Must be read before refreshText, which replaces the label's text with the caption when the
    // label is disabled.
    linkText = text();
    captionText = caption;
    suffix = unit;
    // buildPopup has already placed the slider when the signals are connected below, so binding
    // neither writes to the box nor emits valueChanged.
    const PopupParts parts = buildPopup(this, toThousandths(minimum), toThousandths(maximum), singleStep, pageStep,
                                        toThousandths(value), doubleText(999.999, suffix));
    slider = parts.slider;
    valueLabel = parts.valueLabel;
    popupMenu = parts.menu;
    connect(slider, &QSlider::valueChanged, this, &SliderPopupLabel::sValueChanged);
    connect(this, &QLabel::linkActivated, this, &SliderPopupLabel::labelLinkActivated);
    connect(popupMenu, &QMenu::aboutToHide, this, &SliderPopupLabelBase::aboutToHide);
    refreshText();
}

void SliderPopupLabelBase::refreshText()
{
    // Unbound, the label keeps the form's text: a palette change during construction must
    // not clear it before initPopup takes it as the link text.
    if (!popupMenu)
        return;
    setText(isEnabled() ? linkText : captionText);
}

void SliderPopupLabelBase::aboutToHide()
{
    hideTime = nowMs();
}

void SliderPopupLabelBase::openUnlessJustClosed(QWidget* box)
{
    // The link is activated on release, when mousePressEvent has already stamped pressTime.
    // Comparing the press rather than the release keeps the popup closed however long the button
    // is held.
    if (closedByThisClick(pressTime, hideTime))
        return;
    openAt(popupMenu, box, slider);
}

void SliderPopupLabelBase::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    pressTime = nowMs();
}

void SliderPopupLabelBase::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // A palette change reapplies the text as well, which picks up a linkText rewritten for the new
    // theme.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::PaletteChange)
        refreshText();
}

void SliderPopupLabel::setValue(double value)
{
    if (slider)
        slider->setValue(toThousandths(value));
}

void SliderPopupLabel::sValueChanged(int position)
{
    if (!spinBox)
        return;
    const double value = position / 1000.0;
    valueLabel->setText(doubleText(value, suffix));
    // The box is written before the signal goes out, so a receiver that reads the box finds the
    // new value. Position 2010 arrives there as 2.01.
    spinBox->setValue(value);
    Q_EMIT valueChanged(value);
}

void SliderPopupLabel::labelLinkActivated(const QString&)
{
    if (!spinBox)
        return;
    setValue(spinBox->value());
    // Called directly because the slider emits nothing when its position stays the same, and the
    // display would keep the sample text from buildPopup on a first opening. If the position did
    // change, this runs a second time with the same value.
    sValueChanged(slider->value());
    openUnlessJustClosed(spinBox);
}

SliderPopupLabelInt::SliderPopupLabelInt(QWidget* parent) : SliderPopupLabelBase(parent) {}

void SliderPopupLabelInt::initPopup(QSpinBox* box, const QString& caption, int maximum, int value,
                                    const QString& unit)
{
    spinBox = box;
    linkText = text();
    captionText = caption;
    suffix = unit;
    // The sample text is only there to reserve width; the first pass through sValueChanged
    // replaces it.
    const PopupParts parts = buildPopup(this, 0, maximum, 1, 10, value, intText(19999, suffix));
    slider = parts.slider;
    valueLabel = parts.valueLabel;
    popupMenu = parts.menu;
    connect(slider, &QSlider::valueChanged, this, &SliderPopupLabelInt::sValueChanged);
    connect(this, &QLabel::linkActivated, this, &SliderPopupLabelInt::labelLinkActivated);
    connect(popupMenu, &QMenu::aboutToHide, this, &SliderPopupLabelBase::aboutToHide);
    refreshText();
}

void SliderPopupLabelInt::setValue(int value)
{
    if (slider)
        slider->setValue(value);
}

void SliderPopupLabelInt::sValueChanged(int position)
{
    if (!spinBox)
        return;
    // With minimumText set, position 0 shows that text without number or suffix, while the box and
    // the signal still get 0.
    const bool atMinimum = position == slider->minimum() && !minimumText.isEmpty();
    valueLabel->setText(atMinimum ? minimumText : intText(position, suffix));
    spinBox->setValue(position);
    Q_EMIT valueChanged(double(position));
}

void SliderPopupLabelInt::labelLinkActivated(const QString&)
{
    if (!spinBox)
        return;
    setValue(spinBox->value());
    // Needed for an unchanged position, as in the double label; it also brings in a minimumText
    // assigned after initPopup.
    sValueChanged(slider->value());
    openUnlessJustClosed(spinBox);
}

