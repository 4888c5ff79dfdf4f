#pragma once
// The file dialog of the program and of the viewer export library: it opens in the folder it
// was given each time it is shown, whatever the platform dialog remembered.
#include <QFileDialog>
#include <QString>

class TFileDialog : public QFileDialog {
    Q_OBJECT
public:
    TFileDialog(QWidget* parent, const QString& caption, const QString& folder, const QString& filter);
    ~TFileDialog() override;

    QString directory; // the folder given to the constructor

    // One existing file; "" when cancelled. chosenFilter (may be null) preselects a filter
    // when not empty and receives the one in use, only when a file was chosen.
    static QString getOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                   const QString& filter, QString* chosenFilter);

protected:
    void showEvent(QShowEvent* event) override;
};
