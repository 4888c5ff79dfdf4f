#pragma once
// A label that reports presses: the long text beside a check box without text of its own.
#include <QLabel>

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags())
        : QLabel(parent, flags)
    {
    }

signals:
    void clicked();

protected:
    // Any button; the press does not reach QLabel (no text selection, no link).
    void mousePressEvent(QMouseEvent*) override { emit clicked(); }
};
