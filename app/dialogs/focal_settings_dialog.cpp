/*
 * Lists the *.iniq files of the focalSettings folder by name and lets the user choose one or
 * delete it. Each showing reads the folder again and clears the selection, and the selection in
 * turn decides whether OK and the delete button are enabled. The contents of the files are not
 * read here; the dialog deals with their names only. The object names given in setupUi matter,
 * since the on_... slots are connected through them.
 */
#include "app/dialogs/focal_settings_dialog.h"

#include "app/shell/hidpi_tools.h"
#include "app/shell/prompts.h"
#include "app/shell/startup.h"
#include "common/file_utils.h"
#include "common/placeholders.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

void Ui_FocalSettingsDialog::setupUi(QDialog* dialog)
{
    // A name set beforehand is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("FocalSettingsDialog"));
    dialog->resize(282, 278);
    dialog->setMinimumWidth(282);
    dialog->setMaximumWidth(282);
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(2, 2, 2, 2);
    settings = new QListWidget(dialog);
    settings->setObjectName(QStringLiteral("settings"));
    settings->setSelectionMode(QAbstractItemView::SingleSelection);
    verticalLayout->addWidget(settings);
    widget = new QWidget(dialog);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setMinimumHeight(72);
    verticalLayout_2 = new QVBoxLayout(widget);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(6);
    verticalLayout_2->setContentsMargins(9, 0, 0, 0);
    widget_2 = new QWidget(widget);
    widget_2->setObjectName(QStringLiteral("widget_2"));
    widget_2->setMinimumHeight(36);
    auto* row = new QHBoxLayout(widget_2);
    row->setContentsMargins(0, 0, 0, 0);
    deleteButton = new QPushButton(widget_2);
    deleteButton->setObjectName(QStringLiteral("deleteButton"));
    row->addWidget(deleteButton);
    row->addStretch(1);
    verticalLayout_2->addWidget(widget_2);
    buttonBox = new QDialogButtonBox(widget);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttonBox->setMinimumHeight(36);
    verticalLayout_2->addWidget(buttonBox);
    verticalLayout->addWidget(widget);
    retranslateUi(dialog);
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}

void Ui_FocalSettingsDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("FocalSettingsDialog", "Einstellungen"));
    deleteButton->setText(QCoreApplication::translate("FocalSettingsDialog", "Löschen"));
}

FocalSettingsDialog::FocalSettingsDialog(QWidget* parent) : QDialog(parent, Qt::WindowFlags())
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FocalSettingsDialog"));
    setWindowModality(Qt::ApplicationModal);
    setModal(true);
    setupUi(this);
    // Has to follow setupUi: it looks for children called settings and deleteButton to connect
    // their signals to the slots named after them.
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(Qt::Tool);
    // Mouse events of a list arrive at its viewport, not at the list widget itself, so the filter
    // has to sit there.
    settings->viewport()->installEventFilter(this);
    dpiScale(this, false);
}

FocalSettingsDialog::~FocalSettingsDialog()
{
    // The list still exists here, as child widgets are deleted only later, in the base class
    // destructor.
    settings->viewport()->removeEventFilter(this);
}

QString FocalSettingsDialog::folder()
{
    // No separator is put in between, so AppDataDir has to end with one.
    return QString::fromStdWString(AppDataDir) + QStringLiteral("focalSettings");
}

int FocalSettingsDialog::run()
{
    return runHook ? runHook(*this) : exec();
}

void FocalSettingsDialog::showEvent(QShowEvent* event)
{
    // Filled before the base class handles the event, so files added since the last showing are
    // listed.
    UpdateList();
    QDialog::showEvent(event);
}

void FocalSettingsDialog::UpdateList()
{
    settings->clear();
    // Listed by path: the process's current folder is shared with every other thread.
    const QDir presets(folder());
    // With an empty AppDataDir the path would be relative and mean a folder below the current one,
    // so the list stays empty instead.
    if (!AppDataDir.empty() && presets.exists()) {
        const QStringList names = presets.entryList({QStringLiteral("*.iniq")}, QDir::AllEntries | QDir::NoDotAndDotDot,
                                                    QDir::Name | QDir::IgnoreCase);
        // Cuts off the five characters of ".iniq": "Wide.iniq" is listed as "Wide".
        // on_deleteButton_clicked adds them again.
        for (const QString& name : names)
            settings->addItem(name.left(name.size() - 5));
    }
    // Through the view, so that the list taking the focus does not make its first row current.
    settings->setCurrentIndex(QModelIndex());
    // Called directly because no signal comes when the current row was already -1; the buttons are
    // then still brought in line with the empty selection.
    on_settings_currentRowChanged(-1);
}

void FocalSettingsDialog::on_settings_currentRowChanged(int)
{
    // The row is read from the list and the argument ignored, so the slot gives the same result
    // for a signal and for the direct call in UpdateList.
    const bool chosen = settings->currentRow() != -1;
    if (QPushButton* ok = buttonBox->button(QDialogButtonBox::Ok))
        ok->setEnabled(chosen);
    deleteButton->setEnabled(chosen);
}

void FocalSettingsDialog::on_deleteButton_clicked()
{
    QListWidgetItem* item = settings->currentItem();
    if (settings->currentRow() == -1 || !item)
        return;
    const QString name = item->text();
    // The macro only marks the text for the translation tools and leaves it unchanged, so the
    // source text is at hand both as the key for translate and as the second argument of
    // fillPlaceholders.
    const char* source = QT_TRANSLATE_NOOP("QObject", "Möchten Sie \"%ls\" wirklich löschen?");
    const QString question = cbl::fillPlaceholders(QCoreApplication::translate("QObject", source),
                                                   QString::fromUtf8(source), name);
    // Closing the box or answering No leaves the file and the list as they are.
    if (cbl::prompts::box(this, QMessageBox::Question, QCoreApplication::translate("QObject", "Löschen?"), question,
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
        return;
    cbl::tDeleteFileW((folder() + QLatin1Char('/') + name + QStringLiteral(".iniq")).toStdWString().c_str());
    // The folder is read again rather than the row removed, so a file that could not be deleted
    // stays listed.
    UpdateList();
}

bool FocalSettingsDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick && watched == settings->viewport()) {
        accept();
        // The double-click is consumed, so the list does not handle it as well after the dialog
        // has been accepted.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
