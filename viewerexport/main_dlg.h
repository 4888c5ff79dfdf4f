#pragma once
// The export dialog: the page to write and the output type above the viewer settings pages.
#include "viewerexport/export_dialog.h"
#include "viewerexport/main_dlg_form.h"

#include <QDialog>
#include <QMargins>
#include <QRect>

#include <functional>
#include <string>

class QAbstractButton;

namespace cbl {

class InteractiveSettingsWidget;

class MainDlg : public QDialog, public ExportDialog {
    Q_OBJECT
public:
    // path is the proposed page (a 1024-character record buffer, may be null); ".html" is
    // appended unless it already ends in it.
    MainDlg(QWidget* parent, wchar_t* path, ViewerProperties& properties);
    ~MainDlg() override;

    int exec() override { return QDialog::exec(); }
    // Empty until Save went through.
    std::wstring outputPath() const override { return outputPath_; }

    bool eventFilter(QObject* watched, QEvent* event) override;

    Ui::MainDlg ui;
    InteractiveSettingsWidget* settingsWidget = nullptr;

    // The screen area the dialog must lie in: its screen's available geometry; tests put in
    // a screen of their own.
    static std::function<QRect(const QWidget* window)> availableArea;
    // No taller or wider than the area leaves (the settings pages then scroll), moved inside it.
    void fitIntoScreen();

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private slots:
    void on_buttonBox_clicked(QAbstractButton* button);
    void on_saveFileButton_clicked();
    void on_typeBox_currentIndexChanged(int);

private:
    void save();
    void reset();
    // The size part of the fit; the area, empty when there is none.
    QRect fitSize();

    std::wstring outputPath_;
    ViewerProperties* properties;
    // Picked in the file dialog, which has asked about replacing already.
    bool pathChosen = false;
    QMargins placedFrame; // the window manager's frame the last fit saw
    QSize formSize;       // the form's own (scaled) size, taken at the first fit
};

} // namespace cbl
