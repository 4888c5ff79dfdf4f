#pragma once
// The toolbox window's form: a banner with title and help text over the panel
// pages, and the strip of buttons below them.
#include <QCoreApplication>
#include <QScrollArea>

class QDialog;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// Shows its page whole up to a height limit and scrolls it beyond; the limit follows the
// screen the window is on.
class PageScrollArea : public QScrollArea {
public:
    explicit PageScrollArea(QWidget* parent);
    void setHeightLimit(int limit);
    int heightLimit() const { return limit_; }
    // True when the page is taller than the limit.
    bool scrolls() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int limit_ = QWIDGETSIZE_MAX;
};

class Ui_ToolboxDialog {
    Q_DECLARE_TR_FUNCTIONS(ToolboxDialog)

public:
    QVBoxLayout* toplevelLayout = nullptr;
    QWidget* topWidget = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QWidget* bannerWidget = nullptr;
    QLabel* backgroundLabel = nullptr;
    QLabel* Desc = nullptr;
    PageScrollArea* pageArea = nullptr;
    QWidget* pageHost = nullptr;
    QVBoxLayout* mainLayout = nullptr;
    QWidget* bottomWidget = nullptr;
    QPushButton* prevButton = nullptr;
    QPushButton* nextButton = nullptr;
    QPushButton* ResetButton = nullptr;
    QPushButton* ReadyButton = nullptr;
    QPushButton* LoadButton = nullptr;
    QPushButton* SaveButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* detailsButton = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
namespace Ui {
using ToolboxDialog = Ui_ToolboxDialog;
}
