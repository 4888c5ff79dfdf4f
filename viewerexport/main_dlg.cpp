#include "viewerexport/main_dlg.h"

#include "viewerexport/export_hooks.h"
#include "viewerexport/record_text.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <cwchar>

namespace cbl {

namespace {

const QString kHtml = QStringLiteral(".html");

QString withHtml(QString path)
{
    if (!path.isEmpty() && !path.endsWith(kHtml))
        path += kHtml;
    return path;
}

} // namespace

MainDlg::MainDlg(QWidget* parent, wchar_t* initialPath, ViewerProperties& props)
    : parent_(parent), properties_(props), proposed_(withHtml(recordBufferText(initialPath)))
{
}

int MainDlg::exec()
{
    for (;;) {
        // The file dialog would ask about the name as typed, not the page with ".html".
        const QString chosen = QFileDialog::getSaveFileName(
            parent_,
            QCoreApplication::translate("QObject", "Interaktives Panorama/Zoom-Bild speichern..."),
            proposed_,
            QCoreApplication::translate("QObject",
                                        "Webseite mit interaktivem Panorama/Zoom-Bild (*.html)"),
            nullptr, QFileDialog::DontConfirmOverwrite);
        if (chosen.isEmpty())
            return 0;
        const QString path = withHtml(chosen);
        proposed_ = path;
        if (QFileInfo::exists(path)) {
            const QString text = filledMessage(
                QCoreApplication::translate("QObject",
                                            "%ls besteht bereits.\nMöchten Sie sie ersetzen?"),
                {path});
            if (showMessage(MessageKind::question, parent_,
                            QCoreApplication::translate("QObject", "Hinweis"),
                            text) != QMessageBox::Yes)
                continue;
        }
        outputPath_ = path.toStdWString();
        return 1;
    }
}

} // namespace cbl
