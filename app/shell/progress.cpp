/*
 * Runs one progress dialog, shared through static state, for long operations that the user may
 * cancel. Show creates or reuses the dialog, setProgress and setStatusMsg update it, and Close
 * deletes it. A call from the GUI thread moves the bar directly and now and then processes pending
 * events, which lets the cancel button react during the work. A call from another thread only
 * stores its numbers and queues showPendingPair for the GUI thread. Cancelling stops nothing by
 * itself: it sets Progress::Canceled, which the work has to check.
 */
#include "app/shell/progress.h"

#include "app/shell/hidpi_tools.h"
#include "app/shell/prompts.h"
#include "common/placeholders.h"
#include "app/shell/mainwindow/vexoraqt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>

int Progress::Type = 0;
bool Progress::open = false;
bool Progress::opening = false;
bool Progress::close = false;
bool Progress::Canceled = false;
// The last pair given to the bar, so that moveBar can skip equal ones. Show resets both to 0;
// moveBar's total is at least 1, so the first report after Show always gets through.
int Progress::prev_done = 0;
int Progress::prev_all = 0;
std::mutex Progress::prog_mutex;
ProgressDialog* progdlg = nullptr;
int pp_counter = 0;

namespace {

constexpr int kBarLimit = 32767;
constexpr int kStatusLimit = 511;

// Only marked for translation here. The cancel handler translates it when it asks, under the same
// "QObject" context.
const char kRestoreWarning[] = QT_TRANSLATE_NOOP("QObject", "Bei Abbruch werden die Einzelbilder wiederhergestellt.\n"
                                                            "Alle Berechnungen am Panorama gehen verloren !\n"
                                                            "Wirklich abbrechen?");

// A worker's last pair waits here (done in the high half) for the GUI thread, which is told
// once however many calls come before it gets there.
std::atomic<uint64_t> pendingPair{0};
std::atomic<bool> updatePosted{false};

// An error box puts the progress box away while it is up: an empty progress box behind the
// error says nothing. The progress box comes back when the work reports progress again.
bool hiddenForBox = false;

void showAgainAfterBox()
{
    if (!hiddenForBox || !progdlg)
        return;
    hiddenForBox = false;
    progdlg->show();
}

// The window the progress box belongs to, which gets the keyboard back when it goes.
QWidget* ownerOf(const QWidget* dialog)
{
    QWidget* owner = dialog && dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    if (!owner)
        owner = PanoMain;
    return owner && owner->isVisible() ? owner : nullptr;
}

// Without this the keyboard stays with the window that went (the screen's root under X11):
// the main window's shortcuts would do nothing until it is clicked.
void giveFocusBack(QWidget* owner)
{
    if (!owner || !owner->isVisible())
        return;
    // Another visible window of the program that is already active keeps the keyboard.
    const QWidget* active = QApplication::activeWindow();
    if (active && active != owner && active->isVisible())
        return;
    owner->activateWindow();
}

bool onGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

uint64_t pack(int done, int total)
{
    // Both values go through uint32_t, or the sign bits of a negative total would overwrite done.
    // For done 3 and total -1 the result is 0x00000003ffffffff, which showPendingPair splits back
    // into 3 and -1.
    return (static_cast<uint64_t>(static_cast<uint32_t>(done)) << 32) | static_cast<uint32_t>(total);
}

// Moves the bar; true when pending events are due. Caller holds prog_mutex.
bool moveBar(int done, int total)
{
    if (!progdlg || !progdlg->isVisible())
        return false;
    // A negative total leaves the bar alone but still counts towards the event processing below.
    if (total >= 0) {
        // QProgressBar shows a busy indicator for the range 0 to 0, so an empty total becomes 1.
        const int all = total == 0 ? 1 : total;
        if (done != Progress::prev_done || all != Progress::prev_all) {
            if (all < kBarLimit) {
                progdlg->progressBar->setMaximum(all);
                progdlg->progressBar->setValue(done);
            } else {
                // Large totals are scaled down to a maximum of about kBarLimit. With all = 65534,
                // c is 2, so done = 10000 sets the bar to 5000.
                const double c = all / static_cast<double>(kBarLimit);
                progdlg->progressBar->setMaximum(static_cast<int>(all / c));
                progdlg->progressBar->setValue(static_cast<int>(done / c));
            }
            Progress::prev_done = done;
            Progress::prev_all = all;
        }
    }
    // True on each third call that finds the dialog visible: the counter is 0, 1, then 2, and
    // starts again.
    if (pp_counter++ >= 2) {
        pp_counter = 0;
        return true;
    }
    return false;
}

void showPendingPair()
{
    // Cleared before the pair is read: a worker that stores a newer pair after the read then finds
    // false and queues another call. The other way round, its last pair could stay unshown.
    updatePosted = false;
    const uint64_t pair = pendingPair.load();
    // Has to come before moveBar, which ignores a hidden dialog.
    showAgainAfterBox();
    std::lock_guard<std::mutex> lock(Progress::prog_mutex);
    moveBar(static_cast<int32_t>(pair >> 32), static_cast<int32_t>(pair & 0xffffffffu));
}

void closeNow()
{
    hiddenForBox = false;
    if (progdlg) {
        QWidget* owner = ownerOf(progdlg);
        // Asked before the dialog goes, as is its owner. No active window at all also counts as
        // having had the keyboard.
        const bool hadKeyboard = progdlg->isActiveWindow() || !QApplication::activeWindow();
        progdlg->close();
        delete progdlg;
        progdlg = nullptr;
        Progress::open = false;
        if (hadKeyboard)
            giveFocusBack(owner);
    }
    // Show leaves Type alone, so the next operation asks with the restore warning unless it sets
    // Type itself.
    Progress::Type = 0;
}

} // namespace

void Ui::ProgressDialog::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("ProgressDialog"));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->resize(472, 87);
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    policy.setHeightForWidth(dialog->sizePolicy().hasHeightForWidth());
    dialog->setSizePolicy(policy);
    dialog->setMinimumSize(QSize(472, 87));
    dialog->setMaximumSize(QSize(472, 87));
    dialog->setContextMenuPolicy(Qt::NoContextMenu);
    dialog->setModal(true);
    progressBar = new QProgressBar(dialog);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setGeometry(QRect(20, 10, 431, 23));
    progressBar->setValue(0);
    progressBar->setTextVisible(false);
    progressBar->setTextDirection(QProgressBar::TopToBottom);
    cancelButton = new QPushButton(dialog);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setGeometry(QRect(190, 60, 91, 23));
    statusLabel = new QLabel(dialog);
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    statusLabel->setGeometry(QRect(12, 38, 451, 20));
    QFont bold;
    bold.setWeight(75);
    statusLabel->setFont(bold);
    statusLabel->setTextFormat(Qt::PlainText);
    retranslateUi(dialog);
    // Connects the button to on_cancelButton_clicked by object name, so the children must be named
    // before this and the slot's name must match.
    QMetaObject::connectSlotsByName(dialog);
}

void Ui::ProgressDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("ProgressDialog", "Fortschritt..."));
    cancelButton->setText(QCoreApplication::translate("ProgressDialog", "Abbrechen"));
    statusLabel->setText(QString());
}

ProgressDialog::ProgressDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint)
{
    setupUi(this);
    dpiScale(this, false);
}

void ProgressDialog::on_cancelButton_clicked()
{
    if (Progress::Type != 1) {
        const char* question =
            Progress::Type == 2 ? QT_TRANSLATE_NOOP("QObject", "Berechnung wirklich abbrechen?") : kRestoreWarning;
        const auto answer =
            cbl::prompts::box(this, QMessageBox::Warning, QCoreApplication::translate("QObject", "Hinweis"),
                              QCoreApplication::translate("QObject", question), QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::Yes);
        if (answer != QMessageBox::Yes)
            return;
    }
    Progress::Canceled = true;
    const std::wstring status =
        QCoreApplication::translate("QObject", "Vorgang wird abgebrochen").toStdWString();
    Progress::setStatusMsg(status.c_str());
    // Escape checks this state too, so neither way can cancel twice. Show enables the button again
    // once the dialog has been closed.
    cancelButton->setEnabled(false);
}

void ProgressDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape) {
        QDialog::keyPressEvent(event);
        return;
    }
    // Escape never closes the dialog: it is the cancel button, or nothing.
    event->accept();
    if (cancelButton->isEnabled())
        on_cancelButton_clicked();
}

void ProgressDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
}

void Progress::Show(int cancelEnabled, QWidget* parent)
{
    if (opening)
        return;
    prev_all = 0;
    prev_done = 0;
    Canceled = false;
    // Until this is cleared, a nested Show returns at once and a Close is only noted in close, to
    // be carried out at the end. The dialog is thus not deleted while it is still being set up.
    opening = true;
    if (!progdlg)
        progdlg = new ProgressDialog(parent && parent->isVisible() ? parent : PanoMain);
    pp_counter = 0;
    showAgainAfterBox();
    if (!open) {
        progdlg->cancelButton->setEnabled(cancelEnabled != 0);
        if (!progdlg->isVisible()) {
            open = true;
            // QDialog::open returns at once, unlike exec, so the caller can go on with its work.
            progdlg->open();
        }
    }
    opening = false;
    if (QWidget* main = PanoMain)
        main->repaint();
    if (close)
        closeNow();
    close = false;
}

void Progress::Close()
{
    if (opening) {
        close = true;
        return;
    }
    closeNow();
}

void Progress::setProgress(int done, int total)
{
    if (!onGuiThread()) {
        // Widgets belong to the GUI thread: keep the pair and have it shown there.
        pendingPair = pack(done, total);
        // exchange returns the old value, so only the first call queues an update. If 1/10, 2/10
        // and 3/10 arrive before the GUI thread gets there, it runs once and shows 3/10.
        if (!updatePosted.exchange(true) && QCoreApplication::instance())
            QMetaObject::invokeMethod(QCoreApplication::instance(), showPendingPair, Qt::QueuedConnection);
        return;
    }
    showAgainAfterBox();
    bool processEvents = false;
    {
        // The lock ends before events are processed: a handler run there may call setProgress
        // again, and locking this non-recursive mutex twice in one thread would hang.
        std::lock_guard<std::mutex> lock(prog_mutex);
        processEvents = moveBar(done, total);
    }
    if (processEvents)
        QCoreApplication::processEvents();
}

void Progress::setStatusMsg(const wchar_t* text)
{
    if (!text || !progdlg)
        return;
    showAgainAfterBox();
    const QString line = cbl::fillPlaceholders(QCoreApplication::translate("QObject", "Status: %ls"),
                                               QStringLiteral("Status: %ls"), text);
    // The limit covers the whole line, the "Status: " part included.
    progdlg->statusLabel->setText(line.left(kStatusLimit));
    // Painted at once, since the work may not return to the event loop for a while.
    progdlg->repaint();
}

void Progress::MessageBoxCritical(wchar_t* text, wchar_t* caption)
{
    if (!progdlg)
        return;
    if (progdlg->isVisible()) {
        // Set only for a dialog that was visible, so a later report does not bring up one that was
        // not.
        hiddenForBox = true;
        progdlg->hide();
    }
    QWidget* owner = ownerOf(progdlg);
    {
        QMessageBox box(QMessageBox::Critical, caption ? QString::fromWCharArray(caption) : QString(),
                        text ? QString::fromWCharArray(text) : QString(), QMessageBox::Ok, progdlg);
        box.exec();
    }
    giveFocusBack(owner);
}
