/*
 * Shows and edits the orientation and viewpoint values in the projection of the selected connected
 * image of a multi-row document. formUpdate copies the stored values into the spin boxes, and the
 * boxes' signals copy them back, the three orientation values after a delay and the five viewpoint
 * values at once. The updating flag keeps the first direction from setting off the second. No
 * image is remembered between calls: the active window's selection is looked up anew, and a
 * changed value invalidates the renderer and repaints. setupForm has to run first, since the other
 * methods use the controls it fetches.
 */
#include "app/toolbox/toolbox_align_mr.h"

#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/hidpi_tools.h"
#include "app/shell/mainwindow/window_refresh.h"
#include "app/toolbox/slider_popup_label.h"
#include "app/views/preview_renderer.h"
#include "common/placeholders.h"
#include "engine/document/global_config.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "engine/imaging/editing/pano_image.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>

#include <algorithm>

namespace {

// Orientation edits wait for the typing or dragging to pause.
constexpr int kApplyDelayMs = 700;

// Draws the check indicator as an open or closed tree branch, so the checkable group box reads as
// a section to fold.
const char* const kBranchStyle =
    "QGroupBox::indicator { width: 16px; height: 16px; }\n"
    "QGroupBox::indicator:unchecked { image: url(:/treeBranch/BMPS/png/branchClosed.png); }\n"
    "QGroupBox::indicator:unchecked:hover { image: url(:/treeBranch/BMPS/png/branchClosedHover.png); }\n"
    "QGroupBox::indicator:checked { image: url(:/treeBranch/BMPS/png/branchOpen.png); }\n"
    "QGroupBox::indicator:checked:hover { image: url(:/treeBranch/BMPS/png/branchOpenHover.png); }\n";

// The selected connected image of the active multi-row window, with the window.
struct Selection {
    // Set even when image stays null, so formUpdate can tell a missing window from a missing
    // selection.
    MDIChildWin* window = nullptr;
    cbl::PanoramaMultiRow* document = nullptr;
    cbl::InputImage* image = nullptr;
    // Taken from the editor unchecked; image is non-null only when this is a valid position in
    // connectedImages.
    int index = -1;
};

// Fills the struct as far as the chain of window, project, editor and document holds. A non-null
// image therefore implies a non-null window and document, and callers need to test no more than
// that.
Selection selection()
{
    Selection s;
    s.window = cbl::refresh::activeWindow();
    if (!s.window || !s.window->project || !s.window->project->editor)
        return s;
    // Null for a document that is not multi-row, which leaves image null as well.
    s.document = dynamic_cast<cbl::PanoramaMultiRow*>(s.window->project->document);
    s.index = s.window->project->editor->current;
    // Negative values are ruled out before the cast, where -1 would turn into a huge size_t. With
    // 4 connected images, 0 to 3 pass and 4 leaves image null.
    if (s.document && s.index >= 0 && size_t(s.index) < s.document->connectedImages.size())
        s.image = s.document->connectedImages[size_t(s.index)];
    return s;
}

// Cuts off the fraction instead of rounding: at a scale of 1.5, 225 becomes 337 and 19 becomes 28.
int interfaceScaled(int pixels)
{
    return int(pixels * kInterfaceScale);
}

void redraw(MDIChildWin* window)
{
    // Marked stale before the repaint is requested, so that the repaint does not show a rendering
    // of the old projection.
    if (window->renderer)
        window->renderer->setInvalid();
    cbl::refresh::repaintView(window);
}

} // namespace

void ToolboxAlignMr::setupForm()
{
    ui.setupUi(widget);
    mrYawEdit = ui.mrYawEdit;
    mrPitchEdit = ui.mrPitchEdit;
    mrRollEdit = ui.mrRollEdit;
    displacementBox = ui.displacementBox;
    vpYawEdit = ui.vpYawEdit;
    vpPitchEdit = ui.vpPitchEdit;
    vpXEdit = ui.vpXEdit;
    vpYEdit = ui.vpYEdit;
    vpZEdit = ui.vpZEdit;

    displacementBox->setVisible(true);
    displacementBox->setStyleSheet(QString::fromLatin1(kBranchStyle));

    auto name = [](const char* text) { return QCoreApplication::translate("ToolboxAlignMr", text); };
    const QString degree = QStringLiteral("°");
    ui.mrYawLabel->initPopup(mrYawEdit, name(QT_TRANSLATE_NOOP("ToolboxAlignMr", "Yaw:")), 100, 0.0, 360.0, 0.0, 1000, degree);
    ui.mrPitchLabel->initPopup(mrPitchEdit, name(QT_TRANSLATE_NOOP("ToolboxAlignMr", "Pitch:")), 100, -90.0, 90.0, 0.0, 1000, degree);
    ui.mrRollLabel->initPopup(mrRollEdit, name(QT_TRANSLATE_NOOP("ToolboxAlignMr", "Roll:")), 100, 0.0, 360.0, 0.0, 1000, degree);
    ui.vpYawLabel->initPopup(vpYawEdit, name(QT_TRANSLATE_NOOP("ToolboxAlignMr", "VP-Yaw:")), 100, -180.0, 180.0, 0.0, 1000, degree);
    ui.vpPitchLabel->initPopup(vpPitchEdit, name(QT_TRANSLATE_NOOP("ToolboxAlignMr", "VP-Pitch:")), 100, -180.0, 180.0, 0.0, 1000, degree);
    ui.vpXLabel->initPopup(vpXEdit, name(QT_TRANSLATE_NOOP("ToolboxAlignMr", "VP-X:")), 10, -2.0, 2.0, 0.0, 100, QString());
    ui.vpYLabel->initPopup(vpYEdit, name(QT_TRANSLATE_NOOP("ToolboxAlignMr", "VP-Y:")), 10, -2.0, 2.0, 0.0, 100, QString());
    ui.vpZLabel->initPopup(vpZEdit, name(QT_TRANSLATE_NOOP("ToolboxAlignMr", "VP-Z:")), 10, -2.0, 2.0, 0.0, 100, QString());

    // updateStyle searches these texts for exactly #303030, the light theme's colour. A link
    // written in another colour would no longer follow the theme.
    ui.vpYawLabel->linkText = QCoreApplication::translate(
        "alignMrWidget", "<a style=\"color: #303030;\" href=\"#vpyaw\">VP-Yaw:</a>");
    ui.vpPitchLabel->linkText = QCoreApplication::translate(
        "alignMrWidget", "<a style=\"color: #303030;\" href=\"#vppitch\">VP-Pitch:</a>");
    ui.vpXLabel->linkText =
        QCoreApplication::translate("alignMrWidget", "<a style=\"color: #303030;\" href=\"#vpx\">VP-X:</a>");
    ui.vpYLabel->linkText =
        QCoreApplication::translate("alignMrWidget", "<a style=\"color: #303030;\" href=\"#vpy\">VP-Y:</a>");
    ui.vpZLabel->linkText =
        QCoreApplication::translate("alignMrWidget", "<a style=\"color: #303030;\" href=\"#vpz\">VP-Z:</a>");

    // Has to follow the link texts, since it recolours the strings stored above.
    updateStyle();

    using Box = QDoubleSpinBox;
    connect(mrYawEdit, qOverload<double>(&Box::valueChanged), this, &ToolboxAlignMr::mrYawEditValueChanged);
    connect(mrPitchEdit, qOverload<double>(&Box::valueChanged), this, &ToolboxAlignMr::mrPitchEditValueChanged);
    connect(mrRollEdit, qOverload<double>(&Box::valueChanged), this, &ToolboxAlignMr::mrRollEditValueChanged);
    // One slot serves all five boxes because it reads every one of them, whichever changed.
    for (Box* box : {vpYawEdit, vpPitchEdit, vpXEdit, vpYEdit, vpZEdit})
        connect(box, qOverload<double>(&Box::valueChanged), this, &ToolboxAlignMr::valEditValueChanged);
    connect(displacementBox, &QGroupBox::toggled, this, &ToolboxAlignMr::displacementBox_toggled);

    updating = false;
    // The toggled connection is already in place, so unchecking a box that the form left checked
    // runs displacementBox_toggled and folds the panel.
    displacementBox->setChecked(false);
}

// Swaps the colour inside the existing link texts instead of rebuilding them: #303030 becomes
// #d0d0d0 in the dark theme, and the reverse in the light one. A repeated call finds no old colour
// left to replace, so formUpdate can call it freely.
void ToolboxAlignMr::updateStyle()
{
    const bool dark = cbl::globalConfig.darkPalette;
    const QString from = dark ? QStringLiteral("#303030") : QStringLiteral("#d0d0d0");
    const QString to = dark ? QStringLiteral("#d0d0d0") : QStringLiteral("#303030");
    for (SliderPopupLabel* label : {ui.mrYawLabel, ui.mrPitchLabel, ui.mrRollLabel, ui.vpYawLabel, ui.vpPitchLabel,
                                    ui.vpXLabel, ui.vpYLabel, ui.vpZLabel}) {
        label->linkText.replace(from, to, Qt::CaseSensitive);
        // A disabled label stays a plain caption, not a link to click.
        label->refreshText();
    }
}

// Without a selection the boxes are zeroed and disabled; with one they are enabled and loaded from
// the image's projection. Without an active window the panel stays as it was.
void ToolboxAlignMr::formUpdate(cbl::PanoramaProject*)
{
    const Selection s = selection();
    if (!s.window)
        return;
    const int i = s.window->project && s.window->project->editor ? s.window->project->editor->current : -1;
    // A selection that names no connected image is not this panel's to show.
    if (i >= 0 && !s.image)
        return;
    // setValue emits valueChanged when the number changes. Without the flag, valEditValueChanged
    // would answer the first loaded viewpoint value by writing the other four boxes, still holding
    // the previous image's numbers, into this projection.
    updating = true;
    ui.alignMRLabel->setVisible(i >= 0);
    QWidget* const controls[] = {mrYawEdit,       mrPitchEdit,     mrRollEdit,      ui.mrYawLabel,
                                 ui.mrPitchLabel, ui.mrRollLabel,  vpYawEdit,       vpPitchEdit,
                                 vpXEdit,         vpYEdit,         vpZEdit,         ui.vpYawLabel,
                                 ui.vpPitchLabel, ui.vpXLabel,     ui.vpYLabel,     ui.vpZLabel};
    QDoubleSpinBox* const values[] = {mrYawEdit, mrPitchEdit, mrRollEdit, vpYawEdit,
                                      vpPitchEdit, vpXEdit, vpYEdit, vpZEdit};
    if (i < 0) {
        for (QDoubleSpinBox* box : values)
            box->setValue(0.0);
        for (QWidget* control : controls)
            control->setEnabled(false);
    } else {
        const auto& images = s.document->images;
        const auto at = std::find(images.begin(), images.end(), s.image);
        // The caption counts in the document's full image list, not among the connected images.
        // The third entry has position 2 and reads "Bild 3:".
        const int position = at == images.end() ? -1 : int(at - images.begin());
        QString text = cbl::fillPlaceholders(QCoreApplication::translate("alignMrWidget", "Bild %d:"),
                                             QStringLiteral(QT_TRANSLATE_NOOP("alignMrWidget", "Bild %d:")), position + 1);
        if (s.image->fullImage)
            text += QStringLiteral("   ") +
                    QFileInfo(QString::fromStdWString(s.image->fullImage->fileInfo.fileName)).fileName();
        ui.alignMRLabel->setText(text);
        for (QWidget* control : controls)
            control->setEnabled(true);
        const cbl::tImageProjection& p = s.image->projection;
        // Same order as values above, because the loop pairs the two arrays by index.
        const double stored[] = {p.yaw,         p.pitch,      p.roll,       p.viewpointYaw,
                                 p.viewpointPitch, p.viewpointX, p.viewpointY, p.viewpointZ};
        for (int k = 0; k < 8; ++k)
            values[k]->setValue(stored[k]);
    }
    // The labels were just enabled or disabled, which decides whether they show a link, so their
    // text is refreshed.
    updateStyle();
    updating = false;
}

void ToolboxAlignMr::startApplyTimer()
{
    // The panel as context: a timer still pending when the panel goes is dropped with it.
    if (!updating)
        QTimer::singleShot(kApplyDelayMs, this, &ToolboxAlignMr::intTimerUpdate);
}

// The signal's value is ignored here and in the two slots below; intTimerUpdate reads the boxes
// once the delay is over.
void ToolboxAlignMr::mrYawEditValueChanged(double)
{
    startApplyTimer();
}

void ToolboxAlignMr::mrPitchEditValueChanged(double)
{
    startApplyTimer();
}

void ToolboxAlignMr::mrRollEditValueChanged(double)
{
    startApplyTimer();
}

// Each change queues a shot of its own, so several can arrive after one burst of typing. A shot
// takes the boxes as they stand by then, and the comparison lets one that finds nothing new pass
// without a redraw. The selection is fetched again because it may have gone during the delay.
void ToolboxAlignMr::intTimerUpdate()
{
    const Selection s = selection();
    if (!s.image)
        return;
    cbl::tImageProjection& p = s.image->projection;
    const struct {
        QDoubleSpinBox* box;
        double* value;
    } fields[] = {{mrYawEdit, &p.yaw}, {mrPitchEdit, &p.pitch}, {mrRollEdit, &p.roll}};
    for (const auto& field : fields) {
        if (field.box->value() != *field.value) {
            *field.value = field.box->value();
            redraw(s.window);
        }
    }
}

void ToolboxAlignMr::valEditValueChanged(double)
{
    if (updating)
        return;
    const Selection s = selection();
    if (!s.image)
        return;
    // Keeps this slot and the apply timer out while redraw runs, should that change a box again.
    updating = true;
    cbl::tImageProjection& p = s.image->projection;
    double* const stored[] = {&p.viewpointYaw, &p.viewpointPitch, &p.viewpointX, &p.viewpointY, &p.viewpointZ};
    const double edited[] = {vpYawEdit->value(), vpPitchEdit->value(), vpXEdit->value(), vpYEdit->value(),
                             vpZEdit->value()};
    bool differs = false;
    for (int k = 0; k < 5; ++k)
        differs = differs || *stored[k] != edited[k];
    // The five values are stored together before the single redraw, so no picture is made from a
    // half-updated viewpoint.
    if (differs) {
        for (int k = 0; k < 5; ++k)
            *stored[k] = edited[k];
        redraw(s.window);
    }
    updating = false;
}

void ToolboxAlignMr::displacementBox_toggled(bool)
{
    const bool open = displacementBox->isChecked();
    // Collapsed, only the title remains.
    for (QWidget* child : displacementBox->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->setVisible(open);
    // The toolbox scales its whole form by the interface scale; these heights go with it.
    displacementBox->setFixedHeight(interfaceScaled(open ? 225 : 19));
    // The box and the page both have fixed heights, so they must change together: 225 within 418
    // when open, 19 within 216 when folded, before scaling.
    widget->setFixedHeight(interfaceScaled(open ? 418 : 216));
    parentWidget->adjustSize();
    widget->adjustSize();
    parentWidget->adjustSize();
}
