#pragma once
// A caption drawn as a link beside a spin box; clicking it opens a popup with a slider and a
// live value display over the spin box, so that the value can be dragged instead of typed.
#include <QLabel>
#include <QString>

#include <cstdint>

class PopupMenu;
class QDoubleSpinBox;
class QSlider;
class QSpinBox;

// What the double and the integer label share: the link and caption texts, the popup with its
// slider and value display, and the press/hide times that tell a click that closed the popup.
class SliderPopupLabelBase : public QLabel {
public:
    QString linkText;    // shown while enabled; the owner rewrites it for a theme, then refreshText
    QString captionText; // shown while disabled
    QString suffix;      // unit after the value display
    PopupMenu* popupMenu = nullptr;
    int64_t hideTime = 0;  // monotonic milliseconds when the popup last began to hide
    int64_t pressTime = 0; // monotonic milliseconds of the last press on the label
    QLabel* valueLabel = nullptr;
    QSlider* slider = nullptr;

    void refreshText();
    void aboutToHide();

protected:
    explicit SliderPopupLabelBase(QWidget* parent) : QLabel(parent) {}
    // Opens the popup over box, unless this click is the one that just closed it.
    void openUnlessJustClosed(QWidget* box);
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
};

// The slider of a double box works in thousandths of the box's unit.
class SliderPopupLabel : public SliderPopupLabelBase {
    Q_OBJECT
public:
    explicit SliderPopupLabel(QWidget* parent);

    QDoubleSpinBox* spinBox = nullptr; // not owned

    // Steps in thousandths; binds once, after the form gave the label its link text.
    void initPopup(QDoubleSpinBox* spinBox, const QString& caption, int singleStep, double minimum, double maximum,
                   double value, int pageStep, const QString& suffix);

    // Nearest thousandth, halves away from zero: a truncation would turn a stored 2.01 into
    // 2.009 and write that back on merely opening the popup.
    static int toThousandths(double value);

Q_SIGNALS:
    void valueChanged(double value);

public Q_SLOTS:
    void setValue(double value);
    void sValueChanged(int position);
    void labelLinkActivated(const QString& link);
};

// The same for an integer box; the slider works in the box's unit.
class SliderPopupLabelInt : public SliderPopupLabelBase {
    Q_OBJECT
public:
    explicit SliderPopupLabelInt(QWidget* parent);

    QString minimumText; // shown in place of the number at the slider's minimum; empty: none
    QSpinBox* spinBox = nullptr; // not owned

    // Slider range 0..maximum, steps 1 and 10.
    void initPopup(QSpinBox* spinBox, const QString& caption, int maximum, int value, const QString& suffix);

Q_SIGNALS:
    void valueChanged(double value);

public Q_SLOTS:
    void setValue(int value);
    void sValueChanged(int position);
    void labelLinkActivated(const QString& link);
};
