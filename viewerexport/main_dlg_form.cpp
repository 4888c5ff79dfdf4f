/*
 * Builds the widgets of the export dialog in code and keeps pointers to them in the form object.
 * An output row of constant height, with its parts placed by pixel, stands above a scroll area for
 * the settings and the button row. retranslateUi sets the texts once the widgets exist, and
 * signals are connected to the dialog's slots by name at the very end. The widgets belong to the
 * dialog through their parents, so the form deletes none of them.
 */
#include "viewerexport/main_dlg_form.h"

#include <QCoreApplication>
#include <QDialog>
#include <QIcon>
#include <QMetaObject>

void Ui_MainDlg::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("MainDlg"));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->resize(812, 630);
    dialog->setMinimumSize(QSize(812, 630));
    // Equal minimum and maximum pin the size; MainDlg::fitSize reads the maximum as the form's
    // full size.
    dialog->setMaximumSize(QSize(812, 630));
    dialog->setModal(true);

    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(6, 2, 6, 6);

    outputWidget = new QWidget(dialog);
    outputWidget->setObjectName(QStringLiteral("outputWidget"));
    outputWidget->setMinimumSize(QSize(0, 78));
    // 16777215 is Qt's largest widget size, so the width is free while the height stays at 78. The
    // children sit at pixel positions and do not follow a wider row.
    outputWidget->setMaximumSize(QSize(16777215, 78));

    label = new QLabel(outputWidget);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(QRect(16, 28, 305, 16));
    QFont bold;
    bold.setBold(true);
    label->setFont(bold);

    filenameEdit = new QLineEdit(outputWidget);
    filenameEdit->setObjectName(QStringLiteral("filenameEdit"));
    filenameEdit->setGeometry(QRect(16, 48, 475, 20));
    // Typing is off; the path changes through the file dialog, which MainDlg also opens on a click
    // here.
    filenameEdit->setReadOnly(true);

    label_2 = new QLabel(outputWidget);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setGeometry(QRect(544, 28, 171, 16));
    label_2->setFont(bold);

    typeBox = new QComboBox(outputWidget);
    // connectSlotsByName finds the box by this name, so on_typeBox_currentIndexChanged has to
    // change with it.
    typeBox->setObjectName(QStringLiteral("typeBox"));
    typeBox->setGeometry(QRect(544, 48, 241, 22));

    saveFileButton = new QPushButton(outputWidget);
    saveFileButton->setObjectName(QStringLiteral("saveFileButton"));
    saveFileButton->setGeometry(QRect(494, 43, 32, 30));
    QFont normal;
    normal.setBold(false);
    saveFileButton->setFont(normal);
    saveFileButton->setIcon(QIcon::hasThemeIcon(QStringLiteral("save"))
                                ? QIcon::fromTheme(QStringLiteral("save"))
                                : QIcon(QStringLiteral(":/icons/icons/VexoIcons/png/save.png")));
    saveFileButton->setIconSize(QSize(16, 16));

    headerLabel1_4 = new QLabel(outputWidget);
    headerLabel1_4->setObjectName(QStringLiteral("headerLabel1_4"));
    headerLabel1_4->setGeometry(QRect(10, 4, 351, 20));
    QFont header(QStringLiteral("DejaVu Sans"), 11);
    header.setBold(true);
    headerLabel1_4->setFont(header);

    verticalLayout->addWidget(outputWidget);

    // Gets its parent from addLayout below.
    settingsFrameLayout = new QVBoxLayout();
    settingsFrameLayout->setObjectName(QStringLiteral("settingsFrameLayout"));
    settingsFrameLayout->setSpacing(0);
    settingsFrameLayout->setSizeConstraint(QLayout::SetNoConstraint);
    settingsFrameLayout->setContentsMargins(0, 0, 0, 2);
    settingsScroll = new QScrollArea(dialog);
    settingsScroll->setObjectName(QStringLiteral("settingsScroll"));
    settingsScroll->setFrameShape(QFrame::NoFrame);
    // The hosted widget follows the size of the scroll area and is scrolled once its minimum no
    // longer fits.
    settingsScroll->setWidgetResizable(true);
    settingsFrameLayout->addWidget(settingsScroll);
    verticalLayout->addLayout(settingsFrameLayout);

    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setStandardButtons(QDialogButtonBox::Save | QDialogButtonBox::Cancel | QDialogButtonBox::Reset);
    verticalLayout->addWidget(buttonBox);

    QWidget::setTabOrder(filenameEdit, saveFileButton);
    QWidget::setTabOrder(saveFileButton, typeBox);

    // Uses the labels and the button, so they have to exist by now.
    retranslateUi(dialog);
    // Save is handled by on_buttonBox_clicked alone.
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // Searches the dialog's children, so widgets made after this call would get no slots.
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_MainDlg::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(
        QCoreApplication::translate("MainDlg", "Interaktives HTML5-Panorama/Zoom-Bild speichern..."));
    label->setText(QCoreApplication::translate("MainDlg", "Dateiname:"));
    label_2->setText(QCoreApplication::translate("MainDlg", "Darstellungs-Typ:"));
    headerLabel1_4->setText(QCoreApplication::translate("MainDlg", "Ausgabe"));
    saveFileButton->setText(QString());
}
