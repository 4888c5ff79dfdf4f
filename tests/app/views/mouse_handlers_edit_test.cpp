// The horizon (edit mode 2), alignment (3) and brightness (4) handlers on small single-row
// documents, and what they leave alone on a document of another kind.
#include "tests/app/views/mouse_handler_fixture.h"

#include "engine/imaging/editing/pano_image.h"
#include "engine/singlerow/panorama_single_row.h"

namespace {

class EditHandlers : public vxtest::MouseHandlerTest {
protected:
    cbl::singlerow::PanoramaSingleRow* single() { return dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(doc); }
    cbl::_panoconfig& config() { return doc->options->panoConfig; }
    cbl::PanoImage& work(int i) { return *doc->images[size_t(i)]->workImage; }
    // Images 1000 x 600 in a row, each overlapping the one before by half.
    void row(int n)
    {
        for (int i = 0; i < n; ++i)
            addImage(doc, 1000, 600, 500 * i, 0);
        doc->SizeUpdate();
    }
};

TEST_F(EditHandlers, HorizonFollowsThePressClampedToThePanorama)
{
    open();
    addImage(doc, 1000, 500);
    doc->SizeUpdate();
    config().horizonEnabled = true;
    auto h = make<cbl::HorizonMouseHandler>();
    const std::pair<int, double> cases[] = {{-50, 0.0}, {900, 1.0}, {125, 0.25}, {500, 1.0}, {0, 0.0}};
    for (const auto& [y, fraction] : cases) {
        const cbl::_trect r = press(*h, 300, y);
        EXPECT_DOUBLE_EQ(config().horizonPos, fraction) << y;
        EXPECT_FALSE(empty(r));
        EXPECT_EQ(view().pressY, y);
        release(*h, 300, y);
        EXPECT_EQ(view().pressY, cbl::DisplayProps::kNoPress);
    }
    // Zoomed out one step and scrolled down: window row 50 is panorama row 2 * (50 + 25).
    view().zoomStep = 1;
    content(4000, 4000, 0, 25);
    press(*h, 300, 50);
    EXPECT_DOUBLE_EQ(config().horizonPos, 0.3);
    EXPECT_EQ(count(12) + count(15), 0); // neither panel is open
}

TEST_F(EditHandlers, HorizonDragWithoutTheHorizonSetOnlyRedraws)
{
    open();
    addImage(doc, 1000, 500);
    doc->SizeUpdate();
    config().horizonEnabled = false;
    config().horizonPos = 0.5;
    vxtest::RecordingHost::setToolboxVisible(true);
    auto h = make<cbl::HorizonMouseHandler>();
    EXPECT_FALSE(empty(press(*h, 300, 100)));
    EXPECT_FALSE(empty(move(*h, 300, 200)));
    EXPECT_DOUBLE_EQ(config().horizonPos, 0.5);
    EXPECT_EQ(count(12), 0);
    EXPECT_EQ(texts(23), std::vector<std::wstring>{L"0"});
    ASSERT_EQ(count(11), 1);
    EXPECT_EQ(texts(11)[0], L"Markieren Sie den Horizont. Sch\u00e4tzen Sie die Lage, falls Geb\u00e4ude oder Berge den "
                            L"Horizont verdecken.");
}

TEST_F(EditHandlers, HorizonRefreshesTheOpenPanel)
{
    open();
    addImage(doc, 1000, 500);
    doc->SizeUpdate();
    config().horizonEnabled = true;
    auto h = make<cbl::HorizonMouseHandler>();
    // The toolbox first.
    vxtest::RecordingHost::setToolboxVisible(true);
    vxtest::RecordingHost::setImportVisible(true);
    press(*h, 300, 100);
    EXPECT_EQ(count(12), 1);
    EXPECT_EQ(count(15), 0);
    release(*h, 300, 100);
    // Else the import dialog: the section's tilts start again from the new horizon.
    vxtest::RecordingHost::setToolboxVisible(false);
    doc->cropRect[2] = -10;
    doc->cropRect[3] = 10;
    host.clear();
    press(*h, 300, 100);
    EXPECT_EQ(doc->cropRect[2], 0.0); // not stitched yet: the section is not computed again
    EXPECT_EQ(doc->cropRect[3], 0.0);
    EXPECT_EQ(count(15), 1);
    EXPECT_EQ(count(8), 0);
    move(*h, 300, 110);
    EXPECT_EQ(count(15), 2);
    EXPECT_EQ(count(8), 1);
}

TEST_F(EditHandlers, HorizonOfAnImportedPanoramaComputesItsSection)
{
    open();
    addImage(doc, 360, 180);
    doc->SizeUpdate();
    single()->imported = true;
    single()->importedFov = 180;
    config().horizonEnabled = true;
    config().horizonFlag = true;
    vxtest::RecordingHost::setImportVisible(true);
    auto h = make<cbl::HorizonMouseHandler>();
    press(*h, 100, 45);
    EXPECT_DOUBLE_EQ(single()->importedHorizon, 0.25);
    EXPECT_DOUBLE_EQ(config().horizonPos, 0.25);
    // 180° over 360 pixels: 90° of rows, a quarter of them above the horizon.
    EXPECT_NEAR(doc->cropRect[1], 180.0, 1e-9);
    EXPECT_NEAR(doc->cropRect[2], -22.5, 1e-9);
    EXPECT_NEAR(doc->cropRect[3], 67.5, 1e-9);
}

TEST_F(EditHandlers, AlignmentDragStaysWithinTheOverlapAndShiftLimits)
{
    open();
    row(2);
    cbl::globalConfig.stitch.minOverlap = 10;
    cbl::globalConfig.stitch.maxOverlap = 85;
    cbl::globalConfig.stitch.maxVertOffset = 10;
    editor().current = 0;
    view().zoomStep = 1; // window pixels are halves
    auto h = make<cbl::AlignMouseHandler>();
    press(*h, 350, 100); // panorama (700, 200): in the overlap
    EXPECT_TRUE(h->dragging);
    EXPECT_EQ(view().pressX, 700);
    struct Step {
        int x, y;
        int overlap, shift;
    };
    // min(16, 10 % of 1000) + 1 = 17 ... 85 % of 1000 = 850; 10 % of 600 = 60.
    const Step steps[] = {{340, 100, 520, 0}, {5000, 100, 17, 0}, {-5000, 100, 850, 0},
                          {-5000, 3000, 850, 60}, {-5000, -3000, 850, -60}, {-4990, -3010, 830, -60}};
    for (const Step& s : steps) {
        host.clear();
        move(*h, s.x, s.y);
        EXPECT_EQ(work(1).overlapWidth, s.overlap) << s.x << "," << s.y;
        EXPECT_EQ(work(1).verticalOffset, s.shift) << s.x << "," << s.y;
        EXPECT_EQ(texts(23), std::vector<std::wstring>{L"3"});
        EXPECT_EQ(count(12), 1);
    }
    // The layout follows: the right image 830 into the left one, the left one 60 lower.
    EXPECT_EQ(doc->docWidth, 1170);
    EXPECT_EQ(work(1).positionX, 170);
    EXPECT_EQ(work(0).positionY, 60);
    host.clear();
    release(*h, -4990, -3010);
    EXPECT_EQ(count(7), 1);
    EXPECT_FALSE(h->dragging);
    EXPECT_EQ(view().pressX, cbl::DisplayProps::kNoPress);
}

TEST_F(EditHandlers, AlignmentWithoutAnOverlapToTheRightOnlyShowsTheArrow)
{
    open();
    row(2);
    editor().current = 1; // the last image
    auto h = make<cbl::AlignMouseHandler>();
    press(*h, 350, 100);
    for (int x : {350, 360, 20}) {
        host.clear();
        move(*h, x, 100);
        EXPECT_EQ(texts(23), std::vector<std::wstring>{L"1"});
        EXPECT_EQ(count(11), 1);
        EXPECT_EQ(host.calls().size(), 2u);
    }
    release(*h, 20, 100);
    EXPECT_EQ(work(1).overlapWidth, 500);
    EXPECT_EQ(work(1).verticalOffset, 0);
}

TEST_F(EditHandlers, AlignmentPressChoosesAnotherOverlap)
{
    open();
    row(3); // overlap 0: x 500 ... 1000, overlap 1: x 1000 ... 1500
    editor().current = 0;
    auto h = make<cbl::AlignMouseHandler>();
    press(*h, 1200, 100);
    EXPECT_EQ(texts(16), std::vector<std::wstring>{L"1 1 0"});
    EXPECT_FALSE(h->dragging);
    EXPECT_EQ(texts(23).empty(), true);
    move(*h, 1200, 100);
    EXPECT_EQ(texts(23), std::vector<std::wstring>{L"0"}); // over another overlap
    release(*h, 1200, 100);
    host.clear();
    press(*h, 1000, 100); // on both: the edited one wins
    EXPECT_TRUE(h->dragging);
    press(*h, 3000, 100); // beside every overlap
    EXPECT_EQ(count(16), 0);
}

TEST_F(EditHandlers, BrightnessPressChoosesAnotherImage)
{
    open();
    row(3); // image 0: x 0 ... 1000, 1: 500 ... 1500, 2: 1000 ... 2000
    auto h = make<cbl::BrightMouseHandler>();
    struct Case {
        int current, x;
        std::vector<std::wstring> chosen;
    };
    const Case cases[] = {
        {0, 200, {}},          // the current image
        {0, 700, {}},          // the current image, under image 1 too
        {0, 1800, {L"2 1 0"}}, // only image 2
        {0, 1200, {L"1 1 0"}}, // images 1 and 2: the first
        {0, 3000, {}},         // no image
        {-1, 1800, {}},        // no current image
        {5, 1800, {}},         // a current image that does not exist
    };
    for (const Case& c : cases) {
        editor().current = c.current;
        host.clear();
        press(*h, c.x, 100);
        release(*h, c.x, 100);
        EXPECT_EQ(texts(16), c.chosen) << c.current << " " << c.x;
        EXPECT_EQ(view().pressX, c.x);
    }
    editor().current = 0;
    host.clear();
    move(*h, 1800, 100);
    move(*h, 3000, 100);
    editor().current = -1;
    move(*h, 1800, 100);
    EXPECT_EQ(texts(23), (std::vector<std::wstring>{L"0", L"1", L"1"}));
}

TEST_F(EditHandlers, SingleRowHandlersLeaveOtherDocumentsAlone)
{
    open(2);
    addImage(doc, 1000, 600, 0, 0);
    addImage(doc, 1000, 600, 500, 0);
    editor().current = 0;
    config().horizonEnabled = true;
    config().horizonPos = 0.5;
    vxtest::RecordingHost::setToolboxVisible(true);
    std::vector<std::unique_ptr<cbl::BaseMouseHandler>> handlers;
    handlers.push_back(make<cbl::HorizonMouseHandler>());
    handlers.push_back(make<cbl::AlignMouseHandler>());
    const int w = viewport().width();
    for (auto& h : handlers) {
        panel().active = true;
        panel().collapsed = true;
        view().pressX = view().pressY = cbl::DisplayProps::kNoPress;
        host.clear();
        press(*h, 400, 100);
        move(*h, 100, 100);
        release(*h, 100, 100);
        EXPECT_TRUE(host.calls().empty());
        EXPECT_EQ(view().pressX, cbl::DisplayProps::kNoPress);
        EXPECT_DOUBLE_EQ(config().horizonPos, 0.5);
        EXPECT_EQ(doc->images[1]->workImage->overlapWidth, 500);
        // The help panel still answers.
        press(*h, w - 5, 5);
        EXPECT_FALSE(panel().collapsed);
        release(*h, w - 5, 5);
    }
}

} // namespace
