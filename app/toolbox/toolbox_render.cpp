/*
 * Keeps one number, the document's render scale, in step with three views of it: the percent
 * slider, the percent box and the two pixel boxes. Each input handler writes the scale first, then
 * refreshes the other controls with their signals blocked, so that a change does not echo back.
 * Opening the panel either restores the layout of the last render or works out a new one, and
 * formUpdate brings the form in line with the document. OK copies the form into the project and
 * global settings before it renders in memory or to disk, depending on the output size.
 */
#include "app/toolbox/toolbox_render.h"

#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/shell/hidpi_tools.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/progress.h"
#include "app/shell/startup.h"
#include "app/toolbox/control_steps.h"
#include "app/toolbox/render_choices.h"
#include "app/toolbox/toolbox_dialog.h"
#include "app/views/display_props.h"
#include "app/views/mouse_handlers.h"
#include "common/placeholders.h"
#include "engine/document/global_config.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/document/render_info.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "engine/singlerow/panorama_single_row.h"

#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

#include <cmath>
#include <cstring>

namespace choices = cbl::render_choices;

namespace {

const char kNoteStyle[] = "QLabel { border-radius: 3px; padding: 1px; margin: 4px; border-width: 1px; "
                          "border-style: solid; border-color: #f7e38a; background-color: #fff0ac; "
                          "color: #3a3109; font-weight: normal; }";

// Returns a window only when it also has a project and a document, so callers need a single null
// check before they follow window->project->document.
MDIChildWin* activeWindow()
{
    MDIChildWin* window = PanoMain ? cbl::startup::activeDocument(*PanoMain) : nullptr;
    return window && window->project && window->project->document ? window : nullptr;
}

cbl::PanoramaProject* activeProject()
{
    MDIChildWin* window = activeWindow();
    return window ? window->project : nullptr;
}

cbl::PanoramaMultiRow* multiRowOf(cbl::PanoramaBase* document)
{
    return dynamic_cast<cbl::PanoramaMultiRow*>(document);
}

cbl::singlerow::PanoramaSingleRow* singleRowOf(cbl::PanoramaBase* document)
{
    return dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(document);
}

// The document must not be null; the callers pass one that came through a checked project.
bool isFlatDocument(const cbl::PanoramaBase* document)
{
    return document->panoramaType == 1;
}

// 16-bit output needs a first image of more than 8 bits a channel.
bool firstImageIsDeep(const cbl::PanoramaBase* document)
{
    // Without a first image there is nothing to measure, and the answer is 8 bits only.
    if (document->images.empty() || !document->images[0])
        return false;
    const cbl::InputImage* image = document->images[0];
    // The full image decides when it is there; the working image stands in for it otherwise.
    const cbl::PanoImage* pixels = image->fullImage ? image->fullImage : image->workImage;
    // With four channels, 8 bits each make 4 bytes a pixel and 16 bits each make 8, so 4 fails
    // this test and 8 passes.
    return pixels && pixels->bytesPerPixel > 7;
}

// A multi-row document is judged by the pixels of its first image, a single-row one by its own
// 16-bit flag. A document of neither kind gets 8 bits only.
bool sixteenBitPossible(cbl::PanoramaBase* document)
{
    if (multiRowOf(document))
        return firstImageIsDeep(document);
    auto* single = singleRowOf(document);
    return single && single->workIn16Bit;
}

// A number as the user reads it: the decimal separator of the user's language, no grouping.
QString fixed(double value, int decimals)
{
    // A default QLocale follows the locale set for the application. In German, 1234.5 with two
    // decimals reads 1234,50 and not 1.234,50.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

// The global main window wins; the toolbox's parent is asked only while that global is still null.
// The result can be null, so callers check it.
VexoraQT* mainWindowOf(QWidget* toolbox)
{
    if (PanoMain)
        return PanoMain;
    return toolbox ? qobject_cast<VexoraQT*>(toolbox->parentWidget()) : nullptr;
}

} // namespace

// The end callback of a disk render receives only an image and a kind, so the panel it belongs to
// has to be reachable through this global.
ToolboxRender* CurOwner = nullptr;

// The order matters. The combo boxes are filled before connectForm, because the first item added
// to an empty box moves its index from -1 to 0 and would already call the slots. The edit menu
// must exist before connectForm connects its aboutToShow signal. The "dark" property is set before
// updateStyle compares it with the palette.
ToolboxRender::ToolboxRender(QWidget* toolbox) : ToolboxBase(toolbox)
{
    widget = new QWidget(toolbox);
    widget->hide();
    ui.setupUi(widget);
    QFont bold = ui.mpLabel->font();
    bold.setBold(true);
    ui.mpLabel->setFont(bold);
    ui.resetFOVButton->setProperty("dark", false);
    fillCombos();
    ui.sizeInfoLabel->setStyleSheet(QString::fromLatin1(kNoteStyle));
    buildEditMenu();
    connectForm();
    updateStyle();
}

void ToolboxRender::fillCombos()
{
    // The position in this list is the value that interpolationIndexOf yields and
    // interpolationModeOf takes, so a reordering here has to be matched there. The macro only
    // marks the texts for translation; tr looks them up in the loop below.
    const char* kernels[] = {QT_TRANSLATE_NOOP("ToolboxRender", "Bilinear"),          QT_TRANSLATE_NOOP("ToolboxRender", "Bikubisch (normal)"), QT_TRANSLATE_NOOP("ToolboxRender", "Bikubisch (schärfer)"), QT_TRANSLATE_NOOP("ToolboxRender", "Bikubisch (weicher)"),
                             QT_TRANSLATE_NOOP("ToolboxRender", "Lanczos3 (Sinc36)"), QT_TRANSLATE_NOOP("ToolboxRender", "Lanczos4 (Sinc64)"),  QT_TRANSLATE_NOOP("ToolboxRender", "Lanczos8 (Sinc256)"),   QT_TRANSLATE_NOOP("ToolboxRender", "Keine (NN)")};
    for (const char* text : kernels)
        ui.interpolationBox->addItem(tr(text));
    QFont bold = ui.interpolationBox->font();
    bold.setBold(true);
    ui.interpolationBox->setItemData(1, bold, Qt::FontRole);

    // Index 0 stands for the spherical layout and 1 for the cylindrical one; formUpdate, the
    // change slot and okClicked rely on these positions.
    ui.cropProjectionBox->addItem(tr("Sphärisch (Equirectangular)"));
    ui.cropProjectionBox->addItem(tr("Zylindrisch"));
    // okClicked reads index 1 as adaptive blending.
    ui.blendMethodBox->addItem(tr("Statisches Multiband (Standard)"));
    ui.blendMethodBox->addItem(tr("Adaptives Multiband (Anti-Ghost)"));
    // Index 0 becomes fill mode 1 and index 1 becomes fill mode 2 when OK is pressed.
    ui.completionBox->addItem(tr("Farbe ergänzen"));
    ui.completionBox->addItem(tr("Umgebung interpolieren"));

    // The first two entries carry no ratio and are told apart by index. Entry 0 is later
    // overwritten with the current ratio, entry 1 resets the field of view.
    ui.aspectRatioBox->addItem(tr("aktuell"));
    ui.aspectRatioBox->addItem(tr("maximale Überdeckung"));
    // Each ratio is stored as width divided by height in the item data. Indexes 2 to 10 hold 2:1
    // up to 10:1, then 11 to 20 hold 1:10 down to 1:1, so index 12 is 1:9 with the value 0.111.
    for (int n = 2; n <= 10; ++n)
        ui.aspectRatioBox->addItem(QStringLiteral("%1:1").arg(n), double(n));
    for (int n = 10; n >= 1; --n)
        ui.aspectRatioBox->addItem(QStringLiteral("1:%1").arg(n), 1.0 / double(n));
}

// The menu shows the main window's own actions and does not own them, so triggering one here is
// the same as triggering it there. Without a main window the menu stays empty.
void ToolboxRender::buildEditMenu()
{
    editModesMenu = new QMenu(widget);
    editModesMenu->setObjectName(QStringLiteral("editModesMenu"));
    if (VexoraQT* main = mainWindowOf(parentWidget)) {
        for (QAction* action : {main->ui.actionEditFocal, main->ui.actionEditMask, main->ui.actionEditKeyPoints,
                                main->ui.actionEditImgAlignment, main->ui.actionEditDetails,
                                main->ui.actionEditBlendings, main->ui.actionEditExposure,
                                main->ui.actionEditMRHorizon, main->ui.actionInsertGraphics})
            if (action)
                editModesMenu->addAction(action);
    }
    ui.editSwitchButton->setMenu(editModesMenu);
}

// The valueChanged and currentIndexChanged signals also fire when code sets a value, not just on
// user input. Code that merely mirrors the document into these controls therefore needs a
// QSignalBlocker.
void ToolboxRender::connectForm()
{
    connect(ui.aspectRatioBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ToolboxRender::aspectRatioBoxChanged);
    connect(ui.cropProjectionBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ToolboxRender::cropProjectionBoxIndexChanged);
    connect(ui.completionBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ToolboxRender::completionBoxIndexChanged);
    connect(ui.equirectangularButton, &QPushButton::clicked, this, &ToolboxRender::equirectangularButtonClicked);
    connect(ui.resetFOVButton, &QPushButton::clicked, this, &ToolboxRender::resetFOVButtonClicked);
    connect(editModesMenu, &QMenu::aboutToShow, this, &ToolboxRender::editModesButtonMenu_aboutToShow);
    connect(ui.cropSizeBar, &QSlider::valueChanged, this, &ToolboxRender::cropSizeBarValueChanged);
    connect(ui.cropSizeEdit, qOverload<int>(&QSpinBox::valueChanged), this,
            &ToolboxRender::cropSizeEditValueChanged);
    connect(ui.completionColorButton, &QPushButton::clicked, this, &ToolboxRender::completionColorButtonClicked);
    connect(ui.pixelXEdit, qOverload<int>(&QSpinBox::valueChanged), this, &ToolboxRender::pixelXEditValueChanged);
    connect(ui.pixelYEdit, qOverload<int>(&QSpinBox::valueChanged), this, &ToolboxRender::pixelYEditValueChanged);
    connect(ui.renderSaveImgButton, &QPushButton::clicked, this, &ToolboxRender::renderSaveImgButtonClicked);
    connect(ui.renderSaveFlashButton, &QPushButton::clicked, this, &ToolboxRender::renderSaveFlashButtonClicked);
}

// Measures by setting the document's scale to 1.0 for the length of one call and then putting the
// old value back. Nothing may return between the two assignments, or the document would keep the
// full scale.
void ToolboxRender::fullSize(cbl::PanoramaBase* document, int& width, int& height)
{
    double& scale = document->options->panoConfig.renderScale;
    const double saved = scale;
    scale = 1.0;
    document->renderedSize(width, height);
    scale = saved;
}

void ToolboxRender::outputSize(cbl::PanoramaBase* document, int& width, int& height)
{
    // Both values start at zero, so a document that reports nothing yields 0 x 0 and not leftovers
    // of the caller.
    width = height = 0;
    document->renderedSize(width, height);
}

int ToolboxRender::chosenPixelType() const
{
    return ui.crop8BitBox->isChecked() ? 4 : 4096;
}

// Does nothing without an active document. Controls are not refreshed here; the callers do that
// afterwards.
void ToolboxRender::setRenderScale(double scale)
{
    if (cbl::PanoramaProject* project = activeProject())
        project->options.panoConfig.renderScale = scale;
}

void ToolboxRender::repaintView()
{
    MDIChildWin* window = activeWindow();
    if (window && window->canvas)
        window->canvas->viewport()->update();
}

void ToolboxRender::updateStyle()
{
    const bool dark = cbl::globalConfig.darkPalette;
    // The property remembers which look the icon has now. formUpdate calls this again and again,
    // and without the early return each call would invert the icon once more.
    if (ui.resetFOVButton->property("dark").toBool() == dark)
        return;
    ThemeHelpers::invertIcon(ui.resetFOVButton);
    ui.resetFOVButton->setProperty("dark", dark);
}

// Keeps the scale as it is and allows the stored layout to be restored. File choices last for one
// showing of the panel: both paths and the format id start empty again.
void ToolboxRender::onShow()
{
    initRenderBox(false, false);
    imageOutputPath.clear();
    viewerOutputPath.clear();
    imageFormatId = 0;
    ui.imgFileName->clear();
    ui.flashFileName->clear();
}

// Settles scale, projection and section. With recompute false it may take them from the last
// render; otherwise it sets defaults. autoScale says whether the scale may be changed too; when
// false the current one survives either way.
void ToolboxRender::initCropSize(bool recompute, bool autoScale)
{
    cbl::PanoramaProject* project = activeProject();
    if (!project)
        return;
    cbl::PanoramaBase* doc = project->document;
    cbl::PanoramaOptions& options = project->options;
    cbl::_panoconfig& config = options.panoConfig;
    const cbl::PanoramaStatus& status = project->status;
    auto* multi = multiRowOf(doc);
    auto* single = singleRowOf(doc);

    // The stored layout counts only if a render took place, the project keeps its output and the
    // alignment has not changed since. A section from an older alignment would no longer fit the
    // images.
    const bool restore = !recompute && project->keepStoredOutput && !status.alignmentChanged && status.rendered;
    if (restore) {
        // A stored scale that renders nothing is not taken.
        const auto usable = [](double scale) { return std::isfinite(scale) && scale > 0.0; };
        if (multi) {
            cbl::RenderInfoLayout info;
            // The status holds the render info as raw bytes whose layout depends on the document
            // type, so each branch copies them into its own struct. memcpy avoids reading the
            // buffer through a pointer of another type.
            std::memcpy(&info, status.renderInfo, sizeof info);
            if (autoScale && usable(info.scale))
                config.renderScale = info.scale;
            options.cylindricalOutput = info.cylindrical;
            multi->section = {info.section[0], info.section[1], info.section[2], info.section[3]};
            // Zero in cylindricalOutput means spherical. Layout and section are both in place
            // before SizeUpdate runs.
            multi->sphericalLayout = options.cylindricalOutput == 0;
            multi->SizeUpdate();
        } else if (single) {
            cbl::SingleRowRenderInfo info;
            std::memcpy(&info, status.renderInfo, sizeof info);
            single->panShift = info.shift;
            single->crop = info.crop;
            if (autoScale && usable(info.scale))
                config.renderScale = info.scale;
            options.cylindricalOutput = info.projection;
        }
    } else {
        if (autoScale) {
            int w = 0, h = 0;
            // The automatic scale is worked out from the size at scale 1.0; the size at the
            // current scale would make the result depend on the previous choice.
            fullSize(doc, w, h);
            config.renderScale = choices::automaticScale(w, h, cbl::globalConfig.stitch.proposedRenderSize);
        }
        if (multi) {
            multi->sphericalLayout = true;
            multi->SizeUpdate();
        } else if (single && single->importedPano()) {
            // An imported panorama has a known extent: the right edge becomes 360 for a full turn,
            // otherwise the imported field of view.
            doc->cropRect[1] = config.full360 ? 360.0 : single->importedFov;
            config.horizonPos = single->importedHorizon;
        } else {
            options.cylindricalOutput = 0;
        }
    }

    // The slider shows whole percent; a finer scale stays in the document.
    const double s = config.renderScale;
    {
        // Blocked because the handler is called by hand below. That way it runs exactly once, even
        // when the slider already stood at this value and would have sent no signal.
        const QSignalBlocker quiet(ui.cropSizeBar);
        ui.cropSizeBar->setValue(int(toolbox::wholeSteps(100.0 * s)));
    }
    cropSizeBarValueChanged(ui.cropSizeBar->value());
    // The handler has just written the slider's whole percent into the scale. A scale of 0.3337
    // would have become something like 0.33, so the exact value is put back.
    config.renderScale = s;
}

// Loads the settings into the controls, after initCropSize has settled the scale and the section.
// The parameters are passed on to it unchanged.
void ToolboxRender::initRenderBox(bool recompute, bool autoScale)
{
    initCropSize(recompute, autoScale);
    cbl::PanoramaProject* project = activeProject();
    if (!project)
        return;
    cbl::PanoramaBase* doc = project->document;
    const cbl::_panoconfig& config = project->options.panoConfig;

    const bool deep = sixteenBitPossible(doc);
    // 16 bits is preselected whenever the document can deliver it; otherwise the button is
    // disabled and 8 bits is chosen.
    ui.crop16BitBox->setEnabled(deep);
    (deep ? ui.crop16BitBox : ui.crop8BitBox)->setChecked(true);
    ui.interpolationBox->setCurrentIndex(choices::interpolationIndexOf(config.interpolation));

    // Without a stored output the blend method follows the panorama's full size: adaptive up to
    // the configured limit, static above it. 12000 x 6000 pixels are 72 megapixels, so a limit of
    // 80 picks adaptive and a limit of 50 picks static.
    if (multiRowOf(doc) && !project->keepStoredOutput) {
        int w = 0, h = 0;
        fullSize(doc, w, h);
        // The product is taken in 64 bits, as 50000 x 50000 is already more than a 32-bit int
        // holds. The division drops the fraction, so 72.9 megapixels count as 72.
        const int64_t whole = int64_t(w) * int64_t(h) / 1000000;
        ui.blendMethodBox->setCurrentIndex(int64_t(cbl::globalConfig.stitch.adaptiveMr) >= whole ? 1 : 0);
    } else {
        ui.blendMethodBox->setCurrentIndex(config.adaptive ? 1 : 0);
    }

    ui.completionBox->setCurrentIndex(config.fillGaps == 2 ? 1 : 0);
    // Drops the top byte, leaving the 0xRRGGBB form that fillColor keeps.
    fillColor = uint32_t(config.backgroundColor) & 0xffffffu;
    ToolboxDialog::UpdateColorButton(ui.completionColorButton, QColor(QRgb(fillColor)));
    // Set directly, since a box that already had the right index sends no signal and the slot
    // would not run.
    ui.completionColorButton->setEnabled(ui.completionBox->currentIndex() == 0);
}

// Brings the form in line with the document without changing the document. It decides by document
// type which rows are shown: projection, blending and aspect ratio belong to multi-row documents.
void ToolboxRender::formUpdate(cbl::PanoramaProject* project)
{
    if (!project || !project->document)
        return;
    cbl::PanoramaBase* doc = project->document;
    auto* multi = multiRowOf(doc);
    if (multi) {
        ui.crop16BitBox->setEnabled(firstImageIsDeep(doc));
        // Unblocked, this mirroring would reach cropProjectionBoxIndexChanged, which treats an
        // index change as a user's choice and can ask for another form update.
        const QSignalBlocker quiet(ui.cropProjectionBox);
        ui.cropProjectionBox->setCurrentIndex(multi->sphericalLayout ? 0 : 1);
        ui.equirectangularButton->setVisible(multi->sphericalLayout);
    } else {
        auto* single = singleRowOf(doc);
        ui.crop16BitBox->setEnabled(single && single->workIn16Bit);
        ui.equirectangularButton->setVisible(false);
    }
    ui.crop8BitBox->setVisible(true);
    ui.crop16BitBox->setVisible(true);
    for (QWidget* w : {static_cast<QWidget*>(ui.cropProjectionLabel), static_cast<QWidget*>(ui.cropProjectionBox),
                       static_cast<QWidget*>(ui.blendMethodLabel), static_cast<QWidget*>(ui.blendMethodBox),
                       static_cast<QWidget*>(ui.aspectRatioLabel), static_cast<QWidget*>(ui.aspectRatioBox)})
        w->setVisible(multi != nullptr);
    // The form is enlarged by the interface scale once it is built; this height follows it.
    ui.cropOptionsBox->setFixedHeight(int(std::lround((multi ? 327 : 190) * kInterfaceScale)));

    updateCropBar();
    updateCropWidthHeight();
    ui.imgFileName->setText(QString::fromStdWString(imageOutputPath));
    ui.flashFileName->setText(QString::fromStdWString(viewerOutputPath));
    updateCropLabel();
    updateRenderBoxSize();
    updateStyle();
}

// Both controls are blocked because their handlers would write the whole percent back as the
// scale. A width of 3333 out of 10000 gives 0.3333, which the slider can only show as a whole
// percent; an echo would lose the rest.
void ToolboxRender::updateCropBar()
{
    cbl::PanoramaProject* project = activeProject();
    if (!project)
        return;
    const int percent = int(toolbox::wholeSteps(100.0 * project->options.panoConfig.renderScale));
    const QSignalBlocker quietBar(ui.cropSizeBar);
    const QSignalBlocker quietEdit(ui.cropSizeEdit);
    ui.cropSizeBar->setValue(percent);
    ui.cropSizeEdit->setValue(percent);
}

// The pixel handlers derive the scale from the number in their box. Blocking them keeps a size
// that is only being displayed from altering the scale it came from.
void ToolboxRender::updateCropWidthHeight()
{
    cbl::PanoramaProject* project = activeProject();
    if (!project)
        return;
    int w = 0, h = 0;
    outputSize(project->document, w, h);
    const QSignalBlocker quietX(ui.pixelXEdit);
    const QSignalBlocker quietY(ui.pixelYEdit);
    ui.pixelXEdit->setValue(w);
    ui.pixelYEdit->setValue(h);
}

// Refreshes everything that follows from the output size: the megapixel text, the disk note, the
// file box, the field of view, the ratio and whether OK is enabled.
void ToolboxRender::updateCropLabel()
{
    cbl::PanoramaProject* project = activeProject();
    if (!project)
        return;
    cbl::PanoramaBase* doc = project->document;
    int w = 0, h = 0;
    outputSize(doc, w, h);
    const char* sizeText = QT_TRANSLATE_NOOP("ToolboxRender", "Größe: %.2f Megapixel");
    ui.mpLabel->setText(cbl::fillPlaceholders(tr(sizeText), QString::fromUtf8(sizeText),
                                              fixed(choices::megapixels(w, h), 2)));

    const bool toDisk = choices::rendersToDisk(w, h);
    if (toDisk) {
        const char* note = QT_TRANSLATE_NOOP("ToolboxRender", "Größen über %d Megapixel können nur direkt auf Festplatte ausgegeben werden!");
        ui.sizeInfoLabel->setText(cbl::fillPlaceholders(tr(note), QString::fromUtf8(note),
                                                        int(choices::kMemoryRenderMegapixels)));
        // The group's layout gives a wrapped label only the lines its first text needed.
        const int width = ui.cropBox->contentsRect().width() - 24;
        // Before the group has been laid out its width can be too small for this, and the label
        // keeps its height.
        if (width > 0)
            ui.sizeInfoLabel->setMinimumHeight(ui.sizeInfoLabel->heightForWidth(width));
    }
    ui.sizeInfoLabel->setVisible(toDisk);
    ui.fileSaveBox->setVisible(toDisk);

    // A flat document has no field of view and no aspect ratio to offer.
    if (isFlatDocument(doc)) {
        ui.cropFovInfo->hide();
    } else {
        ui.cropFovInfo->show();
        double pan = 0.0, tilt = 0.0;
        // A multi-row document keeps its angles in the section. The others have theirs in
        // cropRect, which is read after CalcFOV has run: the first two values span the pan, the
        // last two the tilt.
        if (auto* multi = multiRowOf(doc)) {
            pan = multi->section.panMax - multi->section.panMin;
            tilt = multi->section.tiltMax - multi->section.tiltMin;
        } else {
            doc->CalcFOV(cbl::tPanoEditMode(5));
            pan = doc->cropRect[1] - doc->cropRect[0];
            tilt = doc->cropRect[3] - doc->cropRect[2];
        }
        const char* fovText = QT_TRANSLATE_NOOP("ToolboxRender", "Sichtfeld: %.1f° x %.1f°");
        ui.cropFovInfo->setText(
            cbl::fillPlaceholders(tr(fovText), QString::fromUtf8(fovText), fixed(pan, 1), fixed(tilt, 1)));

        QString ratio;
        // The shorter side is written as 1.0: 8000 x 4000 gives 2.0:1.0 and 3000 x 6000 gives
        // 1.0:2.0. A side below one pixel leaves the text empty and avoids a division by zero.
        if (w >= 1 && h >= 1)
            ratio = h > w ? fixed(1.0, 1) + QLatin1Char(':') + fixed(double(h) / double(w), 1)
                          : fixed(double(w) / double(h), 1) + QLatin1Char(':') + fixed(1.0, 1);
        // The box returns to entry 0 after each pick, so the same ratio can be picked again and
        // still send a change. Blocked, because this is display and not a choice.
        const QSignalBlocker quiet(ui.aspectRatioBox);
        ui.aspectRatioBox->setItemText(0, ratio);
        ui.aspectRatioBox->setCurrentIndex(0);
    }

    // A render to disk needs somewhere to go.
    auto* toolbox = qobject_cast<ToolboxDialog*>(parentWidget);
    if (toolbox) {
        // In memory OK is available at once. On disk either path is enough, as a viewer export can
        // be made without an image file.
        toolbox->ui.OkButton->setEnabled(!toDisk || !imageOutputPath.empty() || !viewerOutputPath.empty());
        // This is Qt's largest widget size, which means no height limit, so the window can grow
        // when the file box appears.
        toolbox->setMaximumHeight(16777215);
    }
    updateRenderBoxSize();
}

void ToolboxRender::updateRenderBoxSize()
{
    ui.cropOptionsBox->adjustSize();
    widget->adjustSize();
    if (parentWidget)
        parentWidget->adjustSize();
    // isHidden reports whether the box itself was hidden. isVisible would also be false while the
    // page is not on screen, and the box would then be left out of the height.
    const int files = ui.fileSaveBox->isHidden() ? 0 : ui.fileSaveBox->minimumHeight();
    // The minimum is set after the first round of adjusting, and the second round then applies it
    // to the page and the window.
    widget->setMinimumHeight(ui.cropOptionsBox->minimumHeight() + files + ui.cropBox->minimumHeight() + 24);
    widget->adjustSize();
    if (parentWidget)
        parentWidget->adjustSize();
}

void ToolboxRender::cropSizeBarValueChanged(int value)
{
    {
        const QSignalBlocker quiet(ui.cropSizeEdit);
        ui.cropSizeEdit->setValue(value);
    }
    // The scale is written before the two updates because both read the size at the current scale.
    // Dividing by 100.0 keeps the fraction: 33 becomes 0.33, where an integer division would give
    // 0.
    setRenderScale(value / 100.0);
    updateCropLabel();
    updateCropWidthHeight();
}

// Mirror of the slider handler: only the control being updated differs, and it is blocked so the
// two do not call each other.
void ToolboxRender::cropSizeEditValueChanged(int value)
{
    {
        const QSignalBlocker quiet(ui.cropSizeBar);
        ui.cropSizeBar->setValue(value);
    }
    setRenderScale(value / 100.0);
    updateCropLabel();
    updateCropWidthHeight();
}

// Turns a typed width into a scale against the full width, then lets the document report the
// matching height. With a full width of 10000, typing 2500 sets the scale to 0.25.
void ToolboxRender::pixelXEditValueChanged(int value)
{
    cbl::PanoramaProject* project = activeProject();
    if (!project)
        return;
    int fullW = 0, fullH = 0;
    fullSize(project->document, fullW, fullH);
    // A document without a size cannot give a scale, and the division below needs a width of at
    // least 1.
    if (fullW < 1)
        return;
    double scale = double(value) / double(fullW);
    // The output does not exceed the full size. Typing 12000 against a full width of 10000 gives
    // 1.2, which becomes 1.0, and the box is set back to 10000.
    if (scale > 1.0) {
        scale = 1.0;
        const QSignalBlocker quiet(ui.pixelXEdit);
        ui.pixelXEdit->setValue(fullW);
    }
    project->options.panoConfig.renderScale = scale;
    int w = 0, h = 0;
    outputSize(project->document, w, h);
    {
        const QSignalBlocker quiet(ui.pixelYEdit);
        ui.pixelYEdit->setValue(h);
    }
    // Only shows the new scale as a whole percent; the finer value from the division stays in the
    // project.
    updateCropBar();
    updateCropLabel();
}

// The same steps with the sides exchanged: the height sets the scale and the width follows. With a
// full height of 5000, typing 1000 gives 0.2.
void ToolboxRender::pixelYEditValueChanged(int value)
{
    cbl::PanoramaProject* project = activeProject();
    if (!project)
        return;
    int fullW = 0, fullH = 0;
    fullSize(project->document, fullW, fullH);
    if (fullH < 1)
        return;
    double scale = double(value) / double(fullH);
    if (scale > 1.0) {
        scale = 1.0;
        const QSignalBlocker quiet(ui.pixelYEdit);
        ui.pixelYEdit->setValue(fullH);
    }
    project->options.panoConfig.renderScale = scale;
    int w = 0, h = 0;
    outputSize(project->document, w, h);
    {
        const QSignalBlocker quiet(ui.pixelXEdit);
        ui.pixelXEdit->setValue(w);
    }
    updateCropBar();
    updateCropLabel();
}

void ToolboxRender::aspectRatioBoxChanged(int index)
{
    cbl::PanoramaProject* project = activeProject();
    // Entry 0 only displays the current ratio, and -1 means no selection; neither has anything to
    // apply.
    if (index <= 0 || !project)
        return;
    if (index == 1) {
        // A hidden projection box means there is no projection to preserve, so a plain reset is
        // enough.
        if (ui.cropProjectionBox->isHidden()) {
            resetFOVButtonClicked();
            return;
        }
        // Read before the reset, which makes the layout spherical again. A cylindrical choice is
        // selected anew afterwards, with signals on, so that the slot can switch the document as
        // well.
        const int projection = ui.cropProjectionBox->currentIndex();
        resetFOVButtonClicked();
        if (projection == 1)
            ui.cropProjectionBox->setCurrentIndex(1);
        return;
    }
    const double ratio = ui.aspectRatioBox->itemData(index).toDouble();
    auto* multi = multiRowOf(project->document);
    // Item data that is missing converts to 0.0, which is no ratio.
    if (ratio == 0.0 || !multi)
        return;
    cbl::_tFOVSection section;
    // Starts from a newly calculated crop and not from the current section, so several picks in a
    // row do not shrink the result of the one before. The document's section is replaced only if
    // cropToRatio succeeds.
    multi->orientation.calcCrop(section, project->options.cylindricalOutput, true);
    if (choices::cropToRatio(section, ratio, multi->sphericalLayout))
        multi->section = section;
    updateCropLabel();
    updateCropWidthHeight();
    repaintView();
    parentFormUpdate();
}

// Switches the layout only where box and document differ. A multi-row document already in the
// chosen layout returns early; for other documents just index 0 goes on, to refresh the view.
void ToolboxRender::cropProjectionBoxIndexChanged(int index)
{
    MDIChildWin* window = activeWindow();
    if (!window)
        return;
    auto* multi = multiRowOf(window->project->document);
    bool changed = false;
    if (multi && index == 0 && !multi->sphericalLayout) {
        multi->sphericalLayout = true;
        changed = true;
    } else if (multi && index == 1 && multi->sphericalLayout) {
        multi->sphericalLayout = false;
        changed = true;
    }
    // The size must match the new layout before the scroll bars and the view are updated from it.
    if (changed)
        multi->SizeUpdate();
    if (!changed && (multi || index != 0))
        return;
    if (window->displayProps)
        window->displayProps->UpdateScrollBars();
    repaintView();
    parentFormUpdate();
}

void ToolboxRender::completionBoxIndexChanged(int index)
{
    ui.completionColorButton->setEnabled(index == 0);
}

void ToolboxRender::equirectangularButtonClicked()
{
    cbl::PanoramaProject* project = activeProject();
    if (!project)
        return;
    // The whole sphere: pan from 0 to 360 and tilt from -90 to 90 degrees. Other document types
    // keep their crop.
    if (auto* multi = multiRowOf(project->document))
        multi->section = {0.0, 360.0, -90.0, 90.0};
    repaintView();
    parentFormUpdate();
}

// The window must have a project and a document; both callers check this. The projection is reset
// first, so that the automatic crop is calculated for the spherical layout.
void ToolboxRender::resetSection(MDIChildWin* window)
{
    cbl::PanoramaProject* project = window->project;
    project->options.cylindricalOutput = 0;
    if (auto* multi = multiRowOf(project->document)) {
        multi->sphericalLayout = true;
        multi->SizeUpdate();
    }
    project->document->calcCrop(project->options.panoConfig.full360);
}

void ToolboxRender::resetFOVButtonClicked()
{
    MDIChildWin* window = activeWindow();
    if (!window)
        return;
    resetSection(window);
    // Recompute keeps the stored layout from being restored over the reset just made. The scale
    // stays, as this button concerns the field of view only.
    initCropSize(true, false);
    repaintView();
    parentFormUpdate();
}

void ToolboxRender::resetClicked(MDIChildWin* window)
{
    if (!window || !window->project || !window->project->document)
        return;
    resetSection(window);
    // Unlike the field of view button, this also picks the scale automatically and reloads the
    // other controls from the settings.
    initRenderBox(true, true);
}

void ToolboxRender::completionColorButtonClicked()
{
    MDIChildWin* window = activeWindow();
    if (!window)
        return;
    // The active mouse tool is put out of action before the modal dialog takes over the input.
    if (window->mouseHandler) {
        cbl::_trect redraw{};
        window->mouseHandler->Deactivate(redraw);
    }
    const QColor colour = QColorDialog::getColor(QColor(QRgb(fillColor)), widget, QString());
    // A cancelled colour dialog returns an invalid colour, and the old one stays.
    if (!colour.isValid())
        return;
    // rgb() sets the top byte to full opacity; the mask removes it. The colour reaches the project
    // only when OK is pressed.
    fillColor = colour.rgb() & 0xffffffu;
    ToolboxDialog::UpdateColorButton(ui.completionColorButton, colour);
}

// Runs just before the menu opens. The actions belong to the main window, so hiding one here hides
// it in the other places that show it too.
void ToolboxRender::editModesButtonMenu_aboutToShow()
{
    cbl::PanoramaProject* project = activeProject();
    VexoraQT* main = mainWindowOf(parentWidget);
    if (!project || !main)
        return;
    cbl::PanoramaBase* doc = project->document;
    auto* multi = multiRowOf(doc);
    const bool flat = isFlatDocument(doc);
    const size_t images = doc->images.size();
    // In a multi-row document only connected images count as working. With three images and no
    // connections, mask and key points are offered, but focal length and alignment are not.
    const size_t working = multi ? multi->connectedImages.size() : images;
    const bool several = working > 1;
    const Ui_VexoraQTClass& u = main->ui;
    u.actionEditFocal->setVisible(several && !flat);
    u.actionEditMask->setVisible(images > 1);
    u.actionEditKeyPoints->setVisible(multi && images > 1);
    u.actionEditImgAlignment->setVisible(several);
    u.actionEditDetails->setVisible(several && !multi && !flat);
    u.actionEditBlendings->setVisible(several && !multi);
    u.actionEditExposure->setVisible(true);
    u.actionEditMRHorizon->setVisible(multi || (!flat && doc->importedPano()));
    u.actionInsertGraphics->setVisible(true);
}

// Takes over the form, renders, then leaves edit mode and refreshes the window. The settings are
// written before rendering because doc->render() is given no arguments of its own.
void ToolboxRender::okClicked(MDIChildWin* window)
{
    // Cleared first, so that a cancel from an earlier attempt does not carry over into this one.
    renderStopped = false;
    if (!window || !window->project || !window->project->document)
        return;
    cbl::PanoramaProject* project = window->project;
    cbl::PanoramaBase* doc = project->document;
    cbl::PanoramaOptions& options = project->options;
    cbl::_panoconfig& config = options.panoConfig;
    auto* multi = multiRowOf(doc);

    Progress::Type = multi ? 2 : 0;
    const int mode = choices::interpolationModeOf(ui.interpolationBox->currentIndex());
    config.interpolation = uint8_t(mode);
    // Interpolation and filling go into the global settings as well as into the project.
    cbl::globalConfig.stitch.interpolation = mode;
    // An imported panorama is never blended adaptively, whatever the box shows.
    config.adaptive = ui.blendMethodBox->currentIndex() == 1 && !doc->importedPano();
    const int fill = ui.completionBox->currentIndex() == 0 ? 1 : 2;
    config.fillGaps = fill;
    cbl::globalConfig.stitch.fillGaps = fill;
    // The colour is stored only when gaps are filled with it; choosing interpolation leaves the
    // previous colour in the settings.
    if (fill == 1) {
        config.backgroundColor = int32_t(fillColor);
        cbl::globalConfig.stitch.backgroundColor = int32_t(fillColor);
    }
    // The projection box belongs to multi-row documents; for the others it is hidden and stale.
    if (multi)
        options.cylindricalOutput = ui.cropProjectionBox->currentIndex();
    options.pixelType = chosenPixelType() == 4 ? cbl::tPixelType::pixRGBA8 : cbl::tPixelType::pixRGBA16;

    int w = 0, h = 0;
    outputSize(doc, w, h);
    const bool toDisk = choices::rendersToDisk(w, h);
    // Settled while the panel is still up, so that a cancel returns to it.
    if (toDisk && !outputFormatSettled(w, h)) {
        renderStopped = true;
        return;
    }
    parentWidget->hide();
    if (toDisk) {
        if (!imageOutputPath.empty() || !viewerOutputPath.empty())
            renderToDisk(window);
    } else {
        Progress::Show(1);
        doc->render();
        Progress::Close();
        window->changeRenderer();
    }

    cbl::PanoramaEditorHelper* editor = project->editor;
    // Editing ends in both places, the engine's helper and the window, so that they agree on the
    // mode.
    if (editor && editor->mode != cbl::editNone) {
        editor->enterEditMode(cbl::editNone, 0);
        window->EditMode(0);
    }
    if (multi)
        window->ZoomFullView();
    else
        window->ZoomFullHeight();
    if (window->displayProps)
        window->displayProps->UpdateScrollBars();
    window->UpdateTitle();
    repaintView();
    if (PanoMain)
        PanoMain->UpdateControls();
    window->notifyMain(1711);
}
