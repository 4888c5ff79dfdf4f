/*
 * Builds the widgets of the crop form in code and gives them their texts. setupUi creates an info
 * line on top and two columns below: image strip, canvas and zoom row on the left, the circle's
 * values and the buttons on the right. It then sets the tab order and calls retranslateUi, which
 * writes the wording and can be called again alone after a language change. No signals are
 * connected here; the object names let the dialog's class connect its slots by name.
 */
#include "app/dialogs/ui_crop_dialog.h"

#include "app/dialogs/form_icons.h"
#include "app/shell/docwindow/scroll_canvas_widget.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>

namespace {

// A spin box with two decimals and an upper limit of 100000. The range has to be set before the
// value: Qt's default maximum of 99.99 would otherwise cut a start value of 1000 down to 99.99.
QDoubleSpinBox* valueEdit(QWidget* parent, const char* objectName, double minimum, double value)
{
    auto* edit = new QDoubleSpinBox(parent);
    edit->setObjectName(QLatin1String(objectName));
    edit->setRange(minimum, 100000.0);
    edit->setDecimals(2);
    edit->setSingleStep(1.0);
    edit->setValue(value);
    return edit;
}

QLabel* boldLabel(QWidget* parent, const char* objectName)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    // The label's font is copied, changed and set back, so family and size stay those the label
    // already had.
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

// Run this once per dialog, before any of the member pointers is used. The widgets belong to the
// Qt parents they are given, so they are deleted with the dialog and not by this class.
void Ui_CropDialog::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("CropDialog"));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setModal(true);
    dialog->setSizeGripEnabled(true);
    dialog->setMinimumSize(800, 480);
    dialog->resize(869, 480);
    // The dialog shows no context menu, and right clicks reach it as ordinary mouse events.
    dialog->setContextMenuPolicy(Qt::PreventContextMenu);

    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    infoLabel = new QLabel(dialog);
    infoLabel->setObjectName(QStringLiteral("infoLabel"));
    // The height is fixed, so a longer translation wraps within these 68 pixels and does not push
    // the columns down.
    infoLabel->setFixedHeight(68);
    infoLabel->setFrameShape(QFrame::Box);
    infoLabel->setFrameShadow(QFrame::Plain);
    infoLabel->setLineWidth(1);
    infoLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    infoLabel->setWordWrap(true);
    infoLabel->setMargin(4);
    verticalLayout->addWidget(infoLabel);

    // Made without a parent; verticalLayout takes it over at the end of the building, once both
    // columns are in it.
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    canvasLayout = new QVBoxLayout();
    canvasLayout->setObjectName(QStringLiteral("canvasLayout"));

    stripFrame = new QWidget(dialog);
    stripFrame->setObjectName(QStringLiteral("stripFrame"));
    // The one row needs 84 of the 112 pixels, which leaves 28 for the table's frame and its
    // horizontal scroll bar.
    stripFrame->setFixedHeight(112);
    stripLayout = new QVBoxLayout(stripFrame);
    stripLayout->setContentsMargins(0, 0, 0, 0);
    imgRow = new QTableWidget(stripFrame);
    imgRow->setObjectName(QStringLiteral("imgRow"));
    // One row and as yet no columns; whoever fills the strip has to add them.
    imgRow->setRowCount(1);
    imgRow->horizontalHeader()->setVisible(false);
    imgRow->verticalHeader()->setVisible(false);
    // Cells of 88 x 84 around icons of 80 x 76 leave 8 pixels spare in both directions. Change
    // these numbers together with the icon size and the height of stripFrame.
    imgRow->horizontalHeader()->setDefaultSectionSize(88);
    imgRow->horizontalHeader()->setMinimumSectionSize(84);
    imgRow->verticalHeader()->setDefaultSectionSize(84);
    imgRow->verticalHeader()->setMinimumSectionSize(84);
    imgRow->setRowHeight(0, 84);
    imgRow->setIconSize(QSize(80, 76));
    imgRow->setSelectionMode(QAbstractItemView::SingleSelection);
    imgRow->setEditTriggers(QAbstractItemView::NoEditTriggers);
    imgRow->setShowGrid(false);
    imgRow->setWordWrap(true);
    // A single row never needs vertical scrolling. The horizontal bar is shown even for few
    // images, so the space left for the row does not change with their number.
    imgRow->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    imgRow->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Scrolls smoothly instead of jumping by a whole column.
    imgRow->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    stripLayout->addWidget(imgRow);
    canvasLayout->addWidget(stripFrame);

    imgPanel = new ScrollCanvasWidget(dialog);
    imgPanel->setObjectName(QStringLiteral("imgPanel"));
    // Strip and zoom row keep their height, so the canvas takes what a taller dialog adds.
    imgPanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    canvasLayout->addWidget(imgPanel);

    zoomLayout = new QHBoxLayout();
    zoomLayout->setObjectName(QStringLiteral("zoomLayout"));
    fitButton = cbl::forms::iconButton(dialog, "fitButton", "fit_to_size");
    // Checkable, so the button can show whether the fit is switched on.
    fitButton->setCheckable(true);
    rSizeButton = cbl::forms::iconButton(dialog, "rSizeButton", "zoom11");
    zoomInButton = cbl::forms::iconButton(dialog, "zoomInButton", "zoomin");
    zoomOutButton = cbl::forms::iconButton(dialog, "zoomOutButton", "zoomout");
    zoomLabel = new QLabel(dialog);
    zoomLabel->setObjectName(QStringLiteral("zoomLabel"));
    zoomLabel->setIndent(8);
    for (QWidget* w : {static_cast<QWidget*>(fitButton), static_cast<QWidget*>(rSizeButton),
                       static_cast<QWidget*>(zoomInButton), static_cast<QWidget*>(zoomOutButton),
                       static_cast<QWidget*>(zoomLabel)})
        zoomLayout->addWidget(w);
    // The stretch takes the spare width and keeps buttons and label at the left.
    zoomLayout->addStretch(1);
    canvasLayout->addLayout(zoomLayout);
    // Stretch 1 against a side panel of fixed width: widening the dialog widens the canvas.
    horizontalLayout->addLayout(canvasLayout, 1);

    sidePanel = new QWidget(dialog);
    sidePanel->setObjectName(QStringLiteral("sidePanel"));
    sidePanel->setFixedWidth(177);
    sideLayout = new QVBoxLayout(sidePanel);
    sideLayout->setContentsMargins(0, 0, 0, 0);

    tabWidget = new QTabWidget(sidePanel);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    tabWidget->setDocumentMode(true);
    // Created without a parent; addTab below hands the page to tabWidget.
    tab_1 = new QWidget();
    tab_1->setObjectName(QStringLiteral("tab_1"));
    // Three columns: headings span all of them, cxEdit and cyEdit take the last two beside their
    // captions, and radiusEdit takes the first two with its unit in the third.
    auto* grid = new QGridLayout(tab_1);
    grid->setObjectName(QStringLiteral("tabLayout"));
    label = boldLabel(tab_1, "label");
    grid->addWidget(label, 0, 0, 1, 3);
    label_2 = new QLabel(tab_1);
    label_2->setObjectName(QStringLiteral("label_2"));
    grid->addWidget(label_2, 1, 0);
    // The centre's coordinates may be negative, while the radius below starts at 1 and so cannot
    // become zero.
    cxEdit = valueEdit(tab_1, "cxEdit", -100000.0, 0.0);
    grid->addWidget(cxEdit, 1, 1, 1, 2);
    label_3 = new QLabel(tab_1);
    label_3->setObjectName(QStringLiteral("label_3"));
    grid->addWidget(label_3, 2, 0);
    cyEdit = valueEdit(tab_1, "cyEdit", -100000.0, 0.0);
    grid->addWidget(cyEdit, 2, 1, 1, 2);
    label_4 = boldLabel(tab_1, "label_4");
    grid->addWidget(label_4, 3, 0, 1, 3);
    radiusEdit = valueEdit(tab_1, "radiusEdit", 1.0, 1000.0);
    grid->addWidget(radiusEdit, 4, 0, 1, 2);
    label_5 = new QLabel(tab_1);
    label_5->setObjectName(QStringLiteral("label_5"));
    grid->addWidget(label_5, 4, 2);
    imgCheckBox = new QCheckBox(tab_1);
    imgCheckBox->setObjectName(QStringLiteral("imgCheckBox"));
    imgCheckBox->setChecked(false);
    grid->addWidget(imgCheckBox, 5, 0, 1, 3);
    label_6 = new QLabel(tab_1);
    label_6->setObjectName(QStringLiteral("label_6"));
    grid->addWidget(label_6, 6, 0, 1, 3);
    sizeLabel = new QLabel(tab_1);
    sizeLabel->setObjectName(QStringLiteral("sizeLabel"));
    grid->addWidget(sizeLabel, 7, 0, 1, 3);
    // The empty row 8 soaks up the leftover height, which keeps rows 0 to 7 together at the top.
    grid->setRowStretch(8, 1);
    // The title is empty for now; retranslateUi sets it.
    tabWidget->addTab(tab_1, QString());
    sideLayout->addWidget(tabWidget, 1);

    resetAllButton = new QPushButton(sidePanel);
    resetAllButton->setObjectName(QStringLiteral("resetAllButton"));
    resetAllButton->setContextMenuPolicy(Qt::NoContextMenu);
    // Push buttons in a QDialog are auto-default unless told otherwise, and a focused one would
    // then answer Enter. Switching it off on the three other side buttons leaves Enter to
    // okButton.
    resetAllButton->setAutoDefault(false);
    sideLayout->addWidget(resetAllButton);
    removeButton = new QPushButton(sidePanel);
    removeButton->setObjectName(QStringLiteral("removeButton"));
    removeButton->setContextMenuPolicy(Qt::NoContextMenu);
    removeButton->setAutoDefault(false);
    sideLayout->addWidget(removeButton);
    sideLayout->addSpacing(24);
    okButton = new QPushButton(sidePanel);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    sideLayout->addWidget(okButton);
    cancelButton = new QPushButton(sidePanel);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setAutoDefault(false);
    sideLayout->addWidget(cancelButton);
    horizontalLayout->addWidget(sidePanel);
    verticalLayout->addLayout(horizontalLayout, 1);

    // Each call puts its second widget right after its first, so the chain only works in this
    // sequence. Focus goes from the strip to the circle's values, then to the zoom buttons and
    // last to the side buttons.
    QWidget::setTabOrder(imgRow, tabWidget);
    QWidget::setTabOrder(tabWidget, cxEdit);
    QWidget::setTabOrder(cxEdit, cyEdit);
    QWidget::setTabOrder(cyEdit, radiusEdit);
    QWidget::setTabOrder(radiusEdit, imgCheckBox);
    QWidget::setTabOrder(imgCheckBox, fitButton);
    QWidget::setTabOrder(fitButton, rSizeButton);
    QWidget::setTabOrder(rSizeButton, zoomInButton);
    QWidget::setTabOrder(zoomInButton, zoomOutButton);
    QWidget::setTabOrder(zoomOutButton, resetAllButton);
    QWidget::setTabOrder(resetAllButton, removeButton);
    QWidget::setTabOrder(removeButton, okButton);
    QWidget::setTabOrder(okButton, cancelButton);

    // Comes last because it writes to widgets from every part of the form.
    retranslateUi(dialog);
}

// Translations are looked up by the context "CropDialog" plus the German source text, so changing
// either here loses the translation until the catalogue follows.
void Ui_CropDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("CropDialog", "Zuschneiden - Fischaugen-Bild"));
    infoLabel->setText(QCoreApplication::translate("CropDialog", "Kreisförmige Fischaugenbilder enthalten Bereiche, die vor der Verarbeitung entfernt "
                          "werden sollten.\nSie können hier den automatisch ermittelten Zuschnitt bearbeiten."));
    fitButton->setText(QString());
    fitButton->setToolTip(QCoreApplication::translate("CropDialog", "Übersicht"));
    fitButton->setStatusTip(QCoreApplication::translate("CropDialog", "Übersicht"));
    rSizeButton->setToolTip(QCoreApplication::translate("CropDialog", "Originalgröße"));
    rSizeButton->setStatusTip(QCoreApplication::translate("CropDialog", "Originalgröße"));
    zoomInButton->setToolTip(QCoreApplication::translate("CropDialog", "Ansicht vergrößern"));
    zoomInButton->setStatusTip(QCoreApplication::translate("CropDialog", "Ansicht vergrößern"));
    zoomOutButton->setToolTip(QCoreApplication::translate("CropDialog", "Ansicht verkleinern"));
    zoomOutButton->setStatusTip(QCoreApplication::translate("CropDialog", "Ansicht verkleinern"));
    // A placeholder, like sizeLabel's text below. A repeated call puts it back, so the current
    // zoom has to be written again afterwards.
    zoomLabel->setText(QCoreApplication::translate("CropDialog", "TextLabel"));
    // Looking the page up by its pointer keeps the title on the right tab even if others are added
    // before it.
    tabWidget->setTabText(tabWidget->indexOf(tab_1), QCoreApplication::translate("CropDialog", "Kreisförmiges Zuschneiden"));
    imgCheckBox->setText(QCoreApplication::translate("CropDialog", "Nur dieses Bild"));
    imgCheckBox->setToolTip(QCoreApplication::translate("CropDialog", "Änderung nur auf dieses Bild anwenden"));
    imgCheckBox->setStatusTip(QCoreApplication::translate("CropDialog", "Änderung nur auf dieses Bild anwenden"));
    label->setText(QCoreApplication::translate("CropDialog", "Mittelpunkt"));
    label_2->setText(QCoreApplication::translate("CropDialog", "X:"));
    label_3->setText(QCoreApplication::translate("CropDialog", "Y:"));
    label_4->setText(QCoreApplication::translate("CropDialog", "Radius"));
    label_5->setText(QCoreApplication::translate("CropDialog", "Pixel"));
    label_6->setText(QCoreApplication::translate("CropDialog", "Bildgröße:"));
    // setText does not fill in the two %d; they stand in the label until the real width and height
    // are written.
    sizeLabel->setText(QCoreApplication::translate("CropDialog", "%d x %d Pixel"));
    resetAllButton->setText(QCoreApplication::translate("CropDialog", "Alle zurücksetzen"));
    removeButton->setText(QCoreApplication::translate("CropDialog", "Entfernen"));
    okButton->setText(QCoreApplication::translate("CropDialog", "Ok"));
    cancelButton->setText(QCoreApplication::translate("CropDialog", "Abbrechen"));
}
