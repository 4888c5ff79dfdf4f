/*
 * Checks the working-area colours, the renderer's fonts, the hooks through which the engine reads
 * view values, and two display flags. These are static or global values shared by the tests in one
 * program, so the tests that change colours, thumbnail size or configuration save them first and
 * write them back at the end. Two tests also depend on untouched state: the start colours must not
 * have been changed, and the fonts must not have been set up yet. The font test leaves its changes
 * in place.
 */
#include "app/views/renderer_3d.h"
#include "app/views/thumbnail_renderer.h"
#include "app/views/view_colors.h"
#include "app/views/view_hooks.h"
#include "app/views/display_props.h"
#include "engine/document/editor_colors.h"
#include "engine/document/global_config.h"
#include "engine/document/layers/hotspots.h"
#include "engine/document/thumbnail_layout.h"
#include "support/recording_host.h"
#include "support/view_documents.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include <vector>

using cbl::EditorColors;

namespace {

// Snapshot of the EditorColors statics. It is filled by position, in current() and in the expected
// tables below, so reordering members of the same type would swap values without a compile error.
struct Colours {
    uint32_t background, inv, drag, hover, grid, gridActive, thumbText;
    bool selected, pale, invPale;
    int profile;
};

Colours current()
{
    return {EditorColors::editor_background, EditorColors::img_selected_inv, EditorColors::drag_line,
            EditorColors::img_hover, EditorColors::grid, EditorColors::grid_active, EditorColors::thumb_text_color,
            EditorColors::img_selected, EditorColors::img_selected_pale, EditorColors::img_selected_inv_pale,
            EditorColors::current_profile};
}

// Writes back the EditorColors statics and nothing else. The stitch background in globalConfig
// also changes with a profile, so Profiles saves and restores that one by itself.
void restore(const Colours& c)
{
    EditorColors::editor_background = c.background;
    EditorColors::img_selected_inv = c.inv;
    EditorColors::drag_line = c.drag;
    EditorColors::img_hover = c.hover;
    EditorColors::grid = c.grid;
    EditorColors::grid_active = c.gridActive;
    EditorColors::thumb_text_color = c.thumbText;
    EditorColors::img_selected = c.selected;
    EditorColors::img_selected_pale = c.pale;
    EditorColors::img_selected_inv_pale = c.invPale;
    EditorColors::current_profile = c.profile;
}

void expectColours(const Colours& want, const char* what)
{
    const Colours got = current();
    EXPECT_EQ(got.background, want.background) << what;
    EXPECT_EQ(got.inv, want.inv) << what;
    EXPECT_EQ(got.drag, want.drag) << what;
    EXPECT_EQ(got.hover, want.hover) << what;
    EXPECT_EQ(got.grid, want.grid) << what;
    EXPECT_EQ(got.gridActive, want.gridActive) << what;
    EXPECT_EQ(got.thumbText, want.thumbText) << what;
    EXPECT_EQ(got.selected, want.selected) << what;
    EXPECT_EQ(got.pale, want.pale) << what;
    EXPECT_EQ(got.invPale, want.invPale) << what;
    EXPECT_EQ(got.profile, want.profile) << what;
}

} // namespace

// Passes before or after Profiles, since Profiles puts the colours back; a test that left them
// changed would break it.
TEST(ViewColours, StartValues)
{
    expectColours({0x444444, 0x0000ff, 0x0000ff, 0x0000ff, 0xa0707070, 0xa0d83333, 0xb8b8b8, false, false, false, 1},
                  "program start");
}

TEST(ViewColours, Profiles)
{
    const Colours saved = current();
    const int32_t savedBackground = cbl::globalConfig.stitch.backgroundColor;
    struct Case {
        int profile;
        Colours want;
    };
    // Profile 5 is outside the three known ones and must give the same result as profile 0,
    // including current_profile, which becomes 0 and not 5.
    const std::vector<Case> cases = {
        {0, {0xffffff, 0x0000ff, 0x0000ff, 0x0000ff, 0xa0404040, 0xa0ff0000, 0x080808, true, true, true, 0}},
        {1, {0x444444, 0x2266ff, 0x1854ff, 0x1854ff, 0xa0707070, 0xa0d83333, 0xb8b8b8, true, true, true, 1}},
        {2, {0x000000, 0x2266ff, 0x1133ff, 0x1133ff, 0xa0707070, 0xa0d83333, 0xb8b8b8, true, true, true, 2}},
        {5, {0xffffff, 0x0000ff, 0x0000ff, 0x0000ff, 0xa0404040, 0xa0ff0000, 0x080808, true, true, true, 0}},
    };
    for (const Case& c : cases) {
        // Going back to the saved colours before each case shows up a field that a profile fails
        // to set. Without it, the three flags that case 0 turned on would still be true in case 1
        // and hide the omission.
        restore(saved);
        cbl::applyWorkingAreaProfile(c.profile);
        expectColours(c.want, std::to_string(c.profile).c_str());
        // The profile must also reach the configuration; the cast matches the signed config value
        // to the unsigned colour, so the comparison is between like types.
        EXPECT_EQ(static_cast<uint32_t>(cbl::globalConfig.stitch.backgroundColor), c.want.background) << c.profile;
    }
    restore(saved);
    cbl::globalConfig.stitch.backgroundColor = savedBackground;
}

TEST(ViewFonts, SetUpOnce)
{
    using cbl::Renderer3D;
    ASSERT_FALSE(Renderer3D::fontsInitialized) << "nothing in this program sets the fonts up before";
    EXPECT_EQ(Renderer3D::fatFontLineSpacing, 10);
    Renderer3D::initializeFonts(1.0);
    EXPECT_TRUE(Renderer3D::fontsInitialized);
    EXPECT_EQ(Renderer3D::qfat_font.pixelSize(), 11);
    EXPECT_EQ(Renderer3D::qfat_font.weight(), 75);
    EXPECT_EQ(Renderer3D::qtext_font.pixelSize(), 11);
    EXPECT_EQ(Renderer3D::qtext_font.weight(), QFont::Normal);
    EXPECT_EQ(Renderer3D::fatFontLineSpacing, QFontMetrics(Renderer3D::qfat_font).lineSpacing());

    // A font that initializeFonts would not choose acts as a marker: if the second call did its
    // work again, the marker and the spacing would be replaced. The different argument, 0.0, must
    // make no difference either.
    const QFont elsewhere("Sans", 30);
    Renderer3D::qfat_font = elsewhere;
    const int spacing = Renderer3D::fatFontLineSpacing;
    Renderer3D::initializeFonts(0.0);
    EXPECT_EQ(Renderer3D::qfat_font, elsewhere);
    EXPECT_EQ(Renderer3D::fatFontLineSpacing, spacing);
}

TEST(ViewHooks, TheEngineReadsViewValuesThroughThem)
{
    vxtest::RecordingHost host;
    host.installViewSlots();
    const cbl::_CONFIG saved = cbl::globalConfig;
    auto clearHooks = [] {
        cbl::ThumbnailLayout::thumbSizeHook = nullptr;
        cbl::ThumbnailLayout::lineSpacingHook = nullptr;
        cbl::Hotspots::zoomStepHook = nullptr;
    };
    clearHooks();
    // With no hooks set, the layout falls back to its own values, 196 for the thumbnail size and
    // 10 for the line spacing.
    EXPECT_EQ(cbl::ThumbnailLayout::thumbSize(), 196);
    EXPECT_EQ(cbl::ThumbnailLayout::lineSpacing(), 10);

    const int savedThumb = cbl::ThumbnailRenderer::thumbSize;
    // A size other than the fallback proves that the layout takes its value through the hook: the
    // sums below hold for 100, not for 196.
    cbl::ThumbnailRenderer::thumbSize = 100;
    cbl::installViewHooks();
    EXPECT_EQ(cbl::ThumbnailLayout::lineSpacing(), cbl::Renderer3D::fatFontLineSpacing);
    auto multi = vxtest::multiRowDocument(std::vector<vxtest::Pose>(10), 40, 30, 2);
    multi->status.mainView = 0;
    const auto size = multi->document->SizeUpdate();
    // Ten images at four per row fill three rows (4 + 4 + 2). The width is 4 * 104 + 4 = 420, and
    // the height is 108 for the first row plus 2 * 104 for the others, 316.
    EXPECT_EQ(size.first, 4 * (100 + 4) + 4);
    EXPECT_EQ(size.second, 100 + 8 + 2 * (100 + 4));

    int token = 0;
    // The address of a local stands in for a window; the test just compares it with what the hook
    // hands back.
    auto* window = reinterpret_cast<MDIChildWin*>(&token);
    cbl::DisplayProps view(multi.get(), multi->document, window, -3, false);
    void* gotWindow = nullptr;
    ASSERT_NE(cbl::Hotspots::zoomStepHook, nullptr);
    EXPECT_EQ(cbl::Hotspots::zoomStepHook(&view, &gotWindow), -3);
    EXPECT_EQ(gotWindow, static_cast<void*>(window));

    cbl::ThumbnailRenderer::thumbSize = savedThumb;
    clearHooks();
    multi.reset();
    cbl::globalConfig = saved;
}

TEST(ViewFlags, UnsavedDisplayFlagsClearAtStart)
{
    const cbl::_CONFIG saved = cbl::globalConfig;
    cbl::globalConfig.horizontalMoveOnly = true;
    cbl::globalConfig.hideImageFrame = true;
    // Both flags are set to true first, so the checks pass only if setDefaults really clears them.
    cbl::globalConfig.setDefaults();
    EXPECT_FALSE(cbl::globalConfig.horizontalMoveOnly);
    EXPECT_FALSE(cbl::globalConfig.hideImageFrame);
    cbl::globalConfig = saved;
}
