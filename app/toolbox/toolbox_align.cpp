/*
 * Shows and edits how the selected image joins its right neighbour: the overlap width and the
 * vertical offset, both stored in the working image of the right one. formUpdate reads the active
 * window, derives the permitted ranges from the image sizes and the stitch settings, and fills the
 * two boxes. An edit comes back through store, which writes the value and refreshes the window.
 * The updating flag separates the two directions, and setupForm has to create the widgets before
 * formUpdate can use them.
 */
#include "app/toolbox/toolbox_align.h"

#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/mainwindow/window_refresh.h"
#include "app/views/display_props.h"
#include "common/placeholders.h"
#include "engine/document/global_config.h"
#include "engine/document/panorama_project.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "engine/imaging/editing/pano_image.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>

namespace {

// The working image of input image i, null when there is none.
cbl::PanoImage* workImageAt(MDIChildWin* window, int i)
{
    // A negative index is refused before the cast to size_t below, which would turn it into a huge
    // number.
    if (!window || !window->project || !window->project->document || i < 0)
        return nullptr;
    const auto& images = window->project->document->images;
    if (size_t(i) >= images.size() || !images[size_t(i)])
        return nullptr;
    return images[size_t(i)]->workImage;
}

int selectedIndex(MDIChildWin* window)
{
    // Without a window, project or editor the result is -1, which workImageAt answers with null.
    return window && window->project && window->project->editor ? window->project->editor->current : -1;
}

int clampToInt(int64_t v)
{
    // Clamped while still 64 bits wide, so an extreme bound stops at the int limit instead of
    // wrapping to the other sign.
    return int(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

} // namespace

void ToolboxAlign::setupForm()
{
    widget->setObjectName(QStringLiteral("alignWidget"));
    widget->setFixedWidth(306);
    widget->setMinimumHeight(113);
    verticalLayout = new QVBoxLayout(widget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(2);
    verticalLayout->setContentsMargins(4, 2, 4, 4);

    alignBox = new QGroupBox(widget);
    alignBox->setObjectName(QStringLiteral("alignBox"));
    alignBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* grid = new QGridLayout(alignBox);
    ovStatus = new QLabel(alignBox);
    ovStatus->setObjectName(QStringLiteral("ovStatus"));
    QFont bold = ovStatus->font();
    bold.setBold(true);
    ovStatus->setFont(bold);
    label = new QLabel(alignBox);
    label->setObjectName(QStringLiteral("label"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label_2 = new QLabel(alignBox);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ovXEdit = new QSpinBox(alignBox);
    ovXEdit->setObjectName(QStringLiteral("ovXEdit"));
    // A provisional wide range; formUpdate narrows it to the selected pair.
    ovXEdit->setRange(-100000, 100000);
    ovYEdit = new QSpinBox(alignBox);
    ovYEdit->setObjectName(QStringLiteral("ovYEdit"));
    ovYEdit->setRange(-100000, 100000);
    grid->addWidget(ovStatus, 0, 0, 1, 2);
    grid->addWidget(label, 1, 0);
    grid->addWidget(ovXEdit, 1, 1);
    grid->addWidget(label_2, 2, 0);
    grid->addWidget(ovYEdit, 2, 1);
    verticalLayout->addWidget(alignBox);
    retranslateUi();

    // Connected after the ranges are set, so building the form cannot trigger store.
    connect(ovXEdit, qOverload<int>(&QSpinBox::valueChanged), this, &ToolboxAlign::ovXEditValueChanged);
    connect(ovYEdit, qOverload<int>(&QSpinBox::valueChanged), this, &ToolboxAlign::ovYEditValueChanged);
    updating = false;
}

void ToolboxAlign::retranslateUi()
{
    widget->setWindowTitle(QCoreApplication::translate("alignWidget", "Form"));
    alignBox->setTitle(QCoreApplication::translate("alignWidget", "Aktuelle Überlappung"));
    ovStatus->setText(QCoreApplication::translate("alignWidget", "Bild x und y:"));
    label->setText(QCoreApplication::translate("alignWidget", "Horizontal:"));
    label_2->setText(QCoreApplication::translate("alignWidget", "Vertikal:"));
}

void ToolboxAlign::formUpdate(cbl::PanoramaProject*)
{
    MDIChildWin* window = cbl::refresh::activeWindow();
    if (!window)
        return;
    // Setting ranges and values makes the boxes emit valueChanged; without the flag, store would
    // write intermediate, clamped numbers into the image.
    updating = true;
    const int i = selectedIndex(window);
    const cbl::PanoImage* left = workImageAt(window, i);
    // With the last image selected there is no right neighbour; the boxes then keep their previous
    // contents and ranges.
    const cbl::PanoImage* right = left ? workImageAt(window, i + 1) : nullptr;
    if (!left || !right) {
        updating = false;
        return;
    }
    // Counted from 1 for display: index 0 reads as images 1 and 2.
    ovStatus->setText(cbl::fillPlaceholders(QCoreApplication::translate("alignWidget", "Bild %d und %d:"),
                                            QStringLiteral("Bild %d und %d:"), i + 1, i + 2));

    const cbl::_CONFIG& config = cbl::globalConfig;
    // The narrower of the two images sets the scale, with its left and right crop added back to
    // the width. The sums are made in 64 bits so that they cannot overflow int.
    const int64_t w = std::min<int64_t>(int64_t(left->width) + left->cropLeft + left->cropRight,
                                        int64_t(right->width) + right->cropLeft + right->cropRight);
    const int64_t lo = std::min<int64_t>(w * config.stitch.minOverlap / 100, 16);
    const int64_t hi = w * config.stitch.maxOverlap / 100;
    const int xMin = clampToInt(lo + 1);
    // Keeps the maximum from falling below the minimum: lo = 16 and hi = 10 give the single value
    // 17.
    const int xMax = hi > lo ? clampToInt(hi) : xMin;

    // The allowance is a percentage of the smaller height: heights of 1000 and 800 with a setting
    // of 10 give d = 80.
    const int64_t d = std::min<int64_t>(left->height, right->height) * config.stitch.maxVertOffset / 100;
    const int64_t e = int64_t(left->height) - right->height + d;
    // In that example e is 1000 - 800 + 80 = 280 and the range runs from -80 to 280. When the
    // right image is taller by more than 2 * d, e drops below -d, so min and max put the ends in
    // order.
    const int yMin = clampToInt(std::min(-d, e));
    const int yMax = clampToInt(std::max(-d, e));

    // Written before and after the ranges change: the old range may have clamped the first.
    ovXEdit->setValue(right->overlapWidth);
    ovYEdit->setValue(right->verticalOffset);
    ovXEdit->setRange(xMin, xMax);
    ovYEdit->setRange(yMin, yMax);
    ovXEdit->setValue(right->overlapWidth);
    ovYEdit->setValue(right->verticalOffset);
    updating = false;
}

void ToolboxAlign::ovXEditValueChanged(int value)
{
    store(value, true);
}

void ToolboxAlign::ovYEditValueChanged(int value)
{
    store(value, false);
}

void ToolboxAlign::store(int value, bool horizontal)
{
    if (updating)
        return;
    MDIChildWin* window = cbl::refresh::activeWindow();
    // With nothing selected the index is -1, and adding 1 would reach image 0. The test of the
    // left image below stops that case, and a null window as well.
    cbl::PanoImage* right = workImageAt(window, selectedIndex(window) + 1);
    if (!right || !workImageAt(window, selectedIndex(window)))
        return;
    (horizontal ? right->overlapWidth : right->verticalOffset) = value;
    // Runs after the value is stored, so that scroll bars, title and view are refreshed from the
    // new overlap; the display properties may be absent.
    if (window->displayProps)
        window->displayProps->UpdateScrollBars();
    window->UpdateTitle();
    cbl::refresh::repaintView(window);
}
