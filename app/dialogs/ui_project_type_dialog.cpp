/*
 * Places the controls of a small modal dialog at set pixel positions, without a layout, and gives
 * them their German texts. setupUi creates the children, settles their stacking and tab order and
 * then calls retranslateUi. The buttons and the check box come out disabled and no signal is
 * connected, so enabling and wiring them is left to the caller.
 */
#include "app/dialogs/ui_project_type_dialog.h"

#include "app/dialogs/dialog_fonts.h"

#include <QCoreApplication>
#include <QPalette>
#include <QPixmap>

void Ui_ProjectTypeDialog::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("ProjectTypeDialog"));
    // With no layout nothing adapts to a resize, so the size is pinned. The group box leaves 4
    // pixels on the right (5 + 389 = 394 of 398) and 8 below (77 + 433 = 510 of 518).
    dialog->setFixedSize(398, 518);
    dialog->setModal(true);

    label = new QLabel(dialog);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(0, 0, 398, 72);
    label->setPixmap(QPixmap(QStringLiteral(":/background/BMPS/png/VERLAUF6.png")));
    label->setScaledContents(true);

    headLabel2 = new QLabel(dialog);
    headLabel2->setObjectName(QStringLiteral("headLabel2"));
    headLabel2->setGeometry(8, 6, 355, 16);
    QPalette head = headLabel2->palette();
    head.setColor(QPalette::Active, QPalette::WindowText, Qt::white);
    head.setColor(QPalette::Inactive, QPalette::WindowText, Qt::white);
    head.setColor(QPalette::Disabled, QPalette::WindowText, Qt::gray);
    headLabel2->setPalette(head);
    headLabel2->setFont(dialogFont(headLabel2->font(), DesignFont::Tahoma, 10, QFont::Bold));

    groupBox = new QGroupBox(dialog);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setGeometry(5, 77, 389, 433);

    // y is relative to the group box. The calls step it by 80 for a height of 71, which leaves a
    // gap of 9; the last button ends at 330 + 71 = 401, just above the check box at 408.
    const auto button = [&](const char* name, int y) {
        auto* b = new QPushButton(groupBox);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(10, y, 369, 71);
        QFont font = b->font();
        font.setBold(true);
        font.setWeight(75);
        b->setFont(font);
        b->setEnabled(false);
        // Push buttons inside a QDialog are auto-default, so Enter could press one of them; with
        // both settings off it does not.
        b->setAutoDefault(false);
        b->setDefault(false);
        return b;
    };
    multiRowButton = button("multiRowButton", 10);
    singleRowButton = button("singleRowButton", 90);
    documentButton = button("documentButton", 170);
    importPanoImageButton = button("importPanoImageButton", 250);
    projectButton = button("projectButton", 330);

    dontShowBox = new QCheckBox(groupBox);
    dontShowBox->setObjectName(QStringLiteral("dontShowBox"));
    dontShowBox->setGeometry(28, 408, 340, 20);
    dontShowBox->setEnabled(false);

    Desc = new QLabel(dialog);
    Desc->setObjectName(QStringLiteral("Desc"));
    // Fits between the heading, which ends at 6 + 16 = 22, and the lower edge of the strip: 24 +
    // 41 = 65 of 72.
    Desc->setGeometry(10, 24, 365, 41);
    QPalette desc = Desc->palette();
    desc.setColor(QPalette::WindowText, Qt::white);
    Desc->setPalette(desc);
    Desc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Desc->setWordWrap(true);

    // Lowest first: the strip, the heading, the buttons, the description on top.
    label->lower();
    headLabel2->raise();
    groupBox->raise();
    Desc->raise();

    QWidget::setTabOrder(multiRowButton, singleRowButton);
    QWidget::setTabOrder(singleRowButton, documentButton);
    QWidget::setTabOrder(documentButton, importPanoImageButton);
    QWidget::setTabOrder(importPanoImageButton, projectButton);
    QWidget::setTabOrder(projectButton, dontShowBox);

    retranslateUi(dialog);
}

// The parameter has no use here, as no window title is set. The text of Desc is left alone too.
void Ui_ProjectTypeDialog::retranslateUi(QDialog*)
{
    headLabel2->setText(QCoreApplication::translate("ProjectTypeDialog", "Neues Projekt - Aufgabe auswählen"));
    multiRowButton->setText(QCoreApplication::translate("ProjectTypeDialog", "Mehrreihiges Panorama erstellen"));
    singleRowButton->setText(QCoreApplication::translate("ProjectTypeDialog", "Einreihiges Panorama erstellen"));
    documentButton->setText(QCoreApplication::translate("ProjectTypeDialog", "Dokument zusammenfügen"));
    importPanoImageButton->setText(QCoreApplication::translate("ProjectTypeDialog", "Panoramabild importieren"));
    projectButton->setText(QCoreApplication::translate("ProjectTypeDialog", "Projekt laden"));
    dontShowBox->setText(QCoreApplication::translate("ProjectTypeDialog", "Dieses Fenster nicht mehr anzeigen"));
}
