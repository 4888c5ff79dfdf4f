// The pop-up overview: a tool window over the thumbnail toolbar with a larger overview
// thumbnail of the active document, closed by a double click or when it loses the focus.
#include "app/dialogs/clayout.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/docwindow/overview_thumb.h"
#include "app/shell/mainwindow/my_mdi_area.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_project.h"

#include <QApplication>
#include <QCloseEvent>
#include <QToolBar>

#include <algorithm>

PopupOverviewDialog::~PopupOverviewDialog()
{
    if (thumb && layout)
        layout->removeWidget(thumb);
    delete thumb;
    thumb = nullptr;
}

void PopupOverviewDialog::showEvent(QShowEvent* event)
{
    delete thumb;
    thumb = nullptr;
    auto* window = PanoMain && PanoMain->mdiArea ? qobject_cast<MDIChildWin*>(PanoMain->mdiArea->activeSubWindow()) : nullptr;
    cbl::PanoramaBase* doc = window && window->project ? window->project->document : nullptr;
    if (!doc || doc->images.empty())
        return;
    const bool multiRow = doc->panoramaType == 2 && window->project->status.stitchState > 4;
    const int d = multiRow ? 800 : doc->docWidth;
    const int e = multiRow ? 400 : doc->docHeight;
    // A document without a size has no picture to show.
    if (d <= 0 || e <= 0)
        return;
    const int b = std::max(400, int(0.8 * PanoMain->width()));
    const int c = b / 2;
    int g = std::min(b, d), k = std::min(c, e);
    const double r = double(d) / e;
    if (double(g) / k > r)
        g = int(r * k);
    else
        k = int(g / r);
    resize(std::max(1, g), std::max(1, k));
    // A top-level dialog is placed in screen coordinates: the toolbar's top on the screen.
    const int top = PanoMain->ui.thumbnailToolBar ? PanoMain->ui.thumbnailToolBar->mapToGlobal(QPoint(0, 0)).y() : PanoMain->y();
    move(PanoMain->x() + (PanoMain->width() - width()) / 2, top);

    layout = dynamic_cast<CLayout*>(QDialog::layout());
    thumb = new PanoPreviewThumb(this, false);
    if (layout)
        layout->addWidget(thumb, CLayout::Center);
    thumb->resize(size());
    thumb->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    thumb->Update();
    QApplication::restoreOverrideCursor();
    activateWindow();
    setFocus(Qt::MouseFocusReason);
    QDialog::showEvent(event);
}

void PopupOverviewDialog::mouseDoubleClickEvent(QMouseEvent*) { close(); }

void PopupOverviewDialog::focusOutEvent(QFocusEvent*) { close(); }

void PopupOverviewDialog::closeEvent(QCloseEvent* event) { event->accept(); }
