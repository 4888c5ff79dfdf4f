/*
 * Moves the tiles of the edited overlap, singly, as a selection or all together, and steps the
 * selection through them. The overlap holds all the state: tiles with their current offsets,
 * startTiles to go back to, and selectedTiles, whose first entry counts as the current tile. A
 * change first writes the offsets, then has a preview made for each tile concerned, and last
 * repaints and notifies the window. formUpdate only reads the overlap, to set texts and enable
 * buttons.
 */
#include "app/toolbox/toolbox_details.h"

#include "app/shell/commands/command_frame.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/shell/hidpi_tools.h"
#include "app/toolbox/edited_overlap.h"
#include "app/toolbox/overlap_calls.h"
#include "app/toolbox/tile_order.h"
#include "app/views/display_props.h"
#include "common/placeholders.h"
#include "engine/document/global_config.h"
#include "engine/document/panorama_project.h"
#include "engine/singlerow/overlap.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

// The texts with placeholders are needed twice, as the key for translate and as the untranslated
// pattern for fillPlaceholders, so both uses share one constant.
const char kOffset[] = QT_TRANSLATE_NOOP("QObject", "Offset X: %d  Y: %d Pixel");
const char kNoOffset[] = QT_TRANSLATE_NOOP("QObject", "Offset X: -  Y: - Pixel");
const char kTile[] = QT_TRANSLATE_NOOP("QObject", "Bild %d und %d, Kachel %d");
const char kPair[] = QT_TRANSLATE_NOOP("QObject", "Bild %d und %d");

QString offsetText(int dx, int dy)
{
    return cbl::fillPlaceholders(QCoreApplication::translate("QObject", kOffset), QString::fromLatin1(kOffset), dx,
                                 dy);
}

QString noOffsetText() { return QCoreApplication::translate("QObject", kNoOffset); }

// The first selected tile when it is one of the list, else -1.
int currentTile(const cbl::singlerow::Overlap& ov)
{
    // front() on an empty list is undefined, so this test has to come first.
    if (ov.selectedTiles.empty())
        return -1;
    const int cur = ov.selectedTiles.front();
    return cur >= 0 && size_t(cur) < ov.tiles.size() ? cur : -1;
}

} // namespace

ToolboxDetails::ToolboxDetails(QWidget* parent) : ToolboxPanel(parent) {}

void ToolboxDetails::setupForm()
{
    ui.setupUi(widget);
    for (QPushButton* b : {ui.tilesNullButton, ui.tilesResetButton}) {
        QFont font = b->font();
        font.setPointSize(12);
        b->setFont(font);
    }
    // Records whether the icons are inverted. It starts as false so that updateStyle at the end
    // inverts them if the dark palette is on.
    ui.tileUpButton->setProperty("dark", false);
    // clicked comes from the user alone. The setChecked in formUpdate does not emit it, so this
    // panel needs no updating flag.
    connect(ui.tileDiffBox, &QCheckBox::clicked, this, &ToolboxDetails::tileDiffBoxClicked);
    connect(ui.tilesNullButton, &QPushButton::clicked, this, &ToolboxDetails::tilesNullButtonClicked);
    connect(ui.tilesResetButton, &QPushButton::clicked, this, &ToolboxDetails::tilesResetButtonClicked);
    connect(ui.tileNextButton, &QPushButton::clicked, this, &ToolboxDetails::tileNextButtonClicked);
    connect(ui.tilePrevButton, &QPushButton::clicked, this, &ToolboxDetails::tilePrevButtonClicked);
    connect(ui.tileLeftButton, &QPushButton::clicked, this, &ToolboxDetails::tileLeftButtonClicked);
    connect(ui.tileRightButton, &QPushButton::clicked, this, &ToolboxDetails::tileRightButtonClicked);
    connect(ui.tileUpButton, &QPushButton::clicked, this, &ToolboxDetails::tileUpButtonClicked);
    connect(ui.tileDownButton, &QPushButton::clicked, this, &ToolboxDetails::tileDownButtonClicked);
    connect(ui.tileResetButton, &QPushButton::clicked, this, &ToolboxDetails::tileResetButtonClicked);
    updateStyle();
}

// Inverting is a toggle, and a second run would undo the first. The property on tileUpButton
// stands for all five icons and lets the call through only when the palette differs from what they
// show, so formUpdate can call this each time.
void ToolboxDetails::updateStyle()
{
    if (!ui.tileUpButton)
        return;
    const bool dark = cbl::globalConfig.darkPalette;
    if (ui.tileUpButton->property("dark").toBool() == dark)
        return;
    for (QPushButton* b :
         {ui.tileUpButton, ui.tileDownButton, ui.tileLeftButton, ui.tileRightButton, ui.tileResetButton})
        ThemeHelpers::invertIcon(b);
    ui.tileUpButton->setProperty("dark", dark);
}

void ToolboxDetails::formUpdate(cbl::PanoramaProject* project)
{
    EditedOverlap edited;
    if (!ui.detailsBox || !findEditedOverlap(project, edited))
        return;
    const cbl::singlerow::Overlap& ov = *edited.overlap;
    const int cur = currentTile(ov);
    // Moving and resetting need a current tile; the step buttons are judged separately, as a step
    // may be possible without one.
    for (QPushButton* b :
         {ui.tileResetButton, ui.tileLeftButton, ui.tileRightButton, ui.tileUpButton, ui.tileDownButton})
        b->setEnabled(cur != -1);
    // Enabled when the step would find a tile: the list need not be in reading order.
    ui.tileNextButton->setEnabled(nextTile(ov.tiles, cur) >= 0);
    ui.tilePrevButton->setEnabled(previousTile(ov.tiles, cur) >= 0);

    // Several tiles can have different offsets, so dashes replace the numbers and the caption
    // below names only the image pair.
    const bool several = ov.selectedTiles.size() >= 2;
    ui.tileLabel->setEnabled(cur >= 0);
    if (several)
        ui.tileLabel->setText(noOffsetText());
    else if (cur >= 0)
        ui.tileLabel->setText(offsetText(ov.tiles[size_t(cur)].offset.x, ov.tiles[size_t(cur)].offset.y));
    else
        ui.tileLabel->setText(offsetText(0, 0));

    // Shown counting from 1: overlap 0 lies between images 1 and 2.
    const int i = edited.index;
    if (several)
        ui.tileLabel2->setText(cbl::fillPlaceholders(QCoreApplication::translate("QObject", kPair),
                                                     QString::fromLatin1(kPair), i + 1, i + 2));
    else
        ui.tileLabel2->setText(cbl::fillPlaceholders(QCoreApplication::translate("QObject", kTile),
                                                     QString::fromLatin1(kTile), i + 1, i + 2,
                                                     tileNumber(ov.tiles, cur)));
    ui.tileDiffBox->setChecked(cbl::globalConfig.detailDifferenceView);
    updateStyle();
}

// Each entry is a dx, dy step of one pixel: direction 0 adds 1 to y, 1 subtracts it, 2 adds 1 to x
// and 3 subtracts it. Other values are ignored.
void ToolboxDetails::tileMoveClick(int direction)
{
    static const int steps[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    if (direction < 0 || direction > 3)
        return;
    changeSelectedTiles(steps[direction][0], steps[direction][1], false);
}

void ToolboxDetails::tileResetButtonClicked() { changeSelectedTiles(0, 0, true); }

// Shifts each selected tile by dx, dy or, with reset, puts back its start entry and ignores the
// two. Only the area the tiles touch is repainted.
void ToolboxDetails::changeSelectedTiles(int dx, int dy, bool reset)
{
    MDIChildWin* window = activeDocumentWindow();
    EditedOverlap edited;
    if (!window || !window->displayProps || !findEditedOverlap(window->project, edited) || !edited.hasImages())
        return;
    cbl::singlerow::Overlap& ov = *edited.overlap;
    if (currentTile(ov) < 0)
        return;
    // Starts inside out, so the first tile's rectangle replaces it: left becomes min(10000, 100) =
    // 100 and right max(0, 180) = 180. If every tile is skipped it stays that way, and the test
    // before the repaint fails.
    cbl::_trect dirty{10000, 10000, 0, 0};
    for (const int t : ov.selectedTiles) {
        // Only the first selected tile was checked above, so the others are tested here. A reset
        // also needs a matching start entry.
        if (t < 0 || size_t(t) >= ov.tiles.size() || (reset && size_t(t) >= ov.startTiles.size()))
            continue;
        cbl::singlerow::_tileoffset& tile = ov.tiles[size_t(t)];
        // Copied before the change, because tileClipRect is given both the old and the new
        // placement.
        const cbl::singlerow::_tileoffset before = tile;
        if (reset) {
            tile = ov.startTiles[size_t(t)];
        } else {
            tile.offset.x += dx;
            tile.offset.y += dy;
        }
        overlapCalls().tilePreview(ov, unsigned(t));
        cbl::_trect covered;
        cbl::DisplayProps::tileClipRect(window->displayProps, edited.left, edited.right, &ov, &covered, before, tile);
        dirty = {std::min(dirty.left, covered.left), std::min(dirty.top, covered.top),
                 std::max(dirty.right, covered.right), std::max(dirty.bottom, covered.bottom)};
    }
    if (ui.tileLabel) {
        // The list cannot be empty here, and its first entry is a valid tile: currentTile returned
        // it above.
        const int first = ov.selectedTiles.front();
        if (ov.selectedTiles.size() == 1 && size_t(first) < ov.tiles.size())
            ui.tileLabel->setText(offsetText(ov.tiles[size_t(first)].offset.x, ov.tiles[size_t(first)].offset.y));
        else
            ui.tileLabel->setText(noOffsetText());
    }
    if (window->canvas && dirty.right > dirty.left && dirty.bottom > dirty.top)
        window->canvas->viewport()->update(dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top);
    window->notifyMain(1711);
}

void ToolboxDetails::tileNextButtonClicked() { stepTile(true); }

void ToolboxDetails::tilePrevButtonClicked() { stepTile(false); }

void ToolboxDetails::stepTile(bool forward)
{
    MDIChildWin* window = activeDocumentWindow();
    EditedOverlap edited;
    if (!window || !findEditedOverlap(window->project, edited))
        return;
    cbl::singlerow::Overlap& ov = *edited.overlap;
    const int cur = currentTile(ov);
    const int to = forward ? nextTile(ov.tiles, cur) : previousTile(ov.tiles, cur);
    if (to < 0)
        return;
    // Replaces the whole selection, so stepping from several tiles leaves just one. Offsets stay
    // as they are, hence no new previews.
    ov.selectedTiles = {to};
    parentFormUpdate();
    repaintViewport(window);
}

void ToolboxDetails::tileDiffBoxClicked()
{
    // Stored before the previews are made again, and even without an open window, as the setting
    // is global.
    if (ui.tileDiffBox)
        cbl::globalConfig.detailDifferenceView = ui.tileDiffBox->isChecked();
    MDIChildWin* window = activeDocumentWindow();
    if (!window)
        return;
    const cbl::CommandWaitCursor wait;
    EditedOverlap edited;
    if (findEditedOverlap(window->project, edited))
        for (size_t t = 0; t < edited.overlap->tiles.size(); ++t)
            overlapCalls().tilePreview(*edited.overlap, unsigned(t));
    repaintViewport(window);
    window->notifyMain(1711);
}

void ToolboxDetails::tilesNullButtonClicked() { changeAllTiles(false); }

void ToolboxDetails::tilesResetButtonClicked() { changeAllTiles(true); }

// With reset the tiles go back to their start entries, without it all offsets become zero. A tile
// that started at 3, -1 and was moved to 5, -1 ends at 3, -1 or at 0, 0.
void ToolboxDetails::changeAllTiles(bool reset)
{
    MDIChildWin* window = activeDocumentWindow();
    EditedOverlap edited;
    if (!window || !findEditedOverlap(window->project, edited))
        return;
    cbl::singlerow::Overlap& ov = *edited.overlap;
    // Copied before the loop, which then runs over the restored list, even if its length has
    // changed.
    if (reset)
        ov.tiles = ov.startTiles;
    for (size_t t = 0; t < ov.tiles.size(); ++t) {
        if (!reset)
            ov.tiles[t].offset = {0, 0};
        overlapCalls().tilePreview(ov, unsigned(t));
    }
    parentFormUpdate();
    repaintViewport(window);
    window->notifyMain(1711);
}
