/*
 * Builds a dialog with two pages: one with a preview, projection settings and target size, the
 * other with a scrollable result view and its zoom, save and print buttons. setupUi creates the
 * controls, calls retranslateUi for the German texts, selects the first tabs and connects signals
 * last. retranslateUi can run again later, even when the result page or the second projection tab
 * has been taken out of its tab widget. The ranges set on the controls limit angles, zoom and
 * pixel sizes; the projection itself is not computed here.
 */
#include "app/dialogs/ui_rectilinear_dialog.h"

#include "app/shell/docwindow/paint_canvas.h"
#include "app/shell/docwindow/scroll_canvas_widget.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QVBoxLayout>

namespace {

// Uses the bundled PNG when the desktop theme has no icon of that name: "zoom11" then gives
// ":/icons/icons/VexoIcons/png/zoom11.png". Testing first means that the resource icon is built
// only when it is needed.
QIcon themedIcon(const char* name)
{
    const QString theme = QLatin1String(name);
    if (QIcon::hasThemeIcon(theme))
        return QIcon::fromTheme(theme);
    return QIcon(QStringLiteral(":/icons/icons/VexoIcons/png/") + theme + QStringLiteral(".png"));
}

// A new spin box holds 0, and setRange pulls that into the limits: a range of 1 to 160 starts at
// 1, one of -90 to 90 at 0. The degree sign is added in retranslateUi, so a new box has to join
// the loop there.
QDoubleSpinBox* degreeBox(QWidget* parent, const char* name, double low, double high)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(low, high);
    box->setDecimals(2);
    return box;
}

// For buttons that show an icon and no text; the tips set in retranslateUi tell the user what they
// do. With auto-default off, Enter elsewhere in the dialog does not press them.
QPushButton* flatButton(QWidget* parent, const char* name, const char* icon)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFlat(true);
    button->setAutoDefault(false);
    button->setIcon(themedIcon(icon));
    return button;
}

} // namespace

// Call it once, on a dialog without a layout. The pages and nested layouts are created without a
// parent and get an owner when they are added, so each needs its addTab or addLayout call.
void Ui_RectilinearDialog::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("RectilinearDialog"));
    dialog->resize(800, 640);
    dialog->setMinimumSize(800, 640);
    dialog->setWindowModality(Qt::ApplicationModal);
    // Unlike NoContextMenu, this does not pass the request on to a parent; right clicks reach the
    // dialog as ordinary mouse events.
    dialog->setContextMenuPolicy(Qt::PreventContextMenu);

    auto* outer = new QVBoxLayout(dialog);
    tabWidget = new QTabWidget(dialog);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    outer->addWidget(tabWidget);

    // The page "Auswahl": preview on the left, the settings on the right.
    previewSheet = new QWidget();
    previewSheet->setObjectName(QStringLiteral("previewSheet"));
    auto* sheetLayout = new QHBoxLayout(previewSheet);

    groupBox_3 = new QGroupBox(previewSheet);
    groupBox_3->setObjectName(QStringLiteral("groupBox_3"));
    auto* previewLayout = new QVBoxLayout(groupBox_3);
    preview = new PaintCanvas(groupBox_3);
    preview->setObjectName(QStringLiteral("preview"));
    // With this policy and the stretch of 1 below, the canvas takes the spare height and the foot
    // row keeps its natural size.
    preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    previewLayout->addWidget(preview, 1);
    auto* previewFoot = new QHBoxLayout();
    qualityLabel = new QLabel(groupBox_3);
    qualityLabel->setObjectName(QStringLiteral("qualityLabel"));
    qualityLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    previewFoot->addWidget(qualityLabel, 1);
    renderButton = new QPushButton(groupBox_3);
    renderButton->setObjectName(QStringLiteral("renderButton"));
    QFont bold = renderButton->font();
    bold.setBold(true);
    renderButton->setFont(bold);
    // Keeps Enter in one of the number fields from pressing this button.
    renderButton->setAutoDefault(false);
    previewFoot->addWidget(renderButton, 0, Qt::AlignRight | Qt::AlignBottom);
    previewLayout->addLayout(previewFoot);
    // A stretch of 1 against 0 for the side column sends extra width to the preview.
    sheetLayout->addWidget(groupBox_3, 1);

    auto* side = new QVBoxLayout();
    projectionWidget = new QTabWidget(previewSheet);
    projectionWidget->setObjectName(QStringLiteral("projectionWidget"));

    planarTab = new QWidget();
    planarTab->setObjectName(QStringLiteral("planarTab"));
    auto* planar = new QGridLayout(planarTab);
    label = new QLabel(planarTab);
    label->setObjectName(QStringLiteral("label"));
    // Pan starts at 360, the upper end of its range, here and in panEdit_2. Wrapping is not
    // switched on, so stepping up from 360 stays there.
    panEdit = degreeBox(planarTab, "panEdit", 0.0, 360.0);
    panEdit->setValue(360.0);
    label_3 = new QLabel(planarTab);
    label_3->setObjectName(QStringLiteral("label_3"));
    tiltEdit = degreeBox(planarTab, "tiltEdit", -90.0, 90.0);
    label_5 = new QLabel(planarTab);
    label_5->setObjectName(QStringLiteral("label_5"));
    // The upper limit stays below 180 degrees, where a planar image would become infinitely wide.
    // Half its width grows with tan(HFOV / 2): 1.0 at 90 degrees and about 5.67 at 160.
    hfovEdit = degreeBox(planarTab, "hfovEdit", 1.0, 160.0);
    vertFOVLabel = new QLabel(planarTab);
    vertFOVLabel->setObjectName(QStringLiteral("vertFOVLabel"));
    panoramaLabel = new QLabel(planarTab);
    panoramaLabel->setObjectName(QStringLiteral("panoramaLabel"));
    planarValidBox = new QCheckBox(planarTab);
    planarValidBox->setObjectName(QStringLiteral("planarValidBox"));
    keystoningBox = new QCheckBox(planarTab);
    keystoningBox->setObjectName(QStringLiteral("keystoningBox"));
    planar->addWidget(label, 0, 0);
    planar->addWidget(panEdit, 0, 1);
    planar->addWidget(label_3, 1, 0);
    planar->addWidget(tiltEdit, 1, 1);
    planar->addWidget(label_5, 2, 0);
    planar->addWidget(hfovEdit, 2, 1);
    planar->addWidget(vertFOVLabel, 3, 0, 1, 2);
    planar->addWidget(planarValidBox, 4, 0, 1, 2);
    planar->addWidget(keystoningBox, 5, 0, 1, 2);
    planar->addWidget(panoramaLabel, 6, 0, 1, 2);
    // Row 7 is empty and takes the spare height, which keeps the rows above together at the top.
    planar->setRowStretch(7, 1);
    projectionWidget->addTab(planarTab, QString());

    littlePlanetTab = new QWidget();
    littlePlanetTab->setObjectName(QStringLiteral("littlePlanetTab"));
    auto* planet = new QGridLayout(littlePlanetTab);
    label_10 = new QLabel(littlePlanetTab);
    label_10->setObjectName(QStringLiteral("label_10"));
    // The second tab has its own pan and tilt fields with the same limits. Nothing here keeps them
    // in step with panEdit and tiltEdit.
    panEdit_2 = degreeBox(littlePlanetTab, "panEdit_2", 0.0, 360.0);
    panEdit_2->setValue(360.0);
    label_4 = new QLabel(littlePlanetTab);
    label_4->setObjectName(QStringLiteral("label_4"));
    tiltEdit_2 = degreeBox(littlePlanetTab, "tiltEdit_2", -90.0, 90.0);
    label_11 = new QLabel(littlePlanetTab);
    label_11->setObjectName(QStringLiteral("label_11"));
    planetZoom = new QSlider(Qt::Horizontal, littlePlanetTab);
    planetZoom->setObjectName(QStringLiteral("planetZoom"));
    // The slider and lpZoomEdit both span 1 to 100, but the slider holds whole numbers while the
    // field steps by 0.1. The slider cannot hold a zoom of 2.5, so copying it back into the field
    // would lose the fraction.
    planetZoom->setRange(1, 100);
    planetZoom->setPageStep(10);
    planetZoom->setTickPosition(QSlider::TicksAbove);
    lpZoomEdit = new QDoubleSpinBox(littlePlanetTab);
    lpZoomEdit->setObjectName(QStringLiteral("lpZoomEdit"));
    lpZoomEdit->setPrefix(QString());
    lpZoomEdit->setSuffix(QString());
    lpZoomEdit->setRange(1.0, 100.0);
    lpZoomEdit->setSingleStep(0.1);
    lpZoomEdit->setValue(1.0);
    panoramaLabel_2 = new QLabel(littlePlanetTab);
    panoramaLabel_2->setObjectName(QStringLiteral("panoramaLabel_2"));
    planet->addWidget(label_10, 0, 0);
    planet->addWidget(panEdit_2, 0, 1);
    planet->addWidget(label_4, 1, 0);
    planet->addWidget(tiltEdit_2, 1, 1);
    planet->addWidget(label_11, 2, 0);
    planet->addWidget(lpZoomEdit, 2, 1);
    planet->addWidget(planetZoom, 3, 0, 1, 2);
    planet->addWidget(panoramaLabel_2, 4, 0, 1, 2);
    planet->setRowStretch(5, 1);
    projectionWidget->addTab(littlePlanetTab, QString());
    side->addWidget(projectionWidget);

    destBox = new QGroupBox(previewSheet);
    destBox->setObjectName(QStringLiteral("destBox"));
    auto* dest = new QGridLayout(destBox);
    label_8 = new QLabel(destBox);
    label_8->setObjectName(QStringLiteral("label_8"));
    widthEdit = new QSpinBox(destBox);
    widthEdit->setObjectName(QStringLiteral("widthEdit"));
    // The width cannot be zero: setRange lifts the initial 0 to 10. heightEdit has the same
    // limits. With both at 32000 the area is 1,024,000,000 pixels, which still fits a signed
    // 32-bit integer, while four bytes for each pixel would not.
    widthEdit->setRange(10, 32000);
    label_6 = new QLabel(destBox);
    label_6->setObjectName(QStringLiteral("label_6"));
    label_9 = new QLabel(destBox);
    label_9->setObjectName(QStringLiteral("label_9"));
    heightEdit = new QSpinBox(destBox);
    heightEdit->setObjectName(QStringLiteral("heightEdit"));
    heightEdit->setRange(10, 32000);
    label_7 = new QLabel(destBox);
    label_7->setObjectName(QStringLiteral("label_7"));
    destLabel = new QLabel(destBox);
    destLabel->setObjectName(QStringLiteral("destLabel"));
    QFont destFont = destLabel->font();
    destFont.setBold(true);
    destLabel->setFont(destFont);
    presetsButton = new QPushButton(destBox);
    presetsButton->setObjectName(QStringLiteral("presetsButton"));
    presetsButton->setAutoDefault(false);
    interpolationLabel = new QLabel(destBox);
    interpolationLabel->setObjectName(QStringLiteral("interpolationLabel"));
    interpolationBox = new QComboBox(destBox);
    interpolationBox->setObjectName(QStringLiteral("interpolationBox"));
    dest->addWidget(label_8, 0, 0);
    dest->addWidget(widthEdit, 0, 1);
    dest->addWidget(label_6, 0, 2);
    dest->addWidget(label_9, 1, 0);
    dest->addWidget(heightEdit, 1, 1);
    dest->addWidget(label_7, 1, 2);
    dest->addWidget(destLabel, 2, 0, 1, 2);
    dest->addWidget(presetsButton, 2, 2);
    side->addWidget(destBox);
    auto* interpolation = new QHBoxLayout();
    interpolation->addWidget(interpolationLabel);
    interpolation->addWidget(interpolationBox, 1);
    // Row 3 is a layout of its own, so the label and the combo box share the width of three
    // columns without being tied to the column widths above. Both widgets already have destBox as
    // parent; this call hands over the layout itself.
    dest->addLayout(interpolation, 3, 0, 1, 3);

    lastUsedGroup = new QGroupBox(previewSheet);
    lastUsedGroup->setObjectName(QStringLiteral("lastUsedGroup"));
    auto* lastUsed = new QVBoxLayout(lastUsedGroup);
    lastUsedBox = new QComboBox(lastUsedGroup);
    lastUsedBox->setObjectName(QStringLiteral("lastUsedBox"));
    lastUsed->addWidget(lastUsedBox);
    side->addWidget(lastUsedGroup);

    label_2 = new QLabel(previewSheet);
    label_2->setObjectName(QStringLiteral("label_2"));
    // Without wrapping, the long hint would widen the whole side column.
    label_2->setWordWrap(true);
    side->addWidget(label_2);
    side->addStretch(1);
    sheetLayout->addLayout(side);
    tabWidget->addTab(previewSheet, QString());

    // The page "Ergebnis": the rendered view, its zoom, saving and printing.
    resultSheet = new QWidget();
    resultSheet->setObjectName(QStringLiteral("resultSheet"));
    auto* resultLayout = new QVBoxLayout(resultSheet);
    previewArea = new ScrollCanvasWidget(resultSheet);
    previewArea->setObjectName(QStringLiteral("previewArea"));
    previewArea->setFrameShape(QFrame::NoFrame);
    resultLayout->addWidget(previewArea, 1);
    auto* resultFoot = new QHBoxLayout();
    zoomLabel = new QLabel(resultSheet);
    zoomLabel->setObjectName(QStringLiteral("zoomLabel"));
    rSizeButton = flatButton(resultSheet, "rSizeButton", "zoom11");
    zoomOutButton = flatButton(resultSheet, "zoomOutButton", "zoomout");
    zoomInButton = flatButton(resultSheet, "zoomInButton", "zoomin");
    saveButton = new QPushButton(resultSheet);
    saveButton->setObjectName(QStringLiteral("saveButton"));
    saveButton->setIcon(themedIcon("save_img"));
    printButton = new QPushButton(resultSheet);
    printButton->setObjectName(QStringLiteral("printButton"));
    printButton->setIcon(themedIcon("printer2"));
    resultFoot->addWidget(zoomLabel);
    resultFoot->addWidget(rSizeButton);
    resultFoot->addWidget(zoomOutButton);
    resultFoot->addWidget(zoomInButton);
    resultFoot->addStretch(1);
    resultFoot->addWidget(saveButton);
    resultFoot->addWidget(printButton);
    resultLayout->addLayout(resultFoot);
    // The tab widget can let go of a page again: removeTab does not delete it, so resultSheet and
    // its controls stay valid and retranslateUi can still set their texts.
    tabWidget->addTab(resultSheet, QString());

    // Close stands in a separate box from OK and Cancel. setupUi hides neither, so both appear,
    // one below the other.
    closeBox = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    closeBox->setObjectName(QStringLiteral("closeBox"));
    outer->addWidget(closeBox);
    okCancelBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    okCancelBox->setObjectName(QStringLiteral("okCancelBox"));
    okCancelBox->setCenterButtons(true);
    outer->addWidget(okCancelBox);

    // Has to follow the creation of the last control, as the method dereferences the fields
    // without null checks.
    retranslateUi(dialog);
    tabWidget->setCurrentIndex(0);
    projectionWidget->setCurrentIndex(0);
    // A Close button has the reject role, so its box emits rejected. close() goes through the
    // dialog's closeEvent, while Cancel calls reject() directly.
    QObject::connect(closeBox, &QDialogButtonBox::rejected, dialog, &QDialog::close);
    QObject::connect(okCancelBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(okCancelBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // Runs after the first tabs have been selected, so slots connected by name are not called by
    // that selection.
    QMetaObject::connectSlotsByName(dialog);
}

// Writes texts and leaves entered values, ranges and selections alone. The German strings are the
// keys in the context RectilinearDialog, so a changed string needs its translation entry changed
// with it.
void Ui_RectilinearDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("RectilinearDialog", "Projektion erstellen"));
    tabWidget->setTabText(tabWidget->indexOf(previewSheet), QCoreApplication::translate("RectilinearDialog", "Auswahl"));
    // indexOf returns -1 for a page that is not in the tab widget, and the title is then skipped.
    // The first page is expected to be present.
    if (tabWidget->indexOf(resultSheet) >= 0)
        tabWidget->setTabText(tabWidget->indexOf(resultSheet), QCoreApplication::translate("RectilinearDialog", "Ergebnis"));
    groupBox_3->setTitle(QCoreApplication::translate("RectilinearDialog", "Vorschau"));
    // Calling the method again sets this label, as well as vertFOVLabel, destLabel and zoomLabel,
    // back to the literal texts here. Code that shows live values in them has to write them again
    // afterwards.
    qualityLabel->setText(QCoreApplication::translate("RectilinearDialog", "TextLabel"));
    renderButton->setText(QCoreApplication::translate("RectilinearDialog", "Bild erstellen"));
    renderButton->setToolTip(QCoreApplication::translate("RectilinearDialog", "Diese Ansicht in der eingestellten Zielgröße berechnen"));
    renderButton->setStatusTip(QCoreApplication::translate("RectilinearDialog", "Diese Ansicht in der eingestellten Zielgröße berechnen"));
    projectionWidget->setTabText(projectionWidget->indexOf(planarTab), QCoreApplication::translate("RectilinearDialog", "Planar/Perspektivisch"));
    if (projectionWidget->indexOf(littlePlanetTab) >= 0)
        projectionWidget->setTabText(projectionWidget->indexOf(littlePlanetTab), QCoreApplication::translate("RectilinearDialog", "Little Planet"));
    label->setText(QCoreApplication::translate("RectilinearDialog", "Horizontale Ausrichtung:"));
    label_10->setText(QCoreApplication::translate("RectilinearDialog", "Horizontale Ausrichtung:"));
    label_3->setText(QCoreApplication::translate("RectilinearDialog", "Vertikale Ausrichtung:"));
    label_4->setText(QCoreApplication::translate("RectilinearDialog", "Vertikale Ausrichtung:"));
    // These are the five boxes made by degreeBox. The suffix is for display, and value() still
    // returns the bare number. lpZoomEdit is left out, as it holds a zoom and not an angle.
    for (QDoubleSpinBox* box : {panEdit, panEdit_2, tiltEdit, tiltEdit_2, hfovEdit})
        box->setSuffix(QCoreApplication::translate("RectilinearDialog", "°"));
    label_5->setText(QCoreApplication::translate("RectilinearDialog", "Horz. Bildwinkel (HFoV):"));
    vertFOVLabel->setText(QCoreApplication::translate("RectilinearDialog", "TextLabel"));
    panoramaLabel->setText(QCoreApplication::translate("RectilinearDialog", "Panorama"));
    panoramaLabel_2->setText(QCoreApplication::translate("RectilinearDialog", "Panorama"));
    planarValidBox->setText(QCoreApplication::translate("RectilinearDialog", "Nur innerhalb gültigem Bereich"));
    keystoningBox->setText(QCoreApplication::translate("RectilinearDialog", "Stürzende Linien vermeiden"));
    label_11->setText(QCoreApplication::translate("RectilinearDialog", "Zoom:"));
    destBox->setTitle(QCoreApplication::translate("RectilinearDialog", "Zielgröße"));
    label_8->setText(QCoreApplication::translate("RectilinearDialog", "Max. Breite:"));
    label_9->setText(QCoreApplication::translate("RectilinearDialog", "Max. Höhe:"));
    label_6->setText(QCoreApplication::translate("RectilinearDialog", "Pixel"));
    label_7->setText(QCoreApplication::translate("RectilinearDialog", "Pixel"));
    destLabel->setText(QCoreApplication::translate("RectilinearDialog", "TextLabel"));
    presetsButton->setText(QCoreApplication::translate("RectilinearDialog", "Vorgaben..."));
    interpolationLabel->setText(QCoreApplication::translate("RectilinearDialog", "Interpolation:"));
    interpolationBox->setToolTip(QCoreApplication::translate("RectilinearDialog", "Bikubische Interpolation bietet eine höhere Detailschärfe im Bild"));
    interpolationBox->setStatusTip(QCoreApplication::translate("RectilinearDialog", "Bikubische Interpolation bietet eine höhere Detailschärfe im Bild"));
    lastUsedGroup->setTitle(QCoreApplication::translate("RectilinearDialog", "Zuletzt verwendet"));
    // The adjacent literals form one key, so the line break in the source does not split the
    // translation.
    label_2->setText(QCoreApplication::translate("RectilinearDialog", "Hinweis: Wählen Sie bei gedrückter Maustaste den gewünschten Bildausschnitt. Mit dem "
                        "Mausrad kann in das Bild gezoomt werden (HFOV)."));
    zoomLabel->setText(QCoreApplication::translate("RectilinearDialog", "Ansicht: 1:1"));
    rSizeButton->setToolTip(QCoreApplication::translate("RectilinearDialog", "Originalgröße"));
    rSizeButton->setStatusTip(QCoreApplication::translate("RectilinearDialog", "Originalgröße"));
    zoomOutButton->setToolTip(QCoreApplication::translate("RectilinearDialog", "Ansicht verkleinern"));
    zoomOutButton->setStatusTip(QCoreApplication::translate("RectilinearDialog", "Ansicht verkleinern"));
    zoomInButton->setToolTip(QCoreApplication::translate("RectilinearDialog", "Ansicht vergrößern"));
    zoomInButton->setStatusTip(QCoreApplication::translate("RectilinearDialog", "Ansicht vergrößern"));
    saveButton->setText(QCoreApplication::translate("RectilinearDialog", "Speichern unter..."));
    printButton->setText(QCoreApplication::translate("RectilinearDialog", "Drucken..."));
}
