#pragma once
// The about box: product name, version and logo, the maker's notice and web link, and the
// link to the third-party licences.
#include <QDialog>

class QDialogButtonBox;
class QFrame;
class QLabel;
class QVBoxLayout;

class Ui_AboutDialog {
public:
    QVBoxLayout* verticalLayout = nullptr;
    QFrame* frame = nullptr;
    QLabel* titleLabel = nullptr;
    QLabel* imgLabel = nullptr;
    QLabel* copyright = nullptr;
    QLabel* linkLabel = nullptr;
    QLabel* label2 = nullptr;
    QLabel* versionLabel = nullptr;
    QLabel* comments = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

class AboutDialog : public QDialog, public Ui_AboutDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

    // What the about command does before running the box: palette, version and title texts,
    // scaling, logo, and the labels moved beside and below the logo.
    void setUp();
    // The last step of setUp: version, link and empty label right of the logo, the notice and
    // the licences link below it.
    void placeBesideLogo();

    // The about command: builds, sets up and runs the box modally over parent.
    static void showAbout(QWidget* parent);

public slots:
    void on_linkLabel_linkActivated(const QString& link);
    void on_comments_linkActivated(const QString& link);

protected:
    void showEvent(QShowEvent*) override {} // stays where it was put
};
