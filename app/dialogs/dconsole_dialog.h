#pragma once
// The debug console. Start-up builds its form and keeps it hidden; the dialog's own
// behaviour follows with the other small dialogs.
#include <QDialog>
#include <QString>
#include <QWidget>

class QComboBox;
class QPushButton;
class QShowEvent;
class QTextBrowser;

class DConsoleDialog : public QDialog {
    Q_OBJECT
public:
    explicit DConsoleDialog(QWidget* parent = nullptr) : QDialog(parent) {}

    // Text gathered before the console existed; start-up puts it into the first browser.
    static QString init;

    QTextBrowser* text = nullptr;
    QTextBrowser* text2 = nullptr;
    QWidget* chartView = nullptr;
    QComboBox* comboBox = nullptr;
    QPushButton* pushButton = nullptr;
    QPushButton* clearButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override { QDialog::showEvent(event); }
};

// The console's chart: for now only a widget that tracks the mouse.
class LineChart : public QWidget {
    Q_OBJECT
public:
    explicit LineChart(QWidget* parent = nullptr) : QWidget(parent) { setMouseTracking(true); }
};
