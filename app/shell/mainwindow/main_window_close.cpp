// Closing the main window: the documents first, then the settings, then what only the open
// window needs. Also where the window goes when it is shown again.
#include "app/dialogs/pano_import_dialog.h"
#include "app/shell/mainwindow/main_window_settings.h"
#include "app/shell/mainwindow/my_mdi_area.h"
#include "app/shell/docwindow/overview_thumb.h"
#include "app/shell/progress.h"
#include "app/shell/startup.h"
#include "app/shell/translator.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/toolbox/toolbox_dialog.h"
#include "common/ini_settings.h"
#include "engine/document/editing/effects_host.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>

#include <algorithm>
#include <cstdio>

namespace {

// The index of the first screen holding the point, -1 for none.
int screenAt(const QVector<QRect>& screens, int x, int y)
{
    for (int i = 0; i < screens.size(); ++i) {
        if (screens[i].contains(x, y))
            return i;
    }
    return -1;
}

// Asks every document window to close, last created first; true when all agreed. The first
// window that refuses (Cancel in its save question) ends the round: the others stay as they are.
bool closeDocuments(QMdiArea* area)
{
    QList<QPointer<QMdiSubWindow>> windows;
    for (QMdiSubWindow* w : area->subWindowList(QMdiArea::CreationOrder))
        windows << w;
    for (int i = windows.size() - 1; i >= 0; --i) {
        if (windows[i] && !windows[i]->close())
            return false;
    }
    return true;
}

void closeProgressDisplay()
{
    if (Progress::opening) {
        Progress::close = true; // the opening code finishes first and closes it then
    } else {
        if (progdlg) {
            progdlg->close();
            delete progdlg;
            progdlg = nullptr;
        }
        Progress::open = false;
    }
    Progress::Type = 0;
}

} // namespace

void VexoraQT::closeEvent(QCloseEvent* event)
{
    if (!closing) {
        closing = true;
        if (!closeDocuments(mdiArea)) {
            closing = false;
            event->ignore();
            UpdateControls();
            return;
        }
    }
    closing = true;
    const std::wstring file = AppDataDir + L"Vexora.INI";
    const wchar_t* f = file.c_str();
    int failed = 0;
    // Every key below is saved at once when the batch commits: one file rewrite, not one a key.
    IniWriteBatch batch(f);
    try {
        const QPoint at = pos();
        const QRect client = geometry();
        failed += !iniWriteInteger(L"Form", L"Top", std::max(0, at.y()), f);
        failed += !iniWriteInteger(L"Form", L"Left", std::max(0, at.x()), f);
        failed += !iniWriteInteger(L"Form", L"Width", client.width(), f);
        failed += !iniWriteInteger(L"Form", L"Height", client.height(), f);
        failed += !iniWriteBool(L"Form", L"InitMax", windowState().testFlag(Qt::WindowMaximized), f);
        if (tTranslator::currentIndex < 0 || tTranslator::currentIndex >= tTranslator::languageList.size())
            tTranslator::currentIndex = 0;
        if (!tTranslator::languageList.isEmpty()) {
            const QString locale = tTranslator::languageList[tTranslator::currentIndex].locale;
            failed += !iniWriteString(L"Form", L"LanguageLocale", locale.toStdWString(), f);
        }
        failed += cbl::mainWindowSettings::write(file, keysRead);
    } catch (...) {
        // The keys not written keep the values of the previous file.
    }
    if (!batch.commit())
        ++failed;
    if (failed > 0) {
        const QString text = QCoreApplication::translate("VexoraQT", "Die Einstellungen konnten nicht in %1 gespeichert werden.")
                                 .arg(QString::fromStdWString(file) + QLatin1Char('q'));
        std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    }

    delete FX;
    FX = nullptr;
    delete overviewThumb;
    overviewThumb = nullptr;
    delete panoImportDialog;
    panoImportDialog = nullptr;
    closeProgressDisplay();
    if (Toolbox)
        Toolbox->close();
    event->accept();
}

QRect VexoraQT::defaultWindowRect(const QVector<QRect>& screens)
{
    if (screens.isEmpty() || screens[0].width() <= 0 || screens[0].height() <= 0)
        return QRect(0, 0, 1024, 720);
    const int w = screens[0].width(), h = screens[0].height();
    const int left = w / 10, top = h / 10, right = (4 * w) / 5 - 1, bottom = (4 * h) / 5 - 1;
    return QRect(left, top, right - left + 1, bottom - top + 1);
}

MainWindowPlacement VexoraQT::placeWindow(const QVector<QRect>& screens, const QRect& saved)
{
    MainWindowPlacement p;
    p.left = saved.x();
    p.top = saved.y();
    p.width = saved.width();
    p.height = saved.height();
    if (screenAt(screens, p.left, p.top) < 0 || screenAt(screens, p.left + p.width / 2, p.top + p.height / 2) < 0) {
        const QRect d = defaultWindowRect(screens);
        p.left = d.x();
        p.top = d.y();
        p.width = d.width();
        p.height = d.height();
    }
    p.screenIndex = std::max(0, screenAt(screens, p.left + p.width / 2, p.top + p.height / 2));
    return p;
}

void VexoraQT::mainWindowPositionFromInI(int& left, int& top, int& width, int& height, bool& initMax,
                                         int& screenIndex)
{
    left = 0;
    top = 0;
    width = 1024;
    height = 720;
    initMax = true;
    screenIndex = 0;
    try {
        QVector<QRect> screens;
        for (const QScreen* s : QGuiApplication::screens())
            screens << s->geometry();
        const QRect d = defaultWindowRect(screens);
        const std::wstring file = AppDataDir + L"Vexora.INI";
        const wchar_t* f = file.c_str();
        const QRect saved(iniReadInteger(L"Form", L"Left", d.x(), f), iniReadInteger(L"Form", L"Top", d.y(), f),
                          iniReadInteger(L"Form", L"Width", d.width(), f),
                          iniReadInteger(L"Form", L"Height", d.height(), f));
        const MainWindowPlacement p = placeWindow(screens, saved);
        left = p.left;
        top = p.top;
        width = p.width;
        height = p.height;
        screenIndex = p.screenIndex;
        initMax = iniReadBool(L"Form", L"InitMax", true, f);
    } catch (...) {
        // The values set so far stay.
    }
}
