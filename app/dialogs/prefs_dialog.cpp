/*
 * Loads the program-wide settings into a form on each show and writes them back when the form is
 * accepted. FormInit() and on_buttonBox_accepted() mirror each other: a setting added to one needs
 * its counterpart in the other, with the same mapping between stored value and control. Cameras
 * are edited in camDB, a working copy that reaches the shared database on acceptance. The reset to
 * defaults is different: it writes the global settings at once and then reloads the form. Small
 * update methods keep dependent controls and labels in step with the choices they depend on.
 */
#include "app/dialogs/prefs_dialog.h"

#include "app/dialogs/cam_edit_dialog.h"
#include "app/dialogs/clickable_label.h"
#include "app/shell/host_callbacks.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/prompts.h"
#include "app/shell/translator.h"
#include "app/shell/update_check.h"
#include "common/file_utils.h"
#include "common/placeholders.h"
#include "engine/document/global_config.h"
#include "engine/imaging/color/color_management.h"
#include "engine/imaging/metadata/camera_database.h"
#include "engine/singlerow/overlap.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTreeView>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kAlwaysAdaptive = 1000000; // Stitch/AdaptiveMr: adaptive at any size
constexpr int kUnlimitedPreview = 10;    // srPreviewSizeBox: "unbeschränkt"

QString qtr(const char* text) { return QCoreApplication::translate("QObject", text); }

// Keeps a slash that is already there, so a folder does not end in two.
QString withSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

std::wstring homeFolder() { return withSlash(QDir::homePath()).toStdWString(); }

int languageIndex()
{
    const int i = tTranslator::currentIndex;
    // An index outside the language list counts as 0, also when the list is empty. The form and
    // the check for a changed language both use this value.
    return i >= 0 && i < std::max(1, int(tTranslator::languageList.size())) ? i : 0;
}

} // namespace

PrefsDialog::PrefsDialog(QWidget* parent) : QDialog(parent) {}

// The grid gives up the event filter and the model before they are gone, so it is left with no
// pointer to either. camDB may be null here after applyCameras().
PrefsDialog::~PrefsDialog()
{
    delete camDB;
    if (camGrid) {
        camGrid->viewport()->removeEventFilter(this);
        camGrid->setModel(nullptr);
    }
    delete camModel;
}

// A set runHook replaces the dialog altogether. In unattended mode the answer is Rejected without
// a window, so nothing waits for a user and no setting is written.
int PrefsDialog::run()
{
    if (runHook)
        return runHook(*this);
    return cbl::host::unattended() ? int(QDialog::Rejected) : exec();
}

bool PrefsDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Item views receive the mouse on their viewport, so that is the object to compare with.
    // Returning true keeps the double click from the grid, which could otherwise open its own cell
    // editor.
    if (camGrid && watched == camGrid->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        on_editCamButton_clicked();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void PrefsDialog::changeEvent(QEvent* event)
{
    // A style change can arrive before the form has been built, when headerLabel is still null.
    if (event->type() == QEvent::StyleChange && headerLabel)
        updateStyle();
    QDialog::changeEvent(event);
}

void PrefsDialog::showEvent(QShowEvent* event)
{
    // Runs on every show, so changes left unconfirmed the last time do not reappear.
    FormInit();
    // The form keeps its fixed size, widened where a translation's rows need more.
    if (layout()) {
        const QSize needed = size().expandedTo(layout()->minimumSize());
        if (needed != size())
            setFixedSize(needed);
    }
    QDialog::showEvent(event);
}

void PrefsDialog::updateStyle()
{
    headerLabel->setStyleSheet(cbl::globalConfig.darkPalette ? QStringLiteral("QLabel { color: #AAAAAA; }")
                                                             : QStringLiteral("QLabel { color: #555555; }"));
}

// Fills the controls from the global settings. It calls several slots by hand, because a control
// that already holds the value sends no change signal and its labels and dependent controls would
// stay as they were.
void PrefsDialog::FormInit()
{
    const cbl::_CONFIG& config = cbl::globalConfig;
    const cbl::StitchSettings& stitch = config.stitch;
    minOverlapBar->setValue(stitch.minOverlap);
    maxOverlapBar->setValue(stitch.maxOverlap);
    vertOffsetBar->setValue(stitch.maxVertOffset);
    minTileBar->setValue(cbl::singlerow::Overlap::vals[0]);
    iterBar->setValue(cbl::singlerow::Overlap::vals[1]);

    expMatchBox->setChecked(stitch.exposureAutoMatch != 0);
    expCorrectBox->setChecked(stitch.exposureAutoCorrect != 0);
    wbMatchBox->setChecked(stitch.whiteBalanceAutoCorrect != 0);
    // Entry 0 is the adaptive mode, so the index is the reverse of the stored flag.
    blendingBox->setCurrentIndex(stitch.adaptive != 0 ? 0 : 1);
    // One number holds three modes: 0 is static, kAlwaysAdaptive and above is adaptive at any
    // size, and values between are the threshold shown in the edit. A stored 250 checks the middle
    // button and shows 250; the other two modes show 100 as a starting value.
    if (stitch.adaptiveMr == 0) {
        mrBlendStaticBox->setChecked(true);
        blendMPEdit->setValue(100);
    } else if (stitch.adaptiveMr < kAlwaysAdaptive) {
        mrBlendAdaptiveMPBox->setChecked(true);
        blendMPEdit->setValue(stitch.adaptiveMr);
    } else {
        mrBlendAdaptiveBox->setChecked(true);
        blendMPEdit->setValue(100);
    }
    blendMPEdit->setEnabled(mrBlendAdaptiveMPBox->isChecked());
    // Stored sizes 1 to 10 are entries 0 to 9, so 3 selects entry 2. Any other value, such as the
    // -1 written on acceptance, selects the unlimited entry.
    srPreviewSizeBox->setCurrentIndex(config.mpsr >= 1 && config.mpsr <= 10 ? config.mpsr - 1 : kUnlimitedPreview);
    // Held to the range 0 to 3, so a stray stored value still selects one of the first four
    // entries.
    detectionBox->setCurrentIndex(std::clamp(stitch.detection, 0, 3));
    autoOptimizeBox->setChecked(stitch.autoOptimize);
    autoStrongDistortionBox->setChecked(stitch.autoStrongDistortion);
    optimizeBoxRegular->setCurrentIndex(stitch.optimizeModeR == 1 ? 1 : 0);
    optimizeBoxFisheye->setCurrentIndex(stitch.optimizeModeF == 1 ? 1 : 0);
    exifRotateBox->setChecked(config.exifAutoRotate);
    keepExifBox->setChecked(config.keepExif);
    exportAsImportDirBox->setChecked(config.useImportAsExportDir);
    saveImportNameBox->setChecked(config.suggestNameFromSrc);
    useExifBox->setChecked(config.useExifFocalLength);
    projectDialogBox->setChecked(config.showProjectDialog);
    photosphereBox->setChecked(config.pSphereXMP);

    // The labels beside the sliders are written here even when setValue() changed nothing.
    on_minOverlapBar_valueChanged(minOverlapBar->value());
    on_maxOverlapBar_valueChanged(maxOverlapBar->value());
    on_vertOffsetBar_valueChanged(vertOffsetBar->value());
    on_minTileBar_valueChanged(minTileBar->value());
    on_iterBar_valueChanged(iterBar->value());

    (config.useSystemTemp ? winTempRadio : userTempRadio)->setChecked(true);
    dirEdit->setText(QString::fromStdWString(config.tempDir));
    // setChecked() does not send clicked(), so the slots of the two radio buttons do not do this.
    updateTempControls();

    langBox->setCurrentIndex(languageIndex());
    polygonNotice->setChecked(config.showPolygonHotspotsNotice);
    imageSizeNotice->setChecked(config.formatsMessage != 0);
    viewpointNotice->setChecked(config.showViewpointNotice);
    fisheyeNotice->setChecked(config.fisheyeModeMessage);
    updateNotice->setChecked(config.autoUpdateCheck);
    updateNotice->setEnabled(UpdateCheckDialog::configured());

    // A fresh copy: edits of an earlier show that were not confirmed are dropped.
    auto* copy = new cbl::CamDB;
    if (cbl::Digicams) {
        copy->cameras = cbl::Digicams->cameras;
        copy->programDbPath = cbl::Digicams->programDbPath;
        copy->userDbPath = cbl::Digicams->userDbPath;
    }
    delete camDB;
    camDB = copy;
    // The grid needs the new copy, and the label below needs the radio buttons and the folder
    // text, so both come after those are set.
    UpdateCamGrid(0);
    UpdateMemLabel();

    // Sets the visibility that depends on the current tab, as showing the form sends no tab
    // change.
    on_stitchTab_currentChanged(stitchTab->currentIndex());

    CMSBox->setChecked(cbl::ColorManagement::cmsEnabled);
    monitorCMSBox->setCurrentIndex(cbl::ColorManagement::displayTransformEnabled ? 1 : 0);
    // Without a display profile the description is empty: the form's "none (sRGB)" stays.
    if (!cbl::ColorManagement::monitorProfileDescription.empty())
        monitorProfileLabel_2->setText(QString::fromStdWString(cbl::ColorManagement::monitorProfileDescription));
    else
        monitorProfileLabel_2->setText(QCoreApplication::translate("PrefsDialog", "keines (sRGB)"));
    updateCmsControls();
}

// Describes the folder that the radio buttons choose. A folder that does not exist is created on
// the way, so calling this can change the disk; a failure to create it is what brings up the error
// text.
void PrefsDialog::UpdateMemLabel()
{
    const QString system = withSlash(QDir::toNativeSeparators(QDir::tempPath()));
    const QString typed = withSlash(dirEdit->text());
    const QString chosen = winTempRadio->isChecked() ? system : typed;
    const bool made = QDir(chosen).exists() || QDir().mkpath(chosen);
    QString text;
    if (made) {
        const std::wstring folder = chosen.toStdWString();
        // A set freeSpace function takes the place of the drive query. A negative result is shown
        // as 0, and the bytes are cut to whole megabytes: 1572864 bytes show as 1.
        const int64_t bytes = freeSpace ? freeSpace(folder) : cbl::freeSpaceOnDrive(folder.c_str());
        const char* source = QT_TRANSLATE_NOOP("QObject", "Ordner: %ls\n%d MB auf zugehörigem Laufwerk verfügbar.");
        text = cbl::fillPlaceholders(qtr(source), QString::fromUtf8(source), chosen,
                                     QString::number(std::max<int64_t>(bytes, 0) / 1048576));
    } else {
        const char* source = QT_TRANSLATE_NOOP("QObject", "Fehler!\nIm Ordner %ls\nkann kein temporäres Verzeichnis erzeugt werden!");
        text = cbl::fillPlaceholders(qtr(source), QString::fromUtf8(source), chosen);
    }
    memLabel->setText(text);
}

// Rebuilds the grid from camDB so that row i is camera i; editing and deleting use the current row
// directly as an index into the list. With an empty list the given row does not exist and no row
// is current.
void PrefsDialog::UpdateCamGrid(int row)
{
    const int count = camDB ? int(camDB->cameras.size()) : 0;
    camModel->clear();
    // clear() also removes the columns, so their number has to be set again.
    camModel->setColumnCount(2);
    camModel->setRowCount(count);
    for (int i = 0; i < count; ++i) {
        const cbl::_digicam& camera = camDB->cameras[size_t(i)];
        camModel->setData(camModel->index(i, 0), QString::fromLatin1(camera.make.c_str()), Qt::EditRole);
        camModel->setData(camModel->index(i, 1), QString::fromLatin1(camera.model.c_str()), Qt::EditRole);
    }
    camGrid->setCurrentIndex(camModel->index(row, 0));
    camGrid->resizeColumnToContents(0);
    camGrid->resizeColumnToContents(1);
}

void PrefsDialog::updateTempControls()
{
    const bool own = !winTempRadio->isChecked();
    dirEdit->setEnabled(own);
    dirButton->setEnabled(own);
}

void PrefsDialog::updateCmsControls()
{
    const bool on = CMSBox->isChecked();
    monitorCMSBox->setEnabled(on);
    monitorCMSLabel->setEnabled(on);
    // The profile labels depend on both controls: with colour management off they are disabled
    // even if the monitor entry is still selected.
    const bool corrected = on && monitorCMSBox->currentIndex() != 0;
    monitorProfileLabel_2->setEnabled(corrected);
    monitorProfileLabel->setEnabled(corrected);
}

// Writes the form back to the global settings, beginning with the temporary folder because that
// step can fail. A failure puts the old paths back and shows a message, but the remaining settings
// are still applied.
void PrefsDialog::on_buttonBox_accepted()
{
    cbl::_CONFIG& config = cbl::globalConfig;
    config.useSystemTemp = winTempRadio->isChecked();
    // The copy is made before tempDir changes, so it holds the paths to return to.
    const cbl::_CONFIG before = config;
    config.tempDir = dirEdit->text().toStdWString();
    int fellBack = 0;
    // fellBack reports through the pointer and counts as a failure even if the call itself returns
    // true.
    const bool switched = updateTempDir ? updateTempDir(&fellBack) : VexoraQT::UpdateTempDir(&fellBack);
    if (!switched || fellBack != 0) {
        cbl::prompts::box(this, QMessageBox::Critical, QObject::tr("Fehler"),
                          QObject::tr("Wechsel auf den eingestellten temporären Ordner fehlgeschlagen"), QMessageBox::Ok,
                          QMessageBox::Ok);
        config.tempDir = before.tempDir;
        config.tempBaseDir = before.tempBaseDir;
        config.tempSubDir = before.tempSubDir;
        config.tempPath = before.tempPath;
    } else if (PanoMain && !updateTempDir) {
        PanoMain->useOwnTempFolder();
    }

    config.showPolygonHotspotsNotice = polygonNotice->isChecked();
    config.formatsMessage = imageSizeNotice->isChecked() ? 1 : 0;
    config.showViewpointNotice = viewpointNotice->isChecked();
    config.fisheyeModeMessage = fisheyeNotice->isChecked();
    config.autoUpdateCheck = updateNotice->isChecked();

    cbl::StitchSettings& stitch = config.stitch;
    stitch.minOverlap = minOverlapBar->value();
    stitch.maxOverlap = maxOverlapBar->value();
    stitch.maxVertOffset = vertOffsetBar->value();
    stitch.exposureAutoMatch = expMatchBox->isChecked() ? 1 : 0;
    stitch.exposureAutoCorrect = expCorrectBox->isChecked() ? 1 : 0;
    stitch.whiteBalanceAutoCorrect = wbMatchBox->isChecked() ? 1 : 0;
    stitch.adaptive = blendingBox->currentIndex() == 0 ? 1 : 0;
    // The reverse of the split in FormInit(): the middle button stores the number in the edit, the
    // others kAlwaysAdaptive or 0.
    stitch.adaptiveMr = mrBlendAdaptiveBox->isChecked()     ? kAlwaysAdaptive
                        : mrBlendAdaptiveMPBox->isChecked() ? blendMPEdit->value()
                                                            : 0;
    // A box without a selection reports -1, which is stored as 0.
    stitch.detection = std::max(0, detectionBox->currentIndex());
    stitch.autoOptimize = autoOptimizeBox->isChecked();
    stitch.autoStrongDistortion = autoStrongDistortionBox->isChecked();
    stitch.optimizeModeR = optimizeBoxRegular->currentIndex() == 1 ? 1 : 0;
    stitch.optimizeModeF = optimizeBoxFisheye->currentIndex() == 1 ? 1 : 0;
    const int preview = srPreviewSizeBox->currentIndex();
    // Entry 2 is stored as 3; the unlimited entry and a missing selection are stored as -1.
    config.mpsr = preview == kUnlimitedPreview || preview < 0 ? -1 : preview + 1;

    config.exifAutoRotate = exifRotateBox->isChecked();
    config.keepExif = keepExifBox->isChecked();
    config.useImportAsExportDir = exportAsImportDirBox->isChecked();
    config.suggestNameFromSrc = saveImportNameBox->isChecked();
    config.useExifFocalLength = useExifBox->isChecked();
    config.showProjectDialog = projectDialogBox->isChecked();
    config.pSphereXMP = photosphereBox->isChecked();

    cbl::singlerow::Overlap::vals[0] = minTileBar->value();
    cbl::singlerow::Overlap::vals[1] = iterBar->value();

    applyCameras();

    cbl::ColorManagement::cmsEnabled = CMSBox->isChecked();
    cbl::ColorManagement::displayTransformEnabled = monitorCMSBox->currentIndex() == 1;

    // No selection changes nothing. The comparison uses the corrected index, so a stored value out
    // of range does not by itself bring up the restart message.
    if (langBox->currentIndex() >= 0 && langBox->currentIndex() != languageIndex()) {
        tTranslator::currentIndex = langBox->currentIndex();
        cbl::prompts::box(this, QMessageBox::Information, QObject::tr("Hinweis"),
                          QObject::tr("Die geänderte Sprach-Einstellung wird erst beim nächsten Neustart der Anwendung "
                              "angewandt."),
                          QMessageBox::Ok, QMessageBox::Ok);
    }
}

// The working copy becomes the program's database. The user's edits live in the user's file.
// The program folder's file belongs to the installation: it is only brought up to date when
// it is there, can be written and would not lose entries; else it stays as it is, with a line
// in the log.
void PrefsDialog::applyCameras()
{
    // There is no working copy before the first show or after an earlier acceptance.
    if (!camDB)
        return;
    if (cbl::Digicams) {
        // Has to come before both saves, since they write the list held by the shared database.
        cbl::Digicams->cameras = camDB->cameras;
        if (!cbl::Digicams->programDbPath.empty())
            updateProgramCameras(*cbl::Digicams);
        // Unlike trouble with the program folder's file, a failed save of the user's file is
        // reported in a message, because the user's edits are kept there.
        if (!cbl::Digicams->userDbPath.empty() && !cbl::Digicams->saveDB(cbl::Digicams->userDbPath))
            cbl::prompts::box(this, QMessageBox::Critical, QObject::tr("Fehler"),
                              QObject::tr("Fehler beim Speichern! Datenträger voll oder schreibgeschützt!"), QMessageBox::Ok,
                              QMessageBox::Ok);
    }
    // The next show makes a new copy. Until then the camera buttons find a null pointer and
    // return.
    delete camDB;
    camDB = nullptr;
}

// Decides in a fixed order whether the installed list may be replaced, and prints one line when it
// is not.
void PrefsDialog::updateProgramCameras(cbl::CamDB& db)
{
    const QString path = QString::fromStdWString(db.programDbPath);
    const QFileInfo file(path);
    if (!file.exists())
        return; // no shipped list: nothing of the installation to keep up to date
    // Read again from disk, because the count to compare with is the file's own and not that of
    // the list in memory.
    cbl::CamDB shipped;
    shipped.readDB(db.programDbPath);
    // The chain stops at the first obstacle, and the save itself is the last condition, so null
    // afterwards means the file was written. With 500 cameras in the file and 498 in the list the
    // save is not tried.
    const char* reason = nullptr;
    if (!file.isWritable() || !QFileInfo(file.absolutePath()).isWritable())
        reason = "Die Kameradatenbank %ls ist schreibgeschützt und bleibt unverändert.";
    else if (db.cameras.size() < shipped.cameras.size())
        reason = "Die Kameradatenbank %ls enthält mehr Kameras als die Liste des Benutzers und bleibt unverändert.";
    else if (!db.saveDB(db.programDbPath))
        reason = "Die Kameradatenbank %ls konnte nicht gespeichert werden.";
    if (!reason)
        return;
    const QString line = cbl::fillPlaceholders(qtr(reason), QString::fromUtf8(reason), db.programDbPath);
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
}

void PrefsDialog::on_buttonBox_clicked(QAbstractButton* button)
{
    // The null check matters: buttonBox->button() returns null for a button that is not there, and
    // a null argument would then match and start the reset.
    if (button && button == buttonBox->button(QDialogButtonBox::RestoreDefaults))
        factoryReset();
}

// After a confirmed question the defaults go straight into the global settings, so cancelling the
// dialog afterwards does not bring the old values back. The switch of the temporary folder still
// waits for acceptance.
void PrefsDialog::factoryReset()
{
    if (cbl::prompts::box(this, QMessageBox::Question, QObject::tr("Einstellungen zurücksetzen?"),
                          QObject::tr("Alle Einstellungen auf Werkseinstellungen zurücksetzen?"),
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
        return;
    cbl::_CONFIG& config = cbl::globalConfig;
    cbl::StitchSettings& stitch = config.stitch;
    stitch.minOverlap = 10;
    stitch.maxOverlap = 70;
    stitch.maxVertOffset = 10;
    cbl::singlerow::Overlap::vals[0] = 16;
    cbl::singlerow::Overlap::vals[1] = 6;
    stitch.exposureAutoMatch = 1;
    stitch.exposureAutoCorrect = 1;
    stitch.whiteBalanceAutoCorrect = 0;
    stitch.adaptive = 1;
    // Comes up in the form as the middle blending mode with a threshold of 100.
    stitch.adaptiveMr = 100;
    config.mpsr = 3;
    stitch.detection = 1;
    stitch.autoOptimize = true;
    stitch.autoStrongDistortion = true;
    stitch.optimizeModeR = 0;
    stitch.optimizeModeF = 1;
    config.exifAutoRotate = true;
    config.keepExif = true;
    config.useImportAsExportDir = false;
    config.suggestNameFromSrc = false;
    config.useExifFocalLength = true;
    config.showProjectDialog = true;
    config.pSphereXMP = true;
    config.useSystemTemp = true;
    // Fills the folder field although the system folder is chosen, so the field has a usable start
    // when the user switches over.
    config.tempDir = homeFolder();
    tTranslator::currentIndex = 0;
    config.showPolygonHotspotsNotice = true;
    config.showViewpointNotice = true;
    config.formatsMessage = 1;
    config.fisheyeModeMessage = true;
    // The update check is on by default only where one is configured, the same condition that
    // enables its check box.
    config.autoUpdateCheck = UpdateCheckDialog::configured();
    cbl::ColorManagement::cmsEnabled = true;
    cbl::ColorManagement::displayTransformEnabled = true;
    // Shows the new values and also replaces camDB, so camera edits not yet confirmed are lost.
    // The camera list itself has no defaults here.
    FormInit();
}

void PrefsDialog::on_CMSBox_stateChanged(int) { updateCmsControls(); }

void PrefsDialog::on_monitorCMSBox_currentIndexChanged(int) { updateCmsControls(); }

void PrefsDialog::on_themeBox_currentIndexChanged(int) {}

void PrefsDialog::on_langBox_currentIndexChanged(int) {}

// This slot and the two below read the threshold button instead of their argument, so the result
// does not depend on the order in which the group's buttons toggle.
void PrefsDialog::on_mrBlendAdaptiveBox_toggled(bool) { blendMPEdit->setEnabled(mrBlendAdaptiveMPBox->isChecked()); }

void PrefsDialog::on_mrBlendAdaptiveMPBox_toggled(bool) { blendMPEdit->setEnabled(mrBlendAdaptiveMPBox->isChecked()); }

void PrefsDialog::on_mrBlendStaticBox_toggled(bool) { blendMPEdit->setEnabled(mrBlendAdaptiveMPBox->isChecked()); }

// Adds a camera to the working copy, or replaces one with the same EXIF make and model after a
// question. Refusing the replacement drops the new entry.
void PrefsDialog::on_addCamButton_clicked()
{
    if (!camDB)
        return;
    CamEditDialog editor(this);
    cbl::_digicam camera; // empty texts, numbers 0, factor 1
    editor.setRecord(camera);
    if (editor.run() != QDialog::Accepted)
        return;
    editor.getRecord(camera);
    int match = -1;
    for (int i = 0; i < int(camDB->cameras.size()); ++i) {
        const cbl::_digicam& known = camDB->cameras[size_t(i)];
        // The search goes on after a hit, so with several equal entries the last one is offered
        // for replacement.
        if (known.exifMake == camera.exifMake && known.exifModel == camera.exifModel)
            match = i;
    }
    if (match >= 0) {
        if (cbl::prompts::box(this, QMessageBox::Question, QObject::tr("Hinweis"),
                              QObject::tr("Eine Kamera mit dieser EXIF-Kennung ist bereits eingetragen! Daten ersetzen?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
            return;
        camDB->cameras[size_t(match)] = camera;
        UpdateCamGrid(match);
    } else {
        // The row count equals the number of cameras before the addition, so it is the index of
        // the new entry.
        const int row = camModel->rowCount();
        camDB->cameras.push_back(camera);
        UpdateCamGrid(row);
    }
    camGrid->setFocus(Qt::OtherFocusReason);
}

// Reached from the button and from a double click in the grid. The row is checked because a grid
// without a current entry reports -1.
void PrefsDialog::on_editCamButton_clicked()
{
    const int row = camGrid->currentIndex().row();
    if (!camDB || row < 0 || row >= int(camDB->cameras.size()))
        return;
    CamEditDialog editor(this);
    editor.setRecord(camDB->cameras[size_t(row)]);
    if (editor.run() != QDialog::Accepted)
        return;
    // Written into the working copy after acceptance only; a cancelled editor leaves the camera as
    // it was.
    editor.getRecord(camDB->cameras[size_t(row)]);
    UpdateCamGrid(row);
    camGrid->setFocus(Qt::OtherFocusReason);
}

// Removes the entry from the working copy, so the shared database keeps the camera until the
// dialog is accepted.
void PrefsDialog::on_deleteCamButton_clicked()
{
    const int row = camGrid->currentIndex().row();
    if (!camDB || row < 0 || row >= int(camDB->cameras.size()))
        return;
    if (cbl::prompts::box(this, QMessageBox::Question, QObject::tr("Hinweis"), QObject::tr("Kamera wirklich aus der Liste entfernen?"),
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
        return;
    camDB->cameras.erase(camDB->cameras.begin() + row);
    // The old row may lie past the end now, so the first one is selected.
    UpdateCamGrid(0);
    camGrid->setFocus(Qt::OtherFocusReason);
}

void PrefsDialog::on_winTempRadio_clicked()
{
    updateTempControls();
    UpdateMemLabel();
}

void PrefsDialog::on_userTempRadio_clicked()
{
    updateTempControls();
    UpdateMemLabel();
}

void PrefsDialog::on_dirButton_clicked()
{
    const QString chosen = cbl::prompts::folder(this, QObject::tr("Ordner auswählen:"), dirEdit->text());
    // An empty result means that no folder was chosen; the text stays.
    if (chosen.isEmpty())
        return;
    dirEdit->setText(QDir::toNativeSeparators(chosen));
    // setText() does not send editingFinished(), so the label has to be updated here.
    UpdateMemLabel();
}

void PrefsDialog::on_minOverlapBar_valueChanged(int value) { minOverlapLabel->setText(QStringLiteral("%1%").arg(value)); }

void PrefsDialog::on_maxOverlapBar_valueChanged(int value) { maxOverlapLabel->setText(QStringLiteral("%1%").arg(value)); }

void PrefsDialog::on_vertOffsetBar_valueChanged(int value) { vertOffsetLabel->setText(QStringLiteral("%1%").arg(value)); }

void PrefsDialog::on_minTileBar_valueChanged(int value) { minTileLabel->setText(QString::number(value)); }

void PrefsDialog::on_iterBar_valueChanged(int value) { iterLabel->setText(QString::number(value)); }

// Waits for Enter or the loss of focus. Reacting to each key would create a folder for every
// half-typed path.
void PrefsDialog::on_dirEdit_editingFinished() { UpdateMemLabel(); }

void PrefsDialog::on_tabWidget_currentChanged(int)
{
    // Puts the focus on the camera grid, so the keyboard works on the list as soon as its page
    // opens.
    if (tabWidget->currentWidget() == dbSheet)
        camGrid->setFocus(Qt::OtherFocusReason);
}

void PrefsDialog::on_autoStrongDistortionLabel_clicked() { autoStrongDistortionBox->toggle(); }

// The rows of the category list have to stand in the same order as the pages, because the row is
// used as the page index.
void PrefsDialog::on_catList_currentRowChanged(int)
{
    int row = catList->currentRow();
    if (row < 0) {
        // A cleared selection is replaced by the first row. This sends the signal again, and the
        // nested call already switches the page; the call below then repeats the same index.
        catList->setCurrentRow(0);
        row = 0;
    }
    tabWidget->setCurrentIndex(row);
}

void PrefsDialog::showDialogsBox_toggled(bool on)
{
    // Minimum and maximum are set to the same value, which fixes the box at 154 pixels when open
    // and 25 when folded.
    const int height = on ? 154 : 25;
    showDialogsBox->setMinimumHeight(height);
    showDialogsBox->setMaximumHeight(height);
}

void PrefsDialog::on_stitchTab_currentChanged(int)
{
    // Affects the display alone: the box keeps its state while hidden, and acceptance stores it
    // all the same.
    wbMatchBox->setVisible(stitchTab->currentWidget() == multiRowSheet);
}
