/*
 * Drives the preview window for printing one image across a grid of pages. Field edits, buttons
 * and menu choices change the shared layout object, and the fields, page boxes, scroll bars and
 * viewport are then brought back in line with it. A change of size or border follows one path:
 * store the value in layout, recount the pages, update the scroll bars, place the image by
 * layout.position, repaint. Values written from layout into the fields mostly go under signal
 * blockers, so that rounded numbers don't travel back through the slots. Borders and overlap are
 * read in the constructor and saved in the destructor.
 */
#include "app/dialogs/print_poster_dialog.h"

#include "app/shell/hidpi_tools.h"
#include "app/shell/host_callbacks.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/startup.h"
#include "common/ini_settings.h"
#include "common/placeholders.h"
#include "engine/imaging/editing/pano_image.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QPrinter>
#include <QSignalBlocker>
#include <QToolBar>

#include <algorithm>

namespace {

// Set while one size field writes the other.
bool lockEdit = false;

// Shared by readSettings and writeSettings; a new name here would send stored borders back to
// their defaults.
const wchar_t* const kSection = L"Print";

// Looks texts up in the "QObject" context, not the dialog's own, so each literal must be marked
// with QT_TRANSLATE_NOOP for that same context. Without a translation Qt returns the German source
// text.
QString objectText(const char* source) { return QCoreApplication::translate("QObject", source); }

} // namespace

// The layout gets its printer before the page size is read, and the toolbar waits for setupUi
// because it uses the actions made there. The image is not sized here: showEvent does the first
// fit.
PrintPosterDialog::PrintPosterDialog(QWidget* parent, cbl::PanoImage* img, int v, void* transform,
                                     unsigned char* icc, int iccLength)
    : QDialog(parent), image(img), value(v), displayTransform(transform)
{
    // The bytes are copied, so the caller may free its buffer afterwards. A null pointer or a
    // length of 0 or less leaves iccProfile empty.
    if (icc && iccLength > 0)
        iccProfile = QByteArray(reinterpret_cast<const char*>(icc), iccLength);
    printer = GetCurrentPrinter(QString());
    layout.printer = printer;
    layout.readPageSize();
    // The callback captures this, so the destructor has to clear it before the page boxes go.
    layout.countsChanged = [this] { rebuildPageBoxes(); };

    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);

    // Without an image imageInfo stays null. The rest of the dialog takes that as the sign to
    // disable the size fields and to return early from the size slots.
    if (image) {
        imageInfo = new PosterImageInfo;
        imageInfo->width = image->width;
        imageInfo->height = image->height;
        imageInfo->pixelType = int(image->pixelType);
        imageInfo->image = image;
        imageInfo->displayTransform = displayTransform;
        // This points into the iccProfile member's own buffer, so iccProfile must not be changed
        // while imageInfo is in use.
        imageInfo->iccProfile = iccProfile.isEmpty() ? nullptr : reinterpret_cast<unsigned char*>(iccProfile.data());
        imageInfo->iccProfileLength = iccProfile.size();
        layout.info = imageInfo;
    }

    {
        // The first item added to an empty combo box becomes current and emits
        // currentIndexChanged, which would run the slots before the settings are read.
        const QSignalBlocker b1(unitBox), b2(positionBox), b3(borderUnitBox);
        // The order is fixed: the list index is compared with kUnitMillimetre and kUnitInch and
        // stored as the unit.
        const char* units[] = {QT_TRANSLATE_NOOP("QObject", "Millimeter"), QT_TRANSLATE_NOOP("QObject", "Zoll")};
        for (const char* u : units) {
            unitBox->addItem(objectText(u));
            borderUnitBox->addItem(objectText(u));
        }
        // The index goes into layout.position as it is, so the order carries the meaning: three
        // left, three middle, three right, each from top to bottom. Index 4 is centred.
        const char* positions[] = {
            QT_TRANSLATE_NOOP("QObject", "Links-oben"), QT_TRANSLATE_NOOP("QObject", "Links-Mitte"),
            QT_TRANSLATE_NOOP("QObject", "Links-unten"), QT_TRANSLATE_NOOP("QObject", "Mitte-oben"),
            QT_TRANSLATE_NOOP("QObject", "Zentriert"), QT_TRANSLATE_NOOP("QObject", "Mitte-unten"),
            QT_TRANSLATE_NOOP("QObject", "Rechts-oben"), QT_TRANSLATE_NOOP("QObject", "Rechts-Mitte"),
            QT_TRANSLATE_NOOP("QObject", "Rechts-unten")};
        for (const char* p : positions)
            positionBox->addItem(objectText(p));
    }

    buildToolBar();
    contextMenu = new QMenu(this);
    contextMenu->addAction(selectAllPagesAction);
    contextMenu->addAction(deselectPagesAction);

    // Has to come before UpdateBorderControls, which copies the values read here into the fields.
    readSettings();
    // Marks, strips and position are not kept in the INI file; each new dialog starts with both on
    // and the image at the top left.
    cutMarks = glueStrips = true;
    layout.position = 0;
    {
        const QSignalBlocker block(unitBox);
        unitBox->setCurrentIndex(0);
    }
    UpdateImageControls();
    UpdateBorderControls();
    previewArea->host = this;
    dpiScale(this, false);
}

// The child widgets outlive this body, because the base class deletes them. The preview area
// therefore loses its host and layout its pointers before the objects behind them are freed. The
// border values in layout stay valid for writeSettings.
PrintPosterDialog::~PrintPosterDialog()
{
    previewArea->host = nullptr;
    layout.countsChanged = nullptr;
    layout.info = nullptr;
    layout.printer = nullptr;
    delete imageInfo;
    delete printer;
    writeSettings();
    // The boxes are children of the preview's viewport; deleting one takes it off its parent's
    // list, so it is not deleted a second time.
    for (QCheckBox* box : pageBoxes)
        delete box;
    pageBoxes.clear();
    delete contextMenu;
}

int PrintPosterDialog::run()
{
    // Asked before unattended(), so a hook receives its dialog in unattended runs too.
    if (runHook)
        return runHook(*this);
    return cbl::host::unattended() ? int(QDialog::Rejected) : exec();
}

void PrintPosterDialog::buildToolBar()
{
    toolBarHost = new QMainWindow(topToolbarWidget);
    toolBarHost->setWindowFlags(Qt::Widget); // the constructor makes it a window of its own
    toolBarHost->setMinimumSize(600, 42);
    // The default context menu of a main window would let the user hide the bar.
    toolBarHost->setContextMenuPolicy(Qt::NoContextMenu);
    auto* bar = new QToolBar(toolBarHost);
    bar->setObjectName(QStringLiteral("posterToolBar"));
    bar->setFloatable(false);
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setIconSize(QSize(24, 24));
    // Each arg() call fills the lowest numbered marker still left, so the four calls set left,
    // right, top and bottom in that order.
    bar->setStyleSheet(QStringLiteral("QToolBar QToolButton { padding-left: %1; padding-right: %2; padding-top: %3; "
                                      "padding-bottom: %4;   }")
                           .arg(6)
                           .arg(6)
                           .arg(6)
                           .arg(6));
    QFont font = bar->font();
    font.setPointSize(12);
    bar->setFont(font);
    printAction->setIconText(objectText(QT_TRANSLATE_NOOP("QObject", "Drucken")));
    printerSetupAction->setIconText(objectText(QT_TRANSLATE_NOOP("QObject", "Einrichten...")));
    // These three show only their icon. Both texts must be emptied, because an action without one
    // of them derives it from the other.
    for (QAction* a : {pageSizeAction, zoomInAction, zoomOutAction}) {
        a->setText(QString());
        a->setIconText(QString());
    }
    cancelAction->setIconText(objectText(QT_TRANSLATE_NOOP("QObject", "Schließen")));
    bar->addAction(printAction);
    bar->addAction(printerSetupAction);
    bar->addSeparator();
    bar->addAction(pageSizeAction);
    bar->addAction(zoomInAction);
    bar->addAction(zoomOutAction);
    bar->addSeparator();
    bar->addAction(cancelAction);
    toolBarHost->addToolBar(bar);
    // Text under 24-pixel icons in a 12-point font needs more than 42 pixels: never clip it.
    const int height = std::max(42, bar->sizeHint().height());
    // Container and host get the same height; the host's width follows in resizeEvent.
    topToolbarWidget->setFixedHeight(height);
    toolBarHost->setMinimumHeight(height);
}

// Missing entries give borders of 8.0, unit 0 and no overlap. Whatever the file holds, the values
// are brought into range before the fields see them.
void PrintPosterDialog::readSettings()
{
    const std::wstring file = AppDataDir + L"Vexora.INI";
    const wchar_t* f = file.c_str();
    layout.borderLeft = iniReadFloat(kSection, L"BorderLeft", 8.0, f);
    layout.borderTop = iniReadFloat(kSection, L"BorderTop", 8.0, f);
    layout.borderRight = iniReadFloat(kSection, L"BorderRight", 8.0, f);
    layout.borderBottom = iniReadFloat(kSection, L"BorderBottom", 8.0, f);
    const int unit = iniReadInteger(kSection, L"BorderUnit", 0, f);
    // Any stored number other than kUnitInch counts as millimetres, so borderUnit can serve as a
    // combo box index.
    layout.borderUnit = unit == kUnitInch ? kUnitInch : kUnitMillimetre;
    layout.overlap = iniReadFloat(kSection, L"Filler", 0.0, f);
    // The limit depends on the unit, so the unit must be settled first.
    const double maximum = PosterLayout::maxBorder(layout.borderUnit);
    // Written so that a stored "nan" becomes 0 as well.
    for (double* b : {&layout.borderLeft, &layout.borderTop, &layout.borderRight, &layout.borderBottom})
        *b = *b >= 0.0 ? std::min(*b, maximum) : 0.0;
    // Keeps the overlap within 0 to 2: a stored 3.5 becomes 2.0, while -1 or "nan" becomes 0.
    layout.overlap = layout.overlap >= 0.0 ? std::min(layout.overlap, 2.0) : 0.0;
}

// The borders are written in the current border unit, and that unit goes with them; one without
// the other would be misread next time. As the destructor calls this, closing by cancel saves them
// too.
void PrintPosterDialog::writeSettings()
{
    const std::wstring file = AppDataDir + L"Vexora.INI";
    const wchar_t* f = file.c_str();
    IniWriteBatch batch(f);
    iniWriteFloat(kSection, L"BorderLeft", layout.borderLeft, f);
    iniWriteFloat(kSection, L"BorderTop", layout.borderTop, f);
    iniWriteFloat(kSection, L"BorderRight", layout.borderRight, f);
    iniWriteFloat(kSection, L"BorderBottom", layout.borderBottom, f);
    iniWriteInteger(kSection, L"BorderUnit", layout.borderUnit, f);
    iniWriteFloat(kSection, L"Filler", layout.overlap, f);
}

// Starts over with every page checked, so an earlier selection is lost when the grid is rebuilt. A
// grid of 3 across and 2 down gives 6 boxes, row by row, the order on_printAction_triggered relies
// on. A negative count is taken as 0.
void PrintPosterDialog::rebuildPageBoxes()
{
    for (QCheckBox* box : pageBoxes)
        delete box;
    pageBoxes.clear();
    const int count = std::max(0, layout.pagesAcross) * std::max(0, layout.pagesDown);
    pageBoxes.reserve(count);
    for (int i = 0; i < count; ++i) {
        auto* box = new QCheckBox(previewArea->viewport());
        box->setToolTip(objectText(QT_TRANSLATE_NOOP("QObject", "Diese Seite drucken")));
        box->setChecked(true);
        box->setEnabled(true);
        // A child added to a parent that is already visible stays hidden until it is shown.
        box->show();
        // Connected after setChecked, so that filling the list doesn't refresh the label once for
        // each box.
        connect(box, &QCheckBox::stateChanged, this, &PrintPosterDialog::checkBox_stateChanged);
        pageBoxes.push_back(box);
    }
}

// The recount comes first, because the label reads the page numbers from layout.
void PrintPosterDialog::UpdatePageCount()
{
    layout.UpdatePageCount();
    UpdatePageLabel();
}

int PrintPosterDialog::checkedPages() const
{
    return int(std::count_if(pageBoxes.begin(), pageBoxes.end(), [](QCheckBox* b) { return b->isChecked(); }));
}

// With 3 by 2 pages and four boxes checked, the untranslated texts read "Seitenzahl: 3 x 2 Seiten"
// and "4 Seite(n) ausgewählt".
void PrintPosterDialog::UpdatePageLabel()
{
    const char* pages = QT_TRANSLATE_NOOP("QObject", "Seitenzahl: %d x %d Seiten");
    pagesLabel->setText(cbl::fillPlaceholders(objectText(pages), QString::fromUtf8(pages), layout.pagesAcross,
                                              layout.pagesDown));
    const char* selected = QT_TRANSLATE_NOOP("QObject", "%d Seite(n) ausgewählt");
    selectedLabel->setText(cbl::fillPlaceholders(objectText(selected), QString::fromUtf8(selected), checkedPages()));
}

void PrintPosterDialog::UpdateImageControls()
{
    const bool on = imageInfo != nullptr;
    for (QWidget* w : std::initializer_list<QWidget*>{widthLabel, heightLabel, widthEdit, heightEdit, unitBox,
                                                      positionBox})
        w->setEnabled(on);
    if (on) {
        {
            const QSignalBlocker block(positionBox);
            positionBox->setCurrentIndex(layout.position);
        }
        // setValue rounds to the field's decimals. Unblocked, the rounded width would pass through
        // on_widthEdit_valueChanged into layout and alter the size it came from.
        const QSignalBlocker bw(widthEdit), bh(heightEdit);
        const int unit = unitBox->currentIndex() == kUnitInch ? kUnitInch : kUnitMillimetre;
        widthEdit->setValue(layout.shownWidth(unit));
        heightEdit->setValue(layout.shownHeight(unit));
    }
    UpdatePageLabel();
}

void PrintPosterDialog::UpdateBorderControls()
{
    {
        const QSignalBlocker block(borderUnitBox);
        borderUnitBox->setCurrentIndex(layout.borderUnit);
    }
    const double maximum = PosterLayout::maxBorder(layout.borderUnit);
    // The maximum is set before the values because a spin box clips what exceeds it. Lowering it
    // can change a field by itself, so the blockers cover both steps.
    const QSignalBlocker b1(leftBorderEdit), b2(rightBorderEdit), b3(topBorderEdit), b4(bottomBorderEdit);
    for (QDoubleSpinBox* e : {leftBorderEdit, rightBorderEdit, topBorderEdit, bottomBorderEdit})
        e->setMaximum(maximum);
    leftBorderEdit->setValue(layout.borderLeft);
    rightBorderEdit->setValue(layout.borderRight);
    topBorderEdit->setValue(layout.borderTop);
    bottomBorderEdit->setValue(layout.borderBottom);
    {
        const QSignalBlocker c(cutMarkersBox), g(glueStripsBox), f(fillEdit);
        cutMarkersBox->setChecked(cutMarks);
        glueStripsBox->setChecked(glueStrips);
        fillEdit->setValue(layout.overlap);
    }
}

// Every show event runs the full first layout. Page size and borders must stand before initialFit
// sizes the image, and placing the image needs that size.
void PrintPosterDialog::showEvent(QShowEvent* event)
{
    // Over the main window, also when a view dialog opened it.
    QWidget* main = PanoMain ? static_cast<QWidget*>(PanoMain) : parentWidget() ? parentWidget()->window() : nullptr;
    if (main) {
        move(main->pos());
        resize(main->size());
        if (main->isMaximized())
            setWindowState(windowState() | Qt::WindowMaximized);
    }
    layout.readPageSize();
    borderChangedFields(layout.CheckBorder());
    relayout(false);
    UpdateBorderControls();
    layout.initialFit(value);
    updateScrollBars();
    layout.PositionPosterImg(layout.position);
    UpdateImageControls();
    on_pageSizeAction_triggered();
    previewArea->viewport()->update();
    QDialog::showEvent(event);
}

void PrintPosterDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // toolBarHost is null until buildToolBar has run.
    if (toolBarHost)
        toolBarHost->setMinimumWidth(topToolbarWidget->width());
}

// reduced is the bit mask from CheckBorder; kLeft and kTop together rewrite just those two fields.
// Signals are not blocked, so a field whose value changes runs its slot and borderChanged again,
// while one that already shows the value emits nothing.
void PrintPosterDialog::borderChangedFields(int reduced)
{
    if (reduced & PosterLayout::kLeft)
        leftBorderEdit->setValue(layout.borderLeft);
    if (reduced & PosterLayout::kTop)
        topBorderEdit->setValue(layout.borderTop);
    if (reduced & PosterLayout::kBottom)
        bottomBorderEdit->setValue(layout.borderBottom);
    if (reduced & PosterLayout::kRight)
        rightBorderEdit->setValue(layout.borderRight);
}

// The borders are limited first, so that the page count is made with the values that hold.
void PrintPosterDialog::borderChanged()
{
    borderChangedFields(layout.CheckBorder());
    UpdatePageCount();
    updateScrollBars();
    layout.PositionPosterImg(layout.position);
    previewArea->viewport()->update();
}

void PrintPosterDialog::on_leftBorderEdit_valueChanged(double v)
{
    layout.borderLeft = v;
    borderChanged();
}

void PrintPosterDialog::on_rightBorderEdit_valueChanged(double v)
{
    layout.borderRight = v;
    borderChanged();
}

void PrintPosterDialog::on_topBorderEdit_valueChanged(double v)
{
    layout.borderTop = v;
    borderChanged();
}

void PrintPosterDialog::on_bottomBorderEdit_valueChanged(double v)
{
    layout.borderBottom = v;
    borderChanged();
}

// Changes the unit shown, not the size: the fields are rewritten from layout.
void PrintPosterDialog::on_unitBox_currentIndexChanged(int) { UpdateImageControls(); }

void PrintPosterDialog::on_borderUnitBox_currentIndexChanged(int index)
{
    const int oldUnit = layout.borderUnit;
    if (!layout.changeBorderUnit(oldUnit, index))
        return;
    QDoubleSpinBox* fields[] = {leftBorderEdit, topBorderEdit, rightBorderEdit, bottomBorderEdit};
    // Each write stores the field's rounded value back, so read the converted ones first.
    const double values[] = {layout.borderLeft, layout.borderTop, layout.borderRight, layout.borderBottom};
    // Towards millimetres the numbers grow, so the limit goes up first: half an inch becomes 12.7,
    // which must not be clipped at the inch limit.
    if (index == kUnitMillimetre)
        for (QDoubleSpinBox* f : fields)
            f->setMaximum(PosterLayout::kMaxBorderMM);
    for (int i = 0; i < 4; ++i)
        fields[i]->setValue(values[i]);
    // Towards inches the limit comes down last. Lowered earlier, it would clip the old millimetre
    // numbers, and the slots would store the clipped ones in layout.
    if (index == kUnitInch)
        for (QDoubleSpinBox* f : fields)
            f->setMaximum(PosterLayout::kMaxBorderInch);
}

// Unlike afterStepChange this leaves width and height alone: the user may still be typing in one,
// and the other has just been set.
void PrintPosterDialog::afterSizeChange()
{
    UpdatePageCount();
    updateScrollBars();
    layout.PositionPosterImg(layout.position);
    previewArea->viewport()->repaint();
}

void PrintPosterDialog::on_widthEdit_valueChanged(double v)
{
    if (lockEdit || !imageInfo)
        return;
    const int unit = unitBox->currentIndex() == kUnitInch ? kUnitInch : kUnitMillimetre;
    const double other = layout.setWidth(v, unit);
    // Together with the blocker this keeps the height field from calling setHeight, which would
    // work the width out again from a rounded height.
    lockEdit = true;
    {
        const QSignalBlocker block(heightEdit);
        heightEdit->setValue(other);
    }
    lockEdit = false;
    afterSizeChange();
}

void PrintPosterDialog::on_heightEdit_valueChanged(double v)
{
    if (lockEdit || !imageInfo)
        return;
    const int unit = unitBox->currentIndex() == kUnitInch ? kUnitInch : kUnitMillimetre;
    const double other = layout.setHeight(v, unit);
    lockEdit = true;
    {
        const QSignalBlocker block(widthEdit);
        widthEdit->setValue(other);
    }
    lockEdit = false;
    afterSizeChange();
}

// Here the new size comes from layout and not from a field, so both size fields are rewritten as
// well.
void PrintPosterDialog::afterStepChange()
{
    UpdatePageCount();
    updateScrollBars();
    UpdateImageControls();
    layout.PositionPosterImg(layout.position);
    on_pageSizeAction_triggered();
    previewArea->viewport()->repaint();
}

void PrintPosterDialog::on_bigger10Button_clicked()
{
    if (!imageInfo)
        return;
    layout.grow10();
    afterStepChange();
}

void PrintPosterDialog::on_smaller10Button_clicked()
{
    if (!imageInfo)
        return;
    layout.shrink10();
    afterStepChange();
}

void PrintPosterDialog::afterFit()
{
    updateScrollBars();
    layout.PositionPosterImg(layout.position);
    UpdateImageControls();
    on_pageSizeAction_triggered();
    previewArea->viewport()->repaint();
}

void PrintPosterDialog::on_pageWidthButton_clicked()
{
    if (!imageInfo)
        return;
    layout.fitToPageWidth();
    afterFit();
}

void PrintPosterDialog::on_pageHeightButton_clicked()
{
    if (!imageInfo)
        return;
    layout.fitToPageHeight();
    afterFit();
}

void PrintPosterDialog::on_positionBox_currentIndexChanged(int index)
{
    // A combo box reports -1 when nothing is selected, which is no valid position.
    if (index < 0)
        return;
    layout.position = index;
    layout.PositionPosterImg(index);
    previewArea->viewport()->update();
}

// printPage reads the same flag, so preview and print agree.
void PrintPosterDialog::on_cutMarkersBox_stateChanged(int)
{
    cutMarks = cutMarkersBox->isChecked();
    previewArea->viewport()->update();
}

void PrintPosterDialog::on_glueStripsBox_stateChanged(int)
{
    glueStrips = glueStripsBox->isChecked();
    previewArea->viewport()->update();
}

void PrintPosterDialog::on_fillEdit_valueChanged(double v)
{
    // Only a repaint follows, no recount of the pages; printPage gets the overlap through
    // layout.overlapPixels().
    layout.overlap = v;
    previewArea->viewport()->update();
}

void PrintPosterDialog::on_cancelAction_triggered() { reject(); }

void PrintPosterDialog::on_zoomInAction_triggered()
{
    // Doubling from 100 gives 200 and 400 and then stops; 399 would still go to 798.
    if (zoom <= 399)
        zoom *= 2;
    relayout(true);
}

void PrintPosterDialog::on_zoomOutAction_triggered()
{
    // Halving drops the fraction and ends at 12: 100, 50, 25, 12.
    zoom = zoom >= 24 ? zoom / 2 : 12;
    relayout(true);
}

void PrintPosterDialog::on_selectAllPagesAction_triggered()
{
    for (QCheckBox* box : pageBoxes)
        box->setChecked(true);
    UpdatePageLabel();
}

void PrintPosterDialog::on_deselectPagesAction_triggered()
{
    for (QCheckBox* box : pageBoxes)
        box->setChecked(false);
    UpdatePageLabel();
}

void PrintPosterDialog::on_previewArea_customContextMenuRequested(const QPoint& point)
{
    // The scroll area reports the point in its viewport's coordinates.
    contextMenu->exec(previewArea->viewport()->mapToGlobal(point));
}

// A click changes only the count in the label; printing reads the boxes themselves.
void PrintPosterDialog::checkBox_stateChanged(int) { UpdatePageLabel(); }
