#include "app/dialogs/prefs_dialog.h"

#include "app/shell/host_callbacks.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

template <class W> W* named(QWidget* parent, const char* name)
{
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

void Ui_PrefsDialog::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("PrefsDialog"));
    dialog->resize(640, 420);
    auto* outer = new QVBoxLayout(dialog);
    auto* row = new QHBoxLayout();
    catList = named<QListWidget>(dialog, "catList");
    catList->setMaximumWidth(170);
    row->addWidget(catList);
    tabWidget = named<QStackedWidget>(dialog, "tabWidget");
    row->addWidget(tabWidget, 1);
    outer->addLayout(row, 1);

    generalSheet = named<QWidget>(tabWidget, "generalSheet");
    auto* general = new QFormLayout(generalSheet);
    langBox = named<QComboBox>(generalSheet, "langBox");
    general->addRow(new QLabel(generalSheet), langBox);
    themeLabel = named<QLabel>(generalSheet, "themeLabel");
    themeBox = named<QComboBox>(generalSheet, "themeBox");
    general->addRow(themeLabel, themeBox);
    blendingBox = named<QComboBox>(generalSheet, "blendingBox");
    general->addRow(new QLabel(generalSheet), blendingBox);
    detectionBox = named<QComboBox>(generalSheet, "detectionBox");
    general->addRow(new QLabel(generalSheet), detectionBox);
    srPreviewSizeBox = named<QComboBox>(generalSheet, "srPreviewSizeBox");
    general->addRow(new QLabel(generalSheet), srPreviewSizeBox);
    autoStrongDistortionLabel = named<QLabel>(generalSheet, "autoStrongDistortionLabel");
    autoStrongDistortionLabel->setWordWrap(true);
    general->addRow(autoStrongDistortionLabel);
    showDialogsBox = named<QGroupBox>(generalSheet, "showDialogsBox");
    showDialogsBox->setCheckable(true);
    auto* groupLayout = new QVBoxLayout(showDialogsBox);
    showDialogsContents = named<QWidget>(showDialogsBox, "showDialogsContents");
    groupLayout->addWidget(showDialogsContents);
    general->addRow(showDialogsBox);
    camGrid = named<QTableView>(generalSheet, "camGrid");
    general->addRow(camGrid);
    tabWidget->addWidget(generalSheet);

    tempSheet = named<QWidget>(tabWidget, "tempSheet");
    tabWidget->addWidget(tempSheet);

    buttonBox = named<QDialogButtonBox>(dialog, "buttonBox");
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    outer->addWidget(buttonBox);
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    retranslateUi(dialog);
}

void Ui_PrefsDialog::retranslateUi(QDialog* dialog)
{
    auto tr = [](const char* text) { return QCoreApplication::translate("PrefsDialog", text); };
    dialog->setWindowTitle(tr("Einstellungen"));
    catList->clear();
    catList->addItem(tr("Allgemein"));
    catList->addItem(tr("Temporärer Ordner"));
    themeLabel->setText(tr("Farbschema"));
    showDialogsBox->setTitle(tr("Hinweise wieder anzeigen"));
}

PrefsDialog::PrefsDialog(QWidget* parent) : QDialog(parent) {}

int PrefsDialog::run()
{
    if (runHook)
        return runHook(*this);
    return cbl::host::unattended() ? int(QDialog::Rejected) : exec();
}

bool PrefsDialog::eventFilter(QObject* watched, QEvent* event) { return QDialog::eventFilter(watched, event); }

void PrefsDialog::showDialogsBox_toggled(bool on)
{
    if (showDialogsContents)
        showDialogsContents->setVisible(on);
}

void PrefsDialog::updateStyle() {}
