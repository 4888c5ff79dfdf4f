// The control-point editor's actions on all links: re-aligning, deleting the shown link,
// removing bad points, renewing every link's points and searching further links.
#include "app/dialogs/keypoint_editor_dialog.h"

#include "app/dialogs/keypoint_list_models.h"
#include "app/shell/commands/stitch_engine.h"
#include "app/shell/docwindow/scroll_canvas_widget.h"
#include "app/shell/progress.h"
#include "app/shell/prompts.h"
#include "app/views/editor_renderer.h"
#include "common/placeholders.h"
#include "engine/document/multirow/keypoint_editor_mgr.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_options.h"
#include "engine/document/panorama_status.h"
#include "engine/features/image_match.h"
#include "engine/imaging/host/pano_interface.h"

#include <memory>

using cbl::VXMatching::MatchingImgPair;
namespace steps = cbl::engineSteps;

// Position of the link being renewed and the number of links, set by
// on_newControlPointsButton_clicked and read by rearrange_procfunc, whose signature has no room
// for them.
int rearrange_proc_i = 0;
int rearrange_proc_total = 0;

// Spreads one link's progress over the whole run, giving every link the same share. With 4 links
// and a total of 100, the third link (index 2) at 50 reports 250 of 400.
void rearrange_procfunc(int done, int total)
{
    if (panoInterface.setProgress)
        panoInterface.setProgress(done + total * rearrange_proc_i, total * rearrange_proc_total);
}

void addlinks_procfunc(int done, int total)
{
    if (panoInterface.setProgress)
        panoInterface.setProgress(done, total);
}

namespace {

// A set counts as reliable geometry when it has at least one entry and an rms strictly below 1.5;
// exactly 1.5 fails.
bool trusted(const steps::SetInfo& set) { return set.count >= 1 && set.rms < 1.5; }

} // namespace

void KeypointEditorDialog::setStatus(int state)
{
    if (document && document->status)
        document->status->stitchState = state;
}

// First half of a re-alignment: the edited pairs go into the document and the working copy is
// destroyed. Callers must have checked manager and document. Until takeFreshCopy runs, manager is
// null, and editor_renderer_cb ignores canvas events for that reason.
void KeypointEditorDialog::handWorkingCopyOver()
{
    manager->removeInsufficientEdges();
    if (document->imageMatch)
        manager->copyPairs(manager->pairs, document->imageMatch->pairs);
    // The flag has to be read before the manager goes, and the renderers must drop their raw
    // pointers to it first. The records go too, as their pairIndex refers to the manager's list.
    const bool modified = manager->changed;
    leftRenderer->editorMgr = rightRenderer->editorMgr = nullptr;
    kpRecords.clear();
    manager.reset();
    if (modified)
        setStatus(3);
}

// Second half: a new manager gets copies of the document's pairs, and lists and canvases are
// rebuilt from it. Clearing manager->changed after the copy means that only later edits make the
// next handWorkingCopyOver set status 3.
void KeypointEditorDialog::takeFreshCopy()
{
    changed = false;
    manager = std::make_unique<cbl::KeypointEditorMgr>(document);
    if (document->imageMatch)
        manager->copyPairs(document->imageMatch->pairs, manager->pairs);
    manager->changed = false;
    leftRenderer->editorMgr = rightRenderer->editorMgr = manager.get();
    RebuildLinkRecord();
    UpdateLinkView();
    RebuildKPRecord();
    UpdateKPView();
    Progress::Close();
    on_rightImgRow_currentCellChanged(0, ui.rightImgRow->currentColumn(), -1, -1);
    on_leftImgRow_currentCellChanged(0, ui.leftImgRow->currentColumn(), -1, -1);
}

// Stitching works on the document, not on the working copy, so the edits are handed over before it
// and its result is copied back after it. The progress window opened here is closed by
// takeFreshCopy.
void KeypointEditorDialog::realignPano(bool cleanPoints, bool keepAlignment)
{
    if (!manager || !document)
        return;
    Progress::Show(0, this);
    handWorkingCopyOver();
    if (document->options)
        document->options->panoConfig.focalMode = document->options->focalSearchChosen;
    steps::steps.stitchMultirow(*document, false, cleanPoints, false, keepAlignment);
    takeFreshCopy();
}

void KeypointEditorDialog::on_alignButton_clicked() { realignPano(false, false); }

void KeypointEditorDialog::on_delLinkButton_clicked()
{
    if (!manager || curPair < 0 || curPair >= int(manager->pairs.size()))
        return;
    // The list holds raw owning pointers, so the pair is deleted before its slot is erased. The
    // indices are reset before the rebuilds, since curPair would otherwise point at the link that
    // moved into the slot.
    delete manager->pairs[size_t(curPair)];
    manager->pairs.erase(manager->pairs.begin() + curPair);
    manager->changed = true;
    curPair = currentLink = selectedLink = -1;
    leftRenderer->pairIndex = rightRenderer->pairIndex = -1;
    linkSelection->clear();
    RebuildLinkRecord();
    UpdateLinkView();
    ui.kpView->clearSelection();
    RebuildKPRecord();
    UpdateKPView();
    ui.delLinkButton->setEnabled(false);
    leftRenderer->pairIndex = rightRenderer->pairIndex = curPair;
    repaintCanvases();
}

void KeypointEditorDialog::on_removeBadButton_clicked()
{
    if (!manager || !document)
        return;
    // The count is compared before it is raised: starting from 0, the third click finds 2 and
    // disables the button, yet still does its own removal.
    if (removeBadCount++ >= 2)
        ui.removeBadButton->setEnabled(false);
    Progress::Show(0, this);
    handWorkingCopyOver();
    // The first stitch gives cleanLargestSet an alignment that includes the latest edits; the
    // second runs on the thinned points and keeps that alignment.
    steps::steps.stitchMultirow(*document, false, false, false, false);
    steps::steps.cleanLargestSet(*document, document->options && document->options->lensKind == 4);
    setStatus(3);
    steps::steps.stitchMultirow(*document, false, false, false, true);
    takeFreshCopy();
}

// Renews the points of each link in the working copy. With reliable geometry renewPairs handles
// what it can in one go and marks it in renewed; the remaining links go through renewPair one at a
// time.
void KeypointEditorDialog::on_newControlPointsButton_clicked()
{
    if (!manager || !document)
        return;
    Progress::Show(0, this);
    const bool geometry = trusted(steps::steps.largestSet(*document));
    if (manager->pairs.empty()) {
        Progress::Close();
        return;
    }
    rearrange_proc_total = int(manager->pairs.size());
    // The trailing parentheses set all flags to false, so without reliable geometry no link is
    // skipped in the loop.
    std::unique_ptr<bool[]> renewed(new bool[manager->pairs.size()]());
    if (geometry)
        steps::steps.renewPairs(*document, manager->pairs, renewed.get());
    for (int i = 0; i < int(manager->pairs.size()); ++i) {
        rearrange_proc_i = i;
        if (!renewed[size_t(i)])
            steps::steps.renewPair(*document, manager->pairs[size_t(i)], rearrange_procfunc);
    }
    Progress::Close();
    RebuildLinkRecord();
    UpdateLinkView();
    RebuildKPRecord();
    UpdateKPView();
    repaintCanvases();
    // Set before realignPano, whose hand-over reads it to decide on status 3.
    manager->changed = true;
    realignPano(true, true);
}

void KeypointEditorDialog::on_addImgLinksButton_clicked()
{
    if (!manager || !document)
        return;
    Progress::Show(0, this);
    const int before = std::max(steps::steps.largestSet(*document).count, 0);
    steps::Pairs found;
    const int links = steps::steps.findMissingLinks(*document, found, addlinks_procfunc);
    Progress::Close();
    for (MatchingImgPair* pair : found) {
        // The manager takes over the found pairs, which on_delLinkButton_clicked later frees with
        // delete.
        manager->pairs.push_back(pair);
        manager->changed = true;
    }
    // The new links were measured against the present alignment, so the re-alignment starts
    // from it. From scratch and without the rollback, the parallax of a hand-held link pulls a
    // free focal length into a far narrower minimum of about the same error (the weir's 28
    // degrees became 8).
    if (links > 0)
        realignPano(true, true);
    // The message reports how much the largest set's count grew, not how many links were found:
    // from 5 to 7 gives 2. Negative counts are taken as 0 on both sides.
    const int d = std::max(steps::steps.largestSet(*document).count, 0) - before;
    QString text;
    if (d < 1)
        text = QObject::tr("Es konnten keine weiteren Bilder verknüpft werden.");
    else if (d == 1)
        text = QObject::tr("Es wurde eine Bildverknüpfung ergänzt.");
    else
        text = cbl::fillPlaceholders(QObject::tr("Es wurden %d Bildverknüpfungen ergänzt."),
                                     QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Es wurden %d Bildverknüpfungen ergänzt.")), d);
    cbl::prompts::box(this, QMessageBox::Information, QObject::tr("Information"), text, QMessageBox::Ok,
                      QMessageBox::Ok);
    RebuildLinkRecord();
    UpdateLinkView();
    RebuildKPRecord();
    UpdateKPView();
    repaintCanvases();
}
