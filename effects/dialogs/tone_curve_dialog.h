#pragma once
// The tone-curve dialog: edits the curve state in place with a live preview, keeps a copy for
// Reset and Cancel, and loads and saves curve files.
#include "effects/dialogs/ui_tone_curve_dialog.h"
#include "effects/exports.h"

#include <QDialog>
#include <QRect>

#include <string>

class QAbstractButton;

class FXDlg : public QDialog, public Ui::FXDialog {
    Q_OBJECT
public:
    explicit FXDlg(QWidget* parent);
    ~FXDlg() override;

    void SetMode(int mode);
    void SetChannel(int channel);
    bool load(std::string path);
    bool saveAs(std::string path);
    static std::string WStringToString(const std::wstring& text);

    _CurveStruct backup;
    // Where the dialog was last hidden in this run; left and top -1: nothing stored.
    static QRect PosRect;

public slots:
    void on_buttonBox_clicked(QAbstractButton* button);
    void on_openButton_clicked();
    void on_saveButton_clicked();
    void on_delButton_clicked();
    void on_smButton_clicked();
    void on_curveEdit_changed();
    void on_modeBox_currentIndexChanged(int index);
    void on_channelBox_currentIndexChanged(int index);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void render();
    void showState(); // mode, channel and the smoothing button from the state
    void countHistogram();
};
