/*
 * Offers five tasks as buttons that ignore clicks until a short timer has armed them. Showing the
 * dialog starts the timer, onTimer() enables the buttons and sets ready, and a click then goes
 * through its slot into chooseTask(), which posts the choice, sets done and closes. Hovering is
 * caught by an event filter on the buttons and turned into a description text. Once done is set,
 * further clicks, hover changes and a late timer tick have no effect.
 */
#include "app/dialogs/project_type_dialog.h"

#include "app/shell/custom_events.h"
#include "app/shell/hidpi_tools.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "common/version.h"
#include "common/widgets/drop_shadow.h"
#include "engine/document/global_config.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QTimer>

ProjectTypeDialog* projTypeDialog = nullptr;

namespace {
constexpr int kArmingMs = 300;
const QSize kIconSize(80, 50);
} // namespace

ProjectTypeDialog::ProjectTypeDialog(QWidget* parent) : QDialog(parent), receiver(PanoMain)
{
    setupUi(this);
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The shortcut keys follow this order, multi-row first; buttonIndex() counts differently and
    // starts with single-row.
    const struct {
        QPushButton* button;
        const char* icon;
        const char* key;
    } tasks[] = {
        {multiRowButton, ":/projectWizard/inkscape/multirow_small.png", "1"},
        {singleRowButton, ":/projectWizard/inkscape/singlerow_small.png", "2"},
        {documentButton, ":/projectWizard/inkscape/dokument_small.png", "3"},
        {importPanoImageButton, ":/projectWizard/inkscape/import_pano_small.png", "4"},
        {projectButton, ":/projectWizard/inkscape/importproject_small.png", "5"},
    };
    for (const auto& t : tasks) {
        setIconAtNx(t.button, QString::fromLatin1(t.icon), kIconSize);
        t.button->setShortcut(QKeySequence(QString::fromLatin1(t.key)));
        t.button->installEventFilter(this);
    }
    setWindowTitle(QString::fromLatin1(cbl::version::software));
    dpiScale(this, false);
    addDropShadow(headLabel2);
    addDropShadow(Desc);
}

ProjectTypeDialog::~ProjectTypeDialog() = default;

// The position found is the index into the texts of enterButton(), so both lists must keep the
// same order: importPanoImageButton is 3, and texts[3] describes the import. An object that is
// none of the five gives -1.
int ProjectTypeDialog::buttonIndex(QObject* object) const
{
    const QObject* buttons[] = {singleRowButton, multiRowButton, documentButton, importPanoImageButton,
                                projectButton};
    for (int i = 0; i < 5; ++i)
        if (buttons[i] == object)
            return i;
    return -1;
}

void ProjectTypeDialog::enterButton(int index)
{
    if (done)
        return;
    const char* texts[] = {
        QT_TRANSLATE_NOOP("ProjectTypeDialog",
                          "Fügt Bilder zu einem klassischen, einreihigen Teil- oder 360°-Rundum-Panorama zusammen."),
        QT_TRANSLATE_NOOP("ProjectTypeDialog", "Fügt Bilder zusammen, die in beliebiger Anordnung oder mehreren Reihen "
                                               "vorliegen können. Ermöglicht komplette 360°x180°-Panoramen."),
        QT_TRANSLATE_NOOP("ProjectTypeDialog", "Eine Reihe von Teilbildern eines Dokuments zusammenfügen. Dient z.B. "
                                               "dem Zusammenfügen von gescannten Kartenteilen."),
        QT_TRANSLATE_NOOP("ProjectTypeDialog", "Ein bestehendes Panoramabild importieren - zur weiteren Bearbeitung "
                                               "oder zur Ausgabe z.B. als interaktives Panorama."),
        QT_TRANSLATE_NOOP("ProjectTypeDialog", "Ein bestehendes Vexora-Projekt öffnen und bearbeiten oder ausgeben."),
    };
    // An index outside 0 to 4 empties the text instead of reading past the array. The translation
    // is looked up here, because QT_TRANSLATE_NOOP merely marks the strings.
    Desc->setText(index >= 0 && index < 5 ? QCoreApplication::translate("ProjectTypeDialog", texts[index])
                                          : QString());
}

void ProjectTypeDialog::leaveButton()
{
    if (!done)
        Desc->clear();
}

bool ProjectTypeDialog::eventFilter(QObject* object, QEvent* event)
{
    if (!done && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
        const int index = buttonIndex(object);
        if (index >= 0) {
            if (event->type() == QEvent::Enter)
                enterButton(index);
            else
                leaveButton();
            // The event goes on to the button, which can still draw its own hover state.
            return false;
        }
    }
    return QDialog::eventFilter(object, event);
}

void ProjectTypeDialog::showEvent(QShowEvent* event)
{
    // A dialog shown again before the timer has fired gets a fresh 300 ms. After firing the
    // pointer is null, and deleting null does nothing.
    delete timer;
    timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &ProjectTypeDialog::onTimer);
    timer->start(kArmingMs);
    activateWindow();
    QDialog::showEvent(event);
}

void ProjectTypeDialog::onTimer()
{
    if (done)
        return;
    // Fires once; deleted after its signal has returned.
    if (timer) {
        // Without stop() the timer could tick again before the deferred deletion; the null pointer
        // keeps showEvent() from deleting it a second time.
        timer->stop();
        timer->deleteLater();
        timer = nullptr;
    }
    ready = true;
    for (QWidget* w : {static_cast<QWidget*>(multiRowButton), static_cast<QWidget*>(singleRowButton),
                       static_cast<QWidget*>(documentButton), static_cast<QWidget*>(importPanoImageButton),
                       static_cast<QWidget*>(projectButton), static_cast<QWidget*>(dontShowBox)})
        w->setEnabled(true);
}

// Common end of the five click slots. The event queue owns the posted QEvent and deletes it after
// delivery. With a null receiver nothing is posted, yet the dialog still closes.
void ProjectTypeDialog::chooseTask(QEvent::Type task)
{
    if (!ready || done)
        return;
    // Posted: the main window acts once the dialog has gone.
    if (receiver)
        QCoreApplication::postEvent(receiver, new QEvent(task));
    // Set before close(), so that a second click cannot post another task.
    done = true;
    // Stored together with a chosen task: closing the window by its title bar does not reach this
    // line and leaves the setting as it was. A ticked box stores false.
    cbl::globalConfig.showProjectDialog = !dontShowBox->isChecked();
    close();
}

void ProjectTypeDialog::on_singleRowButton_clicked()
{
    chooseTask(cbl::events::singleRowChosen);
}

void ProjectTypeDialog::on_multiRowButton_clicked()
{
    chooseTask(cbl::events::multiRowChosen);
}

void ProjectTypeDialog::on_documentButton_clicked()
{
    chooseTask(cbl::events::documentChosen);
}

void ProjectTypeDialog::on_importPanoImageButton_clicked()
{
    chooseTask(cbl::events::importChosen);
}

void ProjectTypeDialog::on_projectButton_clicked()
{
    chooseTask(cbl::events::openChosen);
}
