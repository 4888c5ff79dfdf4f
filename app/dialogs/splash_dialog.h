#pragma once
// The frameless start-up window: logo, name and version, copyright line, the maker's link and
// Ok. It closes 1.5 s after it was shown, or on a left click or Ok.
#include "app/dialogs/ui_splash_dialog.h"

#include <QDialog>
#include <QEvent>
#include <QRect>
#include <QTimer>
#include <QVector>

class SplashDialog : public QDialog, public Ui::SplashDialog {
    Q_OBJECT
public:
    static constexpr QEvent::Type kAutoClose = QEvent::Type(1777);
    static constexpr int kAutoCloseMs = 1500;
    // The time until it closes by itself: kAutoCloseMs, or less when VX_SPLASH_MS asks for it
    // (the tests' program runs set 0 so that each of them does not wait on the splash).
    static int autoCloseMs();

    explicit SplashDialog(QWidget* parent = nullptr);
    ~SplashDialog() override;

    // The screen to centre on: the one at index, screen 0 for an index outside the list;
    // an empty rectangle without screens.
    static QRect chooseScreen(int index, const QVector<QRect>& screens);
    // The top-left corner that puts window's centre on screen's centre.
    static QPoint centredOn(const QRect& screen, const QRect& window);

public slots:
    void on_Button1_clicked();
    void Label7Click(const QString& link);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void customEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // One automatic close per show: a run closed early does not close the next one.
    QTimer autoClose;
};
