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

// The slider of a double box works in thousandths of the box's unit.
class SliderPopupLabel : public QLabel {
    Q_OBJECT
public:
    explicit SliderPopupLabel(QWidget* parent);

    QString linkText;    // shown while enabled; the owner rewrites it for a theme, then refreshText
    QString captionText; // shown while disabled
    QString suffix;      // unit after the value display
    PopupMenu* popupMenu = nullptr;
    int64_t hideTime = 0;  // monotonic milliseconds when the popup last began to hide
    int64_t pressTime = 0; // monotonic milliseconds of the last press on the label
    QDoubleSpinBox* spinBox = nullptr; // not owned
    QLabel* valueLabel = nullptr;
    QSlider* slider = nullptr;

    // Steps in thousandths; binds once, after the form gave the label its link text.
    void initPopup(QDoubleSpinBox* spinBox, const QString& caption, int singleStep, double minimum, double maximum,
                   double value, int pageStep, const QString& suffix);
    void refreshText();

    // Nearest thousandth, halves away from zero: a truncation would turn a stored 2.01 into
    // 2.009 and write that back on merely opening the popup.
    static int toThousandths(double value);

Q_SIGNALS:
    void valueChanged(double value);

public Q_SLOTS:
    void setValue(double value);
    void sValueChanged(int position);
    void labelLinkActivated(const QString& link);
    void aboutToHide();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
};

// The same for an integer box; the slider works in the box's unit.
class SliderPopupLabelInt : public QLabel {
    Q_OBJECT
public:
    explicit SliderPopupLabelInt(QWidget* parent);

    QString linkText;
    QString captionText;
    QString suffix;
    PopupMenu* popupMenu = nullptr;
    QString minimumText; // shown in place of the number at the slider's minimum; empty: none
    int64_t hideTime = 0;
    int64_t pressTime = 0;
    QSpinBox* spinBox = nullptr; // not owned
    QLabel* valueLabel = nullptr;
    QSlider* slider = nullptr;

    // Slider range 0..maximum, steps 1 and 10.
    void initPopup(QSpinBox* spinBox, const QString& caption, int maximum, int value, const QString& suffix);
    void refreshText();

Q_SIGNALS:
    void valueChanged(double value);

public Q_SLOTS:
    void setValue(int value);
    void sValueChanged(int position);
    void labelLinkActivated(const QString& link);
    void aboutToHide();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
};
