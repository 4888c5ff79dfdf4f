#include "app/shell/host_callbacks.h"

#include "app/shell/mdi_child_win.h"
#include "app/shell/pano_scroll_canvas.h"

#include "app/shell/progress.h"
#include "app/shell/vexoraqt.h"
#include "common/palloc.h"
#include "common/path_utils.h"
#include "engine/document/editing/effects_host.h"
#include "engine/document/global_config.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/host/pano_interface.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QStatusBar>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cwchar>

namespace cbl::host {
namespace {

constexpr int kBoxOk = QMessageBox::Ok;   // 1024
constexpr int kBoxYes = QMessageBox::Yes; // 16384
constexpr int kBoxNo = QMessageBox::No;   // 65536
constexpr int kPathCapacity = 1024;
constexpr QEvent::Type kThumbnailEvent = static_cast<QEvent::Type>(1711);

std::atomic<bool> g_unattended{false};

QString text(const wchar_t* t)
{
    return t ? QString::fromWCharArray(t) : QString();
}

bool onGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// Boxes answer by themselves: in unattended runs, without an application, off the GUI thread.
bool answerAlone()
{
    return unattended() || !qobject_cast<QApplication*>(QCoreApplication::instance()) || !onGuiThread();
}

void toStderr(const wchar_t* title, const wchar_t* message)
{
    const QString line = title && *title ? text(title) + QStringLiteral(": ") + text(message) : text(message);
    const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
    std::fflush(stderr);
}

// Runs f on the GUI thread: now when already there, else posted; dropped without an application.
template <class F>
void onGui(F f)
{
    if (onGuiThread()) {
        f();
        return;
    }
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(f), Qt::QueuedConnection);
}

void repaintActive() {} // no document windows yet
void update()
{
    onGui([] {
        if (PanoMain)
            PanoMain->update();
    });
}
void updateControls() {}
void updateThumbnail()
{
    onGui([] {
        if (PanoMain) {
            QEvent event(kThumbnailEvent);
            QCoreApplication::sendEvent(PanoMain, &event);
        }
    });
}
void updateTitle() {}
void horzImportEditUpdate() {}

int messageBoxError(const wchar_t* message, const wchar_t* title)
{
    if (answerAlone()) {
        toStderr(title, message);
        return kBoxOk;
    }
    return QMessageBox::critical(PanoMain, text(title), text(message), QMessageBox::Ok, QMessageBox::Ok);
}

int messageBoxQuestion(const wchar_t* message, const wchar_t* title)
{
    // Unattended, No: a Yes would open a folder or RAW dialog and hang the run.
    if (answerAlone()) {
        toStderr(title, message);
        return kBoxNo;
    }
    const auto answer = QMessageBox::question(PanoMain, text(title), text(message),
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    return answer == QMessageBox::Yes ? kBoxYes : kBoxNo;
}

void statusText(const wchar_t* message)
{
    onGui([line = text(message)] {
        if (PanoMain)
            PanoMain->statusBar()->showMessage(line);
    });
}

void toolboxUpdate() {}
bool toolboxVisible() { return false; }
bool panoImportVisible() { return false; }
void panoImportUpdate() {}
void toolboxSetOverlap(int, int, int) {}
unsigned char* writeJPG2Mem(unsigned char*, int, int, int*) { return nullptr; }
void freeJPGMem(unsigned char*) {}
int getRAWFilterID() { return ::Formats ? ::Formats->rawId : -1; }
int getJPGFilterID() { return ::Formats ? ::Formats->jpegId : -1; }
const wchar_t* panoTempPath() { return cbl::globalConfig.tempPath.c_str(); }
int scrollBars(void* documentWindow, int horizontal, int operation, int value)
{
    auto* window = static_cast<MDIChildWin*>(documentWindow);
    return window && window->canvas ? window->canvas->scrollBars(horizontal != 0, operation, value) : 0;
}
void setCursor(void*, int) {}                     // no document windows yet

void panExit(int status)
{
    std::fflush(nullptr);
    std::_Exit(status);
}

bool bitmapFile(wchar_t* out, const char* title, const char* filter, std::wstring& remembered)
{
    if (!out || answerAlone())
        return false;
    const QString chosen = QFileDialog::getOpenFileName(
        PanoMain, QCoreApplication::translate("QObject", title), QString::fromStdWString(remembered),
        QCoreApplication::translate("QObject", filter));
    return takeChosenPath(chosen, out, remembered);
}

bool getHotspotBitmapFilename(wchar_t* out)
{
    return bitmapFile(out, "Hotspot-Bitmap \xC3\xB6" "ffnen", "Hotspot Bitmaps (*.png *.gif *.jpg *.webp)",
                      cbl::globalConfig.bitmapHotspotsDir);
}

bool getOverlayBitmapFilename(wchar_t* out)
{
    return bitmapFile(out, "Bilddatei \xC3\xB6" "ffnen", "Bitmaps (*.png *.gif *.jpg *.tif *.webp)",
                      cbl::globalConfig.overlayBitmapDir);
}

void panAlternativePath(wchar_t*, wchar_t* out)
{
    if (out)
        out[0] = L'\0'; // no folder chosen
}

void debugOut(char*, int) {}
void zoomIn() {}
void zoomOut() {}

void show(int cancelEnabled)
{
    onGui([cancelEnabled] { Progress::Show(cancelEnabled); });
}

void clear()
{
    onGui([] {
        if (progdlg) {
            progdlg->progressBar->setValue(0);
            progdlg->statusLabel->setText(QString());
        }
    });
}

void setStatus(const wchar_t* message)
{
    if (!message)
        return;
    onGui([copy = std::wstring(message)] { Progress::setStatusMsg(copy.c_str()); });
}

bool canceled() { return Progress::Canceled; }
void resetCanceled() { Progress::Canceled = false; }

int progMsgBoxError(wchar_t* message, wchar_t* caption)
{
    if (answerAlone())
        toStderr(caption, message);
    else
        Progress::MessageBoxCritical(message, caption);
    return 0;
}

} // namespace

void setUnattended(bool on)
{
    g_unattended = on;
}

bool unattended()
{
    return g_unattended || !QCoreApplication::instance();
}

bool takeChosenPath(const QString& chosen, wchar_t* out, std::wstring& remembered)
{
    if (chosen.isEmpty() || !out)
        return false;
    QString path = chosen;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const std::wstring wide = path.toStdWString();
    if (wide.size() >= static_cast<size_t>(kPathCapacity))
        return false;
    std::wmemcpy(out, wide.c_str(), wide.size() + 1);
    remembered = extractFilePath(wide);
    return true;
}

void fillHostCallbacks()
{
    PanoInterface& p = panoInterface;
    p.palloc = cbl::palloc;
    p.prealloc = cbl::prealloc;
    p.pfree = cbl::pfree;
    p.repaintActive = repaintActive;
    p.update = update;
    p.updateControls = updateControls;
    p.updateThumbnail = updateThumbnail;
    p.updateTitle = updateTitle;
    p.horzImportEditUpdate = horzImportEditUpdate;
    p.messageBoxError = messageBoxError;
    p.messageBoxQuestion = messageBoxQuestion;
    p.statusText = statusText;
    p.toolboxUpdate = toolboxUpdate;
    p.toolboxVisible = toolboxVisible;
    p.panoImportVisible = panoImportVisible;
    p.panoImportUpdate = panoImportUpdate;
    p.toolboxSetOverlap = toolboxSetOverlap;
    p.writeJPG2Mem = writeJPG2Mem;
    p.freeJPGMem = freeJPGMem;
    p.getRAWFilterID = getRAWFilterID;
    p.getJPGFilterID = getJPGFilterID;
    p.panoTempPath = panoTempPath;
    p.scrollBars = scrollBars;
    p.setCursor = setCursor;
    p.filterGetParams = PFilters::filterGetParams;
    p.filterGetID = PFilters::filterGetID;
    p.filterSetParams = PFilters::filterSetParams;
    p.pan_exit = panExit;
    p.getHotspotBitmapFilename = getHotspotBitmapFilename;
    p.getOverlayBitmapFilename = getOverlayBitmapFilename;
    p.panAlternativePath = panAlternativePath;
    p.debugOut = debugOut;
    p.zoomIn = zoomIn;
    p.zoomOut = zoomOut;
    p.show = show;
    p.clear = clear;
    p.setStatus = setStatus;
    p.setProgress = Progress::setProgress;
    p.canceled = canceled;
    p.resetCanceled = resetCanceled;
    p.progMsgBoxError = progMsgBoxError;
    p.minOverlap = &cbl::globalConfig.stitch.minOverlap;
}

} // namespace cbl::host
