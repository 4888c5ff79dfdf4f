/*
 * Builds the form for storing, listing and loading lens settings and sets its texts. setupUi
 * stacks the heading, three group boxes and the button row, then makes the group titles bold,
 * links the tab order and calls retranslateUi. It connects no signals, so the dialog class has to
 * attach its handlers itself.
 */
#include "app/dialogs/ui_lens_database_dialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>

namespace {

// The parent takes ownership of the widget it is given here.
template <class W> W* named(QWidget* parent, const char* name)
{
    auto* w = new W(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// Bold group titles over controls of normal weight.
void boldTitle(QGroupBox* box)
{
    // Has to be copied before the box turns bold, since the children are to get the original font.
    QFont normal = box->font();
    QFont bold = normal;
    bold.setBold(true);
    normal.setBold(false); // set, not inherited from the bold title
    box->setFont(bold);
    // The search goes through all levels but finds only widgets that exist now, so a control added
    // later would inherit the bold font.
    for (QWidget* child : box->findChildren<QWidget*>())
        child->setFont(normal);
}

QPushButton* button(QWidget* parent, const char* name)
{
    auto* b = named<QPushButton>(parent, name);
    // Keeps Enter in the name field from pressing a button that merely happens to be auto-default.
    b->setAutoDefault(false);
    return b;
}

} // namespace

void Ui_LensDatabaseDialog::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("LensDatabaseDialog"));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->resize(496, 420);
    dialog->setMinimumSize(380, 420);
    verticalLayout = new QVBoxLayout(dialog);

    label = named<QLabel>(dialog, "label");
    label->setFrameShape(QFrame::Box);
    label->setFrameShadow(QFrame::Sunken);
    label->setWordWrap(true);
    verticalLayout->addWidget(label);

    groupBox_2 = named<QGroupBox>(dialog, "groupBox_2");
    auto* name = new QHBoxLayout(groupBox_2);
    label_2 = named<QLabel>(groupBox_2, "label_2");
    name->addWidget(label_2);
    settingName = named<QLineEdit>(groupBox_2, "settingName");
    name->addWidget(settingName, 1);
    saveButton = button(groupBox_2, "saveButton");
    name->addWidget(saveButton);
    verticalLayout->addWidget(groupBox_2);

    groupBox_3 = named<QGroupBox>(dialog, "groupBox_3");
    auto* parameters = new QVBoxLayout(groupBox_3);
    parametersLabel = named<QLabel>(groupBox_3, "parametersLabel");
    parametersLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Keeps the summary from shrinking when a shorter text is shown, so the list below does not
    // move.
    parametersLabel->setMinimumHeight(78);
    parameters->addWidget(parametersLabel);
    verticalLayout->addWidget(groupBox_3);

    groupBox = named<QGroupBox>(dialog, "groupBox");
    auto* list = new QVBoxLayout(groupBox);
    settingsList = named<QListWidget>(groupBox, "settingsList");
    settingsList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    settingsList->setSortingEnabled(false);
    list->addWidget(settingsList);
    // The list is the part that grows with the window.
    verticalLayout->addWidget(groupBox, 1);

    auto* buttons = new QHBoxLayout();
    closeButton = button(dialog, "closeButton");
    // With this and the setting in button(), the dialog has no default button at all, and Enter
    // triggers neither loading nor deleting.
    closeButton->setDefault(false);
    buttons->addWidget(closeButton);
    buttons->addStretch(1);
    deleteButton = button(dialog, "deleteButton");
    buttons->addWidget(deleteButton);
    loadButton = button(dialog, "loadButton");
    buttons->addWidget(loadButton);
    verticalLayout->addLayout(buttons);

    // Runs after the boxes are filled, because boldTitle only reaches existing children.
    boldTitle(groupBox_2);
    boldTitle(groupBox_3);
    boldTitle(groupBox);
    const QList<QWidget*> order = {settingName, saveButton, settingsList, closeButton, deleteButton, loadButton};
    // Links neighbours from front to back: six widgets, five calls.
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    retranslateUi(dialog);
}

void Ui_LensDatabaseDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("LensDatabaseDialog", "Objektiv-Datenbank"));
    label->setText(QCoreApplication::translate("LensDatabaseDialog", "<html><head/><body><p>Laden und Speichern von<br/>Brennweite, Objektiv- und "
                      "Vignettierungsparametern</p></body></html>"));
    groupBox_2->setTitle(QCoreApplication::translate("LensDatabaseDialog", "Aktuelles Objektiv eintragen"));
    label_2->setText(QCoreApplication::translate("LensDatabaseDialog", "Bezeichnung:"));
    saveButton->setText(QCoreApplication::translate("LensDatabaseDialog", "Speichern"));
    groupBox_3->setTitle(QCoreApplication::translate("LensDatabaseDialog", "Parameter"));
    // An empty summary in rich text, with dashes for the values. Calling this method again
    // replaces a shown lens by these dashes, so the summary must then be written anew.
    parametersLabel->setText(QCoreApplication::translate("LensDatabaseDialog", "<p>Linsenparameter:<br/>-<br/>Vignettierung:<br/>-<br/>-<br/>-</p>"));
    groupBox->setTitle(QCoreApplication::translate("LensDatabaseDialog", "Objektiv-Datenbank"));
    closeButton->setText(QCoreApplication::translate("LensDatabaseDialog", "Schließen"));
    deleteButton->setText(QCoreApplication::translate("LensDatabaseDialog", "Löschen"));
    loadButton->setText(QCoreApplication::translate("LensDatabaseDialog", "Laden"));
}
