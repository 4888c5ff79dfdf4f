/*
 * Builds the focal-length form in code and gives it its German source texts. setupUi creates the
 * widgets from top to bottom below the widget passed in, keeps pointers to them in the public
 * members, calls retranslateUi once they exist and finally chains the tab order. retranslateUi
 * only writes texts, so it can run again after a language change, but it dereferences the members
 * and therefore needs setupUi first. The helpers in the anonymous namespace mostly return the
 * object they made or changed, so that creating, naming and storing fit in one statement.
 */
#include "app/toolbox/ui_focal_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Returns the same pointer with its static type, so a new-expression can be wrapped and still be
// assigned to a typed member. W needs only setObjectName, which is why layouts pass through here
// as well as widgets. The name is read as Latin-1.
template <class W> W* named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Works on a copy of the widget's font and sets it back, so family and size stay as they were and
// only the weight changes.
template <class W> W* bold(W* w)
{
    QFont font = w->font();
    font.setBold(true);
    font.setWeight(75);
    w->setFont(font);
    return w;
}

// Sets the range only; decimals, step and suffix are left to the caller. A new box holds 0, and
// setRange pulls that into the range: with 2 to 100 the box starts at 2.
QDoubleSpinBox* doubleBox(QWidget* parent, const char* name, double from, double to)
{
    auto* b = named(new QDoubleSpinBox(parent), name);
    b->setRange(from, to);
    return b;
}

// Constructing the layout with the box as parent installs it there. A widget can have only one
// layout, so call this once per box and not for a box that already has one.
QGridLayout* grid(QGroupBox* box)
{
    auto* g = new QGridLayout(box);
    g->setContentsMargins(6, 4, 6, 4);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(3);
    return g;
}

// Shows one text in two places: as the tool tip and, when the window has a status bar, there while
// the pointer is over the widget.
void tips(QWidget* w, const QString& text)
{
    w->setToolTip(text);
    w->setStatusTip(text);
}

} // namespace

// Meant to run once for a given widget, which must not be null: a second run would create a second
// set of children and overwrite the members, while Qt refuses to install a second layout. The
// widgets end up as descendants of focalWidget and are deleted with it, after which the member
// pointers dangle.
void Ui_focalWidget::setupUi(QWidget* focalWidget)
{
    focalWidget->setObjectName(QStringLiteral("focalWidget"));
    focalWidget->resize(384, 460);
    focalWidget->setMinimumSize(384, 0);
    focalWidget->setMaximumHeight(1000000);
    verticalLayout = named(new QVBoxLayout(focalWidget), "verticalLayout");
    verticalLayout->setSpacing(6);
    verticalLayout->setContentsMargins(4, 2, 4, 4);

    focalBox = named(new QGroupBox(focalWidget), "focalBox");
    // Minimum and maximum height are both 127, so the group keeps that height while its width may
    // grow.
    focalBox->setMinimumSize(277, 127);
    focalBox->setMaximumHeight(127);
    QGridLayout* focalGrid = grid(focalBox);
    focalLengthMode = named(new QComboBox(focalBox), "focalLengthMode");
    // The entries are added empty just to create the indexes 0 to 2. retranslateUi fills them
    // through setItemText, which does nothing for an index that doesn't exist, so a further mode
    // needs a line in both places. The first entry added becomes the current one, so the form
    // starts at index 0, the automatic mode.
    focalLengthMode->addItem(QString());
    focalLengthMode->addItem(QString());
    focalLengthMode->addItem(QString());
    // The mode spans the four columns that the next row fills one by one with label, focal length,
    // plus-minus sign and tolerance.
    focalGrid->addWidget(focalLengthMode, 0, 0, 1, 4);
    focLabel1 = bold(named(new QLabel(focalBox), "focLabel1"));
    focalGrid->addWidget(focLabel1, 1, 0);
    focalLength = doubleBox(focalBox, "focalLength", 1, 1000);
    focalLength->setDecimals(2);
    // Has to come after the range is set, because a spin box clamps each value to its current
    // limits. Without this line the box would start at its minimum of 1.
    focalLength->setValue(35);
    focalLength->setSuffix(QStringLiteral("mm"));
    focalGrid->addWidget(focalLength, 1, 1);
    estLabel1 = named(new QLabel(focalBox), "estLabel1");
    focalGrid->addWidget(estLabel1, 1, 2, Qt::AlignRight);
    estEdit = named(new QSpinBox(focalBox), "estEdit");
    // A percentage around the focal length, from 0 to 100, that starts at 0.
    estEdit->setRange(0, 100);
    estEdit->setSuffix(QStringLiteral("%"));
    estEdit->setPrefix(QString());
    focalGrid->addWidget(estEdit, 1, 3);
    exifButton = bold(named(new QPushButton(focalBox), "exifButton"));
    // Being checkable makes the button a switch that stays pressed; it starts switched off.
    exifButton->setCheckable(true);
    exifButton->setChecked(false);
    focalGrid->addWidget(exifButton, 2, 0, 1, 2);
    hfovLabel1 = named(new QLabel(focalBox), "hfovLabel1");
    focalGrid->addWidget(hfovLabel1, 2, 2, 1, 2);
    verticalLayout->addWidget(focalBox);

    filmBox = named(new QGroupBox(focalWidget), "filmBox");
    // Only a minimum height here, no maximum as for focalBox, so the group can grow when the
    // wrapped text of camLabel2 needs more lines.
    filmBox->setMinimumSize(277, 181);
    // One row layout per line: the lines' controls differ too much in width to share columns.
    auto* filmRows = new QVBoxLayout(filmBox);
    filmRows->setContentsMargins(6, 4, 6, 4);
    filmRows->setSpacing(3);
    // Each call appends an empty row at the bottom of filmRows, so the order of the calls is the
    // order on screen. Widgets added straight to filmRows between two calls take their place in
    // the same sequence. The row is created without a parent; addLayout hands it to filmRows.
    auto line = [&] {
        auto* row = new QHBoxLayout();
        row->setSpacing(6);
        filmRows->addLayout(row);
        return row;
    };
    QHBoxLayout* cameraRow = line();
    camLabel = bold(named(new QLabel(filmBox), "camLabel"));
    cameraRow->addWidget(camLabel);
    camTypeBox = named(new QComboBox(filmBox), "camTypeBox");
    // The stretch factor of 1 gives the spare width to the combo box, and the label and button
    // keep their natural size. The box gets no entries in setupUi; the same holds for lensCombo
    // and detectionBox.
    cameraRow->addWidget(camTypeBox, 1);
    defineButton = named(new QPushButton(filmBox), "defineButton");
    cameraRow->addWidget(defineButton);
    QHBoxLayout* filmRow = line();
    filmSizeLabel = named(new QLabel(filmBox), "filmSizeLabel");
    filmRow->addWidget(filmSizeLabel);
    filmWidth = doubleBox(filmBox, "filmWidth", 2, 100);
    filmWidth->setSuffix(QStringLiteral("mm"));
    filmRow->addWidget(filmWidth);
    filmWidthLabel = named(new QLabel(filmBox), "filmWidthLabel");
    filmRow->addWidget(filmWidthLabel);
    filmHeight = doubleBox(filmBox, "filmHeight", 2, 100);
    filmHeight->setSuffix(QStringLiteral("mm"));
    filmRow->addWidget(filmHeight);
    // The trailing stretch takes the spare width and keeps the size fields together on the left.
    filmRow->addStretch(1);
    camLabel1 = named(new QLabel(filmBox), "camLabel1");
    camLabel1->setTextFormat(Qt::PlainText); // camera names come from the files
    filmRows->addWidget(camLabel1);
    camLabel2 = named(new QLabel(filmBox), "camLabel2");
    camLabel2->setTextFormat(Qt::PlainText);
    // Wrapping lets a long text use further lines instead of forcing the panel wider.
    camLabel2->setWordWrap(true);
    filmRows->addWidget(camLabel2);
    QHBoxLayout* lensRow = line();
    lensLabel = bold(named(new QLabel(filmBox), "lensLabel"));
    lensRow->addWidget(lensLabel);
    lensCombo = named(new QComboBox(filmBox), "lensCombo");
    lensRow->addWidget(lensCombo, 1);
    QHBoxLayout* cropRow = line();
    // A stretch placed before the button pushes it to the right edge.
    cropRow->addStretch(1);
    cropImgButton = named(new QPushButton(filmBox), "cropImgButton");
    // The desktop theme's icon wins; the built-in picture is used only if the theme has none of
    // that name.
    cropImgButton->setIcon(
        QIcon::fromTheme(QStringLiteral("c_crop"), QIcon(QStringLiteral(":/icons/icons/VexoIcons/png/c_crop.png"))));
    cropImgButton->setIconSize(QSize(16, 16));
    cropRow->addWidget(cropImgButton);
    vignettingBox = named(new QCheckBox(filmBox), "vignettingBox");
    filmRows->addWidget(vignettingBox);
    QHBoxLayout* converterRow = line();
    converterBox = named(new QCheckBox(filmBox), "converterBox");
    converterRow->addWidget(converterBox);
    converterLabel1 = named(new QLabel(filmBox), "converterLabel1");
    converterLabel1->setWordWrap(true);
    converterRow->addWidget(converterLabel1, 1);
    converterEdit = doubleBox(filmBox, "converterEdit", 0.1, 5);
    // The default step of 1 would be too coarse for a range of 0.1 to 5: from the starting value
    // 0.1, one click now leads to 0.2 rather than 1.1.
    converterEdit->setSingleStep(0.1);
    converterRow->addWidget(converterEdit);
    converterLabel2 = named(new QLabel(filmBox), "converterLabel2");
    converterRow->addWidget(converterLabel2);
    verticalLayout->addWidget(filmBox);

    // A container for the two groups that stand side by side, so that both can be shown, hidden or
    // limited in height through one pointer.
    projHorWidget = named(new QWidget(focalWidget), "projHorWidget");
    projHorWidget->setMinimumSize(277, 81);
    projHorWidget->setMaximumHeight(81);
    auto* projHorLayout = named(new QHBoxLayout(projHorWidget), "projHorLayout");
    projHorLayout->setSpacing(4);
    // The container draws no frame, so zero margins keep its groups flush with the other groups of
    // the form.
    projHorLayout->setContentsMargins(0, 0, 0, 0);
    projectionBox = named(new QGroupBox(projHorWidget), "projectionBox");
    // The width is fixed at 187 by equal limits, so any extra width of the row goes to horBox.
    projectionBox->setMinimumSize(187, 43);
    projectionBox->setMaximumWidth(187);
    QGridLayout* projGrid = grid(projectionBox);
    projComboBox = named(new QComboBox(projectionBox), "projComboBox");
    // Two placeholders, named in retranslateUi: index 0 is cylindrical, index 1 spherical.
    projComboBox->addItem(QString());
    projComboBox->addItem(QString());
    projGrid->addWidget(projComboBox, 0, 0);
    projHorLayout->addWidget(projectionBox);
    horBox = named(new QGroupBox(projHorWidget), "horBox");
    horBox->setMinimumSize(121, 43);
    QGridLayout* horGrid = grid(horBox);
    horizonEdit = named(new QSpinBox(horBox), "horizonEdit");
    // Percent of the image height, as the label beside it says; the box starts at 0.
    horizonEdit->setRange(0, 100);
    horGrid->addWidget(horizonEdit, 0, 0);
    label10 = named(new QLabel(horBox), "label10");
    horGrid->addWidget(label10, 0, 1);
    projHorLayout->addWidget(horBox);
    verticalLayout->addWidget(projHorWidget);

    advancedBox = named(new QGroupBox(focalWidget), "advancedBox");
    // Equal limits of 24 leave room for little more than the title, so the group starts folded.
    // The maximum height has to be raised before the controls inside can be seen.
    advancedBox->setMinimumSize(376, 24);
    advancedBox->setMaximumHeight(24);
    // A checkable group box starts out checked, and Qt disables its children whenever it is
    // unchecked.
    advancedBox->setCheckable(true);
    QFont underlined = advancedBox->font();
    underlined.setUnderline(true);
    advancedBox->setFont(underlined);
    QGridLayout* advancedGrid = grid(advancedBox);
    // Replaces the margins grid() has just set; only the top one differs, 8 instead of 4.
    advancedGrid->setContentsMargins(6, 8, 6, 4);
    detectionLabel = named(new QLabel(advancedBox), "detectionLabel");
    advancedGrid->addWidget(detectionLabel, 0, 0);
    detectionBox = named(new QComboBox(advancedBox), "detectionBox");
    // Lets the width follow the entries whenever they change, which matters because the box is
    // still empty here.
    detectionBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    advancedGrid->addWidget(detectionBox, 0, 1);
    badCPRemovalBox = named(new QCheckBox(advancedBox), "badCPRemovalBox");
    advancedGrid->addWidget(badCPRemovalBox, 1, 0, 1, 2);
    metaDataAlignBox = named(new QCheckBox(advancedBox), "metaDataAlignBox");
    advancedGrid->addWidget(metaDataAlignBox, 2, 0, 1, 2);
    gridAlignButton = named(new QPushButton(advancedBox), "gridAlignButton");
    gridAlignButton->setCheckable(false);
    // Left alignment keeps the button at its natural width; without it the button would stretch
    // across both columns.
    advancedGrid->addWidget(gridAlignButton, 3, 0, 1, 2, Qt::AlignLeft);
    // The group's children keep the normal font; only its title is underlined.
    for (QWidget* child : {static_cast<QWidget*>(detectionLabel), static_cast<QWidget*>(detectionBox),
                           static_cast<QWidget*>(badCPRemovalBox), static_cast<QWidget*>(metaDataAlignBox),
                           static_cast<QWidget*>(gridAlignButton)}) {
        // A child's font() already includes the underline inherited from the group. Writing false
        // back makes the setting the child's own, so it no longer follows the group. The loop
        // reaches only widgets that already exist and are listed, so a control added to this group
        // has to be added to the list too.
        QFont plain = child->font();
        plain.setUnderline(false);
        child->setFont(plain);
    }
    verticalLayout->addWidget(advancedBox);
    // Takes up the height left over. Several groups have a maximum height, and without the stretch
    // the surplus would be spread between them.
    verticalLayout->addStretch(1);

    // Must follow the creation of the widgets and combo entries, since the texts are written
    // through the members and by entry index.
    retranslateUi(focalWidget);

    // Each call places its second widget directly after its first. The pairs form one chain, each
    // starting where the one before ended, so a new control has to be inserted by splitting a
    // pair, not by adding a call at the end.
    QWidget::setTabOrder(focalLengthMode, focalLength);
    QWidget::setTabOrder(focalLength, estEdit);
    QWidget::setTabOrder(estEdit, exifButton);
    QWidget::setTabOrder(exifButton, camTypeBox);
    QWidget::setTabOrder(camTypeBox, defineButton);
    QWidget::setTabOrder(defineButton, filmWidth);
    QWidget::setTabOrder(filmWidth, filmHeight);
    QWidget::setTabOrder(filmHeight, lensCombo);
    QWidget::setTabOrder(lensCombo, vignettingBox);
    QWidget::setTabOrder(vignettingBox, converterBox);
    // Here the keyboard order leaves the visual one: the crop button stands above the converter
    // row but is reached between its check box and its factor.
    QWidget::setTabOrder(converterBox, cropImgButton);
    QWidget::setTabOrder(cropImgButton, converterEdit);
    QWidget::setTabOrder(converterEdit, projComboBox);
    QWidget::setTabOrder(projComboBox, horizonEdit);
    QWidget::setTabOrder(horizonEdit, advancedBox);
    QWidget::setTabOrder(advancedBox, detectionBox);
    QWidget::setTabOrder(detectionBox, badCPRemovalBox);
    QWidget::setTabOrder(badCPRemovalBox, gridAlignButton);
}

// Besides the fixed texts this resets hfovLabel1, camLabel1 and camLabel2 to placeholders. Values
// shown there at run time are lost with each call and must be written again afterwards. Selections
// and numbers in the other controls stay as they are.
void Ui_focalWidget::retranslateUi(QWidget* focalWidget)
{
    focalWidget->setWindowTitle(QCoreApplication::translate("focalWidget", "Form"));
    // The context and the German text together are the key for finding a translation. Changing
    // either one loses the existing translation, and the German text itself is then shown.
    focalBox->setTitle(QCoreApplication::translate("focalWidget", "Brennweite (35mm-Kleinbild-Äquivalent)"));
    focLabel1->setText(QCoreApplication::translate("focalWidget", "Brennweite:"));
    // translate() reads its source text as UTF-8, so this file must stay saved in that encoding
    // for this sign and the umlauts to come out right.
    estLabel1->setText(QCoreApplication::translate("focalWidget", "±"));
    tips(estEdit, QCoreApplication::translate("focalWidget", "Suchbereich um geschätzte Brennweite"));
    exifButton->setText(QCoreApplication::translate("focalWidget", "Exif-Brennweite verwenden"));
    tips(exifButton, QCoreApplication::translate("focalWidget", "Es wird die Brennweite aus den EXIF-Daten der Kamera verwendet."));
    // The indexes match the order of the addItem calls in setupUi. Renaming an entry does not
    // change which one is selected.
    focalLengthMode->setItemText(0, QCoreApplication::translate("focalWidget", "Brennweite unbekannt (Automatik)"));
    focalLengthMode->setItemText(1, QCoreApplication::translate("focalWidget", "Brennweite geschätzt"));
    focalLengthMode->setItemText(2, QCoreApplication::translate("focalWidget", "Genaue Brennweite bekannt"));
    hfovLabel1->setText(QCoreApplication::translate("focalWidget", "( HFOV: - )"));
    tips(hfovLabel1, QCoreApplication::translate("focalWidget", "Horizontales Sichtfeld (Field-of-View)"));
    filmBox->setTitle(QCoreApplication::translate("focalWidget", "Kamera und Objektiv"));
    camLabel->setText(QCoreApplication::translate("focalWidget", "Kamera:"));
    tips(camTypeBox, QCoreApplication::translate("focalWidget", "Kameratyp bzw. das Filmformat einstellen"));
    filmSizeLabel->setText(QCoreApplication::translate("focalWidget", "Filmgröße:"));
    tips(filmWidth, QCoreApplication::translate("focalWidget", "Breite des Films"));
    filmWidthLabel->setText(QCoreApplication::translate("focalWidget", "x"));
    tips(filmHeight, QCoreApplication::translate("focalWidget", "Höhe des Films"));
    defineButton->setText(QCoreApplication::translate("focalWidget", "Neue Kamera..."));
    tips(defineButton, QCoreApplication::translate("focalWidget", "Daten dieser Kamera in Datenbank eintragen. So kann zur Berechnung die "
                          "EXIF-Brennweite verwendet werden."));
    // A bare dash stands for "nothing known yet" and needs no translation.
    camLabel1->setText(QStringLiteral("-"));
    camLabel2->setText(QStringLiteral("-"));
    converterBox->setText(QCoreApplication::translate("focalWidget", "Objektivvorsatz:"));
    tips(converterBox, QCoreApplication::translate("focalWidget", "Faktor einer Zusatzlinse manuell eingeben. Markieren falls dies nicht in "
                          "EXIF-Brennweite berücksichtigt wird."));
    converterLabel1->setText(QCoreApplication::translate("focalWidget", "Weitwinkel- oder Tele-Konverter"));
    tips(converterEdit, QCoreApplication::translate("focalWidget", "Brennweitenfaktor der Zusatzlinse"));
    converterLabel2->setText(QCoreApplication::translate("focalWidget", "X"));
    cropImgButton->setText(QCoreApplication::translate("focalWidget", "Kreisförmig zuschneiden..."));
    tips(cropImgButton, QCoreApplication::translate("focalWidget", "Kreisförmige Fischaugenbilder beschneiden"));
    lensLabel->setText(QCoreApplication::translate("focalWidget", "Objektiv:"));
    vignettingBox->setText(QCoreApplication::translate("focalWidget", "Vignettierungskorrektur"));
    tips(vignettingBox, QCoreApplication::translate("focalWidget", "Korrigiert einen Helligkeitsabfall zum Rand der Bilder hin, den manche Objektive "
                           "deutlich sichtbar aufweisen"));
    projectionBox->setTitle(QCoreApplication::translate("focalWidget", "Projektion"));
    tips(projectionBox, QCoreApplication::translate("focalWidget", "Schema der Projektion beim Erstellen und Betrachten"));
    projComboBox->setItemText(0, QCoreApplication::translate("focalWidget", "Zylindrisch"));
    projComboBox->setItemText(1, QCoreApplication::translate("focalWidget", "Sphärisch"));
    tips(projComboBox, QCoreApplication::translate("focalWidget", "Panorama wird auf eine Zylinderform projiziert."));
    horBox->setTitle(QCoreApplication::translate("focalWidget", "Lage des Horizonts"));
    tips(horBox, QCoreApplication::translate("focalWidget", "Der Horizont ist die Linie an der sich bei flacher Ebene Himmel und Erde treffen. Die "
                    "Lage abschätzen, falls er durch Erhebungen verdeckt ist."));
    label10->setText(QCoreApplication::translate("focalWidget", "% Bildhöhe"));
    advancedBox->setTitle(QCoreApplication::translate("focalWidget", "Erweiterte Einstellungen"));
    detectionLabel->setText(QCoreApplication::translate("focalWidget", "Qualität der Bilderkennung:"));
    tips(detectionBox, QCoreApplication::translate("focalWidget", "Qualität und Aufwand bei der automatischen Bildausrichtung für mehrreihige Panoramen."));
    badCPRemovalBox->setText(QCoreApplication::translate("focalWidget", "Kontrollpunkte automatisch optimieren"));
    tips(badCPRemovalBox, QCoreApplication::translate("focalWidget", "Schlechte Kontrollpunkte automatisch entfernen und Ausrichtung optimieren"));
    gridAlignButton->setText(QCoreApplication::translate("focalWidget", "An Gitter ausrichten..."));
    // Set separately instead of through tips(), because the status bar gets a different,
    // single-sentence text.
    gridAlignButton->setToolTip(QCoreApplication::translate("focalWidget", "Einzelbilder in einer Gitter-Anordnung vorsortieren. Hilfreich insbesondere "
                                   "bei Gigapixel-Panoramen."));
    gridAlignButton->setStatusTip(QCoreApplication::translate("focalWidget", "Einzelbilder vor dem Ausrichten in einer Gitter-Anordnung vorsortieren."));
    metaDataAlignBox->setText(QCoreApplication::translate("focalWidget", "Nicht zugeordnete Bilder anhand Metadaten platzieren"));
}
