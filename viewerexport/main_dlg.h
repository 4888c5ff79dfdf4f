#pragma once
// The export dialog: the page to write and the output type above the viewer settings pages.
#include "viewerexport/export_dialog.h"
#include "viewerexport/main_dlg_form.h"

#include <QDialog>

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

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on_buttonBox_clicked(QAbstractButton* button);
    void on_saveFileButton_clicked();
    void on_typeBox_currentIndexChanged(int);

private:
    void save();
    void reset();

    std::wstring outputPath_;
    ViewerProperties* properties;
    // Picked in the file dialog, which has asked about replacing already.
    bool pathChosen = false;
};

} // namespace cbl
