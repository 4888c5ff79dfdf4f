#pragma once
// The modeless dialog of a panorama import. For now only the object the main window creates
// on first use and deletes when it closes.
#include <QDialog>

class PanoImportDialog : public QDialog {
    Q_OBJECT
public:
    explicit PanoImportDialog(QWidget* parent = nullptr) : QDialog(parent) {}
    ~PanoImportDialog() override = default;
};
