#pragma once
// The list of saved focal-length presets to choose one to load; it also deletes
// presets. Presets are the "*.iniq" files of AppDataDir + "focalSettings".
#include <QDialog>

#include <functional>

class QDialogButtonBox;
class QListWidget;
class QPushButton;
class QVBoxLayout;
class QWidget;

class Ui_FocalSettingsDialog {
public:
    QVBoxLayout* verticalLayout = nullptr;
    QListWidget* settings = nullptr;
    QWidget* widget = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QWidget* widget_2 = nullptr;
    QPushButton* deleteButton = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

namespace Ui {
using FocalSettingsDialog = Ui_FocalSettingsDialog;
}

class FocalSettingsDialog : public QDialog, public Ui::FocalSettingsDialog {
    Q_OBJECT
public:
    explicit FocalSettingsDialog(QWidget* parent);
    ~FocalSettingsDialog() override;

    // The presets folder, ending without a separator.
    static QString folder();
    void UpdateList();
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Shows the dialog modally; a test replaces it through runHook.
    int run();
    static inline std::function<int(FocalSettingsDialog&)> runHook;

public Q_SLOTS:
    void on_deleteButton_clicked();
    void on_settings_currentRowChanged(int row);

protected:
    void showEvent(QShowEvent* event) override;
};
