/*
 * Builds the page of turn buttons and the check box, and applies a click to the document of the
 * active window. setupForm has to run once widget is set and before formUpdate, onShow or a slot,
 * since they use the controls it makes. The slots fetch the window anew through documentWindow and
 * keep no document pointer between clicks. A new pose goes into a multi-row panorama's orientation
 * or into the projection of another document's first image, and then on to redraw. The
 * horizontal-only switch sits in globalConfig, so it holds across documents, and formUpdate reads
 * it back to disable the buttons.
 */
#include "app/toolbox/toolbox_horizon.h"

#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/mainwindow/window_refresh.h"
#include "app/toolbox/button_width.h"
#include "app/views/preview_renderer.h"
#include "engine/document/global_config.h"
#include "engine/document/input_image.h"
#include "engine/document/multirow/metadata_align.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/geometry/virtual_camera.h"
#include "engine/imaging/metadata/xmp_parse.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Gives the active window only when its project and document are both set, so a caller that gets a
// window may follow window->project->document without further checks.
MDIChildWin* documentWindow()
{
    MDIChildWin* window = cbl::refresh::activeWindow();
    return window && window->project && window->project->document ? window : nullptr;
}

// Null for a missing document as well as for one without images, so callers test a single pointer.
cbl::InputImage* firstImage(cbl::PanoramaBase* doc)
{
    return doc && !doc->images.empty() ? doc->images.front() : nullptr;
}

// The pose of an imported panorama's first image; a pose with a value that is not a number
// counts as none, as it would end up in the project and its exports.
bool importedPose(MDIChildWin* window, double& pitch, double& roll)
{
    // The project and document are not checked, so the window must come from documentWindow. A
    // true result also means that the first image exists, which horMetadataItemClicked relies on.
    cbl::PanoramaBase* doc = window->project->document;
    cbl::InputImage* image = firstImage(doc);
    if (!doc->importedPano() || !image)
        return false;
    // Locals take the parsed values, so pitch and roll stay as the caller set them on every
    // failure. The heading is read along with them and dropped, which is why it is not tested
    // below.
    double heading = 0, p = 0, r = 0;
    if (!cbl::XmpParse::getGPanoPose(cbl::MetadataOrGridAlign::xmpText(image), heading, p, r))
        return false;
    if (!std::isfinite(p) || !std::isfinite(r))
        return false;
    pitch = p;
    roll = r;
    return true;
}

// Ends each pose change. The renderer is marked invalid before the repaint is requested, and a
// window without a renderer still gets the repaint and the notification.
void redraw(MDIChildWin* window)
{
    if (window->renderer)
        window->renderer->setInvalid();
    cbl::refresh::repaintView(window);
    window->notifyMain(1711);
}

// y is relative to the group box. The x of 58 and the width of 189 are only a start, as
// retranslateUi lays the button out again once its text is known. A null icon leaves the button
// without one.
QPushButton* rotationButton(QGroupBox* box, const char* name, int y, const char* icon)
{
    auto* button = new QPushButton(box);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(58, y, 189, 24);
    if (icon) {
        const QString fallback = QStringLiteral(":/icons/icons/VexoIcons/png/%1.png").arg(QLatin1String(icon));
        // fromTheme falls back to the bundled PNG only when the current icon theme has no icon of
        // that name.
        button->setIcon(QIcon::fromTheme(QLatin1String(icon), QIcon(fallback)));
    }
    button->setIconSize(QSize(16, 16));
    button->setFlat(false);
    return button;
}

} // namespace

void ToolboxHorizon::setupForm()
{
    widget->setObjectName(QStringLiteral("horizonWidget"));
    widget->resize(306, 204);
    widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    widget->setMinimumSize(306, 204);
    widget->setMaximumHeight(1000000);
    verticalLayout = new QVBoxLayout(widget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(2);
    verticalLayout->setContentsMargins(2, 2, 2, 2);

    horizonBox = new QGroupBox(widget);
    horizonBox->setObjectName(QStringLiteral("horizonBox"));
    horizonBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Equal minimum and maximum heights fix the box at 159, which holds five rows: they start at y
    // 24 and are 24 high, so the last one ends at 144. A further row needs a taller box.
    horizonBox->setMinimumSize(281, 159);
    horizonBox->setMaximumSize(16777215, 159);
    QFont normal = horizonBox->font();
    normal.setWeight(QFont::Normal);
    horizonBox->setFont(normal);
    horRot90Item = rotationButton(horizonBox, "horRot90Item", 24, "rotate90");
    horRot180Item = rotationButton(horizonBox, "horRot180Item", 48, "rotate180");
    horRot270Item = rotationButton(horizonBox, "horRot270Item", 72, "rotate270");
    horRotAutoItem = rotationButton(horizonBox, "horRotAutoItem", 96, "horizon");
    horMetadataItem = rotationButton(horizonBox, "horMetadataItem", 120, nullptr);
    QFont bold = horMetadataItem->font();
    bold.setWeight(QFont::Bold);
    horMetadataItem->setFont(bold);
    verticalLayout->addWidget(horizonBox);

    boxWidget = new QWidget(widget);
    boxWidget->setObjectName(QStringLiteral("widget"));
    boxWidget->setMinimumSize(0, 39);
    boxWidget->setMaximumSize(16777215, 39);
    horMoveHorizontallyBox = new QCheckBox(boxWidget);
    horMoveHorizontallyBox->setObjectName(QStringLiteral("horMoveHorizontallyBox"));
    verticalLayout->addWidget(boxWidget);
    // The texts have to be in place before the check box is sized, because sizeHint measures them.
    // The buttons must exist by now, as retranslateUi fills and moves all five.
    retranslateUi();
    // The form's width, or the text's where a font needs more, so that it is never cut.
    horMoveHorizontallyBox->setGeometry(24, 8, std::max(237, horMoveHorizontallyBox->sizeHint().width()), 17);

    // clicked fires for the user's action and not for setChecked, so formUpdate can set the box
    // without storing the setting again.
    connect(horMoveHorizontallyBox, &QCheckBox::clicked, this, &ToolboxHorizon::horMoveHorizontallyBoxClicked);
    connect(horRot90Item, &QPushButton::clicked, this, &ToolboxHorizon::horRot90ItemClicked);
    connect(horRot180Item, &QPushButton::clicked, this, &ToolboxHorizon::horRot180ItemClicked);
    connect(horRot270Item, &QPushButton::clicked, this, &ToolboxHorizon::horRot270ItemClicked);
    connect(horRotAutoItem, &QPushButton::clicked, this, &ToolboxHorizon::horRotAutoItemClicked);
    connect(horMetadataItem, &QPushButton::clicked, this, &ToolboxHorizon::horMetadataItemClicked);
    // Stays hidden until formUpdate finds a usable pose.
    horMetadataItem->hide();
}

void ToolboxHorizon::retranslateUi()
{
    widget->setWindowTitle(QCoreApplication::translate("horizonWidget", "Form"));
    horizonBox->setTitle(QCoreApplication::translate("horizonWidget", "Horizont begradigen"));
    horRot90Item->setText(QCoreApplication::translate("horizonWidget", "90° nach Rechts Drehen"));
    horRot180Item->setText(QCoreApplication::translate("horizonWidget", "180° Drehen"));
    horRot270Item->setText(QCoreApplication::translate("horizonWidget", "90° nach Links Drehen"));
    horRotAutoItem->setText(QCoreApplication::translate("horizonWidget", "Automatischer Horizont"));
    horMetadataItem->setText(QCoreApplication::translate("horizonWidget", "An Metadaten ausrichten"));
    horMoveHorizontallyBox->setText(QCoreApplication::translate("horizonWidget", "Beschränke auf horizontales Verschieben"));
    // Centred in the box, as wide as the language's longest text needs.
    const QList<QPushButton*> rotations = {horRot90Item, horRot180Item, horRot270Item, horRotAutoItem, horMetadataItem};
    // One shared width, the largest that buttonWidth returns but at least 189, keeps the buttons
    // in a column centred on x 152: 189 gives an x of 152 - 94 = 58, and 220 gives 152 - 110 = 42.
    // The box asks for 16 more than that width, though not for less than 281.
    int width = 189;
    for (QPushButton* b : rotations)
        width = std::max(width, toolbox::buttonWidth(b, 189));
    horizonBox->setMinimumWidth(std::max(281, width + 16));
    for (QPushButton* b : rotations)
        b->setGeometry(152 - width / 2, b->y(), width, b->height());
}

void ToolboxHorizon::formUpdate(cbl::PanoramaProject*)
{
    const bool horizontalOnly = cbl::globalConfig.horizontalMoveOnly;
    horMoveHorizontallyBox->setChecked(horizontalOnly);
    // A child disabled by its own call stays disabled when its parent is enabled again, so the box
    // and these buttons are switched together. horMetadataItem is not listed and simply follows
    // the box.
    for (QWidget* w : {static_cast<QWidget*>(horizonBox), static_cast<QWidget*>(horRot90Item),
                       static_cast<QWidget*>(horRot180Item), static_cast<QWidget*>(horRot270Item),
                       static_cast<QWidget*>(horRotAutoItem)})
        w->setEnabled(!horizontalOnly);
    MDIChildWin* window = documentWindow();
    // The pose is only probed here; the values are dropped and read again on the click.
    double pitch = 0, roll = 0;
    horMetadataItem->setVisible(window && !window->project->keepStoredOutput && importedPose(window, pitch, roll));
}

void ToolboxHorizon::onShow()
{
    MDIChildWin* window = documentWindow();
    // horRotAutoItemClicked works only on a PanoramaMultiRow, so the button is hidden for other
    // documents and when none is open.
    horRotAutoItem->setVisible(window && dynamic_cast<cbl::PanoramaMultiRow*>(window->project->document));
}

void ToolboxHorizon::horMoveHorizontallyBoxClicked()
{
    // The setting is stored even with no document open; only the refresh of the form needs one.
    cbl::globalConfig.horizontalMoveOnly = horMoveHorizontallyBox->isChecked();
    if (documentWindow())
        parentFormUpdate();
}

// The two angles run in opposite senses: the right turn passes 270 for a multi-row panorama and 90
// for a first image, the left turn 90 and 270, the half turn 180 for both. If there is neither an
// orientation nor an image to turn, the window is still redrawn.
void ToolboxHorizon::quarterTurn(double multiRoll, double addedRoll)
{
    MDIChildWin* window = documentWindow();
    if (!window)
        return;
    cbl::PanoramaBase* doc = window->project->document;
    if (auto* multi = dynamic_cast<cbl::PanoramaMultiRow*>(doc)) {
        multi->orientation.transformArbitrary3D(multiRoll);
    } else if (cbl::InputImage* image = firstImage(doc)) {
        // A roll read from a project may lie anywhere; fmod brings every value into range.
        double roll = std::fmod(image->projection.roll + addedRoll, 360.0);
        // fmod keeps the sign of its dividend, so a negative sum needs one more turn: a roll of
        // 300 plus 90 gives 390 and ends at 30, while -200 plus 90 gives -110 and ends at 250.
        if (roll < 0)
            roll += 360.0;
        image->projection.roll = roll;
    }
    redraw(window);
}

void ToolboxHorizon::horRot90ItemClicked() { quarterTurn(270, 90); }
void ToolboxHorizon::horRot180ItemClicked() { quarterTurn(180, 180); }
void ToolboxHorizon::horRot270ItemClicked() { quarterTurn(90, 270); }

void ToolboxHorizon::horRotAutoItemClicked()
{
    MDIChildWin* window = documentWindow();
    auto* multi = window ? dynamic_cast<cbl::PanoramaMultiRow*>(window->project->document) : nullptr;
    if (!multi)
        return;
    // Only the success of getOrientation counts, not the value it delivers. The order of the tests
    // matters, as each pointer is checked before the next step goes through it.
    int orientation = 0;
    const cbl::InputImage* first = multi->connectedImages.empty() ? nullptr : multi->connectedImages.front();
    const bool useExif = multi->useExifOrientation && first && first->metadata.exif &&
                         first->metadata.exif->getOrientation(&orientation);
    multi->orientation.horizonHeuristic3D(useExif, multi->grid, multi->options->cylindricalOutput,
                                          false);
    redraw(window);
}

void ToolboxHorizon::horMetadataItemClicked()
{
    MDIChildWin* window = documentWindow();
    double pitch = 0, roll = 0;
    if (!window || !importedPose(window, pitch, roll))
        return;
    cbl::tImageProjection& p = firstImage(window->project->document)->projection;
    p.pitch = pitch;
    p.roll = roll;
    // Yaw is still the image's own value, as the metadata heading is not used. It is passed by
    // address with the other two, so that the call can adjust the three angles as one pose.
    cbl::VirtualCamera::normalizeYPR_deg(&p.yaw, &p.pitch, &p.roll);
    redraw(window);
}
