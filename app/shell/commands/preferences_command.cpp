// The preferences: the dialog set up and run; accepted, its settings reach the documents that
// are not stitched yet, the views are repainted and the cameras looked up again.
#include "app/dialogs/clickable_label.h"
#include "app/dialogs/prefs_dialog.h"
#include "app/shell/commands/stitch_engine.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/docwindow/overview_thumb.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/shell/hidpi_tools.h"
#include "app/shell/mainwindow/my_mdi_area.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/translator.h"
#include "engine/document/global_config.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTreeView>

#include <memory>

namespace {

QString hexColour(const QColor& c) { return QStringLiteral("%1").arg(c.rgb() & 0xffffff, 6, 16, QLatin1Char('0')).toUpper(); }

void setUpDialog(PrefsDialog& d, bool tempPage)
{
    d.setupUi(&d);
    d.setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    const QString strong = VexoraQT::tr("Automatisch auf Fischaugen-Linse einstellen bei kurzen Brennweiten (< 16mm)");
    d.autoStrongDistortionLabel->setText(strong);
    d.autoStrongDistortionLabel->setToolTip(strong);
    d.autoStrongDistortionLabel->setStatusTip(strong);
    dpiScale(&d, false);

    d.showDialogsBox->setStyleSheet(QStringLiteral(
        "QGroupBox::indicator { width: 16px; height: 16px; }\n"
        "QGroupBox::indicator:unchecked { image: url(:/treeBranch/BMPS/png/branchClosed.png); }\n"
        "QGroupBox::indicator:unchecked:hover { image: url(:/treeBranch/BMPS/png/branchClosedHover.png); }\n"
        "QGroupBox::indicator:checked { image: url(:/treeBranch/BMPS/png/branchOpen.png); }\n"
        "QGroupBox::indicator:checked:hover { image: url(:/treeBranch/BMPS/png/branchOpenHover.png); }"));
    QObject::connect(d.showDialogsBox, &QGroupBox::toggled, &d, &PrefsDialog::showDialogsBox_toggled);
    d.showDialogsBox->setChecked(false);
    d.themeLabel->hide();
    d.themeBox->hide();

    d.blendingBox->addItem(VexoraQT::tr("Adaptives Multiband-Blending (Anti-Ghost)"));
    d.blendingBox->addItem(VexoraQT::tr("Statisches Multiband-Blending (Standard)"));
    for (const char* text : {QT_TRANSLATE_NOOP("VexoraQT", "Niedrig (schnell)"), QT_TRANSLATE_NOOP("VexoraQT", "Normal"),
                             QT_TRANSLATE_NOOP("VexoraQT", "Hoch"), QT_TRANSLATE_NOOP("VexoraQT", "Höchste (langsam)")})
        d.detectionBox->addItem(VexoraQT::tr(text));
    for (int mp = 1; mp <= 10; ++mp)
        d.srPreviewSizeBox->addItem(VexoraQT::tr("%1 Megapixel").arg(mp));
    d.srPreviewSizeBox->addItem(VexoraQT::tr("unbeschränkt"));

    d.camDB = nullptr;
    d.camModel = new QStandardItemModel(1, 2, &d);
    d.camGrid->setModel(d.camModel);
    d.camGrid->viewport()->installEventFilter(&d);

    const QPalette palette = d.palette();
    const int fontSize = QFontMetrics(d.catList->font()).height() * 3 / 2;
    d.catList->setStyleSheet(
        QStringLiteral("QListWidget::item { background-color: transparent; font-size: %3px; }\n"
                       "QListWidget::item:selected, QListWidget::item:selected:!active { color: #%2; "
                       "background-color: #%1; }\n"
                       "QListWidget::item {selection-background-color: #%1; selection-color: #%2; }")
            .arg(hexColour(palette.color(QPalette::Highlight)), hexColour(palette.color(QPalette::HighlightedText)),
                 QString::number(fontSize)));
    d.updateStyle();
    d.catList->setCurrentRow(0);
    d.tabWidget->setCurrentIndex(0);

    d.langBox->clear();
    d.langBox->addItem(VexoraQT::tr("automatisch"));
    for (int i = 1; i < tTranslator::languageList.size(); ++i)
        d.langBox->addItem(tTranslator::languageList[i].name);
    if (tempPage)
        d.tabWidget->setCurrentWidget(d.tempSheet);
}

// A document not stitched yet takes the blending and detection settings.
void applyToDocument(MDIChildWin* w)
{
    cbl::PanoramaBase* doc = w->project->document;
    if (w->project->status.stitchState <= 1 && doc->options) {
        const bool adaptive = cbl::globalConfig.stitch.adaptive != 0;
        if (doc->options->panoConfig.adaptive != adaptive && !doc->images.empty())
            w->project->status.modified = true; // a setting the project stores
        doc->options->panoConfig.adaptive = adaptive;
        if (auto* multi = dynamic_cast<cbl::PanoramaMultiRow*>(doc); multi && doc->panoramaType == 2)
            multi->redetect = cbl::engineSteps::steps.setRegistrationQuality(*doc->options,
                                                                              doc->options->panoConfig.detection);
    }
    if (w->canvas)
        w->canvas->viewport()->repaint();
    if (doc->metadata)
        doc->metadata->checkDigicam(doc->images.empty() || !doc->images[0] ? nullptr : doc->images[0]->metadata.exif);
}

} // namespace

void VexoraQT::showPrefsDlg(bool tempPage)
{
    ++prefsRequests;
    auto dialog = std::make_unique<PrefsDialog>(this);
    setUpDialog(*dialog, tempPage);
    const int result = dialog->run();
    if (result == QDialog::Accepted) {
        repaint();
        for (QMdiSubWindow* sub : mdiArea->subWindowList(QMdiArea::CreationOrder)) {
            auto* w = dynamic_cast<MDIChildWin*>(sub);
            if (w && w->project && w->project->document)
                applyToDocument(w);
        }
        if (overviewThumb)
            overviewThumb->Update();
        if (PopupOverview && PopupOverview->isVisible() && PopupOverview->thumb)
            PopupOverview->thumb->Update();
    }
}

void VexoraQT::on_actionPreferences_triggered() { showPrefsDlg(false); }
