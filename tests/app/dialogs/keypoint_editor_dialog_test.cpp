// The control-point editor offscreen: which pair opens, the image choice with loading and
// freeing, the zoom steps and fit, the lists in the dialog, the point marks and closing.
#include "tests/app/dialogs/keypoint_editor_fixture.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QTabWidget>

using namespace vxtest;

namespace {

// Images, counts, positions and (with flags) the marks of every point.
std::vector<double> pointsOf(const std::vector<MatchingImgPair*>& pairs, bool flags = true)
{
    // A flat list lets one comparison check whole pair lists: three numbers per pair, then four
    // per point, or five with flags. A pair with 2 points gives 3 + 2 * 5 = 13 entries, or 11
    // without flags.
    std::vector<double> out;
    for (const MatchingImgPair* p : pairs) {
        out.insert(out.end(), {double(p->img1), double(p->img2), double(p->numInliers)});
        for (int k = 0; k < p->numInliers; ++k) {
            out.insert(out.end(), {p->inliers[k].x1, p->inliers[k].y1, p->inliers[k].x2, p->inliers[k].y2});
            // Only the two low bits count, so a difference in a higher flag bit does not make two
            // lists unequal.
            if (flags)
                out.push_back(p->inliers[k].flags & 3);
        }
    }
    return out;
}

} // namespace

TEST_F(KeypointEditorTest, OpensThePairTheCallerAskedFor)
{
    // first and second are what the caller asks for, left and right what must be shown. All four
    // are indices from 0, with -1 for no image.
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> pairs;
        int first, second;
        int left, right; // shown
    };
    const Case cases[] = {
        {"none asked: the first link row", {{1, 2}, {0, 3}}, -1, -1, 0, 3},
        {"one image: the first link of its group", {{0, 1}, {1, 2}, {2, 3}}, 2, -1, 2, 1},
        {"both images", {{0, 1}, {1, 2}, {2, 3}}, 2, 3, 2, 3},
        {"an image without links: only the left side", {{0, 1}}, 3, -1, 3, -1},
        {"the same image on both sides", {{0, 1}}, 2, 2, 2, 2},
        {"no pairs at all", {}, -1, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous dialog goes before the pairs it was opened on are deleted, so no open
        // editor outlives them.
        dialog.reset();
        for (MatchingImgPair* p : doc->imageMatch->pairs)
            delete p;
        // The list holds raw pointers that the loop above has just deleted. It must be emptied
        // before new pairs are added.
        doc->imageMatch->pairs.clear();
        for (const auto& p : c.pairs)
            pair(p.first, p.second, 3);
        open(c.first, c.second);
        EXPECT_EQ(dialog->leftImage, c.left);
        EXPECT_EQ(dialog->rightImage, c.right);
        EXPECT_EQ(dialog->leftRenderer->image, c.left >= 0 ? doc->images[size_t(c.left)]->fullImage : nullptr);
        EXPECT_EQ(dialog->rightRenderer->image, c.right >= 0 ? doc->images[size_t(c.right)]->fullImage : nullptr);
        EXPECT_EQ(dialog->leftRenderer->imageIndex, c.left);
        // Without a current cell Qt reports column -1, so the same comparison also covers a side
        // that shows no image.
        EXPECT_EQ(dialog->ui.leftImgRow->currentColumn(), c.left);
        EXPECT_EQ(dialog->ui.rightImgRow->currentColumn(), c.right);
        EXPECT_TRUE(dialog->fitMode);
        // Deleting a link needs a stored pair. Two shown images are not enough, as in the case
        // with image 2 on both sides.
        EXPECT_EQ(dialog->ui.delLinkButton->isEnabled(), dialog->curPair >= 0);
        if (c.left < 0) {
            EXPECT_EQ(dialog->ui.zoomLabel->text(), QStringLiteral("Ansicht: 100%"));
            EXPECT_EQ(dialog->curPair, -1);
        }
    }
    // One thumbnail per image in each row, with the number and the file name as tooltip.
    ASSERT_EQ(dialog->ui.leftImgRow->columnCount(), 4);
    // The dialog still open here is the one from the last case, which has no pairs and no shown
    // image, yet both rows are filled.
    ASSERT_EQ(dialog->ui.rightImgRow->columnCount(), 4);
    EXPECT_EQ(dialog->ui.rightImgRow->item(0, 2)->toolTip(), QStringLiteral("#3 (shot_3.jpg)"));
    EXPECT_FALSE(dialog->ui.leftImgRow->item(0, 0)->icon().isNull());
}

TEST_F(KeypointEditorTest, ChoosingAnImageFreesTheOldAndReloadsTheNewFromItsBackup)
{
    pair(0, 1, 3);
    open(0, 1);
    cbl::PanoImage* two = doc->images[2]->fullImage;
    // One row of 320 pixels at 4 bytes each, copied out because the next step frees the picture's
    // memory.
    std::vector<unsigned char> before(two->row<unsigned char>(7), two->row<unsigned char>(7) + 4 * 320);
    // With the pixels gone beforehand, equal bytes later on can only come from a reload, not from
    // memory that was still there.
    two->freeMemory();
    ASSERT_FALSE(two->hasPixels());

    // Only the left side changes, the right one stays on image 1. No pair joins images 2 and 1,
    // hence the -1 for curPair below.
    dialog->ui.leftImgRow->setCurrentCell(0, 2); // 0 → 2 on the left
    EXPECT_EQ(dialog->leftImage, 2);
    EXPECT_FALSE(doc->images[0]->fullImage->hasPixels());
    ASSERT_TRUE(two->hasPixels());
    EXPECT_EQ(std::vector<unsigned char>(two->row<unsigned char>(7), two->row<unsigned char>(7) + 4 * 320), before);
    EXPECT_EQ(dialog->leftRenderer->image, two);
    EXPECT_EQ(dialog->curPair, -1);
    EXPECT_EQ(dialog->ui.tabWidget->currentWidget(), dialog->ui.linkSheet);
    EXPECT_FALSE(dialog->ui.delLinkButton->isEnabled());

    // The old left picture is kept when it is the new right image.
    dialog->requestedLeft = 3;
    // Both requests are set before the single ChangeImages, which then moves 2 from left to right
    // and 1 out of view. Image 2 must keep its pixels although it leaves the left side, while
    // image 1 is on neither side any more and is freed.
    dialog->requestedRight = 2;
    dialog->ChangeImages();
    EXPECT_TRUE(two->hasPixels());
    EXPECT_EQ(dialog->rightRenderer->image, two);
    EXPECT_FALSE(doc->images[1]->fullImage->hasPixels());
    EXPECT_EQ(extractions, 0);

    // Pictures without features: one extraction for the change.
    doc->images[0]->features.deleteAll();
    // The right side keeps image 2. Image 0 comes back on the left without features, so this
    // change is the first one that has to extract.
    dialog->requestedLeft = 0;
    dialog->ChangeImages();
    EXPECT_EQ(extractions, 1);
}

// Steps count downwards in size: step 1 is 1500%, step 15 is 100% and step 16 is 50%. Fit mode
// shows an exact factor between the steps, and zoomStep then holds the first step below it, from
// which the buttons go on.
TEST_F(KeypointEditorTest, ZoomStepsAndFit)
{
    pair(0, 1, 3);
    open(0, 1);
    ASSERT_TRUE(dialog->fitMode);
    const QSize view = dialog->ui.leftImgPanel->viewport()->size();
    // The tighter direction decides, capped at 100. A 288 x 240 viewport gives min(0.9, 1.0) = 0.9
    // for the 320 x 240 pictures. Step 15 (1.0) is then still at or above the fit and step 16
    // (0.5) is below it, so fitStep is 16.
    const double g = std::min({100.0, view.width() / 320.0, view.height() / 240.0});
    ASSERT_GT(g, 0.5);
    const int fitStep = dialog->zoomStep;
    EXPECT_LT(KeypointEditorDialog::zoomFactor(fitStep), g);
    EXPECT_GE(KeypointEditorDialog::zoomFactor(fitStep - 1), g);
    // The label names the exact fit and not the factor of the step; adding 0.5 rounds to the
    // nearest percent, so 0.9 reads 90%.
    EXPECT_EQ(dialog->ui.zoomLabel->text(), QStringLiteral("Ansicht: %1%").arg(int(g * 100 + 0.5)));

    dialog->ui.zoomInButton->click(); // the smallest factor at or above the fit
    EXPECT_FALSE(dialog->fitMode);
    EXPECT_FALSE(dialog->ui.fitButton->isChecked());
    EXPECT_EQ(dialog->zoomStep, fitStep - 1);
    // Back to fit first, so that zooming out starts from the same place as zooming in did.
    dialog->ui.fitButton->click();
    EXPECT_EQ(dialog->zoomStep, fitStep);
    dialog->ui.zoomOutButton->click(); // the second factor below the fit
    EXPECT_EQ(dialog->zoomStep, fitStep + 1);

    // From here on the expected values are fixed ones that no longer depend on the size of the
    // viewport.
    dialog->ui.rSizeButton->click();
    EXPECT_EQ(dialog->zoomStep, 15);
    EXPECT_DOUBLE_EQ(dialog->leftRenderer->scale, 1.0);
    dialog->ui.zoomOutButton->click();
    EXPECT_EQ(dialog->ui.zoomLabel->text(), QStringLiteral("Ansicht: 50%"));
    // The renderer's scale is the reciprocal of the zoom: 50% on the label means a scale of 2.0.
    EXPECT_DOUBLE_EQ(dialog->rightRenderer->scale, 2.0);
    // 40 clicks are more than the 14 steps from 16 to 30, so the surplus ones show that the step
    // stops at the end of the range.
    for (int i = 0; i < 40; ++i)
        dialog->ui.zoomOutButton->click();
    EXPECT_EQ(dialog->zoomStep, 30);
    // The way back from 30 takes 29 clicks. The buttons end at step 1; step 0 shows up below
    // through the fit.
    for (int i = 0; i < 40; ++i)
        dialog->ui.zoomInButton->click();
    EXPECT_EQ(dialog->zoomStep, 1);
    EXPECT_EQ(dialog->ui.zoomLabel->text(), QStringLiteral("Ansicht: 1500%"));

    // A tiny picture: fit chooses step 0 and shows the exact factor.
    delete doc->images[0]->fullImage;
    doc->images[0]->fullImage = new cbl::PanoImage(16, 12, cbl::tPixelType::pixRGBA8);
    // The dialog keeps its own pointer to the picture, which the delete above left dangling. It
    // has to be set anew before the fit reads the size.
    dialog->leftImageData = doc->images[0]->fullImage;
    // Without a right picture the expected factor follows from the left one alone.
    dialog->rightImageData = nullptr;
    dialog->ui.fitButton->click();
    const QSize v = dialog->ui.leftImgPanel->viewport()->size();
    const double tiny = std::min({100.0, v.width() / 16.0, v.height() / 12.0});
    // The step 0 check needs a fit above 16, that is a viewport wider than 256 and higher than 192
    // pixels. A smaller one stops the test here instead of giving a misleading failure below.
    ASSERT_GT(tiny, 16.0);
    EXPECT_EQ(dialog->zoomStep, 0);
    EXPECT_EQ(dialog->ui.zoomLabel->text(), QStringLiteral("Ansicht: %1%").arg(int(tiny * 100 + 0.5)));
}

TEST_F(KeypointEditorTest, WheelStepsAddUpAndAHeldButtonBlocksThem)
{
    pair(0, 1, 3);
    open(0, 1);
    // Starts from the fixed step 15, as the fit step would vary with the window size.
    dialog->ui.rSizeButton->click();
    QWidget* viewport = dialog->ui.leftImgPanel->viewport();
    auto wheel = [&](int delta, Qt::MouseButtons buttons) {
        // The delta goes in as the angle delta, where 120 is one notch of a usual wheel; the pixel
        // delta stays empty.
        QWheelEvent e(QPointF(20, 20), viewport->mapToGlobal(QPoint(20, 20)), QPoint(), QPoint(0, delta), buttons,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport, &e);
        return e.isAccepted();
    };
    // Half a notch changes nothing yet but is remembered: the second 60 completes 120 and zooms in
    // by one step, from 15 to 14.
    wheel(60, Qt::NoButton);
    EXPECT_EQ(dialog->zoomStep, 15);
    wheel(60, Qt::NoButton);
    EXPECT_EQ(dialog->zoomStep, 14);
    wheel(-120, Qt::LeftButton);
    EXPECT_EQ(dialog->zoomStep, 14);
    // One notch leads back to exactly 15. Had the notch turned with the button held been stored,
    // the sum of -240 would give two steps and end at 16.
    wheel(-120, Qt::NoButton);
    EXPECT_EQ(dialog->zoomStep, 15);
}

TEST_F(KeypointEditorTest, DoubleClickOpensTheRowsGroupImageOnTheLeft)
{
    pair(0, 1, 3);
    pair(1, 3, 4);
    open(0, 1);
    // Gives both sides a marked area, so that the -1 values checked below prove that opening
    // another link clears it.
    dialog->leftRenderer->area = dialog->rightRenderer->area = cbl::_trect{5, 5, 60, 60};
    // The texts count images from 1, so this row is image 3 to image 1 in the group of image 3.
    // The pair is stored as (1, 3), which is why it opens reversed.
    const int row = linkRow(QStringLiteral("  4 <-> 2"));
    ASSERT_GE(row, 0);
    emit dialog->ui.linkView->doubleClicked(dialog->linkModel->index(row, 0));
    EXPECT_EQ(dialog->leftImage, 3);
    EXPECT_EQ(dialog->rightImage, 1);
    // An index into the pair list: (0, 1) is 0 and (1, 3) is 1.
    EXPECT_EQ(dialog->curPair, 1);
    EXPECT_TRUE(dialog->pairReversed);
    EXPECT_EQ(selectedLinkRows(), QList<int>{linkRow(QStringLiteral("  4 <-> 2"))});
    EXPECT_EQ(dialog->leftRenderer->area.left, -1);
    EXPECT_EQ(dialog->rightRenderer->area.right, -1);
    EXPECT_TRUE(dialog->ui.delLinkButton->isEnabled());
    EXPECT_EQ(dialog->kpRecords.size(), 4u);
    // Left shows the pair's second positions.
    EXPECT_EQ(cell(dialog->kpModel, 0, 1), QStringLiteral("[30/40]"));
    // The right side shows the first positions in turn, so the two columns are swapped against the
    // stored point.
    EXPECT_EQ(cell(dialog->kpModel, 0, 2), QStringLiteral("[10/20]"));

    // Group rows and rows outside do nothing.
    emit dialog->ui.linkView->doubleClicked(dialog->linkModel->index(0, 0));
    emit dialog->ui.linkView->doubleClicked(QModelIndex());
    EXPECT_EQ(dialog->leftImage, 3);
    // A group row selected by the program stays unselected.
    dialog->LinkViewSelectRow(0);
    EXPECT_TRUE(selectedLinkRows().isEmpty());
}

// A link that comes later in the pair list than its group's order puts it (as a link set
// aside by the alignment comes back at the end): the opened link's row is the selected one,
// on the first show and on a double click.
TEST_F(KeypointEditorTest, TheSelectedRowIsTheOpenedLinkWhereTheSortMovesIt)
{
    pair(0, 2, 3);
    pair(1, 2, 3);
    // Added last, so its index is 2, although its row stands before that of (0, 2) in the group of
    // image 0.
    pair(0, 1, 4);
    open(0, 1);
    EXPECT_EQ(dialog->curPair, 2);
    EXPECT_EQ(selectedLinkRows(), QList<int>{linkRow(QStringLiteral("  1 <-> 2"))});
    for (const char* text : {"  3 <-> 1", "  1 <-> 3", "  2 <-> 1"}) {
        SCOPED_TRACE(text);
        emit dialog->ui.linkView->doubleClicked(dialog->linkModel->index(linkRow(QString::fromUtf8(text)), 0));
        EXPECT_EQ(selectedLinkRows(), QList<int>{linkRow(QString::fromUtf8(text))});
        // The row's first column carries the link's number under UserRole. Comparing that number,
        // and not the view row, shows that both members name the link the selected row stands for.
        const int r = dialog->linkModel->index(selectedLinkRows().value(0, 0), 0).data(Qt::UserRole).toInt();
        EXPECT_EQ(dialog->selectedLink, r);
        EXPECT_EQ(dialog->currentLink, r);
    }
}

TEST_F(KeypointEditorTest, LinkHeaderSortsWithinGroups)
{
    pair(0, 1, 3, 0.2);
    pair(0, 2, 5, 2.5);
    pair(0, 3, 4, 1.2);
    open(0, 1);
    QHeaderView* header = dialog->ui.linkView->horizontalHeader();
    // Setting the indicator emits the same signal as a header click. The deviations 0.2, 2.5 and
    // 1.2 belong to the links to images 2, 3 and 4, so the order becomes 3, 4, 2.
    header->setSortIndicator(2, Qt::AscendingOrder); // a click on "Abweichung": largest first
    EXPECT_EQ(linkTexts().mid(0, 4), (QStringList{"Verknüpfungen Bild 1", "  1 <-> 3", "  1 <-> 4", "  1 <-> 2"}));
    header->setSortIndicator(2, Qt::DescendingOrder);
    EXPECT_EQ(linkTexts().mid(0, 4), (QStringList{"Verknüpfungen Bild 1", "  1 <-> 2", "  1 <-> 4", "  1 <-> 3"}));
    // The first group takes its title and three links, rows 0 to 3. The next title still at row 4
    // shows that no link left its group.
    EXPECT_EQ(linkTexts()[4], QStringLiteral("Verknüpfungen Bild 2"));
    // The shown link follows its row.
    EXPECT_EQ(selectedLinkRows(), QList<int>{1});
    // After the second sort row 3 is 1 <-> 3, whose deviation of 2.5 is drawn in red.
    EXPECT_EQ(dialog->linkModel->index(3, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
}

TEST_F(KeypointEditorTest, PointListFollowsTheShownPairAndItsMarks)
{
    pair(1, 0, 4)->inliers[0].x2 = 200; // first image on the right; left x of point 1 largest
    open(0, 1);
    ASSERT_TRUE(dialog->pairReversed);
    // The marks are set on the manager's pairs, so checking the pair returned by the fixture would
    // look at the wrong object.
    MatchingImgPair* p = dialog->manager->pairs[size_t(dialog->curPair)]; // the working copy's
    EXPECT_EQ(cell(dialog->kpModel, 0, 1), QStringLiteral("[200/40]"));
    EXPECT_EQ(cell(dialog->kpModel, 0, 2), QStringLiteral("[10/20]"));
    EXPECT_TRUE(dialog->ui.keypointNumberLabel->isHidden());
    EXPECT_FALSE(dialog->ui.delCPButton->isEnabled());

    // Focus point 3, then sort by "Position links" (x2): largest first.
    dialog->FocusKeypoint_(2, true, cbl::kpCenterNone, true);
    // Bit 1 is the focus and bit 2 the selection; a point that has both reads 3.
    EXPECT_EQ(p->inliers[2].flags & 1, 1);
    EXPECT_EQ(selectedPointRows(), QList<int>{2});
    EXPECT_TRUE(dialog->ui.delCPButton->isEnabled());
    dialog->ui.kpView->horizontalHeader()->setSortIndicator(1, Qt::AscendingOrder);
    QStringList order;
    for (int row = 0; row < dialog->kpModel->rowCount(); ++row)
        order << cell(dialog->kpModel, row, 0);
    // Point 1 leads with its 200, the others follow from the largest x2 down. Rows 1 and 3 change
    // places, so point 3 is in row 2 both before and after the sort.
    EXPECT_EQ(order, (QStringList{"1", "4", "3", "2"}));
    EXPECT_EQ(selectedPointRows(), QList<int>{2}); // point 3's row after the sort
    EXPECT_EQ(dialog->kpRecords[2].pointIndex, 2);
    EXPECT_TRUE(dialog->kpRecords[2].focused);
    EXPECT_EQ(p->inliers[2].flags & 1, 1);

    // Another current row moves the focus; no selection disables deleting.
    dialog->ui.kpView->selectRow(0);
    // Row 0 is point 1, which takes over both marks, while point 3 must lose both and not just the
    // focus.
    EXPECT_EQ(p->inliers[0].flags & 3, 3);
    EXPECT_EQ(p->inliers[2].flags & 3, 0);
    dialog->ui.kpView->clearSelection();
    EXPECT_FALSE(dialog->ui.delCPButton->isEnabled());
    EXPECT_EQ(p->inliers[0].flags & 2, 0);

    // Marks outside the records are ignored.
    dialog->FocusKeypoint_(9, true, cbl::kpCenterBoth, true);
    dialog->SelectKeypoint(-1, true);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(p->inliers[k].flags & 2, 0);
}

TEST_F(KeypointEditorTest, TheHintShowsBelowThreePoints)
{
    pair(0, 1, 2);
    pair(2, 3, 3);
    open(0, 1);
    EXPECT_FALSE(dialog->ui.keypointNumberLabel->isHidden());
    // The second pair has exactly three points, the smallest count at which the hint is gone.
    dialog->requestedLeft = 2;
    dialog->requestedRight = 3;
    dialog->ChangeImages();
    EXPECT_TRUE(dialog->ui.keypointNumberLabel->isHidden());
    EXPECT_EQ(dialog->kpRecords.size(), 3u);
}

// Both lists: whole rows, alternating, no grid or frame, 16-pixel rows, a header that sorts
// without highlighting; only the point list lets the user select.
TEST_F(KeypointEditorTest, TheListsLookAndSelectAsSetUp)
{
    open(-1, -1);
    for (QTableView* view : {dialog->ui.linkView, dialog->ui.kpView}) {
        SCOPED_TRACE(view->objectName().toStdString());
        EXPECT_EQ(view->selectionBehavior(), QAbstractItemView::SelectRows);
        EXPECT_TRUE(view->alternatingRowColors());
        EXPECT_FALSE(view->showGrid());
        EXPECT_EQ(view->gridStyle(), Qt::NoPen);
        EXPECT_EQ(view->lineWidth(), 0);
        EXPECT_EQ(view->horizontalScrollMode(), QAbstractItemView::ScrollPerPixel);
        EXPECT_FALSE(view->horizontalHeader()->highlightSections());
        EXPECT_TRUE(view->horizontalHeader()->isSortIndicatorShown());
        EXPECT_TRUE(view->verticalHeader()->isHidden());
        EXPECT_EQ(view->verticalHeader()->defaultSectionSize(), 16);
        EXPECT_EQ(view->verticalHeader()->minimumSectionSize(), 16);
    }
    EXPECT_EQ(dialog->ui.linkView->selectionMode(), QAbstractItemView::NoSelection);
    EXPECT_EQ(dialog->ui.kpView->selectionMode(), QAbstractItemView::ExtendedSelection);
}

TEST_F(KeypointEditorTest, TheTabChangeNamesTheShownImages)
{
    pair(0, 2, 3);
    open(0, 2);
    dialog->ui.tabWidget->setCurrentWidget(dialog->ui.keypointSheet);
    EXPECT_EQ(dialog->ui.cpInfoLabel->text(), QStringLiteral("Kontrollpunkte Bild 1 und 3"));
    // Qt reports a tab change only when the current tab differs, so the test leaves the sheet and
    // returns to get the label written again.
    dialog->ui.tabWidget->setCurrentWidget(dialog->ui.linkSheet);
    dialog->requestedRight = -1;
    dialog->ChangeImages();
    dialog->ui.tabWidget->setCurrentWidget(dialog->ui.keypointSheet);
    EXPECT_EQ(dialog->ui.cpInfoLabel->text(), QStringLiteral("Kontrollpunkte Bild 1 und -"));
}

namespace {

// Counts the close events and passes each one on, so the real closing work still runs.
class CountingEditor : public KeypointEditorDialog {
public:
    using KeypointEditorDialog::KeypointEditorDialog;
    int closes = 0;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        ++closes;
        // Without the base call the manager would not be released and nothing would be written
        // back.
        KeypointEditorDialog::closeEvent(e);
    }
};

} // namespace

TEST_F(KeypointEditorTest, ClosingWritesTheWorkingCopyBackOnlyWhenAccepted)
{
    pair(0, 1, 3);
    pair(1, 2, 4);
    // Taken with the marks, so a cancelled edit must leave the document's flags alone as well as
    // its points.
    const std::vector<double> original = pointsOf(doc->imageMatch->pairs);
    struct Case {
        const char* what;
        bool edit;
        const char* how; // "ok", "cancel", "escape", "close"
        bool written, changed;
    };
    // The document is shared by all cases, so the order matters: those that must leave it as it
    // was come first, and the one that really changes it comes last.
    const Case cases[] = {
        {"cancel after an edit", true, "cancel", false, false},
        {"escape after an edit", true, "escape", false, false},
        {"close button after an edit", true, "close", false, false},
        {"ok without changes", false, "ok", true, false},
        {"ok after an edit", true, "ok", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto editor = std::make_unique<CountingEditor>(nullptr, doc, 0, 1);
        editor->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
        // A copy of the pointers, not of the points: after a cancel the document must still hold
        // the very same pair objects.
        const std::vector<MatchingImgPair*> documentPairs = doc->imageMatch->pairs;
        if (c.edit) {
            // Joins images 0 and 1, so that pair grows from three points to four.
            cbl::_kp_key_info point{50, 60, 70, 80, 0, 1};
            editor->manager->addKeypoint(&point, true, true);
            cbl::_kp_key_info self{5, 6, 7, 8, 2, 2}; // dropped at close
            editor->manager->addKeypoint(&self, true, false);
            // The point went in through the manager, past the dialog's records, so these are
            // rebuilt before the list is sorted.
            editor->RebuildKPRecord();
            editor->KPViewSortChange(); // focuses the new point
        }
        std::vector<double> working;
        if (c.how == std::string("ok")) {
            // Brings the working copy to the state expected after closing, without the point that
            // joins image 2 to itself. The values are read before the click, because the manager
            // is gone once the editor has closed.
            editor->manager->removeInsufficientEdges();
            working = pointsOf(editor->manager->pairs, false);
            editor->ui.okButton->click();
        } else if (c.how == std::string("cancel")) {
            editor->ui.cancelButton->click();
        } else if (c.how == std::string("escape")) {
            QTest::keyClick(editor.get(), Qt::Key_Escape);
        } else {
            editor->close();
        }
        // Each of the four ways out must lead to exactly one close event, so the work done at
        // closing is neither skipped nor repeated.
        EXPECT_EQ(editor->closes, 1);
        EXPECT_FALSE(editor->isVisible());
        EXPECT_EQ(editor->manager, nullptr);
        // Accepting is not enough to count as a change: ok without an edit writes back but leaves
        // this false.
        EXPECT_EQ(editor->changed, c.changed);
        if (c.written) {
            EXPECT_EQ(pointsOf(doc->imageMatch->pairs, false), working);
            for (const MatchingImgPair* p : doc->imageMatch->pairs) // marks cleared before the write-back
                for (int k = 0; k < p->numInliers; ++k)
                    EXPECT_EQ(p->inliers[k].flags & 3, 0);
        } else {
            EXPECT_EQ(doc->imageMatch->pairs, documentPairs);
            EXPECT_EQ(pointsOf(doc->imageMatch->pairs), original);
        }
    }
}

TEST_F(KeypointEditorTest, TheLastToolChoiceStays)
{
    pair(0, 1, 3);
    open(0, 1);
    EXPECT_TRUE(dialog->ui.pointButton->isChecked());
    dialog->ui.pointButton->click(); // the checked one switches to the other
    EXPECT_TRUE(dialog->ui.areaButton->isChecked());
    EXPECT_FALSE(dialog->ui.pointButton->isChecked());
    EXPECT_EQ(dialog->leftRenderer->areaTool, 1);
    // The choice is kept in a static member, so it outlives the dialog and the next one opened
    // starts with the area tool.
    EXPECT_TRUE(KeypointEditorDialog::areaButtonChecked);
    open(0, 1);
    EXPECT_TRUE(dialog->ui.areaButton->isChecked());
    EXPECT_EQ(dialog->rightRenderer->areaTool, 1);
    dialog->ui.areaButton->click();
    EXPECT_TRUE(dialog->ui.pointButton->isChecked());
    // Leaves the shared value as it was at the start, with the point tool chosen.
    EXPECT_FALSE(KeypointEditorDialog::areaButtonChecked);
}
