/*
 * Runs the export dialog from the proposed page name to the path the caller reads back. The
 * constructor builds the form, then the settings widget inside it, and fills the type list;
 * changing the type switches the settings pages between panorama and zoom image. Save stores the
 * settings in the shared Settings objects, asks about an existing page and then sets the output
 * path. Showing the dialog, or a change of its window frame, fits it to the screen.
 */
#include "viewerexport/main_dlg.h"

#include "common/ini_settings.h"
#include "common/placeholders.h"
#include "common/widgets/screen_fit.h"
#include "viewerexport/export_applet.h"
#include "viewerexport/export_hooks.h"
#include "viewerexport/interactive_settings_widget.h"
#include "viewerexport/record_text.h"
#include "viewerexport/viewer_settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStyle>
#include <QWindow>

#include <algorithm>

namespace cbl {

namespace {

// The context has to equal the one in the QT_TRANSLATE_NOOP marks, or the lookup finds no
// translation and the source text appears.
QString objectText(const char* source) { return QCoreApplication::translate("QObject", source); }

// Row numbers in the settings widget's category list; they have to follow that list when a
// category is added or moved.
enum Category { generalRow = 0, fovRow = 2, galleryRow = 9, compassRow = 10, mapRow = 11, vrRow = 13 };

} // namespace

MainDlg::MainDlg(QWidget* parent, wchar_t* path, ViewerProperties& properties)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), properties(&properties)
{
    ui.setupUi(this);
    settingsWidget = new InteractiveSettingsWidget(this, this, properties);
    ui.settingsScroll->setWidget(settingsWidget);

    QString page = recordBufferText(path);
    // "pano" becomes "pano.html" and an empty name ".html"; the match is case-sensitive.
    if (page.size() < 5 || !page.endsWith(QLatin1String(".html")))
        page += QLatin1String(".html");
    ui.filenameEdit->setText(page);

    const bool zoomOnly = parcd && parcd->flatImage != 0;
    if (parcd && parcd->imageKind != 0)
        settingsWidget->ui.previewButton->hide();
    settingsWidget->ui.fovPage->setEnabled(!zoomOnly && properties.flatZoomOutput == 0);
    // A flat image gets the zoom entry alone, at index 0. The first entry added to the empty box
    // becomes current and already runs on_typeBox_currentIndexChanged, which needs settingsWidget.
    if (!zoomOnly)
        ui.typeBox->addItem(objectText(QT_TRANSLATE_NOOP("QObject", "Interaktives 3D-Panorama")));
    ui.typeBox->addItem(objectText(QT_TRANSLATE_NOOP("QObject", "Flaches 2D-Zoom-Bild")));
    ui.typeBox->setCurrentIndex(0);

    ui.filenameEdit->installEventFilter(this);
    pathChosen = false;
    if (parcd && parcd->applyDpiScale)
        parcd->applyDpiScale(this, false);
}

// Deleting a child takes it off its parent's list, so the scroll area does not delete it again.
MainDlg::~MainDlg() { delete settingsWidget; }

std::function<QRect(const QWidget*)> MainDlg::availableArea = screenAvailableArea;

void MainDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    fitIntoScreen();
}

void MainDlg::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    // The window manager's frame arrives after the show: fit the size again with it, but not the
    // place. The position that comes with the frame may be a passing one (the frame's own
    // corner), and moving inside from there leaves the dialog in the screen's corner; the
    // program's dialog keeper checks the place it settled on instead.
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    // placedFrame is stored before the fit, so a move event caused by the fit finds the frame
    // unchanged and does not fit again.
    if (isVisible() && frame != placedFrame) {
        placedFrame = frame;
        fitSize();
    }
}

void MainDlg::fitIntoScreen()
{
    const QRect area = fitSize();
    if (!area.isEmpty())
        moveInside(this, area);
}

// On an area of 1024 x 600 with a frame of 1 at the sides and bottom and 30 on top, the room is
// 1022 x 569. A form of 812 x 630 is cut to 812 x 569 and, with a scroll bar 16 wide, widened to
// 828 x 569.
QRect MainDlg::fitSize()
{
    const QRect area = availableArea ? availableArea(this) : QRect();
    if (area.isEmpty())
        return area;
    const QMargins frame = windowFrame(this);
    const QSize room(area.width() - frame.left() - frame.right(), area.height() - frame.top() - frame.bottom());
    // The form's size, unless the screen is smaller: the limits are set again for every fit,
    // so that a larger screen gets the whole form back.
    if (formSize.isEmpty())
        formSize = maximumSize();
    QSize fitted = formSize.boundedTo(room);
    // Pages that scroll up and down keep their whole width beside the scroll bar.
    if (fitted.height() < formSize.height())
        fitted.setWidth(std::min(room.width(), formSize.width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent)));
    // Equal limits keep the user from resizing the dialog. They also overwrite the form's own
    // maximum, which is why formSize has to be read before this point.
    setMinimumSize(fitted);
    setMaximumSize(fitted);
    resize(fitted);
    return area;
}

bool MainDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui.filenameEdit && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        on_saveFileButton_clicked();
    // The press still reaches the edit box, and other mouse buttons keep their usual effect.
    return false;
}

void MainDlg::on_saveFileButton_clicked()
{
    const QString chosen = chooseSaveFile(this, objectText(QT_TRANSLATE_NOOP("QObject", "Interaktives Panorama/Zoom-Bild speichern...")),
                                          ui.filenameEdit->text(),
                                          objectText(QT_TRANSLATE_NOOP("QObject", "Webseite mit interaktivem Panorama/Zoom-Bild (*.html)")));
    if (chosen.isEmpty())
        return;
    ui.filenameEdit->setText(chosen);
    pathChosen = true;
}

void MainDlg::on_typeBox_currentIndexChanged(int)
{
    // The widget is made after the form, whose slots already run while it is set up.
    if (!settingsWidget)
        return;
    const bool zoomOnly = parcd && parcd->flatImage != 0;
    const bool zoomChosen = ui.typeBox->currentIndex() == 1;
    const bool zoomMode = zoomChosen || zoomOnly;
    // A record that is itself flat runs in zoom mode with flatZoomOutput 0; the value 1 stands for
    // another record exported as a zoom image.
    properties->flatZoomOutput = zoomChosen && !zoomOnly ? 1 : 0;

    Ui_interactivesettingswidget& w = settingsWidget->ui;
    // A selected category is left before it is disabled, so that the list does not stay on a page
    // that cannot be used: row 2 goes to 0, 10 to 9 and 13 to 11.
    if (zoomMode && w.catList->currentRow() == fovRow)
        w.catList->setCurrentRow(generalRow);
    w.fovPage->setEnabled(!zoomMode);
    settingsWidget->enableCatListItem(fovRow, !zoomMode);
    if (zoomMode) {
        if (w.catList->currentRow() == compassRow)
            w.catList->setCurrentRow(galleryRow);
        w.compassPage->setEnabled(false);
        settingsWidget->enableCatListItem(compassRow, false);
        if (w.catList->currentRow() == vrRow)
            w.catList->setCurrentRow(mapRow);
    } else {
        w.compassPage->setEnabled(true);
        settingsWidget->enableCatListItem(compassRow, true);
    }
    w.vrPage->setEnabled(!zoomMode);
    settingsWidget->enableCatListItem(vrRow, !zoomMode);
    settingsWidget->updateButtonsForZoomImage(zoomMode);
    settingsWidget->updateAutoplayForZoomImage(zoomMode);
}

void MainDlg::on_buttonBox_clicked(QAbstractButton* button)
{
    switch (ui.buttonBox->standardButton(button)) {
    case QDialogButtonBox::Save:
        save();
        break;
    case QDialogButtonBox::Reset:
        reset();
        break;
    default:
        break; // Cancel: the form's rejected connection closes the dialog
    }
}

void MainDlg::save()
{
    const QWidget* page = settingsWidget->ui.tabWidget->currentWidget();
    if (page && page->objectName() == QLatin1String("mapPage"))
        settingsWidget->apiKeyWarning();

    const QString key = settingsWidget->ui.gmApiKeyBox->currentText();
    if (key.size() >= 10 && parcd && parcd->appDataDir) {
        // No separator is put in between, so appDataDir has to end in one.
        const std::wstring file = std::wstring(parcd->appDataDir) + L"Vexora.INI";
        // The key is a secret kept in clear: only its owner may read the file.
        if (iniWriteString(L"Maps", L"GAPIKey", key.toStdWString(), file.c_str()))
            QFile::setPermissions(QString::fromStdWString(file) + QLatin1Char('q'),
                                  QFile::ReadOwner | QFile::WriteOwner);
    }

    settingsWidget->getValues(&Settings::aconfig, &Settings::fovconfig, parcd);

    const QString path = ui.filenameEdit->text();
    if (!pathChosen && InteractiveSettingsWidget::FileExists(path)) {
        const char source[] = QT_TRANSLATE_NOOP("QObject", "%ls besteht bereits.\nMöchten Sie sie ersetzen?");
        const QString question = fillPlaceholders(objectText(source), QString::fromUtf8(source), path);
        // An answer other than Yes leaves the dialog open and outputPath_ untouched, though
        // getValues has already stored the settings.
        if (showMessage(MessageKind::question, this, objectText(QT_TRANSLATE_NOOP("QObject", "Hinweis")), question) != QMessageBox::Yes)
            return;
    }
    outputPath_ = path.toStdWString();
    accept();
}

void MainDlg::reset()
{
    if (parcd) {
        parcd->jpegQuality = 80;
        parcd->pageWidth = 1024;
        parcd->pageHeight = 540;
        parcd->pageWidthPct = 80;
        parcd->pageHeightPct = 80;
        parcd->pageUnit = 0;
        parcd->pageAdjust = 1;
    }
    Settings::initConfig();
    Settings::initFov();
    // Comes after the defaults are back in parcd and Settings, so that it finds them there.
    settingsWidget->init();
}

} // namespace cbl
