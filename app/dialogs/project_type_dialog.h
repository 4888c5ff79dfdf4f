#pragma once
// The start window that asks what to do with a new document. The chosen task leaves as an
// event posted to the main window (1704 to 1708), then the dialog closes itself; the check
// box switches the wizard off for the future (showProjectDialog).
#include "app/dialogs/ui_project_type_dialog.h"

#include <QDialog>
#include <QEvent>

class QTimer;

class ProjectTypeDialog : public QDialog, public Ui::ProjectTypeDialog {
    Q_OBJECT
public:
    explicit ProjectTypeDialog(QWidget* parent = nullptr);
    ~ProjectTypeDialog() override;

    // The description over the strip for a button (0 single-row, 1 multi-row, 2 document,
    // 3 import, 4 project; any other: empty); nothing once a task was chosen.
    void enterButton(int index);
    void leaveButton();

    QTimer* timer = nullptr; // enables the buttons once, 300 ms after showing
    bool ready = false;      // the buttons are enabled; clicks before are ignored
    bool done = false;       // a task was chosen
    QObject* receiver;       // where the choice goes: the main window

public slots:
    void on_singleRowButton_clicked();
    void on_multiRowButton_clicked();
    void on_documentButton_clicked();
    void on_importPanoImageButton_clicked();
    void on_projectButton_clicked();
    void onTimer();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void chooseTask(QEvent::Type task);
    int buttonIndex(QObject* object) const;
};

// The dialog while it runs; null at all other times.
extern ProjectTypeDialog* projTypeDialog;
