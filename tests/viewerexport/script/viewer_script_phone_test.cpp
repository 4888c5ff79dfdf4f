// The exported viewer on phones and for keyboard and touch users: partial panoramas fill a tall
// window at every device pixel ratio and still zoom, an embedded viewer leaves the host page's
// keys alone, "Show controls" is reached by Tab, the context menu works by keys and by a long
// press, and a page without its panorama, its image or its script says so.
#include "viewer_script_fixture.h"

#include <QFile>

#include <cmath>

namespace {

using namespace vxtest;

// Changes window size, pixel ratio and touch emulation on the one browser that its tests share,
// and undoes this in TearDown. A test may therefore return early at a failed ASSERT and still
// leave the next one the usual window.
class ViewerScriptPhone : public ViewerScript {
protected:
    void TearDown() override
    {
        // gtest also runs TearDown after a skip in SetUp, and browser_ is null when no browser
        // could be started.
        if (browser_) {
            // Also sets the ratio back to 1 and mobile to false, so it undoes whatever metrics()
            // set.
            resizeTo(*browser_, 1024, 640);
            browser_->command(QStringLiteral("Emulation.setTouchEmulationEnabled"), {{"enabled", false}});
        }
        // Goes last: it fails the test for problems the page has logged, including those caused by
        // the changes above, and puts the settings back.
        ViewerScript::TearDown();
    }

    // Width and height are CSS pixels; the ratio only changes how many device pixels each one
    // gets. With mobile set, the browser lays the page out by its viewport meta tag, as a phone
    // does. The override outlives a page load, so it is set before open().
    static void metrics(int w, int h, double ratio, bool mobile)
    {
        browser_->command(QStringLiteral("Emulation.setDeviceMetricsOverride"),
                          {{"width", w}, {"height", h}, {"deviceScaleFactor", ratio}, {"mobile", mobile}});
    }

    static QString focusedLabel()
    {
        // Gives '' both when nothing has the focus and when the focused element has no label, so a
        // caller can compare without a null case.
        return eval(QStringLiteral("(document.activeElement && document.activeElement.getAttribute('aria-label')) || ''")).toString();
    }

    // Presses Tab until the focused element has the label; false after 30 presses.
    static bool tabTo(const QString& label)
    {
        // The key comes before the comparison, so an element that already has the focus counts
        // only once Tab has come round to it again. The limit ends the search on a page whose Tab
        // order never meets the label.
        for (int i = 0; i < 30; ++i) {
            browser_->key("Tab", "Tab", 9);
            if (focusedLabel() == label)
                return true;
        }
        return false;
    }
};

// The widest and the narrowest view of partial panoramas on a phone held upright and on a
// laptop: the window shows only the panorama, and the zoom between them is free.
TEST_F(ViewerScriptPhone, PartialPanoramasFillAPhoneAtEveryRatioAndZoom)
{
    needWeirAndRow();
    if (IsSkipped() || HasFatalFailure())
        return;
    // An upright window is limited by the panorama's height. For a row about 60 degrees high, the
    // widest flat view at 390 x 844 is 2 atan(tan 30° x 390 / 844), about 30 degrees across;
    // anything wider would show a band above and below. The weir is narrow in pan as well.
    const struct {
        const char* name;
        int w, h;
        double ratio;
        bool mobile;
    } screens[] = {
        {"weir", 390, 844, 1, true}, {"weir", 390, 844, 2, true}, {"weir", 390, 844, 3, true},
        {"row", 390, 844, 1, true},  {"row", 390, 844, 2, true},  {"row", 390, 844, 3, true},
        {"weir", 1280, 800, 2, false},
    };
    for (const auto& s : screens) {
        const std::string what = std::string(s.name) + " at " + std::to_string(s.w) + " x " + std::to_string(s.h) +
                                 ", ratio " + std::to_string(int(s.ratio));
        SCOPED_TRACE(what);
        metrics(s.w, s.h, s.ratio, s.mobile);
        ASSERT_TRUE(open(pageUrl(s.name, QLatin1String(s.name) + ".html", true)));
        // The same 390 is expected at ratios 1, 2 and 3, because clientWidth counts CSS pixels.
        // Another value would mean the page was laid out for a different width and the measures
        // below say nothing about a phone.
        ASSERT_EQ(eval(QStringLiteral("%1.root.clientWidth").arg(kViewer)).toInt(), s.w);
        // borderOf reads the outermost pixels, which the toolbar could cover. Hiding by visibility
        // leaves the layout as it is.
        eval(QStringLiteral("%1.layer.style.visibility = 'hidden'").arg(kViewer)); // the toolbar off the measure
        const double pan = viewValue("pan");
        // A flat projection cannot reach 180 degrees, so 200 has to be cut down to the viewer's
        // own limit, which is then read back as the widest view.
        setView(pan, 0, 200);
        const double widest = viewValue("hfov");
        QImage shot = browser_->screenshot();
        keep(shot, "viewer_phone_" + std::string(s.name) + "_" + std::to_string(s.w) + "_" + std::to_string(int(s.ratio)) + ".png");
        Border b = borderOf(shot);
        EXPECT_EQ(b.background, 0) << "widest";
        // Magenta must not occur at all, but white may belong to the photograph, so a twentieth of
        // the border is let through. At ratio 1 a 390 x 844 shot has 2 x 390 + 2 x 842 = 2464
        // border pixels, and fewer than 123 of them may be white.
        EXPECT_LT(b.white, b.total / 20) << "widest: a band outside the panorama";
        // The same method at the other end: far below a useful view, so the value read back is the
        // lower limit.
        setView(pan, 0, 0.01);
        const double narrowest = viewValue("hfov");
        b = borderOf(browser_->screenshot());
        EXPECT_EQ(b.background, 0) << "narrowest";
        EXPECT_LT(b.white, b.total / 20) << "narrowest";
        // With a widest view of 30 degrees the narrowest must be under 24. Equal limits would pass
        // the border checks and still leave the user unable to zoom.
        EXPECT_LT(narrowest, widest * 0.8) << "no room to zoom";
        // The wheel zooms in from the widest view.
        setView(pan, 0, widest);
        browser_->wheel(s.w / 2.0, s.h / 2.0, -300);
        ASSERT_TRUE(browser_->waitUntil(QStringLiteral("%1.getView().hfov < %2").arg(kViewer).arg(widest - 1e-6), "the wheel's zoom"));
        eval(QStringLiteral("%1.layer.style.visibility = ''").arg(kViewer));
    }
}

// A viewer inside a longer page: the page's keys scroll it unless the viewer has the focus and
// is in view.
TEST_F(ViewerScriptPhone, AnEmbeddedViewerLeavesTheHostPagesKeysAlone)
{
    sphereExport(folder("sphere"));
    QFile host(folder("sphere") + "/host.html");
    ASSERT_TRUE(host.open(QIODevice::WriteOnly));
    // The viewer lies 1500 to 1900 px down a page 4900 px long. In a window 640 px high it is out
    // of sight at scroll 0 and stands at 100 to 500 px at scroll 1400, with room left to scroll
    // further down. The element's id has to be the one in kViewer, or open() would not find the
    // viewer.
    host.write("<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body style=\"margin:0\">"
               "<div style=\"height:1500px\">Above</div>"
               "<div id=\"vexoViewerID\" style=\"width:600px;height:400px;position:relative\"></div>"
               "<div style=\"height:3000px\">Below</div>"
               "<script src=\"vexoViewer.js\"></script><script>vexoViewer.insert(\"vexoViewerID\",\"sphere.js\",{});</script>"
               "</body></html>");
    // Flushes the page to disk before the browser asks for it.
    host.close();
    ASSERT_TRUE(open(pageUrl("sphere", "host.html", true)));
    // A key's scroll may glide: its end is the page's signal.
    eval(QStringLiteral("window.vxScrolled = true; addEventListener('scrollend', function(){ window.vxScrolled = true; })"));
    const struct {
        const char* what;
        int scrollTo;
        bool focusViewer, viewerTakes;
        const char *key, *code;
        int keyCode;
    } cases[] = {
        {"out of sight, nothing focused", 0, false, false, "PageDown", "PageDown", 34},
        {"out of sight, nothing focused", 0, false, false, "ArrowDown", "ArrowDown", 40},
        {"in view, nothing focused", 1400, false, false, "PageDown", "PageDown", 34},
        {"in view, focused", 1400, true, true, "PageDown", "PageDown", 34},
        {"in view, focused", 1400, true, true, "ArrowDown", "ArrowDown", 40},
        {"focused, then scrolled out of sight", 0, true, false, "PageDown", "PageDown", 34},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", " + c.key);
        // Each case starts from the same view with nothing focused, whatever the case before it
        // turned or focused.
        setView(10, 0, 60);
        eval(QStringLiteral("document.activeElement && document.activeElement.blur()"));
        if (c.focusViewer) {
            // Focusing happens with the viewer in view, because focus() itself scrolls its element
            // into sight. The scroll to the case's own place follows, which is how the last case
            // gets a focused viewer that is out of sight.
            eval(QStringLiteral("window.scrollTo(0, 1400); %1.root.focus()").arg(kViewer));
            browser_->nextFrames();
        }
        eval(QStringLiteral("window.scrollTo(0, %1)").arg(c.scrollTo));
        browser_->nextFrames();
        const int scrolled = eval(QStringLiteral("Math.round(window.scrollY)")).toInt();
        ASSERT_EQ(scrolled, c.scrollTo);
        const QJsonObject before = eval(QStringLiteral("%1.getView()").arg(kViewer)).toObject();
        // Cleared after the scripted scrolling and right before the key, so that the flag stands
        // for a scroll that ended after this point.
        eval(QStringLiteral("window.vxScrolled = false"));
        browser_->key(c.key, c.code, c.keyCode);
        if (c.viewerTakes) {
            // Waiting for the motion to end lets the step finish; the unchanged scroll position
            // then shows that the key did not reach the page as well.
            ASSERT_TRUE(browser_->waitUntil(QStringLiteral("!%1.motion").arg(kViewer), "the key's step"));
            EXPECT_NE(eval(QStringLiteral("%1.getView()").arg(kViewer)).toObject(), before);
            EXPECT_EQ(eval(QStringLiteral("Math.round(window.scrollY)")).toInt(), scrolled) << "the page scrolled too";
        } else {
            // Needs both the end of a scroll and a position further down: the position alone would
            // already hold in the middle of a glide.
            ASSERT_TRUE(browser_->waitUntil(QStringLiteral("window.vxScrolled && Math.round(window.scrollY) > %1").arg(scrolled),
                                            "the host page's scroll"));
            EXPECT_EQ(eval(QStringLiteral("%1.getView()").arg(kViewer)).toObject(), before) << "the viewer took the key";
        }
    }
}

// "Hide controls" by keyboard, then Tab reaches "Show controls", which brings the toolbar back.
TEST_F(ViewerScriptPhone, TabReachesShowControlsAfterHiding)
{
    // True only for a toolbar at rest and visible. Its negation therefore also holds while the
    // toolbar is still moving, which is why the wait for the hidden state below asks for no
    // running tweens too.
    const char* const toolbarShown =
        "(function(){ var t = vexoViewer.get('vexoViewerID').get('toolbar'); return t.visible && t.dom.style.display != 'none' &&"
        " !t.running && getComputedStyle(t.dom).opacity != '0' && t.dom.getBoundingClientRect().height > 4; })()";
    for (int design : {0, 2, 4}) {
        SCOPED_TRACE("design " + std::to_string(design));
        const QString name = QStringLiteral("showdesign%1").arg(design);
        plainSettings(0, 0, 90);
        Settings::aconfig.AddToolbar = true;
        Settings::aconfig.ShowToolbar = true;
        Settings::aconfig.TBDesign = design;
        // The settings are read here, so the toolbar options have to be set after plainSettings,
        // which turns the toolbar off, and before this call.
        ASSERT_TRUE(writeSphereExport(folder(name), name.toStdWString(), 512, 256));
        ASSERT_TRUE(open(pageUrl(name, name + QStringLiteral(".html"), true)));
        ASSERT_TRUE(browser_->waitUntil(QLatin1String(toolbarShown), "the toolbar at the start"));
        ASSERT_TRUE(tabTo(QStringLiteral("Hide controls")));
        browser_->key("Enter", "Enter", 13, "\r");
        ASSERT_TRUE(browser_->waitUntil(QStringLiteral("!%1 && %2.get('showTbButton').dom.getBoundingClientRect().height > 4 &&"
                                                       " %2.runningTweens == 0").arg(QLatin1String(toolbarShown), kViewer),
                                        "the toolbar hidden"));
        // A real button takes part in the Tab order and answers Enter without further script.
        EXPECT_EQ(eval(QStringLiteral("%1.get('showTbButton').dom.tagName").arg(kViewer)).toString(), QStringLiteral("BUTTON"));
        ASSERT_TRUE(tabTo(QStringLiteral("Show controls"))) << "Tab never reaches the button that shows the controls";
        browser_->key("Enter", "Enter", 13, "\r");
        EXPECT_TRUE(browser_->waitUntil(QLatin1String(toolbarShown), "the toolbar back"));
    }
}

// The context menu opened by its key: arrows move between the entries (the view stays), Enter
// chooses one, Escape closes it; a finger held still opens it too.
TEST_F(ViewerScriptPhone, ContextMenuWorksByKeysAndByALongPress)
{
    const QString dir = folder("keymenu");
    plainSettings(0, 0, 90);
    Settings::aconfig.contextMenu.AddContextMenu = true;
    // The entry's script leaves its mark in the page title, which the test reads to learn that the
    // entry ran.
    Settings::aconfig.contextMenu.entries.push_back({cbl::menuCustom, L"Eigener Eintrag", L"document.title = 'vx-chosen';"});
    ASSERT_TRUE(writeSphereExport(dir, L"keymenu", 512, 256));
    ASSERT_TRUE(open(pageUrl("keymenu", "keymenu.html", true)));
    const QString shown = QStringLiteral("%1.contextMenu.shown()").arg(kViewer);
    // Empty when the focus is not on a menu entry, so one expression tells both whether the menu
    // has the focus and which entry holds it.
    const QString focusedEntry =
        QStringLiteral("(document.activeElement && document.activeElement.className == 'vexoViewerMenuItem' ? document.activeElement.textContent : '')");

    eval(QStringLiteral("document.title = ''; %1.root.focus()").arg(kViewer));
    const QJsonObject view = eval(QStringLiteral("%1.getView()").arg(kViewer)).toObject();
    browser_->key("ContextMenu", "ContextMenu", 93);
    ASSERT_TRUE(browser_->waitUntil(shown, "the menu opened by its key"));
    EXPECT_FALSE(eval(focusedEntry).toString().isEmpty()) << "the first entry has the focus";
    bool reached = false;
    // Stops at the first match, so that the entry still has the focus when Enter is pressed.
    for (int i = 0; i < 12 && !reached; ++i) {
        browser_->key("ArrowDown", "ArrowDown", 40);
        reached = eval(focusedEntry).toString() == QLatin1String("Eigener Eintrag");
    }
    ASSERT_TRUE(reached) << "ArrowDown never reaches the entry";
    browser_->nextFrames();
    EXPECT_EQ(eval(QStringLiteral("%1.getView()").arg(kViewer)).toObject(), view) << "the arrows turned the view";
    browser_->key("Enter", "Enter", 13, "\r");
    EXPECT_TRUE(browser_->waitUntil(QStringLiteral("document.title == 'vx-chosen'"), "the chosen entry's action"));
    EXPECT_FALSE(eval(shown).toBool());
    // The next ContextMenu key depends on this: it goes to the focused element, so the focus must
    // have returned to the viewer.
    EXPECT_TRUE(eval(QStringLiteral("%1.root.contains(document.activeElement)").arg(kViewer)).toBool()) << "the focus left the viewer";

    browser_->key("ContextMenu", "ContextMenu", 93);
    ASSERT_TRUE(browser_->waitUntil(shown, "the menu opened again"));
    browser_->key("Escape", "Escape", 27);
    EXPECT_FALSE(eval(shown).toBool());

    // A long press on a touch screen.
    browser_->command(QStringLiteral("Emulation.setTouchEmulationEnabled"), {{"enabled", true}, {"maxTouchPoints", 2}});
    const QJsonArray at{QJsonObject{{"x", 300}, {"y", 200}}};
    // No touchEnd follows until the menu is up; the wait itself is the long press.
    browser_->command(QStringLiteral("Input.dispatchTouchEvent"), {{"type", "touchStart"}, {"touchPoints", at}});
    ASSERT_TRUE(browser_->waitUntil(shown, "the menu after a long press"));
    // The protocol wants an empty list of points when the last finger is lifted.
    browser_->command(QStringLiteral("Input.dispatchTouchEvent"), {{"type", "touchEnd"}, {"touchPoints", QJsonArray()}});
    browser_->nextFrames();
    EXPECT_TRUE(eval(shown).toBool()) << "the finger's lifting closed the menu";
    EXPECT_GT(eval(QStringLiteral("%1.contextMenu.dom.querySelectorAll('.vexoViewerMenuItem').length").arg(kViewer)).toInt(), 0);
    // A short tap elsewhere closes it and opens none.
    for (const char* type : {"touchStart", "touchEnd"})
        browser_->command(QStringLiteral("Input.dispatchTouchEvent"),
                          {{"type", type}, {"touchPoints", QString(type) == "touchEnd" ? QJsonArray() : QJsonArray{QJsonObject{{"x", 700}, {"y", 500}}}}});
    // The two events follow each other at once, too quickly for a long press, and at (700, 500),
    // away from the finger's earlier place.
    browser_->nextFrames();
    EXPECT_FALSE(eval(shown).toBool());
}

// A parameter file without a panorama or without its image, and a page without the viewer
// script: each says so in the page.
TEST_F(ViewerScriptPhone, APageWithoutItsPanoramaImageOrScriptSaysSo)
{
    sphereExport(folder("sphere"));
    const QByteArray page = readFile(folder("sphere") + "/sphere.html");
    // The pages below are made by replacing this text, and replace() changes nothing, without a
    // word, when the text is absent.
    ASSERT_TRUE(page.contains("\"sphere.js\""));
    const struct {
        const char* params;
        const char* text; // of the parameter file, none for the sphere's own
        bool withScript;
        const char* says;
    } cases[] = {
        {"nonode.js", "VexoraViewerParams = { \"vexoraViewer\": { \"settings\": {} } };", true, "no panorama"},
        {"noimage.js", "VexoraViewerParams = { \"vexoraViewer\": { \"node\": { \"view\": { \"hfov\": 70 } } } };", true, "no image"},
        {"noimage_<i>x.js", "VexoraViewerParams = { \"vexoraViewer\": { \"node\": { \"image\": {} } } };", true, "no image"},
        {"sphere.js", nullptr, false, "vexoViewer.js is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.params);
        if (c.text) {
            // This file is closed at the end of the block, by its destructor, and so is complete
            // before the page loads it.
            QFile f(folder("sphere") + "/" + QString::fromUtf8(c.params));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.text);
        }
        // The index comes from the element's address, which works because the loop takes c by
        // reference: says_0.html to says_3.html.
        const QString name = QStringLiteral("says_%1.html").arg(&c - cases);
        QFile f(folder("sphere") + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray text = QByteArray(page).replace("\"sphere.js\"", QByteArray("\"") + c.params + "\"");
        if (!c.withScript)
            text.replace("src=\"vexoViewer.js\"", "src=\"gone/vexoViewer.js\"");
        f.write(text);
        f.close();
        for (bool http : {true, false}) {
            SCOPED_TRACE(http ? "over http" : "from disk");
            // Uses load() and not open(), which waits for a scene that these pages do not get.
            ASSERT_TRUE(browser_->load(pageUrl("sphere", name, http)));
            ASSERT_TRUE(browser_->waitUntil(QStringLiteral("document.querySelector('.vexoViewerFailure')"), "the page's message"));
            const QString shown = eval(QStringLiteral("document.querySelector('.vexoViewerFailure').textContent")).toString();
            EXPECT_TRUE(shown.contains(QLatin1String(c.says))) << shown.toStdString();
            // The third case has <i> in its file name. The message may show it as text, but no
            // element may come of it.
            EXPECT_EQ(eval(QStringLiteral("document.querySelectorAll('.vexoViewerFailure i').length")).toInt(), 0)
                << "markup from the file name";
            EXPECT_GT(eval(QStringLiteral("document.querySelector('.vexoViewerFailure').getBoundingClientRect().height")).toDouble(), 4);
        }
    }
    // TearDown fails a test with problems left in the list, so the expected ones are dropped here,
    // along with anything else logged during this test.
    browser_->clearProblems(); // the page's own report of the missing script
}

} // namespace
