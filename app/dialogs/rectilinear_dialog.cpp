/*
 * Cuts a flat or little-planet view out of a panorama and keeps its settings, the transform and
 * the controls in step. setPano() builds the preview transform from the remembered view or from
 * defaults. User input ends up in projectionSettings, delayed by a timer for typed values, and
 * constrainAndPreview() then limits the view, writes the limited values back to the controls and
 * renders. The locked flag marks values set by the program, which the edit handlers must not take
 * for user input. Hiding the dialog stores the view in the document and the check boxes and
 * interpolation in the global settings.
 */
#include "app/dialogs/rectilinear_dialog.h"

#include "app/shell/docwindow/paint_canvas.h"
#include "app/shell/docwindow/scroll_canvas_widget.h"
#include "app/shell/hidpi_tools.h"
#include "common/placeholders.h"
#include "engine/document/global_config.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_options.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/render/panorama_transform.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <cmath>

using cbl::PanoramaTransform;
using cbl::ProjectionSettings;

namespace {

// The position in this table is the index in the interpolation box, so entries may not be
// reordered without regard to entry 1, the fallback of modeOfIndex() and indexOfMode().
struct InterpolationEntry {
    const char* text;
    cbl::tInterpolationMode mode;
};
constexpr InterpolationEntry kInterpolations[] = {
    {QT_TRANSLATE_NOOP("QObject", "Bilinear"), cbl::modeBilinear},
    {QT_TRANSLATE_NOOP("QObject", "Bikubisch (normal)"), cbl::modeBicubicNormal},
    {QT_TRANSLATE_NOOP("QObject", "Bikubisch (schärfer)"), cbl::modeBicubicSharper},
    {QT_TRANSLATE_NOOP("QObject", "Bikubisch (weicher)"), cbl::modeBicubicSofter},
    {QT_TRANSLATE_NOOP("QObject", "Lanczos3 (Sinc36)"), cbl::modeSinc36},
    {QT_TRANSLATE_NOOP("QObject", "Lanczos4 (Sinc64)"), cbl::modeSinc64},
    {QT_TRANSLATE_NOOP("QObject", "Lanczos8 (Sinc256)"), cbl::modeSinc256},
    {QT_TRANSLATE_NOOP("QObject", "Keine (NN)"), cbl::modeNearest},
};

// The third number has to equal the entry's position: the menu action carries it, and
// sizeAction1Clicked() uses it as an index into the list.
constexpr RectilinearDialog::defaultRenderSize kPresets[] = {
    {2400, 1500, 0}, {4000, 2400, 1}, {1600, 900, 2},   {3200, 1800, 3},  {2400, 2400, 4},  {1024, 768, 5},
    {1280, 720, 6},  {1600, 1200, 7}, {1920, 1080, 8},  {2560, 1600, 9},  {3840, 2160, 10}, {7680, 4320, 11},
};

QString objectText(const char* text) { return QCoreApplication::translate("QObject", text); }

// A text of the QObject context with its placeholders filled.
template <class... Values>
QString objectFilled(const char* text, const Values&... values)
{
    return cbl::fillPlaceholders(objectText(text), QString::fromUtf8(text), values...);
}

bool isLittlePlanet(const PanoramaTransform& t) { return t.viewKind == cbl::transLittlePlanet; }

// The quality word from the panorama pixels one output pixel spans at the centre and corner.
const char* qualityWord(double centre, double corner)
{
    if (centre >= 1.0 && corner >= 1.0)
        return QT_TRANSLATE_NOOP("QObject", "Sehr gut");
    if (centre >= 1.0)
        return QT_TRANSLATE_NOOP("QObject", "Gut");
    // From here on the centre is already below 1, so the view is enlarged even there; a corner of
    // 0.7 is still sufficient, one of 0.5 is not.
    if (corner > 0.6)
        return QT_TRANSLATE_NOOP("QObject", "Ausreichend (leicht interpoliert)");
    return QT_TRANSLATE_NOOP("QObject", "Schlecht (stark interpoliert bzw. vergrößert)");
}

} // namespace

// Takes degrees, with a positive vertical angle stored as a negative camera pitch. t.width must be
// set beforehand, since the pixel scale depends on it: with 90° and 1000 panorama pixels per
// radian, a width of 2000 gives tan(45°) * 1000 / 1000 = 1. The minimum of 1 for the half width
// avoids a division by zero.
void applyViewTo(PanoramaTransform& t, double yaw, double vertical, double fov)
{
    t.camera.yaw = std::clamp(yaw, 0.0, 360.0);
    t.camera.pitch = -std::clamp(vertical, -90.0, 90.0);
    t.camera.roll = 0.0;
    t.camera.fov = std::clamp(fov, t.camera.fovMin, t.camera.fovMax);
    const int halfWidth = std::max(1, t.width / 2);
    t.viewPixelScale = std::tan(t.camera.fov * cbl::kDegToRad / 2.0) * t.pixelsPerRadian / halfWidth;
}

void applyPlanarView(PanoramaTransform& t, const ProjectionSettings& s) { applyViewTo(t, s.yaw, s.pitch, s.fov); }

// The planet view leaves the camera's field of view as it is and is sized by the zoom, kept within
// 1 to 100.
void applyPlanetView(PanoramaTransform& t, const ProjectionSettings& s)
{
    applyViewTo(t, s.yaw, s.littlePlanetTilt, t.camera.fov);
    t.zoom = std::clamp(s.zoom, 1.0, 100.0);
}

RectilinearDialog::RectilinearDialog(QWidget* parent) : QDialog(parent)
{
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    okCancelBox->hide();
    vertFOVLabel->hide();

    presetsMenu = new QMenu(this);
    presetSizes.assign(std::begin(kPresets), std::end(kPresets));
    for (const defaultRenderSize& p : presetSizes) {
        const QString text = objectFilled(QT_TRANSLATE_NOOP("QObject", "%dx%d Pixel"), p.width, p.height);
        QAction* action = presetsMenu->addAction(text);
        action->setToolTip(text);
        action->setData(p.index);
        connect(action, &QAction::triggered, this, &RectilinearDialog::sizeAction1Clicked);
    }

    // The first item added to an empty box becomes current and emits the index change; unlocked,
    // that would overwrite the interpolation setting.
    locked = true;
    for (const InterpolationEntry& e : kInterpolations)
        interpolationBox->addItem(objectText(e.text));
    QFont bold = interpolationBox->font();
    bold.setWeight(75);
    // Entry 1 is bold as the mode that unknown values fall back to.
    interpolationBox->setItemData(1, bold, Qt::FontRole);
    locked = false;

    // Typed values wait for half a second without a further edit, so that typing 2400 does not
    // render for 2, 24 and 240.
    editTimer = new QTimer(this);
    editTimer->setInterval(500);
    connect(editTimer, &QTimer::timeout, this, &RectilinearDialog::editTimerTimer);
    refreshTimer = new QTimer(this);
    refreshTimer->setInterval(33);
    connect(refreshTimer, &QTimer::timeout, this, &RectilinearDialog::refreshTimerTimer);

    preview->setMouseTracking(true);
    preview->installEventFilter(this);
    previewArea->viewport()->installEventFilter(this);

    ProjectionSettings& s = projectionSettings;
    s.fov = 120.0;
    s.littlePlanetTilt = 90.0;
    s.zoom = 10.0;
    // Through the list: a settings file may name a mode the list does not offer, or none.
    s.interpolation = modeOfIndex(indexOfMode(cbl::globalConfig.stitch.projectionInterpolation));
    s.width = 2400;
    s.height = 1500;

    shadowColor = previewSheet->palette().color(QPalette::Shadow);
    tabWidget->removeTab(tabWidget->indexOf(resultSheet));
    previewArea->host = this;
    dpiScale(this, false);
}

RectilinearDialog::~RectilinearDialog()
{
    // Stopped first, so that no tick arrives while the objects below are being deleted.
    editTimer->stop();
    refreshTimer->stop();
    delete presetsMenu;
    presetsMenu = nullptr;
    delete previewRender;
    previewRender = nullptr;
    delete resultImage;
    resultImage = nullptr;
    // The result page is not in the tab widget after construction; it is still our child.
}

// Together with indexOfMode() this turns any stored number into a mode the list offers: an unknown
// one becomes index 1, which gives the normal bicubic mode.
cbl::tInterpolationMode RectilinearDialog::modeOfIndex(int index)
{
    if (index < 0 || index >= int(std::size(kInterpolations)))
        return cbl::modeBicubicNormal;
    return kInterpolations[index].mode;
}

int RectilinearDialog::indexOfMode(int mode)
{
    for (int i = 0; i < int(std::size(kInterpolations)); ++i)
        if (kInterpolations[i].mode == mode)
            return i;
    return 1;
}

// Builds a transform for the present panorama, converting its section from degrees to radians. The
// caller owns the result.
PanoramaTransform* RectilinearDialog::newTransform(void* userData) const
{
    cbl::_tFOVSection section{panoSection[0] * cbl::kDegToRad, panoSection[1] * cbl::kDegToRad,
                              panoSection[2] * cbl::kDegToRad, panoSection[3] * cbl::kDegToRad};
    return new PanoramaTransform(panoImage, 0, section, sphericalPano ? cbl::transSpherical : cbl::transCylindrical,
                                 userData, nullptr, nullptr);
}

void RectilinearDialog::setPano(cbl::PanoImage* image, double minPan, double maxPan, double minTilt,
                                double maxTilt, bool spherical, bool wrap, void* transform,
                                cbl::PanoramaBase* doc)
{
    // The old transform was built for the previous image, so it goes before the image is replaced.
    delete previewRender;
    previewRender = nullptr;
    panoImage = image;
    panoSection[0] = minPan;
    panoSection[1] = maxPan;
    panoSection[2] = minTilt;
    panoSection[3] = maxTilt;
    sphericalPano = spherical;
    wrapAround = wrap;
    displayTransform = transform;
    document = doc;

    ProjectionSettings& s = projectionSettings;
    if (doc && doc->options && doc->options->outputView.valid) {
        s = doc->options->outputView;
    } else {
        s.pitch = 0.0;
        s.littlePlanetTilt = 90.0;
        // Without a remembered view the start is half of maxPan, at most 90° wide: maxPan 360
        // gives yaw 180 and width 90, maxPan 60 gives 30 and 60. The zero in valid later tells
        // showEvent() to set the boxes from the global settings.
        s.yaw = maxPan / 2.0;
        s.fov = std::min(maxPan, 90.0);
        s.valid = 0;
    }
    // As the list shows it (see the constructor).
    s.interpolation = modeOfIndex(indexOfMode(cbl::globalConfig.stitch.projectionInterpolation));
    // Without pixels there is nothing to cut a view from.
    if (!image || !image->hasPixels() || !(maxPan > minPan) || !(maxTilt > minTilt))
        return;
    previewRender = newTransform(displayTransform);

    PanoramaTransform& t = *previewRender;
    // Viewer mode always starts flat and constrained, whatever kind the remembered view names.
    if (viewerMode) {
        t.viewKind = cbl::transRectilinear;
        t.constrain = true;
    } else if (s.valid) {
        t.viewKind = s.kind;
        locked = true;
        interpolationBox->setCurrentIndex(indexOfMode(s.interpolation));
        planarValidBox->setChecked(s.optionFlag != 0);
        keystoningBox->setChecked(s.kind == cbl::transRectilinearKeystone);
        planarValidBox->setVisible(!keystoningBox->isChecked());
        locked = false;
        t.constrain = planarValidBox->isChecked();
    } else {
        s.kind = cbl::transRectilinear;
        t.viewKind = cbl::transRectilinear;
        t.constrain = planarValidBox->isChecked();
    }
    constrainAndPreview();
}

bool RectilinearDialog::planarPage() const { return projectionWidget->currentWidget() == planarTab; }

// Sets up a transform for the page now on display. Its width must already be set, because both
// branches end in applyViewTo().
void RectilinearDialog::setPageView(PanoramaTransform& t) const
{
    const ProjectionSettings& s = projectionSettings;
    if (planarPage()) {
        t.viewKind = keystoningBox->isChecked() ? cbl::transRectilinearKeystone : cbl::transRectilinear;
        t.constrain = planarValidBox->isChecked();
        applyPlanarView(t, s);
    } else {
        t.viewKind = cbl::transLittlePlanet;
        applyPlanetView(t, s);
    }
}

// Limits first, so that the preview is rendered from values the panorama can supply.
void RectilinearDialog::constrainAndPreview()
{
    testConstraints();
    renderPreview();
}

// Brings settings, preview transform, controls and labels into agreement. It does nothing without
// a transform, that is, when setPano() found no usable image.
void RectilinearDialog::testConstraints()
{
    if (!previewRender)
        return;
    ++constraintSteps;
    PanoramaTransform& t = *previewRender;
    ProjectionSettings& s = projectionSettings;
    t.width = s.width;
    t.height = s.height;
    // Puts the camera's own view in again, sign of the pitch turned back, to get the pixel scale
    // for the new width.
    applyViewTo(t, t.camera.yaw, -t.camera.pitch, t.camera.fov);

    const bool planet = isLittlePlanet(t);
    // A reference, so that a limited angle goes back to the field of the right kind: the planet's
    // tilt and the flat view's pitch are kept apart.
    double& vertical = planet ? s.littlePlanetTilt : s.pitch;
    const double yaw0 = s.yaw * cbl::kDegToRad, v0 = vertical * cbl::kDegToRad, fov0 = s.fov * cbl::kDegToRad;
    double yaw = yaw0, v = v0, fov = fov0;
    PanoramaTransform::testConstraints(&yaw, &v, &fov, &t);
    // The second pass starts from the values the first one has limited.
    PanoramaTransform::testConstraints(&yaw, &v, &fov, &t);
    // Only limited values come back: the way through radians alone may change the last bit,
    // and a remembered view must still match after an untouched step.
    if (yaw != yaw0)
        s.yaw = yaw * cbl::kRadToDeg;
    if (v != v0)
        vertical = v * cbl::kRadToDeg;
    if (fov != fov0)
        s.fov = fov * cbl::kRadToDeg;
    if (planet)
        applyPlanetView(t, s);
    else
        applyPlanarView(t, s);

    // The setValue() calls below emit change signals. Unlocked, the planet slider, which rounds a
    // zoom of 12.4 to 12, would write 12 back into the settings.
    locked = true;
    hfovEdit->setValue(s.fov);
    panEdit->setValue(s.yaw);
    panEdit_2->setValue(s.yaw);
    tiltEdit->setValue(s.pitch);
    tiltEdit_2->setValue(s.littlePlanetTilt);
    widthEdit->setValue(s.width);
    heightEdit->setValue(s.height);
    planetZoom->setValue(int(s.zoom + 0.5));
    lpZoomEdit->setValue(s.zoom);
    // The planet page may have been taken out by hideLittlePlanetTab(); the flat page is shown
    // then, even if the settings name a planet.
    QWidget* page = s.kind == cbl::transLittlePlanet && projectionWidget->indexOf(littlePlanetTab) >= 0
                        ? littlePlanetTab
                        : planarTab;
    if (projectionWidget->currentWidget() != page) {
        // The switch handling runs as for the user's switch, after this step.
        locked = false;
        projectionWidget->setCurrentWidget(page);
        // The switch handler has run its own constraint step by now, with the labels updated
        // there, so the rest is not repeated.
        return;
    }
    SetVertLabel();

    // The result size and quality are measured on a separate transform with the output size, so
    // that the one used for the preview is not disturbed.
    std::unique_ptr<PanoramaTransform> check(newTransform(displayTransform));
    PanoramaTransform& c = *check;
    c.width = s.width;
    c.height = s.height;
    setPageView(c);
    int first = 0, last = 0, rows = 0;
    c.getRenderHeight(first, last, rows);
    // Shows the rows that getRenderHeight() reports, which need not equal the height asked for.
    destLabel->setText(objectFilled(QT_TRANSLATE_NOOP("QObject", "Ergebnis: %d x %d Pixel"), s.width, rows));

    double qyaw = s.yaw * cbl::kDegToRad, qv = (isLittlePlanet(c) ? s.littlePlanetTilt : s.pitch) * cbl::kDegToRad,
           qfov = s.fov * cbl::kDegToRad;
    PanoramaTransform::testConstraints(&qyaw, &qv, &qfov, &c);
    // Measures how far apart two neighbouring output pixels land in the panorama, counted in its
    // pixels. A result below 1 means that the view enlarges the picture.
    const auto spanAt = [&](int x, int y) {
        cbl::_t2DR a{double(x), double(y), 0.0}, b{double(x + 1), double(y), 0.0};
        c.transform(a, qyaw, qv, qfov, s.width, rows);
        c.transform(b, qyaw, qv, qfov, s.width, rows);
        double d = std::fabs(b.x - a.x);
        // Across the seam of a full circle the two points lie a turn apart.
        if (c.fullCircle && d > c.sourceWidth / 2.0)
            d = c.sourceWidth - d;
        return d;
    };
    const double S = spanAt(s.width / 2, rows / 2), E = spanAt(0, 0);
    qualityLabel->setText(objectFilled(QT_TRANSLATE_NOOP("QObject", "Qualität der Bildauflösung für\ndiese Ausschnittsgröße: %ls"),
                                       objectText(qualityWord(S, E))));

    // Clears the selection in the list of recent views as soon as the settings no longer match
    // that entry.
    const int selected = lastUsedBox->currentIndex();
    if (selected >= 0 && selected < 4 && !matches(cbl::globalConfig.projectionLastUsed[selected], s))
        lastUsedBox->setCurrentIndex(-1);
    // The lock is cleared, not restored. A caller that needs it afterwards has to set it again, as
    // the page switch does.
    locked = false;
}

void RectilinearDialog::SetVertLabel()
{
    if (!vertFOVLabel->isVisibleTo(this))
        return;
    const ProjectionSettings& s = projectionSettings;
    const double half = s.fov * cbl::kDegToRad / 2.0;
    const double vertical = 2.0 * std::atan(double(s.height) / s.width * std::tan(half)) * cbl::kRadToDeg;
    vertFOVLabel->setText(objectFilled(QT_TRANSLATE_NOOP("QObject", "Vert. Bildwinkel (VFOV): %.2f"), vertical));
}

void RectilinearDialog::restartEditTimer()
{
    if (locked)
        return;
    editTimer->stop();
    editTimer->start();
}

// These handlers ignore the value passed in; editTimerTimer() reads the fields itself once the
// timer fires.
void RectilinearDialog::on_hfovEdit_valueChanged(double) { restartEditTimer(); }
void RectilinearDialog::on_panEdit_valueChanged(double) { restartEditTimer(); }
void RectilinearDialog::on_tiltEdit_valueChanged(double) { restartEditTimer(); }
void RectilinearDialog::on_panEdit_2_valueChanged(double) { restartEditTimer(); }
void RectilinearDialog::on_tiltEdit_2_valueChanged(double) { restartEditTimer(); }
void RectilinearDialog::on_widthEdit_valueChanged(int) { restartEditTimer(); }
void RectilinearDialog::on_heightEdit_valueChanged(int) { restartEditTimer(); }

// The zoom is applied at once, without the edit timer. An unchanged value is ignored, which spares
// a second rendering.
void RectilinearDialog::on_planetZoom_valueChanged(int value)
{
    if (locked || value == projectionSettings.zoom)
        return;
    projectionSettings.zoom = value;
    constrainAndPreview();
}

void RectilinearDialog::on_lpZoomEdit_valueChanged(double d)
{
    if (locked || d == projectionSettings.zoom)
        return;
    projectionSettings.zoom = d;
    constrainAndPreview();
}

void RectilinearDialog::on_presetsButton_clicked()
{
    presetsMenu->popup(presetsButton->mapToGlobal(presetsButton->rect().bottomLeft()));
}

void RectilinearDialog::sizeAction1Clicked()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    bool ok = false;
    const int index = action->data().toInt(&ok);
    if (!ok || index < 0 || index >= int(presetSizes.size()))
        return;
    // A preset replaces the size alone and keeps the view; the size fields are filled in by the
    // constraint step.
    projectionSettings.width = presetSizes[index].width;
    projectionSettings.height = presetSizes[index].height;
    constrainAndPreview();
}

void RectilinearDialog::on_interpolationBox_currentIndexChanged(int idx)
{
    if (locked)
        return;
    const cbl::tInterpolationMode mode = modeOfIndex(idx);
    if (mode == projectionSettings.interpolation)
        return;
    projectionSettings.interpolation = mode;
    constrainAndPreview();
}

// On the flat page the choice goes to the transform and the settings together; on the planet page
// it stays in the check box until setPageView() reads it.
void RectilinearDialog::on_planarValidBox_stateChanged(int)
{
    if (planarPage()) {
        if (previewRender)
            previewRender->constrain = planarValidBox->isChecked();
        projectionSettings.optionFlag = planarValidBox->isChecked() ? 1 : 0;
    }
    constrainAndPreview();
}

void RectilinearDialog::on_keystoningBox_stateChanged(int)
{
    const bool keystone = keystoningBox->isChecked();
    // The constraint box is hidden while keystoning is on, and in viewer mode regardless.
    planarValidBox->setVisible(!keystone && !viewerMode);
    if (planarPage()) {
        const cbl::tTransformType kind = keystone ? cbl::transRectilinearKeystone : cbl::transRectilinear;
        if (previewRender)
            previewRender->viewKind = kind;
        // Changed on the flat page only; on the planet page this would make the next constraint
        // step switch pages. The page switch reads the box when the user returns.
        projectionSettings.kind = kind;
    }
    constrainAndPreview();
}

void RectilinearDialog::on_projectionWidget_currentChanged(int)
{
    ProjectionSettings& s = projectionSettings;
    const bool wasLocked = locked;
    locked = true;
    if (planarPage()) {
        // Must agree with the new page before the constraint step below, which would otherwise
        // switch the page back.
        s.kind = keystoningBox->isChecked() ? cbl::transRectilinearKeystone : cbl::transRectilinear;
        panEdit->setValue(s.yaw);
        tiltEdit->setValue(s.pitch);
        if (previewRender) {
            PanoramaTransform& t = *previewRender;
            t.viewKind = s.kind;
            // A planet view may leave the planar one outside the panorama: one plain,
            // limited step brings it back.
            const cbl::tTransformType kind = t.viewKind;
            const bool inside = t.constrain;
            t.viewKind = cbl::transRectilinear;
            t.constrain = true;
            locked = false;
            testConstraints();
            locked = true;
            // Keystoning and the user's own constraint choice return after the limited step, which
            // needed the plain kind.
            t.viewKind = kind;
            t.constrain = inside;
        }
        qualityLabel->setVisible(!viewerMode);
    } else {
        s.kind = cbl::transLittlePlanet;
        panEdit_2->setValue(s.yaw);
        tiltEdit_2->setValue(s.littlePlanetTilt);
        if (previewRender)
            previewRender->viewKind = cbl::transLittlePlanet;
        qualityLabel->hide();
    }
    locked = wasLocked;
    // Takes over typed values that were still waiting, such as a new width, and stops the timer.
    editTimerTimer();
    constrainAndPreview();
}

void RectilinearDialog::editTimerTimer()
{
    locked = true;
    editTimer->stop();
    ProjectionSettings& s = projectionSettings;
    bool changed = false;
    // Notes a change only where a field differs from the setting, so that a tick without one does
    // not render.
    const auto take = [&changed](double value, double& field) {
        if (value != field) {
            field = value;
            changed = true;
        }
    };
    // Only the fields of the visible page are read. Both pages have a yaw field, and with 100
    // typed in one and 90 still in the other, reading both would let the old value win.
    if (planarPage()) {
        take(panEdit->value(), s.yaw);
        take(tiltEdit->value(), s.pitch);
    } else {
        take(panEdit_2->value(), s.yaw);
        take(tiltEdit_2->value(), s.littlePlanetTilt);
        take(lpZoomEdit->value(), s.zoom);
    }
    if (hfovEdit->value() != s.fov) {
        s.fov = hfovEdit->value();
        changed = true;
        SetVertLabel();
    }
    if (widthEdit->value() != s.width) {
        s.width = widthEdit->value();
        changed = true;
    }
    if (heightEdit->value() != s.height) {
        s.height = heightEdit->value();
        changed = true;
    }
    if (changed) {
        locked = false;
        constrainAndPreview();
    }
    locked = false;
}

// Can be called repeatedly: once the page is out, indexOf() gives -1.
void RectilinearDialog::hideLittlePlanetTab()
{
    const int index = projectionWidget->indexOf(littlePlanetTab);
    if (index >= 0)
        projectionWidget->removeTab(index);
}

bool RectilinearDialog::eventFilter(QObject* object, QEvent* event)
{
    if (object == preview) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            previewMouseDown(static_cast<QMouseEvent*>(event));
            break;
        case QEvent::MouseButtonRelease:
            previewMouseUp(static_cast<QMouseEvent*>(event));
            break;
        case QEvent::MouseMove:
            previewMouseMove(static_cast<QMouseEvent*>(event));
            break;
        case QEvent::Wheel:
            previewMouseWheel(static_cast<QWheelEvent*>(event));
            break;
        case QEvent::Resize:
            // The preview is rendered for the new size of the widget.
            constrainAndPreview();
            break;
        default:
            break;
        }
    } else if (object == previewArea->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            previewAreaMouseDown(static_cast<QMouseEvent*>(event));
            break;
        case QEvent::MouseButtonRelease:
            previewAreaMouseUp(static_cast<QMouseEvent*>(event));
            break;
        case QEvent::MouseMove:
            previewAreaMouseMove(static_cast<QMouseEvent*>(event));
            break;
        case QEvent::Wheel:
            previewAreaMouseWheel(static_cast<QWheelEvent*>(event));
            // Consumed, so that the scroll area does not scroll while the wheel is being used
            // here.
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(object, event);
}

void RectilinearDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    const cbl::_CONFIG& c = cbl::globalConfig;
    // A remembered view has already set the boxes in setPano(); otherwise they show the choices
    // last stored in the global settings. Viewer mode leaves the keystoning box alone here and
    // does not store it in hideEvent() either.
    if (!projectionSettings.valid) {
        locked = true;
        interpolationBox->setCurrentIndex(indexOfMode(c.stitch.projectionInterpolation));
        planarValidBox->setChecked(c.stitch.checkConstraints != 0);
        if (!viewerMode)
            keystoningBox->setChecked(c.stitch.convergingVerticals != 0);
        locked = false;
    }
    // Sorted before the box is filled, because the box index selects the entry in the stored list.
    orderLastUsed();
    populateLastUsedBox();
    const int w = panoImage ? panoImage->width : 0, h = panoImage ? panoImage->height : 0;
    const QString size = objectFilled(QT_TRANSLATE_NOOP("QObject", "Ausgangsgröße: %d x %d Pixel"), w, h);
    panoramaLabel->setText(size);
    panoramaLabel_2->setText(size);
}

// The view is kept however the dialog was closed, as hiding is common to those ways. Setting valid
// makes the next setPano() for this document start from it instead of the defaults.
void RectilinearDialog::hideEvent(QHideEvent* event)
{
    if (document && document->options) {
        document->options->outputView = projectionSettings;
        document->options->outputView.valid = 1;
    }
    cbl::_CONFIG& c = cbl::globalConfig;
    // Stored through the list, so an empty selection is saved as the normal bicubic mode.
    c.stitch.projectionInterpolation = modeOfIndex(interpolationBox->currentIndex());
    c.stitch.checkConstraints = planarValidBox->isChecked() ? 1 : 0;
    if (!viewerMode)
        c.stitch.convergingVerticals = keystoningBox->isChecked() ? 1 : 0;
    QDialog::hideEvent(event);
}
