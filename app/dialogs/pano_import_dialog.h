#pragma once
// The modeless dialog of a panorama import, where the user gives projection, field of view
// and horizon of an image that carries no panorama properties. For now its form (the
// projection choice and the text) and the document it works on; its controls come with the
// dialogs.
#include <QDialog>

class MDIChildWin;
class QComboBox;
class QLabel;
namespace cbl {
class PanoramaBase;
}

class Ui_PanoImportDialog {
public:
    QComboBox* projectionBox = nullptr;
    QLabel* textLabel = nullptr;
    void setupUi(QDialog* dialog);
};

class PanoImportDialog : public QDialog, public Ui_PanoImportDialog {
    Q_OBJECT
public:
    explicit PanoImportDialog(QWidget* parent = nullptr) : QDialog(parent) {}
    ~PanoImportDialog() override = default;

    void setDocument(MDIChildWin* window, cbl::PanoramaBase* document);
    MDIChildWin* window = nullptr;
    cbl::PanoramaBase* document = nullptr;
};
