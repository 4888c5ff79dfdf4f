#pragma once
// Asks for a new pixel size of the panorama (pixels or percent, the aspect optionally locked)
// and its resolution, and shows the print size. The lock, the unit and the resolution of the
// last accepted run are kept for the next run.
#include "app/dialogs/ui_size_dialog.h"

#include <QDialog>

#include <functional>

class SizeDialog : public QDialog, public Ui::SizeDialog {
    Q_OBJECT
public:
    // The form with the units and the statics' lock and unit; not yet a panorama.
    explicit SizeDialog(QWidget* parent = nullptr);
    ~SizeDialog() override;

    // The panorama to scale: its size and its resolution (which becomes _dpi, as at every start).
    void setPanorama(int panoWidth, int panoHeight, double resolution);

    // Shows the dialog modally; a test replaces it through runHook.
    int run();
    static inline std::function<int(SizeDialog&)> runHook;

    void FormUpdate();
    void DpiUpdate();
    void alignX();
    void alignY();

    // Working size (whole numbers) and the panorama's size.
    float width = 1.0f;
    float height = 1.0f;
    float origWidth = 1.0f;
    float origHeight = 1.0f;

    static int _ratio; // aspect lock of the last accepted run (0/1)
    static int _dpi;   // resolution of the last accepted run
    static int _unit;  // print unit: 0 mm, 1 cm, 2 inches

public slots:
    void on_pixelXEdit_valueChanged(int value);
    void on_pixelYEdit_valueChanged(int value);
    void on_prozXEdit_valueChanged(int value);
    void on_prozYEdit_valueChanged(int value);
    void on_dpiEdit_valueChanged(int value);
    void on_ratioBox_stateChanged(int state);
    void on_mBox_currentIndexChanged(int index);
    void on_buttonBox_accepted();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Takes a size field's connection to its own slot off (false) or puts it back (true).
    void connectField(QSpinBox* field, bool on);
};
