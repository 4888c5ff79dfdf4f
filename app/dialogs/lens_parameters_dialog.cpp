#include "app/dialogs/lens_parameters_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QDoubleSpinBox* spin(QWidget* parent, double low, double high, int decimals)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setRange(low, high);
    box->setDecimals(decimals);
    box->setSingleStep(decimals == 3 ? 0.01 : 0.001);
    return box;
}

// A flat, checkable section whose contents fold away when it is unchecked.
QGroupBox* section(QWidget* parent, const QString& title)
{
    auto* box = new QGroupBox(title, parent);
    box->setFlat(true);
    box->setCheckable(true);
    new QFormLayout(box);
    return box;
}

void addRow(QGroupBox* box, const QString& label, QWidget* field)
{
    static_cast<QFormLayout*>(box->layout())->addRow(label, field);
}

void fold(QGroupBox* box, bool open)
{
    for (QWidget* child : box->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->setVisible(open);
}

} // namespace

LensParametersDialog::LensParametersDialog(QWidget* parent, cbl::PanoramaBase* doc) : QDialog(parent), document(doc)
{
    setObjectName(QStringLiteral("LensParametersDialog"));
    setWindowTitle(tr("Objektiv-Parameter und Vignettierung"));
    setMinimumWidth(369);
    auto* layout = new QVBoxLayout(this);
    Desc = new QLabel(this);
    Desc->setWordWrap(true);
    layout->addWidget(Desc);
    mainWidget = new QWidget(this);
    auto* main = new QVBoxLayout(mainWidget);
    layout->addWidget(mainWidget);

    focalLengthBox = new QGroupBox(tr("Brennweite und Verzeichnung"), mainWidget);
    auto* focal = new QFormLayout(focalLengthBox);
    distortionCheck = new QCheckBox(tr("Automatisch ermitteln"), focalLengthBox);
    distortionCheck->setChecked(true);
    focal->addRow(distortionCheck);
    focalLength = spin(focalLengthBox, 1.0, 1000.0, 3);
    focalLength->setSuffix(QStringLiteral("mm"));
    focal->addRow(tr("Brennweite:"), focalLength);
    lensCombo = new QComboBox(focalLengthBox);
    lensCombo->addItems({tr("Regulär (rectilinear)"), tr("Vollbild-Fischauge"), tr("Rundbild-Fischauge")});
    focal->addRow(tr("Objektiv-Typ:"), lensCombo);
    distortionBox = section(focalLengthBox, tr("Verzeichnung bearbeiten"));
    aEdit = spin(distortionBox, -0.8, 0.8, 5);
    bEdit = spin(distortionBox, -0.8, 0.8, 5);
    cEdit = spin(distortionBox, -0.8, 0.8, 5);
    dEdit = spin(distortionBox, -0.8, 0.8, 5);
    xShiftEdit = spin(distortionBox, -0.05, 0.05, 5);
    yShiftEdit = spin(distortionBox, -0.05, 0.05, 5);
    addRow(distortionBox, QStringLiteral("a:"), aEdit);
    addRow(distortionBox, QStringLiteral("b:"), bEdit);
    addRow(distortionBox, QStringLiteral("c:"), cEdit);
    addRow(distortionBox, QStringLiteral("d:"), dEdit);
    addRow(distortionBox, tr("x-Shift:"), xShiftEdit);
    addRow(distortionBox, tr("y-Shift:"), yShiftEdit);
    focal->addRow(distortionBox);
    main->addWidget(focalLengthBox);

    vignettingBox = new QGroupBox(tr("Vignettierung"), mainWidget);
    auto* vignetting = new QVBoxLayout(vignettingBox);
    vignettingCheck = new QCheckBox(tr("Automatisch ermitteln"), vignettingBox);
    vignettingCheck->setChecked(true);
    vignetting->addWidget(vignettingCheck);
    vignettingParametersBox = section(vignettingBox, tr("Vignettierung bearbeiten"));
    v1Edit = spin(vignettingParametersBox, -2.0, 2.0, 5);
    v2Edit = spin(vignettingParametersBox, -2.0, 2.0, 5);
    v3Edit = spin(vignettingParametersBox, -2.0, 2.0, 5);
    addRow(vignettingParametersBox, QStringLiteral("v1:"), v1Edit);
    addRow(vignettingParametersBox, QStringLiteral("v2:"), v2Edit);
    addRow(vignettingParametersBox, QStringLiteral("v3:"), v3Edit);
    vignetting->addWidget(vignettingParametersBox);
    main->addWidget(vignettingBox);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, mainWidget);
    buttons->setCenterButtons(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    main->addWidget(buttons);
    updateValueControls();
}

void LensParametersDialog::updateValueControls()
{
    const bool was = updating;
    updating = true;
    focalLength->setValue(lens.focalLength);
    lensCombo->setCurrentIndex(lens.lensType);
    aEdit->setValue(lens.a);
    bEdit->setValue(lens.b);
    cEdit->setValue(lens.c);
    dEdit->setValue(lens.d);
    xShiftEdit->setValue(lens.xShift);
    yShiftEdit->setValue(lens.yShift);
    v1Edit->setValue(lens.v1);
    v2Edit->setValue(lens.v2);
    v3Edit->setValue(lens.v3);
    updating = was;
}

int LensParametersDialog::run() { return runHook ? runHook(*this) : exec(); }

void LensParametersDialog::distortionBox_toggled(bool on) { fold(distortionBox, on); }

void LensParametersDialog::vignettingParametersBox_toggled(bool on) { fold(vignettingParametersBox, on); }
