#pragma once
// Read-only facts about one source image of a document: file name and type, pixel size,
// colour depth, the document's colour profile and the image's EXIF entries.
#include <QDialog>

class QHBoxLayout;
class QPushButton;
class QShowEvent;
class QStandardItemModel;
class QTreeView;
class QVBoxLayout;
namespace cbl {
class InputImage;
class PanoramaBase;
} // namespace cbl

class PicInfoDialog : public QDialog {
    Q_OBJECT
public:
    explicit PicInfoDialog(QWidget* parent = nullptr);
    ~PicInfoDialog() override;

    QVBoxLayout* verticalLayout_2 = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QTreeView* treeView = nullptr;
    QWidget* widget = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* OkButton = nullptr;

    cbl::InputImage* image = nullptr;       // not owned; set by the caller
    cbl::PanoramaBase* document = nullptr;  // not owned; set by the caller
    QStandardItemModel* model = nullptr;

public slots:
    void on_OkButton_clicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setupUi();
    void fill();
};
