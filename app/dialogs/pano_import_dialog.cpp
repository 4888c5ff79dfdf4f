#include "app/dialogs/pano_import_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

void Ui_PanoImportDialog::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("PanoImportDialog"));
    auto* layout = new QVBoxLayout(dialog);
    textLabel = new QLabel(dialog);
    textLabel->setObjectName(QStringLiteral("textLabel"));
    textLabel->setWordWrap(true);
    projectionBox = new QComboBox(dialog);
    projectionBox->setObjectName(QStringLiteral("projectionBox"));
    layout->addWidget(textLabel);
    layout->addWidget(projectionBox);
}

void PanoImportDialog::setDocument(MDIChildWin* documentWindow, cbl::PanoramaBase* panorama)
{
    window = documentWindow;
    document = panorama;
}
