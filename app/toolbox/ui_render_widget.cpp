/*
 * Builds the render panel's widget tree in one pass and then fills in its texts. setupUi stacks
 * three group boxes in a vertical layout, gives each its own grid and keeps the pointers other
 * code needs in the form's members. It ends with retranslateUi, which sets texts and tips only, so
 * it can run again after a change of language but not before setupUi. The combo boxes are left
 * without entries here and no signal is connected.
 */
#include "app/toolbox/ui_render_widget.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Returns the pointer it was given, still typed as W, so that a widget or layout can be created,
// named and assigned in one expression.
template <class W> W* named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// The desktop's icon theme is asked first; if it lacks the name, the PNG of the same name in the
// resources is used. "save" thus falls back to :/icons/icons/VexoIcons/png/save.png, so a new name
// needs a resource file spelled the same way.
QIcon themeIcon(const char* name)
{
    return QIcon::fromTheme(QString::fromLatin1(name),
                            QIcon(QStringLiteral(":/icons/icons/VexoIcons/png/") + QString::fromLatin1(name) +
                                  QStringLiteral(".png")));
}

// Seven digits fit without the arrows, which the row has no room for.
QSpinBox* pixelBox(QWidget* parent, const char* name)
{
    auto* b = named(new QSpinBox(parent), name);
    // A spin box stops at 99 by default, so without this range larger pixel counts would be cut
    // down to that.
    b->setRange(10, 1000000);
    b->setValue(10);
    b->setButtonSymbols(QAbstractSpinBox::NoButtons);
    b->setAlignment(Qt::AlignRight);
    b->setMinimumWidth(62);
    return b;
}

// As wide as the longest entry: the panel grows for it, up to the toolbox's width.
QComboBox* comboBox(QWidget* parent, const char* name)
{
    auto* b = named(new QComboBox(parent), name);
    // The size hint follows the entries as they change. That matters because the boxes are created
    // empty and would otherwise keep a width that ignores later entries.
    b->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return b;
}

// The button carries no text, and its fixed size keeps the layouts from stretching it beside a
// line edit or label.
QPushButton* iconButton(QWidget* parent, const char* name, const char* icon)
{
    auto* b = named(new QPushButton(parent), name);
    b->setIcon(themeIcon(icon));
    b->setFixedSize(28, 24);
    return b;
}

} // namespace

// Expects a widget that has no layout yet, since the vertical layout installs itself on it. Each
// widget is created with a parent, so Qt deletes it along with the panel; the members are plain
// pointers that own nothing and must not be used after the panel is gone.
void Ui_renderWidget::setupUi(QWidget* renderWidget)
{
    renderWidget->setObjectName(QStringLiteral("renderWidget"));
    // The toolbox window is held at the same width of 306, so raising this minimum would make the
    // panel wider than the window that shows it.
    renderWidget->setMinimumWidth(306);
    renderWidget->setMinimumHeight(577);
    verticalLayout = named(new QVBoxLayout(renderWidget), "verticalLayout");
    verticalLayout->setSpacing(2);
    verticalLayout->setContentsMargins(4, 2, 4, 4);

    cropBox = named(new QGroupBox(renderWidget), "cropBox");
    cropBox->setMinimumHeight(199);
    // The grid has five columns, used one by one only in row 2, where the slider takes four and
    // its spin box the fifth. The other rows span all five, and a row made of several widgets is
    // nested as a layout of its own.
    auto* sizeGrid = named(new QGridLayout(cropBox), "sizeGrid");
    mpLabel = named(new QLabel(cropBox), "mpLabel");
    sizeGrid->addWidget(mpLabel, 0, 0, 1, 5);
    widthLabel = named(new QLabel(cropBox), "widthLabel");
    pixelXEdit = pixelBox(cropBox, "pixelXEdit");
    heightLabel = named(new QLabel(cropBox), "heightLabel");
    pixelYEdit = pixelBox(cropBox, "pixelYEdit");
    pixelLabel = named(new QLabel(cropBox), "pixelLabel");
    // Created without a parent because addLayout below hands it to the grid. Its widgets already
    // belong to cropBox, so the row only arranges them.
    auto* pixelRow = named(new QHBoxLayout(), "pixelRow");
    pixelRow->setSpacing(4);
    pixelRow->addWidget(widthLabel);
    // Both pixel fields get the stretch factor 1 and share the spare width equally, while the
    // labels keep their natural size.
    pixelRow->addWidget(pixelXEdit, 1);
    pixelRow->addWidget(heightLabel);
    pixelRow->addWidget(pixelYEdit, 1);
    pixelRow->addWidget(pixelLabel);
    sizeGrid->addLayout(pixelRow, 1, 0, 1, 5);
    cropSizeBar = named(new QSlider(Qt::Horizontal, cropBox), "cropSizeBar");
    // The range has to come before the value: a slider and a spin box both end at 99 by default,
    // so a value of 100 set first would be stored as 99. The two controls share the range 1 to 100
    // and the start value, but nothing here links them.
    cropSizeBar->setRange(1, 100);
    cropSizeBar->setValue(100);
    cropSizeBar->setTickPosition(QSlider::TicksBelow);
    cropSizeBar->setTickInterval(5);
    cropSizeEdit = named(new QSpinBox(cropBox), "cropSizeEdit");
    cropSizeEdit->setRange(1, 100);
    cropSizeEdit->setValue(100);
    cropSizeEdit->setSuffix(QStringLiteral("%"));
    sizeGrid->addWidget(cropSizeBar, 2, 0, 1, 4);
    sizeGrid->addWidget(cropSizeEdit, 2, 4);
    auto* fovRow = named(new QHBoxLayout(), "fovRow");
    cropFovInfo = named(new QLabel(cropBox), "cropFovInfo");
    equirectangularButton = named(new QPushButton(cropBox), "equirectangularButton");
    resetFOVButton = iconButton(cropBox, "resetFOVButton", "refresh");
    // The label takes the spare width and so pushes the two buttons to the right edge.
    fovRow->addWidget(cropFovInfo, 1);
    fovRow->addWidget(equirectangularButton);
    fovRow->addWidget(resetFOVButton);
    sizeGrid->addLayout(fovRow, 3, 0, 1, 5);
    sizeInfoLabel = named(new QLabel(cropBox), "sizeInfoLabel");
    // Without wrapping, the long hint would ask for its whole length on one line and widen the
    // panel.
    sizeInfoLabel->setWordWrap(true);
    sizeGrid->addWidget(sizeInfoLabel, 4, 0, 1, 5);
    verticalLayout->addWidget(cropBox);

    cropOptionsBox = named(new QGroupBox(renderWidget), "cropOptionsBox");
    cropOptionsBox->setMinimumWidth(298);
    optionsLayout = named(new QGridLayout(cropOptionsBox), "optionsLayout");
    // Only the middle column grows. The labels in column 0 and the colour button in column 2 keep
    // their natural width.
    optionsLayout->setColumnStretch(1, 1);
    depthLabel = named(new QLabel(cropOptionsBox), "depthLabel");
    auto* depthRow = named(new QHBoxLayout(), "depthRow");
    // The two radio buttons exclude each other because they share cropOptionsBox as parent.
    // Another radio button placed directly in this box would join the same choice unless it got a
    // QButtonGroup.
    crop8BitBox = named(new QRadioButton(cropOptionsBox), "crop8BitBox");
    crop16BitBox = named(new QRadioButton(cropOptionsBox), "crop16BitBox");
    crop8BitBox->setChecked(true);
    depthRow->addWidget(crop8BitBox);
    depthRow->addWidget(crop16BitBox);
    depthRow->addStretch(1);
    optionsLayout->addWidget(depthLabel, 0, 0);
    // Spans columns 1 and 2, as the combo boxes of the other rows do; column 2 exists for the
    // colour button in row 4.
    optionsLayout->addLayout(depthRow, 0, 1, 1, 2);
    interpolationLabel = named(new QLabel(cropOptionsBox), "interpolationLabel");
    interpolationBox = comboBox(cropOptionsBox, "interpolationBox");
    optionsLayout->addWidget(interpolationLabel, 1, 0);
    optionsLayout->addWidget(interpolationBox, 1, 1, 1, 2);
    cropProjectionLabel = named(new QLabel(cropOptionsBox), "cropProjectionLabel");
    cropProjectionBox = comboBox(cropOptionsBox, "cropProjectionBox");
    optionsLayout->addWidget(cropProjectionLabel, 2, 0);
    optionsLayout->addWidget(cropProjectionBox, 2, 1, 1, 2);
    blendMethodLabel = named(new QLabel(cropOptionsBox), "blendMethodLabel");
    blendMethodBox = comboBox(cropOptionsBox, "blendMethodBox");
    optionsLayout->addWidget(blendMethodLabel, 3, 0);
    optionsLayout->addWidget(blendMethodBox, 3, 1, 1, 2);
    inpaintLabel = named(new QLabel(cropOptionsBox), "inpaintLabel");
    completionBox = comboBox(cropOptionsBox, "completionBox");
    completionColorButton = named(new QPushButton(cropOptionsBox), "completionColorButton");
    // An icon of 21 by 15 leaves a margin inside the 34 by 24 button. Only the size is set here,
    // not the icon itself.
    completionColorButton->setIconSize(QSize(21, 15));
    completionColorButton->setFixedSize(34, 24);
    optionsLayout->addWidget(inpaintLabel, 4, 0);
    optionsLayout->addWidget(completionBox, 4, 1);
    optionsLayout->addWidget(completionColorButton, 4, 2);
    aspectRatioLabel = named(new QLabel(cropOptionsBox), "aspectRatioLabel");
    aspectRatioBox = comboBox(cropOptionsBox, "aspectRatioBox");
    optionsLayout->addWidget(aspectRatioLabel, 5, 0);
    optionsLayout->addWidget(aspectRatioBox, 5, 1, 1, 2);
    editSwitchButton = named(new QPushButton(cropOptionsBox), "editSwitchButton");
    editSwitchButton->setIcon(themeIcon("navigate_left"));
    optionsLayout->addWidget(editSwitchButton, 6, 0, 1, 3);
    // Row 7 is empty and takes the surplus height, which keeps rows 0 to 6 together at the top if
    // the box grows. A new row must move this stretch down with it.
    optionsLayout->setRowStretch(7, 1);
    verticalLayout->addWidget(cropOptionsBox);

    fileSaveBox = named(new QGroupBox(renderWidget), "fileSaveBox");
    fileSaveBox->setMinimumHeight(85);
    auto* fileGrid = named(new QGridLayout(fileSaveBox), "fileGrid");
    imgLabel = named(new QLabel(fileSaveBox), "imgLabel");
    imgFileName = named(new QLineEdit(fileSaveBox), "imgFileName");
    // Read-only blocks typing, not setText, so the name shown changes only from code. The same
    // holds for the Flash file name below.
    imgFileName->setReadOnly(true);
    renderSaveImgButton = iconButton(fileSaveBox, "renderSaveImgButton", "save");
    flashLabel = named(new QLabel(fileSaveBox), "flashLabel");
    flashFileName = named(new QLineEdit(fileSaveBox), "flashFileName");
    flashFileName->setReadOnly(true);
    renderSaveFlashButton = iconButton(fileSaveBox, "renderSaveFlashButton", "save");
    fileGrid->addWidget(imgLabel, 0, 0);
    fileGrid->addWidget(imgFileName, 0, 1);
    fileGrid->addWidget(renderSaveImgButton, 0, 2);
    fileGrid->addWidget(flashLabel, 1, 0);
    fileGrid->addWidget(flashFileName, 1, 1);
    fileGrid->addWidget(renderSaveFlashButton, 1, 2);
    verticalLayout->addWidget(fileSaveBox);
    // Takes the height left over in a tall panel, so that the group boxes stay packed at the top.
    verticalLayout->addStretch(1);

    // Has to stay at the end, because it dereferences widgets from all three groups without
    // testing them.
    retranslateUi(renderWidget);
}

// The German source strings and the context "renderWidget" together form the key for the
// translation lookup. Changing either, even by one character, drops the existing translation and
// the source text appears instead.
void Ui_renderWidget::retranslateUi(QWidget* renderWidget)
{
    renderWidget->setWindowTitle(QCoreApplication::translate("renderWidget", "Form"));
    cropBox->setTitle(QCoreApplication::translate("renderWidget", "Ausgabegröße"));
    // A fixed start text. Running this function again overwrites a computed size shown here, and
    // likewise the field of view in cropFovInfo, so the caller has to set such values anew
    // afterwards.
    mpLabel->setText(QCoreApplication::translate("renderWidget", "Größe: 100 Megapixel"));
    widthLabel->setText(QCoreApplication::translate("renderWidget", "Breite"));
    heightLabel->setText(QCoreApplication::translate("renderWidget", "x    Höhe"));
    pixelLabel->setText(QCoreApplication::translate("renderWidget", "Pixel"));
    cropFovInfo->setText(QCoreApplication::translate("renderWidget", "360° x 180 °"));
    equirectangularButton->setText(QCoreApplication::translate("renderWidget", "360°x180°"));
    equirectangularButton->setToolTip(QCoreApplication::translate("renderWidget", "Komplettes 360x180°-Panorama berechnen"));
    resetFOVButton->setToolTip(QCoreApplication::translate("renderWidget", "Automatisches Sichtfeld"));
    sizeInfoLabel->setText(
        QCoreApplication::translate("renderWidget", "Hinweis: Größen über 200 Megapixel können nur direkt als Bild auf Festplatte ausgegeben werden!"));
    cropOptionsBox->setTitle(QCoreApplication::translate("renderWidget", "Weitere Optionen"));
    depthLabel->setText(QCoreApplication::translate("renderWidget", "Farbtiefe:"));
    crop8BitBox->setText(QCoreApplication::translate("renderWidget", "8 Bit"));
    crop16BitBox->setText(QCoreApplication::translate("renderWidget", "16 Bit"));
    interpolationLabel->setText(QCoreApplication::translate("renderWidget", "Interpolation:"));
    interpolationBox->setToolTip(QCoreApplication::translate("renderWidget", "Bikubische Interpolation bietet eine höhere Detailschärfe im Bild"));
    cropProjectionLabel->setText(QCoreApplication::translate("renderWidget", "Projektion:"));
    blendMethodLabel->setText(QCoreApplication::translate("renderWidget", "Überblenden:"));
    blendMethodLabel->setToolTip(
        QCoreApplication::translate("renderWidget", "Das Standardvefahren bietet ein hochwertiges und sehr schnelles Überblenden, das adaptive Verfahren "
           "analysisiert den Bildinhalt und vermeidet Fehler bei bewegten Objekten (Geisterbilder)"));
    blendMethodBox->setToolTip(
        QCoreApplication::translate("renderWidget", "Das Standardverfahren bietet ein hochwertiges und schnelles Überblenden, das adaptive Verfahren "
           "analysiert den Bildinhalt und vermeidet Fehler bei bewegten Objekten (Geisterbilder)"));
    inpaintLabel->setText(QCoreApplication::translate("renderWidget", "Lücken füllen:"));
    aspectRatioLabel->setText(QCoreApplication::translate("renderWidget", "Seitenverhältnis:"));
    editSwitchButton->setText(QCoreApplication::translate("renderWidget", "Zurück zum Bearbeiten..."));
    editSwitchButton->setToolTip(QCoreApplication::translate("renderWidget", "Für manuelle Korrekturen am Panorama in einen Bearbeitungsmodus wechseln"));
    editSwitchButton->setStatusTip(QCoreApplication::translate("renderWidget", "Für manuelle Korrekturen am Panorama in einen Bearbeitungsmodus wechseln"));
    fileSaveBox->setTitle(QCoreApplication::translate("renderWidget", "Ausgabe"));
    imgLabel->setText(QCoreApplication::translate("renderWidget", "Bild:"));
    flashLabel->setText(QCoreApplication::translate("renderWidget", "Flash-Panorama:"));
}
