#pragma once
// The list of the libraries the program uses; a click on one unfolds its licence text below
// its row, one at a time.
#include <QDialog>

class QDialogButtonBox;
class QTextBrowser;
class QUrl;
class QVBoxLayout;

class LicensesDialog : public QDialog {
    Q_OBJECT
public:
    explicit LicensesDialog(QWidget* parent = nullptr);

    // The page with every entry folded, the style sheet filled in for "%1".
    static QString licencePage();
    // The page with entry index unfolded (none for an index outside the entries).
    static QString pageWith(int index);

    QVBoxLayout* verticalLayout = nullptr;
    QTextBrowser* licenseBrowser = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
    int unfolded; // the entry shown open; kNone for none

public slots:
    void on_licenseBrowser_anchorClicked(const QUrl& url);

protected:
    void showEvent(QShowEvent*) override {} // not centred again over the about box
};
