#pragma once
// The stored lenses: the current lens of the parameters dialog is stored under a typed name,
// stored ones are replaced, deleted or chosen for loading. Every confirmed change rewrites
// "lensdb.dat" in the application data folder.
#include "app/dialogs/lens_database.h"
#include "app/dialogs/ui_lens_database_dialog.h"

#include <QDialog>

#include <functional>
#include <vector>

class LensDatabaseDialog : public QDialog, public Ui::LensDatabaseDialog {
    Q_OBJECT
public:
    int selected = -1;     // the shown entry; -1: current is shown
    lensDBEntry current;   // its name follows the name field
    std::vector<lensDBEntry> entries;
    bool updating = false; // the list is refilled: its row signal is ignored

    LensDatabaseDialog(QWidget* parent, const lensDBEntry& lens);
    ~LensDatabaseDialog() override;

    static QString databasePath();
    void readDB();
    // False, after the message, when the file could not be replaced.
    bool writeDB();
    void formUpdate(bool refill);
    // The summary of a lens as a new entry or as a stored one.
    static QString summary(const lensDBEntry& lens, bool stored);

    int run();
    static inline std::function<int(LensDatabaseDialog&)> runHook;

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void on_closeButton_clicked();
    void on_loadButton_clicked();
    void on_saveButton_clicked();
    void on_deleteButton_clicked();
    void on_settingsList_itemDoubleClicked(QListWidgetItem* item);
    void on_settingName_textEdited(const QString& text);
    void on_settingsList_currentRowChanged(int currentRow);

protected:
    void showEvent(QShowEvent* event) override;
};
