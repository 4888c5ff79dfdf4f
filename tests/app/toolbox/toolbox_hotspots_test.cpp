// The hotspot panel over a document window in the hotspot mode: its menus, arming the view's
// handler, replacing, the last-used files, what showing the selection leaves alone, the
// user's edits, deleting, Cancel, showing and hiding, and the animation step.
#include "tests/app/toolbox/toolbox_fixture.h"

#include "app/shell/host_callbacks.h"
#include "app/shell/prompts.h"
#include "engine/imaging/host/pano_interface.h"
#include "app/toolbox/hotspot_panel_calls.h"
#include "app/toolbox/hs_config_widget.h"
#include "app/toolbox/popup_menus.h"
#include "app/toolbox/toolbox_hotspots.h"
#include "app/views/mouse_handlers.h"
#include "app/views/mouse_handlers_pointer.h"
#include "common/hotspot_record.h"
#include "engine/document/layers/hotspots.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "tests/support/missed_lookups.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// Counting replacements for the two override-cursor functions of cbl::pointerServices. The
// difference pushed - restored tells how many override cursors are still up, so a test can check
// that an arming gave its cursor back.
struct Cursors {
    static inline int pushed = 0, restored = 0;
    static inline Qt::CursorShape last = Qt::ArrowCursor;
    static void push(Qt::CursorShape s)
    {
        ++pushed;
        last = s;
    }
    static void pop() { ++restored; }
};

// Scripted answers for the three prompts the panel can raise. A test sets the answer before it
// triggers an action and reads the call counter afterwards. An empty file and an invalid colour
// play the part of a cancelled dialog.
struct Answers {
    static inline int openCalls = 0, noteCalls = 0, colourCalls = 0;
    static inline QString file;
    static inline QColor colour;
    static inline bool tick = false;
    static QString open(QWidget*, const QString&, const QString&, const QString&, QString*)
    {
        ++openCalls;
        return file;
    }
    // The panel takes the returned tick as the wish not to be asked again: after an answer of true
    // it clears showPolygonHotspotsNotice.
    static bool note(QWidget*, const QString&, const QString&, const QString&)
    {
        ++noteCalls;
        return tick;
    }
    static QColor color(QWidget*, const QColor&, const QString&)
    {
        ++colourCalls;
        return colour;
    }
};

// Each test starts with one open window in the hotspot mode, the hotspot handler in place and a
// list to fill. Tests work on the panel's actions and slots directly and read the result from the
// list, the handler's pending fields and the counters above.
class HotspotsPanelTest : public vxtest::ToolboxTest {
protected:
    void SetUp() override
    {
        ToolboxTest::SetUp();
        // Counters and answers are static and outlive a test, so they are reset here; otherwise
        // the absolute counts the tests expect would depend on which test ran before.
        Cursors::pushed = Cursors::restored = 0;
        Answers::openCalls = Answers::noteCalls = Answers::colourCalls = 0;
        Answers::file.clear();
        Answers::colour = QColor();
        Answers::tick = false;
        cbl::pointerServices.setOverrideCursor = Cursors::push;
        cbl::pointerServices.restoreOverrideCursor = Cursors::pop;
        // The current prompts and host interface are kept before fillHostCallbacks runs and the
        // scripted answers go in, so that TearDown can put back what was there before the test.
        savedOpen = cbl::prompts::openFile;
        savedNote = cbl::prompts::note;
        savedColour = cbl::prompts::color;
        savedHost = panoInterface;
        cbl::host::fillHostCallbacks();
        cbl::prompts::openFile = Answers::open;
        cbl::prompts::note = Answers::note;
        cbl::prompts::color = Answers::color;
        // The host's file dialog is asked, not skipped, in these tests.
        cbl::host::setUnattended(false);
        window = openWindow(0);
        doc = window->project->document;
        // list() dereferences this pointer without a check, so a document that came without a list
        // gets an empty one.
        if (!doc->hotspots)
            doc->hotspots = new cbl::Hotspots();
        inHotspotMode(window);
        panel = Toolbox->hotspotsTool;
        // The tests use handler() without checking it. A fatal failure in SetUp makes googletest
        // skip the test body, so a window without the hotspot handler ends here and not in a null
        // dereference.
        ASSERT_NE(handler(), nullptr);
    }
    void TearDown() override
    {
        // The prompts go back first, while the host interface and the pointer services are put
        // back only after the base class has closed down, so they are still in place while it does
        // so.
        cbl::prompts::openFile = savedOpen;
        cbl::prompts::note = savedNote;
        cbl::prompts::color = savedColour;
        ToolboxTest::TearDown();
        panoInterface = savedHost;
        cbl::resetPointerServices();
    }
    // Both steps are needed: the editor's mode is what the panel's Cancel resets, while
    // EditMode(6) gives the window the handler that handler() looks for.
    static void inHotspotMode(MDIChildWin* w)
    {
        w->project->editor->mode = cbl::editHotspots;
        w->EditMode(6);
    }
    // Null whenever the window has another kind of mouse handler, as after EditMode(0).
    cbl::HotspotsMouseHandler* handler() const { return dynamic_cast<cbl::HotspotsMouseHandler*>(window->mouseHandler); }
    cbl::Hotspots& list() const { return *doc->hotspots; }

    // A hotspot of the list made as the handler makes them; selected when asked.
    cbl::hotSpotv3* add(cbl::tHotspotType type, const QString& file = QString(), bool select = true)
    {
        cbl::hotSpotv3* hs = cbl::Hotspots::createHotspot(0.5, 0.5, 0.1, 0.1, type, 0x102030, 0x405060, 3,
                                                          file.toStdWString());
        // ASSERT_NE cannot be used here, since it returns without a value and this method returns
        // a pointer. The check therefore only records the failure, and the null return below keeps
        // the list free of a null entry.
        EXPECT_NE(hs, nullptr);
        if (!hs)
            return nullptr;
        list().addHotspot(hs);
        if (select)
            list().selected = hs;
        return hs;
    }
    // Adds an outline hotspot, an arrow here, and selects it. The fields are filled by hand, and
    // setOutlinePoints has to come after type and rectangle because the hotspot is all it gets to
    // work from.
    cbl::hotSpotv3* addOutline(double x, double y, double w, double h)
    {
        auto* hs = new cbl::hotSpotv3();
        hs->type = cbl::hsArrowUp;
        hs->origType = cbl::hsArrowUp;
        hs->x = x;
        hs->y = y;
        hs->w = w;
        hs->h = h;
        cbl::Hotspots::setOutlinePoints(hs);
        list().addHotspot(hs);
        list().selected = hs;
        return hs;
    }
    // The menu actions carry their graphic's file in data(), and that same string is what ends up
    // in a hotspot's file, so tests can compare the two directly.
    QString icon(int i) const { return panel->defaultIcons[i]->data().toString(); }
    QString animation(int i) const { return panel->defaultAnimations[i]->data().toString(); }
    void refresh() { panel->formUpdate(window->project); }
    // A picture file of the test's own folder.
    QString picture(const QString& name, QColor colour, const char* format)
    {
        // Twice as wide as high on purpose: the form button test relies on the size 20 x 10 and on
        // such a picture not filling a square thumbnail.
        QImage image(20, 10, QImage::Format_ARGB32);
        image.fill(colour);
        const QString path = root.filePath(name);
        EXPECT_TRUE(image.save(path, format));
        return path;
    }
    std::vector<std::wstring> lastUsed() const
    {
        // Copies the four entries of the global array into a vector, so that a test can compare
        // the whole order in one expectation.
        return {cbl::globalConfig.hotspotsLastUsed, cbl::globalConfig.hotspotsLastUsed + 4};
    }

    MDIChildWin* window = nullptr;
    cbl::PanoramaBase* doc = nullptr;
    ToolboxHotspots* panel = nullptr;
    decltype(cbl::prompts::openFile) savedOpen = nullptr;
    decltype(cbl::prompts::note) savedNote = nullptr;
    decltype(cbl::prompts::color) savedColour = nullptr;
    decltype(panoInterface) savedHost{};
};

// Checks the menus as the panel built them, before any action is triggered. The texts expected
// here are the German ones; the language test at the end covers the others.
TEST_F(HotspotsPanelTest, MenusHoldTheBuiltInGraphicsAndTheSevenFlareVariants)
{
    ASSERT_EQ(panel->defaultIcons.size(), 45);
    ASSERT_EQ(panel->defaultAnimations.size(), 10);
    EXPECT_EQ(panel->staticIconsMenu->actions(), panel->defaultIcons);
    EXPECT_EQ(panel->animatedIconsMenu->actions(), panel->defaultAnimations);
    const QList<QAction*> top = panel->hotspotsPopupMenu->actions();
    ASSERT_EQ(top.size(), 5);
    EXPECT_EQ(top[0]->menu(), panel->staticIconsMenu);
    EXPECT_EQ(top[0]->text(), "Statische Icons");
    EXPECT_EQ(top[1]->menu(), panel->animatedIconsMenu);
    EXPECT_EQ(top[1]->text(), "Animierte Icons");
    EXPECT_TRUE(top[2]->isSeparator());
    EXPECT_EQ(top[3], panel->ui.actionHotspotFromFile);
    EXPECT_EQ(top[4]->menu(), panel->lastUsedMenu);
    EXPECT_EQ(top[4]->text(), "Zuletzt verwendete Dateien:");
    EXPECT_EQ(panel->lastUsedMenu->actions(),
              (QList<QAction*>{panel->ui.actionLastUsed1, panel->ui.actionLastUsed2, panel->ui.actionLastUsed3,
                               panel->ui.actionLastUsed4}));
    EXPECT_EQ(panel->ui.newHSButton->menu(), panel->hotspotsPopupMenu);
    EXPECT_EQ(panel->ui.newLFButton->menu(), panel->newLfPopup);
    // Both flare menus hold the very same QAction objects, so a triggered action cannot tell which
    // button it was chosen from. That difference is carried by the handler's pendingFlag, which
    // the tests below set by hand.
    for (QMenu* m : {panel->newLfPopup, panel->editLfPopup}) {
        const QList<QAction*> flares = m->actions();
        ASSERT_EQ(flares.size(), 7);
        for (int k = 0; k < 7; ++k) {
            EXPECT_EQ(flares[k], panel->lensFlareActions[k]);
            EXPECT_EQ(flares[k]->text(), QString("Variante %1").arg(k + 1));
            EXPECT_FALSE(flares[k]->icon().isNull());
        }
        EXPECT_EQ(m->style()->pixelMetric(QStyle::PM_SmallIconSize), 32);
    }
    // In milliseconds, so the animations are stepped about 25 times a second.
    EXPECT_EQ(panel->animationTimer->interval(), 40);
    EXPECT_FALSE(panel->ui.hsConfigButton->icon().isNull());
    EXPECT_FALSE(panel->ui.newLFButton->icon().isNull());
}

// The limit counts all hotspots, whatever their type: with 249 entries one more may be added, and
// the 250th turns the button off. The lens flare button does not follow this limit; it depends on
// the kind of document.
TEST_F(HotspotsPanelTest, NewHotspotButtonStopsAt250AndFlatDocumentsTakeNoFlares)
{
    for (int i = 0; i < 249; ++i)
        add(cbl::hsLensFlare0, QString(), false);
    refresh();
    EXPECT_TRUE(panel->ui.newHSButton->isEnabled());
    EXPECT_TRUE(panel->ui.newLFButton->isEnabled());
    add(cbl::hsLensFlare0, QString(), false);
    refresh();
    EXPECT_FALSE(panel->ui.newHSButton->isEnabled());
    EXPECT_TRUE(panel->ui.newLFButton->isEnabled());

    MDIChildWin* flat = openWindow(1, L"flat");
    panel->formUpdate(flat->project);
    EXPECT_FALSE(panel->ui.newLFButton->isEnabled());
    EXPECT_TRUE(panel->ui.newHSButton->isEnabled());
}

// The press comes before the menu opens, and it marks the coming choice as a new hotspot:
// pendingFlag becomes 1, while type -1 and an empty file mean that nothing is armed yet. Mouse and
// keyboard must both do this, or a choice made by keyboard would replace the selected hotspot.
TEST_F(HotspotsPanelTest, APressOnTheNewButtonRequestsANewHotspot)
{
    handler()->pendingFile = L"old";
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::KeyPress}) {
        handler()->pendingFlag = 0;
        std::unique_ptr<QEvent> e;
        if (type == QEvent::KeyPress)
            e = std::make_unique<QKeyEvent>(type, Qt::Key_Space, Qt::NoModifier);
        else
            e = std::make_unique<QMouseEvent>(type, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // False lets the event go on to the button, which still has to open its menu.
        EXPECT_FALSE(panel->eventFilter(panel->ui.newHSButton, e.get()));
        EXPECT_EQ(handler()->pendingFlag, 1);
        EXPECT_EQ(handler()->pendingType, -1);
        EXPECT_TRUE(handler()->pendingFile.empty());
    }
    // Asking for a new hotspot changes no cursor; that happens only once a graphic has been
    // chosen.
    EXPECT_EQ(Cursors::pushed, 0);
}

TEST_F(HotspotsPanelTest, ABuiltInIconIsArmedWithItsFileCursorAndHint)
{
    add(cbl::hsBitmap, icon(0));
    // With the flag at 1 a choice arms the handler and leaves the list alone; with 0 it would
    // replace the selected icon(0). The choice uses the flag up, so it is set again before each
    // further arming in this test.
    handler()->pendingFlag = 1;
    panel->defaultIcons[3]->trigger();
    EXPECT_EQ(handler()->pendingType, cbl::hsBitmap);
    EXPECT_EQ(QString::fromStdWString(handler()->pendingFile), icon(3));
    EXPECT_EQ(handler()->pendingFlag, 0);
    EXPECT_EQ(Cursors::pushed, 1);
    EXPECT_EQ(Cursors::last, Qt::OpenHandCursor);
    // Arming drops the selection but not the hotspot itself, which is still the single entry of
    // the list.
    EXPECT_EQ(list().selected, nullptr);
    EXPECT_EQ(list().list.size(), 1u);
    EXPECT_TRUE(Toolbox->ui.Desc->text().startsWith("Zum Einfügen des Lens Flares"));

    // Choosing again ends the first arming, giving its cursor back.
    handler()->pendingFlag = 1;
    panel->defaultAnimations[1]->trigger();
    EXPECT_EQ(handler()->pendingType, cbl::hsAnimation);
    EXPECT_EQ(QString::fromStdWString(handler()->pendingFile), animation(1));
    // Two pushes and one restore by now. Were the first cursor not given back, the difference
    // would be 2 and an override cursor would stay behind after the last arming ended.
    EXPECT_EQ(Cursors::pushed - Cursors::restored, 1);

    // A lens flare variant arms type 6 + k.
    handler()->pendingFlag = 1;
    panel->lensFlareActions[4]->trigger();
    // The variants follow directly after hsBitmap, so index k gives hsBitmap + 1 + k, and k = 4
    // gives hsBitmap + 5. A flare has no file, hence the empty pendingFile.
    EXPECT_EQ(handler()->pendingType, cbl::hsBitmap + 5);
    EXPECT_TRUE(handler()->pendingFile.empty());
    EXPECT_EQ(Cursors::pushed - Cursors::restored, 1);

    // Hiding the panel disarms; the toolbox's refresh then takes the hint back.
    panel->onHide();
    EXPECT_EQ(handler()->pendingType, -1);
    refresh();
    EXPECT_EQ(Toolbox->ui.Desc->text(), Toolbox->hotspotHelpText);
}

// One action, two ways, told apart by pendingFlag: with 1 it only arms the handler and opens no
// dialog, with 0 it asks for the file at once and swaps the selected hotspot.
TEST_F(HotspotsPanelTest, GraphicFromFileArmsWithoutAFileOrReplacesAtOnce)
{
    // From the new-hotspot menu: the file is asked for at the click into the view.
    handler()->pendingFlag = 1;
    panel->ui.actionHotspotFromFile->trigger();
    EXPECT_EQ(handler()->pendingType, cbl::hsBitmap);
    EXPECT_TRUE(handler()->pendingFile.empty());
    EXPECT_EQ(Answers::openCalls, 0);
    panel->onHide();

    // From the form button's menu: the selected hotspot is replaced in its place.
    add(cbl::hsLensFlare0, QString(), false);
    // This hotspot stands second, behind a flare, so that finding the new one at index 1 proves it
    // took the old place and was not moved to the end or the front.
    cbl::hotSpotv3* old = add(cbl::hsBitmap, icon(0));
    old->tooltip = "kept";
    old->transparency = 40;
    handler()->pendingFlag = 0;
    Answers::file = picture("chosen.png", Qt::red, "PNG");
    panel->ui.actionHotspotFromFile->trigger();
    EXPECT_EQ(Answers::openCalls, 1);
    ASSERT_EQ(list().list.size(), 2u);
    // Read from the list again and not through old, since the hotspot now in this place need not
    // be the same object.
    cbl::hotSpotv3* now = list().list[1];
    EXPECT_EQ(list().selected, now);
    EXPECT_EQ(QString::fromStdWString(now->file), Answers::file);
    EXPECT_EQ(now->tooltip, "kept");
    EXPECT_EQ(now->transparency, 40);
    // A file the user picked goes to the front of the last-used files, unlike a built-in graphic.
    EXPECT_EQ(QString::fromStdWString(lastUsed()[0]), Answers::file);
    EXPECT_EQ(handler()->pendingType, -1);

    // A cancelled dialog keeps the hotspot.
    Answers::file.clear();
    // The empty answer stands for Cancel: the dialog was opened, as the count of 2 shows, but
    // hotspot and selection stay the same.
    panel->ui.actionHotspotFromFile->trigger();
    EXPECT_EQ(Answers::openCalls, 2);
    EXPECT_EQ(list().list[1], now);
    EXPECT_EQ(list().selected, now);
}

TEST_F(HotspotsPanelTest, ReplacingAnOutlineKeepsItsBoundingBox)
{
    cbl::hotSpotv3* outline = addOutline(0.2, 0.3, 0.1, 0.05);
    cbl::_trectd box;
    // The box has to be measured before the icon is chosen, because the outline pointer may no
    // longer be valid once its hotspot has been replaced.
    cbl::Hotspots::getDRect(outline, &box);
    handler()->pendingFlag = 0;
    panel->defaultIcons[5]->trigger();
    ASSERT_EQ(list().list.size(), 1u);
    const cbl::hotSpotv3* now = list().list[0];
    EXPECT_EQ(now->type, cbl::hsBitmap);
    EXPECT_EQ(QString::fromStdWString(now->file), icon(5));
    // A graphic has no outline points, so it takes over the box itself: left and top become x and
    // y, and the width is right - left.
    EXPECT_DOUBLE_EQ(now->x, box.left);
    EXPECT_DOUBLE_EQ(now->y, box.top);
    EXPECT_DOUBLE_EQ(now->w, box.right - box.left);
    EXPECT_DOUBLE_EQ(now->h, box.bottom - box.top);
    // Built-in graphics are not remembered.
    EXPECT_EQ(lastUsed(), std::vector<std::wstring>(4));
}

TEST_F(HotspotsPanelTest, AFlareChoiceOnASelectedFlareChangesItsVariantInPlace)
{
    cbl::hotSpotv3* flare = add(cbl::hsLensFlare0);
    handler()->pendingFlag = 0;
    panel->lensFlareActions[6]->trigger();
    // The pointer itself is compared: going from one flare to another changes only the type of the
    // existing object, and no cursor is pushed as nothing is armed.
    EXPECT_EQ(list().list[0], flare);
    EXPECT_EQ(flare->type, cbl::hsLensFlare6);
    EXPECT_EQ(Cursors::pushed, 0);
}

// With a handler of another mode there is nothing to arm, so choosing an icon must neither replace
// the selected hotspot nor change a cursor. The repaint is the one visible effect.
TEST_F(HotspotsPanelTest, AnotherHandlerOnlyRepaints)
{
    window->EditMode(0);
    ASSERT_EQ(handler(), nullptr);
    cbl::hotSpotv3* s = add(cbl::hsBitmap, icon(0));
    const int paints = paintsOf(window, [&] { panel->defaultIcons[2]->trigger(); });
    EXPECT_GE(paints, 1);
    EXPECT_EQ(list().list[0], s);
    EXPECT_EQ(list().selected, s);
    EXPECT_EQ(Cursors::pushed, 0);
}

// A file already in the list keeps its place and is not moved to the front. A new one is put first
// and pushes the others down, so \"e\" on a, b, c, d gives e, a, b, c. Paths that begin with
// \":/\" are built-in resources and are not remembered.
TEST_F(HotspotsPanelTest, LastUsedListKeepsOrderDropsTheOldestAndSkipsResources)
{
    struct Case {
        std::vector<std::wstring> before;
        std::wstring file;
        std::vector<std::wstring> after;
    };
    const Case cases[] = {
        {{L"a", L"b", L"c", L"d"}, L"c", {L"a", L"b", L"c", L"d"}},
        {{L"a", L"b", L"c", L"d"}, L"a", {L"a", L"b", L"c", L"d"}},
        {{L"a", L"b", L"c", L"d"}, L"d", {L"a", L"b", L"c", L"d"}},
        {{L"a", L"b", L"c", L"d"}, L"e", {L"e", L"a", L"b", L"c"}},
        {{L"a", L"", L"", L""}, L"b", {L"b", L"a", L"", L""}},
        {{L"a", L"b", L"", L""}, L":/hotspots/x.png", {L"a", L"b", L"", L""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromStdWString(c.file).toStdString());
        std::copy(c.before.begin(), c.before.end(), cbl::globalConfig.hotspotsLastUsed);
        cbl::InputImage image;
        cbl::hotSpotv3 hs;
        // hs only borrows this local image for the call. It is taken away again afterwards, so
        // that the hotspot holds no pointer to it when it is destroyed.
        hs.image = &image;
        hs.file = c.file;
        ToolboxHotspots::addLastUsed(&hs);
        hs.image = nullptr;
        EXPECT_EQ(lastUsed(), c.after);
    }
}

// The entries are filled in when the menu is about to open, so the test sets the four settings
// first and then calls that slot itself. A built-in graphic shows the text of its menu action,
// another file its name without the folder, and an empty setting hides its action.
TEST_F(HotspotsPanelTest, LastUsedEntriesTakeBuiltInTextsFileNamesAndHideWhenEmpty)
{
    const QString plain = picture("plain.jpg", Qt::blue, "JPG");
    cbl::globalConfig.hotspotsLastUsed[0] = icon(2).toStdWString();
    cbl::globalConfig.hotspotsLastUsed[1] = plain.toStdWString();
    cbl::globalConfig.hotspotsLastUsed[2].clear();
    cbl::globalConfig.hotspotsLastUsed[3].clear();
    panel->hotspotsPopupMenu_aboutToShow();
    const Ui_hotspotsWidget& ui = panel->ui;
    EXPECT_EQ(ui.actionLastUsed1->text(), panel->defaultIcons[2]->text());
    EXPECT_EQ(ui.actionLastUsed1->toolTip(), ToolboxHotspots::imageTooltip(icon(2)));
    EXPECT_EQ(ui.actionLastUsed1->data().toString(), icon(2));
    EXPECT_EQ(ui.actionLastUsed2->text(), "plain.jpg");
    EXPECT_EQ(ui.actionLastUsed2->data().toString(), plain);
    EXPECT_TRUE(ui.actionLastUsed1->isVisible());
    EXPECT_TRUE(ui.actionLastUsed2->isVisible());
    EXPECT_FALSE(ui.actionLastUsed3->isVisible());
    EXPECT_FALSE(ui.actionLastUsed4->isVisible());

    // A remembered entry is armed like a built-in icon.
    handler()->pendingFlag = 1;
    // Triggers the second entry, whose data() is the full path; the handler must get that path and
    // not the short name shown in the menu.
    ui.actionLastUsed2->trigger();
    EXPECT_EQ(handler()->pendingType, cbl::hsBitmap);
    EXPECT_EQ(QString::fromStdWString(handler()->pendingFile), plain);
}

TEST_F(HotspotsPanelTest, ATooltipOfAnAwkwardPathStaysWellFormed)
{
    // Each of these characters has a meaning in markup: a bare quote would end the src attribute,
    // and a bare < or & would break the element. No file is created at the path, as only the texts
    // are checked.
    const QString path = QStringLiteral("/tmp/a\"b<c>&d.png");
    QAction action;
    panel->setLastUsedNameAndIcon(&action, path.toStdWString());
    EXPECT_EQ(action.text(), "a\"b<c>&d.png");
    // An XML reader is stricter than Qt's rich text, so a missing escape shows up as a parse
    // error. The address it reads back must also lead to the original path, which catches escaping
    // done twice.
    QXmlStreamReader xml(action.toolTip());
    QString source;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("img"))
            source = xml.attributes().value("src").toString();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " in " << action.toolTip().toStdString();
    EXPECT_EQ(source, QUrl::fromLocalFile(path).toString());
    EXPECT_EQ(QUrl(source).toLocalFile(), path);
}

TEST_F(HotspotsPanelTest, FormButtonShowsTheGraphic)
{
    // A ".PNG" file is loaded as it is.
    const QString png = picture("upper.PNG", Qt::red, "PNG");
    // add() selects what it adds, so each refresh in this test shows the hotspot added just before
    // it.
    add(cbl::hsBitmap, png);
    refresh();
    QImage shown = panel->ui.hsFormButton->icon().pixmap(QSize(20, 10)).toImage();
    EXPECT_EQ(shown.size(), QSize(20, 10));
    EXPECT_EQ(shown.pixelColor(10, 5), QColor(Qt::red));

    // Another format: a 32 x 32 thumbnail on white.
    add(cbl::hsBitmap, picture("photo.jpg", Qt::blue, "JPG"));
    refresh();
    const QIcon thumb = panel->ui.hsFormButton->icon();
    ASSERT_FALSE(thumb.isNull());
    EXPECT_EQ(thumb.availableSizes().value(0), QSize(32, 32));
    shown = thumb.pixmap(QSize(32, 32)).toImage();
    // A 20 x 10 picture keeps free room in a square of 32 x 32, so the corner shows the white
    // ground while the centre shows the photo.
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_NE(shown.pixelColor(16, 16), QColor(Qt::white));
    // JPEG does not keep colours exactly, so the blue is recognised by its low red part and not by
    // an exact value.
    EXPECT_LT(shown.pixelColor(16, 16).red(), 60);

    // An animation shows its still.
    add(cbl::hsAnimation, animation(0));
    refresh();
    // The still's name drops the last four characters, the dot and a three-letter ending, and adds
    // its own: \"name.abc\" becomes \"name-preview.png\".
    const QString still = animation(0).left(animation(0).size() - 4) + "-preview.png";
    const QImage expected = QIcon(still).pixmap(QSize(32, 32)).toImage();
    // Without this check a still that is not found would give two null images, and the comparison
    // below would pass with nothing shown.
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(panel->ui.hsFormButton->icon().pixmap(QSize(32, 32)).toImage(), expected);
    EXPECT_TRUE(panel->ui.hsConfigButton->isEnabled());
    EXPECT_FALSE(panel->ui.hsProjectionBox->isHidden());
    EXPECT_TRUE(panel->ui.hsColorButton->isHidden());

    // A lens flare: its variant on the other button, no graphic.
    add(cbl::hsLensFlare2);
    refresh();
    EXPECT_TRUE(panel->ui.hsFormButton->icon().isNull());
    EXPECT_FALSE(panel->ui.lfFormButton->icon().isNull());
    EXPECT_TRUE(panel->ui.lfFormButton->isEnabled());
    EXPECT_FALSE(panel->ui.hotspotPropBox->isEnabled());
    EXPECT_FALSE(panel->ui.hsConfigButton->isEnabled());
}

// Filling the widgets from code sends the same change signals as typing does. Each record here
// holds values that would come out different if a slot wrote them back, so any store made during a
// refresh is noticed.
TEST_F(HotspotsPanelTest, ShowingTheSelectionWritesNothingBack)
{
    // Differs from the effects of the hotspots below, so a refresh that stored the shown effect as
    // the new default would change it.
    cbl::globalConfig.hotspotBlendFX = 3;
    cbl::hotSpotv3* bitmap = add(cbl::hsBitmap, icon(0));
    // The literal is split because a hex escape takes every hex digit that follows, and the b
    // would become part of it. The byte 0xff is never valid UTF-8, so a trip through the line edit
    // could not give it back.
    bitmap->url = "a\xff" "b"; // not UTF-8, as a damaged project may hold
    bitmap->tooltip = "tip";
    bitmap->blendFx = 1;
    bitmap->bitmapMode = 1;
    // A user's switch to projection mode 1 turns a width of 0 into 0.1, so a width that is still 0
    // shows that the box was set without that step.
    bitmap->embeddedWidth = 0.0f;
    refresh();
    EXPECT_EQ(panel->ui.hsTooltipEdit->toPlainText(), "tip");
    EXPECT_EQ(panel->ui.hsEffectBox->currentText(), "Überblenden");
    EXPECT_EQ(bitmap->url, "a\xff" "b");
    EXPECT_EQ(bitmap->embeddedWidth, 0.0f);
    EXPECT_EQ(cbl::globalConfig.hotspotBlendFX, 3);

    cbl::hotSpotv3* flare = add(cbl::hsLensFlare0);
    flare->tooltip = "flare tip";
    flare->url = "u";
    flare->blendFx = 2;
    handler()->pendingType = cbl::hsBitmap; // armed: a refresh must not disarm
    refresh();
    EXPECT_EQ(flare->tooltip, "flare tip");
    EXPECT_EQ(flare->url, "u");
    EXPECT_EQ(flare->blendFx, 2);
    EXPECT_EQ(cbl::globalConfig.hotspotBlendFX, 3);
    // The fields are emptied for a flare although its record has texts, which is the case where a
    // write-back would lose the user's data.
    EXPECT_TRUE(panel->ui.hsTooltipEdit->toPlainText().isEmpty());
    EXPECT_EQ(handler()->pendingType, cbl::hsBitmap);

    cbl::hotSpotv3* odd = add(cbl::hsBitmap, icon(1));
    // Outside the codes 0 to 3 that the effect box stores. The box falls back to \"Keiner\", but
    // the record keeps its 7.
    odd->blendFx = 7;
    refresh();
    EXPECT_EQ(panel->ui.hsEffectBox->currentText(), "Keiner");
    EXPECT_EQ(odd->blendFx, 7);
    EXPECT_EQ(handler()->pendingType, cbl::hsBitmap);
}

TEST_F(HotspotsPanelTest, EditsStoreIntoTheSelectedHotspot)
{
    cbl::hotSpotv3* s = add(cbl::hsBitmap, icon(0));
    s->embeddedWidth = 0.0f;
    refresh();
    const Ui_hotspotsWidget& ui = panel->ui;
    struct Effect {
        const char* item;
        int code;
    };
    // Every choice goes to the hotspot and also to the global setting. \"Keiner\" comes last so
    // that it is a change from 3 to 0, since a combo box does not report a change to the index it
    // already has.
    for (const Effect& e : {Effect{"Überblenden", 1}, Effect{"Einzoomen", 2}, Effect{"Einzoomen und Überblenden", 3},
                            Effect{"Keiner", 0}}) {
        SCOPED_TRACE(e.item);
        ui.hsEffectBox->setCurrentIndex(ui.hsEffectBox->findText(QString::fromUtf8(e.item)));
        EXPECT_EQ(s->blendFx, e.code);
        EXPECT_EQ(cbl::globalConfig.hotspotBlendFX, e.code);
    }

    ui.hsUrlEdit->setText("https://example.org/ü");
    ui.hsTargetEdit->setCurrentText("_blank");
    ui.hsTooltipEdit->setPlainText("<b>Tip</b>");
    ui.hsInfoBoxEdit->setPlainText("Info");
    // Texts are stored as UTF-8 bytes, so the single character ü becomes the two bytes c3 bc.
    EXPECT_EQ(s->url, "https://example.org/\xc3\xbc");
    EXPECT_EQ(s->target, "_blank");
    EXPECT_EQ(s->tooltip, "<b>Tip</b>");
    EXPECT_EQ(s->infoText, "Info");

    ui.hsProjectionBox->setCurrentIndex(1);
    EXPECT_EQ(s->bitmapMode, 1);
    // Switching to mode 1 fills in a width only where there was none: 0 becomes 0.1, while the 0.3
    // set next must survive the switch back to mode 0.
    EXPECT_FLOAT_EQ(s->embeddedWidth, 0.1f);
    s->embeddedWidth = 0.3f;
    ui.hsProjectionBox->setCurrentIndex(0);
    EXPECT_EQ(s->bitmapMode, 0);
    EXPECT_FLOAT_EQ(s->embeddedWidth, 0.3f);

    ui.hsTypeInfo->setChecked(true);
    EXPECT_EQ(s->action, 1);
    // The radio buttons pick the stored action and the page of the form together: 1 for the info
    // text, 0 for the link.
    EXPECT_EQ(ui.stackedHsTypes->currentIndex(), 1);
    ui.hsTypeLink->setChecked(true);
    EXPECT_EQ(s->action, 0);
    EXPECT_EQ(ui.stackedHsTypes->currentIndex(), 0);
}

TEST_F(HotspotsPanelTest, ColoursComeFromTheColourPrompt)
{
    cbl::hotSpotv3* s = addOutline(0.1, 0.1, 0.1, 0.1);
    s->color = 0x112233;
    s->borderColor = 0x445566;
    refresh();
    EXPECT_FALSE(panel->ui.hsColorButton->isHidden());
    EXPECT_TRUE(panel->ui.hsProjectionBox->isHidden());

    // An invalid colour means the prompt was cancelled: it was asked once, but the stored colour
    // stays.
    Answers::colour = QColor();
    panel->ui.hsColorButton->click();
    EXPECT_EQ(Answers::colourCalls, 1);
    EXPECT_EQ(s->color, 0x112233);

    // Ties a button to the hotspot field and the global setting it has to change, so that both
    // buttons go through the same checks.
    struct Case {
        QPushButton* button;
        int32_t cbl::hotSpotv3::*field;
        int32_t* setting;
    };
    for (const Case& c : {Case{panel->ui.hsColorButton, &cbl::hotSpotv3::color, &cbl::globalConfig.hotspotColor},
                          Case{panel->ui.hsBorderButton, &cbl::hotSpotv3::borderColor,
                               &cbl::globalConfig.hotspotBorderColor}}) {
        SCOPED_TRACE(c.button->objectName().toStdString());
        Answers::colour = QColor(10, 20, 30);
        c.button->click();
        // Red is the highest of the three bytes: 10, 20 and 30 are 0a, 14 and 1e in hex, which
        // gives 0x0a141e.
        EXPECT_EQ(s->*c.field, 0x0a141e);
        EXPECT_EQ(*c.setting, 0x0a141e);
        const QImage swatch = c.button->icon().pixmap(c.button->iconSize()).toImage();
        // Measured in the middle of the icon, so that a frame at its edge would not matter.
        EXPECT_EQ(swatch.pixelColor(swatch.width() / 2, swatch.height() / 2), QColor(10, 20, 30));
        Answers::colour = QColor(200, 0, 0);
        c.button->click(); // then a different colour for the next case's check
    }
}

// A hotspot can be pointed to from outside the list, by the hover pointer and by the settings
// popup. Both are aimed at b before it is deleted, and both must be null afterwards, as must the
// selection.
TEST_F(HotspotsPanelTest, DeleteRemovesTheSelectionAndForgetsPointersToIt)
{
    cbl::hotSpotv3* a = add(cbl::hsBitmap, icon(0), false);
    cbl::hotSpotv3* b = add(cbl::hsAnimation, animation(2));
    cbl::hotSpotv3* c = add(cbl::hsLensFlare0, QString(), false);
    cbl::hotSpotv3* d = add(cbl::hsBitmap, icon(1), false);
    window->displayProps->hoverHotspot = b;
    // Opening the popup makes it remember the selected b. Hiding it does not matter for the check:
    // the pointer has to be cleared in a hidden popup too.
    ASSERT_TRUE(panel->hsConfigWidget->openPopup(window, nullptr, panel->ui.hsConfigButton));
    panel->hsConfigWidget->hide();
    refresh();
    ASSERT_TRUE(panel->ui.delHSButton->isEnabled());
    panel->ui.delHSButton->click();
    EXPECT_EQ(list().list, (std::vector<cbl::hotSpotv3*>{a, c, d}));
    EXPECT_EQ(list().selected, nullptr);
    EXPECT_EQ(window->displayProps->hoverHotspot, nullptr);
    EXPECT_EQ(panel->hsConfigWidget->hotspot, nullptr);
    // The popup's slots and the tick find nothing freed.
    panel->hsConfigWidget->on_transparencyEdit_valueChanged(5);
    panel->hsConfigWidget->on_updateButton_clicked();
    panel->animationTimerTimer();

    // The window's Delete key in the hotspot mode; a hovered other hotspot stays hovered.
    list().selected = c;
    window->displayProps->hoverHotspot = d;
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    // True means the window used the key itself. The event goes through the same filter that the
    // canvas uses, so this covers the path from key to deletion.
    EXPECT_TRUE(window->eventFilter(window->canvas, &del));
    EXPECT_EQ(list().list, (std::vector<cbl::hotSpotv3*>{a, d}));
    EXPECT_EQ(window->displayProps->hoverHotspot, d);

    // Without a selection nothing goes.
    panel->delHSButtonClicked();
    EXPECT_EQ(list().list.size(), 2u);
}

// onShow takes the snapshot of list and settings that Cancel goes back to. The settings must
// therefore be set before onShow, and the changes that Cancel should undo must come after it.
TEST_F(HotspotsPanelTest, CancelPutsTheShownListAndSettingsBackAndKeepsTheSnapshot)
{
    add(cbl::hsBitmap, icon(0), false);
    add(cbl::hsBitmap, icon(1), false);
    add(cbl::hsAnimation, animation(0), false);
    cbl::globalConfig.hotspotBlendFX = 1;
    cbl::globalConfig.hotspotColor = 0x111111;
    cbl::globalConfig.hotspotBorderColor = 0x222222;
    panel->onShow();
    EXPECT_EQ(list().selected, nullptr);
    ASSERT_NE(doc->hotspotsCopy, nullptr);

    // Each deletion clears the selection, so the first entry is selected anew each time.
    // Afterwards only the animation of the three is left, and a flare joins it.
    for (int i = 0; i < 2; ++i) {
        list().selected = list().list[0];
        panel->delHSButtonClicked();
    }
    add(cbl::hsLensFlare3, QString(), false);
    cbl::globalConfig.hotspotBlendFX = 2;
    cbl::globalConfig.hotspotColor = 0x333333;
    cbl::globalConfig.hotspotBorderColor = 0x444444;
    window->displayProps->hoverHotspot = list().list[0];
    ASSERT_TRUE(panel->hsConfigWidget->openPopup(window, nullptr, panel->ui.hsConfigButton) ||
                list().selected == nullptr);

    // The list is compared by its files in order and not by pointers, because the hotspots put
    // back need not be the same objects.
    auto files = [&] {
        std::vector<std::wstring> f;
        for (const cbl::hotSpotv3* hs : list().list)
            f.push_back(hs->file);
        return f;
    };
    const std::vector<std::wstring> shown{icon(0).toStdWString(), icon(1).toStdWString(), animation(0).toStdWString()};
    // The second round proves that Cancel copies from the snapshot and does not use it up. Between
    // the rounds a hotspot is deleted again, and the hotspot mode is set again because Cancel
    // leaves editNone.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        panel->cancelClicked(window);
        EXPECT_EQ(files(), shown);
        EXPECT_EQ(cbl::globalConfig.hotspotBlendFX, 1);
        EXPECT_EQ(cbl::globalConfig.hotspotColor, 0x111111);
        EXPECT_EQ(cbl::globalConfig.hotspotBorderColor, 0x222222);
        EXPECT_NE(doc->hotspotsCopy, nullptr);
        // Cancel swaps the list's contents, so a hover pointer into the old contents must not
        // stay.
        EXPECT_EQ(window->displayProps->hoverHotspot, nullptr);
        EXPECT_EQ(window->project->editor->mode, cbl::editNone);
        list().selected = list().list[1];
        panel->delHSButtonClicked();
        window->project->editor->mode = cbl::editHotspots;
    }
    panel->onHide();
}

TEST_F(HotspotsPanelTest, ShowingRestartsAnimationsAsksThePolygonNoticeOnceAndRunsTheTimer)
{
    cbl::hotSpotv3* anim = add(cbl::hsAnimation, animation(3), false);
    // An animation stopped halfway: two loops done, frame 3 showing, its delay used up. Showing
    // the panel must set all this back and load delayLeft with the full 1.25 again.
    anim->loopsDone = 2;
    anim->currentFrame = 3;
    anim->elapsed = 0.5;
    anim->delay = 1.25;
    anim->delayLeft = -1.0;
    // The notice is about outline hotspots, so the list needs one for it to be raised.
    addOutline(0.1, 0.1, 0.2, 0.2);
    cbl::globalConfig.showPolygonHotspotsNotice = true;

    panel->onShow();
    EXPECT_EQ(anim->loopsDone, 0);
    EXPECT_EQ(anim->currentFrame, 0);
    EXPECT_EQ(anim->elapsed, 0.0);
    EXPECT_EQ(anim->delayLeft, 1.25);
    EXPECT_TRUE(panel->animationTimer->isActive());
    EXPECT_EQ(Answers::noteCalls, 1);
    panel->onShow(); // the same showing
    EXPECT_EQ(Answers::noteCalls, 1);

    handler()->pendingType = cbl::hsAnimation;
    handler()->pendingFile = L"x";
    panel->onHide();
    EXPECT_FALSE(panel->animationTimer->isActive());
    EXPECT_EQ(handler()->pendingType, -1);
    EXPECT_TRUE(handler()->pendingFile.empty());

    Answers::tick = true;
    // After onHide this counts as a new showing, so the notice is asked again. The tick now turns
    // it off, and the showing after that leaves the count at 2.
    panel->onShow();
    EXPECT_EQ(Answers::noteCalls, 2);
    EXPECT_FALSE(cbl::globalConfig.showPolygonHotspotsNotice);
    panel->onHide();
    panel->onShow();
    EXPECT_EQ(Answers::noteCalls, 2);
    panel->onHide();
}

// Animated hotspots of 4 frames of 40 ms in a list of their own, stepped by a synthetic clock.
class HotspotTick : public ::testing::Test {
protected:
    // Builds an animation whose delay is already over, as delayLeft is negative. Even with a frame
    // count of 0 one picture is made, since image->fullImage takes frames[0].
    cbl::hotSpotv3* animation(int frames = 4, double frameTime = 0.04)
    {
        auto* a = new cbl::hotSpotv3();
        a->type = cbl::hsAnimation;
        a->frameCount = frames;
        a->frameTime = frameTime;
        a->duration = frames * frameTime;
        a->delayLeft = -1.0;
        for (int i = 0; i < std::max(frames, 1); ++i)
            a->frames.push_back(new cbl::PanoImage(1, 1, cbl::tPixelType::pixRGBA8));
        a->image = new cbl::InputImage();
        a->image->fullImage = a->frames[0];
        list.addHotspot(a);
        return a;
    }
    // Steps of ms each; the frames shown after each.
    std::vector<int> run(cbl::hotSpotv3* a, int steps, int ms = 40, const cbl::hotSpotv3* hovered = nullptr)
    {
        std::vector<int> shown;
        for (int i = 0; i < steps; ++i) {
            // The clock moves on before the call, so each call sees exactly ms more than the last.
            // All animations of the list are stepped by it, though only the frames of a are
            // returned.
            now += ms;
            ToolboxHotspots::animate(list, hovered, now);
            shown.push_back(a->currentFrame);
            // Holds after every step: the picture shown is the one that belongs to the current
            // frame, so a frame number that moves without its picture fails here.
            EXPECT_EQ(a->image->fullImage, a->frames[size_t(a->frameIndex(a->currentFrame))]);
        }
        return shown;
    }
    // Has to come before the first run(); without it the first step would set the clock and move
    // nothing.
    void start()
    {
        ToolboxHotspots::animate(list, nullptr, now); // the first call only sets the clock
    }

    cbl::Hotspots list;
    int64_t now = 1000;
};

TEST_F(HotspotTick, IterationsStopOnTheFirstFrameAndZeroLoops)
{
    cbl::hotSpotv3* limited = animation();
    limited->iterations = 3;
    cbl::hotSpotv3* endless = animation();
    start();
    // Twelve steps of 40 ms are three cycles of four frames. The limited one then stays on frame
    // 0, while the endless one goes on: 12 + 5 = 17 steps are four cycles and one frame.
    EXPECT_EQ(run(limited, 12), (std::vector<int>{1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0}));
    EXPECT_EQ(limited->loopsDone, 3);
    EXPECT_EQ(endless->loopsDone, 3);
    EXPECT_EQ(run(limited, 5), (std::vector<int>(5, 0)));
    EXPECT_EQ(endless->currentFrame, 1);
    EXPECT_EQ(endless->loopsDone, 4);
}

TEST_F(HotspotTick, ADelayPassesBeforeTheFirstFrame)
{
    cbl::hotSpotv3* a = animation();
    a->delay = a->delayLeft = 0.1;
    start();
    // The delay of 100 ms is not over after 40 or 80 ms, only after 120, and the third step still
    // shows frame 0. The frames start to move with the fourth.
    EXPECT_EQ(run(a, 5), (std::vector<int>{0, 0, 0, 1, 2}));
}

TEST_F(HotspotTick, MouseOverWaitsForThePointerAndFinishesItsCycle)
{
    cbl::hotSpotv3* a = animation();
    a->mouseOverOnly = true;
    a->delay = a->delayLeft = 5.0; // ignored
    a->iterations = 1;             // ignored
    start();
    EXPECT_EQ(run(a, 4), (std::vector<int>{0, 0, 0, 0}));
    // Back on frame 0 the time of the step is kept, so the next step goes on by two.
    EXPECT_EQ(run(a, 5, 40, a), (std::vector<int>{1, 2, 3, 0, 2}));
    // The pointer has left, yet the cycle under way runs on from frame 2 over 3 to 0, and only
    // there does the animation stop and wait. Such cycles are not counted, so loopsDone stays 0.
    EXPECT_EQ(run(a, 4), (std::vector<int>{3, 0, 0, 0}));
    EXPECT_EQ(a->loopsDone, 0);
}

TEST_F(HotspotTick, LongStepsAdvanceSeveralFramesAndCountOneCycle)
{
    cbl::hotSpotv3* a = animation();
    start();
    // 100 ms are two frames of 40 ms with 20 ms left over in elapsed. The next step of 20 ms fills
    // that up to 40 and reaches frame 3; another 100 ms goes by two frames over the end to frame 1
    // and counts one cycle.
    EXPECT_EQ(run(a, 1, 100), std::vector<int>{2});
    EXPECT_NEAR(a->elapsed, 0.02, 1e-9);
    EXPECT_EQ(run(a, 1, 20), std::vector<int>{3});
    EXPECT_EQ(run(a, 1, 100), std::vector<int>{1});
    EXPECT_NEAR(a->elapsed, 0.02, 1e-9);
    EXPECT_EQ(a->loopsDone, 1);
}

// A frame count of 0 and frame times of 0 or below offer nothing to step by, so these hotspots
// must stay on frame 0 and report no change, even while a usable one in the same list runs.
TEST_F(HotspotTick, UnusableTimingIsSkippedAndOnlyChangesCount)
{
    cbl::hotSpotv3* noFrames = animation(0);
    cbl::hotSpotv3* noTime = animation(4, 0.0);
    cbl::hotSpotv3* negative = animation(4, -0.04);
    start();
    now += 100;
    EXPECT_FALSE(ToolboxHotspots::animate(list, nullptr, now));
    for (const cbl::hotSpotv3* a : {noFrames, noTime, negative})
        EXPECT_EQ(a->currentFrame, 0);

    cbl::hotSpotv3* a = animation();
    // The return value tells whether a frame changed. 10 and 20 ms are too short for one of 40 ms,
    // but the time adds up, and at 50 ms the frame moves to 1.
    now += 10;
    EXPECT_FALSE(ToolboxHotspots::animate(list, nullptr, now));
    now += 10;
    EXPECT_FALSE(ToolboxHotspots::animate(list, nullptr, now));
    now += 30;
    EXPECT_TRUE(ToolboxHotspots::animate(list, nullptr, now));
    EXPECT_EQ(a->currentFrame, 1);
}

TEST_F(HotspotTick, AnEmptyListOnlySetsTheClock)
{
    EXPECT_FALSE(ToolboxHotspots::animate(list, nullptr, 500));
    // The clock belongs to the list and is set even when there is nothing to step.
    EXPECT_EQ(list.animClock, 500);
}

// In English and French the panel finds every text it looks up: the hint after choosing each kind
// of hotspot and each lens flare, and the notice about polygon hotspots.
using HotspotsLanguage = vxtest::InLanguage<HotspotsPanelTest>;

// Runs the hotspot fixture in another language and goes through every kind of choice, so that each
// text is really looked up. The German start of the hint must be gone, and at the end no lookup
// may have failed.
TEST_P(HotspotsLanguage, EveryHintAndNoticeIsFound)
{
    Answers::file = picture("mine.png", Qt::red, "PNG");
    std::vector<QAction*> choices = {panel->defaultIcons[0], panel->defaultAnimations[0],
                                     panel->ui.actionHotspotFromFile};
    for (QAction* flare : panel->lensFlareActions)
        choices.push_back(flare);
    for (QAction* choice : choices) {
        SCOPED_TRACE(choice->text().toStdString());
        // Set for each choice because the one before has used the flag up; at 0 the panel would
        // take the way of replacing and not the arming that shows the hint.
        handler()->pendingFlag = 1;
        choice->trigger();
        EXPECT_GE(handler()->pendingType, 0);
        EXPECT_FALSE(Toolbox->ui.Desc->text().startsWith(QStringLiteral("Zum Einfügen")));
    }
    addOutline(0.1, 0.1, 0.2, 0.2);
    cbl::globalConfig.showPolygonHotspotsNotice = true;
    panel->onShow();
    EXPECT_EQ(Answers::noteCalls, 1);
    panel->onHide();
    EXPECT_TRUE(lookups->allFound());
}

INSTANTIATE_TEST_SUITE_P(EnglishAndFrench, HotspotsLanguage, ::testing::Values("en", "fr"));

} // namespace
