#pragma once
// The control-point editor: two images of a multi-row document side by side, each chosen in
// a row of numbered thumbnails, with the link list and the shown pair's point list. It edits
// a working copy of the document's pairs, written back when the user accepts.
// run() shows the dialog modally; a test replaces it through runHook.
#include "app/dialogs/keypoint_lists.h"
#include "app/dialogs/ui_keypoint_editor_dialog.h"
#include "app/views/kp_event_info.h"
#include "common/trect.h"

#include <QDialog>
#include <QFont>
#include <QItemSelection>

#include <functional>
#include <memory>
#include <vector>

class LinkSelectionModel;
class QStandardItemModel;
namespace cbl {
class EditorRenderer;
class KeypointEditorMgr;
class PanoImage;
class PanoramaMultiRow;
} // namespace cbl

class KeypointEditorDialog : public QDialog {
    Q_OBJECT
public:
    // initialLeft, initialRight: the images asked for, -1 for none.
    KeypointEditorDialog(QWidget* parent, cbl::PanoramaMultiRow* document, int initialLeft, int initialRight);
    ~KeypointEditorDialog() override;

    Ui_KeypointEditorDialog ui;
    cbl::PanoramaMultiRow* document = nullptr; // not owned
    std::unique_ptr<cbl::KeypointEditorMgr> manager; // the working copy, until the dialog closes
    int first = -1, second = -1;         // the images asked for
    int nextFirst = -1, nextSecond = -1; // the pair to reopen with; never set here
    bool changed = false;                // accepted with a modified working copy
    bool reopen = false;                 // never set here: the caller's loop runs once
    // The area tool stays chosen from one editor to the next.
    static inline bool areaButtonChecked = false;

    bool inShowEvent = false;
    int zoomStep = 15; // 0 … 30, 15 is 100 %
    bool fitMode = false;
    int wheelDelta = 0;
    int requestedLeft = -1, requestedRight = -1;
    QFont numberFont;
    int curPair = -1;
    int leftImage = -1, rightImage = -1;
    std::vector<_link_record> linkRecords;
    std::vector<cbl::_kp_key_info> kpRecords;
    int removeBadCount = 0;
    cbl::PanoImage* leftImageData = nullptr;  // not owned
    cbl::PanoImage* rightImageData = nullptr; // not owned
    std::unique_ptr<cbl::EditorRenderer> leftRenderer, rightRenderer;
    bool pairReversed = false;
    int currentLink = -1, selectedLink = -1;
    QStandardItemModel* linkModel = nullptr;
    QStandardItemModel* kpModel = nullptr;
    LinkSelectionModel* linkSelection = nullptr;
    QFont groupFont;

    int run();
    static inline std::function<int(KeypointEditorDialog&)> runHook;

    // The display factor of a zoom step: 16 − s up to 14, 1 / (s − 14) from 15 on.
    static double zoomFactor(int step);

    void ChangeImages();
    // The working copy into the document, the alignment run again, a fresh copy.
    void realignPano(bool cleanPoints, bool keepAlignment);
    void UpdateZoom();
    void done(int result) override;

    // The lists.
    void RebuildLinkRecord();
    void UpdateLinkView();
    void LinkViewSortChange();
    void LinkViewSelectRow(int row);
    void RebuildKPRecord();
    void UpdateKPView();
    void KPViewSortChange();

    // Marks of the shown pair's points.
    void FocusKeypoint_(int index, bool focus, cbl::kpCenter centre, bool selectRow);
    void SelectKeypoint(int index, bool select);
    void MoveKeypoint(int index, int image, double x, double y, bool left);
    // Both marks off on every listed point and its control point.
    void clearMarks();
    // A control point from the two canvases' pending points.
    void addPendingPoint();
    // The points inside the rectangle (borders included) in the canvas's image become selected.
    void selectInArea(int image, const cbl::_trect& area);
    // Control points searched inside the two canvases' rectangles and added.
    void searchInAreas();

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void on_okButton_clicked();
    void on_cancelButton_clicked();
    void on_alignButton_clicked();
    void on_delLinkButton_clicked();
    void on_removeBadButton_clicked();
    void on_newControlPointsButton_clicked();
    void on_addImgLinksButton_clicked();
    void on_zoomInButton_clicked();
    void on_zoomOutButton_clicked();
    void on_rSizeButton_clicked();
    void on_fitButton_clicked();
    void on_areaButton_clicked();
    void on_pointButton_clicked();
    void on_delCPButton_clicked();
    void on_leftImgRow_currentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void on_rightImgRow_currentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void on_tabWidget_currentChanged(int index);
    void on_linkView_doubleClicked(const QModelIndex& index);
    void onkpView_sortIndicatorChanged(int logicalIndex, Qt::SortOrder order);
    void onlinkView_sortIndicatorChanged(int logicalIndex, Qt::SortOrder order);
    void onkpView_selectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void onkpView_currentChanged(const QModelIndex& current, const QModelIndex& previous);
    void onkpView_DEL();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::vector<QObject*> watchedWidgets() const;
    void setUpLists();
    void arrowKey(bool leftCanvas, int key);
    void setStatus(int state);
    // The working copy's pairs (without insufficient ones) into the document, the copy freed.
    void handWorkingCopyOver();
    // A new working copy of the document's pairs, the lists and the shown pair found again.
    void takeFreshCopy();
    void imageChosen(bool left);
    void zoomBy(int step);
    void repaintCanvases();
    // The link row of the shown pair in the left image's group selected, or the selection cleared.
    bool selectShownLink();
    cbl::VXMatching::MatchingImgPair* shownPair() const;
    int pointIndexOfRow(int row) const;
};

// The control-point editor while it exists.
extern KeypointEditorDialog* kp_dlg;
// While set, the point list's current-row slot does nothing.
extern bool kpViewSlotsDisabled;
// The pair being renewed and the number of pairs renewed by the redistribution.
extern int rearrange_proc_i;
extern int rearrange_proc_total;
// Progress of the whole redistribution and of the link search, to the host's progress entry.
void rearrange_procfunc(int done, int total);
void addlinks_procfunc(int done, int total);
// The canvases' reports: codes of cbl::kpEvent with their _kp_event_info; always 0.
int editor_renderer_cb(void* renderer, int code, void* record);
