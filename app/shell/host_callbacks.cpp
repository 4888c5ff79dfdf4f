/*
 * Supplies the functions called through the panoInterface table, which fillHostCallbacks fills.
 * Calls can come from worker threads: many functions post their work to the GUI thread through
 * onGui, while others test onGuiThread and give a fixed answer or do nothing elsewhere. Message
 * boxes that nobody could answer go to stderr with a preset reply. Most of the work lands on
 * PanoMain, the active document window, the toolbox or the progress display. JPEG data made by
 * writeJPG2Mem has to go back through freeJPGMem.
 */
#include "app/shell/host_callbacks.h"

#include "app/dialogs/pano_import_dialog.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/mainwindow/my_mdi_area.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/shell/progress.h"
#include "app/shell/prompts.h"
#include "app/shell/startup.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/toolbox/toolbox_dialog.h"
#include "common/palloc.h"
#include "common/printable_text.h"
#include "common/path_utils.h"
#include "engine/document/editing/effects_host.h"
#include "engine/document/global_config.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/host/pano_interface.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QThread>

#include <climits>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cwchar>

namespace cbl::host {
namespace {

constexpr int kBoxOk = QMessageBox::Ok;   // 1024
constexpr int kBoxYes = QMessageBox::Yes; // 16384
constexpr int kBoxNo = QMessageBox::No;   // 65536
// Counts wide characters including the terminating null, so a path may have up to 1023.
constexpr int kPathCapacity = 1024;
// Lies in the range from QEvent::User upwards, so it cannot clash with Qt's own event types.
constexpr QEvent::Type kThumbnailEvent = static_cast<QEvent::Type>(1711);

// Atomic because worker threads read it when they decide whether a box may open.
std::atomic<bool> g_unattended{false};

QString text(const wchar_t* t)
{
    return t ? QString::fromWCharArray(t) : QString();
}

bool onGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    // Without an application object no thread counts as the GUI thread.
    return app && QThread::currentThread() == app->thread();
}

// Boxes answer by themselves: in unattended runs, without an application, off the GUI thread.
bool answerAlone()
{
    // The cast also fails for a plain QCoreApplication, which cannot show widgets.
    return unattended() || !qobject_cast<QApplication*>(QCoreApplication::instance()) || !onGuiThread();
}

void toStderr(const wchar_t* title, const wchar_t* message)
{
    const QString line = title && *title ? text(title) + QStringLiteral(": ") + text(message) : text(message);
    const QByteArray bytes = (cbl::printableText(line) + QLatin1Char('\n')).toUtf8();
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
    // The posted call runs after this function has returned, so f must own its data; the callers
    // capture copies, never the pointers they were given.
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(f), Qt::QueuedConnection);
}

// The JPEG format's entry point, null when no JPEG format is registered.
cbl::FormatEntry jpegEntry(const ImageFormats& formats)
{
    const auto it = formats.formats.find(formats.jpegId);
    return it != formats.formats.end() && it->second ? it->second->entry : nullptr;
}

void freeJPGMem(unsigned char* buffer);

MDIChildWin* activeDocument()
{
    return PanoMain ? cbl::startup::activeDocument(*PanoMain) : nullptr;
}

void repaintActive()
{
    // The active window is looked up when the call runs, not when it is posted, as it may have
    // changed or closed by then.
    onGui([] {
        if (MDIChildWin* active = activeDocument(); active && active->canvas)
            active->canvas->viewport()->repaint();
    });
}
void update()
{
    onGui([] {
        if (PanoMain)
            PanoMain->update();
    });
}
void updateControls()
{
    onGui([] {
        if (PanoMain)
            PanoMain->UpdateControls();
    });
}
void updateThumbnail()
{
    onGui([] {
        if (PanoMain) {
            QEvent event(kThumbnailEvent);
            // sendEvent finishes handling before it returns, so the event can live on the stack; a
            // posted one would have to be allocated.
            QCoreApplication::sendEvent(PanoMain, &event);
        }
    });
}
void updateTitle()
{
    onGui([] {
        if (MDIChildWin* active = activeDocument())
            active->UpdateTitle();
    });
}
void horzImportEditUpdate()
{
    // Off the GUI thread the request is dropped, not posted.
    if (onGuiThread() && PanoMain && PanoMain->panoImportDialog && PanoMain->panoImportDialog->horizonEdit)
        PanoMain->panoImportDialog->horizonEdit->repaint();
}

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
    // Anything but Yes counts as No, including closing the box. On screen Yes is the preselected
    // button, unlike the automatic answer above.
    return answer == QMessageBox::Yes ? kBoxYes : kBoxNo;
}

void statusText(const wchar_t* message)
{
    // The text is copied before posting, so the caller may reuse its buffer at once.
    onGui([line = text(message)] {
        if (PanoMain)
            PanoMain->statusBar()->showMessage(line);
    });
}

void toolboxUpdate()
{
    if (onGuiThread() && Toolbox)
        Toolbox->FormUpdate();
}
bool toolboxVisible()
{
    // Widgets may not be queried from other threads, so a worker gets false even while the toolbox
    // is open.
    return onGuiThread() && Toolbox && Toolbox->isVisible();
}
bool panoImportVisible()
{
    return onGuiThread() && PanoMain && PanoMain->panoImportDialog && PanoMain->panoImportDialog->isVisible();
}
void panoImportUpdate()
{
    if (onGuiThread() && PanoMain && PanoMain->panoImportDialog)
        PanoMain->panoImportDialog->FormUpdate(nullptr);
}
void toolboxSetOverlap(int index, int flag, int control)
{
    if (onGuiThread() && Toolbox)
        Toolbox->SetOverlap(index, flag != 0, static_cast<cbl::tToolControl>(control));
}

unsigned char* writeJPG2Mem(unsigned char* pixels, int width, int height, int* length)
{
    ImageFormats* formats = ::Formats;
    // Dividing avoids the overflow that width * height * 4 could cause. For a height of 20000 the
    // limit is 2147483647 / 4 / 20000 = 26843, so a width of 26844 is refused.
    if (!pixels || !length || width <= 0 || height <= 0 || width > INT_MAX / 4 / height || !formats)
        return nullptr;
    const cbl::FormatEntry entry = jpegEntry(*formats);
    if (!entry)
        return nullptr;
    // The record carries data both ways: pixels and dimensions go in, and afterwards buffer points
    // to the encoded bytes and bufferWidth holds their number.
    cbl::_FormatRecord record;
    formats->defaultRecord(record);
    record.buffer = pixels;
    record.bufferWidth = width;
    record.bufferHeight = height;
    // Starting at 0 makes an entry point that does not set a result count as failed.
    int32_t result = 0;
    entry(cbl::format::kEncodeJpegInMemory, &record, &result);
    if (result == 0)
        return nullptr;
    auto* encoded = static_cast<unsigned char*>(record.buffer);
    // An unchanged pointer is still the caller's own pixel buffer; returned as a result, it would
    // later be freed as JPEG memory.
    if (!encoded || encoded == pixels || record.bufferWidth <= 0) {
        // A success without bytes: hand back whatever the plug-in kept and report nothing.
        if (encoded && encoded != pixels)
            freeJPGMem(encoded);
        return nullptr;
    }
    *length = record.bufferWidth;
    // The caller now holds memory of the plug-in and must hand it to freeJPGMem, not to free or
    // delete.
    return encoded;
}

void freeJPGMem(unsigned char* buffer)
{
    ImageFormats* formats = ::Formats;
    const cbl::FormatEntry entry = formats ? jpegEntry(*formats) : nullptr;
    if (!buffer || !entry)
        return;
    cbl::_FormatRecord record;
    formats->defaultRecord(record);
    record.buffer = buffer;
    int32_t result = 0;
    // The plug-in releases the block itself, since it may use a different allocator from the
    // program.
    entry(cbl::format::kFreeMemory, &record, &result);
}

// -1 stands for no registered formats at all.
int getRAWFilterID() { return ::Formats ? ::Formats->rawId : -1; }
int getJPGFilterID() { return ::Formats ? ::Formats->jpegId : -1; }
// Points into the configuration string, so it is valid only until tempPath changes.
const wchar_t* panoTempPath() { return cbl::globalConfig.tempPath.c_str(); }
int scrollBars(void* documentWindow, int horizontal, int operation, int value)
{
    // The cast cannot check the type: the pointer must be null or really an MDIChildWin. The
    // operation codes are those of PanoScrollCanvas::scrollBars.
    auto* window = static_cast<MDIChildWin*>(documentWindow);
    return window && window->canvas ? window->canvas->scrollBars(horizontal != 0, operation, value) : 0;
}
void setCursor(void*, int shape)
{
    if (shape < 0 || shape > 21 || !onGuiThread() || !PanoMain)
        return; // cursors belong to the GUI thread: dropped elsewhere
    MDIChildWin* active = activeDocument();
    if (!active)
        return;
    // The bitmap entries 8 to 16 only hold the places; those shapes use pictures[shape - 8], so 8
    // is rotateCursor and 16 is rightDownCursor.
    static const Qt::CursorShape kShapes[22] = {
        Qt::PointingHandCursor, Qt::ArrowCursor,     Qt::ArrowCursor,    Qt::SizeAllCursor,  Qt::SizeHorCursor,
        Qt::SizeVerCursor,      Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::BitmapCursor, Qt::BitmapCursor,
        Qt::BitmapCursor,       Qt::BitmapCursor,    Qt::BitmapCursor,   Qt::BitmapCursor,   Qt::BitmapCursor,
        Qt::BitmapCursor,       Qt::BitmapCursor,    Qt::CrossCursor,    Qt::WhatsThisCursor, Qt::OpenHandCursor,
        Qt::ForbiddenCursor,    Qt::ClosedHandCursor};
    const QCursor* pictures[9] = {&PanoMain->rotateCursor,  &PanoMain->leftCursor,     &PanoMain->rightCursor,
                                  &PanoMain->upCursor,      &PanoMain->downCursor,     &PanoMain->leftUpCursor,
                                  &PanoMain->rightUpCursor, &PanoMain->leftDownCursor, &PanoMain->rightDownCursor};
    if (shape >= 8 && shape <= 16)
        active->setCursor(*pictures[shape - 8]);
    else
        active->setCursor(kShapes[shape]);
}

void panExit(int status)
{
    // _Exit runs no destructors or exit handlers and need not write out buffered streams, so all
    // of them are flushed first.
    std::fflush(nullptr);
    std::_Exit(status);
}

bool bitmapFile(wchar_t* out, const char* title, const char* filter, std::wstring& remembered)
{
    // Unattended runs are answered by the prompt itself, which then chooses nothing.
    if (!out || !qobject_cast<QApplication*>(QCoreApplication::instance()) || !onGuiThread())
        return false;
    // The title and filter arrive as source strings marked with QT_TRANSLATE_NOOP and are
    // translated only now, in the same "QObject" context. The remembered folder is handed to the
    // prompt, and takeChosenPath replaces it after a choice.
    const QString chosen = cbl::prompts::openFile(PanoMain, QCoreApplication::translate("QObject", title),
                                                  QString::fromStdWString(remembered),
                                                  QCoreApplication::translate("QObject", filter), nullptr);
    return takeChosenPath(chosen, out, remembered);
}

bool getHotspotBitmapFilename(wchar_t* out)
{
    return bitmapFile(out, QT_TRANSLATE_NOOP("QObject", "Hotspot-Bitmap öffnen"), QT_TRANSLATE_NOOP("QObject", "Hotspot Bitmaps (*.png *.gif *.jpg *.webp)"),
                      cbl::globalConfig.bitmapHotspotsDir);
}

bool getOverlayBitmapFilename(wchar_t* out)
{
    return bitmapFile(out, QT_TRANSLATE_NOOP("QObject", "Bilddatei öffnen"), QT_TRANSLATE_NOOP("QObject", "Bitmaps (*.png *.gif *.jpg *.tif *.webp)"),
                      cbl::globalConfig.overlayBitmapDir);
}

// The room of the folder buffer the readers hand in.
constexpr size_t kFolderChars = 1024;

// The main window's question for the new folder of a missing file (a hotspot image, a graphics
// layer); the buffer receives the folder, empty when the user declines. Off the GUI thread no
// dialog may open: the answer is empty.
void panAlternativePath(wchar_t* path, wchar_t* out)
{
    if (!out)
        return;
    // Set first, so that each later return leaves a valid empty answer.
    out[0] = L'\0';
    if (!path || !onGuiThread())
        return;
    const std::wstring folder = VexoraQT::alternativePath(path);
    // Equality is refused too, because the terminating null needs a place: 1023 characters are the
    // most that fit.
    if (folder.size() >= kFolderChars)
        return; // cut short it would name another folder
    std::wmemcpy(out, folder.data(), folder.size());
    out[folder.size()] = L'\0';
}

void debugOut(char*, int) {}
void zoomIn()
{
    onGui([] {
        if (PanoMain && PanoMain->ui.actionZoomIn)
            PanoMain->ui.actionZoomIn->trigger();
    });
}
void zoomOut()
{
    onGui([] {
        if (PanoMain && PanoMain->ui.actionZoomOut)
            PanoMain->ui.actionZoomOut->trigger();
    });
}

void show(int cancelEnabled)
{
    onGui([cancelEnabled] { Progress::Show(cancelEnabled); });
}

void clear()
{
    onGui([] {
        // Tested when the call runs, since the dialog may not exist at that time.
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
    // The lambda owns a copy, because the caller's buffer may be gone when a posted call runs.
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
    // Without an application object there is nobody to ask, so the run counts as unattended
    // whatever the flag says.
    return g_unattended || !QCoreApplication::instance();
}

bool takeChosenPath(const QString& chosen, wchar_t* out, std::wstring& remembered)
{
    // An empty choice means nothing was picked. On each false return both out and remembered keep
    // their old values.
    if (chosen.isEmpty() || !out)
        return false;
    QString path = chosen;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const std::wstring wide = path.toStdWString();
    if (wide.size() >= static_cast<size_t>(kPathCapacity))
        return false;
    // The extra character is the terminating null; with 1023 characters the copy fills the buffer
    // exactly.
    std::wmemcpy(out, wide.c_str(), wide.size() + 1);
    remembered = extractFilePath(wide);
    return true;
}

void fillHostCallbacks()
{
    // Most entries are plain function pointers without a context argument, so the functions find
    // their objects through globals such as PanoMain, Toolbox and ::Formats.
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
    // Stored directly, without onGui, because it posts to the GUI thread by itself.
    p.setProgress = Progress::setProgress;
    p.canceled = canceled;
    p.resetCanceled = resetCanceled;
    p.progMsgBoxError = progMsgBoxError;
    // A pointer and not a copy, so readers see later changes of the setting.
    p.minOverlap = &cbl::globalConfig.stitch.minOverlap;
}

} // namespace cbl::host
