#pragma once
// The one shared progress dialog of long operations, and its static front end. Everything but
// setProgress is for the GUI thread; setProgress may be called from any thread.
#include <QDialog>
#include <atomic>
#include <mutex>

class QKeyEvent;
class QLabel;
class QProgressBar;
class QPushButton;
class QShowEvent;

namespace Ui {
// The dialog's form: its three children.
class ProgressDialog {
public:
    QProgressBar* progressBar = nullptr;
    QPushButton* cancelButton = nullptr;
    QLabel* statusLabel = nullptr;
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
} // namespace Ui

class ProgressDialog : public QDialog, public Ui::ProgressDialog {
    Q_OBJECT
public:
    explicit ProgressDialog(QWidget* parent = nullptr);

public Q_SLOTS:
    void on_cancelButton_clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

class Progress {
public:
    static void Show(int cancelEnabled, QWidget* parent = nullptr);
    static void Close();
    static void setProgress(int done, int total);
    static void setStatusMsg(const wchar_t* text);
    static void MessageBoxCritical(wchar_t* text, wchar_t* caption);

    static int Type; // 0 ask with the restore warning, 1 cancel at once, 2 ask about the render
    static bool open;
    static bool opening;
    static bool close;
    static bool Canceled;
    static int prev_done;
    static int prev_all;
    static std::mutex prog_mutex;
};

// The shared dialog, null while none exists.
extern ProgressDialog* progdlg;
// setProgress calls since pending events were last processed.
extern int pp_counter;
