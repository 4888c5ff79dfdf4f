/*
 * Edits where the two images of an overlap blend into each other and re-blends the pixels to
 * match. The sliders work in percent while the overlap stores start and end pixels; formUpdate
 * converts one way, the two slider slots the other. A slider slot changes the zone at once but
 * leaves the re-blend to blendTimerUpdate, recording window, document and overlap for it. That
 * runs when the timer fires, or earlier when the panel is hidden, finished or given another
 * overlap. The method box bypasses the timer and acts on the whole document after a confirmation.
 */
#include "app/toolbox/toolbox_blend.h"

#include "app/shell/commands/command_frame.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/shell/progress.h"
#include "app/shell/prompts.h"
#include "app/toolbox/edited_overlap.h"
#include "app/toolbox/overlap_calls.h"
#include "app/views/display_props.h"
#include "common/placeholders.h"
#include "engine/document/input_image.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/singlerow/overlap.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "engine/singlerow/panorama_single_row.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Non-negative values only: + 0.5, truncated.
int rounded(double value) { return static_cast<int>(value + 0.5); }

QString blendText(const char* text) { return QCoreApplication::translate("blendWidget", text); }

// The sliders hold percentages, hence the common maximum of 100. Width passes a minimum of 1, as a
// zone must have some extent; position passes 0, the left end.
QSlider* zoneSlider(QWidget* parent, const char* name, int minimum)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QString::fromLatin1(name));
    slider->setRange(minimum, 100);
    slider->setTickPosition(QSlider::TicksAbove);
    slider->setTickInterval(5);
    return slider;
}

QLabel* label(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

} // namespace

ToolboxBlend::ToolboxBlend(QWidget* parent) : ToolboxPanel(parent)
{
    blendTimer = new QTimer(this);
    blendTimer->setInterval(400);
    // The timer would repeat, but blendTimerUpdate stops it first thing, so one start leads to one
    // re-blend.
    blendTimer->setSingleShot(false);
    connect(blendTimer, &QTimer::timeout, this, &ToolboxBlend::blendTimerUpdate);
    updating = false;
}

// A re-blend still waiting is dropped here, not carried out. Deleting the timer also takes it off
// the panel's list of children, so the QObject destructor does not delete it again.
ToolboxBlend::~ToolboxBlend()
{
    blendTimer->stop();
    delete blendTimer;
}

void ToolboxBlend::setupForm()
{
    QWidget* page = widget;
    page->setObjectName(QStringLiteral("blendWidget"));
    page->resize(306, 198);
    page->setMinimumWidth(306);
    page->setMinimumHeight(157);
    auto* verticalLayout = new QVBoxLayout(page);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(2);
    verticalLayout->setContentsMargins(4, 2, 4, 4);

    blendBox = new QGroupBox(page);
    blendBox->setObjectName(QStringLiteral("blendBox"));
    blendBox->setFixedHeight(151);
    auto* grid = new QGridLayout(blendBox);
    grid->setVerticalSpacing(2);
    blendStatus = label(blendBox, "blendStatus");
    QFont bold = blendStatus->font();
    bold.setBold(true);
    blendStatus->setFont(bold);
    label6 = label(blendBox, "label6");
    label7 = label(blendBox, "label7");
    blendWidthBar = zoneSlider(blendBox, "blendWidthBar", 1);
    blendPosBar = zoneSlider(blendBox, "blendPosBar", 0);
    blendWidthLabel = label(blendBox, "blendWidthLabel");
    blendPosLabel = label(blendBox, "blendPosLabel");
    blendWidthLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    blendPosLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(blendStatus, 0, 0, 1, 2);
    grid->addWidget(label6, 1, 0);
    grid->addWidget(blendWidthLabel, 1, 1);
    grid->addWidget(blendWidthBar, 2, 0, 1, 2);
    grid->addWidget(label7, 3, 0);
    grid->addWidget(blendPosLabel, 3, 1);
    grid->addWidget(blendPosBar, 4, 0, 1, 2);
    verticalLayout->addWidget(blendBox);

    methodWidget = new QWidget(page);
    methodWidget->setObjectName(QStringLiteral("widget"));
    methodWidget->setMinimumWidth(297);
    methodWidget->setFixedHeight(39);
    auto* methodLayout = new QHBoxLayout(methodWidget);
    methodLayout->setContentsMargins(0, 0, 0, 0);
    blendMethodLabel = label(methodWidget, "blendMethodLabel");
    blendMethodLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    blendMultibandBox = new QComboBox(methodWidget);
    blendMultibandBox->setObjectName(QStringLiteral("blendMultibandBox"));
    QFont normal = blendMultibandBox->font();
    normal.setBold(false);
    blendMultibandBox->setFont(normal);
    blendMethodLabel->setFont(normal);
    methodLayout->addWidget(blendMethodLabel, 1);
    methodLayout->addWidget(blendMultibandBox);
    verticalLayout->addWidget(methodWidget);
    // Sets texts on the labels and boxes created above, so all of them must exist by now.
    retranslateUi();

    // The items go in before the slot is connected: the first addItem moves the index from -1 to 0
    // and would otherwise bring up the question meant for the user's own choice. Their order is
    // fixed too, since showMethod and the slot take index 1 as adaptive.
    blendMultibandBox->addItem(QCoreApplication::translate("QObject", "Statisches Multiband (Standard)"));
    blendMultibandBox->addItem(QCoreApplication::translate("QObject", "Adaptives Multiband (Anti-Ghost)"));
    connect(blendMultibandBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ToolboxBlend::blendMultibandBoxIndexChanged);
    connect(blendWidthBar, &QSlider::valueChanged, this, &ToolboxBlend::blendWidthBarValueChanged);
    connect(blendPosBar, &QSlider::valueChanged, this, &ToolboxBlend::blendPosBarValueChanged);
    updating = false;
}

void ToolboxBlend::retranslateUi()
{
    widget->setWindowTitle(blendText(QT_TRANSLATE_NOOP("blendWidget", "Form")));
    blendBox->setTitle(blendText(QT_TRANSLATE_NOOP("blendWidget", "Aktuelle Überlappung")));
    blendStatus->setText(blendText(QT_TRANSLATE_NOOP("blendWidget", "Bild x und y:")));
    label6->setText(blendText(QT_TRANSLATE_NOOP("blendWidget", "Breite Überblendung (%):")));
    label7->setText(blendText(QT_TRANSLATE_NOOP("blendWidget", "Position Überblendung:")));
    blendWidthLabel->setText(blendText(QT_TRANSLATE_NOOP("blendWidget", "0")));
    blendPosLabel->setText(blendText(QT_TRANSLATE_NOOP("blendWidget", "0")));
    const QString boxTip = blendText(QT_TRANSLATE_NOOP("blendWidget", "Das Standardverfahren bietet ein hochwertiges und schnelles Überblenden, das "
                                     "adaptive Verfahren analysiert den Bildinhalt und vermeidet Fehler bei bewegten "
                                     "Objekten (Geisterbilder)"));
    blendMultibandBox->setToolTip(boxTip);
    blendMultibandBox->setStatusTip(boxTip);
    blendMethodLabel->setText(blendText(QT_TRANSLATE_NOOP("blendWidget", "Überblenden:")));
    const QString labelTip = blendText(QT_TRANSLATE_NOOP("blendWidget", "Das Standardvefahren bietet ein hochwertiges und sehr schnelles Überblenden, "
                                       "das adaptive Verfahren analysisiert den Bildinhalt und vermeidet Fehler bei "
                                       "bewegten Objekten (Geisterbilder)"));
    blendMethodLabel->setToolTip(labelTip);
    blendMethodLabel->setStatusTip(labelTip);
}

// The slot does not look at updating, so its connection is cut while the index is set. Otherwise
// merely showing a project with the other method would open the question.
void ToolboxBlend::showMethod(bool adaptive)
{
    const auto slot = &ToolboxBlend::blendMultibandBoxIndexChanged;
    const auto signal = QOverload<int>::of(&QComboBox::currentIndexChanged);
    disconnect(blendMultibandBox, signal, this, slot);
    blendMultibandBox->setCurrentIndex(adaptive ? 1 : 0);
    connect(blendMultibandBox, signal, this, slot);
}

// Turns the stored pixels into percentages. With W = 200 and a zone from 30 to 130, the zone is
// 100 wide and the width shows 50; 100 pixels stay free, so the start of 30 shows as position 30.
// If no edited overlap is found, the panel keeps what it shows.
void ToolboxBlend::formUpdate(cbl::PanoramaProject* project)
{
    EditedOverlap edited;
    if (!blendBox || !findEditedOverlap(project, edited))
        return;
    updating = true;
    const cbl::singlerow::Overlap& ov = *edited.overlap;
    const int i = edited.index;
    const QString status = QStringLiteral("Bild %d und %d:");
    blendStatus->setText(cbl::fillPlaceholders(QCoreApplication::translate("QObject", "Bild %d und %d:"), status,
                                               i + 1, i + 2));
    const int W = ov.width, zone = ov.blendZoneEnd - ov.blendZoneStart;
    // An overlap without width has no zone to edit (and nothing to divide by).
    blendWidthBar->setEnabled(W > 0);
    // The minimum drops to 0 for an overlap without width, or setValue(0) below would be clamped
    // to 1.
    blendWidthBar->setMinimum(W > 0 ? 1 : 0);
    if (W > 0) {
        // A zone as wide as the overlap has no room to move, so its position cannot be edited.
        blendPosBar->setEnabled(zone < W);
        blendWidthBar->setValue(rounded(100.0 * zone / W));
        const int free = W - zone;
        // free is 0 when the zone fills the overlap, and the test keeps it out of the division.
        blendPosBar->setValue(free == 0 ? 0 : rounded(100.0 * ov.blendZoneStart / free));
    } else {
        blendPosBar->setEnabled(false);
        blendWidthBar->setValue(0);
        blendPosBar->setValue(0);
    }
    // The slider slots return early while updating is set, so the labels are written here. Reading
    // the sliders back shows the values after clamping.
    blendWidthLabel->setText(QString::number(blendWidthBar->value()));
    blendPosLabel->setText(QString::number(blendPosBar->value()));
    showMethod(project->options.panoConfig.adaptive);
    updating = false;
}

// Recomputes the zone from the new width and keeps the position percentage, not the start pixel.
// With W = 200 and position 30, a width of 80 gives b = 160 and leaves 40 free, so the zone runs
// from 12 to 172.
void ToolboxBlend::blendWidthBarValueChanged(int)
{
    MDIChildWin* window = activeDocumentWindow();
    EditedOverlap edited;
    if (updating || !blendBox || !window || !findEditedOverlap(window->project, edited) ||
        edited.overlap->width <= 0)
        return;
    cbl::singlerow::Overlap& ov = *edited.overlap;
    const int W = ov.width;
    blendWidthLabel->setText(QString::number(blendWidthBar->value()));
    int b = rounded(double(blendWidthBar->value()) * W / 100.0);
    // A small percentage of a narrow overlap can round to nothing: 1 percent of 40 pixels is 0.4,
    // which gives 0. The zone stays at least one pixel wide.
    if (b == 0)
        b = 1;
    blendPosBar->setEnabled(b < W);
    const int c = std::min(b, W);
    ov.blendZoneStart = rounded(double(blendPosBar->value()) * (W - c) / 100.0);
    ov.blendZoneEnd = std::min(W, c + ov.blendZoneStart);
    restartTimer(window, edited.index);
}

// Moves the zone and keeps its width in pixels. That width comes from the stored start and end,
// because the slider's whole percents are coarser. With W = 200 and a zone 100 wide, position 75
// gives 75 to 175, and position 100 ends exactly at W.
void ToolboxBlend::blendPosBarValueChanged(int)
{
    MDIChildWin* window = activeDocumentWindow();
    EditedOverlap edited;
    if (updating || !blendBox || !window || !findEditedOverlap(window->project, edited) ||
        edited.overlap->width <= 0)
        return;
    cbl::singlerow::Overlap& ov = *edited.overlap;
    const int W = ov.width;
    blendPosLabel->setText(QString::number(blendPosBar->value()));
    int c = ov.blendZoneEnd - ov.blendZoneStart;
    if (c == 0)
        c = 1;
    ov.blendZoneStart = rounded(double(W - c) * blendPosBar->value() / 100.0);
    ov.blendZoneEnd = std::min(W, c + ov.blendZoneStart);
    restartTimer(window, edited.index);
}

void ToolboxBlend::restartTimer(MDIChildWin* window, int overlap)
{
    // A change for another overlap or document first finishes the one still pending.
    if (blendTimer->isActive() && (pendingWindow != window || pendingOverlap != overlap))
        blendTimerUpdate();
    // Recorded only after the flush above, because blendTimerUpdate clears these three members.
    pendingWindow = window;
    pendingDocument = dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(window->project->document);
    pendingOverlap = overlap;
    // Starting over restores the full 400 ms, so a steady drag leads to one re-blend once it
    // pauses.
    blendTimer->stop();
    blendTimer->start();
}

void ToolboxBlend::blendTimerUpdate()
{
    blendTimer->stop();
    // The record is copied and then cleared before any work, so a call arriving during the work
    // does not find the same change again. The pointer is null if the window was destroyed in the
    // meantime, and the check below then ends the update.
    MDIChildWin* window = pendingWindow;
    int index = pendingOverlap;
    const bool pending = pendingOverlap >= 0;
    // This pointer is only compared, not followed, so it does no harm if that document no longer
    // exists.
    cbl::singlerow::PanoramaSingleRow* document = pendingDocument;
    pendingWindow = nullptr;
    pendingDocument = nullptr;
    pendingOverlap = -1;
    // Called with nothing recorded, the update takes the active window's current overlap instead.
    if (!pending) {
        window = activeDocumentWindow();
        index = window && window->project && window->project->editor ? window->project->editor->current : -1;
    }
    EditedOverlap edited;
    // The document the change was made in must still be the one its window shows.
    if (!window || !window->project || (pending && window->project->document != document) ||
        !findOverlap(window->project, index, edited) || !edited.hasImages() || edited.overlap->width <= 0)
        return;
    {
        const cbl::CommandWaitCursor wait;
        overlapCalls().blend(*edited.overlap);
        window->notifyMain(1711);
    }
    if (!window->canvas || !window->displayProps)
        return;
    const cbl::PanoImage& l = *edited.left;
    const cbl::PanoImage& r = *edited.right;
    // In image coordinates: the columns of the overlap and only the rows both images have. With
    // the left image on rows 0 to 1000 and the right on 20 to 1020, the area runs from 20 to 1000.
    cbl::_trect area{r.positionX, std::max(l.positionY, r.positionY), r.positionX + r.overlapWidth,
                std::min(l.positionY + l.height, r.positionY + r.height)};
    // Converts the area in place, since the viewport update below expects window coordinates.
    window->displayProps->img2win(area);
    window->canvas->viewport()->update(area.left, area.top, area.right - area.left + 1, area.bottom - area.top);
}

// The test matters: with nothing waiting, blendTimerUpdate would fall back to the active overlap
// and re-blend it for no reason.
void ToolboxBlend::applyPendingNow()
{
    if (blendTimer->isActive())
        blendTimerUpdate();
}

void ToolboxBlend::onHide() { applyPendingNow(); }

void ToolboxBlend::readyClicked() { applyPendingNow(); }

// Both arguments can be ignored, because restartTimer recorded which overlap is still to be
// finished.
void ToolboxBlend::setOverlap(int, bool) { applyPendingNow(); }

void ToolboxBlend::blendMultibandBoxIndexChanged(int index)
{
    MDIChildWin* window = activeDocumentWindow();
    if (!window || !window->project || !blendMultibandBox)
        return;
    cbl::PanoramaProject* project = window->project;
    // Asked before anything is stored. The box already shows the new choice, but the option keeps
    // the old one until the answer is Yes.
    const auto answer = cbl::prompts::box(
        widget, QMessageBox::Question, QCoreApplication::translate("QObject", "Hinweis"),
        QCoreApplication::translate("QObject",
                                    "Soll das Überblend-Verfahren für alle Bildüberlappungen geändert werden?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes) {
        // The option is unchanged, so this puts the box back to it without asking again.
        showMethod(project->options.panoConfig.adaptive);
        return;
    }
    project->options.panoConfig.adaptive = index == 1;
    Progress::Show(0);
    // A document of another kind only has the option stored.
    if (auto* doc = dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(project->document)) {
        // Allows for an empty list, a null first entry and an image without a work image.
        cbl::PanoImage* first = !doc->images.empty() && doc->images[0] ? doc->images[0]->workImage : nullptr;
        if (first && first->hasPixels())
            first->freeMemory();
        overlapCalls().restoreBlended(*doc, false);
        EditedOverlap edited;
        if (findEditedOverlap(project, edited))
            overlapCalls().restoreBlended(*doc, edited.index);
    }
    window->notifyMain(1711);
    Progress::Close();
    repaintViewport(window);
}
