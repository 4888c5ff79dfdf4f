// The control-point editor's construction, showing, image choice, zoom and closing.
#include "app/dialogs/keypoint_editor_dialog.h"

#include "app/dialogs/keypoint_list_models.h"
#include "app/dialogs/keypoint_thumb.h"
#include "app/shell/commands/stitch_engine.h"
#include "app/shell/docwindow/scroll_canvas_widget.h"
#include "app/shell/hidpi_tools.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/progress.h"
#include "app/views/editor_renderer.h"
#include "common/placeholders.h"
#include "engine/document/global_config.h"
#include "engine/document/input_image.h"
#include "engine/document/multirow/keypoint_editor_mgr.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/features/image_match.h"
#include "engine/imaging/color/color_management.h"
#include "engine/imaging/editing/pano_image.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QShortcut>
#include <QStandardItemModel>

#include <algorithm>

// Builds the editor around a working copy of the document's pairs and controls which two pictures
// are in memory and on the canvases. A thumbnail choice and a link double-click both set
// requestedLeft and requestedRight and then call ChangeImages, which frees and loads pictures,
// hands them to the renderers and renews the point list. Zoom is held as a step or as fit mode,
// and UpdateZoom turns either into one scale shared by both canvases. closeEvent ends the working
// copy, passing it to the document when the dialog was accepted; manager is null from then on, so
// code that can run later must test it.
KeypointEditorDialog* kp_dlg = nullptr;
bool kpViewSlotsDisabled = false;

namespace {

// CustomizeWindowHint switches off Qt's default title-bar hints, so the bar offers just the title
// and the maximize and close buttons named here.
const Qt::WindowFlags kEditorFlags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                                     Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;

int imageCount(const cbl::PanoramaMultiRow* doc) { return doc ? int(doc->images.size()) : 0; }

cbl::InputImage* inputAt(cbl::PanoramaMultiRow* doc, int index)
{
    // An index out of range gives null, so -1 can stand for no image and callers test the pointer
    // instead. The lower bound is tested before the cast to size_t, which would turn -1 into a
    // huge value.
    return index >= 0 && index < imageCount(doc) ? doc->images[size_t(index)] : nullptr;
}

cbl::PanoImage* pictureOf(cbl::PanoramaMultiRow* doc, int index)
{
    cbl::InputImage* input = inputAt(doc, index);
    return input ? input->fullImage : nullptr;
}

bool inMemory(const cbl::PanoImage* picture) { return picture && picture->hasPixels(); }

// Full pictures not shown stay on disk: the thumbnail then comes from a smaller copy.
const cbl::PanoImage* thumbSource(const cbl::InputImage* input)
{
    if (!input)
        return nullptr;
    // The full picture is tried first and the first copy with pixels wins. Null pointers in the
    // list are skipped by inMemory; when no copy is loaded the result is null, and showEvent
    // passes that on to keypointThumb.
    for (const cbl::PanoImage* picture : {input->fullImage, input->workImage, input->thumbImage})
        if (inMemory(picture))
            return picture;
    return nullptr;
}

QString fileNameOf(const cbl::PanoImage* picture)
{
    return picture ? QFileInfo(QString::fromStdWString(picture->fileInfo.fileName)).fileName() : QString();
}

void paletteOfRow(QTableWidget* row)
{
    QPalette palette = row->palette();
    // A palette keeps separate colours for each group, so all three are set; otherwise the chosen
    // thumbnail would lose this highlight once the window is inactive or the row disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, QColor(0x30, 0x30, 0x30));
        palette.setColor(group, QPalette::Highlight, QColor(0x33, 0x99, 0xFF));
    }
    row->setPalette(palette);
}

} // namespace

KeypointEditorDialog::KeypointEditorDialog(QWidget* parent, cbl::PanoramaMultiRow* doc, int initialLeft,
                                           int initialRight)
    : QDialog(parent)
{
    ui.setupUi(this);
    ui.infoLabel->setStyleSheet(cbl::globalConfig.darkPalette ? QStringLiteral("background-color: #2a2a2a")
                                                              : QStringLiteral("background-color: white"));
    setWindowFlags(kEditorFlags);
    kp_dlg = this;
    document = doc;
    first = initialLeft;
    second = initialRight;
    setUpLists();

    manager = std::make_unique<cbl::KeypointEditorMgr>(doc);
    if (doc && doc->imageMatch)
        manager->copyPairs(doc->imageMatch->pairs, manager->pairs);
    // Taking the first copy is not an edit: with the flag cleared here, closeEvent reports changes
    // made afterwards.
    manager->changed = false;

    leftRenderer = std::make_unique<cbl::EditorRenderer>(doc, ui.leftImgPanel, manager.get(), editor_renderer_cb,
                                                         true, 1.2);
    rightRenderer = std::make_unique<cbl::EditorRenderer>(doc, ui.rightImgPanel, manager.get(),
                                                          editor_renderer_cb, false, 1.2);
    // Canvases and renderers are joined by plain pointers, and each renderer also holds
    // manager.get(). closeEvent and the destructor have to cut these links before the objects
    // behind them go.
    ui.leftImgPanel->host = leftRenderer.get();
    ui.rightImgPanel->host = rightRenderer.get();
    for (QObject* watched : watchedWidgets())
        watched->installEventFilter(this);
    ui.leftImgPanel->passKeys = false;
    ui.rightImgPanel->passKeys = false;

    zoomStep = 15;
    fitMode = false;
    wheelDelta = 0;
    groupFont = ui.linkView->font();
    groupFont.setWeight(75);
    dpiScale(this, false);

    // setChecked emits no clicked signal, so the slot is called directly to apply the area tool
    // carried over from an earlier editor.
    if (areaButtonChecked) {
        ui.areaButton->setChecked(true);
        on_areaButton_clicked();
    } else {
        ui.pointButton->setChecked(true);
    }
    numberFont = cbl::kplists::thumbNumberFont();
}

KeypointEditorDialog::~KeypointEditorDialog()
{
    // The canvases and views are child widgets, deleted by the base class after the renderers and
    // other members are gone, so filters, hosts and models are detached first. kp_dlg is cleared
    // only while it still names this dialog, since another editor may have replaced it.
    for (QObject* watched : watchedWidgets())
        watched->removeEventFilter(this);
    ui.leftImgPanel->host = nullptr;
    ui.rightImgPanel->host = nullptr;
    ui.linkView->setModel(nullptr);
    ui.kpView->setModel(nullptr);
    if (kp_dlg == this)
        kp_dlg = nullptr;
}

std::vector<QObject*> KeypointEditorDialog::watchedWidgets() const
{
    // Constructor and destructor share this list, so each installed filter is removed again. The
    // viewports stand beside their canvases because a scroll area receives mouse events on its
    // viewport.
    return {ui.leftImgPanel->viewport(), ui.rightImgPanel->viewport(), ui.leftImgPanel, ui.rightImgPanel,
            ui.leftPanel, ui.rightPanel};
}

int KeypointEditorDialog::run() { return runHook ? runHook(*this) : exec(); }

// The factor falls with each step: 14 gives 2, 15 gives 1, 16 gives 0.5 and 30 gives 1/16. The
// search in UpdateZoom depends on this falling order.
double KeypointEditorDialog::zoomFactor(int step) { return step <= 14 ? 16.0 - step : 1.0 / (step - 14); }

void KeypointEditorDialog::showEvent(QShowEvent* event)
{
    inShowEvent = true;
    const int n = imageCount(document);
    ui.leftImgRow->setColumnCount(n);
    ui.rightImgRow->setColumnCount(n);
    void* transform = document && document->colorManagement && cbl::ColorManagement::displayTransformEnabled
                          ? document->colorManagement->displayTransform
                          : nullptr;
    for (int i = 0; i < n; ++i) {
        const cbl::PanoImage* picture = pictureOf(document, i);
        const QImage thumb = cbl::kplists::keypointThumb(thumbSource(inputAt(document, i)), i, numberFont,
                                                          transform, ui.leftImgRow->iconSize());
        auto* item = new QTableWidgetItem(QIcon(QPixmap::fromImage(thumb)), QString());
        item->setToolTip(cbl::fillPlaceholders(QObject::tr("#%d (%ls)"), QStringLiteral(QT_TRANSLATE_NOOP("QObject", "#%d (%ls)")), i + 1,
                                               fileNameOf(picture)));
        ui.leftImgRow->setItem(0, i, item);
        // A table owns its items and an item can belong to one table only, so the right row needs
        // a clone.
        ui.rightImgRow->setItem(0, i, item->clone());
    }
    RebuildLinkRecord();
    UpdateLinkView();
    RebuildKPRecord();
    UpdateKPView();
    UpdateZoom();

    int opened = -1;
    for (int row = 0; row < linkModel->rowCount() && opened < 0; ++row) {
        const int r = linkModel->index(row, 0).data(Qt::UserRole).toInt();
        if (r < 0 || r >= int(linkRecords.size()) || !linkRecords[size_t(r)].isLink)
            continue;
        const _link_record& link = linkRecords[size_t(r)];
        // With no images asked for, the first listed link opens. Otherwise the link's own image
        // must equal first, and second counts only when given: 2 and -1 open the first listed link
        // of image 2, while 2 and 5 accept only the link from 2 to 5.
        if ((first < 0 && second < 0) || (link.image == first && (link.otherImage == second || second < 0)))
            opened = row;
    }
    if (opened >= 0) {
        on_linkView_doubleClicked(linkModel->index(opened, 0));
    } else {
        // No link fits, so the images are shown without one. Each setCurrentCell leads through the
        // row's slot to imageChosen, which brings in one side at a time.
        requestedLeft = first;
        if (first >= 0 && first < n)
            ui.leftImgRow->setCurrentCell(0, first);
        requestedRight = second;
        if (second >= 0 && second < n)
            ui.rightImgRow->setCurrentCell(0, second);
    }
    // fitMode starts out false and UpdateZoom has unchecked the button, so this click turns
    // fitting on and computes the scale for the pictures just loaded.
    ui.fitButton->click();
    paletteOfRow(ui.leftImgRow);
    paletteOfRow(ui.rightImgRow);
    QDialog::showEvent(event);
    inShowEvent = false;
}

void KeypointEditorDialog::on_leftImgRow_currentCellChanged(int currentRow, int currentColumn, int previousRow,
                                                            int previousColumn)
{
    if (currentRow == previousRow && currentColumn == previousColumn)
        return;
    imageChosen(true);
}

void KeypointEditorDialog::on_rightImgRow_currentCellChanged(int currentRow, int currentColumn, int previousRow,
                                                             int previousColumn)
{
    if (currentRow == previousRow && currentColumn == previousColumn)
        return;
    imageChosen(false);
}

void KeypointEditorDialog::imageChosen(bool left)
{
    if (left)
        requestedLeft = ui.leftImgRow->currentColumn();
    else
        requestedRight = ui.rightImgRow->currentColumn();
    ChangeImages();
    // ChangeImages looks the pair up only when an image really changed, so it is done here in any
    // case. It must come before selectShownLink, which compares curPair with the link records.
    const auto found = cbl::kplists::rebuildPoints(manager->pairs, leftImage, rightImage);
    pairReversed = found.reversed;
    curPair = found.curPair;
    ui.tabWidget->setCurrentWidget(ui.linkSheet);
    RebuildLinkRecord();
    UpdateLinkView();
    selectShownLink();
    ui.delLinkButton->setEnabled(curPair >= 0);
    // A new working copy may hold the shown pair at another index.
    leftRenderer->pairIndex = rightRenderer->pairIndex = curPair;
    repaintCanvases();
}

void KeypointEditorDialog::ChangeImages()
{
    bool changedImages = false;
    // Swaps one side's picture, freeing the old one unless the other side needs it. Going from 3|4
    // to 4|3, the left call keeps 3 because requestedRight is 3, and the right call keeps 4
    // because leftImage is already 4, so nothing is reloaded. Going from 3|4 to 5|4 frees 3 and
    // loads 5. The left side must run first, as the right call relies on the updated leftImage.
    auto bringIn = [&](int requested, int& shown, int otherSide) {
        if (requested == shown)
            return;
        cbl::PanoImage* old = pictureOf(document, shown);
        if (old && shown != otherSide && inMemory(old))
            old->freeMemory();
        shown = requested;
        cbl::PanoImage* picture = pictureOf(document, shown);
        if (picture && !inMemory(picture))
            picture->reload(picture->fileInfo.backup, document->colorManagement);
        changedImages = true;
    };
    bringIn(requestedLeft, leftImage, requestedRight);
    bringIn(requestedRight, rightImage, leftImage);
    leftImageData = pictureOf(document, leftImage);
    rightImageData = pictureOf(document, rightImage);

    cbl::InputImage* left = inputAt(document, leftImage);
    cbl::InputImage* right = inputAt(document, rightImage);
    // One shown image without features starts extraction for the whole document. During showEvent
    // the dialog is not on screen yet, so the progress window takes the main window as parent when
    // there is one.
    if ((left && left->features.empty()) || (right && right->features.empty())) {
        Progress::Show(0, inShowEvent && PanoMain ? static_cast<QWidget*>(PanoMain) : this);
        cbl::engineSteps::steps.featureExtraction(*document);
        Progress::Close();
    }
    leftRenderer->setImage(leftImageData, left, left ? leftImage : -1);
    rightRenderer->setImage(rightImageData, right, right ? rightImage : -1);
    {
        // Without the blockers, setCurrentCell would call the row slots and enter ChangeImages
        // again through imageChosen.
        const QSignalBlocker blockLeft(ui.leftImgRow), blockRight(ui.rightImgRow);
        ui.leftImgRow->setCurrentCell(left ? 0 : -1, left ? leftImage : -1);
        ui.rightImgRow->setCurrentCell(right ? 0 : -1, right ? rightImage : -1);
    }
    if (changedImages) {
        // This sets curPair for the new images, so the renderers receive the index only
        // afterwards.
        RebuildKPRecord();
        KPViewSortChange();
        leftRenderer->pairIndex = rightRenderer->pairIndex = curPair;
    }
}

void KeypointEditorDialog::UpdateZoom()
{
    if (!leftRenderer || !rightRenderer)
        return;
    double g = 1.0;
    if (fitMode) {
        ui.fitButton->setChecked(true);
        g = 100.0;
        bool any = false;
        auto fit = [&](const cbl::PanoImage* picture, ScrollCanvasWidget* canvas) {
            if (!inMemory(picture) || picture->width <= 0 || picture->height <= 0)
                return;
            any = true;
            const QSize view = canvas->viewport()->size();
            // Both canvases share one scale, so the tightest ratio wins: a 1600 x 1200 view gives
            // 0.4 for a 4000 x 3000 picture and 0.8 for a 2000 x 1500 one, and g becomes 0.4.
            g = std::min({g, double(view.width()) / picture->width, double(view.height()) / picture->height});
        };
        fit(leftImageData, ui.leftImgPanel);
        fit(rightImageData, ui.rightImgPanel);
        if (!any || !(g > 0.0)) {
            g = 1.0;
        } else {
            zoomStep = 0;
            // Finds the first step whose factor lies below the fitted scale, so the zoom buttons
            // continue from there. For g = 0.4, step 16 gives 0.5 and step 17 gives 1/3; 17 is
            // stored, and zooming in then moves to 16, or 50 %.
            while (zoomStep < 29 && !(zoomFactor(zoomStep) < g))
                ++zoomStep;
        }
    } else {
        g = zoomFactor(zoomStep);
        ui.fitButton->setChecked(false);
    }
    leftRenderer->setScale(1.0 / g);
    rightRenderer->setScale(1.0 / g);
    ui.zoomLabel->setText(cbl::fillPlaceholders(QObject::tr("Ansicht: %d%%"), QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Ansicht: %d%%")),
                                                int(g * 100.0 + 0.5)));
    leftRenderer->updateScrollBars();
    rightRenderer->updateScrollBars();
}

void KeypointEditorDialog::zoomBy(int step)
{
    ui.fitButton->setChecked(false);
    fitMode = false;
    // A negative step enlarges. The buttons stay between step 1 (factor 15) and step 30 (1/16),
    // and 0 returns to 100 %. The new scale is set before the canvases are centred.
    if (step < 0 && zoomStep > 1)
        --zoomStep;
    else if (step > 0 && zoomStep <= 29)
        ++zoomStep;
    else if (step == 0)
        zoomStep = 15;
    UpdateZoom();
    leftRenderer->centerFocused();
    rightRenderer->centerFocused();
    repaintCanvases();
}

void KeypointEditorDialog::on_zoomInButton_clicked() { zoomBy(-1); }
void KeypointEditorDialog::on_zoomOutButton_clicked() { zoomBy(1); }
void KeypointEditorDialog::on_rSizeButton_clicked() { zoomBy(0); }

void KeypointEditorDialog::on_fitButton_clicked()
{
    fitMode = ui.fitButton->isChecked();
    UpdateZoom();
    repaintCanvases();
}

void KeypointEditorDialog::on_tabWidget_currentChanged(int)
{
    RebuildLinkRecord();
    UpdateLinkView();
    LinkViewSortChange();
    if (currentLink < 0 || currentLink != selectedLink) {
        if (selectShownLink())
            ui.linkView->setFocus();
    }
    ui.delLinkButton->setEnabled(curPair >= 0);
    if (ui.tabWidget->currentWidget() == ui.keypointSheet) {
        // Image numbers are stored from 0 but shown from 1, with a dash for no image.
        auto number = [](int image) { return image < 0 ? QStringLiteral("-") : QString::number(image + 1); };
        ui.cpInfoLabel->setText(cbl::fillPlaceholders(QObject::tr("Kontrollpunkte Bild %ls und %ls"),
                                                      QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Kontrollpunkte Bild %ls und %ls")),
                                                      number(leftImage), number(rightImage)));
    }
}

void KeypointEditorDialog::on_okButton_clicked() { accept(); }
void KeypointEditorDialog::on_cancelButton_clicked() { reject(); }

void KeypointEditorDialog::done(int result)
{
    // The base class stores the result first, because closeEvent, reached through close(), reads
    // it to decide whether the working copy is written back.
    QDialog::done(result);
    close();
}

void KeypointEditorDialog::closeEvent(QCloseEvent* event)
{
    if (!manager) { // closed before
        event->accept();
        return;
    }
    // The marks are flags on the control points themselves, so they are removed before the pairs
    // are copied and while manager still exists.
    clearMarks();
    ui.leftImgPanel->host = nullptr;
    ui.rightImgPanel->host = nullptr;
    manager->removeInsufficientEdges();
    // The title bar's close button arrives here without done(), and the result is then still
    // Rejected, so the edits are dropped.
    const bool accepted = result() == QDialog::Accepted;
    if (accepted && document && document->imageMatch)
        manager->copyPairs(manager->pairs, document->imageMatch->pairs);
    changed = accepted && manager->changed;
    // The renderers outlive the manager, so their pointers are cleared before it is freed.
    leftRenderer->editorMgr = rightRenderer->editorMgr = nullptr;
    manager.reset();
    event->accept();
}

void KeypointEditorDialog::repaintCanvases()
{
    ui.leftImgPanel->viewport()->update();
    ui.rightImgPanel->viewport()->update();
}
