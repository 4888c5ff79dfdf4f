#pragma once
// The properties of the panorama in the active document window as a list of label and value
// rows: state, size, file size, focal length, fields of view, lens and vignetting of the first
// image, images used, depth, projection, aspect, profile and the source files. The list can be
// copied to the clipboard as text.
#include <QDialog>

class MDIChildWin;
class QHBoxLayout;
class QPushButton;
class QShowEvent;
class QStandardItemModel;
class QTreeView;
class QVBoxLayout;
namespace cbl {
class PanoramaBase;
}

class Ui_PanoInfoDialog {
public:
    QVBoxLayout* verticalLayout_2 = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QTreeView* treeView = nullptr;
    QWidget* widget = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* ClipboardButton = nullptr;
    QPushButton* OkButton = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

namespace Ui {
using PanoInfoDialog = Ui_PanoInfoDialog;
}

class PanoInfoDialog : public QDialog, public Ui::PanoInfoDialog {
    Q_OBJECT
public:
    explicit PanoInfoDialog(QWidget* parent = nullptr);
    ~PanoInfoDialog() override;

    // Fills the lens row and the vignetting row from row on; the row after them.
    int addLensAndVignetting(cbl::PanoramaBase* document, int row);

    QStandardItemModel* model = nullptr; // owned; made anew on every show
    MDIChildWin* window = nullptr;       // the document window of the last show

public slots:
    void on_OkButton_clicked();
    void on_ClipboardButton_clicked();

protected:
    void showEvent(QShowEvent* event) override;
};
