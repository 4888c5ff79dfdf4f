#pragma once
// The toolbox window of the edit modes. For now an empty tool window that locks the main
// window while it is shown, as every panel will.
#include <QDialog>

class ToolboxDialog : public QDialog {
    Q_OBJECT
public:
    explicit ToolboxDialog(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};

// The one toolbox, owned by the main window; null before and after it.
extern ToolboxDialog* Toolbox;
