#pragma once
// The start dialog that asks what to make: its buttons post the choice (1704 to 1708) to the
// main window and close it. For now the five buttons without their pictures and texts.
#include <QDialog>

class ProjectTypeDialog : public QDialog {
    Q_OBJECT
public:
    explicit ProjectTypeDialog(QWidget* parent = nullptr);
    // Posts the event of the button (0 single-row, 1 document, 2 multi-row, 3 import, 4 open).
    void choose(int button);
};

// The dialog while it runs; null at all other times.
extern ProjectTypeDialog* projTypeDialog;
