/*
 * Keeps a dial and a spin box on one angle and hands that angle, the check box states and the
 * image to the preview worker through RotPrevVals, under RotPrevValsLock. A change in either
 * control stores the angle, sets the other control without running its slot and asks for a new
 * rendering. In return the worker posts events that enable or disable the crop box. Each showing
 * fetches the source afresh and starts again at zero degrees; hiding stops the preview.
 */
#include "app/dialogs/rotate_dialog.h"

#include "app/dialogs/rotate_preview.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/hidpi_tools.h"
#include "app/shell/mainwindow/window_refresh.h"
#include "common/widgets/callback_preview.h"
#include "engine/document/global_config.h"
#include "engine/document/panorama_project.h"
#include "engine/singlerow/panorama_editor_helper.h"

#include <QShowEvent>

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

RotateSource activeDocumentSource()
{
    // Without a window, project or document both pointers stay null. A document without a valid
    // current image still supplies its colour management.
    RotateSource found;
    MDIChildWin* window = cbl::refresh::activeWindow();
    if (!window || !window->project || !window->project->document)
        return found;
    cbl::PanoramaBase* document = window->project->document;
    found.colorManagement = document->colorManagement;
    const int index = window->project->editor ? window->project->editor->current : -1;
    if (index >= 0 && index < int(document->images.size()) && document->images[index])
        found.image = document->images[index]->workImage;
    return found;
}

uint32_t paletteColour(const QWidget* widget, QPalette::ColorRole role)
{
    return widget->palette().color(QPalette::Current, role).rgba();
}

} // namespace

RotateSource (*RotateDialog::findSource)() = activeDocumentSource;

RotateDialog::RotateDialog(QWidget* parent) : QDialog(parent)
{
    rotDlg = this;
    setupUi(this);
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    previewWidget = new CallbackPreview(groupBox);
    previewWidget->setObjectName(QStringLiteral("previewWidget"));
    previewWidget->setGeometry(10, 10, 400, 360);
    previewWidget->lineCallback = RotateCallback;
    RotateImgPreview = previewWidget;
    setSpinBox(0.0);
    setDial(0);
    // The slots of the check boxes call Render, so previewWidget has to exist before the boxes are
    // set.
    cropBox->setChecked(cbl::globalConfig.rotCrop);
    rasterBox->setChecked(cbl::globalConfig.rotShowRaster);
    dpiScale(this, false);
}

RotateDialog::~RotateDialog()
{
    // The worker must not outlive the values it reads.
    previewWidget->Stop();
    {
        // The shared pointers are cleared only while they still point to this dialog's widgets;
        // another dialog may have put its own there.
        std::lock_guard<std::mutex> lock(RotPrevValsLock);
        if (RotPrevVals.cropBoxWidget == cropBox)
            RotPrevVals.cropBoxWidget = nullptr;
    }
    if (rotDlg == this)
        rotDlg = nullptr;
    if (RotateImgPreview == previewWidget)
        RotateImgPreview = nullptr;
}

void RotateDialog::setDial(int position)
{
    // A null slot drops each connection from this signal to the dialog, including one made by
    // name. The connect below then leaves exactly one, so the slot runs once per change.
    disconnect(degControl, &QDial::valueChanged, this, nullptr);
    degControl->setValue(position);
    connect(degControl, &QDial::valueChanged, this, &RotateDialog::on_degControl_valueChanged);
}

void RotateDialog::setSpinBox(double value)
{
    disconnect(degEdit, qOverload<double>(&QDoubleSpinBox::valueChanged), this, nullptr);
    degEdit->setValue(value);
    connect(degEdit, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &RotateDialog::on_degEdit_valueChanged);
}

void RotateDialog::setAngle(double newDegrees)
{
    // The controls work in degrees and the worker in radians: 90 becomes about 1.5708.
    degrees = newDegrees;
    std::lock_guard<std::mutex> lock(RotPrevValsLock);
    RotPrevVals.angle = degrees / 180 * kPi;
}

void RotateDialog::on_rasterBox_stateChanged(int)
{
    {
        // The inner block releases the lock before Render, as the worker needs it at row 0.
        std::lock_guard<std::mutex> lock(RotPrevValsLock);
        RotPrevVals.showRaster = rasterBox->isChecked();
    }
    previewWidget->Render();
}

void RotateDialog::on_cropBox_stateChanged(int)
{
    {
        std::lock_guard<std::mutex> lock(RotPrevValsLock);
        RotPrevVals.showCrop = cropBox->isChecked();
    }
    previewWidget->Render();
}

void RotateDialog::on_buttonBox_accepted()
{
    // The check mark is kept even while cropping is not possible.
    cbl::globalConfig.rotCrop = cropBox->isChecked();
    // Both settings are written on OK only; cancelling leaves the remembered ones alone.
    cbl::globalConfig.rotShowRaster = rasterBox->isChecked();
    accept();
}

void RotateDialog::on_degEdit_valueChanged(double value)
{
    setAngle(value);
    // The dial counts hundredths of a degree, so 12.5 sets it to 1250. It is set silently,
    // otherwise its slot would write the truncated value back into the spin box.
    setDial(static_cast<int>(std::trunc(degrees * 100)));
    previewWidget->Render();
}

void RotateDialog::on_degControl_valueChanged(int value)
{
    setAngle(value / 100.0);
    setSpinBox(degrees);
    previewWidget->Render();
}

void RotateDialog::customEvent(QEvent* event)
{
    // The worker posts these events and Qt delivers them on the GUI thread, where the widget may
    // be changed.
    const bool possible = event->type() == kRotateCropPossibleEvent;
    if (!possible && event->type() != kRotateCropImpossibleEvent) {
        QDialog::customEvent(event);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(RotPrevValsLock);
        RotPrevVals.cropEnabled = possible;
    }
    // Disabling leaves the check mark as it is, so the choice is still there when cropping becomes
    // possible again.
    cropBox->setEnabled(possible);
}

void RotateDialog::showEvent(QShowEvent* event)
{
    const RotateSource source = findSource ? findSource() : RotateSource();
    degrees = 0.0;
    {
        // Angle, source and colours change under one lock, so a pass cannot combine the new image
        // with the old angle.
        std::lock_guard<std::mutex> lock(RotPrevValsLock);
        RotPrevVals.angle = 0.0;
        RotPrevVals.source = source.image;
        RotPrevVals.displayTransform = source.colorManagement;
        // Palette colours are copied here on the GUI thread; the worker draws with the copies and
        // needs no widget.
        RotPrevVals.windowColor = paletteColour(this, QPalette::Window);
        RotPrevVals.shadowColor = paletteColour(this, QPalette::Shadow);
        RotPrevVals.lightColor = paletteColour(this, QPalette::Light);
        RotPrevVals.showCrop = cropBox->isChecked();
        RotPrevVals.cropBoxWidget = cropBox;
        RotPrevVals.cropEnabled = cropBox->isEnabled();
        RotPrevVals.showRaster = rasterBox->isChecked();
    }
    // Starting comes after the values are filled in, so the first pass already sees the new
    // source.
    if (!previewWidget->started)
        previewWidget->Start();
    setSpinBox(0.0);
    setDial(0);
    QDialog::showEvent(event);
}

void RotateDialog::hideEvent(QHideEvent* event)
{
    previewWidget->Stop();
    QDialog::hideEvent(event);
}
