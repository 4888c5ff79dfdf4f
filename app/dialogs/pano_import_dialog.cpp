/*
 * Edits the geometry of an imported single-row panorama: cropRect holds pan in [0] and [1] and
 * tilt in [2] and [3], all in degrees, beside the horizon position and the projection. Each
 * control slot writes its value into the document, derives the dependent ones from the first
 * image's pixel size and ends in finishChange, which recalculates, refills the form and repaints.
 * setDocument has to run before the dialog is shown, because showEvent does nothing without a
 * document and otherwise sets the starting values. Closing goes on to rendering or to horizon
 * straightening, as the dialog's horizonFlag says.
 */
#include "app/dialogs/pano_import_dialog.h"

#include "app/dialogs/info_rows.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/mainwindow/window_refresh.h"
#include "app/toolbox/toolbox_dialog.h"
#include "common/geometry_types.h"
#include "engine/document/panorama_project.h"
#include "engine/geometry/tmath.h"
#include "engine/singlerow/panorama_single_row.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

using cbl::singlerow::PanoramaSingleRow;

struct ImageSize {
    double width, height;
};

// The first image's pixel size; an imported panorama keeps its source as the working image.
ImageSize firstImageSize(const cbl::PanoramaBase& doc)
{
    // Without a source image the size is 0 by 0, which editable() turns into null, so code behind
    // that check can divide by it.
    const cbl::PanoImage* source = doc.images.empty() ? nullptr : cbl::info::sourceImage(doc.images.front());
    return source ? ImageSize{double(source->width), double(source->height)} : ImageSize{0.0, 0.0};
}

// The imported panorama the dialog may edit: a single-row document flagged as imported with
// at least one image of known size; null otherwise.
PanoramaSingleRow* editable(cbl::PanoramaBase* document)
{
    // A null document also gives null from dynamic_cast, so a slot that fires before setDocument
    // simply returns.
    auto* doc = dynamic_cast<PanoramaSingleRow*>(document);
    if (!doc || !doc->options || !doc->importedPano())
        return nullptr;
    const ImageSize s = firstImageSize(*doc);
    return s.width > 0.0 && s.height > 0.0 ? doc : nullptr;
}

// In panoConfig, horizonFlag carries the projection: true is spherical, false cylindrical. It is
// unrelated to the dialog's member of the same name.
bool spherical(const PanoramaSingleRow& doc)
{
    return doc.options->panoConfig.horizonFlag;
}

// The vertical range of the horizontal field of view, horizon and projection; a document
// without a positive finite field of view keeps its tilts.
void tiltRange(PanoramaSingleRow& doc)
{
    const ImageSize s = firstImageSize(doc);
    const double span = doc.cropRect[1] - doc.cropRect[0];
    const double h = doc.options->panoConfig.horizonPos;
    // Pixels per radian of pan: 3600 pixels across 180° give about 1145.9.
    const double f = s.width / (span * kPi / 180.0);
    // The negated comparison rejects a NaN span as well as zero and negative ones.
    if (!(span > 0.0) || !std::isfinite(f) || !std::isfinite(h))
        return;
    double minTilt, maxTilt;
    if (!spherical(doc)) {
        // On a cylinder the height above the horizon grows with the tangent of the tilt, hence the
        // arctangent. horizonPos is the share of the image below the horizon: 1800 rows, h = 0.5
        // and f = 1145.9 give about -38.1° to 38.1°.
        minTilt = -std::atan(h * s.height / f) * 180.0 / kPi;
        maxTilt = std::atan((1.0 - h) * s.height / f) * 180.0 / kPi;
    } else {
        // On a sphere rows are proportional to the angle, and each end stops at the pole. A
        // 4000x2000 image over 360° has v = 180; with h = 0.6 the lower end would be -108° and is
        // held at -90°, the upper one is 72°.
        const double v = s.height / f * 180.0 / kPi;
        minTilt = v * h > 90.0 ? -90.0 : -(v * h);
        maxTilt = std::min(90.0, (1.0 - h) * v);
    }
    if (std::isfinite(minTilt) && std::isfinite(maxTilt)) {
        doc.cropRect[2] = minTilt;
        doc.cropRect[3] = maxTilt;
    }
}

// A horizontal field of view as the document takes it: positive, finite, at most a full turn.
bool setPanSpan(PanoramaSingleRow& doc, double span)
{
    // A refused span leaves the document untouched, and the false result lets callers skip
    // tiltRange. importedFov is kept equal to the span in cropRect.
    if (!(span > 0.0) || !std::isfinite(span))
        return false;
    span = std::min(span, 360.0);
    doc.cropRect[0] = 0.0;
    doc.cropRect[1] = span;
    doc.importedFov = span;
    return true;
}

void setValue(QDoubleSpinBox* box, double value, QObject* sender)
{
    // The box being edited is passed over, since rewriting it would replace the text during
    // typing.
    if (box != sender)
        box->setValue(value);
}

} // namespace

void PanoImportDialog::setDocument(MDIChildWin* documentWindow, cbl::PanoramaBase* panorama)
{
    // Stores the pointers without taking ownership; the form is filled later, in showEvent.
    window = documentWindow;
    document = panorama;
}

void PanoImportDialog::FormUpdate(QObject* sender)
{
    PanoramaSingleRow* doc = editable(document);
    if (!doc)
        return;
    const cbl::_panoconfig& c = doc->options->panoConfig;
    // Filling the boxes would otherwise fire their valueChanged slots, which write back into the
    // document from a half-filled form. The blockers last until the function returns.
    const QSignalBlocker b1(typeButton1), b2(typeButton2), b3(projectionBox), b4(hfovEdit), b5(vfovEdit),
        b6(minTiltEdit), b7(maxTiltEdit), b8(horizonEdit);
    typeButton1->setChecked(c.full360);
    typeButton2->setChecked(!c.full360);
    hfovEdit->setEnabled(!c.full360);
    projectionBox->setCurrentIndex(c.horizonFlag ? 1 : 0);
    setValue(hfovEdit, doc->cropRect[1] - doc->cropRect[0], sender);
    setValue(vfovEdit, doc->cropRect[3] - doc->cropRect[2], sender);
    setValue(minTiltEdit, doc->cropRect[2], sender);
    setValue(maxTiltEdit, doc->cropRect[3], sender);
    // The box shows the share above the horizon in percent, rounded by adding 0.5 before the cut
    // to int: horizonPos 0.37 gives 63. A value that is not finite must not reach the int
    // conversion.
    if (horizonEdit != sender && std::isfinite(c.horizonPos))
        horizonEdit->setValue(int(100.0 - c.horizonPos * 100.0 + 0.5));
}

void PanoImportDialog::finishChange(QObject* sender)
{
    // Comes before FormUpdate so that the form shows the document as it stands after the
    // calculation.
    if (PanoramaSingleRow* doc = editable(document))
        doc->CalcFOV(cbl::tPanoEditMode(0));
    FormUpdate(sender);
    cbl::refresh::repaintView(window);
}

void PanoImportDialog::on_closeButton_clicked()
{
    close();
}

void PanoImportDialog::on_typeButton1_clicked()
{
    PanoramaSingleRow* doc = editable(document);
    if (!doc)
        return;
    doc->options->panoConfig.full360 = true;
    // The span has to be set before tiltRange, which derives the tilts from it.
    setPanSpan(*doc, 360.0);
    tiltRange(*doc);
    finishChange(nullptr);
}

void PanoImportDialog::on_typeButton2_clicked()
{
    PanoramaSingleRow* doc = editable(document);
    if (!doc)
        return;
    doc->options->panoConfig.full360 = false;
    setPanSpan(*doc, 180.0);
    tiltRange(*doc);
    finishChange(nullptr);
}

void PanoImportDialog::on_projectionBox_currentIndexChanged(int index)
{
    PanoramaSingleRow* doc = editable(document);
    // sender() is null in a direct call, so only a change emitted by the box itself gets through.
    if (!doc || sender() != projectionBox)
        return;
    doc->options->panoConfig.horizonFlag = index == 1;
    tiltRange(*doc);
    finishChange(nullptr);
}

void PanoImportDialog::on_hfovEdit_valueChanged(double value)
{
    PanoramaSingleRow* doc = editable(document);
    if (!doc)
        return;
    if (setPanSpan(*doc, value))
        tiltRange(*doc);
    finishChange(hfovEdit);
}

void PanoImportDialog::on_vfovEdit_valueChanged(double value)
{
    PanoramaSingleRow* doc = editable(document);
    if (!doc)
        return;
    const ImageSize s = firstImageSize(*doc);
    const double h = doc->options->panoConfig.horizonPos;
    const double H = s.height;
    double f;
    if (!spherical(*doc)) {
        // The pixels per radian whose cylindrical tilts span the entered angle.
        const double t = std::tan(value * kPi / 180.0);
        // Positive root of f² - (H/t)f - h(1-h)H² = 0, which follows from the tangent of the sum
        // of both tilts. With H = 1000, h = 0.5 and 90°, H/t is practically 0 and f is 500, giving
        // tilts of ±45°.
        f = (std::sqrt((1.0 - h) * H * 4.0 * H * h + H * H / (t * t)) + H / t) * 0.5;
    } else {
        f = H / value * 180.0 / kPi;
    }
    // An angle of 0 makes f infinite and the span 0, which setPanSpan refuses; the document then
    // keeps its geometry.
    if (f > 0.0 && setPanSpan(*doc, s.width / f * 180.0 / kPi))
        tiltRange(*doc);
    finishChange(vfovEdit);
}

// Works against the direction of tiltRange: both tilts are given, horizon and horizontal span are
// the result.
void PanoImportDialog::tiltChanged(bool minimum, double value)
{
    PanoramaSingleRow* doc = editable(document);
    if (!doc)
        return;
    QDoubleSpinBox* other = minimum ? maxTiltEdit : minTiltEdit;
    doc->cropRect[minimum ? 2 : 3] = value;
    const double pushed = minimum ? value + 1.0 : value - 1.0;
    // A minimum of 10 against a maximum of 5 pushes the maximum to 11. The blocker keeps the other
    // tilt's slot from running in the middle of this change.
    if (minimum ? other->value() < pushed : other->value() > pushed) {
        const QSignalBlocker quiet(other);
        other->setValue(pushed);
        doc->cropRect[minimum ? 3 : 2] = other->value(); // the box's range may have held it back
    }
    cbl::_panoconfig& c = doc->options->panoConfig;
    const ImageSize s = firstImageSize(*doc);
    cbl::_tFOVSection section{doc->cropRect[0], doc->cropRect[1], doc->cropRect[2], doc->cropRect[3]};
    double h = c.horizonPos;
    // section and h go in as the current values and are read back as the solution. The transform
    // type is 2 for cylindrical and 4 for spherical.
    cbl::tMath::hFovAndHorizonFromTilts(section, h, s.width, s.height,
                                        cbl::tTransformType(2 + 2 * (c.horizonFlag ? 1 : 0)));
    // Tilts at the ends of the range have no field of view; the document keeps its own then.
    if (std::isfinite(h) && section.panMax > 0.0 && std::isfinite(section.panMax)) {
        c.horizonPos = h;
        doc->importedHorizon = h;
        // tiltRange is not called afterwards, because the tilts are the input here.
        setPanSpan(*doc, section.panMax);
    }
    finishChange(minimum ? minTiltEdit : maxTiltEdit);
}

void PanoImportDialog::on_minTiltEdit_valueChanged(double value)
{
    tiltChanged(true, value);
}

void PanoImportDialog::on_maxTiltEdit_valueChanged(double value)
{
    tiltChanged(false, value);
}

void PanoImportDialog::on_horizonEdit_valueChanged(int value)
{
    PanoramaSingleRow* doc = editable(document);
    if (!doc)
        return;
    // Inverse of the conversion in FormUpdate: 63 in the box becomes 0.37.
    const double h = (100.0 - value) / 100.0;
    doc->options->panoConfig.horizonPos = h;
    doc->importedHorizon = h;
    tiltRange(*doc);
    finishChange(horizonEdit);
}

void PanoImportDialog::on_modeWidget_currentChanged(int) {}

void PanoImportDialog::on_horizonButton_clicked()
{
    // Must be set before close(), since closeEvent reads it to choose the next step.
    horizonFlag = true;
    close();
}

void PanoImportDialog::showEvent(QShowEvent* event)
{
    if (!document)
        return;
    if (PanoMain)
        PanoMain->DisableAll();
    horizonFlag = false;
    auto* doc = dynamic_cast<PanoramaSingleRow*>(document);
    if (doc && doc->options && !doc->images.empty() && doc->images.front()) {
        const ImageSize size = firstImageSize(*doc);
        const double aspect = size.height > 0.0 ? size.width / size.height : 0.0;
        // A 2:1 image is taken as a full sphere: 6000x3000 starts with 360° and spherical
        // projection, 6000x2000 with 180° and cylindrical. The tolerance lets sizes pass that are
        // a pixel off.
        const bool full = aspect > 1.999 && aspect < 2.001;
        cbl::_panoconfig& c = doc->options->panoConfig;
        c.full360 = full;
        c.horizonFlag = full;
        doc->cropRect[0] = 0.0;
        doc->cropRect[1] = full ? 360.0 : 180.0;
        c.horizonPos = 0.5;
        doc->cropRect[2] = doc->cropRect[3] = 0.0;
        // Raised ahead of the editable() call below, which asks for importedPano().
        doc->imported = true;
        doc->importedFov = doc->cropRect[1] - doc->cropRect[0];
        doc->importedHorizon = c.horizonPos;
        c.full360 = doc->importedFov >= 359.9999;
        if (editable(doc)) {
            tiltRange(*doc);
            doc->CalcFOV(cbl::tPanoEditMode(0));
            FormUpdate(nullptr);
        }
    }
    textLabel->setText(QCoreApplication::translate(
        "PanoImportDialog",
        "Die folgenden Eingaben sind für die korrekte Darstellung als HTML5-Panorama nötig.\nWenn das Panorama nur als "
        "Bild oder für den Druck weiterverarbeitet werden soll, sind diese Daten nicht von Bedeutung."));
    if (window)
        window->update();
    QDialog::showEvent(event);
}

void PanoImportDialog::closeEvent(QCloseEvent* event)
{
    if (PanoMain)
        PanoMain->EnableAll();
    cbl::PanoramaBase* doc = window && window->project ? window->project->document : nullptr;
    if (doc) {
        doc->CalcFOV(cbl::tPanoEditMode(0));
        if (!doc->images.empty() && doc->images.front()) {
            cbl::tImageProjection& p = doc->images.front()->projection;
            // Puts the image centre in the middle of the pan range, at 180° for a full turn.
            p.yaw = (doc->cropRect[1] - doc->cropRect[0]) * 0.5;
            p.pitch = 0.0;
            p.roll = 0.0;
        }
        cbl::refresh::enterMode(window, 0, 0);
        cbl::refresh::updateViews(window);
    }
    if (window) {
        if (PanoMain)
            PanoMain->UpdateControls();
        if (doc) {
            cbl::refresh::repaintView(window);
            if (PanoMain) {
                if (horizonFlag) {
                    PanoMain->on_actionEditMRHorizon_triggered();
                    if (Toolbox)
                        Toolbox->action = taStitchRender;
                } else {
                    PanoMain->on_actionRender_triggered();
                }
            }
        }
    }
    QDialog::closeEvent(event);
}
