// The control-point editor's editing offscreen: the canvases' reports, the arrow keys,
// deleting points, and the actions on all links with the engine steps recorded.
#include "tests/app/dialogs/keypoint_editor_fixture.h"
#include "tests/app/shell/commands/engine_recorder.h"

#include "app/shell/prompts.h"
#include "engine/imaging/host/pano_interface.h"

#include <QCursor>

using namespace vxtest;
using vxtest::Engine;

namespace {

struct Box {
    QString title, text;
};
// At namespace scope because the box hook captures nothing; SetUp empties it for each test.
std::vector<Box> boxes;

// Adds recorded engine steps, message boxes and progress reports to the editor fixture, so that
// button clicks can be checked by the calls they cause.
class KeypointEditing : public KeypointEditorTest {
public:
    // These initialisers run when the fixture is constructed, before SetUp replaces the hooks, so
    // they hold the originals for TearDown.
    decltype(cbl::prompts::box) savedBox = cbl::prompts::box;
    decltype(panoInterface.setProgress) savedProgress = panoInterface.setProgress;
    void SetUp() override
    {
        KeypointEditorTest::SetUp();
        Engine::install();
        // Set after Engine::install so that the recorder's own setup cannot replace this counter.
        cbl::engineSteps::steps.featureExtraction = [](cbl::PanoramaMultiRow&) { ++extractions; };
        boxes.clear();
        cbl::prompts::box = [](QWidget*, QMessageBox::Icon, const QString& title, const QString& text,
                               QMessageBox::StandardButtons, QMessageBox::StandardButton) {
            boxes.push_back({title, text});
            return QMessageBox::Ok;
        };
        panoInterface.setProgress = [](int done, int total) { Engine::progress.push_back({done, total}); };
    }
    void TearDown() override
    {
        // The hooks stay replaced while the base class cleans up, so a box or progress report at
        // that stage still ends up in the recorder.
        KeypointEditorTest::TearDown();
        cbl::prompts::box = savedBox;
        panoInterface.setProgress = savedProgress;
    }
    // A pair of the dialog's working copy, not of the document. Re-aligning replaces the manager,
    // so a pointer from before it must not be used afterwards.
    MatchingImgPair* working(int i) const { return dialog->manager->pairs[size_t(i)]; }
    // Calls the callback as a canvas would. Codes that carry no details are sent with a null info.
    void report(int code, cbl::_kp_event_info* info = nullptr) { EXPECT_EQ(editor_renderer_cb(nullptr, code, info), 0); }
    void key(bool left, Qt::Key k)
    {
        QTest::keyClick(left ? static_cast<QWidget*>(dialog->ui.leftImgPanel) : dialog->ui.rightImgPanel, k);
    }
};

} // namespace

TEST_F(KeypointEditing, CanvasReportsEditTheWorkingCopy)
{
    pair(0, 1, 3);
    open(0, 1);
    MatchingImgPair* p = working(0);

    // 0: the picked point focused, its row selected.
    cbl::_kp_event_info picked;
    picked.index = 1;
    picked.select = 1;
    picked.center = cbl::kpCenterRight;
    report(cbl::kpPicked, &picked);
    // Bit 1 of the flags marks the focused point and bit 2 a selected one, so a mask of 3 tests
    // both.
    EXPECT_EQ(p->inliers[1].flags & 1, 1);
    EXPECT_EQ(selectedPointRows(), QList<int>{1});

    // 1: the right canvas (image 1, the pair's second) moves the second position.
    cbl::_kp_event_info drag;
    drag.index = 1;
    drag.image = 1;
    drag.x = 77.5;
    drag.y = 66.25;
    drag.leftSide = 0;
    report(cbl::kpDragged, &drag);
    // Image 1 is the pair's second image, so only x2 and y2 follow the drag; x1 keeps its 30.
    EXPECT_DOUBLE_EQ(p->inliers[1].x2, 77.5);
    EXPECT_DOUBLE_EQ(p->inliers[1].y2, 66.25);
    EXPECT_DOUBLE_EQ(p->inliers[1].x1, 30.0);
    // The old error and RMS no longer fit the moved point, so both are set to -1.
    EXPECT_EQ(p->inliers[1].error, -1.0);
    EXPECT_EQ(p->rms, -1.0);
    EXPECT_TRUE(dialog->manager->changed);
    // The list shows whole pixels: 77.5 rounds to 78 and 66.25 to 66.
    EXPECT_EQ(cell(dialog->kpModel, 1, 2), QStringLiteral("[78/66]"));

    // 8: inside the rectangle on the left, borders included.
    cbl::_kp_event_info area;
    area.image = 0;
    area.area = cbl::_trect{50, 40, 10, 20}; // corners in drawing order: (10, 20) … (50, 40)
    report(cbl::kpAreaChanged, &area);
    EXPECT_EQ(selectedPointRows(), (QList<int>{0, 1, 2}));
    // The new rectangle replaces the selection instead of adding to it: point 2 has x 50, beyond
    // the right border at 30, and drops out.
    area.area = cbl::_trect{10, 20, 30, 30};
    report(cbl::kpAreaChanged, &area);
    EXPECT_EQ(selectedPointRows(), (QList<int>{0, 1}));
    EXPECT_EQ(p->inliers[2].flags & 2, 0);
    EXPECT_EQ(p->inliers[1].flags & 3, 2); // the focus bit goes, the record keeps it
    EXPECT_TRUE(dialog->kpRecords[1].focused);

    // 5: nothing.
    const std::vector<cbl::_kp_key_info> before = dialog->kpRecords;
    // The rectangle is passed along on purpose, to show that this code leaves records and
    // selection alone even with usable details.
    report(5, &area);
    EXPECT_EQ(dialog->kpRecords.size(), before.size());
    EXPECT_EQ(selectedPointRows(), (QList<int>{0, 1}));

    // 4: every mark and the selection cleared.
    report(cbl::kpClearSelection);
    EXPECT_TRUE(selectedPointRows().isEmpty());
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(p->inliers[k].flags & 3, 0);
}

TEST_F(KeypointEditing, TwoPendingPointsMakeAPointAndThePairWhenNoneExisted)
{
    pair(0, 1, 3);
    open(2, 3);
    // The only pair links images 0 and 1, so images 2 and 3 open without a current pair.
    ASSERT_EQ(dialog->curPair, -1);
    dialog->leftRenderer->newPoint = {12.0, 13.0};
    report(cbl::kpNewPointDone); // only one side: nothing
    EXPECT_EQ(dialog->manager->pairs.size(), 1u);
    dialog->rightRenderer->newPoint = {22.0, 23.0};
    report(cbl::kpNewPointDone);
    ASSERT_EQ(dialog->manager->pairs.size(), 2u);
    const MatchingImgPair* p = working(1);
    // The new pair takes the left image as its first and the right one as its second, and the
    // point's positions follow that order.
    EXPECT_EQ(p->img1, 2);
    EXPECT_EQ(p->img2, 3);
    ASSERT_EQ(p->numInliers, 1);
    EXPECT_EQ(p->inliers[0].x1, 12.0);
    EXPECT_EQ(p->inliers[0].y2, 23.0);
    // The new point is focused and selected at once.
    EXPECT_EQ(p->inliers[0].flags & 3, 3);
    EXPECT_EQ(dialog->curPair, 1);
    EXPECT_EQ(dialog->leftRenderer->pairIndex, 1);
    // The pending position goes back to -1, so a repeated report cannot add the same point again.
    EXPECT_EQ(dialog->leftRenderer->newPoint.x, -1.0);
    EXPECT_EQ(selectedPointRows(), QList<int>{0});
}

// The pending point stays inside its picture; the focused control point may step past the border.
TEST_F(KeypointEditing, ArrowKeysMoveTheFocusedOrThePendingPoint)
{
    pair(2, 3, 2);
    open(0, 1); // no pair shown
    dialog->leftRenderer->newPoint = {4.0, 5.0};
    key(true, Qt::Key_Left);
    // Without a shown pair the key has no effect, even though the position could still move left
    // from 4.
    EXPECT_EQ(dialog->leftRenderer->newPoint.x, 4.0);

    open(2, 3);
    dialog->leftRenderer->newPoint = {0.0, 5.0};
    key(true, Qt::Key_Left);
    // At x 0 the step to the left is refused, while Down still takes y from 5 to 6.
    EXPECT_EQ(dialog->leftRenderer->newPoint.x, 0.0);
    key(true, Qt::Key_Down);
    EXPECT_EQ(dialog->leftRenderer->newPoint.y, 6.0);

    MatchingImgPair* p = working(0);
    // Once a control point has the focus, the arrow keys move it instead of the pending point.
    dialog->FocusKeypoint_(0, true, cbl::kpCenterNone, false);
    p->inliers[0].x1 = 0.0;
    key(true, Qt::Key_Left);
    // From 0 the step goes to -1, so unlike the pending point this one is not held at the border.
    EXPECT_EQ(p->inliers[0].x1, -1.0);
    key(false, Qt::Key_Up); // the right canvas moves image 3's position
    EXPECT_EQ(p->inliers[0].y2, 39.0);
    EXPECT_EQ(p->inliers[0].x1, -1.0);
    key(true, Qt::Key_Right);
    key(true, Qt::Key_Right);
    // Two steps to the right from -1 end at 1.
    EXPECT_EQ(p->inliers[0].x1, 1.0);
    EXPECT_TRUE(dialog->manager->changed);
}

// An image paired with itself: each canvas steps its own position of the point.
TEST_F(KeypointEditing, ArrowKeysOnAPairOfAnImageWithItself)
{
    pair(2, 2, 1); // (10, 20) on the left, (30, 40) on the right
    open(2, 2);
    ASSERT_GE(dialog->curPair, 0);
    MatchingImgPair* p = working(dialog->curPair);
    dialog->FocusKeypoint_(0, true, cbl::kpCenterNone, false);
    // Both canvases show image 2, so the image number cannot tell which position is meant; the
    // side of the canvas has to. Up on the right takes y2 from 40 to 39 and leaves the other three
    // values alone.
    key(false, Qt::Key_Up);
    EXPECT_EQ(p->inliers[0].x2, 30.0);
    EXPECT_EQ(p->inliers[0].y2, 39.0);
    EXPECT_EQ(p->inliers[0].x1, 10.0);
    EXPECT_EQ(p->inliers[0].y1, 20.0);
    key(true, Qt::Key_Left);
    EXPECT_EQ(p->inliers[0].x1, 9.0);
    EXPECT_EQ(p->inliers[0].y1, 20.0);
    EXPECT_EQ(p->inliers[0].y2, 39.0);
}

TEST_F(KeypointEditing, DeletingSelectedPointsFromTheHighestIndex)
{
    pair(0, 1, 6);
    pair(2, 3, 2);
    open(0, 1);
    MatchingImgPair* p = working(0);
    QItemSelection rows;
    // Two rows that are not neighbours, each selected across all its columns, so that the index
    // shift caused by a deletion matters.
    for (int row : {2, 5})
        rows.select(dialog->kpModel->index(row, 0), dialog->kpModel->index(row, 3));
    dialog->ui.kpView->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
    ASSERT_TRUE(dialog->ui.delCPButton->isEnabled());
    dialog->ui.delCPButton->click();
    ASSERT_EQ(p->numInliers, 4);
    // The points start at x 10 and step by 20, so rows 2 and 5 are the ones at 50 and 110.
    // Removing row 2 first would move the point at 110 to index 4, and index 5 would no longer
    // exist.
    const double left[] = {10, 30, 70, 90}; // points 1, 2, 4, 5 stay
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(p->inliers[k].x1, left[k]);
    EXPECT_EQ(p->rms, -1.0);
    // The last selected row was 5, but four points remain, so the selection is held at row 3.
    EXPECT_EQ(selectedPointRows(), QList<int>{3}); // the last selected row, or the last row

    // All points of the shown pair: the pair goes.
    dialog->requestedLeft = 2;
    dialog->requestedRight = 3;
    // The two requested images take effect only with this call.
    dialog->ChangeImages();
    dialog->ui.kpView->selectAll();
    dialog->onkpView_DEL();
    EXPECT_EQ(dialog->manager->pairs.size(), 1u);
    EXPECT_EQ(dialog->curPair, -1);
    EXPECT_EQ(dialog->currentLink, -1);
    EXPECT_EQ(dialog->leftRenderer->pairIndex, -1);
    EXPECT_TRUE(dialog->kpRecords.empty());

    // With the area tool the rectangles go.
    dialog->ui.areaButton->click();
    dialog->leftRenderer->area = cbl::_trect{1, 1, 40, 40};
    dialog->onkpView_DEL();
    // A left edge of -1 means that no rectangle is set.
    EXPECT_EQ(dialog->leftRenderer->area.left, -1);
}

TEST_F(KeypointEditing, RealigningHandsTheWorkingCopyToTheDocument)
{
    pair(0, 1, 3);
    pair(1, 2, 3);
    // The chosen focal search and the configured mode start out different, so the check after the
    // click shows that re-aligning carries the choice over.
    doc->options->focalSearchChosen = 2;
    doc->options->panoConfig.focalMode = 0;
    open(1, 2);
    cbl::_kp_key_info point{100, 110, 120, 130, 1, 2};
    // Gives the shown pair a fourth point in the working copy, while the document still has three.
    dialog->manager->addKeypoint(&point, true, true);
    cbl::_kp_key_info self{5, 6, 7, 8, 3, 3};
    // Creates a third pair, linking image 3 with itself. Re-aligning must not hand it to the
    // document.
    dialog->manager->addKeypoint(&self, true, false);
    dialog->ui.alignButton->click();
    EXPECT_EQ(Engine::calls, std::vector<std::string>{"stitchMultirow(0,0,0,0)"});
    EXPECT_EQ(Engine::stagesAtDriver, std::vector<int>{3});
    EXPECT_EQ(doc->options->panoConfig.focalMode, 2);
    ASSERT_EQ(doc->imageMatch->pairs.size(), 2u); // the self pair dropped
    EXPECT_EQ(doc->imageMatch->pairs[1]->numInliers, 4);
    ASSERT_NE(dialog->manager, nullptr);
    // Compares addresses: a pair shared between the two lists would let later edits in the dialog
    // reach the document directly.
    for (const MatchingImgPair* p : dialog->manager->pairs) // a fresh copy of the document's
        EXPECT_EQ(std::count(doc->imageMatch->pairs.begin(), doc->imageMatch->pairs.end(), p), 0);
    ASSERT_EQ(dialog->manager->pairs.size(), 2u);
    EXPECT_FALSE(dialog->manager->changed);
    // The renderer keeps a plain pointer to the manager, so it has to be set again whenever the
    // manager is replaced.
    EXPECT_EQ(dialog->leftRenderer->editorMgr, dialog->manager.get());
    EXPECT_EQ(dialog->curPair, 1); // the shown pair found again
    EXPECT_EQ(dialog->kpRecords.size(), 4u);
    EXPECT_EQ(selectedLinkRows().size(), 1);

    // Cancel keeps the re-aligned document.
    dialog->ui.cancelButton->click();
    // Re-aligning has already written to the document, so Cancel only drops what came after it.
    EXPECT_FALSE(dialog->changed);
    ASSERT_EQ(doc->imageMatch->pairs.size(), 2u);
    EXPECT_EQ(doc->imageMatch->pairs[1]->numInliers, 4);
}

TEST_F(KeypointEditing, RemovingBadPointsServesThreePresses)
{
    pair(0, 1, 3);
    doc->options->lensKind = 4;
    open(0, 1);
    // The button must be enabled before each of the three presses and is off after the last. One
    // press aligns, cleans the largest set and aligns again.
    for (int press = 1; press <= 3; ++press) {
        SCOPED_TRACE(press);
        Engine::calls.clear();
        ASSERT_TRUE(dialog->ui.removeBadButton->isEnabled());
        dialog->ui.removeBadButton->click();
        EXPECT_EQ(Engine::calls, (std::vector<std::string>{"stitchMultirow(0,0,0,0)", "cleanLargestSet(1)",
                                                           "stitchMultirow(0,0,0,1)"}));
        // Only the calls are cleared between presses; the stages keep growing, so the newest entry
        // is the one to check.
        EXPECT_EQ(Engine::stagesAtDriver.back(), 3);
    }
    EXPECT_FALSE(dialog->ui.removeBadButton->isEnabled());
}

TEST_F(KeypointEditing, DeletingTheLinkChangesOnlyTheWorkingCopy)
{
    pair(0, 1, 3);
    open(0, 1);
    dialog->ui.delLinkButton->click();
    EXPECT_TRUE(dialog->manager->pairs.empty());
    // The document keeps its link, because the button works on the dialog's copy.
    EXPECT_EQ(doc->imageMatch->pairs.size(), 1u);
    EXPECT_FALSE(dialog->ui.delLinkButton->isEnabled());
    EXPECT_EQ(dialog->leftImage, 0);
    EXPECT_EQ(dialog->rightImage, 1);
    // Both pictures stay open without a link between them, so a new one can be started from the
    // same view.
    EXPECT_NE(dialog->leftRenderer->image, nullptr);
    EXPECT_NE(dialog->rightRenderer->image, nullptr);
    EXPECT_EQ(dialog->rightRenderer->pairIndex, -1);
    EXPECT_TRUE(dialog->kpRecords.empty());
    EXPECT_TRUE(Engine::calls.empty());
}

TEST_F(KeypointEditing, RedistributionRenewsEveryPairWithOneRisingBar)
{
    // One run of the button: the largest set the engine reports, which pairs the joint renewal
    // manages (one flag per pair), and the calls expected before the final alignment.
    struct Case {
        const char* what;
        cbl::engineSteps::SetInfo largest;
        std::vector<char> renewed;
        std::vector<std::string> calls;
    };
    // The result counts as trusted only below an RMS of 1.5. Then all pairs are renewed together
    // and those with flag 0 follow singly: {1, 0, 1} leaves renewPair(1). Otherwise each pair is
    // renewed on its own.
    const Case cases[] = {
        {"untrusted: RMS 1.5", {2, 1.5}, {}, {"largestSet", "renewPair(0)", "renewPair(1)", "renewPair(2)"}},
        {"untrusted: no set", {}, {}, {"largestSet", "renewPair(0)", "renewPair(1)", "renewPair(2)"}},
        {"trusted", {2, 1.49}, {1, 0, 1}, {"largestSet", "renewPairs", "renewPair(1)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The dialog goes before the document's pairs are deleted. The list holds plain pointers,
        // so clearing it alone would leak them.
        dialog.reset();
        for (MatchingImgPair* p : doc->imageMatch->pairs)
            delete p;
        doc->imageMatch->pairs.clear();
        pair(0, 1, 3);
        pair(1, 2, 3);
        pair(2, 3, 3);
        open(0, 1);
        Engine::install();
        Engine::largest = c.largest;
        Engine::renewed = c.renewed;
        // Points into the current manager, so it can only be set after open() and has to be
        // renewed for each case.
        Engine::workingPairs = &dialog->manager->pairs;
        dialog->ui.newControlPointsButton->click();
        std::vector<std::string> expected = c.calls;
        expected.push_back("stitchMultirow(0,1,0,1)");
        EXPECT_EQ(Engine::calls, expected);
        EXPECT_EQ(rearrange_proc_total, 3);
        ASSERT_FALSE(Engine::progress.empty());
        // Starts at 1 because each report is compared with the one before it: the bar may pause
        // but not fall back.
        for (size_t i = 1; i < Engine::progress.size(); ++i) {
            EXPECT_GE(Engine::progress[i].first, Engine::progress[i - 1].first);
            EXPECT_EQ(Engine::progress[i].second, 30);
        }
        // Three pairs share a total of 30, ten for each. When pair 1 is the last one renewed
        // singly, the bar ends at 2 x 10 = 20.
        EXPECT_EQ(Engine::progress.back().first, c.renewed.empty() ? 30 : 20); // pair 1 of 3 last
    }
    // No pairs: nothing to renew.
    dialog.reset();
    for (MatchingImgPair* p : doc->imageMatch->pairs)
        delete p;
    doc->imageMatch->pairs.clear();
    open(0, 1);
    Engine::install();
    dialog->ui.newControlPointsButton->click();
    // With an empty list the button stops after asking for the largest set, and no alignment
    // follows.
    EXPECT_EQ(Engine::calls, std::vector<std::string>{"largestSet"});
}

TEST_F(KeypointEditing, TheLinkSearchReportsTheGrowthOfTheLargestSet)
{
    // The number of links the search finds, the size of the largest set before and after, the text
    // to show, and whether an alignment runs.
    struct Case {
        int found, before, after;
        const char* text;
        bool realigned;
    };
    // The text follows the growth of the set, not the links found: the first case finds two links,
    // but the set stays at 3, so nothing was gained. Alignment depends on the links alone and runs
    // there too. A set growing from 2 to 5 reports three.
    const Case cases[] = {
        {2, 3, 3, "Es konnten keine weiteren Bilder verknüpft werden.", true},
        {1, 3, 4, "Es wurde eine Bildverknüpfung ergänzt.", true},
        {3, 2, 5, "Es wurden 3 Bildverknüpfungen ergänzt.", true},
        {0, 3, 3, "Es konnten keine weiteren Bilder verknüpft werden.", false},
    };
    // Static so that the step below can use it without a capture.
    static std::vector<int> answers;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        pair(0, 1, 3);
        open(0, 1);
        Engine::install();
        for (int i = 0; i < c.found; ++i)
            Engine::foundLinks.push_back(new MatchingImgPair(doc->images, 2, 3, {320, 240}, {320, 240}, 1.0, 1.0, 0,
                                                             nullptr, nullptr, false));
        answers = {c.before, c.after};
        // Replaces the recorder's step, so it has to come after Engine::install.
        cbl::engineSteps::steps.largestSet = [](cbl::PanoramaMultiRow&) {
            const int n = answers.front();
            // The last value is never removed: the first question gets the size before, the second
            // and later ones the size after.
            if (answers.size() > 1)
                answers.erase(answers.begin());
            return cbl::engineSteps::SetInfo{n, 0.5};
        };
        boxes.clear();
        dialog->ui.addImgLinksButton->click();
        EXPECT_EQ(Engine::count("stitchMultirow(0,1,0,1)"), c.realigned ? 1 : 0);
        EXPECT_EQ(Engine::count("stitchMultirow(0,1,0,0)"), 0);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, QStringLiteral("Information"));
        EXPECT_EQ(boxes[0].text, QString::fromUtf8(c.text));
        dialog.reset();
        for (MatchingImgPair* p : doc->imageMatch->pairs)
            delete p;
        doc->imageMatch->pairs.clear();
    }
}

TEST_F(KeypointEditing, AreaSearchAddsNewPointsInsideBothRectangles)
{
    struct Case {
        const char* what;
        cbl::engineSteps::SetInfo largest;
        bool rematchFinds;
        std::vector<std::string> calls;
    };
    // The rectangles appear with their corners in order: the left one is drawn as 200,150 to 10,20
    // and arrives as 10,20,200,150.
    const std::string rematch = "rematchInAreas(1,2|10,20,200,150|30,40,300,200|0.02)";
    const std::string match = "matchInAreas(1,2|10,20,200,150|30,40,300,200)";
    // A trusted set, below an RMS of 1.5, first tries the re-match, and the plain match follows
    // only if that finds nothing. Without trust the plain match runs at once.
    const Case cases[] = {
        {"trusted, the re-match finds", {2, 1.49}, true, {"largestSet", rematch}},
        {"trusted, the re-match fails", {2, 1.49}, false, {"largestSet", rematch, match}},
        {"RMS 1.5", {2, 1.5}, true, {"largestSet", match}},
        {"no set", {}, true, {"largestSet", match}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialog.reset();
        for (MatchingImgPair* p : doc->imageMatch->pairs)
            delete p;
        doc->imageMatch->pairs.clear();
        pair(2, 1, 2); // stored with the right image first: (10, 20) in image 2, (30, 40) in image 1
        open(1, 2);
        Engine::install();
        Engine::largest = c.largest;
        Engine::rematchFinds = c.rematchFinds;
        // New points left first; the first repeats the existing point's whole pixel in image 1.
        Engine::rematchPoints = Engine::matchPoints = {{30.7, 40.2, 99, 99}, {50, 60, 70, 80}};
        dialog->leftRenderer->area = cbl::_trect{200, 150, 10, 20}; // drawn from the lower right
        dialog->rightRenderer->area = cbl::_trect{30, 40, 300, 200};
        report(cbl::kpAreaDone);
        EXPECT_EQ(Engine::calls, c.calls);
        const MatchingImgPair* p = working(0);
        // Two points were there and two were found. The one at (30.7, 40.2) falls on the whole
        // pixel (30, 40), which the first stored point already has in image 1, so only the other
        // is added.
        ASSERT_EQ(p->numInliers, 3);
        // The search returns (50, 60) for the left image 1 and (70, 80) for the right image 2. The
        // stored pair begins with image 2, so the two halves change places.
        EXPECT_EQ(p->inliers[2].x1, 70.0); // in the stored pair's order
        EXPECT_EQ(p->inliers[2].x2, 50.0);
        // Points from the search are added without focus or selection.
        EXPECT_EQ(p->inliers[2].flags & 3, 0);
        EXPECT_EQ(dialog->leftRenderer->area.left, -1);
        EXPECT_EQ(dialog->rightRenderer->area.left, -1);
        EXPECT_EQ(dialog->kpRecords.size(), 3u);
        EXPECT_TRUE(dialog->manager->changed);
    }
    // The same image on both sides: only the rectangles go.
    open(1, 1);
    Engine::install();
    // Both rectangles are set, so only the equal images can be what stops the search.
    dialog->leftRenderer->area = dialog->rightRenderer->area = cbl::_trect{1, 1, 50, 50};
    report(cbl::kpAreaDone);
    EXPECT_TRUE(Engine::calls.empty());
    EXPECT_EQ(dialog->leftRenderer->area.left, -1);
    // One rectangle only: nothing.
    dialog->leftRenderer->area = cbl::_trect{1, 1, 50, 50};
    report(cbl::kpAreaDone);
    // A single rectangle stays in place, waiting for its counterpart on the other side.
    EXPECT_EQ(dialog->leftRenderer->area.left, 1);
    EXPECT_TRUE(Engine::calls.empty());
}


TEST_F(KeypointEditing, CanvasInputReachesTheRenderersAndDeleteDeletes)
{
    pair(0, 1, 4);
    open(0, 1);
    dialog->ui.rSizeButton->click(); // 100 %: window pixels are picture pixels
    QWidget* viewport = dialog->ui.leftImgPanel->viewport();
    ASSERT_EQ(dialog->ui.tabWidget->currentWidget(), dialog->ui.linkSheet);
    // All four points lie further left on this canvas, at x 10 to 70, so the click hits none of
    // them. It also brings the point sheet to the front.
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(200, 100));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(200, 100));
    EXPECT_EQ(dialog->ui.tabWidget->currentWidget(), dialog->ui.keypointSheet);
    EXPECT_GE(dialog->leftRenderer->newPoint.x, 0.0); // beside the points: a pending point

    // The Delete key anywhere in the window deletes the selected rows.
    dialog->ui.kpView->selectRow(1);
    dialog->ui.okButton->setFocus();
    // The key goes to the OK button rather than the list, so the deletion has to be handled for
    // the whole window.
    QTest::keyClick(dialog->ui.okButton, Qt::Key_Delete);
    EXPECT_EQ(working(0)->numInliers, 3);
}
