// The hotspot properties popup: what opening it shows and leaves alone, what each field
// stores into the hotspot, the theme of its captions, and that it forgets a hotspot on clear.
#include "tests/app/toolbox/toolbox_fixture.h"

#include "app/toolbox/hs_config_widget.h"
#include "app/toolbox/popup_menus.h"
#include "app/toolbox/slider_popup_label.h"
#include "app/toolbox/toolbox_hotspots.h"
#include "common/hotspot_record.h"
#include "engine/document/layers/hotspots.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTranslator>
#include <QWidgetAction>

#include <gtest/gtest.h>

#include <tuple>

namespace {

// The popup in its menu, as the hotspot panel carries them, over one document window.
class HsConfigTest : public vxtest::ToolboxTest {
protected:
    // Runs the base fixture first, since the window and the Toolbox page come from it, then builds
    // the popup the way the panel does: one HsConfigWidget as the content of one menu, with its
    // sliders set up before the action takes it.
    void SetUp() override
    {
        ToolboxTest::SetUp();
        window = openWindow(1);
        doc = window->project->document;
        // addHotspot() writes through doc->hotspots, so a document without the container gets one
        // here.
        if (!doc->hotspots)
            doc->hotspots = new cbl::Hotspots();
        QWidget* page = Toolbox->hotspotsTool->getWidget();
        menu = new PopupMenu(page);
        popup = new HsConfigWidget(page);
        popup->initSliders();
        // The action takes ownership of the popup, and adding the action to the menu moves the
        // widget into it. From here on the popup is part of the menu and no longer a window of its
        // own.
        auto* action = new QWidgetAction(menu);
        action->setDefaultWidget(popup);
        menu->addAction(action);
        gear = new QPushButton(page);
    }
    void TearDown() override
    {
        // Tests that call open() may leave the menu on screen. It goes before the base fixture
        // takes anything down.
        menu->hide();
        ToolboxTest::TearDown();
    }

    // A selected hotspot of the document; an animation of 25 frames lasting 2 s unless changed.
    cbl::hotSpotv3* addHotspot(cbl::tHotspotType type)
    {
        auto* hs = new cbl::hotSpotv3();
        hs->type = type;
        hs->transparency = 30;
        hs->hoverTransparency = 10;
        // The three timing values agree with each other: 25 frames in 2 s are 0.08 s per frame, or
        // 12.5 frames per second.
        if (type == cbl::hsAnimation) {
            hs->frameCount = 25;
            hs->duration = 2.0;
            hs->frameTime = 0.08;
            hs->delay = 1.5;
            hs->iterations = 3;
        }
        doc->hotspots->addHotspot(hs);
        // Opening works on the selected hotspot, so the one added last is the one the next open()
        // or openQuietly() shows.
        doc->hotspots->selected = hs;
        return hs;
    }
    // Opens through the menu, so widgets are really on screen and isVisible() and heights can be
    // checked.
    bool open() { return popup->openPopup(window, menu, gear); }
    // Opens without a menu: the fields are filled but nothing is shown. Tests using it must ask
    // isHidden(), because isVisible() is false as long as a parent is not shown. The ASSERT leaves
    // only this helper, not the test that called it.
    void openQuietly()
    {
        ASSERT_TRUE(popup->openPopup(window, nullptr, gear));
    }
    // The four timing fields are shown (with the animation box).
    bool timingShown() const
    {
        return !popup->delayEdit->isHidden() && !popup->delayLabel->isHidden() && !popup->iterationsEdit->isHidden() &&
               !popup->iterationsLabel->isHidden();
    }
    // Not the opposite of timingShown(): with some fields shown and others hidden both return
    // false, so checking the two together proves that all four follow the same state.
    bool timingHidden() const
    {
        return popup->delayEdit->isHidden() && popup->delayLabel->isHidden() && popup->iterationsEdit->isHidden() &&
               popup->iterationsLabel->isHidden();
    }

    MDIChildWin* window = nullptr;
    cbl::PanoramaBase* doc = nullptr;
    PopupMenu* menu = nullptr;
    HsConfigWidget* popup = nullptr;
    QPushButton* gear = nullptr;
};

// Every field the popup can write, for comparing a hotspot before and after.
auto fields(const cbl::hotSpotv3& h)
{
    // make_tuple copies the values, so a result taken earlier stays a snapshot while the hotspot
    // changes. A field the popup learns to write has to be added here, or the comparison in the
    // opening test will not notice it.
    return std::make_tuple(h.type, h.transparency, h.hoverTransparency, h.frameCount, h.duration, h.frameTime,
                           h.delay, h.iterations, h.mouseOverOnly, h.currentFrame, h.elapsed, h.delayLeft,
                           h.loopsDone, h.startFrame);
}

// Checks the bare form first, then the fixture's popup after initSliders() and before any hotspot
// is bound.
TEST_F(HsConfigTest, FormAndSlidersAsThePanelConfiguresThem)
{
    {
        // Before a menu takes it in: a popup of the panel's page, at its minimum size.
        HsConfigWidget fresh(Toolbox->hotspotsTool->getWidget());
        EXPECT_EQ(fresh.windowType(), Qt::Popup);
        EXPECT_EQ(fresh.parentWidget(), Toolbox->hotspotsTool->getWidget());
        EXPECT_EQ(fresh.minimumSize(), QSize(405, 257));
    }
    EXPECT_EQ(popup->hotspot, nullptr);
    EXPECT_EQ(popup->panorama, nullptr);
    EXPECT_FALSE(popup->updating);
    EXPECT_EQ(popup->frameRateEdit->minimum(), 1.0);
    EXPECT_EQ(popup->frameRateEdit->maximum(), 60.0);
    EXPECT_EQ(popup->frameRateEdit->value(), 25.0);
    EXPECT_EQ(popup->delayEdit->suffix(), QStringLiteral(" sek"));
    EXPECT_EQ(popup->iterationsEdit->maximum(), 256);
    EXPECT_EQ(popup->iterationsEdit->specialValueText(), QStringLiteral("∞"));
    EXPECT_EQ(popup->transparencyEdit->suffix(), QStringLiteral("%"));

    struct Slider {
        SliderPopupLabelBase* label;
        QString caption;
        int minimum, maximum, value, single, page;
        QString suffix;
    };
    // The delay and frame rate sliders count in thousandths: 0 to 60000 is 0 to 60 s in steps of
    // 0.1 s, and 24000 is 24 fps. The other three count whole units. The frame rate slider starts
    // at 24 while its spin box starts at 25; a slider takes over the box value only when its
    // caption is clicked.
    const Slider sliders[] = {
        {popup->transparencyLabel, "Transparenz (regulär):", 0, 100, 0, 1, 10, "%"},
        {popup->hoverTransparencyLabel, "Transparenz (onhover):", 0, 100, 0, 1, 10, "%"},
        {popup->delayLabel, "Verzögerung:", 0, 60000, 0, 100, 1000, " sek"},
        {popup->frameRateLabel, "Bildrate:", 1000, 60000, 24000, 100, 1000, " fps"},
        {popup->iterationsLabel, "Wiederholungen:", 0, 256, 0, 1, 10, ""},
    };
    for (const Slider& s : sliders) {
        SCOPED_TRACE(s.caption.toStdString());
        // Fatal, because the lines below go through the slider pointer.
        ASSERT_NE(s.label->slider, nullptr);
        EXPECT_EQ(s.label->captionText, s.caption);
        EXPECT_EQ(s.label->slider->minimum(), s.minimum);
        EXPECT_EQ(s.label->slider->maximum(), s.maximum);
        EXPECT_EQ(s.label->slider->value(), s.value);
        EXPECT_EQ(s.label->slider->singleStep(), s.single);
        EXPECT_EQ(s.label->slider->pageStep(), s.page);
        EXPECT_EQ(s.label->suffix, s.suffix);
    }
    // The slider's display needs its own text for 0, separate from the special value text of the
    // spin box checked above.
    EXPECT_EQ(popup->iterationsLabel->minimumText, QStringLiteral("∞"));
    EXPECT_TRUE(popup->frameRateLabel->linkText.contains(QStringLiteral("href=\"#framerate\"")));
    EXPECT_TRUE(popup->transparencyLabel->linkText.contains(QStringLiteral("href=\"#frameheight\"")));
}

// Both refusals, no window and no selection, must leave the menu closed and the popup unbound.
TEST_F(HsConfigTest, OpeningNeedsASelectedHotspot)
{
    EXPECT_FALSE(popup->openPopup(nullptr, menu, gear));
    EXPECT_FALSE(open()); // no selection
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(popup->hotspot, nullptr);
}

TEST_F(HsConfigTest, OpeningABitmapShowsOnlyTransparencyAndShrinks)
{
    cbl::hotSpotv3* anim = addHotspot(cbl::hsAnimation);
    ASSERT_TRUE(open());
    EXPECT_TRUE(menu->isVisible());
    // The menu gets the canvas and its viewport so that it can pass mouse moves over the view on
    // to the canvas.
    EXPECT_EQ(menu->canvas, window->canvas);
    EXPECT_EQ(menu->viewport, window->canvas->viewport());
    EXPECT_EQ(popup->hotspot, anim);
    EXPECT_EQ(popup->panorama, doc);
    EXPECT_EQ(popup->mdiChild, window);
    EXPECT_TRUE(popup->animationPropertiesBox->isVisible());
    // Taken while the animation box is showing; it is the height the bitmap's popup must stay
    // below.
    const int animatedHeight = popup->height();
    menu->hide();

    // The new hotspot becomes the selected one, so the same popup now switches from an animation
    // to a bitmap.
    addHotspot(cbl::hsBitmap);
    ASSERT_TRUE(open());
    EXPECT_TRUE(popup->generalPropertiesBox->isVisible());
    EXPECT_TRUE(popup->transparencyEdit->isVisible());
    EXPECT_TRUE(popup->hoverTransparencyEdit->isVisible());
    EXPECT_FALSE(popup->animationPropertiesBox->isVisible());
    EXPECT_EQ(popup->transparencyEdit->value(), 30);
    EXPECT_EQ(popup->hoverTransparencyEdit->value(), 10);
    EXPECT_LT(popup->height(), animatedHeight);
    // The menu has to shrink along with its content; it may be at most 20 pixels taller than the
    // popup.
    EXPECT_LE(menu->height(), popup->height() + 20);
}

// Runs each case through the one popup with a new hotspot and compares the hotspot before and
// after opening.
TEST_F(HsConfigTest, OpeningAnAnimationFillsItsFieldsAndChangesNothing)
{
    struct Case {
        const char* name;
        int frames;
        double duration;
        int iterations;
        bool mouseOver;
        // Frames divided by duration: 25 / 2.0 = 12.5 and 32 / 1.28 = 25. With a duration or a
        // frame count of 0 there is no usable rate, and the field keeps the 25 it had.
        double rate; // expected in the field, starting from 25
        // Endless is -1 in the hotspot but 0 in the field, where 0 is displayed as ∞.
        int shownIterations;
    };
    const Case cases[] = {
        {"25 frames in 2 s", 25, 2.0, 3, false, 12.5, 3},
        {"cycle of 0 s keeps the field", 25, 0.0, 3, false, 25.0, 3},
        {"no frames keeps the field", 0, 2.0, 3, false, 25.0, 3},
        {"endless stored as -1", 32, 1.28, -1, false, 25.0, 0},
        {"mouse-over", 32, 1.28, 2, true, 25.0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Done before the new hotspot is added and opened: the popup is still bound to the
        // previous case's hotspot, whose comparison is over, so a write caused by this reset
        // cannot disturb the current case.
        popup->frameRateEdit->setValue(25.0);
        cbl::hotSpotv3* hs = addHotspot(cbl::hsAnimation);
        hs->frameCount = c.frames;
        hs->duration = c.duration;
        hs->iterations = c.iterations;
        hs->mouseOverOnly = c.mouseOver;
        // Playback state away from its starting values, so that a restart during opening would
        // show up in the comparison.
        hs->currentFrame = 7;
        hs->loopsDone = 2;
        hs->elapsed = 0.01;
        hs->delayLeft = 0.5;
        const auto before = fields(*hs);
        openQuietly();
        // Filling the fields changes spin boxes and the check box, yet none of it may flow back.
        // The endless case shows why: the field holds 0, but the hotspot must still hold -1.
        EXPECT_EQ(fields(*hs), before);
        EXPECT_FALSE(popup->animationPropertiesBox->isHidden());
        EXPECT_DOUBLE_EQ(popup->frameRateEdit->value(), c.rate);
        EXPECT_DOUBLE_EQ(popup->delayEdit->value(), 1.5);
        EXPECT_EQ(popup->iterationsEdit->value(), c.shownIterations);
        EXPECT_EQ(popup->mouseOverAnimBox->isChecked(), c.mouseOver);
        EXPECT_EQ(timingHidden(), c.mouseOver);
        EXPECT_EQ(timingShown(), !c.mouseOver);
        EXPECT_FALSE(popup->updating);
    }
    // The field still holds the 2 of the last case. A spin box shows its special text only at its
    // minimum, so going to 0 brings up the ∞.
    EXPECT_EQ(popup->iterationsEdit->text(), QStringLiteral("2"));
    popup->iterationsEdit->setValue(0);
    EXPECT_EQ(popup->iterationsEdit->text(), QStringLiteral("∞"));
}

TEST_F(HsConfigTest, TimingFieldsStoreIntoTheAnimation)
{
    cbl::hotSpotv3* hs = addHotspot(cbl::hsAnimation);
    openQuietly();
    popup->frameRateEdit->setValue(12.5);
    EXPECT_DOUBLE_EQ(hs->duration, 2.0);
    EXPECT_DOUBLE_EQ(hs->frameTime, 0.08);
    // Changing a field emits its valueChanged signal, and the slot behind it writes to the bound
    // hotspot at once; there is no separate apply step.
    popup->delayEdit->setValue(0.7);
    EXPECT_DOUBLE_EQ(hs->delay, 0.7);
    popup->iterationsEdit->setValue(5);
    EXPECT_EQ(hs->iterations, 5);

    // Without frames, or at a rate of 0 or below, the timing stays.
    hs->frameCount = 0;
    popup->frameRateEdit->setValue(30.0);
    EXPECT_DOUBLE_EQ(hs->duration, 2.0);
    hs->frameCount = 25;
    // The slot is called directly because the field's minimum of 1 would clamp 0 and -4 before
    // they reached it.
    popup->on_frameRateEdit_valueChanged(0.0);
    popup->on_frameRateEdit_valueChanged(-4.0);
    EXPECT_DOUBLE_EQ(hs->duration, 2.0);
    EXPECT_DOUBLE_EQ(hs->frameTime, 0.08);
}

TEST_F(HsConfigTest, TransparencyRepaintsTheViewHoverTransparencyDoesNot)
{
    cbl::hotSpotv3* hs = addHotspot(cbl::hsBitmap);
    openQuietly();
    // The value goes from 30 to 55, and the view is painted exactly once.
    EXPECT_EQ(paintsOf(window, [&] { popup->transparencyEdit->setValue(55); }), 1);
    EXPECT_EQ(hs->transparency, 55);
    // setValue(55) would emit nothing for an unchanged value, so calling the slot is the way to
    // show that it skips the repaint itself.
    EXPECT_EQ(paintsOf(window, [&] { popup->on_transparencyEdit_valueChanged(55); }), 0); // unchanged
    EXPECT_EQ(paintsOf(window, [&] { popup->hoverTransparencyEdit->setValue(80); }), 0);
    // Proves that the slot ran, so the zero paints above do not come from an edit that was never
    // stored.
    EXPECT_EQ(hs->hoverTransparency, 80);
}

TEST_F(HsConfigTest, MouseOverPlayHidesTimingAndRestarts)
{
    cbl::hotSpotv3* hs = addHotspot(cbl::hsAnimation);
    openQuietly();
    // All four playback values are moved off their start after opening, so each one checked below
    // must have been reset by the check box.
    hs->loopsDone = 2;
    hs->currentFrame = 9;
    hs->elapsed = 0.03;
    hs->delayLeft = 0;
    popup->mouseOverAnimBox->setChecked(true);
    EXPECT_TRUE(hs->mouseOverOnly);
    EXPECT_TRUE(timingHidden());
    EXPECT_EQ(hs->loopsDone, 0);
    EXPECT_EQ(hs->currentFrame, 0);
    EXPECT_EQ(hs->elapsed, 0.0);
    // A restart reloads the full delay of 1.5 s from the hotspot's delay field.
    EXPECT_EQ(hs->delayLeft, 1.5);

    popup->mouseOverAnimBox->setChecked(false);
    EXPECT_FALSE(hs->mouseOverOnly);
    EXPECT_TRUE(timingShown());

    // A bitmap takes the flag but has nothing to restart.
    cbl::hotSpotv3* still = addHotspot(cbl::hsBitmap);
    openQuietly();
    still->currentFrame = 4;
    popup->mouseOverAnimBox->setChecked(true);
    EXPECT_TRUE(still->mouseOverOnly);
    EXPECT_EQ(still->currentFrame, 4);
}

TEST_F(HsConfigTest, RestartPlaysOneCycleOfAMouseOverAnimation)
{
    cbl::hotSpotv3* hs = addHotspot(cbl::hsAnimation);
    openQuietly();
    hs->loopsDone = 3;
    hs->currentFrame = 12;
    hs->delayLeft = 0;
    popup->updateButton->click();
    EXPECT_EQ(hs->loopsDone, 0);
    EXPECT_EQ(hs->currentFrame, 0);
    EXPECT_EQ(hs->delayLeft, 1.5);

    // Set on the hotspot rather than through the check box, which would restart the animation by
    // itself; only the button click is under test.
    hs->mouseOverOnly = true;
    hs->loopsDone = 3;
    hs->currentFrame = 12;
    popup->updateButton->click();
    // A mouse-over animation continues at frame 1 after the click, where the ordinary one above
    // went to frame 0.
    EXPECT_EQ(hs->currentFrame, 1);
    EXPECT_EQ(hs->loopsDone, 0);
}

TEST_F(HsConfigTest, AfterClearOrTheWindowClosingNoSlotTouchesTheHotspot)
{
    cbl::hotSpotv3* hs = addHotspot(cbl::hsAnimation);
    openQuietly();
    // The panel deletes the hotspot: the popup is told first, then the memory goes.
    popup->clear();
    // The document drops its own pointers before the hotspot is deleted, so neither the list nor
    // the selection refers to freed memory.
    doc->hotspots->list.clear();
    doc->hotspots->selected = nullptr;
    doc->hotspots->deleteHS(hs);
    EXPECT_EQ(popup->hotspot, nullptr);
    // The numbers differ from those opening loads (30, 10, 12.5, 1.5 and 3) and the check box is
    // flipped, because an unchanged field emits no signal and its slot would not run.
    auto everySlot = [&] {
        popup->transparencyEdit->setValue(77);
        popup->hoverTransparencyEdit->setValue(66);
        popup->frameRateEdit->setValue(40.0);
        popup->delayEdit->setValue(3.0);
        popup->iterationsEdit->setValue(9);
        popup->mouseOverAnimBox->setChecked(!popup->mouseOverAnimBox->isChecked());
        popup->updateButton->click();
    };
    everySlot(); // under AddressSanitizer: no read or write of the freed hotspot

    // The window closing takes the document, and the hotspot, with it.
    addHotspot(cbl::hsAnimation);
    openQuietly();
    // Nobody calls clear() this time; the popup has to notice by itself that the window is gone.
    delete window;
    window = nullptr;
    EXPECT_EQ(popup->mdiChild, nullptr);
    everySlot();
}

// Switches light to dark to light and compares both the kept link text and the text on display.
TEST_F(HsConfigTest, CaptionLinksFollowTheTheme)
{
    const SliderPopupLabelBase* labels[] = {popup->transparencyLabel, popup->hoverTransparencyLabel,
                                            popup->delayLabel, popup->frameRateLabel, popup->iterationsLabel};
    QStringList light;
    for (const SliderPopupLabelBase* l : labels) {
        EXPECT_TRUE(l->linkText.contains(QStringLiteral("color:#303030")));
        light << l->text();
    }
    // This setting is shared by the whole process. The checks up to the reset below are all
    // non-fatal, so a failing one cannot leave the dark theme on for later tests.
    cbl::globalConfig.darkPalette = true;
    QEvent style(QEvent::StyleChange);
    // sendEvent delivers before it returns, so the labels can be checked right away.
    QCoreApplication::sendEvent(popup, &style);
    for (const SliderPopupLabelBase* l : labels) {
        EXPECT_TRUE(l->linkText.contains(QStringLiteral("color:#d0d0d0")));
        EXPECT_FALSE(l->linkText.contains(QStringLiteral("#303030")));
        EXPECT_EQ(l->text(), l->linkText);
    }
    popup->updateStyle(); // twice dark: the same texts
    QStringList dark;
    for (const SliderPopupLabelBase* l : labels)
        dark << l->text();
    popup->updateStyle();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(labels[i]->text(), dark[i]);
    // Going back must give exactly the first texts, so a switch may leave nothing of the dark
    // colour behind.
    cbl::globalConfig.darkPalette = false;
    popup->updateStyle();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(labels[i]->text(), light[i]);
}

TEST_F(HsConfigTest, FrenchTextsWithTheirLinksKept)
{
    QTranslator french;
    ASSERT_TRUE(french.load(QStringLiteral(VX_BIN_DIR "/vexora_fr.qm"))) << "the build compiles the translations";
    // Installed before the widget is built, because its texts are looked up during construction
    // and initSliders().
    QCoreApplication::installTranslator(&french);
    {
        HsConfigWidget translated(Toolbox->hotspotsTool->getWidget());
        translated.initSliders();
        EXPECT_EQ(translated.updateButton->text(), QStringLiteral("Redémarrer"));
        EXPECT_EQ(translated.mouseOverAnimBox->text(), QStringLiteral("Animation au survol"));
        EXPECT_EQ(translated.hotspotProperties->title(), QStringLiteral("Propriétés du hotspot"));
        // Only the caption is translated; the link target and the theme colour around it must
        // survive.
        EXPECT_TRUE(translated.frameRateLabel->linkText.contains(QStringLiteral("Fréquence d'images :")));
        EXPECT_TRUE(translated.frameRateLabel->linkText.contains(QStringLiteral("href=\"#framerate\"")));
        EXPECT_TRUE(translated.frameRateLabel->linkText.contains(QStringLiteral("color:#303030")));
        EXPECT_EQ(translated.delayLabel->captionText, QStringLiteral("Délai :"));
    }
    // Later tests expect the German texts again, so the translator comes out once the translated
    // widget is destroyed.
    QCoreApplication::removeTranslator(&french);
}

} // namespace
