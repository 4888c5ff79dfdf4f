#pragma once
// Where and in which file type an image is saved: a small form of its own (file name, type,
// the type's options) that opens the system save dialog on demand.
#include "engine/imaging/formats/format_host_services.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <string>

class QAbstractButton;
class QComboBox;
class QDialog;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

class ISaveDialog : public QObject, public cbl::FileTypeList {
    Q_OBJECT
public:
    explicit ISaveDialog(bool fixedFormat);

    bool fixedFormat;
    int formatId = 0;      // the fixed format's id
    QString directory;     // used when fileName holds no "/"
    QString title;
    QStringList nameFilters;
    QString fileName;      // the proposal before a run, the chosen path after an accepted one
    QString path;          // what the form shows while it runs
    QString selectedFilter;
    QWidget* parent = nullptr;

    // The running form; null outside Execute.
    QVBoxLayout* verticalLayout = nullptr;
    QGroupBox* groupBox = nullptr;
    QLabel* label = nullptr;
    QLineEdit* filenameEdit = nullptr;
    QPushButton* saveFileButton = nullptr;
    QLabel* label_2 = nullptr;
    QComboBox* typeBox = nullptr;
    QPushButton* optionsButton = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
    QDialog* dialog = nullptr;

    bool overwriteConfirmed = false; // path came from the system dialog, which asked already

    void SetFilter(const QString& text) override;
    QString GetFilter() const override;
    QStringList labels() const override { return nameFilters; }
    // 1-based; below 1 counts as 1, beyond the list nothing changes.
    void SetFilterIndex(int index);
    // 1-based position of selectedFilter; 0 when it is not in the list.
    int GetFilterIndex() const;

    // Runs the form; true when the user saved.
    bool Execute();
    std::wstring GetFileName() const;
    // The system save dialog over parentWidget; true when a file was chosen.
    bool NativeExecute(QWidget* parentWidget);

public slots:
    void onOptions_clicked();
    void onButtonBox_clicked(QAbstractButton* button);
    void onSaveFileButton_clicked();
    void onTypeBox_currentIndexChanged(int index);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void buildForm();
    // The format the Options button concerns; -1 without one.
    int optionsFormat() const;
    bool formatHasOptions(int id) const;
    void chooseInSystemDialog();
};

// Made at the main window's first show, for the life of the program.
extern ISaveDialog* SaveDialog;      // saving a panorama or a view
extern ISaveDialog* SaveLayerDialog; // layers in the format the caller fixes
